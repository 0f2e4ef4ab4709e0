#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "base/CRes.h"
#include "net/Cmd_Message.h"
#include "scene/Interface_Game.h"
#include "skills/DelaySkill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Start_Skill.h"

// Where the own player stands when its skill goes and what it sends, as the hotkey's start and
// the player's frames reach the launch: range and line, the approach points, the walk, the
// melee step, the map kinds and the pose-only use.
namespace {

using playertest::PlayerFixture;

class PlayerLaunchEdgesTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
        me->Mp = me->maxMp = 200;
        // Slow enough that no approach point lies within a walk of two frames.
        me->vMax = 2;
        skill = learn(7, Skill_Info::SKILL_ACTIVE, 0, 0);
    }
    // A fresh target at (x, y) with the own player at (px, py), nothing walking.
    std::shared_ptr<MainObject> standOff(int px, int py, int x, int y) {
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        me->x = me->toX = px;
        me->y = me->toY = py;
        me->posTransRoad.clear();
        me->isMoveNor = false;
        me->Action = MainObject::AC_STAND;
        me->skillCurrent = nullptr;
        me->Mp = 200;
        Player::delaySkill.clear();
        const auto t = monster(21, x, y);
        GameScreenState::objFocus = t;
        return t;
    }
    // Forgets what was sent so far.
    void clearSent() { base = capture.sent().size(); }
    std::vector<requests::Sent> sent() const {
        const auto all = capture.sent();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(base, all.size())), all.end()};
    }
    int fires() const {
        int n = 0;
        for (const auto& s : sent()) n += s.command == Cmd_Message::PLAYER_FIRE;
        return n;
    }
    // Where left of the target, nearly level with it, the player stands to be `distance` away
    // as the launch measures distances.
    static std::pair<int, int> leftAt(int distance) {
        for (int dy = 0; dy <= 12; ++dy) {
            for (int dx = distance - 8; dx <= distance + 8; ++dx) {
                if (MainObject::getDistance(0, 0, dx, dy) == distance) return {-dx, dy};
            }
        }
        ADD_FAILURE() << "no offset " << distance << " away";
        return {-distance, 0};
    }
    // An offset of about 40 px from the target whose angle, as the launch measures it, is `angle`.
    static std::pair<int, int> offsetAt(int angle) {
        for (int r = 36; r <= 44; ++r) {
            for (int dx = -r; dx <= r; ++dx) {
                for (int dy = -r; dy <= r; ++dy) {
                    if (MainObject::getDistance(0, 0, dx, dy) == r && CRes::angle(dx, dy) == angle) return {dx, dy};
                }
            }
        }
        ADD_FAILURE() << "no offset at " << angle;
        return {0, 0};
    }

    std::shared_ptr<Skill_Info> skill;
    requests::RequestCapture capture;
    size_t base = 0;
};

TEST_F(PlayerLaunchEdgesTest, TheFirstStepLaunchesOnlyInRangeAndInLine) {
    struct Case {
        const char* name;
        int angle;  // of the player as seen from the target; -1: straight left at `distance`
        int distance;
        bool launches;
    };
    const Case cases[] = {
        // clang-format off
        {"exactly the range away", -1, 60, false}, {"one pixel inside the range", -1, 59, true},
        {"45 degrees", 45, 0, true},               {"46 degrees", 46, 0, false},
        {"134 degrees", 134, 0, false},            {"135 degrees", 135, 0, true},
        {"225 degrees", 225, 0, true},             {"226 degrees", 226, 0, false},
        {"314 degrees", 314, 0, false},            {"315 degrees", 315, 0, true},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSent();
        const auto [dx, dy] = c.angle < 0 ? leftAt(c.distance) : offsetAt(c.angle);
        const auto t = standOff(120 + dx, 72 + dy, 120, 72);
        ASSERT_TRUE(me->beginPlayerFire(skill));
        EXPECT_EQ(fires(), c.launches ? 1 : 0);
        if (!c.launches) {
            EXPECT_EQ(me->skillCurrent->indexMove, 1) << "a first approach move";
        }
    }
}

TEST_F(PlayerLaunchEdgesTest, TheThirdStepLaunchesWhereverThePlayerStands) {
    const auto t = standOff(36, 72, 150, 72);
    ASSERT_TRUE(me->beginPlayerFire(skill));
    EXPECT_EQ(fires(), 0);
    // Each time the walk is over, with the player back where it started, far from the target.
    for (int move = 1; move <= 2; ++move) {
        SCOPED_TRACE(move);
        ASSERT_TRUE(me->skillCurrent);
        EXPECT_EQ(me->skillCurrent->indexMove, move);
        me->x = me->toX = 36;
        me->posTransRoad.clear();
        me->isMoveNor = false;
        frame();
    }
    EXPECT_EQ(fires(), 1) << "the third step goes, 114 px away";
}

TEST_F(PlayerLaunchEdgesTest, WithEveryApproachPointBlockedThePlayerWalksStraightRightOfTheTarget) {
    // Only cell (6, 2) is open; the player stands 64 px right of the target.
    LoadMap::mapType.assign(60, LoadMap::T_MAP_STAND);
    LoadMap::mapType[2 * 10 + 6] = LoadMap::T_MAP_NORMAL;
    const auto t = standOff(184, 60, 120, 60);
    me->xStopMove = 5;
    me->yStopMove = 7;
    ASSERT_TRUE(me->beginPlayerFire(skill));
    EXPECT_EQ(fires(), 0);
    // The fallback at 1.024 times the last radius (40): (120 + 40, 60), a step away.
    EXPECT_EQ(me->toX, 160);
    EXPECT_EQ(me->toY, 60);
    EXPECT_TRUE(me->isMoveNor);
    EXPECT_TRUE(me->posTransRoad.empty());
    EXPECT_EQ(me->xStopMove, 0) << "the stop point is cleared";
    EXPECT_EQ(me->yStopMove, 0);
}

TEST_F(PlayerLaunchEdgesTest, AWalkOfMoreThanSixteenCellsGivesTheUseUp) {
    // A long open row: the approach point lies 53 px left of the target.
    LoadMap::mapW = 40;
    LoadMap::maxWMap = 960;
    LoadMap::mapType.assign(40 * 6, LoadMap::T_MAP_NORMAL);
    for (const int cells : {16, 17}) {
        SCOPED_TRACE(std::to_string(cells) + " cells");
        int tx = -1;
        for (int x = 100; x < 900 && tx < 0; ++x) {
            const auto path = LoadMap::updateFindRoad((x - 53) / 24, 60 / 24, 12 / 24, 60 / 24, 16, me.get());
            if (static_cast<int>(path.size()) == cells) tx = x;
        }
        ASSERT_GE(tx, 0);
        clearSent();
        standOff(12, 60, tx, 60);
        ASSERT_TRUE(me->beginPlayerFire(skill));
        const int mana = me->Mp;
        if (cells == 16) {
            EXPECT_FALSE(me->posTransRoad.empty()) << "the walk starts";
            continue;
        }
        EXPECT_TRUE(me->posTransRoad.empty());
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(fires(), 0) << "no attack is sent";
        EXPECT_EQ(me->Mp, mana);
        EXPECT_FALSE(me->skillCurrent && !me->skillCurrent->isRemove) << "the use is given up";
    }
}

TEST_F(PlayerLaunchEdgesTest, AMeleeAttackerStepsAroundItsTargetUpToItsReach) {
    struct Case {
        const char* name;
        int8_t clazz;
        int tx, ty;  // the target, the player standing at (36, 36)
        int8_t map;
        bool steps;
    };
    const Case cases[] = {
        {"a fighter 32 px away", MainObject::CLASS_FIGHTER, 66, 48, 0, true},
        {"a fighter 33 px away", MainObject::CLASS_FIGHTER, 65, 53, 0, false},
        {"a gunner 48 px away", MainObject::CLASS_GUNNER, 80, 56, 0, true},
        {"a gunner 49 px away", MainObject::CLASS_GUNNER, 81, 57, 0, false},
        {"a fighter 32 px away at sea", MainObject::CLASS_FIGHTER, 66, 48, LoadMap::MAP_SEA, false},
    };
    for (const Case& c : cases) {
        for (int seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            CRes::r.r.seed(seed);
            clearSent();
            LoadMap::specMap = c.map;
            me->clazz = c.clazz;
            const auto t = standOff(36, 36, c.tx, c.ty);
            // At sea only the sea skills go.
            const auto used = c.map == LoadMap::MAP_SEA ? learn(8, Skill_Info::SKILL_ACTIVE_SEA, 1, 1) : skill;
            ASSERT_EQ(me->getDistance(t->x, t->y) <= 32 ||
                          (c.clazz == MainObject::CLASS_GUNNER && me->getDistance(t->x, t->y) <= 48),
                      c.steps || c.map == LoadMap::MAP_SEA);
            ASSERT_TRUE(me->beginPlayerFire(used));
            ASSERT_EQ(fires(), 1);
            const bool moved = me->x != 36 || t->x != c.tx;
            EXPECT_EQ(moved, c.steps);
            EXPECT_EQ(me->y, 36) << "only x changes";
            EXPECT_EQ(t->y, c.ty);
        }
    }
    LoadMap::specMap = 0;
}

TEST_F(PlayerLaunchEdgesTest, ALaunchPaysStartsTheCoolDownAndFlashesTheComboButNotOnATrainingMap) {
    for (const int8_t map : {int8_t{0}, LoadMap::MAP_TRAIN}) {
        SCOPED_TRACE(map == 0 ? "an ordinary map" : "a training map");
        clearSent();
        LoadMap::specMap = map;
        standOff(80, 72, 120, 72);
        Player::indexCombo = 2;
        Interface_Game::indexEffCombo = -1;
        Interface_Game::frameCombo = 5;
        ASSERT_TRUE(me->beginPlayerFire(skill));
        EXPECT_EQ(me->Action, MainObject::AC_FIRE) << "the pose plays";
        if (map == LoadMap::MAP_TRAIN) {
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(me->Mp, 200);
            EXPECT_TRUE(DelaySkill::getDelay(0)->isCoolDown()) << "no cool-down";
            EXPECT_EQ(Player::indexCombo, 2);
            EXPECT_EQ(Interface_Game::indexEffCombo, -1);
            EXPECT_EQ(Interface_Game::frameCombo, 5);
        } else {
            EXPECT_EQ(fires(), 1);
            EXPECT_LT(me->Mp, 200);
            EXPECT_GT(DelaySkill::getDelay(0)->value, 0);
            EXPECT_EQ(Player::indexCombo, 3);
            EXPECT_EQ(Interface_Game::indexEffCombo, 3) << "the HUD flashes the new step";
            EXPECT_EQ(Interface_Game::frameCombo, 0);
        }
    }
    LoadMap::specMap = 0;
}

TEST_F(PlayerLaunchEdgesTest, APoseOnlyUsePlaysThePoseAlone) {
    const auto t = standOff(80, 72, 120, 72);
    auto show = std::make_shared<MainSkill>(int16_t{7}, int16_t{3});
    show->typeBuff = MainSkill::BUFF_SHOW;
    show->mana = 30;
    mVector<std::shared_ptr<Object_Effect_Skill>> recs;
    recs.addElement(std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject));
    me->skillCurrent = std::make_shared<Start_Skill>(me, recs, show);
    Player::indexCombo = 2;
    frame();
    for (const auto& m : sent()) {
        EXPECT_NE(m.command, Cmd_Message::PLAYER_FIRE);
        EXPECT_NE(m.command, Cmd_Message::BUFF);
    }
    EXPECT_EQ(me->Mp, 200);
    EXPECT_EQ(Player::indexCombo, 2);
    EXPECT_TRUE(me->plashNow) << "the pose plays";
}

}  // namespace
