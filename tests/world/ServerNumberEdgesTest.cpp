// Numbers at the ends of their types and endless names, as a server may send them, through
// the real routes: every change the client shows is exact or held at the end of its type,
// never wrapped, and a name is kept to what a plate over a head can show.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ActorTestSupport.h"
#include "PlayerTestSupport.h"
#include "effects/EffectNum.h"
#include "items/BagMessages.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "skills/DelaySkill.h"
#include "skills/Start_Skill.h"
#include "support/MessageModules.h"
#include "world/CombatMessages.h"
#include "world/Other_Player.h"
#include "world/Player.h"
#include "worldserver/engine/WorldMessages.h"

namespace {

using actortest::Body;
using actortest::deliver;

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

Body& money(Body& body, int64_t coin) {
    for (int shift = 56; shift >= 0; shift -= 8) body.b(static_cast<int>(coin >> shift));
    return body;
}

class ServerNumberEdgesTest : public playertest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        GameScreen::VecNum.removeAllElements();
    }
    void TearDown() override {
        GameScreen::VecNum.removeAllElements();
        PlayerFixture::TearDown();
    }
    static std::vector<std::shared_ptr<EffectNum>> numbers() {
        std::vector<std::shared_ptr<EffectNum>> out;
        for (const auto& e : GameScreen::VecNum) {
            if (auto n = std::dynamic_pointer_cast<EffectNum>(e)) out.push_back(n);
        }
        return out;
    }
    // The bag's money update of the own character: coin, gems, tickets and keys, then the
    // market's three sums.
    static void sendMoney(int64_t coin) {
        Body body;
        body.b(BagMessages::OP_MONEY).b(BagMessages::TARGET_INVENTORY);
        money(body, coin).i(0).s(0).s(0).b(0).b(0).b(0).b(0).i(0).i(0).i(0);
        deliver(Cmd_Message::UPDATE_INVENTORY, body);
    }
};

TEST_F(ServerNumberEdgesTest, ACoinChangeAcrossTheWholeRangeIsShownExactlyAndCountedDown) {
    struct Case {
        int64_t before, after;
        const char* shown;
    };
    for (const Case c :
         {Case{kLongMax, kLongMin, "-18446744073709551615"}, Case{kLongMin, kLongMax, "+18446744073709551615"},
          Case{5, kLongMin, "-9223372036854775813"}}) {
        CanvasScreens::currentScreen = screen;
        GameScreen::VecNum.removeAllElements();
        me->coin = c.before;
        Player::coinTest = c.before;
        Player::valueTestCoin = 0;
        sendMoney(c.after);
        ASSERT_EQ(me->coin, c.after);
        ASSERT_FALSE(numbers().empty()) << c.shown;
        EXPECT_EQ(numbers().front()->strContent, c.shown);
        // The shown sum counts down to the new amount in steps, never past it.
        for (int f = 0; f < 40 && Player::coinTest != me->coin; ++f) {
            frame();
            EXPECT_GE(Player::coinTest, me->coin);
        }
        EXPECT_EQ(Player::coinTest, me->coin) << c.shown;
    }
}

TEST_F(ServerNumberEdgesTest, AnHpChangeFromTheLowestIntIsShownWithoutWrapping) {
    me->Hp = 500;
    me->hOne = 40;
    deliver(Cmd_Message::ADD_HP_EFF, Body().s(1).b(0).i(kIntMin).i(400).s(-1).s(0));
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(numbers()[0]->strContent, "-2147484148");
    EXPECT_EQ(me->Hp, kIntMin);
    deliver(Cmd_Message::ADD_HP_EFF, Body().s(1).b(0).i(kIntMax).i(400).s(-1).s(0));
    ASSERT_EQ(numbers().size(), 2u);
    EXPECT_EQ(numbers()[1]->strContent, "+4294967295");
}

TEST_F(ServerNumberEdgesTest, ALostAmountOfTheLowestIntIsHeldAtTheHighest) {
    auto monster = add(5, MainObject::CAT_MONSTER, 80, 40);
    for (const int kind : {3, 4}) {
        GameScreen::VecNum.removeAllElements();
        deliver(Cmd_Message::EFF_KICH_AN, Body().b(kind).s(0).s(1).b(0).b(0).i(0).s(5).b(1).b(0).i(kIntMin));
        ASSERT_EQ(numbers().size(), 1u) << kind;
        EXPECT_EQ(numbers()[0]->valueNum, kIntMax) << kind;
    }
    (void)monster;
}

TEST_F(ServerNumberEdgesTest, ABuffOfTheLongestTimeHoldsItsCoolDownAtTheHighestInt) {
    deliver(Cmd_Message::BUFF, Body().b(0).s(9).s(1).b(0).s(0).s(0).i(kIntMax).b(0).b(1).s(1).b(0));
    const auto delay = DelaySkill::getDelay(static_cast<int16_t>(Player::HARDCODE_INDEXPASSIVE + 9));
    EXPECT_EQ(delay->value, kIntMax);
    EXPECT_EQ(delay->limit, kIntMax);
}

// A flood of another player's attacks: a few wait their turn, the older ones launch at once,
// and the effects they start stay within the queue's ceiling.
TEST_F(ServerNumberEdgesTest, AFloodOfAttacksPlaysOutInsteadOfWaitingForMinutes) {
    auto tomas = std::make_shared<Other_Player>(21, MainObject::CAT_PLAYER, "Tomas", 60, 60);
    tomas->isInfo = true;
    GameScreenState::vecPlayers.addElement(tomas);
    auto crab = add(10, MainObject::CAT_MONSTER, 80, 60);
    LoadMapScreen::isNextMap = true;
    for (int n = 0; n < 3000; ++n) {
        requests::deliver(
            Cmd_Message::PLAYER_FIRE,
            worldserver::msg::playerFire(21, 0, 800, 400, static_cast<int16_t>(n % 280), {{10, 1, 5, 90}}));
        if (n % 100 == 0) frame();
    }
    // The frame reads the attacks that came since the last one.
    frame();
    EXPECT_GE(tomas->vecSkillFires.size(), Start_Skill::MAX_WAITING - 1) << "the newest wait their turn";
    EXPECT_LE(tomas->vecSkillFires.size(), Start_Skill::MAX_WAITING);
    EXPECT_LE(GameScreen::vecEffTam.size(), GameScreen::MAX_EFFECTS);
    EXPECT_LE(GameScreen::vecEffect.size(), 2 * GameScreen::MAX_EFFECTS);
    LoadMapScreen::isNextMap = false;
    (void)crab;
}

TEST_F(ServerNumberEdgesTest, AnEndlessNameIsCutToItsFirstFortyCharacters) {
    auto tomas = std::make_shared<Other_Player>(21, MainObject::CAT_PLAYER, "", 60, 60);
    GameScreenState::vecPlayers.addElement(tomas);
    const std::string forty = "Bảo Ngư " + std::string(32, 'x');
    requests::deliver(Cmd_Message::CHAR_INFO, worldserver::msg::charInfo(21, forty, 1, 7, 240, 240));
    EXPECT_EQ(tomas->name, forty) << "forty characters stay whole";
    requests::deliver(Cmd_Message::CHAR_INFO,
                      worldserver::msg::charInfo(21, forty + std::string(30000, 'y'), 1, 7, 240, 240));
    EXPECT_EQ(tomas->name, forty);
    EXPECT_LT(tomas->wNameNPC, 400);
}

}  // namespace
