#include <gtest/gtest.h>

#include <memory>

#include "PlayerTestSupport.h"
#include "net/Cmd_Message.h"
#include "world/MainMonster.h"

// A tap on a monster or a hotkey with a monster in focus starts the own player's attack.
namespace {

using playertest::PlayerFixture;
using requests::RequestCapture;

class MonsterAttackTest : public PlayerFixture {
protected:
    std::shared_ptr<MainMonster> realMonster(int16_t id, int x, int y) {
        auto m = std::make_shared<MainMonster>(id, x, y);
        m->isInfo = true;
        m->Hp = m->maxHp = 100;
        GameScreenState::vecPlayers.addElement(m);
        return m;
    }
    static int fires(const RequestCapture& cap) {
        int n = 0;
        for (const auto& s : cap.sent()) n += s.command == Cmd_Message::PLAYER_FIRE;
        return n;
    }
};

// The tap takes the first ready slot; the hotkey names its slot. Either way one attack request
// names the monster.
void expectOneAttackOnTheCrab(const RequestCapture& cap) {
    int n = 0;
    for (const auto& s : cap.sent()) n += s.command == Cmd_Message::PLAYER_FIRE;
    EXPECT_EQ(n, 1);
    ASSERT_FALSE(cap.sent().empty());
    EXPECT_EQ(cap.sent().back().body, (requests::Bytes{0, 51, 1, 1, 0, 31}));
}

TEST_F(MonsterAttackTest, ATapOnAMonsterInFocusFiresAtIt) {
    const auto crab = realMonster(31, 80, 36);
    GameScreenState::objFocus = crab;
    learn(51, Skill_Info::SKILL_ACTIVE, 0, 0);
    RequestCapture cap;
    crab->setTouchPoint();
    expectOneAttackOnTheCrab(cap);
}

TEST_F(MonsterAttackTest, AHotkeyWithAMonsterInFocusFiresAtIt) {
    const auto crab = realMonster(31, 80, 36);
    GameScreenState::objFocus = crab;
    learn(51, Skill_Info::SKILL_ACTIVE, 0, 0);
    RequestCapture cap;
    crab->setFireObject(0);
    expectOneAttackOnTheCrab(cap);
}

TEST_F(MonsterAttackTest, ADeadMonsterIsNotAttacked) {
    const auto crab = realMonster(32, 80, 36);
    GameScreenState::objFocus = crab;
    learn(51, Skill_Info::SKILL_ACTIVE, 0, 0);
    crab->Action = MainObject::AC_DIE;
    RequestCapture cap;
    crab->setTouchPoint();
    crab->setFireObject(0);
    EXPECT_EQ(fires(cap), 0);
}

}  // namespace
