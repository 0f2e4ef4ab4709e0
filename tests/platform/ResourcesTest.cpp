/*
 * Checks how resource names become file paths under a replaceable root folder. The root is static
 * state, so a test that replaces it affects the tests after it in the same process until it is put
 * back. The name mapping is compared as text under a made-up root, while the extension search
 * creates real files in a temporary folder and then points the root at it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Resources.h"
#include "support/TempDir.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // An empty root brings the default folder back, and this runs even when an assertion ended the
    // test early.
    void TearDown() override { platform::Resources::setRootForTests(""); }
};

TEST_F(ResourcesTest, RootIsThePackedFolderUnlessReplaced) {
    EXPECT_EQ(platform::Resources::root(), CORVESSA_DEFAULT_RES_DIR);
    if (const char* env = std::getenv("CORVESSA_RES_DIR")) {
        EXPECT_EQ(platform::Resources::root(), env);
    }
    testsupport::TempDir dir;
    platform::Resources::setRootForTests(dir.path());
    EXPECT_EQ(platform::Resources::root(), dir.path());
    platform::Resources::setRootForTests("");
    EXPECT_EQ(platform::Resources::root(), CORVESSA_DEFAULT_RES_DIR);
}

TEST_F(ResourcesTest, PackedNamesMapInsideTheRootOnly) {
    platform::Resources::setRootForTests("/packed");
    struct Case {
        std::string name;
        std::string path;
    };
    // A leading "res/" or "/" is dropped and the rest joins the root; an empty path means the name
    // was refused. Two dots count only as a whole segment, so "a..b" passes while "res/sound/.."
    // does not. The explicit length 10 keeps the bytes after the embedded zero.
    const Case cases[] = {
        {"res/sound/m3", "/packed/sound/m3"},
        {std::string("res") + "/x2/interface/tab0", "/packed/x2/interface/tab0"},
        {"/sound/s53", "/packed/sound/s53"},
        {"FontSys/DejaVuSans.ttf", "/packed/FontSys/DejaVuSans.ttf"},
        {"res/a..b/c", "/packed/a..b/c"},
        {"", ""},
        {"res", ""},
        {"res/../secret", ""},
        {"res/sound/../../etc/passwd", ""},
        {"..", ""},
        {"res/sound/..", ""},
        {"res/sound\\m3", ""},
        {std::string("res/sound/m3\n"), ""},
        {std::string("res/so\0und", 10), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Resources::path(c.name), c.path) << c.name;
}

TEST_F(ResourcesTest, FindTriesTheExtensionsInOrder) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.file("sound/s4.wav"));  // a folder is not a file
    testsupport::writeFile(dir.file("sound/s1.wav"), "x");
    testsupport::writeFile(dir.file("sound/s1.ogg"), "x");
    testsupport::writeFile(dir.file("sound/s2"), "x");
    platform::Resources::setRootForTests(dir.path());

    // There is no bare s1, so the empty extension misses and .wav comes next.
    EXPECT_EQ(platform::Resources::find("res/sound/s1", {"", ".wav", ".ogg"}), dir.file("sound/s1.wav"));
    EXPECT_EQ(platform::Resources::find("res/sound/s1", {".ogg", ".wav"}), dir.file("sound/s1.ogg"));
    EXPECT_EQ(platform::Resources::find("res/sound/s2", {"", ".wav"}), dir.file("sound/s2"));
    EXPECT_EQ(platform::Resources::find("res/sound/s3", {"", ".wav"}), "");
    EXPECT_EQ(platform::Resources::find("res/sound/s4", {".wav"}), "");
    EXPECT_EQ(platform::Resources::find("res/../sound/s1", {".wav"}), "");
}

}  // namespace
