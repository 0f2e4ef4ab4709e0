/*
 * Delivers a gift message of the on-head kind and checks the display it creates: it goes into
 * CanvasScreens::showDialog, not currentDialog, and takes itself down after a fixed number of
 * updates. The display needs the own player, so SetUp provides one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/MsgShowGift.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

using requests::deliver;
using requests::Wire;

// Writes the fields in message order: kind, two texts, the number of rewards in one byte, then the
// rewards themselves.
Wire gift(int kind, int n) {
    Wire w;
    w.b(kind).t("Tide spoils").t("The storm gave back");
    w.b(n);
    for (int i = 0; i < n; ++i) w.b(4).t("Kelp bun").s(20 + i).i(i + 1).b(i % 4);
    return w;
}

class GiftOnHeadTest : public ::testing::Test {
protected:
    void SetUp() override {
        T::loadT();
        me = std::make_shared<Player>();
        me->x = 200;
        me->y = 300;
        GameScreenState::player = me;
        CanvasScreens::showDialog.reset();
        CanvasScreens::currentDialog.reset();
    }
    void TearDown() override {
        CanvasScreens::showDialog.reset();
        GameScreenState::player.reset();
    }
    std::shared_ptr<Player> me;
};

// The rewards rise over the own character's head, each a row lower than the one before; the
// display ends 40 updates after the last has risen to the head, or after 200 updates.
TEST_F(GiftOnHeadTest, RisesOverTheHeadAndEndsByItself) {
    struct Case {
        int rewards;
        int speed;
        int endsAfter;
    };
    // Rewards start 24 apart. Two at speed 3 need 24 / 3 = 8 updates, the last of which counts as
    // the first of the 40: 47. Six at speed 4 need 120 / 4 = 30, giving 69. Sixty would need 354,
    // so the limit of 200 ends them.
    for (const Case c : {Case{2, 3, 47}, Case{6, 4, 69}, Case{0, 3, 40}, Case{60, 4, 200}}) {
        SCOPED_TRACE(c.rewards);
        deliver(Cmd_Message::SHOW_GIFT, gift(MsgShowGift::GIFT_ON_HEAD, c.rewards).bytes);
        EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
        const auto shown = std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::showDialog);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->speed, c.speed);
        ASSERT_EQ(shown->yRise.size(), static_cast<size_t>(c.rewards));
        if (c.rewards > 1) {
            EXPECT_EQ(shown->yRise[1], -24);
        }
        // Stops one update short of the end, so ending too early and ending too late both fail.
        for (int k = 1; k < c.endsAfter; ++k) shown->update();
        EXPECT_EQ(CanvasScreens::showDialog, shown) << "still rising";
        shown->update();
        EXPECT_EQ(CanvasScreens::showDialog, nullptr);
    }
}

TEST_F(GiftOnHeadTest, WithoutTheOwnCharacterNothingShows) {
    GameScreenState::player.reset();
    deliver(Cmd_Message::SHOW_GIFT, gift(MsgShowGift::GIFT_ON_HEAD, 2).bytes);
    EXPECT_EQ(CanvasScreens::showDialog, nullptr);
}

}  // namespace
