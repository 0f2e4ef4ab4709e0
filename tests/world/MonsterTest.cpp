/*
 * Steps monsters by hand through creation, wandering, attacks, death and revival, and checks
 * positions, actions, frames and posted effects. The helpers store a template in the static table
 * first, because createMonster picks the class and look from it, and then put the monster in
 * vecPlayers, where it can be found by id and type. Time moves only when a test advances gameTick
 * and timeNow, so frames counted by update calls and waits measured on the clock can be tested
 * apart. The second fixture sends real message bytes through the global handler and lets a game
 * screen run the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../engine/DrawingTestSupport.h"
#include "WorldFixture.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "support/MessageModules.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Start_Skill.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/text/T.h"
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"
#include "world/MonsterHuman.h"
#include "world/MonsterWalk.h"
#include "world/Pet.h"

namespace {

using worldtest::WorldFixture;
using MO = MainObject;
using Targets = mVector<std::shared_ptr<Object_Effect_Skill>>;

class MonsterTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Templates are cached in a static table, so those of an earlier test are dropped before
        // this one stores its own.
        MainMonster::resetStatics();
    }

    // A loaded strip template of that kind.
    static void stripTemplate(int id, int kind, int icon = 40) {
        auto t = std::make_shared<CatalogyMonster>(id, 12, 500, static_cast<int8_t>(kind), "Rùa Đá", 0, 30, 0);
        t->idIcon = static_cast<int16_t>(icon);
        MainMonster::hashMonsterTemplate.put(std::to_string(id), t);
    }
    // The template id is 500 plus the kind, so kinds do not overwrite each other: kind 12 uses 512
    // and kind -4 uses 496. The start point becomes the anchor the monster is later pulled back
    // to.
    static std::shared_ptr<MonsterWalk> walker(int id, int kind, int x = 60, int y = 60) {
        stripTemplate(500 + kind, kind);
        auto m = std::dynamic_pointer_cast<MonsterWalk>(
            MainMonster::createMonster(static_cast<int16_t>(id), x, y, static_cast<int16_t>(500 + kind)));
        m->Hp = m->maxHp;
        m->isInfo = true;
        GameScreenState::vecPlayers.addElement(m);
        return m;
    }
    // Every call replaces template 77 with one wearing the given body, so a monster made earlier
    // keeps its look only through what it already took over. A slot of -1 is empty.
    static std::shared_ptr<MonsterHuman> human(int id, int body, int lvThongThao = 0) {
        auto t = std::make_shared<CatalogyMonster>(77, 20, 900, 0, "Hải Tặc Mù", 1, 48, 1);
        t->head = 5;
        t->hair = 6;
        t->mWearing.assign(8, -1);
        t->mWearing[MO::WEAR_BODY] = static_cast<int16_t>(body);
        MainMonster::hashMonsterTemplate.put("77", t);
        auto m =
            std::dynamic_pointer_cast<MonsterHuman>(MainMonster::createMonster(static_cast<int16_t>(id), 60, 60, 77));
        if (lvThongThao > 0) {
            // The name gets its level suffix when the template is loaded again, so the level has
            // to be set before that call.
            m->LvThongThao = lvThongThao;
            m->loadInfoAgain(t);
        }
        m->isInfo = true;
        GameScreenState::vecPlayers.addElement(m);
        return m;
    }
    static Targets targetsOf(const std::shared_ptr<MainObject>& o) {
        Targets t;
        // A target is named by id and type, not by pointer, so the object must be on the map to be
        // found when the use is carried out.
        t.addElement(std::make_shared<Object_Effect_Skill>(o->ID, o->typeObject));
        return t;
    }
    // Skill effects of the skill posted so far: those started and those still queued.
    static int skillEffects(const std::shared_ptr<MainSkill>& skill) {
        // An effect is first queued in vecEffTam and moves to vecEffect when the screen takes it
        // in, so counting one list alone could miss it.
        int n = 0;
        for (const auto* list : {&GameScreen::vecEffect, &GameScreen::vecEffTam}) {
            for (const auto& e : *list) {
                // The skill is compared by pointer, so two skills built with the same id are
                // counted apart.
                if (auto s = std::dynamic_pointer_cast<Effect_Skill>(e); s && s->skill == skill) ++n;
            }
        }
        return n;
    }
    // Moves only the frame counter, which wraps from 11999 to 0, and the clock, by 16 ms a step.
    // The monster itself moves only when update is called.
    static void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
            MotherCanvas::timeNow += 16;
        }
    }
};

TEST_F(MonsterTest, CreateMonsterPicksTheDrawingOfTheTemplateAndNothingFromAPlaceholder) {
    stripTemplate(10, MainMonster::MONSTER_MOVE_234);
    EXPECT_NE(std::dynamic_pointer_cast<MonsterWalk>(MainMonster::createMonster(1, 10, 10, 10)), nullptr);
    auto h = human(2, 700);
    EXPECT_EQ(h->typeObject, MO::CAT_MONSTER);
    EXPECT_EQ(h->hOne, 48);
    // Not cached: a placeholder is asked for, and no monster is made from it.
    EXPECT_EQ(MainMonster::createMonster(3, 10, 10, 999), nullptr);
    EXPECT_FALSE(MainMonster::hashMonsterTemplate.get("999")->isTemplate);
}

TEST_F(MonsterTest, KindsWithoutAFrameTableFallBackToTheDefaultOne) {
    // Unknown kinds come from above, below and between the known ones. Painting them over 40
    // frames makes sure the fallback table can be played without a negative frame.
    for (int kind : {7, 13, 99, -4, 22}) {
        SCOPED_TRACE(kind);
        auto m = walker(kind + 100, kind);
        EXPECT_EQ(m->mActionMonSter, MonsterWalk::mMon12);
        EXPECT_EQ(m->nFrame, MonsterWalk::DEFAULT_FRAMES);
        testsupport::RecordingGraphics g;
        for (int i = 0; i < 40; ++i) {
            tick();
            m->update();
            m->paint(g);
            ASSERT_GE(m->getFrameMonster(), 0);
        }
    }
}

TEST_F(MonsterTest, KindTableSetsFramesTablesAndShadows) {
    struct Case {
        int kind;
        int frames;
        // Tables are compared by content, so the pointer only names the expected one.
        const MonsterWalk::Table* table;
        int shadow;
        bool fly;
    };
    const Case cases[] = {
        {0, 5, &MonsterWalk::mMon12, -1, false},      {2, 8, &MonsterWalk::mMon2345, -1, false},
        {12, 6, &MonsterWalk::mMon23, 0, true},       {15, 9, &MonsterWalk::mMonBrawler, 1, false},
        {16, 6, &MonsterWalk::mMon1232, 3, false},    {19, 2, &MonsterWalk::mMonTru, 0, false},
        {20, 1, &MonsterWalk::mMonBanhKem, 2, false}, {21, 5, &Pet::mDog, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto m = walker(c.kind + 1, c.kind);
        EXPECT_EQ(m->nFrame, c.frames);
        EXPECT_EQ(m->mActionMonSter, *c.table);
        EXPECT_EQ(m->typeShadow, c.shadow);
        EXPECT_EQ(m->isFly, c.fly);
        // Every frame a table shows lies in the strip.
        for (const auto& row : m->mActionMonSter) {
            // With a single frame, as for kind 20, no entry may be above 0.
            for (int fr : row) EXPECT_LT(fr, m->nFrame);
        }
    }
}

// The look depends on more than the kind. Kind 14 gets shadow 2 with icon 34 but shadow 1 with
// icon 59, and kind 18 gives dyShadow -1 for template 114 but -6 for template 121.
TEST_F(MonsterTest, PicturesAndTemplatesWithSettingsOfTheirOwn) {
    struct Case {
        int idTemplate, kind, icon;
        int shadow, dyShadow, ysai, addEff;
    };
    const Case cases[] = {
        {601, 4, 35, 2, -5, 0, 1},    // ice golem
        {602, 14, 34, 2, -5, 0, 2},   // snowy bingo
        {603, 14, 59, 1, -1, -4, 0},  // other bingo picture
        {75, 0, 40, 2, -12, -4, 0},   // fixed template settings, kept by a plain kind
        {114, 18, 40, 0, -1, 0, 0},   // overridden by the kind
        {98, 17, 40, 0, -1, 0, 2},   {121, 18, 40, 2, -6, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idTemplate);
        stripTemplate(c.idTemplate, c.kind, c.icon);
        auto m = std::dynamic_pointer_cast<MonsterWalk>(
            MainMonster::createMonster(1, 60, 60, static_cast<int16_t>(c.idTemplate)));
        EXPECT_EQ(m->typeShadow, c.shadow);
        EXPECT_EQ(m->dyShadow, c.dyShadow);
        EXPECT_EQ(m->ysai, c.ysai);
        EXPECT_EQ(m->isAddEff, c.addEff);
    }
    // This replaces the whole list. isCritter is read straight after createMonster, so the list
    // has to be filled before the monster is made.
    GameScreen::listMonsterCritter = {130};
    stripTemplate(130, 0);
    EXPECT_EQ(MainMonster::createMonster(1, 60, 60, 130)->isCritter, 1);
}

// Before the catching event's message names its creatures, the fifteen built-in ones count.
TEST_F(MonsterTest, TheBuiltInCreaturesOfTheCatchingEventAreCrittersFromTheStart) {
    for (const int id : {115, 121, 131, 168, 172}) {
        stripTemplate(id, 0);
        EXPECT_EQ(MainMonster::createMonster(1, 60, 60, static_cast<int16_t>(id))->isCritter, 1) << id;
    }
    // These are the direct neighbours of 121, 168 and 172 above, so a range that reaches one id
    // too far is caught.
    for (const int id : {120, 167, 173}) {
        stripTemplate(id, 0);
        EXPECT_EQ(MainMonster::createMonster(1, 60, 60, static_cast<int16_t>(id))->isCritter, 0) << id;
    }
    EXPECT_EQ(GameScreen::listMonsterCritter.size(), 15u);
}

TEST_F(MonsterTest, AMonsterLeftAtNoHitPointsStartsDyingOnItsTwentyFirstFrame) {
    auto m = walker(1, 0);
    m->Hp = 0;
    for (int i = 1; i <= 20; ++i) {
        // The qualified call skips the walking monster's own update, so only the base class's
        // count runs. The clock stands still here: the wait is counted in frames, 20 without
        // effect and death on the next.
        m->MainMonster::update();
        ASSERT_NE(m->Action, MO::AC_DIE) << i;
    }
    m->MainMonster::update();
    EXPECT_EQ(m->Action, MO::AC_DIE);
    EXPECT_EQ(m->timezombie, 0);
    EXPECT_EQ(m->timedie, MotherCanvas::timeNow);
}

TEST_F(MonsterTest, BeyondOneAndAHalfWanderRadiiItWalksStraightBackOrSnapsWhenOffScreen) {
    auto m = walker(1, 0);
    // 90 px is exactly one and a half times the wander radius of 60, which still counts as inside;
    // 91 px is the first distance outside.
    m->x = 60 + 90;
    m->auto_Move();
    // Still wandering: leashed toward the anchor with a wobble.
    EXPECT_NE(m->vy, 0);
    m->x = 60 + 91;
    m->auto_Move();
    EXPECT_EQ(m->vx, -m->vMax);
    EXPECT_EQ(m->vy, 0);
    EXPECT_EQ(m->toX, 60);
    // Moving the camera far away puts the monster off screen, where nobody would see it walk, so
    // it is set on its anchor in one step.
    MainScreen::cameraMain->xCam = 2000;
    m->x = 60 + 91;
    m->auto_Move();
    EXPECT_EQ(m->x, 60);
    EXPECT_EQ(m->toX, 60);
}

// Distances are the game's coarse ones: 50 px measure 49, 51 px measure 50.
TEST_F(MonsterTest, APlayerAtDistanceFortyNineIsNearAndFiftyIsFar) {
    // The rest of the test rests on these two values, so it stops here if the distance rule
    // changes.
    ASSERT_EQ(MainObject::getDistance(0, 0, 50, 0), 49);
    ASSERT_EQ(MainObject::getDistance(0, 0, 51, 0), 50);
    for (const int gap : {50, 51}) {
        SCOPED_TRACE(gap);
        auto m = walker(1, 0, 60, 60);
        GameScreenState::player = placed(9, MO::CAT_PLAYER, 60 + gap, 60);
        m->timeAutoAction = 100;
        // 51 is past half of the period of 100 but well short of the whole, so the two distances
        // must lead to different results on this one step.
        m->timeMove = 51;
        m->auto_Move();
        // Far: half the wander period has passed, so it sets off. Near: it waits the whole
        // period, facing the player.
        if (gap == 51) {
            // Setting off picks a random speed, and a sideways speed of zero can turn the walk
            // straight back into standing. The counter back at 0 proves that it did set off.
            EXPECT_TRUE(m->Action == MO::AC_MOVE || (m->Action == MO::AC_STAND && m->vx == 0));
            EXPECT_EQ(m->timeMove, 0);
        } else {
            EXPECT_EQ(m->Action, MO::AC_STAND);
            EXPECT_EQ(m->timeMove, 52);
            EXPECT_EQ(m->Dir, MO::DIR_RIGHT);
        }
        // The player and the monster of this pass would otherwise still be on the map for the next
        // gap.
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::player = nullptr;
    }
}

TEST_F(MonsterTest, ASpeedOfNothingSidewaysStopsAThirdOfTheTime) {
    auto m = walker(1, 0);
    int still = 0, stopped = 0;
    for (int i = 0; i < 900; ++i) {
        m->Action = MO::AC_MOVE;
        // The starting side alternates so that the left-facing check below means something: even a
        // monster that faced right must end up facing left when its sideways speed is zero.
        m->Dir = i % 2 == 0 ? MO::DIR_LEFT : MO::DIR_RIGHT;
        m->setSpeed8Huong(0);
        if (m->vx != 0) continue;
        ++still;
        EXPECT_EQ(m->Dir, MO::DIR_LEFT);
        if (m->Action == MO::AC_STAND) ++stopped;
    }
    // The share is random, so it needs enough samples. With 300 of them one standard deviation is
    // about 0.027, and the 0.08 allowed below is about three of those.
    ASSERT_GT(still, 300);
    EXPECT_NEAR(static_cast<double>(stopped) / still, 1.0 / 3, 0.08);
}

TEST_F(MonsterTest, FireInPlaceKindsAndTowersAreHeldOnTheirSpot) {
    // At distance 50 (51 px) it stays; beyond (52 px) it is put back at once.
    auto post = walker(1, MainMonster::MONSTER_MOVE_0MOVE);
    post->x = 60 + 51;
    post->update();
    EXPECT_EQ(post->x, 111);
    post->x = 60 + 52;
    post->update();
    EXPECT_EQ(post->x, 60);
    auto tower = walker(2, MainMonster::MONSTER_MOVE_TRU);
    // A tower has no slack at all: one pixel off its spot is put back on the next update.
    tower->x = 61;
    tower->update();
    EXPECT_EQ(tower->x, 60);
}

TEST_F(MonsterTest, TheFlyOffHalvesItsSpeedAndDriftsOnePixelWhenMovingLeft) {
    struct Case {
        int killerDx;
        std::vector<int> steps;
    };
    // The speed is halved and rounded down, which differs by sign. To the right 5 becomes 2, 1,
    // then 0 and the monster stops; to the left -5 becomes -3, -2, then -1, and -1 halves to -1
    // again, so it keeps drifting. A division that rounds toward zero would break the second row.
    const Case cases[] = {
        {-10, {20, 10, 5, 2, 1, 0, 0, 0, 0, 0}},
        {+10, {-20, -10, -5, -3, -2, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killerDx);
        // The posted effects are compared as a whole list below, so those of the previous killer
        // must be gone.
        GameScreenState::vecPlayers.removeAllElements();
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        auto m = walker(1, 0, 100, 60);
        auto killer = placed(9, MO::CAT_PLAYER, 100 + c.killerDx, 60);
        m->beginDie(killer);
        std::vector<int> steps;
        for (int i = 0; i < 10; ++i) {
            const int before = m->x;
            m->updateDieMonsterNormal();
            steps.push_back(m->x - before);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(m->isDie);
        EXPECT_EQ(postedKinds(), (std::vector<int>{Effect_End::END_MON_DIE}));
    }
}

TEST_F(MonsterTest, AKillerNotOnTheMapGivesNoFlyOffButTheMonsterStillVanishes) {
    auto m = walker(1, 0, 100, 60);
    auto stranger = object(9, MO::CAT_PLAYER, 90, 60);
    m->beginDie(stranger);
    EXPECT_EQ(m->Action, MO::AC_DIE);
    // The tenth step makes it vanish, as in the fly-off test, so the countdown does not depend on
    // the push.
    for (int i = 0; i < 9; ++i) m->updateDieMonsterNormal();
    EXPECT_FALSE(m->isDie);
    m->updateDieMonsterNormal();
    EXPECT_TRUE(m->isDie);
    EXPECT_EQ(m->x, 100);
}

TEST_F(MonsterTest, TheStripBlinksBeforeItVanishesAndFramesAreCutFromTheStrip) {
    testsupport::HeadlessFrame frame(kScreenW, kScreenH);
    mGraphics::zoomLevel = 1;
    // Five 30 x 20 frames.
    auto strip = std::make_shared<MainImage>(
        drawtest::makeImage(frame.renderer(), 30, 100, [](int, int) { return 0xFF808080u; }));
    // Pictures are found by icon id as text, and 40 is the icon stripTemplate gives by default.
    ObjectData::HashImageMonster.put("40", strip);
    auto m = walker(1, 0);
    testsupport::RecordingGraphics g;
    g.name(strip->img, "strip");
    // Returns the strip draws since the last call and forgets everything recorded, so each check
    // sees only the paint just before it.
    const auto stripCalls = [&g] {
        std::vector<testsupport::DrawCall> out;
        for (const auto& c : g.calls) {
            if (c.image == "strip") out.push_back(c);
        }
        g.calls.clear();
        return out;
    };
    m->Action = MO::AC_FIRE;
    m->f = 0;
    m->paint(g);
    auto calls = stripCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The template said 30, but once the picture is there the height comes from it: 100 px over 5
    // frames is 20. The fire row starts with frame 3, so the cut begins at 3 * 20 = 60.
    EXPECT_EQ(m->hOne, 20);
    EXPECT_EQ(calls[0].sy, 60);
    EXPECT_EQ(calls[0].h, 20);

    m->Action = MO::AC_DIE;
    std::vector<int> drawnAt;
    for (int fd = 3; fd <= 9; ++fd) {
        m->frameDie = fd;
        // Painting may depend on the animation step too, so it is held at 0 and only frameDie
        // varies.
        m->f = 0;
        m->paint(g);
        if (!stripCalls().empty()) drawnAt.push_back(fd);
    }
    // From 5 on the odd counts are left out, which gives the blink: 5 hidden, 6 shown, 7 hidden, 8
    // shown, 9 hidden.
    EXPECT_EQ(drawnAt, (std::vector<int>{3, 4, 6, 8}));

    // An action past the table shows the stand row.
    m->Action = 5;
    EXPECT_EQ(m->currentRow(), &m->mActionMonSter[0]);

    // A destroyed tower stays drawn, on its last frame; other dead monsters are not.
    m->isDie = true;
    m->Action = MO::AC_DIE;
    m->paint(g);
    EXPECT_TRUE(stripCalls().empty());
    ObjectData::HashImageMonster.put("41", strip);
    // The tower gets a template and icon of its own, so it does not share the height already taken
    // from the five-frame cut.
    stripTemplate(619, MainMonster::MONSTER_MOVE_TRU, 41);
    auto tower = std::dynamic_pointer_cast<MonsterWalk>(MainMonster::createMonster(2, 60, 60, 619));
    // A tower counts as dead at once, without the ten steps other monsters take, and it needs no
    // killer.
    tower->beginDie(nullptr);
    EXPECT_TRUE(tower->isDie);
    tower->paint(g);
    calls = stripCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sy, 1 * tower->hOne);
    // The table is static while these pictures were made with the local frame's renderer, so they
    // are let go before the frame is.
    ObjectData::HashImageMonster = ObjectData::ImageTable();
}

// addSkillFire only queues the use and marks the run. The updates then take it as the current one,
// walk up to the target and post the effect when it is in range.
TEST_F(MonsterTest, AReportedAttackWalksToTheTargetFiresAndEndsStanding) {
    auto m = walker(1, 0, 60, 60);
    auto target = placed(9, MO::CAT_PLAYER, 150, 60);
    auto skill = std::make_shared<MainSkill>(3, 12);
    m->Skilldefault = std::make_shared<MainSkill>(0, 1);
    m->addSkillFire(skill, targetsOf(target));
    EXPECT_TRUE(m->isRunAttack);
    int fired = -1;
    for (int i = 0; i < 60 && fired < 0; ++i) {
        tick();
        m->update();
        if (skillEffects(skill) == 1) fired = i;
    }
    ASSERT_GE(fired, 0);
    EXPECT_EQ(m->Action, MO::AC_FIRE);
    // It walks in steps of up to vMax, so the distance at firing is allowed one step over the
    // limit.
    EXPECT_LE(MainObject::getDistance(m->x, m->y, target->x, target->y), m->limitAttack + m->vMax);
    // The fire row plays out and ends standing.
    for (int i = 0; i < 9; ++i) m->update();
    EXPECT_NE(m->Action, MO::AC_FIRE);
}

TEST_F(MonsterTest, TwoMonstersFightingEachOtherLetGoOfEachOtherOnceTheirBlowsAreLaunched) {
    // Weak pointers outlive the block without owning anything, so they can tell afterwards whether
    // both monsters were destroyed.
    std::weak_ptr<MainObject> first, second;
    {
        auto a = walker(1, 0, 60, 60);
        auto b = walker(2, 0, 90, 60);
        a->Skilldefault = b->Skilldefault = std::make_shared<MainSkill>(0, 1);
        a->addSkillFire(std::make_shared<MainSkill>(3, 12), targetsOf(b));
        b->addSkillFire(std::make_shared<MainSkill>(3, 12), targetsOf(a));
        // A use can be current or still queued, and either keeps the fight going, so the loop
        // waits for both places to empty on both monsters.
        for (int i = 0;
             i < 60 && (a->skillCurrent || b->skillCurrent || a->vecSkillFires.size() || b->vecSkillFires.size());
             ++i) {
            tick();
            a->update();
            b->update();
        }
        EXPECT_FALSE(a->objMainFocus);
        EXPECT_FALSE(b->objMainFocus);
        first = a;
        second = b;
        // The map's list and the effect lists can own the monsters as well. With these emptied and
        // the local pointers gone, only a reference between the two could keep them alive.
        GameScreenState::vecPlayers.removeAllElements();
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
    }
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

TEST_F(MonsterTest, AnAttackThatCannotReachItsTargetFiresTheDefaultSkillAfterTwoSeconds) {
    auto m = walker(1, 0, 60, 60);
    auto target = placed(9, MO::CAT_PLAYER, 200, 60);
    auto skill = std::make_shared<MainSkill>(3, 12);
    m->Skilldefault = std::make_shared<MainSkill>(0, 1);
    m->addSkillFire(skill, targetsOf(target));
    m->update();
    ASSERT_TRUE(m->skillCurrent);
    // Held in place: it cannot walk.
    m->timeBeFire = 0;
    // One millisecond over the two-second limit. Calling Move_to_Focus directly tests the timeout
    // without the rest of an update moving the monster.
    MotherCanvas::timeNow += 2001;
    m->Move_to_Focus();
    EXPECT_EQ(skillEffects(m->Skilldefault), 1);
    EXPECT_EQ(skillEffects(skill), 0);
}

TEST_F(MonsterTest, AUseLeftWithoutAnySkillIsDroppedRatherThanHoldingTheMonster) {
    auto m = walker(1, 0, 60, 60);
    auto target = placed(9, MO::CAT_PLAYER, 200, 60);
    // No Skilldefault is given, so the timeout below has nothing to fire in place of the use it
    // gives up.
    m->addSkillFire(std::make_shared<MainSkill>(3, 12), targetsOf(target));
    m->update();
    ASSERT_TRUE(m->skillCurrent);
    // After the wait the use must still be cleared, or the monster would stay bound to it and
    // neither wander nor take the next one.
    MotherCanvas::timeNow += 2001;
    m->update();
    EXPECT_FALSE(m->skillCurrent);
    EXPECT_NE(m->Action, MO::AC_FIRE);
}

TEST_F(MonsterTest, ADeathDuringQueuedAttacksShowsTheDefaultSkillOncePerUse) {
    auto m = walker(1, 0, 60, 60);
    auto target = placed(9, MO::CAT_PLAYER, 150, 60);
    auto skill = std::make_shared<MainSkill>(3, 12);
    m->Skilldefault = std::make_shared<MainSkill>(0, 1);
    m->addSkillFire(skill, targetsOf(target));
    // Takes the queued use as the current one. With the two queued next, three uses are open when
    // it dies, one in progress and two waiting.
    m->setNextSkill();
    ASSERT_TRUE(m->skillCurrent);
    for (int i = 0; i < 2; ++i) m->vecSkillFires.addElement(std::make_shared<Start_Skill>(m, targetsOf(target), skill));
    m->beginDie(nullptr);
    // Each open use still shows a blow, but with the default skill: 1 current + 2 queued = 3. The
    // skill they asked for is not shown at all.
    EXPECT_EQ(skillEffects(m->Skilldefault), 3);
    EXPECT_EQ(skillEffects(skill), 0);
    EXPECT_FALSE(m->skillCurrent);
    EXPECT_EQ(m->vecSkillFires.size(), 0);
}

TEST_F(MonsterTest, TheReviveTimerRevivesRemovesOrWaitsForTheServer) {
    struct Case {
        int timeRevice;
        bool revived;
        bool removed;
    };
    // A positive time revives the monster, 0 removes it from the map, and -2 leaves it dead until
    // the server says otherwise.
    for (const Case c : {Case{2, true, false}, Case{0, false, true}, Case{-2, false, false}}) {
        SCOPED_TRACE(c.timeRevice);
        auto m = walker(1, 0, 60, 60);
        m->timeRevice = c.timeRevice;
        m->beginDie(nullptr);
        // 400 ticks of 16 ms are 6.4 seconds of game clock. The case that waits for the server has
        // to run the loop to its end, which proves that nothing happens by itself.
        for (int i = 0; i < 400 && !m->isRemove && m->Action == MO::AC_DIE; ++i) {
            tick();
            m->update();
        }
        EXPECT_EQ(m->isRemove, c.removed);
        EXPECT_EQ(m->Action != MO::AC_DIE, c.revived);
        if (c.revived) {
            EXPECT_EQ(m->Hp, m->maxHp);
            EXPECT_FALSE(m->isDie);
            // It need not return to the exact anchor, but must be within 67 of it and not on a
            // T_MAP_STAND tile.
            EXPECT_LE(MainObject::getDistance(m->x, m->y, m->xAnchor, m->yAnchor), 67);
            EXPECT_NE(LoadMap::getTile(m->x, m->y), LoadMap::T_MAP_STAND);
        }
    }
}

TEST_F(MonsterTest, HumanoidLookNameAndHurtSequence) {
    EXPECT_EQ(human(1, 781)->typeShadow, 4);
    EXPECT_EQ(human(2, 779)->typeShadow, 0);
    EXPECT_EQ(human(3, 700, 3)->name, "Hải Tặc Mù" + T::bat + "3");
    auto h = human(4, 700);
    h->Action = MO::AC_AVA;
    h->f = static_cast<int>(h->feAva.size()) - 1;
    h->updateAva();
    EXPECT_EQ(h->frame, h->feAva.back());
    // One step past the last frame ends the hurt sequence and shows the first running frame, so
    // the list is not read beyond its end.
    h->f = static_cast<int>(h->feAva.size());
    h->updateAva();
    EXPECT_EQ(h->Action, MO::AC_STAND);
    EXPECT_EQ(h->frame, h->feRun[0]);
}

TEST_F(MonsterTest, ARevivedHumanoidWalksInFromTheScreenEdgeAndDoesNothingElseMeanwhile) {
    auto h = human(1, 700);
    h->Reveive();
    ASSERT_TRUE(h->isXuatHien);
    // It enters from either side, at 0 or 30 px beyond the screen width, and already at its target
    // height, so only x has to change.
    EXPECT_TRUE(h->x == 0 || h->x == kScreenW + 30);
    EXPECT_EQ(h->y, h->toY);
    EXPECT_EQ(h->vMax, 10);
    // This value must come out unchanged, which shows that the normal counting and attacking are
    // skipped while it walks in.
    h->timeBeFire = 50;
    int frames = 0;
    // The frame limit keeps a walk that does not finish from hanging the test.
    while (h->isXuatHien && frames < 100) {
        tick();
        h->update();
        ++frames;
    }
    EXPECT_FALSE(h->isXuatHien);
    EXPECT_EQ(h->timeBeFire, 50);
    EXPECT_EQ(h->vMax, 5);
    // It enters at speed 10, so it may stop up to one such step from its target; the speed then
    // drops to 5.
    EXPECT_LE(std::abs(h->x - h->toX), 10);
}

TEST_F(MonsterTest, AnOffScreenHumanoidJumpsToItsTargetAndTakesTheServersLatest) {
    auto h = human(1, 700);
    MainScreen::cameraMain->xCam = 2000;
    h->toX = 100;
    h->toY = 70;
    h->toXNew = 120;
    h->toYNew = 80;
    // One update does two things in order: the position jumps to the old target, then the newest
    // point from the server becomes the target. Swapping them would land it on 120, 80 and lose a
    // step.
    h->update();
    EXPECT_EQ(h->x, 100);
    EXPECT_EQ(h->y, 70);
    EXPECT_EQ(h->toX, 120);
    EXPECT_EQ(h->toY, 80);
}

// Many frames of a small world with a fixed seed and clock: monsters wander, attack, die,
// revive and are removed, and none leaves the map or its leash.
TEST_F(MonsterTest, AThousandsOfTicksRunKeepsEveryMonsterInItsPlace) {
    auto screen = std::make_shared<GameScreen>();
    auto player = placed(9, MO::CAT_PLAYER, 200, 120);
    std::vector<std::shared_ptr<MainMonster>> mons = {walker(1, 0, 60, 60), walker(2, 12, 120, 40),
                                                      walker(3, 9, 180, 60), human(4, 700)};
    auto skill = std::make_shared<MainSkill>(3, 12);
    for (auto& m : mons) {
        m->Skilldefault = std::make_shared<MainSkill>(0, 1);
        m->timeRevice = 3;
    }
    // The third monster is set to be removed for good, while the others come back after their
    // deaths.
    mons[2]->timeRevice = 0;
    bool revived = false;
    // Skill effects whose id has no row end at their first step; each is seen once started.
    std::set<const MainEffect*> fired;
    // Attacks start at ticks 100, 400, 700, 1000 and 1300, with the first and second monster
    // taking turns. All die at tick 1500, which leaves 2500 ticks, or 40 seconds of clock, for
    // revivals and removal.
    for (int t = 0; t < 4000; ++t) {
        tick();
        // Attacks before the deaths; a revival then sends each back to wandering.
        if (t < 1500 && t % 300 == 100) mons[static_cast<size_t>(t / 300 % 2)]->addSkillFire(skill, targetsOf(player));
        if (t == 1500) {
            for (auto& m : mons) m->beginDie(player);
        }
        if (t > 1500 && mons[0]->Action != MO::AC_DIE) revived = true;
        screen->update();
        for (const auto& e : GameScreen::vecEffect) {
            if (auto s = std::dynamic_pointer_cast<Effect_Skill>(e); s && s->skill == skill) fired.insert(s.get());
        }
        for (auto& m : mons) {
            ASSERT_GE(m->x, 0);
            ASSERT_LE(m->x, LoadMap::maxWMap);
        }
    }
    EXPECT_TRUE(revived);
    EXPECT_FALSE(GameScreenState::vecPlayers.contains(mons[2]));
    EXPECT_TRUE(GameScreenState::vecPlayers.contains(mons[0]));
    // 60 + 30 is the one and a half radii within which a monster still wanders; the last 10 is
    // room for a step beyond it.
    EXPECT_LE(MainObject::getDistance(mons[0]->x, mons[0]->y, 60, 60), 60 + 30 + 10);
    EXPECT_FALSE(fired.empty());
}

}  // namespace

namespace {

using worldtest::WorldFixture;

// Builds a move message: one byte of kind, then id, x and y as two bytes each, high byte first.
// Kind 1, id 4, point 150, 90 becomes {1, 0, 4, 0, -106, 0, 90}, as 150 does not fit a signed
// byte.
std::vector<int8_t> moveBody(int kind, int id, int x, int y) {
    std::vector<int8_t> b;
    const auto s = [&b](int v) {
        b.push_back(static_cast<int8_t>(v >> 8));
        b.push_back(static_cast<int8_t>(v));
    };
    b.push_back(static_cast<int8_t>(kind));
    s(id);
    s(x);
    s(y);
    return b;
}

class MonsterScreenTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        MainMonster::resetStatics();
        // The handlers have to be in place before a test passes a message to the global handler.
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        LoadMapScreen::isNextMap = true;
    }
    void TearDown() override {
        // The flag is static and was raised in SetUp, so it is lowered again here for whatever
        // test follows.
        LoadMapScreen::isNextMap = false;
        WorldFixture::TearDown();
    }
};

TEST_F(MonsterScreenTest, AServerMoveWalksAHumanoidMonsterToItsNewPoint) {
    auto t = std::make_shared<CatalogyMonster>(77, 20, 900, 0, "Hải Tặc Mù", 1, 48, 0);
    t->mWearing.assign(8, -1);
    MainMonster::hashMonsterTemplate.put("77", t);
    auto m = MainMonster::createMonster(4, 60, 60, 77);
    m->isInfo = true;
    GameScreenState::vecPlayers.addElement(m);
    auto screen = std::make_shared<GameScreen>();
    GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(
        Cmd_Message::OBJ_MOVE, std::make_shared<std::vector<int8_t>>(moveBody(1, 4, 150, 90))));
    for (int i = 0; i < 80; ++i) {
        MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
        MotherCanvas::timeNow += 16;
        screen->update();
    }
    // Movement goes in steps of up to vMax, so it may stop that far from the point on either axis.
    EXPECT_LE(std::abs(m->x - 150), m->vMax);
    EXPECT_LE(std::abs(m->y - 90), m->vMax);
    EXPECT_EQ(m->Action, MainObject::AC_STAND);
}

// Three monsters the client did not know, made by their moves, that fire at one another in a
// ring: each takes the next as its focus. Once the lists of the map let them go, nothing of
// them is left: they do not hold one another.
TEST_F(MonsterScreenTest, MonstersThatFireAtOneAnotherAreFreedWhenTheMapLetsThemGo) {
    auto screen = std::make_shared<GameScreen>();
    CanvasScreens::gameScr = screen;
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
            MotherCanvas::timeNow += 16;
            screen->update();
        }
    };
    const auto deliver = [](int8_t command, std::vector<int8_t> body) {
        GlobalMessageHandler::gI().onMessage(
            std::make_shared<Message>(command, std::make_shared<std::vector<int8_t>>(std::move(body))));
    };
    for (int id : {40, 41, 42}) deliver(Cmd_Message::OBJ_MOVE, moveBody(MainObject::CAT_MONSTER, id, 100 + id, 80));
    frames(2);
    // Only weak pointers are kept: an owning one in the test would make the last check fail by
    // itself.
    std::vector<std::weak_ptr<MainObject>> monsters;
    for (int id : {40, 41, 42}) {
        const auto m = MainObject::get_Object(id, MainObject::CAT_MONSTER);
        ASSERT_TRUE(m) << id;
        m->isInfo = true;
        monsters.push_back(m);
    }
    // The fire of the newer form: attacker, its HP and MP, the effect, one target record.
    const auto fire = [](int from, int to) {
        std::vector<int8_t> b;
        // Writes the lowest bytes of a value, high byte first: 300 in 4 bytes becomes 0, 0, 1, 44.
        const auto put = [&b](int64_t v, int bytes) {
            for (int k = bytes - 1; k >= 0; --k) b.push_back(static_cast<int8_t>(v >> (8 * k)));
        };
        put(from, 2), put(MainObject::CAT_MONSTER, 1), put(300, 4), put(0, 4), put(1, 2), put(1, 1);
        put(to, 2), put(MainObject::CAT_MONSTER, 1), put(5, 4), put(0, 4), put(295, 4), put(0, 1);
        return b;
    };
    // The pairs close a ring, 40 to 41 to 42 and back to 40. If each held its focus by ownership,
    // none of the three could be freed.
    for (const auto& [from, to] : {std::pair{40, 41}, std::pair{41, 42}, std::pair{42, 40}}) {
        deliver(Cmd_Message::FIRE_NEW, fire(from, to));
    }
    frames(3);
    for (size_t k = 0; k < monsters.size(); ++k) {
        // This owning pointer and the focus below live for one pass only, so they are gone before
        // the lists are emptied.
        const auto m = monsters[k].lock();
        ASSERT_TRUE(m);
        const auto focus = std::shared_ptr<MainObject>(m->objMainFocus);
        ASSERT_TRUE(focus) << "monster " << m->ID << " took its target as its focus";
        // The index wraps, so the last monster is compared with the first.
        EXPECT_EQ(focus, monsters[(k + 1) % monsters.size()].lock());
    }
    // Besides the map's own list, running effects, queued effects and floating numbers are
    // dropped, so nothing they refer to lives on.
    GameScreenState::vecPlayers.removeAllElements();
    GameScreen::vecEffect.removeAllElements();
    GameScreen::vecEffTam.removeAllElements();
    GameScreen::VecNum.removeAllElements();
    for (const auto& m : monsters) EXPECT_TRUE(m.expired());
}

TEST_F(MonsterScreenTest, WithoutFocusADeadMonsterRevivesAndAPendingUseFires) {
    auto target = placed(9, MainObject::CAT_PLAYER, 150, 60);
    auto t = std::make_shared<CatalogyMonster>(12, 3, 100, 0, "Cua Nhỏ", 0, 20, 0);
    MainMonster::hashMonsterTemplate.put("12", t);
    auto m = MainMonster::createMonster(4, 60, 60, 12);
    GameScreenState::vecPlayers.addElement(m);
    auto skill = std::make_shared<MainSkill>(3, 12);
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    targets.addElement(std::make_shared<Object_Effect_Skill>(9, MainObject::CAT_PLAYER));
    m->addSkillFire(skill, targets);
    m->setNextSkill();
    // Losing the focus does not wait for the walk: the use taken above is carried out on the spot,
    // which leaves the fire action set and no current use.
    m->setNoneFocus();
    EXPECT_FALSE(m->isRunAttack);
    EXPECT_FALSE(m->skillCurrent);
    EXPECT_EQ(m->Action, MainObject::AC_FIRE);
    m->timeRevice = 5;
    m->beginDie(nullptr);
    // The clock has not moved since the death, so this revival comes from the lost focus and not
    // from the timer of 5.
    m->setNoneFocus();
    EXPECT_EQ(m->Action, MainObject::AC_STAND);
    EXPECT_EQ(m->Hp, m->maxHp);
    // With -2 the revival belongs to the server, so the same call must leave the monster dead.
    m->timeRevice = -2;
    m->beginDie(nullptr);
    m->setNoneFocus();
    EXPECT_EQ(m->Action, MainObject::AC_DIE);
}

}  // namespace
