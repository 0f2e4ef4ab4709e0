/*
 * Wraps POSIX file calls so that failures come back as return values, with the reason taken from
 * errno where the caller asks for it. Writing and renaming flush to disk: writeExclusive syncs the
 * file's contents, and replace and move then sync the folder that holds the new name. Reading is
 * bounded by a size limit and restricted to regular files. Listings come back sorted by name,
 * because readdir gives no useful order.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Always returns false, so a caller can report and return in one statement. It reads errno, which
// must therefore still be that of the failed call.
bool fail(std::string* err, const std::string& what) {
    if (err) *err = what + ": " + std::strerror(errno);
    return false;
}

// "a" gives ".", "/a" gives "/" and "/a/b" gives "/a".
std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A rename changes the folder and not the file, so the folder needs its own flush for the new name
// to survive a crash. Best effort: a failure here is not reported.
void syncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeAllFd(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        // write may take fewer bytes than asked: with 10 left and 4 taken, the loop goes on with
        // the remaining 6. A signal before any byte was written only repeats the call.
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

bool FileSystem::writeExclusive(const std::string& path, const std::vector<uint8_t>& bytes, std::string* err) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail(err, "open " + path);
    // Does not wait: when another open of the file holds the lock, the call fails at once. Closing
    // the descriptor gives the lock up.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        fail(err, "lock " + path);
        ::close(fd);
        return false;
    }
    bool ok = writeAllFd(fd, bytes.data(), bytes.size());
    if (!ok) fail(err, "write " + path);
    if (ok && ::fsync(fd) != 0) ok = fail(err, "flush " + path);
    // The descriptor is closed in every case, but a close error is reported only when nothing
    // failed earlier, so err keeps the first reason.
    if (::close(fd) != 0 && ok) ok = fail(err, "close " + path);
    return ok;
}

bool FileSystem::replace(const std::string& from, const std::string& to, std::string* err) {
    // rename puts the new file in the old one's place in one step, so a reader opening the name
    // finds either the old or the new contents. Both paths must be on the same file system.
    if (::rename(from.c_str(), to.c_str()) != 0) return fail(err, "replace " + to);
    syncFolder(parentOf(to));
    return true;
}

bool FileSystem::move(const std::string& from, const std::string& to, std::string* err) {
    if (exists(to)) {
        // No system call failed here, so errno is set by hand for the text that fail() builds.
        errno = EEXIST;
        return fail(err, "move to " + to);
    }
    if (::rename(from.c_str(), to.c_str()) != 0) return fail(err, "move to " + to);
    syncFolder(parentOf(to));
    return true;
}

bool FileSystem::remove(const std::string& path, std::string* err) {
    if (::unlink(path.c_str()) != 0) return fail(err, "delete " + path);
    return true;
}

std::vector<std::string> FileSystem::listFiles(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    // A folder that cannot be opened looks the same as an empty one to the caller.
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // lstat does not follow links, so a link to a regular file is left out.
        if (::lstat(join(dir, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<FileSystem::Entry> FileSystem::listEntries(const std::string& dir) {
    std::vector<Entry> entries;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return entries;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // An entry deleted since readdir returned it is skipped.
        if (::lstat(join(dir, name).c_str(), &st) != 0) continue;
        const EntryKind kind = S_ISREG(st.st_mode)   ? EntryKind::File
                               : S_ISDIR(st.st_mode) ? EntryKind::Folder
                               : S_ISLNK(st.st_mode) ? EntryKind::Link
                                                     : EntryKind::Other;
        // The name is moved only now, after lstat has used it.
        entries.push_back({std::move(name), kind});
    }
    ::closedir(d);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

bool FileSystem::makeDirs(const std::string& dir, std::string* err) {
    if (dir.empty()) {
        errno = ENOENT;
        return fail(err, "mkdir ''");
    }
    if (isDirectory(dir)) return true;
    std::string parent = parentOf(dir);
    // Missing parents are made first: for "/x/y/z" with only "/x" present, the recursion makes
    // "/x/y" and this call then makes "z". It stops at "." and "/", which are their own parents.
    if (parent != dir && parent != "." && parent != "/" && !isDirectory(parent)) {
        if (!makeDirs(parent, err)) return false;
    }
    // EEXIST is let through because another process may have made the folder in between; the check
    // below tells that from a plain file of the same name.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return fail(err, "mkdir " + dir);
    if (!isDirectory(dir)) {
        errno = ENOTDIR;
        return fail(err, "mkdir " + dir);
    }
    return true;
}

std::optional<std::vector<uint8_t>> FileSystem::readAll(const std::string& path, uint64_t maxBytes, ReadRefusal* why) {
    auto refuse = [why](ReadRefusal r) -> std::optional<std::vector<uint8_t>> {
        if (why) *why = r;
        return std::nullopt;
    };
    if (why) *why = ReadRefusal::None;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist and counts
    // as missing.
    if (fd < 0) return refuse(errno == ENOENT || errno == ENOTDIR ? ReadRefusal::Missing : ReadRefusal::Failed);
    // Closes the descriptor on each of the returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(ReadRefusal::Failed);
    if (!S_ISREG(st.st_mode)) return refuse(ReadRefusal::NotRegularFile);
    // Refused by its measured size before any memory is reserved for it.
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) return refuse(ReadRefusal::TooLarge);
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            return refuse(ReadRefusal::Failed);
        }
        if (r == 0) break;
        // The file may have grown since it was measured.
        if (static_cast<uint64_t>(r) > maxBytes - out.size()) return refuse(ReadRefusal::TooLarge);
        // Keeps out.size() within maxBytes, so the subtraction above cannot wrap: with a limit of
        // 100 and 90 bytes held, a read of 10 is taken and one of 11 refused.
        out.insert(out.end(), buf, buf + r);
    }
    return out;
}

bool FileSystem::appendText(const std::string& path, const std::string& text) {
    // O_APPEND moves each write to the current end of the file, also when others append to it.
    // Nothing is flushed to disk here.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = writeAllFd(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool FileSystem::exists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link whose target is gone counts as not existing.
    return ::stat(path.c_str(), &st) == 0;
}

bool FileSystem::isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int64_t FileSystem::fileSize(const std::string& path) {
    struct stat st {};
    // -1 keeps a failed query apart from an empty file, whose size is 0.
    if (::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

int64_t FileSystem::modifiedNs(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    // Widened to 64 bits before multiplying; 5 s and 20 ns give 5000000020.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

std::string FileSystem::join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    // Avoids a doubled slash: "/a/" and "b" give "/a/b", as "/a" and "b" do.
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

}  // namespace platform
