/*
 * Delivers tree timer messages to a tree held in the shared player list and checks how its
 * countdown and state change. Each test builds a message body with timer(), hands it to the global
 * handler through deliver(), then reads the tree directly. Time passes only where a test adds to
 * MotherCanvas::timeNow, and the countdown is stepped by calling update() after that, so both are
 * needed before a second can be seen to go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace {

using requests::deliver;
using requests::Wire;

constexpr int8_t kTreeKind = 1;

class TreeTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        GameScreenState::vecPlayers.removeAllElements();
        tree = std::make_shared<MainObject>();
        tree->ID = 812;
        tree->typeObject = kTreeKind;
        tree->name = "Saltbark sapling";
        GameScreenState::vecPlayers.addElement(tree);
        MotherCanvas::timeNow = 50'000;
    }
    void TearDown() override {
        GameScreenState::vecPlayers.removeAllElements();
        MotherCanvas::timeNow = 0;
    }
    static Wire timer(int id, int kind, int seconds, int state) { return Wire().s(id).b(kind).s(seconds).b(state); }
    std::string shown() const { return Interface_Game::ConvertTimeToStr(tree->timeLeft); }
    std::shared_ptr<MainObject> tree;
};

// The clock starts at 50000 ms and 3661 seconds is one hour, one minute and one second. At 50999
// the update must change nothing, and at 51000 the first second goes.
TEST_F(TreeTimerTest, TheCountdownStartsFromTheMessageAndStepsOncePerSecond) {
    EXPECT_EQ(tree->timeLeft, -1);
    deliver(Cmd_Message::TRONG_CAY, timer(812, kTreeKind, 3661, 2).bytes);
    EXPECT_EQ(tree->timeLeft, 3661);
    EXPECT_EQ(tree->state, 2);
    EXPECT_EQ(shown(), "01:01:01");
    MotherCanvas::timeNow += 999;
    tree->update();
    EXPECT_EQ(shown(), "01:01:01");
    MotherCanvas::timeNow += 1;
    tree->update();
    EXPECT_EQ(shown(), "01:01:00");
    // A later message restarts the countdown from its own value and replaces the state.
    MotherCanvas::timeNow += 700;
    deliver(Cmd_Message::TRONG_CAY, timer(812, kTreeKind, 5, 3).bytes);
    EXPECT_EQ(tree->timeLeft, 5);
    EXPECT_EQ(tree->state, 3);
    // The restart came at 51700, so its first step is due at 52700. The clock is now 52699; a
    // countdown still keeping the old beat would have stepped at 52000 and shown 4.
    MotherCanvas::timeNow += 999;
    tree->update();
    EXPECT_EQ(tree->timeLeft, 5);
}

TEST_F(TreeTimerTest, ATimerForNoSuchTreeIsLoggedAndDropped) {
    testsupport::LogCapture logs;
    struct Case {
        int id;
        int kind;
    };
    // An object must match on both id and kind: the first case has a wrong id with the right kind,
    // the second the tree's own id with another kind.
    for (const Case c : {Case{813, kTreeKind}, Case{812, kTreeKind + 1}}) {
        deliver(Cmd_Message::TRONG_CAY, timer(c.id, c.kind, 90, 1).bytes);
    }
    EXPECT_EQ(tree->timeLeft, -1);
    EXPECT_EQ(tree->state, 0);
    EXPECT_EQ(logs.count("Tree timer: no object"), 2);
    // Cut short before its state: nothing is applied.
    Wire cut = timer(812, kTreeKind, 90, 1);
    // The state is the last byte, so id, kind and seconds are still readable here. The time
    // staying at -1 shows that the seconds are not applied ahead of a failed read.
    cut.bytes.pop_back();
    deliver(Cmd_Message::TRONG_CAY, cut.bytes);
    EXPECT_EQ(tree->timeLeft, -1);
}

}  // namespace
