/*
 * Checks which commands the own player puts on the left, right and centre soft keys, and what a
 * held key makes it perform. Each test writes its inputs straight into shared static state (device
 * kind, map kind, view, focus, held key slots), calls one Player method, and reads the outcome
 * from the screen, a command recorder or captured requests. screenFor swaps in a new screen and
 * revives the player, so it has to run before a case sets the action, the current screen or a soft
 * key. Commands are told apart by pointer, which ties every check to the screen made last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "net/Cmd_Message.h"
#include "scene/Interface_Game.h"
#include "ui/AvMain.h"
#include "ui/QuickMenu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

using playertest::PlayerFixture;
using requests::RequestCapture;

// Performed commands, as "index sub".
class Recorder : public AvMain {
public:
    // Stands in for the screen as the receiver of commands, so performing one leaves a line and
    // has no other effect. A command made with index 0 and sub -1 leaves "0 -1".
    void commandPointer(int index, int subIndex) override {
        lines.push_back(std::to_string(index) + " " + std::to_string(subIndex));
    }
    std::vector<std::string> lines;
};

class PlayerSoftKeysTest : public PlayerFixture {
protected:
    // Device kind and view are static and would reach the next test. They go back first, while the
    // screens and the player that the base class takes down still exist.
    void TearDown() override {
        CanvasDisplay::isTouch = false;
        GameScreen::typeViewPlayer = GameScreen::VIEW_NORMAL;
        PlayerFixture::TearDown();
    }
    // A new game screen for that kind of device, current, with the own player alive.
    void screenFor(bool touch) {
        // Set before the screen is built, so the device kind already holds during its
        // construction.
        CanvasDisplay::isTouch = touch;
        screen = std::make_shared<GameScreen>();
        CanvasScreens::gameScr = screen;
        CanvasScreens::currentScreen = screen;
        // The player is kept from case to case while the screen is replaced, so a death set by an
        // earlier case is undone here.
        me->Action = MainObject::AC_STAND;
        me->Hp = 100;
    }
    // Which of the screen's commands a soft key holds.
    std::string nameOf(const std::shared_ptr<iCommand>& c) const {
        // The empty key is answered before the search: a screen command that is itself null would
        // otherwise match it and give its name to a key that holds nothing.
        if (!c) return "none";
        // Built anew on each call, because screenFor replaces the screen and its commands with it.
        // The first match wins.
        const std::vector<std::pair<std::shared_ptr<iCommand>, std::string>> known = {
            {screen->cmdInfoMe, "menu"},          {screen->cmdNextFocus, "next"},
            {screen->cmdHoiSinh, "revive"},       {screen->cmdVeLang, "village"},
            {screen->cmdGetXpMapTrain, "getXp"},  {screen->cmdThoatFormMapTrain, "leaveTraining"},
            {screen->cmdSettingView, "settings"}, {screen->cmdExitView, "leaveView"},
        };
        for (const auto& [cmd, name] : known) {
            if (cmd == c) return name;
        }
        return "other";
    }
    // Belongs to none of the screen's fields listed in nameOf, so it is reported as "other". It
    // plays the part of a command that a target has put on the centre key.
    std::shared_ptr<iCommand> other = std::make_shared<iCommand>("Bến Sỏi", 9);
};

// Runs setCmdGame over combinations of device, map, death, view and current screen. The training
// map and the spectator view each bring a fixed pair that wins over the usual keys, the first even
// in death, the second even under another screen.
TEST_F(PlayerSoftKeysTest, EachStateGivesItsSoftKeys) {
    struct Case {
        const char* what;
        bool touch;
        int8_t specMap;
        bool dead;
        int8_t view;
        // False makes a different game screen current, while the player's keys are still looked up
        // on the first one.
        bool current;
        // The centre key before: "none", "revive", "village" or "other".
        std::string centreBefore;
        std::string left, right, centre;
    };
    // Revive goes to the left key on a key device and to the centre on a touch device; the duel
    // arena and the dungeon offer none. An alive touch player loses a leftover revive or village
    // command from the centre but keeps a target's command.
    const std::vector<Case> cases = {
        {"keys, alive", false, LoadMap::MAP_NORMAL, false, 0, true, "other", "menu", "next", "other"},
        {"touch, alive, revive in the centre", true, LoadMap::MAP_NORMAL, false, 0, true, "revive", "none", "none",
         "none"},
        {"touch, alive, village in the centre", true, LoadMap::MAP_NORMAL, false, 0, true, "village", "none", "none",
         "none"},
        {"touch, alive, a target's command", true, LoadMap::MAP_NORMAL, false, 0, true, "other", "none", "none",
         "other"},
        {"keys, dead", false, LoadMap::MAP_NORMAL, true, 0, true, "none", "revive", "next", "none"},
        {"touch, dead", true, LoadMap::MAP_NORMAL, true, 0, true, "other", "none", "none", "revive"},
        {"keys, dead in a duel arena", false, LoadMap::MAP_THACH_DAU, true, 0, true, "none", "menu", "next", "none"},
        {"touch, dead in a dungeon", true, LoadMap::MAP_PHO_BANG, true, 0, true, "none", "none", "none", "none"},
        {"keys, training map", false, LoadMap::MAP_TRAIN, false, 0, true, "none", "getXp", "leaveTraining", "none"},
        {"touch, training map", true, LoadMap::MAP_TRAIN, false, 0, true, "none", "getXp", "leaveTraining", "none"},
        {"keys, dead on the training map", false, LoadMap::MAP_TRAIN, true, 0, true, "none", "getXp", "leaveTraining",
         "none"},
        {"keys, spectator", false, LoadMap::MAP_NORMAL, false, 1, true, "other", "settings", "leaveView", "none"},
        {"touch, spectator on another screen", true, LoadMap::MAP_NORMAL, false, 1, false, "other", "settings",
         "leaveView", "none"},
        {"keys, dead, another screen current", false, LoadMap::MAP_NORMAL, true, 0, false, "none", "menu", "next",
         "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screenFor(c.touch);
        LoadMap::specMap = c.specMap;
        GameScreen::typeViewPlayer = c.view;
        // gameScr still points at the screen under test, so this changes which screen is in front
        // and not which one receives the keys.
        if (!c.current) CanvasScreens::currentScreen = std::make_shared<GameScreen>();
        // The action alone marks the death here: Hp stays at the 100 that screenFor gave.
        if (c.dead) me->Action = MainObject::AC_DIE;
        if (c.centreBefore == "revive") screen->center = screen->cmdHoiSinh;
        if (c.centreBefore == "village") screen->center = screen->cmdVeLang;
        if (c.centreBefore == "other") screen->center = other;
        me->setCmdGame();
        EXPECT_EQ(nameOf(screen->left), c.left);
        EXPECT_EQ(nameOf(screen->right), c.right);
        EXPECT_EQ(nameOf(screen->center), c.centre);
        // The revive button of a touch device sits at the centre dock.
        if (nameOf(screen->center) == "revive") {
            EXPECT_TRUE(screen->center->isPosCmd());
        }
    }
}

TEST_F(PlayerSoftKeysTest, TheTrainingMapPutsItsKeysEveryFrame) {
    screenFor(false);
    LoadMap::specMap = LoadMap::MAP_TRAIN;
    MotherCanvas::gameTick = 1;
    // Even over another screen: the training step sets them by itself.
    CanvasScreens::currentScreen = nullptr;
    // Called directly, without setCmdGame before it, so the pair found below comes from the
    // training step. With no current screen at all, it must still reach the game screen.
    me->updateMapTrain();
    EXPECT_EQ(nameOf(screen->left), "getXp");
    EXPECT_EQ(nameOf(screen->right), "leaveTraining");
}

// The soft keys and the action keys perform the screen's commands, whatever those are at
// the time.
TEST_F(PlayerSoftKeysTest, KeysPerformTheScreensCommands) {
    // The slot is the index into keyMyHold. Slots 40 and 12 lead to the same menu command, 41 and
    // 13 to the same next-target command, depending on the device.
    struct Case {
        const char* what;
        bool touch;
        int slot;
        std::string performed;
    } cases[] = {
        {"left soft key", false, 40, "6 0"},
        {"right soft key", false, 41, "0 -1"},
        {"left soft key of a touch device", true, 12, "6 0"},
        {"right soft key of a touch device", true, 13, "0 -1"},
        {"event key", false, 44, "23 -1"},
        {"chat key", false, 45, "17 0"},
        {"friend-list key", false, 50, "21 -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screenFor(c.touch);
        Recorder recorder;
        // The real commands are replaced by ones with the same role that report to the recorder.
        // The index and sub given here are what the table expects back, such as 6 and 0 for the
        // menu.
        screen->cmdInfoMe = std::make_shared<iCommand>(T::menu, 6, 0, &recorder);
        screen->cmdNextFocus = std::make_shared<iCommand>(T::next, 0, -1, &recorder);
        screen->cmdEvent = std::make_shared<iCommand>(T::cmdEvent, 23, -1, &recorder);
        screen->cmdChatPopup = std::make_shared<iCommand>(T::chat, 17, 0, &recorder);
        screen->cmdFriendList = std::make_shared<iCommand>(T::friendList, 21, -1, &recorder);
        // Drops keys left from the case before, so the one held next is the single cause of what
        // gets recorded.
        GameCanvas::clearAll();
        MotherCanvas::keyMyHold[c.slot] = true;
        me->updateKey();
        // Comparing the whole list also proves that the command ran once and that no other command
        // ran with it.
        EXPECT_EQ(recorder.lines, std::vector<std::string>{c.performed});
        // The key press is used up by updateKey; left held, it would perform the command again on
        // the next frame.
        EXPECT_FALSE(MotherCanvas::keyMyHold[c.slot]);
        // These commands were given the address of a recorder that ends with this pass of the
        // loop, so the screen must let go of them first.
        screen->cmdInfoMe = screen->cmdNextFocus = screen->cmdEvent = screen->cmdChatPopup = nullptr;
        screen->cmdFriendList = nullptr;
    }
}

// End to end through the screen's own commands: the left key opens the character sheet with
// its PK-point request, the right key moves the target on.
TEST_F(PlayerSoftKeysTest, TheLeftKeyAsksForThePkPointsAndTheRightOneCyclesTheTarget) {
    screenFor(false);
    const auto m1 = monster(21, 60, 40);
    const auto m2 = monster(22, 80, 40);
    GameScreenState::objFocus = m1;
    MotherCanvas::keyMyHold[41] = true;
    me->updateKey();
    EXPECT_EQ(GameScreenState::objFocus, m2);

    // Opened after the right key has been handled, so the count below covers just what the left
    // key sends.
    RequestCapture capture;
    MotherCanvas::keyMyHold[40] = true;
    me->updateKey();
    ASSERT_EQ(capture.sent().size(), 1u);
    EXPECT_EQ(capture.sent()[0].command, Cmd_Message::UPDATE_PK_POINT);
}

// The bar-switch key starts the HUD's slide, outside a village and only with a target; the
// menu key of a touch device opens the quick menu.
TEST_F(PlayerSoftKeysTest, TheBarSwitchAndTheQuickMenuKeys) {
    struct Case {
        const char* what;
        bool village;
        bool focus;
        int slideTicks;
    } cases[] = {
        {"with a target", false, true, 1},
        {"in a village", true, true, 0},
        {"without a target", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screenFor(false);
        // A new HUD for every case starts the slide counter afresh; a slide begun by the first
        // case would otherwise show up in the next.
        GameScreenState::interfaceGame = std::make_shared<Interface_Game>();
        // A map counts as a village when its id is in this list, so listing the current map turns
        // it into one and an empty list turns it back.
        LoadMap::mMapLang = c.village ? std::vector<int16_t>{LoadMap::idMap} : std::vector<int16_t>{};
        GameScreenState::objFocus = c.focus ? monster(21, 60, 40) : nullptr;
        GameCanvas::clearAll();
        MotherCanvas::keyMyHold[43] = true;
        me->updateKey();
        EXPECT_EQ(GameScreenState::interfaceGame->timeChangeTab, c.slideTicks);
    }
    LoadMap::mMapLang.clear();

    screenFor(true);
    GameCanvas::clearAll();
    MotherCanvas::keyMyHold[42] = true;
    me->updateKey();
    EXPECT_TRUE(QuickMenu::gI()->isShowMenu);
}

}  // namespace
