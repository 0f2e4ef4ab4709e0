/*
 * Checks how the device identifier is made, kept and repaired through the secret file behind it.
 * The fixture points the data folder at a temporary directory, so a test can plant a file in the
 * secret's place, ask for the identifier, then look at the file's size, its mode and the captured
 * log. The override is process-wide state: it has to be set before the first call and is cleared
 * after each test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/DeviceIdentity.h"
#include "platform/FileSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::DeviceIdentity;
using testsupport::readFile;
using testsupport::writeFile;

// Returns the permission bits alone. A file that cannot be examined gives 0, which fails a
// comparison with 0600 instead of passing unnoticed.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

// Two lower-case digits for each of 32 bytes make 64 characters; upper-case digits are refused.
bool isHex64(const std::string& s) {
    return s.size() == 64 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DeviceIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { platform::DataFolder::setOverride(dir.path()); }
    void TearDown() override { platform::DataFolder::clearOverride(); }
    std::string secretPath() const { return dir.file(DeviceIdentity::SECRET_FILE_NAME); }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(DeviceIdentityTest, FirstUseMakesAPrivateRandomSecretThatIsKept) {
    const std::string id = DeviceIdentity::deviceUniqueIdentifier();
    EXPECT_TRUE(isHex64(id)) << id.size();
    EXPECT_EQ(readFile(secretPath()).size(), DeviceIdentity::SECRET_BYTES);
    EXPECT_EQ(modeOf(secretPath()), 0600u);
    // A second call has to find the stored secret, not draw a new one.
    EXPECT_EQ(DeviceIdentity::deviceUniqueIdentifier(), id);
    // Only the secret is left in the folder: no temporary file of its making.
    EXPECT_EQ(platform::FileSystem::listFiles(dir.path()), std::vector<std::string>{DeviceIdentity::SECRET_FILE_NAME});

    // An empty second folder has to yield another identifier, which shows that it comes from the
    // stored secret and not from the machine.
    testsupport::TempDir other;
    platform::DataFolder::setOverride(other.path());
    EXPECT_NE(DeviceIdentity::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdentityTest, TheIdentifierIsTheSecretsBytes) {
    std::string secret;
    // The bytes run 1, 9, 17 up to 249, that is 01, 09, 11 up to f9 in hex. Half of them are above
    // 127, where a signed char would print wrongly if it were widened.
    for (int i = 0; i < 32; ++i) secret.push_back(static_cast<char>(i * 8 + 1));
    writeFile(secretPath(), secret);
    ::chmod(secretPath().c_str(), 0600);
    EXPECT_EQ(DeviceIdentity::deviceUniqueIdentifier(),
              "0109111921293139414951596169717981899199a1a9b1b9c1c9d1d9e1e9f1f9");
}

TEST_F(DeviceIdentityTest, ASecretOfAnotherSizeIsReplaced) {
    // Empty, one byte short and one byte long: the lengths nearest to 32 must not pass.
    for (std::string bad : {std::string(), std::string(31, 'x'), std::string(33, 'x')}) {
        writeFile(secretPath(), bad);
        const std::string id = DeviceIdentity::deviceUniqueIdentifier();
        EXPECT_TRUE(isHex64(id)) << bad.size();
        EXPECT_EQ(readFile(secretPath()).size(), 32u) << bad.size();
        EXPECT_EQ(modeOf(secretPath()), 0600u);
    }
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Error, "The device secret is damaged"), 3);
}

TEST_F(DeviceIdentityTest, APipeInTheSecretsPlaceIsReplacedWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(secretPath().c_str(), 0600), 0);
    std::atomic<bool> done{false};
    // Should reading wait for a writer, one comes after a generous while and the pipe then
    // holds no secret, so the test fails instead of hanging.
    std::thread rescue([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done) return;
        // O_NONBLOCK makes this open fail at once when nobody is reading, so the rescuer cannot
        // get stuck itself. With a reader waiting, opening and closing gives it an end of file.
        const int fd = ::open(secretPath().c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const std::string id = DeviceIdentity::deviceUniqueIdentifier();
    // Set before the join, or the rescuer would go on sleeping until its 20 seconds are over.
    done = true;
    rescue.join();
    EXPECT_TRUE(isHex64(id));
    struct stat st {};
    // lstat does not follow links, so a symbolic link to a regular file would not pass.
    ASSERT_EQ(::lstat(secretPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Error, "The device secret is damaged"), 1);
}

TEST_F(DeviceIdentityTest, ASecretReadableByOthersIsTightened) {
    writeFile(secretPath(), std::string(32, 's'));
    ::chmod(secretPath().c_str(), 0644);
    // 's' is 0x73. Getting 32 times "73" back shows that the secret was kept and only its mode
    // changed.
    std::string expected;
    for (int i = 0; i < 32; ++i) expected += "73";
    EXPECT_EQ(DeviceIdentity::deviceUniqueIdentifier(), expected);
    EXPECT_EQ(modeOf(secretPath()), 0600u);
}

TEST_F(DeviceIdentityTest, InstancesStartingTogetherAgreeOnOneSecret) {
    constexpr int kThreads = 8;
    std::vector<std::string> ids(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // Each thread writes its own element of a vector sized beforehand, so no lock is needed.
        threads.emplace_back([&ids, i] { ids[static_cast<size_t>(i)] = DeviceIdentity::deviceUniqueIdentifier(); });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 1u);
    EXPECT_EQ(platform::FileSystem::listFiles(dir.path()).size(), 1u);
}

TEST_F(DeviceIdentityTest, AFolderThatCannotHoldTheSecretFails) {
    // A folder in the secret's place can be neither read as a secret nor replaced.
    ASSERT_TRUE(platform::FileSystem::makeDirs(secretPath() + "/inside"));
    EXPECT_THROW(DeviceIdentity::deviceUniqueIdentifier(), std::runtime_error);
}

}  // namespace
