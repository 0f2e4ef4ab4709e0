#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/MapGotoGod.h"
#include "scene/MapGotoSky.h"
#include "scene/MapOff_Rampart.h"
#include "scene/PassageMessages.h"
#include "scene/Passages.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/Player.h"

// The three scripted sea passages and message -72, offline, with the requests they send.
namespace {

using requests::Bytes;
using requests::Sent;
using requests::Wire;
using testsupport::RecordingGraphics;

// The own player, noting its paint so a frame shows where the boat was drawn.
class NotedPlayer : public Player {
public:
    void paint(mGraphics&) override { ++painted; }
    int painted = 0;
};

Bytes png(int w, int h, uint32_t argb) { return testsupport::encodePng(w, h, argb); }

// Prompt start of type 0 or 3 with these pictures and time.
Bytes start(int type, const std::vector<Bytes>& images, int time) {
    Wire m;
    m.b(type).b(static_cast<int>(images.size()));
    for (const auto& img : images) {
        m.i(static_cast<int>(img.size()));
        m.bytes.insert(m.bytes.end(), img.begin(), img.end());
    }
    m.i(time);
    return m;
}

void deliver(const Bytes& body) { requests::deliver(Cmd_Message::RAMPART, body); }

Sent key(int type, int k) { return {Cmd_Message::RAMPART, Wire().b(type).b(k)}; }

bool operator==(const Sent& a, const Sent& b) { return a.command == b.command && a.body == b.body; }

class PassageTest : public ::testing::Test {
protected:
    void SetUp() override {
        mGraphics::zoomLevel = 1;
        MotherCanvas::w = 240;
        MotherCanvas::h = 160;
        MotherCanvas::hw = 120;
        MotherCanvas::hh = 80;
        MotherCanvas::timeNow = 100000;
        MotherCanvas::gameTick = 0;
        MainScreen::cameraMain = std::make_shared<Camera>();
        CRes::r.r.seed(20261229);
        me = std::make_shared<NotedPlayer>();
        GameScreen::player = me;
        LoadMap::isOnlineMap = false;
        Interface_Game::wComboSkill = 20;
    }
    void TearDown() override {
        GameScreen::player = nullptr;
        MainScreen::cameraMain = nullptr;
        GameCanvas::clearKeyHold();
    }

    // Frames of the passage's update, one canvas tick each.
    template <typename Update>
    void frames(int n, Update update) {
        for (int i = 0; i < n; ++i) {
            ++MotherCanvas::gameTick;
            update();
        }
    }
    static void hold(int dir) {
        static constexpr int slot[4] = {4, 2, 6, 8};
        GameCanvas::keyMyHold[slot[dir]] = true;
    }

    testsupport::HeadlessFrame frame{240, 160};
    std::shared_ptr<NotedPlayer> me;
};

TEST_F(PassageTest, PromptStartChecksItsCountLengthsAndPictures) {
    const Bytes good = png(8, 8, 0xFF20A040);
    Bytes notPng(40, 7);
    const auto huge = testsupport::pngHeaderOnly(100000, 100000);
    Bytes tooLong(PassageMessages::kMaxImageBytes + 1, 0);
    struct Case {
        const char* what;
        Bytes body;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"two pictures", start(0, {good, good}, 3000), true},
        {"no pictures", start(3, {}, 3000), true},
        {"negative count", Wire().b(0).b(-1).i(3000), false},
        {"length past the end", Wire().b(0).b(1).i(500).b(1).b(2), false},
        {"negative length", Wire().b(0).b(1).i(-4).i(3000), false},
        {"length over 256 KiB", start(0, {tooLong}, 3000), false},
        {"not a picture", start(0, {notPng}, 3000), false},
        {"picture too large", start(0, {Bytes(huge.begin(), huge.end())}, 3000), false},
        {"time cut off", Bytes{0, 1, 0, 0, 0, static_cast<uint8_t>(good.size())}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PassageMessages::mImgCapRampart = nullptr;
        MapOff_Rampart::timeRampart = 77;
        Player::indexRhythm = 4;
        Bytes body = c.body;
        if (std::string(c.what) == "time cut off") body.insert(body.end(), good.begin(), good.end());
        deliver(body);
        if (c.taken) {
            ASSERT_TRUE(PassageMessages::mImgCapRampart);
            EXPECT_EQ(MapOff_Rampart::timeRampart, 3000);
            EXPECT_EQ(Player::indexRhythm, -1);
            EXPECT_TRUE(MapOff_Rampart::isPromptStarted);
        } else {
            EXPECT_FALSE(PassageMessages::mImgCapRampart);
            EXPECT_EQ(MapOff_Rampart::timeRampart, 77);
            EXPECT_EQ(Player::indexRhythm, 4);
        }
    }
    EXPECT_EQ(PassageMessages::mImgCapRampart, nullptr);
}

TEST_F(PassageTest, RampartFailRunReportsTimeOutsOnlyAfterTheStartAndTheSinking) {
    requests::RequestCapture capture;
    LoadMap::specMap = LoadMap::MAP_RAMPART;
    // An earlier passage's clock ran out long ago: that alone sends nothing.
    MapOff_Rampart::timebegin = 0;
    MapOff_Rampart::timeRampart = 10;
    MapOff_Rampart::LoadRampart(0);
    EXPECT_EQ(me->x, 80);
    EXPECT_EQ(me->y, 128);
    frames(60, MapOff_Rampart::updateRampart);
    EXPECT_TRUE(capture.sent().empty());

    deliver(start(0, {png(8, 8, 0xFFE0C020)}, 1000));
    frames(10, MapOff_Rampart::updateRampart);
    EXPECT_TRUE(capture.sent().empty());
    MotherCanvas::timeNow += 1000;
    frames(42, MapOff_Rampart::updateRampart);
    hold(1);
    hold(0);
    frames(2, MapOff_Rampart::updateRampart);
    EXPECT_EQ(Player::indexRhythm, 1);

    deliver(Wire().b(1));
    EXPECT_FALSE(PassageMessages::mImgCapRampart);
    EXPECT_EQ(me->typeMoveMapRampart, 1);
    EXPECT_EQ(Player::indexRhythm, -1);
    for (int i = 0; i < 2000 && Player::isShowDie != 11; ++i) frames(1, MapOff_Rampart::updateRampart);
    EXPECT_EQ(Player::isShowDie, 11);
    EXPECT_EQ(MapOff_Rampart::vxHardcodeRampart, 0);
    const std::vector<Sent> want = {key(0, 10), key(0, 10), key(0, 1), key(0, 0), key(1, 0)};
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(got[i] == want[i]) << i;
}

TEST_F(PassageTest, RampartFinishRunSailsOntoTheSecondStretchAndReportsItsEndOnce) {
    requests::RequestCapture capture;
    LoadMap::specMap = LoadMap::MAP_RAMPART;
    MapOff_Rampart::LoadRampart(0);
    deliver(start(0, {png(8, 8, 0xFFE0C020)}, 60000));
    frames(30, MapOff_Rampart::updateRampart);
    deliver(Wire().b(2));
    EXPECT_EQ(Player::isShowDie, 2);
    for (int i = 0; i < 2000 && !MapOff_Rampart::isFinish; ++i) frames(1, MapOff_Rampart::updateRampart);
    ASSERT_TRUE(MapOff_Rampart::isFinish);
    EXPECT_EQ(MapOff_Rampart::tickNoPaint, 5);
    EXPECT_EQ(MapOff_Rampart::yHarcodeMapRampart, 96);
    RecordingGraphics g;
    for (int i = 0; i < 5; ++i) MapOff_Rampart::paintRampart(g);
    EXPECT_EQ(me->painted, 0);
    MapOff_Rampart::paintRampart(g);
    EXPECT_EQ(me->painted, 1);
    frames(400, MapOff_Rampart::updateRampart);
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0] == key(2, 0));
}

TEST_F(PassageTest, PromptRowAndTimeBarFrames) {
    const auto combo = mImage::createImage(testsupport::pngArray(60, 20, 0xFF405060), 0, 0);
    const auto done = mImage::createImage(testsupport::pngArray(20, 20, 0xFF000000), 0, 0);
    AvMain::imgCombo = combo;
    AvMain::imgDelay = done;
    struct Case {
        int n, answered;
        std::vector<testsupport::DrawCall> want;
    };
    // c = 20, row at y 140, centre 120.
    const std::vector<Case> cases = {
        {1, -1, {{"cell", 0, 0, 20, 20, 110, 130, 0, 0}, {"p0", 0, 0, 8, 8, 120, 140, 0, 3}}},
        {2, 0, {{"cell", 0, 0, 20, 20, 90, 130, 0, 0}, {"p0", 0, 0, 8, 8, 100, 140, 0, 3},
                {"done", 0, 0, 20, 20, 90, 130, 0, 0}, {"cell", 40, 0, 20, 20, 110, 130, 0, 0},
                {"p1", 0, 0, 8, 8, 120, 140, 0, 3}}},
        {3, 5, {{"cell", 0, 0, 20, 20, 90, 130, 0, 0}, {"p0", 0, 0, 8, 8, 100, 140, 0, 3},
                {"done", 0, 0, 20, 20, 90, 130, 0, 0}, {"cell", 20, 0, 20, 20, 110, 130, 0, 0},
                {"p1", 0, 0, 8, 8, 120, 140, 0, 3}, {"done", 0, 0, 20, 20, 110, 130, 0, 0},
                {"cell", 40, 0, 20, 20, 130, 130, 0, 0}, {"p2", 0, 0, 8, 8, 140, 140, 0, 3},
                {"done", 0, 0, 20, 20, 130, 130, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        RecordingGraphics g;
        g.name(combo, "cell");
        g.name(done, "done");
        auto images = std::make_shared<std::vector<std::shared_ptr<mImage>>>();
        for (int i = 0; i < c.n; ++i) {
            images->push_back(mImage::createImage(testsupport::pngArray(8, 8, 0xFF0000FF), 0, 0));
            g.name(images->back(), "p" + std::to_string(i));
        }
        PassageMessages::mImgCapRampart = images;
        Player::indexRhythm = c.answered;
        MapOff_Rampart::paintRhythm(g, 140);
        // The time bar's own pictures are the bar's business; the row's are named.
        std::vector<testsupport::DrawCall> row;
        for (const auto& call : g.calls) {
            if (call.image != "?") row.push_back(call);
        }
        EXPECT_EQ(row, c.want);
    }
    // Without prompt images neither the row nor the bar is drawn.
    PassageMessages::mImgCapRampart = nullptr;
    frame.clear();
    mGraphics plain;
    MapOff_Rampart::paintRhythm(plain, 140);
    frame.grab();
    EXPECT_TRUE(frame.litBox().empty());
}

TEST_F(PassageTest, SkyPassageClimbsPromptsAndFinishesAtTheLastWaypoint) {
    requests::RequestCapture capture;
    LoadMap::specMap = LoadMap::MAP_GOTO_SKY;
    MapGotoSky::setPos();
    MapGotoSky::setTypeMoveRampart(0);
    MapGotoSky::SetPosNextMove();
    EXPECT_EQ(me->x, 50);
    EXPECT_EQ(me->y, 670);
    EXPECT_EQ(MapOff_Rampart::timeRampart, 0);
    for (int i = 0; i < 3000 && me->typeMoveGotoSky == 0; ++i) frames(1, MapGotoSky::update);
    ASSERT_EQ(me->typeMoveGotoSky, 1);
    EXPECT_TRUE(MapGotoSky::isBeginEffBoat);
    // Keys go out before any start message.
    hold(3);
    frames(1, MapGotoSky::update);
    deliver(start(3, {png(8, 8, 0xFF3080F0), png(8, 8, 0xFF3080F0)}, 5000));
    ASSERT_TRUE(PassageMessages::mImgCapRampart);
    EXPECT_EQ(PassageMessages::mImgCapRampart->size(), 2u);
    hold(2);
    frames(1, MapGotoSky::update);
    deliver(Wire().b(5));
    EXPECT_EQ(me->typeMoveGotoSky, 3);
    frames(1500, MapGotoSky::update);
    EXPECT_NEAR(me->x, 184, 9);
    EXPECT_NEAR(me->y, 70, 9);
    EXPECT_TRUE(MapGotoSky::isStopUpdateCamera);
    const std::vector<Sent> want = {key(3, 3), key(3, 2)};
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(got[i] == want[i]) << i;
    RecordingGraphics g;
    MapGotoSky::paint(g);
    EXPECT_EQ(me->painted, 1);
}

TEST_F(PassageTest, SkyFailThrowsTheBoat) {
    LoadMap::specMap = LoadMap::MAP_GOTO_SKY;
    MapGotoSky::setPos();
    me->typeMoveGotoSky = 1;
    deliver(Wire().b(4));
    EXPECT_EQ(me->typeMoveGotoSky, 2);
    EXPECT_TRUE(MapGotoSky::isStopUpdateCamera);
    const int y0 = me->y;
    frames(40, MapGotoSky::update);
    EXPECT_GT(me->y, y0);
    EXPECT_LT(me->x, 50);
}

TEST_F(PassageTest, GodPassageWeavesAndTheLastAxeStopsTheStrip) {
    requests::RequestCapture capture;
    LoadMap::specMap = LoadMap::MAP_GOTO_GOD;
    MapGotoGod::setPos();
    EXPECT_EQ(me->x, 120);
    EXPECT_EQ(me->y, 104);
    EXPECT_EQ(MapGotoGod::mapPaint[6 * 45 + 0], 25);
    EXPECT_EQ(MapGotoGod::mapPaint[6 * 45 + 1], 23);
    EXPECT_EQ(MapGotoGod::mapPaint[17 * 45 + 44], 19);
    EXPECT_EQ(MapGotoGod::mapPaint[10 * 45 + 43], MapGotoGod::mapPaint[10 * 45 + 2]);
    frames(1, MapGotoGod::update);
    EXPECT_EQ(me->typeMoveGotoSky, 1);
    hold(0);
    frames(1, MapGotoGod::update);
    frames(300, MapGotoGod::update);
    deliver(Wire().b(4));
    EXPECT_EQ(me->typeMoveGotoSky, 2);
    for (int i = 0; i < 200 && MapGotoGod::finalMove == 0; ++i) frames(1, MapGotoGod::update);
    EXPECT_EQ(MapGotoGod::finalMove, 1);
    EXPECT_EQ(MapGotoGod::vxHardCode, 0);
    // The tile sheet of set 14 is asked for at set-up, then the key goes out.
    const std::vector<Sent> want = {{Cmd_Message::LOAD_IMAGE, Bytes{0x59, 0xFA}}, key(3, 0)};
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(got[i] == want[i]) << i;
}

TEST_F(PassageTest, GodPassageWithoutItsStripStillPaintsFillBoatAndPrompts) {
    LoadMap::specMap = LoadMap::MAP_GOTO_GOD;
    MapGotoGod::setPos();
    MapGotoGod::imgTile = nullptr;
    auto images = std::make_shared<std::vector<std::shared_ptr<mImage>>>();
    images->push_back(mImage::createImage(testsupport::pngArray(8, 8, 0xFF0000FF), 0, 0));
    PassageMessages::mImgCapRampart = images;
    MapOff_Rampart::timeRampart = 1000;
    MapOff_Rampart::timebegin = MotherCanvas::timeNow;
    frame.clear();
    RecordingGraphics g;
    g.forward = true;
    g.name((*images)[0], "prompt");
    MapGotoGod::paint(g);
    frame.grab();
    EXPECT_TRUE(testsupport::HeadlessFrame::near(frame.at(5, 5), 0xEBAD54, 3));
    EXPECT_EQ(me->painted, 1);
    bool prompt = false;
    for (const auto& c : g.calls) prompt = prompt || (c.image == "prompt" && c.x == 120 && c.y == 140);
    EXPECT_TRUE(prompt);
    EXPECT_FALSE(testsupport::HeadlessFrame::near(frame.at(120, 140), 0xEBAD54, 3));
}

TEST_F(PassageTest, TouchPadPicksTheDirectionByAngle) {
    Interface_Game::xPointMove = 50;
    Interface_Game::yPointMove = 100;
    Interface_Game::wArrowMove = 10;
    struct Case {
        int px, py, key;
    };
    for (const Case& c : std::vector<Case>{{70, 100, 6}, {50, 119, 8}, {31, 100, 4}, {50, 81, 2}}) {
        SCOPED_TRACE(c.key);
        GameCanvas::clearKeyHold();
        GameCanvas::isPointerSelect = true;
        GameCanvas::px = c.px;
        GameCanvas::py = c.py;
        MapOff_Rampart::moveTypeKeypad();
        EXPECT_EQ(Interface_Game::keyPoint, c.key);
        EXPECT_EQ(Interface_Game::timePointer, 3);
        EXPECT_TRUE(GameCanvas::keyMyHold[c.key]);
        EXPECT_FALSE(GameCanvas::isPointerSelect);
    }
    // Outside the pad's square nothing happens.
    Interface_Game::keyPoint = -1;
    GameCanvas::isPointerSelect = true;
    GameCanvas::px = 200;
    MapOff_Rampart::moveTypeKeypad();
    EXPECT_EQ(Interface_Game::keyPoint, -1);
}

}  // namespace

namespace {

// The game screen hands a passage map's update, paint and pointer to the passage.
TEST_F(PassageTest, TheGameScreenRunsThePassageOfTheMapKind) {
    requests::RequestCapture capture;
    Passages::installHooks();
    LoadMap::isOnlineMap = false;
    LoadMap::specMap = LoadMap::MAP_RAMPART;
    ASSERT_TRUE(LoadMap::buildPassage);
    LoadMap::buildPassage(LoadMap::MAP_RAMPART);
    GameScreen screen;
    for (int i = 0; i < 20; ++i) {
        ++MotherCanvas::gameTick;
        screen.update();
    }
    EXPECT_EQ(MapOff_Rampart::xCamOffline, -120);
    deliver(start(0, {png(8, 8, 0xFFE0C020)}, 1000));
    hold(2);
    screen.update();
    RecordingGraphics g;
    auto images = PassageMessages::mImgCapRampart;
    ASSERT_TRUE(images);
    g.name((*images)[0], "prompt");
    screen.paint(g);
    EXPECT_EQ(me->painted, 1);
    bool prompt = false;
    for (const auto& c : g.calls) prompt = prompt || (c.image == "prompt" && c.x == 120 && c.y == 140);
    EXPECT_TRUE(prompt);
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0] == key(0, 2));
}

}  // namespace
