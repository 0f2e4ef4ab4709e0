/*
 * Delivers map-related server messages and checks what they change: experience totals, the reply
 * to a map link, the screen tint and view mode, drops claimed by a giant, and gift bubbles over
 * players. The fixture adds one player with id 1 to the shared game state, and tests place further
 * actors beside it. Each test builds a body, passes it to deliver and then reads the statics, the
 * screen or the actors. Several tests send a cut or unmatched message as well, to pin down what
 * must stay unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/PopupChat.h"
#include "world/ActorTestSupport.h"
#include "world/BigBossPrimeval.h"
#include "world/Item_Drop.h"
#include "world/Player.h"

// Map, training, drop and area-gift messages, each delivered through the real dispatcher.
namespace {

using actortest::Body;
using actortest::deliver;

class MapMessagesTest : public actortest::ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // The base SetUp runs before this line and the base TearDown after gameScr is cleared, so
        // the fixture's own additions are undone in reverse order.
        CanvasScreens::gameScr = screen;
        me = std::make_shared<Player>();
        me->ID = 1;
        me->x = me->toX = 60;
        me->y = me->toY = 60;
        me->isInfo = true;
        GameScreenState::player = me;
        // The player has to be in the list as well as in the player slot, since gift messages look
        // their targets up by id among the map's actors.
        GameScreenState::vecPlayers.addElement(me);
    }
    void TearDown() override {
        CanvasScreens::gameScr = nullptr;
        ActorFixture::TearDown();
    }
    // A zone change: zone, view mode, position, HP and MP, backdrop id and height.
    static Body changeArea(int viewMode) {
        // The position repeats the (60, 60) where the player already stands.
        return Body().b(0).b(viewMode).s(60).s(60).i(100).i(100).i(50).i(50).b(1).s(120);
    }
    std::shared_ptr<Player> me;
};

TEST_F(MapMessagesTest, TrainingExperienceArrivesWholeOrNotAtAll) {
    deliver(Cmd_Message::GET_XP_MAP_TRAIN, Body().i(1200).i(5000));
    EXPECT_EQ(LoadMap::currentXp, 1200);
    EXPECT_EQ(LoadMap::maxXp, 5000);
    // The first number is whole and the second is cut. A handler that stored each value as soon as
    // it was read would leave currentXp at 1300.
    deliver(Cmd_Message::GET_XP_MAP_TRAIN, Body().i(1300).s(1));
    EXPECT_EQ(LoadMap::currentXp, 1200) << "a cut body changes nothing";
    EXPECT_EQ(LoadMap::maxXp, 5000);
}

TEST_F(MapMessagesTest, TheMapLinkIsTakenOnlyByAStandingCharacterNotAttackingOnItsOwn) {
    struct Case {
        const char* what;
        int8_t action;
        int8_t autoFire;
        bool answers;
    };
    // Each refused case breaks one condition and keeps the other, so the action check and the
    // auto-attack check are tested separately.
    for (const Case c :
         {Case{"standing", MainObject::AC_STAND, 0, true}, Case{"walking", MainObject::AC_MOVE, 0, false},
          Case{"attacking on its own", MainObject::AC_STAND, 1, false},
          Case{"casting", MainObject::AC_FIRE, 0, false}}) {
        // A new capture for each case keeps the reply sent in the standing case out of the later
        // counts.
        requests::RequestCapture capture;
        me->Action = c.action;
        Player::AutoFireCur = c.autoFire;
        deliver(Cmd_Message::OK_CHANGE_MAP_LINK, Body());
        const auto sent = sentOf(capture, Cmd_Message::OK_CHANGE_MAP_LINK);
        // An assert rather than an expect, because sent[0] is read below when an answer is due.
        ASSERT_EQ(sent.size(), c.answers ? 1u : 0u) << c.what;
        if (c.answers) {
            EXPECT_TRUE(sent[0].body.empty());
        }
    }
}

TEST_F(MapMessagesTest, AChangeOfZoneEndsTheTintAndSetsTheViewModeThroughTheGameScreen) {
    // Sets a tint first; without it, the zeros checked after the zone change would prove nothing.
    deliver(Cmd_Message::VONG_SINH_TU, Body().b(0).s(10).s(20).s(30).s(40).i(0x112233));
    ASSERT_EQ(screen->wRec, 30);
    ASSERT_EQ(screen->colorRec, 0x112233);
    deliver(Cmd_Message::CHANGE_AREA, changeArea(GameScreen::VIEW_KHANGIA));
    EXPECT_EQ(screen->xRec, 0);
    EXPECT_EQ(screen->wRec, 0);
    EXPECT_EQ(screen->colorRec, 0);
    EXPECT_FALSE(screen->isFullScreen);
    // The spectator gets its camera menu and exit on the soft keys.
    EXPECT_EQ(GameScreen::typeViewPlayer, GameScreen::VIEW_KHANGIA);
    EXPECT_EQ(screen->left, screen->cmdSettingView);
    EXPECT_EQ(screen->right, screen->cmdExitView);
    EXPECT_TRUE(GameScreen::isSetObjdDefault);
}

TEST_F(MapMessagesTest, APrimevalDropFliesToTheGiantOfItsTypeOrGoes) {
    // The drop message takes effect on this kind of map, so specMap must be set before it is
    // delivered.
    LoadMap::specMap = LoadMap::MAP_PHO_BANG_PRIMEVAL;
    auto red = std::make_shared<BigBossPrimeval>(1);
    // The giant of type 0 is listed first, so code that simply took the first giant would fail the
    // check against red.
    GameScreen::vecBigBossPrimeval.addElement(std::make_shared<BigBossPrimeval>(0));
    GameScreen::vecBigBossPrimeval.addElement(red);
    auto toRed = std::make_shared<Item_Drop>(301, MainObject::CAT_POTION, "Quả dừa", 80, 60, 2, 0);
    auto lost = std::make_shared<Item_Drop>(302, MainObject::CAT_POTION, "Quả dừa", 90, 60, 2, 0);
    GameScreenState::vecPlayers.addElement(toRed);
    GameScreenState::vecPlayers.addElement(lost);
    deliver(Cmd_Message::GET_ITEM_MAP_PRIMEVAL, Body().s(301).b(MainObject::CAT_POTION).b(1));
    EXPECT_EQ(toRed->bossLittle, red);
    EXPECT_FALSE(toRed->isRemove);
    // Neither giant has type 5, so the drop is removed instead of waiting on the map without a
    // target.
    deliver(Cmd_Message::GET_ITEM_MAP_PRIMEVAL, Body().s(302).b(MainObject::CAT_POTION).b(5));
    EXPECT_TRUE(lost->isRemove) << "no giant of type 5";

    // Elsewhere the message is not for this map.
    LoadMap::specMap = LoadMap::MAP_NORMAL;
    auto kept = std::make_shared<Item_Drop>(303, MainObject::CAT_POTION, "Quả dừa", 70, 60, 2, 0);
    GameScreenState::vecPlayers.addElement(kept);
    // This repeats the type that removed drop 302, so the different result comes from specMap
    // alone.
    deliver(Cmd_Message::GET_ITEM_MAP_PRIMEVAL, Body().s(303).b(MainObject::CAT_POTION).b(5));
    EXPECT_FALSE(kept->isRemove);
    EXPECT_FALSE(kept->bossLittle);
}

TEST_F(MapMessagesTest, AreaGiftsShowARewardBubbleOverEachPlayerFound) {
    auto tomas = placed(4, MainObject::CAT_PLAYER, 90, 60);
    auto monster = placed(5, MainObject::CAT_MONSTER, 100, 60);
    Body b;
    // The count is followed by four values for each gift, the first being the receiver's id. One
    // of the three ids belongs to a player on the map.
    b.b(3);
    b.s(4).s(12).b(4).s(7);   // Tomas
    b.s(5).s(13).b(4).s(1);   // a monster of the same id is no player
    b.s(66).s(14).b(4).s(2);  // not on the map
    deliver(Cmd_Message::LIST_ITEM_GIFT_AREA, b);
    ASSERT_TRUE(tomas->chat);
    EXPECT_EQ(tomas->chat->isEmotion, PopupChat::E_ITEM);
    EXPECT_EQ(tomas->chat->x, 90);
    EXPECT_FALSE(monster->chat);
    EXPECT_FALSE(me->chat);
    // A cut list shows the gifts read before the cut.
    deliver(Cmd_Message::LIST_ITEM_GIFT_AREA, Body().b(2).s(1).s(12).b(4).s(7).s(4));
    EXPECT_TRUE(me->chat);
}

}  // namespace
