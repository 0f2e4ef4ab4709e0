/*
 * Starts the client with folders or arguments it must refuse, and checks the exit status together
 * with the text on its error output. An unusable data or instance folder ends the run with status
 * 1 and a message naming the trouble, while a bad argument ends it with status 2 and the usage
 * line. Several tests also check that the refused run left existing files and the data folder as
 * they were. Each obstacle has to be in place before the client starts, since the refusal happens
 * during the launch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/ClientRun.h"
#include "support/TempDir.h"

namespace {

using testsupport::ClientRun;

class LaunchRefusalRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set"; }

    // The 20 frames bound the run, so a client that wrongly accepts the folder still ends by
    // itself and fails on its exit status.
    ClientRun::Result runWithDataDir(const std::string& dir) {
        return client.runRaw({"--headless", "--fast", "--frames", "20", "--data-dir", dir});
    }

    ClientRun client;
};

// Nothing could be kept there: the run stops before the client starts, and says why.
TEST_F(LaunchRefusalRunTest, AnUnusableDataFolderStopsTheRunWithItsReason) {
    const std::string file = client.dir().file("plain-file");
    testsupport::writeFile(file, "not a folder");

    struct Case {
        std::string name;
        std::string dir;
    };
    // In the second case the parent of the wanted folder is a regular file, so the system cannot
    // create anything below it.
    const std::vector<Case> cases = {
        {"a regular file in its place", file},
        {"a folder that cannot be created under a file", file + "/data"},
    };
    for (const Case& c : cases) {
        auto r = runWithDataDir(c.dir);
        EXPECT_EQ(r.exitStatus, 1) << c.name << ": " << r.err;
        // The message has to repeat the path just as it was given on the command line.
        EXPECT_NE(r.err.find("data folder " + c.dir), std::string::npos) << c.name << ": " << r.err;
        EXPECT_TRUE(r.screenshot.empty()) << c.name;
    }
    // The refused runs must not have replaced or overwritten the file that stood in the way.
    EXPECT_EQ(testsupport::readFile(file), "not a folder");
}

TEST_F(LaunchRefusalRunTest, AFolderWithoutWritePermissionStopsTheRun) {
    // Permission bits do not hold root back, so the refusal could not be brought about.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through any permission";
    const std::string dir = client.dir().file("locked");
    // Mode 0500 lets the owner list and enter the folder but not create files in it.
    ASSERT_EQ(::mkdir(dir.c_str(), 0500), 0);
    // The checks wait until write permission is restored, so a failed one cannot leave the folder
    // locked.
    auto r = runWithDataDir(dir);
    ::chmod(dir.c_str(), 0700);
    EXPECT_EQ(r.exitStatus, 1) << r.err;
    EXPECT_NE(r.err.find("cannot write in the data folder"), std::string::npos) << r.err;
}

// The instance's records have nowhere of their own: the run stops as for the data folder,
// before anything is written to the data folder in their place.
TEST_F(LaunchRefusalRunTest, AnUnusableInstanceFolderStopsTheRunWithItsReason) {
    const std::string data = client.dataDir();
    const std::string elsewhere = client.dir().file("elsewhere.txt");
    testsupport::writeFile(elsewhere, "someone else's file");
    struct Case {
        std::string name;
        std::string instance;
        // Puts the obstacle at the path where the client will look for its instance folder.
        std::function<void(const std::string& path)> arrange;
    };
    const std::vector<Case> cases = {
        {"a regular file in its place", "filed",
         [](const std::string& path) { testsupport::writeFile(path, "not a folder"); }},
        {"a link to a file in its place", "linked",
         [&](const std::string& path) { std::filesystem::create_symlink(elsewhere, path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The instance name is appended to a fixed prefix: -inst=filed leads to inst_filed inside
        // the data folder.
        const std::string folder = data + "/inst_" + c.instance;
        c.arrange(folder);
        const std::string shot = client.dir().file("shot-" + c.instance + ".png");
        auto r = client.runRaw({"--headless", "--fast", "--frames", "20", "--data-dir", data, "--screenshot", shot,
                                "-inst=" + c.instance});
        EXPECT_EQ(r.exitStatus, 1) << r.err;
        EXPECT_NE(r.err.find("cannot use the instance folder " + folder + ": "), std::string::npos) << r.err;
        EXPECT_FALSE(testsupport::fileExists(shot));
        // Removes the obstacle itself; for the link this leaves its target alone. The data folder
        // must be empty again for the check after the loop.
        std::filesystem::remove(folder);
    }
    EXPECT_TRUE(std::filesystem::is_empty(data)) << "nothing of the instance lands in the data folder";
    // The client must not have written through the link into the file it points to.
    EXPECT_EQ(testsupport::readFile(elsewhere), "someone else's file");
}

TEST_F(LaunchRefusalRunTest, AnInstanceFolderWithoutWritePermissionStopsTheRun) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through any permission";
    const std::string folder = client.dataDir() + "/inst_locked";
    // The folder already exists but is read-only, so this reaches the write check rather than the
    // failure to use the folder.
    ASSERT_EQ(::mkdir(folder.c_str(), 0500), 0);
    auto r = client.runRaw({"--headless", "--fast", "--frames", "20", "--data-dir", client.dataDir(), "-inst=locked"});
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(r.exitStatus, 1) << r.err;
    EXPECT_NE(r.err.find("cannot write in the instance folder " + folder), std::string::npos) << r.err;
}

TEST_F(LaunchRefusalRunTest, AForgottenValueOrABadInstanceNameIsABadArgument) {
    // In the first two cases an option that needs a value is followed directly by another option.
    // The others give an instance name that climbs out of the folder, contains a separator or is
    // empty.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--data-dir", "--fast", "--frames", "5"},
        {"--screenshot", "--headless", "--frames", "5"},
        {"--headless", "--frames", "5", "-inst=../elsewhere"},
        {"--headless", "--frames", "5", "-inst=a/b"},
        {"--headless", "--frames", "5", "-inst="},
    };
    for (const auto& args : cases) {
        auto r = client.runRaw(args);
        // Status 2 sets a bad argument apart from the unusable folders above, which give 1.
        EXPECT_EQ(r.exitStatus, 2) << args[1] << " " << args.back();
        EXPECT_NE(r.err.find("usage: corvessa"), std::string::npos) << r.err;
    }
    // Had the next option been taken as the missing value, a folder --fast or a picture --headless
    // could have appeared in the working directory.
    EXPECT_FALSE(testsupport::fileExists("--fast"));
    EXPECT_FALSE(testsupport::fileExists("--headless"));
}

}  // namespace
