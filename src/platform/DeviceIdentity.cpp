#include "platform/DeviceIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/Crypto.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/FileSystem.h"

namespace platform {

namespace {

constexpr size_t kBytes = DeviceIdentity::SECRET_BYTES;
using Secret = std::array<uint8_t, kBytes>;

enum class Found { Read, Missing, Damaged };

[[noreturn]] void failWith(const std::string& what) {
    throw std::runtime_error("device secret: " + what + ": " + std::strerror(errno));
}

Found readSecret(const std::string& path, Secret& out) {
    // Without blocking: a pipe in the secret's place must not stop the start.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return Found::Missing;
        if (errno == ELOOP) return Found::Damaged;
        failWith("open");
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Found::Damaged;
    }
    // Made 0600; a copy restored with looser rights is tightened.
    if ((st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    // One byte more than a secret, to tell a longer file from a secret.
    std::array<uint8_t, kBytes + 1> buf{};
    Crypto::Wipe wipe(buf);
    size_t got = 0;
    while (got < buf.size()) {
        ssize_t r = ::read(fd, buf.data() + got, buf.size() - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            errno = e;
            failWith("read");
        }
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    if (got != kBytes) return Found::Damaged;
    std::memcpy(out.data(), buf.data(), kBytes);
    return Found::Read;
}

// Writes a new secret beside the final name and links it into place, which fails when
// another process made one first; that one is then used.
void createSecret(const std::string& path) {
    Secret s{};
    Crypto::Wipe wipe(s);
    Crypto::randomBytes(s.data(), s.size());
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) failWith("create");
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < s.size()) {
        ssize_t w = ::write(fd, s.data() + done, s.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(w);
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    int e = errno;
    if (ok && ::link(tmp.c_str(), path.c_str()) != 0) {
        e = errno;
        ok = e == EEXIST;
    }
    ::unlink(tmp.c_str());
    if (!ok) {
        errno = e;
        failWith("write");
    }
    int dir = ::open(path.substr(0, path.find_last_of('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string toHex(const Secret& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(2 * s.size());
    for (uint8_t b : s) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

}  // namespace

std::string DeviceIdentity::deviceUniqueIdentifier() {
    const std::string path = FileSystem::join(DataFolder::path(), SECRET_FILE_NAME);
    Secret s{};
    Crypto::Wipe wipe(s);
    // Missing: made, then read. Damaged: replaced, then read. A third round means the
    // folder does not keep what is written to it.
    for (int round = 0; round < 3; ++round) {
        switch (readSecret(path, s)) {
            case Found::Read: return toHex(s);
            case Found::Damaged:
                // An error, so that the diagnostics log says why the stored records no longer
                // open.
                EngineLog::error("The device secret is damaged; a new one is made");
                if (::unlink(path.c_str()) != 0 && errno != ENOENT) failWith("replace");
                [[fallthrough]];
            case Found::Missing: createSecret(path); break;
        }
    }
    errno = EIO;
    failWith("unreadable after writing");
}

std::string DeviceIdentity::applicationIdentifier() { return "corvessa"; }

}  // namespace platform
