/*
 * Drives the three passages frame by frame with no server: the tests hand in message bodies, run
 * the update functions, then compare positions, phases, draw calls and the captured requests.
 * Almost the whole state lives in static members of the game's classes, so the fixture puts a
 * small window, a clock, a seeded random generator and a counting player in place before a test
 * starts. Two clocks run apart: frames() moves the tick, while timeNow stands still until a test
 * or the loading-screen helper moves it. Two derived fixtures add the map change through the
 * loading screen and a party leader; both run the base set-up first because they use its player.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/mImage.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapGotoShrine.h"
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
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/MainPlayer.h"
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
    // Counts the call and draws nothing, so a count of 0 after a frame shows that the passage held
    // the player back or drew it by another path.
    void paint(mGraphics&) override { ++painted; }
    int painted = 0;
};

// An encoded file of one flat colour, as the bytes a message carries; the tests that need a
// decoded picture go through createImage instead.
Bytes png(int w, int h, uint32_t argb) { return testsupport::encodePng(w, h, argb); }

// Prompt start of type 0 or 3 with these pictures and time.
Bytes start(int type, const std::vector<Bytes>& images, int time) {
    // Layout: type byte, count byte, then for every picture a four-byte length and its file, and
    // last the time in milliseconds. The lengths come from the pictures themselves, so the
    // malformed bodies in the first test are mostly written out by hand.
    Wire m;
    m.b(type).b(static_cast<int>(images.size()));
    for (const auto& img : images) {
        m.i(static_cast<int>(img.size()));
        m.bytes.insert(m.bytes.end(), img.begin(), img.end());
    }
    m.i(time);
    return m;
}

// The first byte of the body picks the event: 0 or 3 starts the prompts, 1 fails and 2 finishes
// the rampart run, 4 fails and 5 finishes the sky and shrine passages.
void deliver(const Bytes& body) { requests::deliver(Cmd_Message::RAMPART, body); }

// The request expected from the client under the same command number. Types 0 (rampart) and 3 (sky
// and shrine) carry a direction; on the rampart, 1 with 0 reports the end of the sinking and 2
// with 0 the end of the finish run.
Sent key(int type, int k) { return {Cmd_Message::RAMPART, Wire().b(type).b(k)}; }

// Ordinary lookup finds this operator in the tests, but gtest's EXPECT_EQ looks for operators in
// the namespaces of the argument types and would miss it. That is why the requests are compared
// inside EXPECT_TRUE, with the index printed on a mismatch.
bool operator==(const Sent& a, const Sent& b) { return a.command == b.command && a.body == b.body; }

// Base of every fixture here. The game's state is static and outlives a test, so whatever a test
// depends on has to be set here or in the test body; a value left by an earlier test is still
// there otherwise.
class PassageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Zoom 1 makes the expected coordinates plain window pixels: the window is 240 by 160, its
        // centre column 120, and the prompt row 20 above the bottom edge at 140.
        mGraphics::zoomLevel = 1;
        MotherCanvas::w = 240;
        MotherCanvas::h = 160;
        MotherCanvas::hw = 120;
        MotherCanvas::hh = 80;
        // Far from zero, so that a passage clock begun at 0 with a time of 10 counts as long run
        // out; the rampart fail test builds on this.
        MotherCanvas::timeNow = 100000;
        MotherCanvas::gameTick = 0;
        MainScreen::cameraMain = std::make_shared<Camera>();
        // A fixed seed makes the random choices, such as a lane change, the same on every run.
        CRes::r.r.seed(20261229);
        me = std::make_shared<NotedPlayer>();
        // The same object under two owners: the game reaches it through its static, the tests
        // through me, which also gives them the paint count.
        GameScreenState::player = me;
        LoadMap::isOnlineMap = false;
        // The expected draw calls of the prompt row are worked out for cells of this size.
        Interface_Game::wComboSkill = 20;
    }
    void TearDown() override {
        GameScreenState::player = nullptr;
        MainScreen::cameraMain = nullptr;
        // The held keys are static as well; one left down would be sent as a direction by the next
        // test's first update.
        GameCanvas::clearKeyHold();
    }

    // Frames of the passage's update, one canvas tick each.
    template <typename Update>
    void frames(int n, Update update) {
        // The tick moves before the update, so the update already sees the new number. The
        // millisecond clock is left alone: however many frames run, a prompt time runs out only
        // once a test adds to timeNow.
        for (int i = 0; i < n; ++i) {
            ++MotherCanvas::gameTick;
            update();
        }
    }
    // Turns the direction number of the requests into the slot of the key array. Read with the
    // touch pad test, where 4 is left, 2 up, 6 right and 8 down, the directions are 0 left, 1 up,
    // 2 right, 3 down.
    static void hold(int dir) {
        static constexpr int slot[4] = {4, 2, 6, 8};
        MotherCanvas::keyMyHold[slot[dir]] = true;
    }

    // Has to match the window size given in SetUp, since the tests read its pixels at window
    // coordinates.
    testsupport::HeadlessFrame frame{240, 160};
    std::shared_ptr<NotedPlayer> me;
};

// A start message is taken whole or not at all. Before each body the pictures, the time and the
// answer index get marker values; a good body replaces them, a bad one must leave them as they
// were, even when the fault comes after a picture that was read well.
TEST_F(PassageTest, PromptStartChecksItsCountLengthsAndPictures) {
    const Bytes good = png(8, 8, 0xFF20A040);
    Bytes notPng(40, 7);
    // Only a header that claims 100000 by 100000 pixels: the size has to be refused from the
    // header, as no pixel data follows.
    const auto huge = testsupport::pngHeaderOnly(100000, 100000);
    Bytes tooLong(PassageMessages::kMaxImageBytes + 1, 0);
    struct Case {
        const char* what;
        Bytes body;
        bool taken;
    };
    // A count of 0 is legal and still gives a list, an empty one, which is different from the null
    // that stands for no prompts. In the fourth row the length says 500 while two bytes follow.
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
        // Markers no good body would leave: its time is 3000, and a start sets the index to -1,
        // meaning nothing answered yet.
        ReadMessenge::mImgCapRampart = nullptr;
        MapOff_Rampart::timeRampart = 77;
        Player::indexRhythm = 4;
        Bytes body = c.body;
        // The body in the table ends with the picture's length, high byte first; the picture is
        // added here and the time stays out. Only the low length byte is filled in, so the case
        // needs an encoded picture shorter than 256 bytes.
        if (std::string(c.what) == "time cut off") body.insert(body.end(), good.begin(), good.end());
        deliver(body);
        if (c.taken) {
            ASSERT_TRUE(ReadMessenge::mImgCapRampart);
            EXPECT_EQ(MapOff_Rampart::timeRampart, 3000);
            EXPECT_EQ(Player::indexRhythm, -1);
            EXPECT_TRUE(MapOff_Rampart::isPromptStarted);
        } else {
            EXPECT_FALSE(ReadMessenge::mImgCapRampart);
            EXPECT_EQ(MapOff_Rampart::timeRampart, 77);
            EXPECT_EQ(Player::indexRhythm, 4);
        }
    }
    // The last case is a refused one, so no prompt pictures are left behind for the next test.
    EXPECT_EQ(ReadMessenge::mImgCapRampart, nullptr);
}

// Walks a whole failed run and checks at the end that exactly five requests went out, in order:
// two time-outs, two keys and the end of the sinking. The quiet stretches before them are checked
// on the way, while nothing has been sent yet.
TEST_F(PassageTest, RampartFailRunReportsTimeOutsOnlyAfterTheStartAndTheSinking) {
    requests::RequestCapture capture;
    LoadMap::specMap = LoadMap::MAP_RAMPART;
    // An earlier passage's clock ran out long ago: that alone sends nothing.
    MapOff_Rampart::timebegin = 0;
    // With timeNow at 100000 this time ended long before the run. Sixty silent frames then show
    // that a time-out also needs a start message for this passage.
    MapOff_Rampart::timeRampart = 10;
    MapOff_Rampart::LoadRampart(0);
    EXPECT_EQ(me->x, 80);
    EXPECT_EQ(me->y, 128);
    frames(60, MapOff_Rampart::updateRampart);
    EXPECT_TRUE(capture.sent().empty());

    // The start restarts the clock; ten frames without a move of timeNow stay inside the 1000 ms
    // and send nothing.
    deliver(start(0, {png(8, 8, 0xFFE0C020)}, 1000));
    frames(10, MapOff_Rampart::updateRampart);
    EXPECT_TRUE(capture.sent().empty());
    // Now the time is exactly used up. The following 42 frames bring two reports with the value 10
    // in place of a direction, so the report repeats at an interval and not on each frame.
    MotherCanvas::timeNow += 1000;
    frames(42, MapOff_Rampart::updateRampart);
    // Both keys are down together, yet up (1) is sent before left (0), whatever the order of these
    // two calls. The index climbs from -1 to 1 for the two keys, which shows that the two
    // time-outs did not count as answers.
    hold(1);
    hold(0);
    frames(2, MapOff_Rampart::updateRampart);
    EXPECT_EQ(Player::indexRhythm, 1);

    deliver(Wire().b(1));
    EXPECT_FALSE(ReadMessenge::mImgCapRampart);
    EXPECT_EQ(me->typeMoveMapRampart, Player::RAMPART_DIE);
    EXPECT_EQ(Player::indexRhythm, -1);
    // The number of frames until the boat has sunk depends on rocks and lanes, so the loop waits
    // for the state. The cap turns a run that never gets there into a failed check instead of a
    // hang.
    for (int i = 0; i < 2000 && Player::isShowDie != 11; ++i) frames(1, MapOff_Rampart::updateRampart);
    EXPECT_EQ(Player::isShowDie, 11);
    EXPECT_EQ(MapOff_Rampart::vxHardcodeRampart, 0);
    const std::vector<Sent> want = {key(0, 10), key(0, 10), key(0, 1), key(0, 0), key(1, 0)};
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(got[i] == want[i]) << i;
}

// After the finish message the boat leaves the first stretch, reappears on a second one and
// reports its end. The prompt time is 60000 ms and the clock stands still, so no time-out can slip
// in between the requests.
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
    // The paint calls count this down: five of them leave the player out while the scene changes
    // over, and the sixth draws it again.
    EXPECT_EQ(MapOff_Rampart::tickNoPaint, 5);
    EXPECT_EQ(MapOff_Rampart::yHarcodeMapRampart, 96);
    RecordingGraphics g;
    for (int i = 0; i < 5; ++i) MapOff_Rampart::paintRampart(g);
    EXPECT_EQ(me->painted, 0);
    MapOff_Rampart::paintRampart(g);
    EXPECT_EQ(me->painted, 1);
    // Long enough to pass the end of the second stretch and go on beyond it; the single request
    // afterwards shows that the end is not reported again on later frames.
    frames(400, MapOff_Rampart::updateRampart);
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0] == key(2, 0));
}

// Compares the exact draw calls of the row, order included: a cell, its prompt, then the cover if
// that prompt has been answered, before the next cell begins. A cover drawn earlier would lie
// under the prompt.
TEST_F(PassageTest, PromptRowAndTimeBarFrames) {
    const auto combo = mImage::createImage(testsupport::pngArray(60, 20, 0xFF405060), 0, 0);
    const auto done = mImage::createImage(testsupport::pngArray(20, 20, 0xFF000000), 0, 0);
    AvMain::imgCombo = combo;
    AvMain::imgDelay = done;
    // The first centre is 120 - n / 2 * 20 in whole numbers: 120 for one prompt, 100 for two and
    // for three. A cell is placed by its corner, 10 left of and above that centre, the prompt by
    // its middle. The 60 px strip gives the left cell at 0, a middle one at 20 and the last of
    // several at 40. Cells up to the answered index are covered: -1 covers none, 0 the first, 5
    // all three.
    struct Case {
        int n, answered;
        std::vector<testsupport::DrawCall> want;
    };
    // c = 20, row at y 140, centre 120.
    const std::vector<Case> cases = {
        {1, -1, {{"cell", 0, 0, 20, 20, 110, 130, 0, 0}, {"p0", 0, 0, 8, 8, 120, 140, 0, 3}}},
        // clang-format off
        {2, 0, {{"cell", 0, 0, 20, 20, 90, 130, 0, 0}, {"p0", 0, 0, 8, 8, 100, 140, 0, 3},
                {"done", 0, 0, 20, 20, 90, 130, 0, 0}, {"cell", 40, 0, 20, 20, 110, 130, 0, 0},
                {"p1", 0, 0, 8, 8, 120, 140, 0, 3}}},
        {3, 5, {{"cell", 0, 0, 20, 20, 90, 130, 0, 0}, {"p0", 0, 0, 8, 8, 100, 140, 0, 3},
                {"done", 0, 0, 20, 20, 90, 130, 0, 0}, {"cell", 20, 0, 20, 20, 110, 130, 0, 0},
                {"p1", 0, 0, 8, 8, 120, 140, 0, 3}, {"done", 0, 0, 20, 20, 110, 130, 0, 0},
                {"cell", 40, 0, 20, 20, 130, 130, 0, 0}, {"p2", 0, 0, 8, 8, 140, 140, 0, 3},
                {"done", 0, 0, 20, 20, 130, 130, 0, 0}}},
        // clang-format on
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
        // Set by hand instead of through a message, since a start message would put the index back
        // to -1.
        ReadMessenge::mImgCapRampart = images;
        Player::indexRhythm = c.answered;
        MapOff_Rampart::paintRhythm(g, 140);
        // The time bar's own pictures are the bar's business; the row's are named.
        std::vector<testsupport::DrawCall> row;
        // The recorder gives pictures without a name as "?", so this leaves the cells, prompts and
        // covers in their drawing order.
        for (const auto& call : g.calls) {
            if (call.image != "?") row.push_back(call);
        }
        EXPECT_EQ(row, c.want);
    }
    // Without prompt images neither the row nor the bar is drawn.
    ReadMessenge::mImgCapRampart = nullptr;
    // Here real pixels are checked, not recorded calls: the frame is cleared, painted with a plain
    // graphics object and must hold no lit pixel, which also covers the bar, whose pictures have
    // no names above.
    frame.clear();
    mGraphics plain;
    MapOff_Rampart::paintRhythm(plain, 140);
    frame.grab();
    EXPECT_TRUE(frame.litBox().empty());
}

// Follows the phases in order: the climb, the wait for keys, the finish. The set-up calls need
// this order, as setPos places the boat at the start and SetPosNextMove then gives it the first
// waypoint to sail to.
TEST_F(PassageTest, SkyPassageClimbsPromptsAndFinishesAtTheLastWaypoint) {
    requests::RequestCapture capture;
    LoadMap::specMap = LoadMap::MAP_GOTO_SKY;
    MapGotoSky::setPos();
    MapGotoSky::setTypeMoveRampart(0);
    MapGotoSky::SetPosNextMove();
    EXPECT_EQ(me->x, 50);
    EXPECT_EQ(me->y, 670);
    EXPECT_EQ(MapOff_Rampart::timeRampart, 0);
    // The climb ends by itself when the boat has passed its waypoints; the phase changes without
    // any message. The cap keeps a boat that never arrives from looping for ever.
    for (int i = 0; i < 3000 && me->typeMoveGotoSky == Player::GOTO_SKY_BEGIN; ++i) frames(1, MapGotoSky::update);
    ASSERT_EQ(me->typeMoveGotoSky, Player::GOTO_CAPCHAR);
    EXPECT_TRUE(MapGotoSky::isBeginEffBoat);
    // Keys go out before any start message.
    hold(3);
    frames(1, MapGotoSky::update);
    // Type 3 is the start for the journeys, as 0 is for the rampart. It may come after the first
    // key, and the later key is sent in the same way.
    deliver(start(3, {png(8, 8, 0xFF3080F0), png(8, 8, 0xFF3080F0)}, 5000));
    ASSERT_TRUE(ReadMessenge::mImgCapRampart);
    EXPECT_EQ(ReadMessenge::mImgCapRampart->size(), 2u);
    hold(2);
    frames(1, MapGotoSky::update);
    deliver(Wire().b(5));
    EXPECT_EQ(me->typeMoveGotoSky, Player::GOTO_FINISH);
    frames(1500, MapGotoSky::update);
    // The boat comes to rest near the last waypoint and not exactly on it, hence the margin of 9
    // px.
    EXPECT_NEAR(me->x, 184, 9);
    EXPECT_NEAR(me->y, 70, 9);
    EXPECT_TRUE(MapGotoSky::isStopUpdateCamera);
    // Just the two keys: unlike the rampart, this passage sends nothing when its finish run is
    // over.
    const std::vector<Sent> want = {key(3, 3), key(3, 2)};
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(got[i] == want[i]) << i;
    // Alone, the player stands on its shadow.
    MainObject::imgShadow = mImage::createImage(testsupport::pngArray(20, 8, 0xFF000000), 0, 0);
    RecordingGraphics g;
    g.name(MainObject::imgShadow, "shadow");
    MapGotoSky::paint(g);
    bool shadow = false;
    for (const auto& c : g.calls) shadow = shadow || c.image == "shadow";
    EXPECT_TRUE(shadow);
}

// The phase is set by hand to skip the long climb. After the fail the boat falls, with y growing
// downwards, and moves left of its starting x of 50, while the camera no longer follows.
TEST_F(PassageTest, SkyFailThrowsTheBoat) {
    LoadMap::specMap = LoadMap::MAP_GOTO_SKY;
    MapGotoSky::setPos();
    me->typeMoveGotoSky = Player::GOTO_CAPCHAR;
    deliver(Wire().b(4));
    EXPECT_EQ(me->typeMoveGotoSky, Player::GOTO_DIE);
    EXPECT_TRUE(MapGotoSky::isStopUpdateCamera);
    const int y0 = me->y;
    frames(40, MapGotoSky::update);
    EXPECT_GT(me->y, y0);
    EXPECT_LT(me->x, 50);
}

// Checks the built strip, then a fail to its end. The passage goes to the key phase in one frame,
// since its first target is where the boat already stands.
TEST_F(PassageTest, ShrinePassageWeavesAndTheLastAxeStopsTheStrip) {
    requests::RequestCapture capture;
    LoadMap::specMap = LoadMap::MAP_GOTO_SHRINE;
    MapGotoShrine::setPos();
    EXPECT_EQ(me->x, 120);
    EXPECT_EQ(me->y, 104);
    // The strip is stored row by row, 45 cells wide, so a cell is row * 45 + column.
    EXPECT_EQ(MapGotoShrine::mapPaint[6 * 45 + 0], 25);
    EXPECT_EQ(MapGotoShrine::mapPaint[6 * 45 + 1], 23);
    EXPECT_EQ(MapGotoShrine::mapPaint[17 * 45 + 44], 19);
    // Column 43 repeats column 2: the strip's right end carries on with cells from its left end.
    EXPECT_EQ(MapGotoShrine::mapPaint[10 * 45 + 43], MapGotoShrine::mapPaint[10 * 45 + 2]);
    frames(1, MapGotoShrine::update);
    EXPECT_EQ(me->typeMoveGotoSky, Player::GOTO_CAPCHAR);
    hold(0);
    frames(1, MapGotoShrine::update);
    // Three hundred frames without a start message or a move of the clock must add no time-out to
    // the requests.
    frames(300, MapGotoShrine::update);
    deliver(Wire().b(4));
    EXPECT_EQ(me->typeMoveGotoSky, Player::GOTO_DIE);
    // The fail does not stop the strip at once: it runs on until the last axe strikes, which sets
    // finalMove and brings the speed to 0.
    for (int i = 0; i < 200 && MapGotoShrine::finalMove == 0; ++i) frames(1, MapGotoShrine::update);
    EXPECT_EQ(MapGotoShrine::finalMove, 1);
    EXPECT_EQ(MapGotoShrine::vxHardCode, 0);
    // The tile sheet of set 14 is asked for at set-up, then the key goes out.
    const std::vector<Sent> want = {{Cmd_Message::LOAD_IMAGE, Bytes{0x59, 0xFA}}, key(3, 0)};
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(got[i] == want[i]) << i;
}

// The same scene is painted twice, before and after the tile sheet exists. Prompts and shadow are
// prepared in full the first time too, so their absence can only come from the missing sheet.
TEST_F(PassageTest, ShrinePassageShowsOnlyTheFillUntilItsStripArrives) {
    LoadMap::specMap = LoadMap::MAP_GOTO_SHRINE;
    MapGotoShrine::setPos();
    auto images = std::make_shared<std::vector<std::shared_ptr<mImage>>>();
    images->push_back(mImage::createImage(testsupport::pngArray(8, 8, 0xFF0000FF), 0, 0));
    ReadMessenge::mImgCapRampart = images;
    // The clock begins now with 1000 ms left, so the prompts are due when the paint runs.
    MapOff_Rampart::timeRampart = 1000;
    MapOff_Rampart::timebegin = MotherCanvas::timeNow;
    MainObject::imgShadow = mImage::createImage(testsupport::pngArray(20, 8, 0xFF000000), 0, 0);
    // Paints one frame and looks at it in both ways: with forward on, the calls are recorded and
    // also reach the real frame, so names and pixels come from the same paint. The two results are
    // reset on each use.
    auto paintOnce = [&](bool& prompt, bool& shadow) {
        frame.clear();
        RecordingGraphics g;
        g.forward = true;
        g.name((*images)[0], "prompt");
        g.name(MainObject::imgShadow, "shadow");
        MapGotoShrine::paint(g);
        frame.grab();
        prompt = shadow = false;
        for (const auto& c : g.calls) {
            prompt = prompt || (c.image == "prompt" && c.x == 120 && c.y == 140);
            shadow = shadow || c.image == "shadow";
        }
    };
    bool prompt = false, shadow = false;
    // Both a corner and the spot where the prompt would stand must show the fill colour; the
    // second point catches a prompt drawn without the strip.
    MapGotoShrine::imgTile = nullptr;
    paintOnce(prompt, shadow);
    EXPECT_TRUE(testsupport::HeadlessFrame::near(frame.at(5, 5), 0xEBAD54, 3));
    EXPECT_TRUE(testsupport::HeadlessFrame::near(frame.at(120, 140), 0xEBAD54, 3));
    EXPECT_FALSE(prompt);
    EXPECT_FALSE(shadow);

    auto sheet = std::make_shared<MainImage>();
    sheet->img = mImage::createImage(testsupport::pngArray(240, 240, 0xFF204060), 0, 0);
    // Stands for the arrival of the sheet; nothing else is changed between the two paints.
    MapGotoShrine::imgTile = sheet;
    paintOnce(prompt, shadow);
    EXPECT_TRUE(prompt);
    EXPECT_TRUE(shadow);
    EXPECT_FALSE(testsupport::HeadlessFrame::near(frame.at(120, 140), 0xEBAD54, 3));
}

// The points lie 19 or 20 px from the pad's centre at (50, 100), straight right, below, left and
// above, with y growing downwards. A touch ends up as a held key, so the update treats it like the
// keyboard.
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
        // The touch is used up by the call, so it has to be set again before every use.
        GameCanvas::isPointerSelect = true;
        GameCanvas::px = c.px;
        GameCanvas::py = c.py;
        MapOff_Rampart::moveTypeKeypad();
        EXPECT_EQ(Interface_Game::keyPoint, c.key);
        EXPECT_EQ(Interface_Game::timePointer, 3);
        EXPECT_TRUE(MotherCanvas::keyMyHold[c.key]);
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
    // Created before the hooks and the build, so the single request at the end covers everything
    // this test causes to be sent.
    requests::RequestCapture capture;
    // Fills LoadMap::passages. The game screen reaches the passages through these hooks, so this
    // has to come before build and before the first update.
    Passages::installHooks();
    LoadMap::isOnlineMap = false;
    LoadMap::specMap = LoadMap::MAP_RAMPART;
    ASSERT_TRUE(LoadMap::passages.filled());
    LoadMap::passages->build(LoadMap::MAP_RAMPART);
    GameScreen screen;
    for (int i = 0; i < 20; ++i) {
        ++MotherCanvas::gameTick;
        screen.update();
    }
    // Twenty frames took the offline camera 120 px to the left, 6 px a frame on average: the
    // screen's update really ran the passage's own.
    EXPECT_EQ(MapOff_Rampart::xCamOffline, -120);
    deliver(start(0, {png(8, 8, 0xFFE0C020)}, 1000));
    hold(2);
    screen.update();
    RecordingGraphics g;
    auto images = ReadMessenge::mImgCapRampart;
    ASSERT_TRUE(images);
    g.name((*images)[0], "prompt");
    screen.paint(g);
    // Exactly one paint: the passage draws the player, and the screen's normal object painting
    // must not draw it a second time.
    EXPECT_EQ(me->painted, 1);
    bool prompt = false;
    for (const auto& c : g.calls) prompt = prompt || (c.image == "prompt" && c.x == 120 && c.y == 140);
    EXPECT_TRUE(prompt);
    const auto got = capture.sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0] == key(0, 2));
}

}  // namespace

namespace {

// A change-map message into a map built here (online 0) of that kind.
Bytes changeToPassage(int id, int kind) {
    // The second byte before the end of this line is the online flag, 0 here, and the last is the
    // kind. No map blocks follow it, in contrast to the online message below.
    Wire w;
    w.s(id).b(0).b(0).s(300).s(200).i(500).i(400).i(300).i(200).b(0).b(kind);
    // Backdrop 3 of height 90, no weather, no entry effect, the name.
    w.b(3).s(90).b(-1).b(0).b(0).t("Mây Cuối");
    return w;
}

// A change-map message into an online map of 10 x 6 open cells with no items or gates.
Bytes changeToOnline(int id) {
    // Width, height, tile set, then one byte per cell; the loop has to write exactly 10 * 6 = 60
    // of them.
    Wire tiles;
    tiles.b(10).b(6).b(0);
    for (int i = 0; i < 60; ++i) tiles.b(1);
    Wire items;
    items.s(0).s(0);
    Wire w;
    w.s(id).b(0).b(0).s(120).s(72).i(500).i(400).i(300).i(200).b(1).b(0);
    // The tile and item blocks are built first because each goes out behind its own length. Taking
    // the length from the finished block keeps it right when the block is changed.
    w.i(static_cast<int>(tiles.bytes.size()));
    w.bytes.insert(w.bytes.end(), tiles.bytes.begin(), tiles.bytes.end());
    w.i(static_cast<int>(items.bytes.size()));
    w.bytes.insert(w.bytes.end(), items.bytes.begin(), items.bytes.end());
    w.b(0).b(3).s(90).b(-1).b(0).b(0).t("Vịnh Gió");
    return w;
}

// Map changes through the real loading screen, from a village into a passage and out again.
class PassageHandOverTest : public PassageTest {
protected:
    // Listed in mMapLang below, which makes it a village to the game. Leaving a village and
    // leaving another map clear different things, and the two tests here rely on that.
    static constexpr int kVillage = 40;
    void SetUp() override {
        // The base comes first: it creates the player that is put into vecPlayers below.
        PassageTest::SetUp();
        LoadMap::mLockMap = {10, 20};
        LoadMap::mMapLang = {kVillage};
        LoadMap::idMap = kVillage;
        LoadMap::isOnlineMap = true;
        LoadMap::specMap = LoadMap::MAP_NORMAL;
        LoadMapScreen::isLoadDataMon = true;
        CanvasScreens::gameScr = std::make_shared<GameScreen>();
        CanvasScreens::loadMapScr = std::make_shared<LoadMapScreen>();
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        Passages::installHooks();
    }
    void TearDown() override {
        // The screens are shared through statics; dropping them keeps the next test from starting
        // on this one's current screen. The base runs last, as it takes away the player.
        CanvasScreens::gameScr = nullptr;
        CanvasScreens::loadMapScr = nullptr;
        CanvasScreens::currentScreen = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        PassageTest::TearDown();
    }
    // Loading-screen frames until the game screen takes over.
    bool enter() {
        // Moves both clocks, as the loading screen may wait by either. The cap is 300 frames of 20
        // ms, 6 seconds of game time, after which the comparison below returns false.
        for (int i = 0; i < 300 && CanvasScreens::currentScreen != CanvasScreens::gameScr; ++i) {
            MotherCanvas::timeNow += 20;
            ++MotherCanvas::gameTick;
            if (CanvasScreens::currentScreen) CanvasScreens::currentScreen->update();
        }
        return CanvasScreens::currentScreen == CanvasScreens::gameScr;
    }
    // What the last map and the last journey left behind.
    void leaveTraces() {
        // Everything a fresh passage is expected to drop or restart gets a value that differs from
        // its start value. Without this the checks for cleared state would pass on a game that
        // clears nothing.
        CanvasScreens::loadMapScr->mItemMap = newSbyteArray(6);
        MapOff_Rampart::mImgMapOffline.assign(8, mImage::createImage(testsupport::pngArray(4, 4, 0xFF808080), 0, 0));
        MapGotoSky::isBeginEffBoat = true;
        Player::boatKeyParty = std::make_shared<Boat>(9, 0, 0, 0, 2);
        me->typeMoveGotoSky = Player::GOTO_FINISH;
        me->typeMoveMapRampart = Player::RAMPART_FINISH;
    }
};

// Splits a map change into its two halves. Reading the message places the boat and drops the old
// map's items and pictures; the hand-over to the game screen then resets the phase, gives the
// target and, on the journeys, forgets the leader's boat.
TEST_F(PassageHandOverTest, EachPassageIsSetUpWhileReadAndStartsAtItsFirstPhaseWhenTheScreenHandsOver) {
    struct Case {
        int kind;
        int x, y;      // where the set-up puts the boat
        int toX, toY;  // its target once the game screen has taken over
        bool forgetsLeaderBoat;
    };
    // Sky: the first climbing waypoint (180, 700 - 90 - 30); shrine and rampart: where it stands.
    const std::vector<Case> cases = {
        {LoadMap::MAP_GOTO_SKY, 50, 670, 180, 580, true},
        {LoadMap::MAP_GOTO_SHRINE, 120, 104, 120, 104, true},
        {LoadMap::MAP_RAMPART, 80, 128, 80, 128, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // One capture per case, so the confirmation looked for at the end belongs to this map
        // change and not to the one before.
        requests::RequestCapture capture;
        // The last case ended on a passage, so the village is put back; otherwise the next change
        // would count as one from passage to passage.
        LoadMap::idMap = kVillage;
        LoadMap::isOnlineMap = true;
        LoadMap::specMap = LoadMap::MAP_NORMAL;
        leaveTraces();
        const auto leaderBoat = Player::boatKeyParty;
        requests::deliver(Cmd_Message::CHANGE_MAP, changeToPassage(300 + c.kind, c.kind));

        // Read and set up; the phase and the leader's boat wait for the hand-over.
        ASSERT_FALSE(LoadMap::isOnlineMap);
        EXPECT_EQ(LoadMap::specMap, c.kind);
        EXPECT_EQ(me->x, c.x);
        EXPECT_EQ(me->y, c.y);
        EXPECT_FALSE(CanvasScreens::loadMapScr->mItemMap);
        EXPECT_TRUE(MapOff_Rampart::mImgMapOffline.empty());
        EXPECT_FALSE(MapGotoSky::isBeginEffBoat);
        // Still the traces of the last journey at this point. The rampart is left out because it
        // has a phase of its own and keeps the leader's boat.
        if (c.kind != LoadMap::MAP_RAMPART) {
            EXPECT_EQ(me->typeMoveGotoSky, Player::GOTO_FINISH);
            EXPECT_EQ(Player::boatKeyParty, leaderBoat);
        }

        ASSERT_TRUE(enter());
        EXPECT_EQ(me->toX, c.toX);
        EXPECT_EQ(me->toY, c.toY);
        if (c.kind == LoadMap::MAP_RAMPART) {
            EXPECT_EQ(me->typeMoveMapRampart, Player::RAMPART_FREE);
        } else {
            EXPECT_EQ(me->typeMoveGotoSky, Player::GOTO_SKY_BEGIN);
            EXPECT_TRUE(me->isMoveNor);
        }
        EXPECT_EQ(Player::boatKeyParty == nullptr, c.forgetsLeaderBoat);
        // On the sky passage the camera follows the climbing boat, so it has no fixed place at the
        // start.
        if (c.kind != LoadMap::MAP_GOTO_SKY) {
            EXPECT_EQ(MainScreen::cameraMain->xCam, 0);
            EXPECT_EQ(MainScreen::cameraMain->yCam, 0);
        }
        // Nothing of the village's items was placed.
        for (const auto& layer : LoadMap::mItemMap) EXPECT_EQ(layer.size(), 0);
        bool confirmed = false;
        // The client tells the server that the map is loaded by sending the same command back;
        // other requests may be sent around it, so it is searched for and not expected at a fixed
        // place.
        for (const auto& sent : capture.sent()) confirmed = confirmed || sent.command == Cmd_Message::CHANGE_MAP;
        EXPECT_TRUE(confirmed);
    }
}

// The reverse way: for each kind the passage is entered and run for a while, and then an online
// map arrives. The climb's flag and the boat must go, and the player must have no target left to
// sail to.
TEST_F(PassageHandOverTest, LeavingAPassageForAnOnlineMapDropsTheClimbsWakeAndTheBoatAndKeepsThePictures) {
    for (int kind : {LoadMap::MAP_GOTO_SKY, LoadMap::MAP_GOTO_SHRINE, LoadMap::MAP_RAMPART}) {
        SCOPED_TRACE(kind);
        LoadMap::idMap = kVillage;
        LoadMap::isOnlineMap = true;
        requests::deliver(Cmd_Message::CHANGE_MAP, changeToPassage(300 + kind, kind));
        ASSERT_TRUE(enter());
        ASSERT_TRUE(me->boatSea);
        if (kind == LoadMap::MAP_GOTO_SKY) {
            // The flag is raised by the passage itself during the climb, so the screen is run
            // until the climb is over.
            for (int i = 0; i < 3000 && me->typeMoveGotoSky == Player::GOTO_SKY_BEGIN; ++i)
                frames(1, [] { CanvasScreens::gameScr->update(); });
            ASSERT_TRUE(MapGotoSky::isBeginEffBoat);
        } else {
            frames(50, [] { CanvasScreens::gameScr->update(); });
            // These two do not climb; the flag is set by hand so that there is something to drop
            // for them as well.
            MapGotoSky::isBeginEffBoat = true;
        }
        const auto pictures =
            std::vector<std::shared_ptr<mImage>>(8, mImage::createImage(testsupport::pngArray(4, 4, 0xFF808080), 0, 0));
        MapOff_Rampart::mImgMapOffline = pictures;

        requests::deliver(Cmd_Message::CHANGE_MAP, changeToOnline(41));
        EXPECT_FALSE(MapGotoSky::isBeginEffBoat);
        // The map left was no village: the passage pictures stay for the next passage.
        EXPECT_EQ(MapOff_Rampart::mImgMapOffline, pictures);
        ASSERT_TRUE(enter());
        EXPECT_TRUE(LoadMap::isOnlineMap);
        EXPECT_FALSE(me->boatSea);
        EXPECT_EQ(me->toX, me->x);
        EXPECT_EQ(me->toY, me->y);
    }
}

}  // namespace

namespace {

// For tests that look at which picture is drawn: two calls with the same size still give two
// objects, so a reload or a swap shows up as another pointer.
std::shared_ptr<mImage> picture(int w, int h) {
    return mImage::createImage(testsupport::pngArray(w, h, 0xFF6090C0), 0, 0);
}

// Tells whether a named picture was drawn at least once, wherever it stands; a name never given to
// the recorder is never found.
bool drew(const RecordingGraphics& g, const std::string& name) {
    for (const auto& c : g.calls)
        if (c.image == name) return true;
    return false;
}

// The boats' wake and foam on the sky passage's climb, and the sky pictures the shrine passage loads.
TEST_F(PassageTest, TheClimbSwapsTheBoatsWaveStripAndFoamAndDropsTheFoamOnceThrownOff) {
    // Strips cut into frames from top to bottom: 72 / 24 and 39 / 13 give three frames each. All
    // variants are present, so a wrong choice is drawn and recorded under its own name.
    Boat::fraEffSea = std::make_shared<FrameImage>(picture(24, 72), 24, 24);
    Boat::fraEffSea4 = std::make_shared<FrameImage>(picture(24, 72), 24, 24);
    Boat::fraEffSea2 = std::make_shared<FrameImage>(picture(72, 39), 72, 13);
    Boat::imgEffSea = picture(78, 24);
    Boat::imgEffSea3 = picture(78, 24);
    struct Case {
        bool climbing;
        int phase;
        const char *wave, *foam;
    };
    // Off the climb the boat uses the plain strip and foam. On it the other pair is used, and in
    // phase 2, when the boat has been thrown off, the strip stays and the foam goes; the empty
    // name means neither foam is expected.
    for (const Case& c :
         std::vector<Case>{{false, 0, "sea", "foam"}, {true, 0, "sea4", "foam3"}, {true, 2, "sea4", ""}}) {
        SCOPED_TRACE(std::string(c.wave) + " " + std::to_string(c.phase));
        MapGotoSky::isBeginEffBoat = c.climbing;
        me->typeMoveGotoSky = c.phase;
        // It carries the player's own ID, and the phase that decides on the foam is the one set on
        // that player just above.
        Boat boat(me->ID, 100, 100, 0, 2);
        boat.addEffSea(100, 100, Boat::EFF_SONG_DAU_THUYEN_MOVE, 2, 0);
        boat.addEffSea(100, 100, Boat::EFF_SONG_MANG_THUYEN_MOVE, 0, 0);
        boat.addEffSea(100, 100, Boat::EFF_VET_NUOC_MANG_THUYEN_STAND, 2, 0);
        RecordingGraphics g;
        g.name(Boat::fraEffSea->imgFrame, "sea");
        g.name(Boat::fraEffSea4->imgFrame, "sea4");
        g.name(Boat::fraEffSea2->imgFrame, "trail");
        g.name(Boat::imgEffSea, "foam");
        g.name(Boat::imgEffSea3, "foam3");
        // Both paint passes go into one recording, so the counts below hold in whichever pass an
        // effect is drawn.
        boat.paintFrist(g);
        boat.paintLastInMap(g);
        int waves = 0;
        for (const auto& call : g.calls) waves += call.image == c.wave;
        EXPECT_EQ(waves, 2);
        EXPECT_TRUE(drew(g, "trail"));
        // Comparing both ways also checks the absence: in the second case foam3 must be drawn and
        // foam must not, and with the empty name both have to be missing.
        EXPECT_EQ(drew(g, "foam"), std::string(c.foam) == "foam");
        EXPECT_EQ(drew(g, "foam3"), std::string(c.foam) == "foam3");
    }
}

// The pictures are loaded only on the change of the flag from 0 to 1. The second setPos finds it
// at 1 and must leave the old object in place, which the pointer comparison shows.
TEST_F(PassageTest, TheShrinePassageReloadsTheBoatPicturesOnlyWhenItTurnsTheSkyFlagOn) {
    MotherCanvas::lowGraphic = false;
    LoadMap::specMap = LoadMap::MAP_GOTO_SHRINE;
    const auto earlier = std::make_shared<FrameImage>(picture(24, 24), 24, 24);
    Boat::fraEffSea = earlier;
    LoadMapScreen::isMapSky = 0;
    MapGotoShrine::setPos();
    EXPECT_EQ(LoadMapScreen::isMapSky, 1);
    EXPECT_NE(Boat::fraEffSea, earlier);
    Boat::fraEffSea = earlier;
    MapGotoShrine::setPos();
    EXPECT_EQ(Boat::fraEffSea, earlier);
}

// The party rides the leader's boat on the journeys.
class LeaderBoatTest : public PassageTest {
protected:
    void SetUp() override {
        PassageTest::SetUp();
        // The ids tie the party together: the first party entry names 9, and the leader's figure
        // is the object with that id in vecPlayers, while the player is 5.
        me->ID = 5;
        leader = std::make_shared<MainPlayer>();
        leader->ID = 9;
        leader->x = 400;
        leader->y = 300;
        leader->Dir = 0;
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        GameScreenState::vecPlayers.addElement(leader);
        auto head = std::make_shared<InfoMemList>();
        head->id = 9;
        Player::vecParty.addElement(head);
        MainObject::imgShadow = picture(20, 8);
    }
    void TearDown() override {
        GameScreenState::vecPlayers.removeAllElements();
        PassageTest::TearDown();
    }
    std::shared_ptr<MainPlayer> leader;
};

// One frame is enough to create the boat and dress it from the leader: the four parts, the pirate
// type and the clan's icon. It then trails the player, and its effects run out after a fail.
TEST_F(LeaderBoatTest, TheLeadersBoatIsDressedFollowsTheBoatAndLeavesNoWakeOnceThrownOff) {
    leader->myBoat = {4, 5, 6, 7};
    leader->typePirate = 1;
    leader->clan = std::make_shared<MainClan>();
    leader->clan->idIcon = 12;
    LoadMap::specMap = LoadMap::MAP_GOTO_SKY;
    MapGotoSky::setPos();
    MapGotoSky::setTypeMoveRampart(0);
    MapGotoSky::SetPosNextMove();
    frames(1, MapGotoSky::update);
    const auto boat = Player::boatKeyParty;
    ASSERT_TRUE(boat);
    EXPECT_EQ(boat->ID, 9);
    EXPECT_EQ(boat->mPartImage, (std::vector<int16_t>{4, 5, 6, 7}));
    EXPECT_EQ(boat->pirate, 1);
    EXPECT_EQ(boat->idIconClan, 12);
    EXPECT_TRUE(boat->loadDataOk);
    frames(23, MapGotoSky::update);
    // Taken before the frame that is checked: the boat follows the position from the start of that
    // frame, so comparing with the player's place afterwards would be off by one step.
    const int x0 = me->x, y0 = me->y;
    frames(1, MapGotoSky::update);
    EXPECT_EQ(Player::boatKeyParty, boat);
    // Under the player as the frame began, its hull 12 px ahead facing right.
    EXPECT_EQ(boat->x, x0 + 12);
    EXPECT_EQ(boat->y, y0);
    EXPECT_GT(boat->vecEff.size(), 0);

    // Skips the rest of the climb, so that the fail message finds the passage in its key phase.
    me->typeMoveGotoSky = Player::GOTO_CAPCHAR;
    deliver(Wire().b(4));
    // Thirty frames let the effects already in the list play out; the empty list shows as well
    // that no new ones were added meanwhile.
    frames(30, MapGotoSky::update);
    EXPECT_EQ(boat->vecEff.size(), 0);
}

// Without a clan the boat is still made, but is not marked as loaded. That mark is what ends the
// dressing, so the leader's new parts 8 to 11 reach the same boat one frame later.
TEST_F(LeaderBoatTest, ALeaderWithoutACrewGetsABoatThatIsDressedAgainEveryFrame) {
    leader->myBoat = {4, 5, 6, 7};
    LoadMap::specMap = LoadMap::MAP_GOTO_SHRINE;
    MapGotoShrine::setPos();
    frames(1, MapGotoShrine::update);
    const auto boat = Player::boatKeyParty;
    ASSERT_TRUE(boat);
    EXPECT_FALSE(boat->loadDataOk);
    // A crew joined later dresses the same boat, which still stays unfinished.
    leader->myBoat = {8, 9, 10, 11};
    leader->clan = std::make_shared<MainClan>();
    leader->clan->idIcon = 3;
    frames(1, MapGotoShrine::update);
    EXPECT_EQ(Player::boatKeyParty, boat);
    EXPECT_EQ(boat->mPartImage, (std::vector<int16_t>{8, 9, 10, 11}));
    EXPECT_EQ(boat->idIconClan, 3);
    EXPECT_FALSE(boat->loadDataOk);
}

// With no boat of the leader the player gets the shadow; with one it stands in the boat and the
// shadow has to go. Painting also turns the others of the party, which is visible in their fields
// afterwards.
TEST_F(LeaderBoatTest, ThePlayerStandsOnTheLeadersBoatWithThePartyOrOnItsShadowAlone) {
    LoadMap::specMap = LoadMap::MAP_GOTO_SKY;
    MapGotoSky::setPos();
    me->type_left_right = 2;
    me->Dir = 2;
    {
        RecordingGraphics g;
        g.name(MainObject::imgShadow, "shadow");
        me->paintGotoSky(g);
        ASSERT_TRUE(drew(g, "shadow"));
        for (const auto& c : g.calls) {
            if (c.image == "shadow") {
                // Facing 2, the shadow is drawn 2 px to the left of the player's own x.
                EXPECT_EQ(c.x, me->x - 2);
            }
        }
    }
    Player::boatKeyParty = std::make_shared<Boat>(9, me->x, me->y, 0, 2);
    // Every other object of the journey stands in the boat, whatever its kind.
    auto guide = std::make_shared<MainObject>();
    guide->ID = 31;
    guide->typeObject = MainObject::CAT_NPC;
    guide->Dir = guide->type_left_right = 0;
    GameScreenState::vecPlayers.addElement(guide);
    RecordingGraphics g;
    g.name(MainObject::imgShadow, "shadow");
    me->paintGotoSky(g);
    EXPECT_FALSE(drew(g, "shadow"));
    // The rest of the party faces the player's way.
    EXPECT_EQ(leader->Dir, 2);
    EXPECT_EQ(leader->type_left_right, 2);
    EXPECT_EQ(guide->Dir, 2);
    EXPECT_EQ(guide->type_left_right, 2);
    // The journey draws the figure itself and does not go through the player's paint().
    EXPECT_EQ(me->painted, 0);
}

// The passage's overlay takes the place of the HUD.
TEST_F(PassageTest, TheGameScreenPaintsNoHudOnAPassageMap) {
    Passages::installHooks();
    auto screen = std::make_shared<GameScreen>();
    CanvasScreens::gameScr = screen;
    CanvasScreens::currentScreen = screen;
    GameScreenState::interfaceGame = std::make_shared<Interface_Game>();
    // Keys, not touch: the skill ring then shows its key frames.
    CanvasDisplay::isTouch = false;
    AvMain::imgHotKey = picture(20, 20);
    struct Case {
        bool online;
        int8_t kind;
        bool hud;
    };
    const std::vector<Case> cases = {{true, LoadMap::MAP_NORMAL, true},
                                     {false, LoadMap::MAP_RAMPART, false},
                                     {false, LoadMap::MAP_GOTO_SKY, false},
                                     {false, LoadMap::MAP_GOTO_SHRINE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        LoadMap::isOnlineMap = c.online;
        LoadMap::specMap = c.kind;
        // A passage needs its own set-up before it can be painted; the online case paints without
        // one.
        if (!c.online) Passages::build(c.kind);
        RecordingGraphics g;
        g.name(AvMain::imgHotKey, "hotkey");
        screen->paint(g);
        EXPECT_EQ(drew(g, "hotkey"), c.hud);
    }
    CanvasScreens::gameScr = nullptr;
    CanvasScreens::currentScreen = nullptr;
    GameScreenState::interfaceGame = nullptr;
}

}  // namespace

namespace {

// First the boat under way, 12 px ahead of the player with effects in its list, then the strike:
// once isShowDie is 1 the rocks may neither move nor come or go.
TEST_F(PassageTest, RampartBoatFollowsWithItsWakeAndAStruckBoatStopsTheRocks) {
    LoadMap::specMap = LoadMap::MAP_RAMPART;
    MapOff_Rampart::LoadRampart(0);
    frames(24, MapOff_Rampart::updateRampart);
    ASSERT_TRUE(me->boatSea);
    EXPECT_EQ(me->boatSea->x, me->x + 12);
    EXPECT_GT(me->boatSea->vecEff.size(), 0);

    deliver(Wire().b(1));
    // Stops at the first frame of the strike. Waiting for 11, as the sinking's end, would be too
    // late to see the rocks at rest from the start.
    for (int i = 0; i < 2000 && Player::isShowDie != 1; ++i) frames(1, MapOff_Rampart::updateRampart);
    ASSERT_EQ(Player::isShowDie, 1);
    const int rocks = MapOff_Rampart::vecDaBien.size();
    ASSERT_GT(rocks, 0);
    const int drift = MapOff_Rampart::vecDaBien.elementAt(0)->x2;
    frames(30, MapOff_Rampart::updateRampart);
    EXPECT_EQ(MapOff_Rampart::vecDaBien.size(), rocks);
    EXPECT_EQ(MapOff_Rampart::vecDaBien.elementAt(0)->x2, drift);
}

// One rock in a lane, this far right of the boat's line of danger.
void rockAt(int lane, int ahead) {
    // Whatever rocks the set-up or the update has placed are removed, so the outcome depends on
    // this one alone; its lane is kept in dis.
    MapOff_Rampart::vecDaBien.removeAllElements();
    auto rock = std::make_shared<Point>(MapOff_Rampart::xHardCodeMapRampart + ahead, 0);
    rock->dis = lane;
    MapOff_Rampart::vecDaBien.addElement(rock);
}

// The window is open at both ends: a rock in the boat's lane counts when it is more than 80 and
// less than 120 px ahead, so 81 and 119 make it dodge and 80 and 120 do not. From the outer lanes
// 0 and 3 there is one neighbour to go to; from 1 and 2 either will do.
TEST_F(PassageTest, TheRampartBoatDodgesOnlyRocksInsideItsWindowAndGlidesToTheNeighbourLane) {
    struct Case {
        int lane;
        int ahead;
        bool dodges;
        int nextLane;  // -1: either neighbour
    };
    const std::vector<Case> cases = {{2, 80, false, 2}, {2, 81, true, -1}, {2, 119, true, -1}, {2, 120, false, 2},
                                     {3, 100, true, 2}, {0, 100, true, 1}, {1, 100, true, -1}};
    for (const auto& c : cases) {
        LoadMap::specMap = LoadMap::MAP_RAMPART;
        MapOff_Rampart::LoadRampart(0);
        // Current and next lane are equal when the boat is not changing over, which is the state
        // in which it looks for rocks.
        me->lineShowRampartCur = me->lineShowRampartNext = c.lane;
        me->tickChangeLine = 50;  // no random change in the way
        rockAt(c.lane, c.ahead);
        // The dodge takes two frames: this one notices the rock and raises the flag, the next
        // picks the lane and lowers it again.
        me->updateMapRampart();
        EXPECT_EQ(Player::isChangeLine, c.dodges) << c.lane << " " << c.ahead;
        me->updateMapRampart();
        EXPECT_FALSE(Player::isChangeLine);
        if (c.nextLane >= 0)
            EXPECT_EQ(me->lineShowRampartNext, c.nextLane) << c.lane << " " << c.ahead;
        else
            EXPECT_EQ(std::abs(me->lineShowRampartNext - c.lane), 1) << c.lane << " " << c.ahead;
        if (!c.dodges) continue;
        // The frame after the choice the boat is in the new lane and glides 4 px a frame for six frames.
        MapOff_Rampart::vecDaBien.removeAllElements();
        const int y0 = me->y;
        const int to = me->lineShowRampartNext;
        // Six frames at 4 px make 24 px, the distance between two lanes. The lane number changes
        // at once, before the boat has arrived.
        me->updateMapRampart();
        EXPECT_EQ(me->lineShowRampartCur, to);
        EXPECT_EQ(me->vy, to > c.lane ? 4 : -4);
        for (int i = 0; i < 6; ++i) me->updateMapRampart();
        EXPECT_EQ(me->vy, 0);
        // A lane's line is the base plus 24 for each lane less 48: lane 2 lies on the base itself,
        // lane 0 is 48 px above it and lane 3 is 24 px below.
        EXPECT_EQ(me->y, MapOff_Rampart::yHarcodeMapRampart + 24 * to - 48);
        EXPECT_NE(me->y, y0);
    }
}

// A finish does not sail off while rocks are still about: the rock placed here never comes near
// but keeps the list filled. Frames 1 to 100 go on at strip speed 6; frame 101 stops the strip,
// and from the next one the boat itself moves right at 5 px a frame.
TEST_F(PassageTest, ARampartFinishWithRocksLeftDodgesAHundredFramesThenSailsOff) {
    LoadMap::specMap = LoadMap::MAP_RAMPART;
    MapOff_Rampart::LoadRampart(0);
    // Far more than the frames run here, so no random lane change falls into the test.
    me->tickChangeLine = 1000;
    rockAt(0, 400);  // far off in another lane
    MapOff_Rampart::setTypeMoveRampart(2);
    for (int i = 0; i < 100; ++i) me->updateMapRampart();
    EXPECT_EQ(Player::isShowDie, 2);
    EXPECT_EQ(MapOff_Rampart::vxHardcodeRampart, 6);
    me->updateMapRampart();
    EXPECT_EQ(me->tickFinish, 101);
    EXPECT_EQ(Player::isShowDie, 12);
    EXPECT_EQ(MapOff_Rampart::vxHardcodeRampart, 0);
    const int x0 = me->x;
    me->updateMapRampart();
    EXPECT_EQ(me->x, x0 + 5);
}

// Lanes 1 and 2 lie on the two sides of the middle, so both directions are covered: from lane 1
// the boat drifts 1 px down a frame, from lane 2 1 px up, and in both cases 3 px to the left.
TEST_F(PassageTest, AStruckRampartBoatDriftsLeftTowardTheMiddleAndReportsOnce) {
    for (int lane : {1, 2}) {
        requests::RequestCapture capture;
        LoadMap::specMap = LoadMap::MAP_RAMPART;
        MapOff_Rampart::LoadRampart(0);
        me->lineShowRampartCur = me->lineShowRampartNext = lane;
        // Setting the lane numbers does not move the boat, so it is put on the lane's line by
        // hand.
        me->y = MapOff_Rampart::yHarcodeMapRampart + 24 * lane - 48;
        me->tickChangeLine = 1000;
        MapOff_Rampart::setTypeMoveRampart(1);
        ASSERT_EQ(MapOff_Rampart::vecDaBien.size(), 1);
        // No dodging in the fail run: the rock in the lane comes on until it strikes.
        rockAt(lane, 66);
        // A rock 66 px ahead does not strike in this frame and one 60 px ahead does. In a normal
        // run both would come after the dodging window of 80 to 120 had been passed.
        me->updateMapRampart();
        EXPECT_EQ(Player::isShowDie, 0);
        rockAt(lane, 60);
        me->updateMapRampart();
        ASSERT_EQ(Player::isShowDie, 1);
        const int x0 = me->x, y0 = me->y;
        me->updateMapRampart();
        EXPECT_EQ(me->x, x0 - 3);
        EXPECT_EQ(me->y, y0 + (lane <= 1 ? 1 : -1));
        // Many more frames than the sinking needs; with the one request below they show that the
        // end is reported once and not on each later frame.
        for (int i = 0; i < 200; ++i) me->updateMapRampart();
        EXPECT_EQ(Player::isShowDie, 11);
        const auto got = capture.sent();
        ASSERT_EQ(got.size(), 1u) << lane;
        EXPECT_TRUE(got[0] == key(1, 0));
    }
}

// Runs the sky passage for 3500 frames while its phases are left to go their way. The wave bands
// of frame 0 are counted at the beginning and at the end and must be the same number.
TEST_F(PassageTest, SkyCloudsComeAfterAThousandFramesAndTheFirstWaveBandsNeverLeave) {
    LoadMap::specMap = LoadMap::MAP_GOTO_SKY;
    MapGotoSky::setPos();
    auto firstBands = [] {
        int n = 0;
        for (int i = 0; i < MapGotoSky::vecEff_Song_Giua.size(); ++i)
            n += MapGotoSky::vecEff_Song_Giua.elementAt(i)->frame == 0;
        return n;
    };
    const int bands = firstBands();
    // Whole-number division: a view 160 px high has room for two bands of 60.
    EXPECT_EQ(bands, 160 / 60);
    frames(1000, MapGotoSky::update);
    EXPECT_EQ(MapGotoSky::vecEff_May.size(), 0);
    EXPECT_EQ(MapGotoSky::valueGo, 0);
    struct Step {
        int until, value;
    };
    for (const Step& s : std::vector<Step>{{2000, 10}, {2500, 15}, {3500, 20}}) {
        // Runs up to one frame short of the step, whatever tickGo stands at: from 1000 the first
        // step takes 2000 - 1 - 1000 = 999 frames. The value must not be there yet and must come
        // with the next frame.
        frames(s.until - 1 - MapGotoSky::tickGo, MapGotoSky::update);
        EXPECT_NE(MapGotoSky::valueGo, s.value);
        frames(1, MapGotoSky::update);
        EXPECT_EQ(MapGotoSky::valueGo, s.value) << s.until;
    }
    EXPECT_EQ(firstBands(), bands);
}

// Two runs in one test. The finish brings the boat to a speed of 4 within ten frames; the fail run
// then ends with an axe that has to keep its angle, its height and its place in the list.
TEST_F(PassageTest, ShrineFinishSpeedsTheBoatRightAndTheLastAxeStaysWhereItStruck) {
    LoadMap::specMap = LoadMap::MAP_GOTO_SHRINE;
    MapGotoShrine::setPos();
    frames(1, MapGotoShrine::update);
    deliver(Wire().b(5));
    ASSERT_EQ(me->typeMoveGotoSky, Player::GOTO_FINISH);
    frames(10, MapGotoShrine::update);
    EXPECT_EQ(me->vx, 4);
    const int x0 = me->x;
    frames(1, MapGotoShrine::update);
    EXPECT_EQ(me->x, x0 + 4);

    // Starts the passage over, so the fail begins from a fresh strip and not from the finished
    // run.
    MapGotoShrine::setPos();
    MapGotoShrine::setTypeMoveRampart(2);
    for (int i = 0; i < 200 && MapGotoShrine::finalMove == 0; ++i) frames(1, MapGotoShrine::update);
    ASSERT_EQ(MapGotoShrine::finalMove, 1);
    std::shared_ptr<Point> last;
    // The axe that ends the run is the one with subType 1; the others are passed over.
    for (int i = 0; i < MapGotoShrine::vecAxe.size(); ++i)
        if (MapGotoShrine::vecAxe.elementAt(i)->subType == 1) last = MapGotoShrine::vecAxe.elementAt(i);
    ASSERT_TRUE(last);
    const int angle = last->dis, ly = last->y;
    // Well past the strike: an axe that still turned, fell or was cleared away like a spent one
    // would show up in the three checks.
    frames(300, MapGotoShrine::update);
    EXPECT_EQ(last->dis, angle);
    EXPECT_EQ(last->y, ly);
    EXPECT_TRUE(MapGotoShrine::vecAxe.contains(last));
}

}  // namespace

namespace {

// A tile map of a sky set turns the flag on and loads the boats' pictures again; the same flag
// again keeps them.
TEST_F(PassageTest, EnteringASkyTileSetLoadsTheBoatPicturesForItOnce) {
    MotherCanvas::lowGraphic = false;
    LoadMap::mLockMap = std::vector<int8_t>(30, 0);
    auto blob = [](int tileset) {
        // Three header bytes, width, height and tile set, and 2 * 2 cells.
        auto b = newSbyteArray(3 + 4);
        (*b)[0] = 2;
        (*b)[1] = 2;
        (*b)[2] = static_cast<int8_t>(tileset);
        return b;
    };
    const auto earlier = std::make_shared<FrameImage>(picture(24, 24), 24, 24);
    struct Case {
        int tileset;
        int8_t flag;
        bool reloads;
    };
    LoadMapScreen::isMapSky = 0;
    LoadMap::idTile = 3;
    // The order matters, since each row starts from the flag the row before left: 11 turns it from
    // 0 to 1 and reloads, 14 finds it at 1 already, 2 turns it back to 0 and reloads, and 5
    // changes nothing.
    for (const Case& c : std::vector<Case>{{11, 1, true}, {14, 1, false}, {2, 0, true}, {5, 0, false}}) {
        SCOPED_TRACE(c.tileset);
        // The marker goes back in before each load, so a reload in an earlier row cannot be taken
        // for one in this row.
        Boat::fraEffSea = earlier;
        ASSERT_TRUE(LoadMap::loadmap(blob(c.tileset)));
        EXPECT_EQ(LoadMapScreen::isMapSky, c.flag);
        EXPECT_EQ(Boat::fraEffSea != earlier, c.reloads);
    }
}

}  // namespace
