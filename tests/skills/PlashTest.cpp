/*
 * Plays Plash poses one update() at a time and checks the body frame that each call returns, with
 * -1 marking the end. A pose takes its frames from the static cache Plash::hashPlash and queues
 * its skill effect in the shared list GameScreen::vecEffTam, so the fixture resets the pose
 * statics around each test. Time passes by writing MotherCanvas::timeNow and gameTick by hand,
 * which lets the tests probe both sides of a limit. A separate test at the end covers the range
 * that MainSkill derives from an effect id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../net/RequestCapture.h"
#include "../world/PlayerTestSupport.h"
#include "base/ByteArrayInputStream.h"
#include "base/DataInputStream.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "support/HookFill.h"

namespace {

using playertest::PlayerFixture;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

// Caches a pose sequence as the server's record would.
void cachePose(int16_t number, const std::vector<int>& frames) {
    // The cache is keyed by the decimal text of the sequence number, so sequence 4 is stored under
    // "4". Caching must come before the pose is built, because the constructor is what asks for a
    // missing sequence.
    Plash::hashPlash.put(std::to_string(number),
                         std::make_shared<Plashdata>(std::vector<int16_t>(frames.begin(), frames.end())));
}

std::vector<int> frames(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(40 + i);
    return out;
}

int posesAsked(const requests::RequestCapture& cap, int16_t number) {
    int n = 0;
    for (const auto& s : cap.sent()) {
        if (s.command != Cmd_Message::CMD_GET_TEMPLATE) continue;
        // A request body is 97 followed by the sequence number, high byte first; sequence 0 is
        // {97, 0, 0}. Other template requests differ in the body and are not counted.
        const requests::Bytes want{97, static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number & 0xFF)};
        n += s.body == want;
    }
    return n;
}

int skillEffectsQueued() {
    int n = 0;
    // The list holds effects of several types, so the cast picks out the skill effects and a null
    // result adds 0.
    for (const auto& e : GameScreen::vecEffTam) n += std::dynamic_pointer_cast<Effect_Skill>(e) != nullptr;
    return n;
}

class PlashTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The cache outlives a test, so a sequence left by an earlier one would hide a
        // missing-sequence request.
        Plash::resetStatics();
        target = monster(20, 90, 36);
    }
    void TearDown() override {
        Plash::resetStatics();
        PlayerFixture::TearDown();
    }

    // Builds a pose by the own player at one target; a null `at` leaves the record list empty. The
    // constructor already turns the attacker and may send a request, so calling this has effects
    // even when the result is dropped.
    std::shared_ptr<Plash> pose(int16_t effectId, const std::shared_ptr<MainObject>& at,
                                int8_t buff = MainSkill::BUFF_NULL, int16_t timebuff = 0) {
        auto s = std::make_shared<MainSkill>(5, effectId);
        s->typeBuff = buff;
        s->timebuff = timebuff;
        Records recs;
        if (at) recs.addElement(std::make_shared<Object_Effect_Skill>(at->ID, at->typeObject));
        return std::make_shared<Plash>(s, me, recs);
    }

    // Steps the pose until it ends (at most `limit` steps); the body frames it showed and the
    // step (1-based) on which a skill effect was queued, 0 for none.
    struct Run {
        std::vector<int> shown;
        int spawnStep = 0;
    };
    Run play(Plash& p, int limit = 60) {
        Run r;
        for (int step = 1; step <= limit; ++step) {
            const int before = skillEffectsQueued();
            const int fr = p.update();
            // Compared with the count just before the step, so effects already queued don't
            // matter. The check comes before the -1 break, so an effect queued by the ending call
            // would be noticed too.
            if (skillEffectsQueued() > before && r.spawnStep == 0) r.spawnStep = step;
            if (fr == -1) break;
            r.shown.push_back(fr);
        }
        return r;
    }

    std::shared_ptr<MainObject> target;
};

TEST_F(PlashTest, EachEffectIdPlaysItsSequenceAndMakesItsEffectOnItsFrame) {
    struct Case {
        const char* name;
        int16_t effectId;
        int16_t sequence;
        int length;
        int spawnStep;  // 0: never
    };
    // Id 47 appears twice to pin its spawn to step 7: with 5 frames the pose ends before that step
    // and makes nothing, with 7 frames the last one still makes it.
    const Case cases[] = {
        {"id 1 on the tenth step", 1, 0, 15, 10},
        {"id 7 on the first step", 7, 4, 12, 1},
        {"an id without a pose: sequence 0, first step", 8, 0, 15, 1},
        {"a negative id: sequence 0, first step", -1, 0, 15, 1},
        {"a spawn frame past the sequence never spawns", 47, 2, 5, 0},
        {"the last frame of the sequence still spawns", 47, 2, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases reuse sequences 0 and 2, the latter with different lengths, so each starts from an
        // empty cache.
        Plash::resetStatics();
        GameScreen::vecEffTam.removeAllElements();
        cachePose(c.sequence, frames(c.length));
        auto p = pose(c.effectId, target);
        EXPECT_EQ(p->typePlash, c.sequence);
        const Run r = play(*p);
        EXPECT_EQ(r.shown, frames(c.length));
        EXPECT_EQ(r.spawnStep, c.spawnStep);
        // play() notes just the first spawn; this total catches a second one, which is why the
        // list is emptied for each case.
        EXPECT_LE(skillEffectsQueued(), 1);
    }
}

TEST_F(PlashTest, AMissingSequencePlaysTheStandInAndEveryPoseBuiltMeanwhileAsksForIt) {
    requests::RequestCapture cap;
    auto first = pose(1, target);
    auto second = pose(1, target);
    // Both poses were built before a reply, and each constructor sent its own request.
    EXPECT_EQ(posesAsked(cap, 0), 2);
    const Run r = play(*first);
    EXPECT_EQ(r.shown, (std::vector<int>{8, 8, 8, 9, 9, 9, 10, 10, 10, 13, 13, 17, 18, 17, 17}));
    EXPECT_EQ(r.spawnStep, 10);
    pose(1, target);
    EXPECT_EQ(posesAsked(cap, 0), 3);

    // The reply arrives through the template route; the next pose plays it without asking.
    requests::deliver(Cmd_Message::CMD_GET_TEMPLATE, {97, 0, 0, 3, 21, 22, 23});
    // The delivered body is 97, sequence 0 in two bytes, a count of 3, then the frames 21, 22 and
    // 23.
    auto after = pose(1, target);
    EXPECT_EQ(posesAsked(cap, 0), 3);
    EXPECT_EQ(play(*after).shown, (std::vector<int>{21, 22, 23}));
}

TEST_F(PlashTest, APoseRecordCutShortIsDroppedWhole) {
    // The record names sequence 9 and promises 4 frames but carries two. The reader has to return
    // without throwing and leave no partial entry behind.
    const sbyteArray body = std::make_shared<std::vector<int8_t>>(std::vector<int8_t>{0, 9, 4, 1, 2});
    ByteArrayInputStream in(body);
    DataInputStream dis(in);
    Plash::readDataPlash(dis);
    EXPECT_FALSE(Plash::hashPlash.get("9"));
}

TEST_F(PlashTest, TheMoneyPoseLoopsUntilItsWholeSecondsArePastAndMakesNothing) {
    cachePose(Plash::EFF_GET_MONEY, frames(3));
    // For this pose timebuff is in seconds. The limits below fit a count of whole seconds that
    // must exceed 5: 5999 ms still counts as 5, 6000 ms as 6.
    auto p = pose(17, target, MainSkill::BUFF_NULL, 5);
    EXPECT_EQ(p->isNextf, Plash::NEXT_AGAIN);
    const int64_t start = MotherCanvas::timeNow;
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) shown.push_back(p->update());
    EXPECT_EQ(shown, (std::vector<int>{40, 41, 42, 40, 41, 42, 40}));
    MotherCanvas::timeNow = start + 5999;
    EXPECT_NE(p->update(), -1);
    MotherCanvas::timeNow = start + 6000;
    EXPECT_EQ(p->update(), -1);
    EXPECT_EQ(skillEffectsQueued(), 0);
}

TEST_F(PlashTest, AnAreaBuffHoldsItsLastFrameForItsLifetime) {
    cachePose(0, frames(2));
    // Here timebuff is in milliseconds, and the pose ends exactly when 3000 of them have passed.
    // After its two frames it repeats 41 rather than looping.
    auto p = pose(8, target, MainSkill::BUFF_SPEC, 3000);
    const int64_t start = MotherCanvas::timeNow;
    EXPECT_EQ(p->update(), 40);
    EXPECT_EQ(p->update(), 41);
    EXPECT_EQ(p->update(), 41);
    MotherCanvas::timeNow = start + 2999;
    EXPECT_EQ(p->update(), 41);
    MotherCanvas::timeNow = start + 3000;
    EXPECT_EQ(p->update(), -1);
}

TEST_F(PlashTest, APoseOlderThanThirtyOneSecondsEndsOnTheNextCheckTickEvenWhileHeld) {
    // Fifteen frames are far more than the three steps taken below, so the -1 can come from age
    // alone.
    cachePose(0, frames(15));
    for (const int8_t mode : {Plash::NEXT_NORMAL, Plash::NEXT_STOP}) {
        SCOPED_TRACE(mode);
        auto p = pose(1, target);
        p->update();
        p->isNextf = mode;
        MotherCanvas::timeNow += Plash::MAX_AGE_MS + 1;
        // Age is not tested on every tick: at tick 24 the overdue pose still shows a frame, at
        // tick 25 it ends.
        MotherCanvas::gameTick = 24;
        EXPECT_NE(p->update(), -1);
        MotherCanvas::gameTick = 25;
        EXPECT_EQ(p->update(), -1);
    }
}

TEST_F(PlashTest, AHeldPoseShowsItsFrameWithoutAdvancingAlsoBeforeItsFirstStep) {
    cachePose(0, frames(4));
    auto p = pose(1, target);
    p->isNextf = Plash::NEXT_STOP;
    EXPECT_EQ(p->update(), 40);
    // Holding did not use up the first frame, so the first normal step shows 40 again and 41 comes
    // after it.
    p->isNextf = Plash::NEXT_NORMAL;
    EXPECT_EQ(p->update(), 40);
    EXPECT_EQ(p->update(), 41);
    p->isNextf = Plash::NEXT_STOP;
    EXPECT_EQ(p->update(), 41);
    EXPECT_EQ(p->update(), 41);
}

TEST_F(PlashTest, TheAttackerTurnsToItsTargetAndAPoseWithoutItsTargetIsEmpty) {
    cachePose(0, frames(15));
    auto left = monster(21, 10, 36);
    struct Case {
        const char* name;
        std::shared_ptr<MainObject> at;
        int startDir;
        int dir;
    };
    const Case cases[] = {
        {"target to the right", target, MainObject::DIR_LEFT, MainObject::DIR_RIGHT},
        {"target to the left", left, MainObject::DIR_RIGHT, MainObject::DIR_LEFT},
        {"aimed at itself", me, MainObject::DIR_RIGHT, MainObject::DIR_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both facing fields start opposite to the expected side, so a constructor that left
        // either alone would fail. Aiming at itself must keep the old facing.
        me->Dir = me->type_left_right = c.startDir;
        pose(1, c.at);
        EXPECT_EQ(me->Dir, c.dir);
        EXPECT_EQ(me->type_left_right, c.dir);
    }

    auto gone = monster(22, 120, 36);
    for (const int8_t buff : {MainSkill::BUFF_NULL, MainSkill::BUFF_SPEC, MainSkill::BUFF_NOR}) {
        SCOPED_TRACE(buff);
        // Effect 7 spawns on its first step, so an empty effect list proves that the pose did
        // nothing before ending. The 3000 ms lifetime must not hold it either.
        auto s = std::make_shared<MainSkill>(5, 7);
        s->typeBuff = buff;
        s->timebuff = 3000;
        Records recs;
        recs.addElement(std::make_shared<Object_Effect_Skill>(99, MainObject::CAT_MONSTER));
        Plash p(s, me, recs);
        EXPECT_EQ(p.update(), -1);
        EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
    }
}

struct RecordedShow final : Plash::ShowEffects {
    void addEffectEnd(int16_t type, int, int x, int y, int8_t dir, const std::shared_ptr<MainObject>&) override {
        // Keeps type, x, y and facing in that order; the second number and the object are ignored.
        made.push_back({type, x, y, dir});
    }
    std::vector<std::vector<int>> made;
};

TEST_F(PlashTest, ATitleShowPoseMakesAnImpactOfItsEffectIdInsteadOfASkillEffect) {
    cachePose(4, frames(3));
    auto show = std::make_shared<RecordedShow>();
    testsupport::HookFill<Plash::ShowEffects> fill(Plash::showEffects, show);
    me->Dir = MainObject::DIR_LEFT;
    auto s = std::make_shared<MainSkill>(0, 7);
    // The final `true` selects the title show, where an empty record list still plays, unlike a
    // pose whose recorded target is absent.
    Plash p(s, me, Records{}, true);
    EXPECT_EQ(p.update(), 40);
    EXPECT_EQ(show->made, (std::vector<std::vector<int>>{{7, me->x, me->y, MainObject::DIR_LEFT}}));
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
}

TEST_F(PlashTest, TheOwnPlayersLaunchPlaysThePoseAndQueuesTheEffect) {
    cachePose(4, frames(3));
    auto s = std::make_shared<MainSkill>(5, 7);
    Records recs;
    recs.addElement(std::make_shared<Object_Effect_Skill>(target->ID, target->typeObject));
    me->setDataBeginSkill(s, recs);
    EXPECT_EQ(me->Action, MainObject::AC_FIRE);
    me->updateActionFire();
    EXPECT_EQ(me->frame, 40);
    // An assertion that stops the test, since the next lines read element 0 and dereference the
    // cast.
    ASSERT_EQ(skillEffectsQueued(), 1);
    const auto eff = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffTam.elementAt(0));
    EXPECT_EQ(eff->typeEffect, 7);
    EXPECT_EQ(eff->vecObjBeFire.size(), 1);
}

}  // namespace

namespace {

TEST(SkillRangeTest, AnotherCastersReachComesFromItsEffectIdAndIs48OutsideTheTable) {
    // 149 and 150 straddle the table's upper end: the first has its own reach of 60, the second
    // falls back to 48, as do -1 and 10001.
    const std::pair<int16_t, int16_t> cases[] = {{0, 100},  {3, 32},  {147, 360}, {149, 60},
                                                 {150, 48}, {-1, 48}, {10001, 48}};
    for (const auto& [effect, reach] : cases) {
        MainSkill s(1, effect);
        s.getData();
        EXPECT_EQ(s.range, reach) << effect;
    }
}

}  // namespace
