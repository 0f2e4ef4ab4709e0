#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/MotherCanvas.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "social/MainClan.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/Hotkey.h"
#include "world/MainObject.h"
#include "world/MainPlayer.h"
#include "world/Player.h"

namespace {

using IG = Interface_Game;
using requests::RequestCapture;
using requests::Wire;

std::vector<std::pair<int, int>> commands;

class HudTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        CRes::loadSinCos();
        MotherCanvas::w = 320;
        MotherCanvas::h = 240;
        MotherCanvas::hw = 160;
        MotherCanvas::hh = 120;
        CanvasDisplay::isTouch = true;
        CanvasDisplay::hText = 12;
        openMap(20, 15);
        MainScreen::cameraMain = std::make_shared<Camera>();
        screen = std::make_shared<GameScreen>();
        CanvasScreens::gameScr = screen;
        CanvasScreens::currentScreen = screen;
        me = std::make_shared<MainObject>();
        me->ID = 1;
        me->isInfo = true;
        me->Hp = me->maxHp = 100;
        me->x = me->toX = 200;
        me->y = me->toY = 200;
        GameScreenState::player = me;
        GameScreenState::vecPlayers.addElement(me);
        commands.clear();
        IG::performGameCommand = [](int id, int sub) { commands.emplace_back(id, sub); };
        layOut(IG::TOUCH);
    }
    void TearDown() override {
        IG::performGameCommand = nullptr;
        CanvasDisplay::isTouch = false;
        CanvasScreens::gameScr = nullptr;
        CanvasScreens::currentScreen = nullptr;
        GameScreenState::player = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        LoadMap::vecPointChange.removeAllElements();
        release();
    }
    void layOut(int8_t scheme) {
        IG::typeTouch = scheme;
        hud = std::make_shared<Interface_Game>();
        hud->load_Image_Pointer();
        // The button pictures are 26 x 26 cells.
        for (int i = 1; i < 6; ++i) IG::mSizeImgOther[i][0] = IG::mSizeImgOther[i][1] = 26;
    }
    static void openMap(int w, int h) {
        LoadMap::mapW = w;
        LoadMap::mapH = h;
        LoadMap::maxWMap = w * 24;
        LoadMap::maxHMap = h * 24;
        LoadMap::mapType.assign(static_cast<size_t>(w * h), 0);
        LoadMap::isOnlineMap = true;
    }
    static void block(int cx, int cy) { LoadMap::mapType[static_cast<size_t>(cx + cy * LoadMap::mapW)] = 1; }
    // A completed tap at (x, y), as the canvas leaves it for the frame.
    static void tap(int x, int y) {
        GameCanvas::px = GameCanvas::pxLast = x;
        GameCanvas::py = GameCanvas::pyLast = y;
        GameCanvas::isPointerSelect = true;
        GameCanvas::isPointerDown = false;
        GameCanvas::isPointerMove = false;
    }
    static void press(int xLast, int yLast, int x, int y, bool drag) {
        GameCanvas::pxLast = xLast;
        GameCanvas::pyLast = yLast;
        GameCanvas::px = x;
        GameCanvas::py = y;
        GameCanvas::isPointerDown = true;
        GameCanvas::isPointerMove = drag;
        GameCanvas::isPointerSelect = false;
    }
    static void release() {
        GameCanvas::isPointerSelect = GameCanvas::isPointerDown = GameCanvas::isPointerMove = false;
    }
    // One frame of the HUD; an unconsumed tap is dropped at the end of the canvas update.
    void frame() {
        hud->updateInGame();
        GameCanvas::isPointerSelect = false;
    }
    std::shared_ptr<MainObject> add(int8_t kind, int x, int y) {
        auto o = std::make_shared<MainObject>();
        o->ID = static_cast<int16_t>(GameScreenState::vecPlayers.size() + 10);
        o->typeObject = kind;
        o->x = x;
        o->y = y;
        o->hOne = 40;
        o->isInfo = true;
        o->name = "Mira";
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }
    std::shared_ptr<GameScreen> screen;
    std::shared_ptr<MainObject> me;
    std::shared_ptr<Interface_Game> hud;
};

TEST_F(HudTouchTest, ButtonTapsPerformTheirCommandsAndNothingElseThatFrame) {
    struct Case {
        const char* name;
        int x, y;
        std::vector<std::pair<int, int>> commands;
    };
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    const Case cases[] = {
        // Box edges count: the widened box starts 2 pixels left of and above the corner.
        {"player panel, top-left edge", 1, 1, {{IG::CMD_INFO_ME, 0}}},
        {"player panel, bottom-right edge", 3 + 92 + 2, 3 + 45 + 2, {{IG::CMD_INFO_ME, 0}}},
        {"chat", 4 + 13, 46 + 13, {{IG::CMD_CHAT_POPUP, 0}}},
        {"next target", w - 30 + 13, h - 67 + 13, {{IG::CMD_NEXT_FOCUS, -1}}},
        // Without a crew the crew button is not there: the tap goes to the map.
        {"crew without a crew", 66 + 13, 45 + 30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        commands.clear();
        me->posTransRoad.clear();
        RequestCapture sent;
        tap(c.x, c.y);
        frame();
        frame();
        EXPECT_EQ(commands, c.commands);
        EXPECT_TRUE(sent.sent().empty());
        if (!c.commands.empty()) {
            EXPECT_TRUE(me->posTransRoad.empty());
        }
    }
    me->clan = std::make_shared<MainClan>();
    commands.clear();
    tap(66 + 13, 45 + 13);
    frame();
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{IG::CMD_CLAN, -1}}));
}

TEST_F(HudTouchTest, MessageAutoFireAndTabSwitchButtons) {
    // Below the player panel's box, which reaches down over the button's top.
    tap(IG::xNumMess + 5, IG::yNumMess + 10);
    frame();
    // The message button shows the event list: the game screen's inbox command.
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{IG::CMD_EVENT, -1}}));

    ASSERT_TRUE(IG::isAutoFireInterface);
    tap(IG::xAutoFire + 22, IG::yAutoFire - 3 + 22);
    frame();
    EXPECT_FALSE(IG::isAutoFireInterface);
    // Off with no automatic attack set up: a notice instead of switching on.
    Player::typeAutoFireMain = -1;
    tap(IG::xAutoFire, IG::yAutoFire);
    frame();
    EXPECT_FALSE(IG::isAutoFireInterface);
    ASSERT_TRUE(IG::infoPlayer);

    tap(IG::mPosOther[2][0] + 5, IG::mPosOther[2][1] + 5);
    frame();
    EXPECT_EQ(hud->timeChangeTab, 1);
    // A running slide cannot start again; a dead player cannot start one.
    hud->selectPointer(2);
    EXPECT_EQ(hud->timeChangeTab, 1);
    hud->timeChangeTab = 0;
    me->Action = MainObject::AC_DIE;
    hud->selectPointer(2);
    EXPECT_EQ(hud->timeChangeTab, 0);
}

TEST_F(HudTouchTest, HotkeyTapFiresTheSlotAndDoesNotWalk) {
    Player::hotkeyPlayer.assign(2, std::vector<std::shared_ptr<Hotkey>>(6));
    for (auto& slot : Player::hotkeyPlayer[0]) slot = std::make_shared<Hotkey>();
    Player::hotkeyPlayer[0][3]->skill = std::make_shared<MainSkill>(int16_t{5}, int16_t{1});
    RequestCapture sent;
    tap(IG::mPosKillCur[3][0] + IG::wSkill / 2, IG::mPosKillCur[3][1]);
    frame();
    frame();
    EXPECT_EQ(Player::IndexFire, 3);
    EXPECT_TRUE(me->posTransRoad.empty());
    EXPECT_TRUE(sent.sent().empty());
    // A press only lights the slot.
    press(IG::mPosKillCur[1][0], IG::mPosKillCur[1][1], IG::mPosKillCur[1][0], IG::mPosKillCur[1][1], false);
    frame();
    EXPECT_EQ(IG::keyPoint, IG::mValueHotKey[1]);
    EXPECT_EQ(IG::timePointer, 3);
}

TEST_F(HudTouchTest, AGateTapAsksToMoveThereOnceUntilTheNextTap) {
    LoadMap::vecPointChange.addElement(std::make_shared<Point>(150, 150));
    me->x = 140;
    me->y = 190;
    RequestCapture sent;
    tap(160, 160);
    frame();
    ASSERT_EQ(sent.sent().size(), 1u);
    EXPECT_EQ(sent.sent()[0].command, Cmd_Message::OBJ_MOVE);
    EXPECT_EQ(requests::hexOf(sent.sent()[0].body), requests::hexOf(Wire().s(150).s(150)));
    // The pointer stays where it was lifted: no new request however long it rests there.
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(sent.sent().size(), 1u);
    tap(155, 155);
    frame();
    EXPECT_EQ(sent.sent().size(), 2u);
    // Not while walking, sailing, or too far from the gate.
    for (auto setUp : {+[](MainObject& o) { o.Action = MainObject::AC_MOVE; },
                       +[](MainObject& o) { o.typeActionBoat = MainObject::ACTIONBOAT_UP; },
                       +[](MainObject& o) { o.x = 150 + 48; }}) {
        me->Action = MainObject::AC_STAND;
        me->typeActionBoat = 0;
        me->x = 140;
        setUp(*me);
        for (int i = 0; i < 25; ++i) frame();
        const size_t before = sent.sent().size();
        tap(150, 150);
        frame();
        EXPECT_EQ(sent.sent().size(), before);
    }
}

TEST_F(HudTouchTest, AMapTapWalksAlongASearchedPathAfterTwoFrames) {
    tap(400, 100);
    frame();
    EXPECT_TRUE(me->posTransRoad.empty());
    frame();
    ASSERT_FALSE(me->posTransRoad.empty());
    // From the player's cell to the tapped one.
    EXPECT_EQ(me->posTransRoad.front(), (200 / 24) * 256 + 200 / 24);
    EXPECT_EQ(me->posTransRoad.back(), (400 / 24) * 256 + 100 / 24);
    EXPECT_EQ(me->Dir, MainObject::DIR_RIGHT);
    EXPECT_EQ(IG::xMoveTo, 400);
    EXPECT_EQ(IG::yMoveto, 100);
}

TEST_F(HudTouchTest, AWallTapLooksForAFreeCellBelowOrNearTheBottomAbove) {
    struct Case {
        const char* name;
        int x, y;
        std::vector<std::pair<int, int>> walls;
        int goalX, goalY;
    };
    const Case cases[] = {
        {"below, left column first", 250, 100, {{10, 4}}, 226, 124},
        {"below, middle when the left is blocked", 250, 100, {{10, 4}, {9, 5}}, 250, 124},
        {"above near the bottom of the map", 250, 300, {{10, 12}}, 226, 276},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMap(20, 15);
        for (auto [cx, cy] : c.walls) block(cx, cy);
        me->posTransRoad.clear();
        hud->timeMove = 0;
        tap(c.x, c.y);
        frame();
        frame();
        EXPECT_EQ(IG::xMoveTo, c.goalX);
        EXPECT_EQ(IG::yMoveto, c.goalY);
        ASSERT_FALSE(me->posTransRoad.empty());
        EXPECT_EQ(me->posTransRoad.back(), (c.goalX / 24) * 256 + c.goalY / 24);
    }
}

TEST_F(HudTouchTest, TapTargetingPicksNearObjectsAndOpensTheNearList) {
    me->x = 120;
    me->y = 120;
    auto near = add(MainObject::CAT_MONSTER, 200, 120);
    tap(200, 100);
    frame();
    EXPECT_EQ(GameScreenState::objFocus, near);
    EXPECT_TRUE(GameScreen::isPaintInfoFocus);

    // 130 px away: beyond the picking range, so the tap only walks.
    GameScreenState::objFocus = nullptr;
    near->x = 250;
    hud->timeMove = 0;
    me->posTransRoad.clear();
    tap(250, 100);
    frame();
    frame();
    EXPECT_EQ(GameScreenState::objFocus, nullptr);
    EXPECT_FALSE(me->posTransRoad.empty());

    // Two friendly players under the tap while in no fighting mode: the list chooses.
    near->isRemove = true;
    add(MainObject::CAT_PLAYER, 150, 170);
    add(MainObject::CAT_PLAYER, 155, 170);
    hud->timeMove = 0;
    tap(152, 150);
    frame();
    EXPECT_EQ(GameScreenState::objFocus, nullptr);
    EXPECT_EQ(IG::vecfocus.size(), 2);
    EXPECT_GT(IG::timeShowNear, 0);
    // A row of the list takes that player.
    tap(MotherCanvas::w - 30, 60 + (CanvasDisplay::hText + 8) + 2);
    frame();
    EXPECT_EQ(GameScreenState::objFocus, IG::vecfocus.elementAt(1));
    EXPECT_EQ(IG::timeShowNear, 0);
}

TEST_F(HudTouchTest, TheNearListPutsNpcsFirstAndASuperBossIsAlwaysTaken) {
    auto player = add(MainObject::CAT_PLAYER, 100, 120);
    auto npc = add(MainObject::CAT_NPC, 110, 120);
    // The NPC is nearer and becomes the best, so it heads the list, and the tap takes it.
    IG::xShowNear = 0;
    IG::speedShowNear = 30;
    EXPECT_EQ(hud->setObjectNear(108, 100), npc);
    ASSERT_EQ(IG::vecfocus.size(), 2);
    // The list slides in anew from just off the right edge.
    EXPECT_EQ(IG::xShowNear, MotherCanvas::w);
    EXPECT_EQ(IG::speedShowNear, 0);
    EXPECT_EQ(IG::timeShowNear, 80);
    EXPECT_EQ(IG::vecfocus.elementAt(0), npc);
    EXPECT_EQ(IG::vecfocus.elementAt(1), player);
    // In a fighting mode the best candidate is taken even with a list.
    me->typePK = MainObject::PK_DOSAT;
    EXPECT_EQ(hud->setObjectNear(108, 100), npc);
    me->typePK = -1;
    auto boss = add(MainObject::CAT_MONSTER, 130, 120);
    boss->typeSpecMonSter = MainObject::BOSS_SUPER_BOSS;
    // While super bosses' names are off, one in range is taken over the list.
    GameScreen::isShowNameSUPER_BOSS = false;
    EXPECT_EQ(hud->setObjectNear(108, 100), boss);
    GameScreen::isShowNameSUPER_BOSS = true;
    EXPECT_EQ(hud->setObjectNear(108, 100), npc) << "the NPC under the tap";
    // Nothing within 40 pixels: no target and no list.
    EXPECT_EQ(hud->setObjectNear(105, 10), nullptr);
    EXPECT_EQ(IG::vecfocus.size(), 0);
}

TEST_F(HudTouchTest, ThePadSteersByThePressPositionOnly) {
    layOut(IG::KEYPAD);
    const int cx = IG::xPointMove, cy = IG::yPointMove;
    press(cx, cy, cx + 20, cy + 2, true);
    frame();
    EXPECT_TRUE(MotherCanvas::keyMyHold[6]);
    EXPECT_EQ(IG::keyPoint, 6);
    GameCanvas::clearKeyHold();
    press(cx, cy, cx, cy - 25, true);
    frame();
    EXPECT_TRUE(MotherCanvas::keyMyHold[2]);
    GameCanvas::clearKeyHold();
    // Pressed outside the pad and slid onto it: no key.
    press(cx + 100, cy - 100, cx + 20, cy, true);
    frame();
    for (int key : {2, 4, 6, 8}) EXPECT_FALSE(MotherCanvas::keyMyHold[key]) << key;
}

TEST_F(HudTouchTest, ACameraDragStartsPast48Pixels) {
    press(100, 120, 100, 120, false);
    frame();
    press(100, 120, 148, 120, true);
    frame();
    EXPECT_FALSE(GameScreen::isMoveCamera);
    press(100, 120, 149, 120, true);
    frame();
    EXPECT_TRUE(GameScreen::isMoveCamera);
    EXPECT_EQ(GameScreen::xMoveCam, 49);
    EXPECT_EQ(GameScreen::timeResetCam, 40);
    GameScreen::isMoveCamera = false;
}

// The crew-damage panel: a tap on its pull tab slides it in, any tap while it is out slides it
// back; a press on the tab only gives the tab its pressed look for a few frames.
TEST_F(HudTouchTest, ThePullTabSlidesTheCrewDamagePanelInAndAnyTapSlidesItOut) {
    IG::vecClanDam.addElement(std::make_shared<MainClan>());
    const int tabX = MotherCanvas::w - 14 + 8, tabY = MotherCanvas::h / 2 - 35 + 20;
    ASSERT_EQ(hud->xShow, 75);
    press(tabX, tabY, tabX, tabY, false);
    frame();
    EXPECT_TRUE(hud->isFocusTime);
    EXPECT_EQ(hud->timepointer, 2) << "set to 3, then this frame's step";
    EXPECT_EQ(hud->xShow, 75) << "a press alone opens nothing";
    release();

    tap(tabX, tabY);
    frame();
    int frames = 1;
    while (hud->xShow > 0 && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_EQ(hud->xShow, 0);
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(hud->timepointer, 0);

    tap(40, 200);
    GameCanvas::isPointerDown = true;
    frame();
    release();
    frames = 1;
    while (hud->xShow < 75 && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_EQ(hud->xShow, 75);
    EXPECT_EQ(frames, 15);

    IG::vecClanDam.removeAllElements();
    tap(tabX, tabY);
    frame();
    EXPECT_EQ(hud->xShow, 75) << "without crew damage there is no tab";
}

}  // namespace

namespace {

// A tap while a path is being walked hands the new path over past the player's own cells;
// from a stand the walk begins where the finished one left the index.
TEST_F(HudTouchTest, ANewPathWhileWalkingStartsPastTheOwnCells) {
    auto walker = std::make_shared<MainPlayer>();
    walker->ID = 1;
    walker->isInfo = true;
    walker->Hp = walker->maxHp = 100;
    walker->x = walker->toX = 200;
    walker->y = walker->toY = 200;
    GameScreenState::vecPlayers.removeAllElements();
    GameScreenState::vecPlayers.addElement(walker);
    GameScreenState::player = walker;
    struct Case {
        const char* name;
        bool walking;
        int want;
    };
    for (const Case c : {Case{"walking", true, 2}, Case{"standing", false, 0}}) {
        SCOPED_TRACE(c.name);
        hud->timeMove = 0;
        walker->posTransRoad.clear();
        walker->countAutoMove = 0;
        if (c.walking) {
            walker->posTransRoad = {int16_t(8 * 256 + 8), int16_t(9 * 256 + 8), int16_t(10 * 256 + 8),
                                    int16_t(11 * 256 + 8), int16_t(12 * 256 + 8)};
            walker->countAutoMove = 4;
        }
        tap(400, 100);
        frame();
        frame();
        ASSERT_FALSE(walker->posTransRoad.empty());
        EXPECT_EQ(walker->posTransRoad.back(), (400 / 24) * 256 + 100 / 24);
        EXPECT_EQ(walker->countAutoMove, c.want);
    }
}

// The near list slides in from the right edge each time a tap fills it.
TEST_F(HudTouchTest, AFilledNearListSlidesInFromTheRightEdge) {
    add(MainObject::CAT_PLAYER, 150, 170);
    add(MainObject::CAT_PLAYER, 155, 170);
    IG::xShowNear = 0;
    EXPECT_EQ(hud->setObjectNear(152, 150), nullptr);
    EXPECT_EQ(IG::xShowNear, MotherCanvas::w);
    EXPECT_GT(IG::timeShowNear, 0);
    for (int i = 0; i < 10; ++i) IG::updateShowNear();
    EXPECT_EQ(IG::xShowNear, MotherCanvas::w - 70);
}

}  // namespace

namespace {

// A passer-by, another NPC or a monster beside the tapped NPC, listed before it in the world:
// the tap still takes the NPC, in either scheme, and the one targeted before is let go; the
// near list keeps the passer-by and the other NPC.
TEST_F(HudTouchTest, ATapOnAnNpcTargetsThatNpcWhoeverStandsBesideIt) {
    struct Case {
        const char* name;
        int8_t kind;
        int x, y;
        int listed;
    };
    const Case cases[] = {
        {"a passer-by", MainObject::CAT_PLAYER, 210, 125, 2},
        {"another NPC", MainObject::CAT_NPC, 180, 120, 2},
        {"a monster", MainObject::CAT_MONSTER, 185, 120, 1},
    };
    for (const int8_t scheme : {IG::TOUCH, IG::KEYPAD}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " scheme " + std::to_string(scheme));
            layOut(scheme);
            GameScreenState::vecPlayers.removeAllElements();
            GameScreenState::vecPlayers.addElement(me);
            me->x = 120;
            me->y = 120;
            auto before = add(MainObject::CAT_NPC, 60, 120);
            add(c.kind, c.x, c.y);
            auto npc = add(MainObject::CAT_NPC, 200, 120);
            GameScreenState::objFocus = before;
            hud->timeMove = 0;
            tap(200, 100);
            frame();
            EXPECT_EQ(GameScreenState::objFocus, npc);
            EXPECT_EQ(IG::vecfocus.size(), c.listed);
        }
    }
}

// A buff slot with nothing in it is not drawn, so a tap there is for the person standing under
// it (the chandler at the harbour's east end stood under one); a drawn buff button still takes
// the tap.
TEST_F(HudTouchTest, ATapWhereNoBuffButtonIsDrawnReachesTheNpcStandingThere) {
    GameScreen::isShowSkillBuff = true;
    for (const int8_t scheme : {IG::TOUCH, IG::KEYPAD}) {
        for (const bool filled : {false, true}) {
            SCOPED_TRACE(std::string(filled ? "a buff in the slot" : "an empty slot") + " scheme " +
                         std::to_string(scheme));
            layOut(scheme);
            Player::hotkeyBuffPlayer.assign(6, nullptr);
            if (filled) Player::hotkeyBuffPlayer[3] = std::make_shared<Hotkey>();
            const int x = IG::mPosKillBuff[3][0], y = IG::mPosKillBuff[3][1];
            GameScreenState::vecPlayers.removeAllElements();
            GameScreenState::vecPlayers.addElement(me);
            me->x = x - 60;
            me->y = y;
            const auto before = add(MainObject::CAT_NPC, x - 100, y);
            const auto npc = add(MainObject::CAT_NPC, x, y + 20);
            GameScreenState::objFocus = before;
            hud->timeMove = 0;
            EXPECT_EQ(IG::isBuffButtonShown(3), filled);
            tap(x, y);
            frame();
            EXPECT_EQ(GameScreenState::objFocus.get(), (filled ? before : npc).get());
        }
    }
    Player::hotkeyBuffPlayer.clear();
}

// In the keypad scheme a tap picks the object under it unless it lands on the pad's square;
// where the press began does not matter.
TEST_F(HudTouchTest, AKeypadTapPicksTheObjectUnderItOffThePad) {
    layOut(IG::KEYPAD);
    const int cx = IG::xPointMove, cy = IG::yPointMove;
    auto far = add(MainObject::CAT_MONSTER, 200, 120);
    // One under the pad's square too: a tap there must not take it.
    add(MainObject::CAT_MONSTER, cx + 40, cy + 20);
    struct Case {
        const char* name;
        int xLast, yLast, x, y;
        std::shared_ptr<MainObject> want;
    };
    const Case cases[] = {
        {"tap on the map", 200, 100, 200, 100, far},
        {"tap on the pad square", cx + 40, cy, cx + 40, cy, nullptr},
        {"pad drag released on the map", cx, cy, 200, 100, far},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreenState::objFocus = nullptr;
        tap(c.x, c.y);
        GameCanvas::pxLast = c.xLast;
        GameCanvas::pyLast = c.yLast;
        frame();
        EXPECT_EQ(GameScreenState::objFocus, c.want);
        GameCanvas::clearKeyHold();
    }
}

TEST_F(HudTouchTest, ATappedPlayerInReachIsTheTargetTheTapWalksNowhereAndTheAutomaticAttackEnds) {
    // The automatic attack runs, begun on a monster.
    const auto crab = add(MainObject::CAT_MONSTER, 260, 200);
    for (const int8_t scheme : {IG::TOUCH, IG::KEYPAD}) {
        SCOPED_TRACE(scheme == IG::TOUCH ? "touch" : "keypad");
        layOut(scheme);
        Player::objAutoFrist = crab;
        Player::AutoFireCur = 1;
        GameScreenState::objFocus = crab;
        me->posTransRoad.clear();
        hud->timeMove = 0;
        // A player 48 pixels left of the own one; the tap on her body.
        const auto other = add(MainObject::CAT_PLAYER, 152, 200);
        tap(152, 180);
        frame();
        frame();
        frame();
        EXPECT_EQ(GameScreenState::objFocus, other);
        EXPECT_TRUE(me->posTransRoad.empty()) << "the tap walks nowhere";
        EXPECT_EQ(Player::AutoFireCur, 0) << "the automatic attack ended";
        other->isRemove = true;
    }
    Player::objAutoFrist = nullptr;
}

}  // namespace
