/*
 * Checks how a screen size becomes a zoom and a logical canvas, how desktop key codes become key
 * slots, and the GameMidlet helpers for notices, text, links and stored records. Much of the state
 * involved is static: a test writes its inputs into ScaleGUI, mGraphics or ServerList, calls one
 * method and reads the outcome. Values left behind would reach later tests, so several tests end
 * by putting them back. The record tests share a fixture that sends file access to a temporary
 * folder, and the last one builds a whole GameMidlet over a headless frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Rms.h"
#include "base/ServerList.h"
#include "engine/ScaleGUI.h"
#include "engine/mGraphics.h"
#include "platform/Application.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/UrlOpener.h"
#include "base/ClientConfig.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "base/InstanceConfig.h"
#include "engine/MotherCanvas.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Level = platform::EngineLog::Level;

// The rows sit on both sides of the thresholds: 1280x960 gives zoom 4 but 1279x960 gives 3, and
// 601x401 gives 2 but 600x400 gives 1. The logical size is the screen divided by the zoom, rounded
// up, so 1279 / 3 = 426.33 becomes 427. A 0x0 screen still gets zoom 1.
TEST(MotherCanvasTest, ZoomLevelAndLogicalSizeFromTheUsableScreen) {
    struct Case {
        int W, H, zoom, w, h;
    };
    const Case cases[] = {
        {2400, 1080, 4, 600, 270}, {1080, 2400, 4, 270, 600}, {1280, 960, 4, 320, 240}, {1279, 960, 3, 427, 320},
        {1600, 720, 3, 534, 240},  {1280, 720, 3, 427, 240},  {720, 960, 3, 240, 320},  {960, 540, 2, 480, 270},
        {800, 480, 2, 400, 240},   {1024, 550, 2, 512, 275},  {601, 401, 2, 301, 201},  {600, 400, 1, 600, 400},
        {401, 601, 2, 201, 301},   {600, 355, 1, 600, 355},   {0, 0, 1, 0, 0},
    };
    const float savedW = ScaleGUI::WIDTH, savedH = ScaleGUI::HEIGHT;
    for (const Case& c : cases) {
        ScaleGUI::WIDTH = static_cast<float>(c.W);
        ScaleGUI::HEIGHT = static_cast<float>(c.H);
        MotherCanvas canvas;
        canvas.checkZoomLevel();
        EXPECT_EQ(mGraphics::zoomLevel, c.zoom) << c.W << "x" << c.H;
        EXPECT_EQ(MotherCanvas::w, c.w) << c.W << "x" << c.H;
        EXPECT_EQ(MotherCanvas::h, c.h) << c.W << "x" << c.H;
        // Halves and quarters use integer division on the rounded size: w = 427 gives hw = 213 and
        // w4 = 106.
        EXPECT_EQ(MotherCanvas::hw, c.w / 2);
        EXPECT_EQ(MotherCanvas::hh, c.h / 2);
        EXPECT_EQ(MotherCanvas::w4, c.w / 4);
        EXPECT_EQ(MotherCanvas::h4, c.h / 4);
    }
    ScaleGUI::WIDTH = savedW;
    ScaleGUI::HEIGHT = savedH;
    mGraphics::zoomLevel = 1;
}

TEST(MotherCanvasTest, ZoomChoiceIsLogged) {
    testsupport::LogCapture log;
    ScaleGUI::WIDTH = 1024;
    ScaleGUI::HEIGHT = 550;
    mGraphics::zoomLevel = 1;
    MotherCanvas().checkZoomLevel();
    EXPECT_TRUE(log.has(Level::Info, "zoomLevel: 1    1024    550 2"));
    mGraphics::zoomLevel = 1;
}

// Slot and handled flag are separate results: '5', 'l' and -21 have a slot, yet their press
// reports false while their release reports true. Codes without a slot give -1 and false for both.
// Case matters: 'w' maps to 32, 'W' to nothing.
TEST(MotherCanvasTest, DesktopKeySlots) {
    struct Case {
        int code;
        int slot;
        bool handled;
    };
    const Case cases[] = {
        {'1', 31, true},  {'g', 31, true},  {'w', 32, true},  {'2', 33, true},  {'h', 33, true},  {'a', 34, true},
        {'3', 35, true},  {'j', 35, true},  {'d', 36, true},  {'4', 37, true},  {'k', 37, true},  {'s', 38, true},
        {'5', 39, false}, {'l', 39, false}, {-21, 40, false}, {-22, 41, true},  {-27, 41, true},  {'m', 42, true},
        {'e', 43, true},  {'o', 44, true},  {'y', 45, true},  {'i', 46, true},  {'q', 47, true},  {'c', 48, true},
        {'x', 49, true},  {'p', 50, true},  {'b', 51, true},  {'6', -1, false}, {'z', -1, false}, {-5, -1, false},
        {-23, -1, false}, {'W', -1, false}, {0, -1, false},
    };
    for (const Case& c : cases) {
        // Seeded with the opposite of the expected value, so the check fails if slotForPcKey
        // leaves the flag unwritten.
        bool handled = !c.handled;
        EXPECT_EQ(MotherCanvas::slotForPcKey(c.code, &handled), c.slot) << c.code;
        EXPECT_EQ(handled, c.handled) << c.code;
        EXPECT_EQ(MotherCanvas::keyPressPc(c.code), c.handled) << c.code;
        EXPECT_EQ(MotherCanvas::keyReleasedPc(c.code), c.slot >= 0) << c.code;
    }
}

// In language 0 server index 0 takes the first address, while 1 and -1 take the second. Language 1
// gives the same address for index 0 and 3.
TEST(GameMidletTest, NoticeAddressByLanguageAndServer) {
    GameMidlet::strLinkServerCheck = "vi-1";
    GameMidlet::strLinkServerCheck2 = "vi-2";
    GameMidlet::strLinkServerCheckENG = "en";
    struct Case {
        int8_t language;
        int server;
        const char* expected;
    };
    for (const Case& c :
         {Case{0, 0, "vi-1"}, Case{0, 1, "vi-2"}, Case{0, -1, "vi-2"}, Case{1, 0, "en"}, Case{1, 3, "en"}}) {
        MotherCanvas::language = c.language;
        ServerList::IndexServer = c.server;
        EXPECT_EQ(GameMidlet::getThongBao(), c.expected) << int(c.language) << "/" << c.server;
    }
    MotherCanvas::language = 0;
    ServerList::IndexServer = 0;
}

// The result is one character shorter than the third argument: SubStr("abcdef", 2, 3) starts at
// 'c' and takes 3 - 1 = 2 characters, "cd".
TEST(GameMidletTest, SubStrDropsTheFirstCharacterAsItsCallersUseIt) {
    EXPECT_EQ(GameMidlet::SubStr("abc", 1, 3), "bc");
    EXPECT_EQ(GameMidlet::SubStr("abcdef", 2, 3), "cd");
    EXPECT_EQ(GameMidlet::SubStr("#Đăng", 1, 5), "Đăng");
    // Callers measure in bytes; the cut stays on characters and inside the text.
    const std::string s = "Đăng";
    // The text has 4 characters in 6 bytes, so this asks for 5 characters from index 1 where 3
    // remain, and gets those 3.
    EXPECT_EQ(GameMidlet::SubStr(s, 1, static_cast<int>(s.size())), "ăng");
    EXPECT_EQ(GameMidlet::SubStr("a", 1, 1), "");
    EXPECT_EQ(GameMidlet::SubStr("", 1, 0), "");
    EXPECT_EQ(GameMidlet::SubStr("abc", 5, 3), "");
    EXPECT_EQ(GameMidlet::SubStr("abc", -1, 3), "");
    EXPECT_EQ(GameMidlet::SubStr("abc", 0, 1), "");
    EXPECT_EQ(GameMidlet::SubStr("abc", 0, 2147483647), "abc");
}

TEST(GameMidletTest, FormatFillsNumberedPlaceholders) {
    using V = std::vector<std::string>;
    struct Case {
        std::string pattern;
        V args;
        std::string expected;
    };
    // Doubled braces stand for literal ones, and inserted text isn't scanned again, so an argument
    // "{1}" comes out unchanged. A missing argument, an unbalanced brace or an index that is
    // empty, non-numeric, negative or too large replaces the whole result with the fixed error
    // text.
    const Case cases[] = {
        {"Lv {0}", {"7"}, "Lv 7"},
        {"{1} and {0}, {1}", {"a", "b"}, "b and a, b"},
        {"no placeholders", {}, "no placeholders"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"{0}", {"{1}"}, "{1}"},
        {"{10}", V(11, "k"), "k"},
        {"{1}", {"only one"}, "loi ghep chuoi"},
        {"{0", {"a"}, "loi ghep chuoi"},
        {"0}", {"a"}, "loi ghep chuoi"},
        {"{}", {"a"}, "loi ghep chuoi"},
        {"{x}", {"a"}, "loi ghep chuoi"},
        {"{-1}", {"a"}, "loi ghep chuoi"},
        {"{99999999999}", {"a"}, "loi ghep chuoi"},
        {"Đã nhận {0} Ruby", {"5"}, "Đã nhận 5 Ruby"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameMidlet::format(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_EQ(GameMidlet::format("{0} + {0}", std::string("1")), "1 + 1");
    EXPECT_EQ(GameMidlet::format("{1}", std::string("1")), "loi ghep chuoi");
}

TEST(GameMidletTest, SmallServices) {
    EXPECT_EQ(GameMidlet::fixString("Ăn"), "Ăn");
    EXPECT_EQ(GameMidlet::loginPlus(), "");
    EXPECT_EQ(GameMidlet::DEVICE, GameMidlet::PC);
    EXPECT_EQ(GameMidlet::ZOOM_IOS, 4);
    EXPECT_EQ(GameMidlet::LONG, "");
    EXPECT_EQ(GameMidlet::LAT, "");
    // The quit request is process-wide: cleared first so the check proves that destroy() set it,
    // and again so later tests don't start with it pending.
    platform::Application::reset();
    GameMidlet::destroy();
    EXPECT_TRUE(platform::Application::quitRequested());
    platform::Application::reset();
}

TEST(GameMidletTest, OpenUrlOpensOnlyWebLinks) {
    testsupport::LogCapture log;
    std::vector<std::string> opened;
    // This opener only records the address, so no browser starts. It captures a local vector by
    // reference and must be removed before the test returns.
    platform::UrlOpener::setOpenerForTests([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::vector<std::string> refused = {
        "file:///etc/passwd", "javascript:alert(1)",  "ftp://host/x", "http://", "https:///path", "http://host/a b",
        "http://host/\n",     "xdg-open http://host", "-http://host", "",        "mailto:a@b"};
    for (const auto& url : refused) GameMidlet::openUrl(url);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.count(Level::Warning, "openUrl: refused"), static_cast<int>(refused.size()));

    GameMidlet::openUrl("https://example.org/forum?x=1");
    // An upper-case scheme is accepted too, and the address reaches the opener as written.
    GameMidlet::openUrl("HTTP://127.0.0.1:8080/");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/forum?x=1", "HTTP://127.0.0.1:8080/"}));
    EXPECT_TRUE(log.has(Level::Info, "openUrl  url = https://example.org/forum?x=1"));
    platform::UrlOpener::setOpenerForTests(nullptr);
}

// Zoom 2 makes stored file names carry the prefix x2. TearDown drops the override while the folder
// still exists, because members are destroyed after it has run.
class GameMidletRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        mGraphics::zoomLevel = 2;
    }
    void TearDown() override { platform::DataFolder::clearOverride(); }
    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(GameMidletRecordsTest, RecordsGoThroughTheRecordStore) {
    auto data = newSbyteArray(2);
    (*data)[0] = 1;
    (*data)[1] = -2;
    GameMidlet::saveRMS("Main_x", data);
    EXPECT_TRUE(testsupport::fileExists(dir.file("x2Main_x")));
    auto back = GameMidlet::loadRMS("Main_x");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *data);
    EXPECT_FALSE(GameMidlet::loadRMS("absent"));
}

// The three deletes differ in reach: by name removes the file of the current zoom and the
// unprefixed one, without arguments leaves files alone, and delAllRms also takes those of another
// zoom.
TEST_F(GameMidletRecordsTest, DelRmsRemovesTheZoomedAndTheBareFile) {
    testsupport::writeFile(dir.file("x2rec"), "a");
    testsupport::writeFile(dir.file("rec"), "b");
    testsupport::writeFile(dir.file("x3rec"), "c");
    GameMidlet::delRMS("rec");
    EXPECT_FALSE(testsupport::fileExists(dir.file("x2rec")));
    EXPECT_FALSE(testsupport::fileExists(dir.file("rec")));
    EXPECT_TRUE(testsupport::fileExists(dir.file("x3rec"))) << "other zoom levels keep theirs";
    GameMidlet::delRMS();
    EXPECT_TRUE(testsupport::fileExists(dir.file("x3rec"))) << "dropping the preference keys touches no file";
    GameMidlet::delAllRms();
    EXPECT_FALSE(testsupport::fileExists(dir.file("x3rec")));
}

TEST_F(GameMidletRecordsTest, ConstructionChoosesTheZoomReadsTheNoticesAndMakesTheCanvas) {
    testsupport::HeadlessFrame frame(1024, 550);
    platform::CommandLine::set(
        {"corvessa", "--set", "notice_url_en=http://127.0.0.1:1/en", "--set", "notice_url_vi_1=http://127.0.0.1:1/vi"});
    ClientConfig::reload();
    ScaleGUI::initScaleGUI();
    // The fixture left the zoom at 2, the value expected below; starting from 1 proves that
    // construction chose it.
    mGraphics::zoomLevel = 1;
    {
        // The inner scope ends the midlet's life so that the cleared instance pointer can be
        // checked. The canvases hang on static pointers and are released by hand afterwards, while
        // the headless frame still exists.
        GameMidlet midlet;
        EXPECT_EQ(GameMidlet::instance, &midlet);
        ASSERT_TRUE(MotherCanvas::instance);
        EXPECT_EQ(mGraphics::zoomLevel, 2);
        EXPECT_EQ(MotherCanvas::w, 512);
        EXPECT_EQ(MotherCanvas::h, 275);
        EXPECT_EQ(GameMidlet::store_listGems.size(), 7u);
        EXPECT_EQ(GameMidlet::store_listGems.front(), "0,99$ - 20k Doubloon + 4 Ruby");
        EXPECT_EQ(GameMidlet::store_listGems.back(), "8000 Gems ($49.99)");
        EXPECT_EQ(GameMidlet::strLinkServerCheckENG, "http://127.0.0.1:1/en");
        EXPECT_EQ(GameMidlet::strLinkServerCheck, "http://127.0.0.1:1/vi");
        EXPECT_EQ(GameMidlet::strLinkServerCheck2, "");
        EXPECT_TRUE(GameMidlet::gameCanvas);
    }
    EXPECT_EQ(GameMidlet::instance, nullptr);
    GameMidlet::gameCanvas.reset();
    MotherCanvas::instance.reset();
    platform::CommandLine::set(std::vector<std::string>{"corvessa"});
    ClientConfig::reload();
}

}  // namespace
