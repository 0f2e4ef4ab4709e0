/*
 * Checks map decorations from the bytes of a template package to the draw calls, then the light
 * and gate picture of map items. Tpl and blob build a package, EffectAuto::readData files it in
 * the static table of MainEffectAuto, and an EffectAuto made from a text description finds its
 * template there by the second number. Updates then move the run position and a RecordingGraphics
 * lists what paint drew. The table, device kind, tick counter and game time are static, so the
 * fixture empties the table and restores the device kind around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "effects/MainEffectAuto.h"
#include "engine/mImage.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "support/RecordingGraphics.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "world/EffectAuto.h"
#include "world/ItemMap.h"
#include "scene/GameScreen.h"

namespace {

using testsupport::RecordingGraphics;
using worldtest::WorldFixture;

// Template data written field by field.
class Tpl {
public:
    Tpl& b(int v) {
        bytes.push_back(static_cast<int8_t>(v));
        return *this;
    }
    // High byte first; the cast in b keeps the low eight bits, so s(30000) writes 117, 48 and
    // s(-1) writes -1, -1.
    Tpl& s(int v) { return b(v >> 8).b(v); }
    std::vector<int8_t> bytes;
};

// Two 4 × 4 rectangles (ids 1 and 2), three frames of one part each, the given run.
Tpl templateData(const std::vector<int>& run) {
    Tpl t;
    // Eleven bytes: the count, then id, x, y, width and height of each rectangle. They are the
    // left and right halves of an 8 × 4 sheet.
    t.b(2).b(1).b(0).b(0).b(4).b(4).b(2).b(4).b(0).b(4).b(4);
    t.s(3);
    // Six bytes a frame. Frame k is shifted by (k, -k) and uses rectangle 1, 2, 1, so a draw call
    // tells which frame it came from.
    for (int k = 0; k < 3; ++k) t.b(1).s(k).s(-k).b(k % 2 + 1);
    t.s(static_cast<int>(run.size()));
    for (int r : run) t.s(r);
    t.b(0).b(0);
    return t;
}

// Two bytes of id, two of template length, the template, then the picture up to the end. The
// picture has no length of its own, so a null png just ends the package early.
sbyteArray blob(int id, const Tpl& t, const sbyteArray& png) {
    auto out = std::make_shared<std::vector<int8_t>>();
    out->push_back(static_cast<int8_t>(id >> 8));
    out->push_back(static_cast<int8_t>(id));
    const int n = static_cast<int>(t.bytes.size());
    out->push_back(static_cast<int8_t>(n >> 8));
    out->push_back(static_cast<int8_t>(n));
    out->insert(out->end(), t.bytes.begin(), t.bytes.end());
    if (png) out->insert(out->end(), png->begin(), png->end());
    return out;
}

class EffectAutoTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A folder of its own per test keeps a record saved by one test from answering another.
        platform::DataFolder::setOverride(data.path());
        MainEffectAuto::resetStatics();
        savedDevice = GameMidlet::DEVICE;
        GameMidlet::DEVICE = 1;
    }
    void TearDown() override {
        MainEffectAuto::resetStatics();
        GameMidlet::DEVICE = savedDevice;
        platform::DataFolder::clearOverride();
        WorldFixture::TearDown();
    }
    // A decoration of template 12 at tile (3, 4) playing the given run in that mode.
    std::shared_ptr<EffectAuto> decoration(const std::vector<int>& run, int mode, int param) {
        // With false the package is taken although nobody asked for it; with true it would be
        // dropped. Reading it before the decoration is made has the template ready at once.
        EffectAuto::readData(blob(12, templateData(run), testsupport::pngArray(8, 4, 0xFF00FF00)), false);
        return std::make_shared<EffectAuto>("k",
                                            "5;12;3;4;0;-10;" + std::to_string(mode) + ";" + std::to_string(param));
    }
    // Per tick: shown or hidden, and the run position.
    static std::string play(EffectAuto& e, int n) {
        std::string out;
        for (int t = 0; t < n; ++t) {
            // The tick moves first, so the text starts with the position after one update: 1, not
            // 0.
            ++MotherCanvas::gameTick;
            e.update();
            out += e.isPaint ? std::to_string(e.f) : "-";
        }
        return out;
    }

    int8_t savedDevice = 0;
    testsupport::TempDir data;
    testsupport::HeadlessFrame frame{64, 64};
};

TEST_F(EffectAutoTest, DescriptionIsEightWholeNumbers) {
    auto e = decoration({0, 1, 2}, 1, 0);
    EXPECT_EQ(e->IDItem, 5);
    EXPECT_EQ(e->IDImage, 12);
    // A tile is 24 px: 3 * 24 = 72 and 4 * 24 = 96. The offset -10 stays in dy and does not enter
    // y or ySort.
    EXPECT_EQ(e->x, 72);
    EXPECT_EQ(e->y, 96);
    EXPECT_EQ(e->dx, 0);
    EXPECT_EQ(e->dy, -10);
    EXPECT_EQ(e->typeEffect, EffectAuto::REPLAY_LOOP);
    EXPECT_EQ(e->wOne, 70);
    EXPECT_EQ(e->ySort, 96);
    EXPECT_TRUE(e->isPaint);

    requests::RequestCapture capture;
    // Too few fields, a letter, a fraction, an empty field, a number beyond 32 bits, an id beyond
    // 32767 and a trailing letter each spoil the whole description. Such a decoration stays
    // hidden, draws nothing and asks for no template.
    for (const char* bad :
         {"", "5;12;3", "5;12;3;4;0;-10;1", "5;x;3;4;0;0;1;0", "5;12;3;4;0;0;1;0.5", "5;12;3;4;;0;1;0",
          "5;12;99999999999;4;0;0;1;0", "5;40000;3;4;0;0;1;0", "5;12;3;4;0;0;1;7z"}) {
        EffectAuto d("k", bad);
        EXPECT_TRUE(d.isBad) << bad;
        EXPECT_FALSE(d.isPaint) << bad;
        d.update();
        RecordingGraphics g;
        d.paint(g);
        EXPECT_TRUE(g.calls.empty()) << bad;
    }
    EXPECT_TRUE(capture.sent().empty());
    EXPECT_TRUE(EffectAuto::parseDescription(" 1; 2;3;4;5;6;7;8"));
}

TEST_F(EffectAutoTest, ReplayModes) {
    struct Case {
        int mode, param;
        const char* ticks;
    };
    // The parameter counts the updates from the last position to the restart: 1 gives 2, 0 and 3
    // gives 2, -, -, 0, with two hidden ticks between.
    const Case cases[] = {
        {EffectAuto::REPLAY_AFTER_TICKS, 1, "120120120"},
        {EffectAuto::REPLAY_AFTER_TICKS, 3, "12--012--"},
        {EffectAuto::REPLAY_LOOP, 0, "120120120"},
        {EffectAuto::REPLAY_HOLD, 0, "122222222"},
    };
    for (const auto& c : cases) {
        auto e = decoration({0, 1, 2}, c.mode, c.param);
        EXPECT_EQ(play(*e, 9), c.ticks) << c.mode << " " << c.param;
    }
}

TEST_F(EffectAutoTest, SecondsModeWaitsMoreThanTheWholeSecondsTestedEveryFifthTick) {
    // Starting from 0, play uses tick 1 and step t of the loop is tick t + 1; the expected step
    // depends on it.
    MotherCanvas::gameTick = 0;
    auto e = decoration({0, 1}, EffectAuto::REPLAY_AFTER_SECONDS, 3);
    play(*e, 1);
    int restartedAt = -1;
    for (int t = 1; t < 400 && restartedAt < 0; ++t) {
        MotherCanvas::timeNow += 20;
        ++MotherCanvas::gameTick;
        e->update();
        if (e->isPaint && e->f == 0) restartedAt = t;
        if (restartedAt < 0 && t > 1) {
            EXPECT_FALSE(e->isPaint) << t;
        }
    }
    // More than 3 whole seconds is 4000 ms, reached at step 200 (game tick 201); the next
    // tick divisible by 5 is 205, step 204.
    EXPECT_EQ(restartedAt, 204);
}

TEST_F(EffectAutoTest, BadRunAndFrameIndexesShowNothing) {
    struct Case {
        std::vector<int> run;
        size_t drawn;
    };
    // {0} is the control. With three frames, 7 lies past the end and -1 before the start, and the
    // empty run has no position to look up.
    for (const Case& c : {Case{{0}, 1}, Case{{7}, 0}, Case{{-1}, 0}, Case{{}, 0}}) {
        auto e = decoration(c.run, EffectAuto::REPLAY_LOOP, 0);
        for (int t = 0; t < 3; ++t) e->update();
        RecordingGraphics g;
        e->paint(g);
        EXPECT_EQ(g.calls.size(), c.drawn) << c.run.size();
    }
    // A template without frames.
    Tpl none;
    none.b(0).s(0).s(1).s(0).b(0).b(0);
    EffectAuto::readData(blob(13, none, testsupport::pngArray(8, 4, 0xFF00FF00)), false);
    EffectAuto e("k", "1;13;0;0;0;0;1;0");
    e.update();
    RecordingGraphics g;
    e.paint(g);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(EffectAutoTest, PartsDrawAtTheirOffsetsAndRectanglesOutsideTheSheetAreSkipped) {
    // Frame 1 is rectangle 2 shifted by (1, -1), hence source x 4 and the target (73, 85). A new
    // decoration stands at run position 0, so it can be painted before any update.
    auto e = decoration({1}, EffectAuto::REPLAY_HOLD, 0);
    RecordingGraphics g;
    e->paint(g);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].sx, 4);
    EXPECT_EQ(g.calls[0].x, 72 + 1);
    EXPECT_EQ(g.calls[0].y, 96 - 10 - 1);

    Tpl wide;
    // The rectangle runs from x 6 to 10 on a sheet 8 wide. The part is left out whole, not cut to
    // the 2 px that fit.
    wide.b(1).b(1).b(6).b(0).b(4).b(4).s(1).b(1).s(0).s(0).b(1).s(1).s(0).b(0).b(0);
    EffectAuto::readData(blob(14, wide, testsupport::pngArray(8, 4, 0xFF00FF00)), false);
    EffectAuto outside("k", "1;14;0;0;0;0;3;0");
    RecordingGraphics g2;
    outside.paint(g2);
    EXPECT_TRUE(g2.calls.empty());
}

TEST_F(EffectAutoTest, TemplateReaderKeepsWhatItReadBeforeAShortField) {
    const auto full = templateData({0, 1, 2}).bytes;
    struct Case {
        size_t keep;
        size_t rects, frames, run;
    };
    // All 41 bytes, the rectangle table alone, 19 bytes up to the end of the first frame, and 5
    // bytes, one short of a complete first rectangle.
    for (const Case& c : {Case{full.size(), 2, 3, 3}, Case{11, 2, 0, 0}, Case{13 + 6, 2, 1, 0}, Case{5, 0, 0, 0}}) {
        MainEffectAuto t;
        t.readTemplate(std::make_shared<std::vector<int8_t>>(full.begin(), full.begin() + static_cast<long>(c.keep)));
        EXPECT_EQ(t.hashImage.size(), c.rects) << c.keep;
        EXPECT_EQ(t.mFrame.size(), c.frames) << c.keep;
        EXPECT_EQ(t.mRunFrame.size(), c.run) << c.keep;
    }
    // A count larger than the bytes left ends the reading there.
    Tpl lying;
    lying.b(0).s(30000);
    MainEffectAuto t;
    t.readTemplate(std::make_shared<std::vector<int8_t>>(lying.bytes));
    EXPECT_TRUE(t.mFrame.empty());
}

TEST_F(EffectAutoTest, SheetsOverTheLimitsAreRefusedBeforeDecoding) {
    const auto tpl = templateData({0});
    // Asking first makes sure that a refusal below comes from the package, not from the rule
    // against templates nobody asked for.
    for (int id : {20, 21, 22}) EffectAuto::loadTemEff(id);
    EXPECT_FALSE(EffectAuto::readData(blob(20, tpl, testsupport::toArray(testsupport::pngHeaderOnly(5000, 4))), true));
    EXPECT_FALSE(EffectAuto::readData(
        blob(21, tpl, testsupport::pngArray(EffectAuto::MAX_SHEET_SIDE + 1, 2, 0xFF0000FF)), true));
    EXPECT_FALSE(EffectAuto::readData(blob(22, tpl, nullptr), true));
    // The placeholder that asked stays empty.
    const auto waiting = MainEffectAuto::hashTemEffAuto.get("21");
    EXPECT_TRUE(!waiting || !waiting->img || !waiting->img->image);
    EXPECT_FALSE(CRes::loadRMS(EffectAuto::recordName(21)));
    EXPECT_TRUE(
        EffectAuto::readData(blob(23, tpl, testsupport::pngArray(EffectAuto::MAX_SHEET_SIDE, 2, 0xFF0000FF)), false));
}

TEST_F(EffectAutoTest, RecordsAndRequestsByDeviceKind) {
    EXPECT_EQ(EffectAuto::recordName(12), "SUB_dataeffauto12");
    EXPECT_EQ(EffectAuto::recordName(-7), "SUB_dataeffauto-7");

    // A package never asked for is neither kept nor stored.
    const auto pkg = blob(31, templateData({0, 1}), testsupport::pngArray(8, 4, 0xFF00FF00));
    EXPECT_FALSE(EffectAuto::readData(pkg, true));
    EXPECT_FALSE(MainEffectAuto::hashTemEffAuto.get("31"));
    EXPECT_FALSE(CRes::loadRMS("SUB_dataeffauto31"));
    // A saved package is read back from its record instead of being asked for.
    EffectAuto::loadTemEff(31);
    ASSERT_TRUE(EffectAuto::readData(pkg, true));
    ASSERT_TRUE(CRes::loadRMS("SUB_dataeffauto31"));
    // Emptying the table leaves the record as the only source of the picture below.
    MainEffectAuto::resetStatics();
    {
        requests::RequestCapture capture;
        EffectAuto e("k", "1;31;0;0;0;0;1;0");
        ASSERT_TRUE(e.eff);
        EXPECT_TRUE(e.eff->img && e.eff->img->image);
        EXPECT_TRUE(capture.sent().empty());
    }

    // Device kind 0: no record; each new template asked once per run, a placeholder cached.
    GameMidlet::DEVICE = 0;
    // The record of 31 was saved above, but this kind must ignore it and ask.
    MainEffectAuto::resetStatics();
    requests::RequestCapture capture;
    EffectAuto a("k", "1;31;0;0;0;0;1;0");
    EffectAuto b("k", "2;31;1;0;0;0;1;0");
    EffectAuto c("k", "3;32;2;0;0;0;1;0");
    // Sixty updates, more than the 51 of the pick-up below, must not repeat the request, and b
    // shares the template of a. One request each for 31 and 32 remains.
    for (int t = 0; t < 60; ++t) a.update();
    const auto sent = capture.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, Cmd_Message::EFF_AUTO);
    EXPECT_EQ(sent[0].body, (requests::Bytes{0, 31}));
    EXPECT_EQ(sent[1].body, (requests::Bytes{0, 32}));

    // The server's copy arrives: a waiting decoration picks it up within 51 ticks.
    EffectAuto::readData(pkg, true);
    for (int t = 0; t < 51; ++t) a.update();
    EXPECT_TRUE(a.eff && a.eff->img && a.eff->img->image);
}

// A storm of templates nobody asked for, through the dispatcher: the diagnostics log gets
// the first few lines of the kind and, once their ten seconds are over, the next one with the
// count of those held back; standard error no more.
TEST_F(EffectAutoTest, AStormOfTemplatesNobodyAskedForIsOneLineOfTheLogAndACount) {
    testsupport::installMessageModules();
    ClientDiagnostics::ResetForTests();
    // The clock counts units of 100 ns, so 10000000 is one second.
    int64_t now = 1000LL * 10000000;
    platform::Clock::setSourceForTests([&now] { return now; });
    testsupport::LogCapture log(data.path());
    const auto tpl = templateData({0});
    const auto png = testsupport::pngArray(4, 4, 0xFF0000FF);
    // 732 packages 10 ms apart take 7.32 seconds, inside the ten seconds of one count.
    for (int i = 0; i < 732; ++i) {
        const auto pkg = blob(100 + i, tpl, png);
        requests::deliver(Cmd_Message::EFF_AUTO, requests::Bytes(pkg->begin(), pkg->end()));
        now += 100000;  // 10 ms
    }
    const std::string file = testsupport::readFile(data.file(ClientDiagnostics::LogFileName));
    const auto lines = [&file](const std::string& needle) {
        int n = 0;
        for (size_t at = file.find(needle); at != std::string::npos; at = file.find(needle, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(lines(": not asked for; dropped"), ClientDiagnostics::DroppedBurst) << file;
    EXPECT_EQ(lines("INFO Decoration template 100: not asked for; dropped\n"), 1) << file;
    EXPECT_EQ(lines("INFO Decoration template 104: not asked for; dropped\n"), 1) << file;
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, "Decoration template"),
              ClientDiagnostics::DroppedBurst);
    // This ends the ten seconds. Five of the 732 were written out, which leaves the 727 in the
    // line.
    now += 10LL * 10000000;
    const auto last = blob(900, tpl, png);
    requests::deliver(Cmd_Message::EFF_AUTO, requests::Bytes(last->begin(), last->end()));
    const std::string after = testsupport::readFile(data.file(ClientDiagnostics::LogFileName));
    EXPECT_NE(after.find("INFO Decoration template 900: not asked for; dropped (727 more of this kind since the last "
                         "line)"),
              std::string::npos)
        << after;
    EXPECT_FALSE(MainEffectAuto::hashTemEffAuto.get("900"));
    // The source reads the local variable now, so it must be gone before the test returns.
    platform::Clock::setSourceForTests(nullptr);
    ClientDiagnostics::ResetForTests();
}

}  // namespace

namespace {

TEST(ItemMapTest, BlinkingLampIsDarkFrom141To199ButFlashesAt190And195) {
    ItemMap lamp(1, 40, 0, 0, {}, 3);
    lamp.typeEff = ItemMap::LIGHT_1;
    // A second round shows the pattern repeats every 200 ticks: 340 is lit like 140, 341 dark like
    // 141.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int t = 0; t < 200; ++t) {
            const bool lit = t <= 140 || t == 190 || t == 195;
            EXPECT_EQ(lamp.lightShows(cycle * 200 + t), lit) << cycle << " " << t;
        }
    }
    ItemMap steady(1, 40, 0, 0, {}, 3);
    steady.typeEff = ItemMap::LIGHT_0;
    EXPECT_TRUE(steady.lightShows(150));
    ItemMap none(1, 40, 0, 0, {}, 3);
    EXPECT_FALSE(none.lightShows(0));
}

TEST(ItemMapTest, GatePictureWhileTheIslandGateIsClosed) {
    ItemMap::resetStatics();
    GameScreen::isOpenDao = false;
    ItemMap gate(1, ItemMap::GATE_RIGHT, 2, 3, {}, 3);
    gate.setInfoItem(10, 20);
    testsupport::HeadlessFrame frame{32, 32};
    ItemMap::imgGate = mImage::createImage(testsupport::pngArray(4, 4, 0xFFFF0000), 0, 0);
    testsupport::RecordingGraphics g;
    g.name(ItemMap::imgGate, "gate");
    gate.paint(g);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].image, "gate");
    // Position from setInfoItem plus the constructor's 2 and 3: 10 + 2 = 12, 20 + 3 = 23.
    EXPECT_EQ(g.calls[0].x, 12);
    EXPECT_EQ(g.calls[0].y, 23);
    GameScreen::isOpenDao = true;
    testsupport::RecordingGraphics open;
    open.name(ItemMap::imgGate, "gate");
    gate.paint(open);
    // Other pictures may still be drawn; only the gate has to be missing.
    for (const auto& c : open.calls) EXPECT_NE(c.image, "gate");
    GameScreen::isOpenDao = false;
    ItemMap::resetStatics();
}

}  // namespace
