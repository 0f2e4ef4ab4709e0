#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/HuyHieuClanScreen.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"

namespace {

using requests::deliver;
using requests::Wire;
using C = Cmd_Message;

constexpr int kWheel = 3;

class BadgeWheelTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        CanvasScreens::gameScr->Show();
        Interface_Game::isPaintInfoServer = true;
    }
    void TearDown() override {
        if (HuyHieuClanScreen::instance) HuyHieuClanScreen::instance->lastScreen.reset();
        HuyHieuClanScreen::instance.reset();
        Interface_Game::isPaintInfoServer = true;
        TabFixture::TearDown();
    }
    static void open(int coins) {
        deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(0).s(232).s(coins).b(4).s(77).bytes);
    }
};

TEST_F(BadgeWheelTest, TheServerOpensTheWheelWithTheCoinsHeld) {
    open(12);
    const auto wheel = HuyHieuClanScreen::instance;
    ASSERT_TRUE(wheel);
    EXPECT_EQ(CanvasScreens::currentScreen, wheel);
    EXPECT_EQ(wheel->lastScreen, CanvasScreens::gameScr);
    ASSERT_TRUE(wheel->potionQuay);
    EXPECT_EQ(wheel->potionQuay->typeObject, 4);
    EXPECT_EQ(wheel->potionQuay->ID, 232);
    EXPECT_EQ(wheel->potionQuay->numPotion, 12);
    EXPECT_EQ(wheel->potionQuay->idIcon, 77);
    EXPECT_FALSE(wheel->potionQuay->isShop);
    EXPECT_EQ(wheel->StepQuaySo, 0);

    // Another opening replaces the wheel.
    open(3);
    EXPECT_NE(HuyHieuClanScreen::instance, wheel);
    EXPECT_EQ(HuyHieuClanScreen::instance->potionQuay->numPotion, 3);
}

TEST_F(BadgeWheelTest, EachResultStartsASpinAndTheTickerReturnsWhenItEnds) {
    open(12);
    const auto wheel = HuyHieuClanScreen::instance;
    struct Case {
        const char* name;
        Wire body;
        int coins;
        bool won;
    };
    const Case cases[] = {
        {"a badge", Wire().b(kWheel).b(1).s(11).s(905).b(9), 11, true},
        {"nothing", Wire().b(kWheel).b(1).s(10).s(-1), 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wheel->tickAction = 40;
        deliver(C::HUY_HIEU_CLAN_VIP, c.body.bytes);
        EXPECT_EQ(wheel->potionQuay->numPotion, c.coins);
        EXPECT_EQ(wheel->isThanhCong, c.won);
        EXPECT_EQ(wheel->StepQuaySo, LuckyScreen::STEP_BEGIN);
        EXPECT_EQ(wheel->tickAction, 0);
        EXPECT_FALSE(Interface_Game::isPaintInfoServer);
        if (c.won) {
            ASSERT_TRUE(wheel->potionNhan);
            EXPECT_EQ(wheel->potionNhan->typeObject, 9);
            EXPECT_EQ(wheel->potionNhan->ID, -1);
            EXPECT_EQ(wheel->potionNhan->idIcon, 905);
        }
        // The spin plays while the wheel is current, then the ticker is back.
        for (int i = 0; i < 400 && wheel->StepQuaySo != 0; ++i) tick();
        EXPECT_EQ(wheel->StepQuaySo, 0);
        EXPECT_TRUE(Interface_Game::isPaintInfoServer);
    }
}

TEST_F(BadgeWheelTest, ResultsWithoutAWheelAndCutMessagesChangeNothing) {
    deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(1).s(11).s(905).b(9).bytes);
    EXPECT_FALSE(HuyHieuClanScreen::instance);
    EXPECT_TRUE(Interface_Game::isPaintInfoServer);

    deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(0).s(232).s(12).b(4).bytes);
    EXPECT_FALSE(HuyHieuClanScreen::instance) << "an opening cut short opens nothing";

    open(12);
    const auto wheel = HuyHieuClanScreen::instance;
    deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(1).s(11).s(905).bytes);
    EXPECT_EQ(wheel->potionQuay->numPotion, 12) << "a result without its badge kind is dropped whole";
    EXPECT_EQ(wheel->StepQuaySo, 0);
    deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(7).bytes);
    EXPECT_EQ(HuyHieuClanScreen::instance, wheel);
}

// The wheel holds its spin button and its close alone: taps where the lucky wheel keeps its
// buy, spin and multi-spin buttons do nothing, a spin always asks how many first, and while a
// spin plays the spin button takes no tap.
TEST_F(BadgeWheelTest, OnlyItsOwnButtonsAndNoSpinWithoutTheCountQuestion) {
    CanvasDisplay::isTouch = true;
    // A screen tall enough for the whole panel: on a lower one the panel gives way to its title
    // and the spin button moves up beside the lucky wheel's last place.
    canvasfake::setScreen(kW, 275);
    measure();
    open(12);
    const auto wheel = HuyHieuClanScreen::instance;
    ASSERT_TRUE(wheel && wheel->cmdQuay && wheel->cmdClose);
    ASSERT_EQ(wheel->vecCmd.size(), 2);
    EXPECT_EQ(wheel->vecCmd.elementAt(0), wheel->cmdQuay);
    EXPECT_EQ(wheel->vecCmd.elementAt(1), wheel->cmdClose);
    const auto spins = [this] { return sentHex(C::HUY_HIEU_CLAN_VIP).size(); };
    // The lucky wheel's button places on this screen size.
    const int bx = MotherCanvas::hw + 90, by = MotherCanvas::hh - 49, pitch = 43;
    for (const int y : {by + pitch + 5, by + 2 * pitch}) {
        tap(bx, y);
        EXPECT_EQ(spins(), 0u) << "at y " << y;
        EXPECT_FALSE(CanvasScreens::subDialog);
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }
    tap(wheel->cmdQuay->xCmd, wheel->cmdQuay->yCmd);
    const auto ask = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::subDialog);
    ASSERT_TRUE(ask && ask->tfInput) << "the spin button asks how many";
    EXPECT_EQ(spins(), 0u);
    answerAmount("1");
    EXPECT_EQ(spins(), 1u);

    deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(kWheel).b(1).s(11).s(905).b(9).bytes);
    ASSERT_NE(wheel->StepQuaySo, 0);
    // The first tap stops the run; the next finds the wheel turning.
    tap(wheel->cmdQuay->xCmd, wheel->cmdQuay->yCmd);
    ASSERT_FALSE(HuyHieuClanScreen::isRunningOpenXu);
    tap(wheel->cmdQuay->xCmd, wheel->cmdQuay->yCmd);
    EXPECT_FALSE(CanvasScreens::subDialog) << "no count question while the wheel turns";
    EXPECT_EQ(spins(), 1u);
}

// With keys, the selection walks the wheel's own two buttons; fire on the first selection
// closes rather than spins.
TEST_F(BadgeWheelTest, KeysReachOnlyTheWheelsOwnButtons) {
    CanvasDisplay::isTouch = false;
    open(12);
    const auto wheel = HuyHieuClanScreen::instance;
    ASSERT_EQ(wheel->vecCmd.size(), 2);
    EXPECT_EQ(wheel->idSelect, 1);
    key(-5);
    EXPECT_TRUE(sentHex(C::HUY_HIEU_CLAN_VIP).empty());
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
}

TEST_F(BadgeWheelTest, TheCloseCommandGoesBackToTheGame) {
    open(12);
    const auto wheel = HuyHieuClanScreen::instance;
    ASSERT_TRUE(wheel->cmdClose);
    wheel->cmdClose->perform();
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
}

}  // namespace
