/*
 * Feeds the arena lobby with server messages built by hand and checks its status text, buttons,
 * sliding figures and ready countdown. In each message the first byte picks the action: send()
 * delivers the bytes, and the tests then read the result from the single PvPScreen::instance
 * through lobby(). Traffic the other way is checked by performing a lobby command and comparing
 * the bytes that sentOf() returns. Time comes from gNow, which the fixture plugs in as the lobby's
 * clock, so the countdown moves only when a test advances gNow and then calls update().
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "scene/LoadImageStatic.h"
#include "social/PvPScreen.h"
#include "support/CanvasFakes.h"
#include "ui/iCommand.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

// Counted in milliseconds and shared by the tests. SetUp puts it back to the same start, so no
// test inherits the time another one reached.
int64_t gNow = 0;
int64_t fakeClock() { return gNow; }

constexpr int kVersus = 0xD04010;
constexpr int kStandIn = 0x2040C0;

class ArenaQueueTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        gNow = 5'000'000;
        PvPScreen::clock = &fakeClock;
    }
    void TearDown() override {
        // Unlinks the lobby from the screen it was opened over before the base fixture tears down.
        // The check covers a test that stopped before a lobby existed.
        if (auto lobby = PvPScreen::instance) lobby->lastScreen.reset();
        SocialFixture::TearDown();
    }
    static void send(const Wire& w) { deliver(Cmd_Message::PVP, w); }
    static PvPScreen& lobby() { return *PvPScreen::instance; }
    // Undoes the line wrapping, so expectations do not depend on where the text broke: the lines
    // "a" and "b" come back as "a b".
    static std::string joinedStatus() {
        std::string all;
        for (const auto& l : lobby().mstrShow) all += (all.empty() ? "" : " ") + l;
        return all;
    }
    // Copies the commands in display order. Comparing two of these lists compares pointers, so a
    // different command with the same caption would still fail.
    static std::vector<std::shared_ptr<iCommand>> buttons() {
        std::vector<std::shared_ptr<iCommand>> out;
        for (const auto& c : lobby().vecCmd) out.push_back(c);
        return out;
    }
};

TEST_F(ArenaQueueTest, TheLobbyOpensWithTheQueueCountAndSearches) {
    loadFonts();
    send(Wire().b(0).s(7));
    ASSERT_TRUE(PvPScreen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(PvPScreen::instance));
    EXPECT_EQ(joinedStatus(), T::PvPOpen + " 7" + T::soluongnguoicho);
    EXPECT_EQ(buttons(), (std::vector<std::shared_ptr<iCommand>>{lobby().cmdFind, lobby().cmdCancle}));
    lobby().cmdFind->perform();
    // A press is judged by the request alone. The searching state is checked only after the
    // server's own action 1 arrives below.
    EXPECT_EQ(sentOf(Cmd_Message::PVP).back().body, Wire().b(1).bytes);

    send(Wire().b(1));
    EXPECT_TRUE(lobby().isfind);
    EXPECT_EQ(buttons(), (std::vector<std::shared_ptr<iCommand>>{lobby().cmdFindCancle}));
    // The dots follow gameTick, so setting it directly is enough and no frames need to run. Tick
    // 17 covers the return from three dots to none.
    for (auto [tick, dots] : {std::pair{3, "."}, std::pair{7, ".."}, std::pair{14, "..."}, std::pair{17, ""}}) {
        GameCanvas::gameTick = tick;
        ASSERT_FALSE(lobby().shownLines().empty());
        EXPECT_EQ(lobby().shownLines().back(), lobby().mstrShow.back() + dots) << tick;
    }
    // The figures slide apart and stop a quarter of the width out.
    for (int i = 0; i < 20; ++i) lobby().update();
    // Twenty updates are more than the slide needs, so this also proves that it stops at 45 and
    // does not run on.
    EXPECT_EQ(lobby().xMoveEff, 45);
    send(Wire().b(2));
    for (int i = 0; i < 20; ++i) lobby().update();
    EXPECT_EQ(lobby().xMoveEff, 0);
    EXPECT_EQ(buttons(), (std::vector<std::shared_ptr<iCommand>>{lobby().cmdFind, lobby().cmdCancle}));
}

TEST_F(ArenaQueueTest, AFoundMatchCountsDownOnTheInjectedClockAndCatchesUpWhenLate) {
    send(Wire().b(0).s(2));
    // Action 3 carries the opponent's name and a class byte. Class 2 has to give body 26 and
    // weapon 5.
    send(Wire().b(3).t("Harrow Kel").b(2));
    ASSERT_TRUE(lobby().objPvP);
    EXPECT_EQ(lobby().objPvP->name, "Harrow Kel");
    EXPECT_EQ(lobby().objPvP->body, 26);
    EXPECT_EQ(lobby().objPvP->weapon, 5);
    EXPECT_EQ(lobby().timeReady, 30);
    const std::string last = lobby().shownLines().back();
    EXPECT_EQ(last.substr(last.size() - 5), " 30s.");
    // Exactly 1000 ms is not enough to take a second off. The next millisecond, 1001 in all,
    // brings 30 down to 29.
    gNow += 1000;
    lobby().update();
    EXPECT_EQ(lobby().timeReady, 30);
    gNow += 1;
    lobby().update();
    EXPECT_EQ(lobby().timeReady, 29);
    // A frame 2.5 seconds late: one second per frame until caught up.
    gNow += 2500;
    // The 2500 ms hold two whole seconds, so the first two updates go from 29 to 28 and 27. About
    // half a second is left over, which changes nothing in the last two.
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        lobby().update();
        seen.push_back(lobby().timeReady);
    }
    EXPECT_EQ(seen, (std::vector<int>{28, 27, 27, 27}));
    // A class the lobby does not know keeps the new object's parts.
    send(Wire().b(3).t("Quill Mott").b(9));
    EXPECT_EQ(lobby().objPvP->body, -1);
}

TEST_F(ArenaQueueTest, ConfirmingLeavesTheKeysAndTheOpponentFirstKeepsTheButtons) {
    send(Wire().b(0).s(2));
    send(Wire().b(3).t("Harrow Kel").b(1));
    // The byte after action 4 tells who confirmed: 1 is the opponent, which leaves both buttons in
    // place, and 0 is this player, which removes them and zeroes the countdown.
    send(Wire().b(4).b(1));
    EXPECT_TRUE(lobby().isOtherReady);
    EXPECT_EQ(joinedStatus(), T::PvPready2);
    EXPECT_EQ(buttons(), (std::vector<std::shared_ptr<iCommand>>{lobby().cmdReady, lobby().cmdCancle}));
    send(Wire().b(4).b(0));
    EXPECT_TRUE(buttons().empty());
    EXPECT_EQ(lobby().timeReady, 0);
    EXPECT_EQ(joinedStatus(), T::PvPready3);
    EXPECT_EQ(lobby().okCMD, lobby().cmdReady);
    EXPECT_EQ(lobby().backCMD, lobby().cmdCancle);
    lobby().okCMD->perform();
    lobby().backCMD->perform();
    const auto sent = sentOf(Cmd_Message::PVP);
    // Stops the test here if fewer than two requests were sent, because size() - 2 is unsigned and
    // would wrap round to a huge index.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].body, Wire().b(4).bytes);
    EXPECT_EQ(sent.back().body, Wire().b(5).bytes);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(GameCanvas::gameScr));
}

TEST_F(ArenaQueueTest, AnErrorShowsItsTextAndMessagesBeforeTheOpenUpdateAHiddenLobby) {
    send(Wire().b(6).t("The arena is closed"));
    ASSERT_TRUE(PvPScreen::instance);
    EXPECT_NE(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(PvPScreen::instance));
    EXPECT_EQ(joinedStatus(), "The arena is closed");
    EXPECT_EQ(buttons(), (std::vector<std::shared_ptr<iCommand>>{lobby().cmdFind, lobby().cmdCancle}));
    // Cut short: the action is not applied.
    send(Wire().b(3).t("Harrow Kel"));
    EXPECT_FALSE(lobby().objPvP);
}

TEST_F(ArenaQueueTest, TheLobbyIsPaintedWithTheVersusMarkAtTwoSizes) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        // With no instance to reuse, the message below has to create a lobby under the screen size
        // just set.
        PvPScreen::instance = nullptr;
        AvMain::imgPvpVs = tabtest::solid(40, 30, tabtest::opaque(kVersus));
        AvMain::imgPvpOk = tabtest::solid(20, 20, tabtest::opaque(0x20C020));
        AvMain::imgPvpObjdef = tabtest::solid(24, 24, tabtest::opaque(kStandIn));
        // Our framed-background art, as the client loads it.
        LoadImageStatic::LoadLowGraphic();
        send(Wire().b(0).s(3));
        send(Wire().b(1));
        for (int i = 0; i < 10; ++i) lobby().update();
        paint();
        const auto& l = lobby();
        const int cx = l.x + l.w / 2;
        EXPECT_TRUE(shows(cx, l.yPaintChar - 24, kVersus)) << "versus mark";
        EXPECT_TRUE(shows(cx + l.xMoveEff, l.yPaintChar - 4, kStandIn)) << "the stand-in opponent";
        // The points and the record are written from x + 10: the inner frame's side (our art,
        // at x) is paper there, so its lines stand left of the text, not under it.
        ASSERT_FALSE(AvMain::mimgBgA.empty()) << "our framed-background art";
        int frameLine = 0;
        // Scans 5 columns by 19 rows, 95 pixels, and counts those that are not the paper colour. A
        // single frame pixel fails the check.
        for (int y = l.y + 42; y <= l.y + 60; ++y) {
            for (int px = l.x + 10; px <= l.x + 14; ++px) frameLine += !shows(px, y, 0xF7E7C6);
        }
        EXPECT_EQ(frameLine, 0) << "the inner frame under the first column";
        // The next pass replaces the instance, and TearDown reaches only the last one, so each
        // lobby is unlinked here.
        lobby().lastScreen.reset();
    }
}

}  // namespace
