/*
 * Checks the rules Effect_Skill applies around a skill: when it refuses to start, when it ends,
 * how hit results reach their targets, and how a dash is reported to the server. Most tests build
 * records with hit, wrap them in an effect, call CreateEffectSkill and then update, and compare
 * the numbers in GameScreen::VecNum and the impacts in GameScreen::vecEffTam with what is
 * expected. Those lists are static, so they are emptied between cases. The dash test instead calls
 * sendMove directly and reads the captured requests, where the game tick decides when a new
 * frame's allowance begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "../net/RequestCapture.h"
#include "../world/PlayerTestSupport.h"
#include "net/Cmd_Message.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "effects/ImpactIds.h"
#include "items/MainSkill.h"
#include "skills/Effect_Skill.h"
#include "effects/EffectRegistry.h"
#include "skills/Object_Effect_Skill.h"

namespace {

using playertest::PlayerFixture;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

// An id no skill family has taken: the frame's own rules alone decide its life.
constexpr int16_t kBareId = 8;

// Builds one target's result. Each code is {type, value, time}, and trailing parts may be left
// out, which makes the three arrays differ in length on purpose: {{a, 0, 0}, {b}} gives two types
// but one value and one time. A code needs at least its type, since c[0] is read unchecked.
std::shared_ptr<Object_Effect_Skill> hit(const MainObject& o, int hpShow, int hpLast,
                                         std::vector<std::vector<int>> codes = {}) {
    auto r = std::make_shared<Object_Effect_Skill>(o.ID, o.typeObject);
    r->setHP(hpShow, hpLast, 0);
    for (const auto& c : codes) {
        r->mEffTypePlus.push_back(c[0]);
        if (c.size() > 1) r->mEff_HP_Plus.push_back(c[1]);
        if (c.size() > 2) r->mEff_Time_Plus.push_back(c[2]);
    }
    return r;
}

struct Shown {
    int value;
    int colour;
};
bool operator==(const Shown& a, const Shown& b) { return a.value == b.value && a.colour == b.colour; }
// GoogleTest finds this by argument lookup and uses it to print a failed comparison as, say, "12
// in" followed by the colour, where it would otherwise dump bytes.
void PrintTo(const Shown& s, std::ostream* os) { *os << s.value << " in " << s.colour; }

// Keeps the order in which the numbers were added, so comparing with a list also checks which one
// came first.
std::vector<Shown> numbers() {
    std::vector<Shown> out;
    for (const auto& e : GameScreen::VecNum) {
        if (const auto n = std::dynamic_pointer_cast<EffectNum>(e)) out.push_back({n->valueNum, n->typeNum});
    }
    return out;
}

// Reads the waiting queue alone, so it must be called before a frame moves the effects on. Entries
// that are not Effect_End are passed over.
std::vector<int> impactsQueued() {
    std::vector<int> out;
    for (const auto& e : GameScreen::vecEffTam) {
        if (std::dynamic_pointer_cast<Effect_End>(e)) out.push_back(e->typeEffect);
    }
    return out;
}

class EffectSkillFrameTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        GameScreen::VecNum.removeAllElements();
        rival = add(30, MainObject::CAT_PLAYER, 60, 36);
        crab = monster(40, 90, 36);
        // The tests on the bare id hold only while no row is registered for it. If a skill ever
        // takes id 8, this stops each test here with a clear message and another free id must be
        // chosen.
        ASSERT_EQ(EffectRegistry::gI().skills.rowOf(kBareId), nullptr) << "the bare id has no row";
    }
    void TearDown() override {
        GameScreen::VecNum.removeAllElements();
        PlayerFixture::TearDown();
    }
    // Builds the effect without setting it up; the caller runs CreateEffectSkill when the test
    // needs it. The records are shared pointers, so changes the effect makes to them can be read
    // through the test's own list.
    std::shared_ptr<Effect_Skill> effect(const std::shared_ptr<MainObject>& attacker, Records recs) {
        return std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, kBareId), attacker,
                                              std::move(recs));
    }
    std::shared_ptr<MainObject> rival, crab;
};

TEST_F(EffectSkillFrameTest, AnIdWithoutAStepEndsAtItsFirstStepAndShowsItsResultsOnce) {
    Records recs;
    recs.addElement(hit(*crab, 12, 70));
    auto e = effect(rival, recs);
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(crab->Hp, 70) << "known results are applied at set-up";
    EXPECT_TRUE(numbers().empty());
    e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(numbers(), (std::vector<Shown>{{12, Effect_Skill::COLOR_BIG_NUMBER_SMALL_W}}));
    // Ending twice must be harmless, as update has already ended the effect here: the count stays
    // at 1.
    e->removeEff();
    EXPECT_EQ(numbers().size(), 1u) << "a second end shows nothing again";
}

TEST_F(EffectSkillFrameTest, AnEffectEndsWhenItsAttackerDiesAndShowsWhatItKnows) {
    Records recs;
    recs.addElement(hit(*me, 9, 80));
    auto e = effect(crab, recs);
    ASSERT_TRUE(e->CreateEffectSkill());
    crab->Action = MainObject::AC_DIE;
    e->update();
    EXPECT_TRUE(e->isStop);
    // A monster's hit of 9 on the own player appears as -9 in its own colour, while a player's hit
    // on it in the culling test below appears as plain 7.
    EXPECT_EQ(numbers(), (std::vector<Shown>{{-9, Effect_Skill::COLOR_BIG_NUMBER_SMALL_R}}));
}

// Every effect the game screen holds, queued or live, of one kind.
template <class T>
std::vector<std::shared_ptr<T>> heldOf() {
    std::vector<std::shared_ptr<T>> out;
    for (const auto* list : {&GameScreen::vecEffect, &GameScreen::vecEffTam}) {
        for (const auto& e : *list) {
            if (auto t = std::dynamic_pointer_cast<T>(e)) out.push_back(t);
        }
    }
    return out;
}

TEST_F(EffectSkillFrameTest, AnAttackerLeftWithoutHpDiesAtItsEffectsEndAsItsOwnKiller) {
    Records recs;
    recs.addElement(hit(*crab, 12, 70));
    // Goes through the game screen and not the local helper, because the death is expected from
    // whole frames, which set up, step and end the queued effect.
    GameScreen::addEffectSkill(std::make_shared<MainSkill>(int16_t{5}, kBareId), rival, recs);
    rival->Hp = 0;  // struck down by someone else while its own use plays
    rival->Dir = MainObject::DIR_RIGHT;
    // Five frames are allowed for the queued effect to start and end. The loop leaves at once on
    // death, so the flight is looked at while it is still held.
    for (int n = 0; n < 5 && rival->Action != MainObject::AC_DIE; ++n) frame();
    EXPECT_EQ(rival->Action, MainObject::AC_DIE);
    EXPECT_LT(rival->vxDie, 0) << "its own death flies it away from itself, to the left";
    std::vector<std::tuple<int, int, int>> flights;
    for (const auto& end : heldOf<Effect_End>()) {
        if (end->typeEffect == effectids::END_DIE_FLY) flights.emplace_back(end->x, end->y, end->dir);
    }
    // Comparing the whole list also proves that there is exactly one death flight, starting 10 px
    // to the left of the body.
    EXPECT_EQ(flights, (std::vector<std::tuple<int, int, int>>{{rival->x - 10, rival->y, MainObject::DIR_LEFT}}));
}

TEST_F(EffectSkillFrameTest, SetUpRefusesAUseWhoseAttackerOrFirstTargetIsGone) {
    Records toGone;
    // No object with id 99 was added, so the record points at nobody.
    toGone.addElement(std::make_shared<Object_Effect_Skill>(int16_t{99}, MainObject::CAT_MONSTER));
    EXPECT_FALSE(effect(rival, toGone)->CreateEffectSkill());
    Records toCrab;
    // The target is present in the next two cases, which leaves the attacker, null or removed, as
    // the sole reason for the refusal.
    toCrab.addElement(hit(*crab, 1, 99));
    EXPECT_FALSE(effect(nullptr, toCrab)->CreateEffectSkill());
    rival->isRemove = true;
    EXPECT_FALSE(effect(rival, toCrab)->CreateEffectSkill());
}

TEST_F(EffectSkillFrameTest, ACulledEffectStillAppliesItsHitsAndShowsOnlyThoseOnTheOwnPlayer) {
    MotherCanvas::lowGraphic = true;
    // The limit counts as far: at CULL_DISTANCE the effect is culled, and one pixel nearer, as in
    // the second half, it runs.
    auto far = add(31, MainObject::CAT_PLAYER, 36 + Effect_Skill::CULL_DISTANCE, 36);
    Records recs;
    recs.addElement(hit(*crab, 20, 50));
    recs.addElement(hit(*me, 7, 60));
    auto e = effect(far, recs);
    // Culling is not a refusal. Set-up returns true and the hits are applied, but the effect is
    // already stopped and shows the 7 on the own player, not the 20 on the crab.
    EXPECT_TRUE(e->CreateEffectSkill()) << "it enters the live list";
    EXPECT_TRUE(e->isStop) << "already ended";
    EXPECT_EQ(crab->Hp, 50);
    EXPECT_EQ(me->Hp, 60);
    EXPECT_EQ(numbers(), (std::vector<Shown>{{7, Effect_Skill::COLOR_BIG_NUMBER_SMALL_W}}));

    GameScreen::VecNum.removeAllElements();
    auto near = add(32, MainObject::CAT_PLAYER, 36 + Effect_Skill::CULL_DISTANCE - 1, 36);
    Records again;
    again.addElement(hit(*crab, 5, 45));
    auto run = effect(near, again);
    EXPECT_TRUE(run->CreateEffectSkill());
    EXPECT_FALSE(run->isStop) << "near enough to run";
}

TEST_F(EffectSkillFrameTest, ResultsGoToTheRecordOfTheSameIdAndKindElseOfTheSameId) {
    auto sameId = add(40, MainObject::CAT_PLAYER, 100, 36);  // a player sharing the crab's id
    Records mine;
    mine.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
    mine.addElement(std::make_shared<Object_Effect_Skill>(rival->ID, rival->typeObject));
    auto e = effect(me, mine);
    Records results;
    // The player's result comes first and shares the crab's id, so matching by id alone could
    // leave a 3 in the crab's record. It must end with 11 and the critical code that came with it.
    results.addElement(hit(*sameId, 3, 0));
    results.addElement(hit(*crab, 11, 0, {{Effect_Skill::EFF_SPEC_CRI, 0, 0}}));
    // Carries the rival's id but a monster's kind. No record has both, so the match falls back to
    // the id and the rival's record takes 6 and the second value 2.
    auto other = std::make_shared<Object_Effect_Skill>(rival->ID, MainObject::CAT_MONSTER);
    other->setHP(6, 0, 2);
    results.addElement(other);
    e->replaceHP(results);
    EXPECT_EQ(mine.elementAt(0)->hpShow, 11);
    EXPECT_EQ(mine.elementAt(0)->mEffTypePlus, std::vector<int>{Effect_Skill::EFF_SPEC_CRI});
    EXPECT_EQ(mine.elementAt(1)->hpShow, 6) << "no record of its kind: the id decides";
    EXPECT_EQ(mine.elementAt(1)->hpMagic, 2);
}

TEST_F(EffectSkillFrameTest, ExtraHitCodesPostTheirImpactsAndColourTheNumber) {
    using E = Effect_Skill;
    struct Case {
        const char* name;
        int hpShow;
        std::vector<std::vector<int>> codes;
        std::vector<int> impacts;
        std::vector<Shown> shown;
    };
    // The impacts are listed in the order of the codes. A critical code on a hit of 1 ends the
    // walk before the code after it is reached, so neither posts an impact. In the last case there
    // are two types but one value and one time, so one code is handled.
    const std::vector<Case> cases = {
        {"a critical hit", 30, {{E::EFF_SPEC_CRI, 0, 0}}, {E::END_CRI}, {{30, E::COLOR_BIG_CRI}}},
        {"a critical code on a hit of 1 stops the walk",
         1,
         {{E::EFF_SPEC_CRI, 0, 0}, {E::EFF_SPEC_GIAP, 0, 0}},
         {},
         {{1, E::COLOR_BIG_NUMBER_SMALL_Y}}},
        {"a miss", 0, {}, {}, {{0, E::COLOR_BIG_MISS}}},
        {"pierce, reflect and drain",
         8,
         {{E::EFF_SPEC_GIAP, 0, 0}, {E::EFF_SPEC_PHAN, 0, 0}, {E::EFF_SPEC_HUT_HP, 0, 0}, {E::EFF_SPEC_HUT_MP, 0, 0}},
         {E::END_XUYEN_GIAP, E::END_PHAN_DAMAGE, E::END_HUT_MP_HP, E::END_HUT_MP_HP},
         {{8, E::COLOR_BIG_NUMBER_SMALL_Y}}},
        {"absorption shows its own number",
         8,
         {{E::EFF_SPEC_HAP_THU, 4, 0}},
         {E::END_CRI},
         {{8, E::COLOR_BIG_NUMBER_SMALL_Y}, {4, E::COLOR_HAP_THU}}},
        {"arrays of unequal length are walked to the shortest",
         8,
         {{E::EFF_SPEC_GIAP, 0, 0}, {E::EFF_SPEC_PHAN}},
         {E::END_XUYEN_GIAP},
         {{8, E::COLOR_BIG_NUMBER_SMALL_Y}}},
    };
    LoadMap::specMap = LoadMap::MAP_TRAIN;  // the own player's results are known at once
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        // Each set-up leaves the crab at 90, so it gets its full Hp back before the next case.
        crab->Hp = 100;
        Records recs;
        recs.addElement(hit(*crab, c.hpShow, 90, c.codes));
        auto e = effect(me, recs);
        ASSERT_TRUE(e->CreateEffectSkill());
        e->update();
        EXPECT_EQ(impactsQueued(), c.impacts);
        EXPECT_EQ(numbers(), c.shown);
    }
}

TEST_F(EffectSkillFrameTest, DrainsFlyBackTurnedTowardTheAttackerAndTheAbsorbedPartKeepsTheSecondValue) {
    using E = Effect_Skill;
    LoadMap::specMap = LoadMap::MAP_TRAIN;
    Records recs;
    auto r = hit(*crab, 8, 90, {{E::EFF_SPEC_HUT_HP, 0, 0}, {E::EFF_SPEC_HUT_MP, 0, 0}, {E::EFF_SPEC_HAP_THU, 4, 0}});
    r->hpMagic = 7;
    recs.addElement(r);
    auto e = effect(me, recs);
    ASSERT_TRUE(e->CreateEffectSkill());
    // The attacker faces the crab on its right and the crab faces away from it: the drains
    // leave the crab toward the attacker on its left, turned that way, whatever either faces.
    ASSERT_EQ(me->Dir, MainObject::DIR_RIGHT);
    // Both now face right, so a drain that copied either facing would come out as DIR_RIGHT and
    // fail.
    crab->Dir = MainObject::DIR_RIGHT;
    e->update();
    std::vector<std::pair<int, int>> drains;
    for (const auto& q : GameScreen::vecEffTam) {
        const auto end = std::dynamic_pointer_cast<Effect_End>(q);
        if (end && end->typeEffect == E::END_HUT_MP_HP) drains.emplace_back(end->typeSub, end->Dir);
    }
    // The pairs are typeSub and Dir, in the order of the codes: the HP drain gives 1 and the MP
    // drain 0. This reads Dir, a different member from the dir compared for the death flight.
    EXPECT_EQ(drains, (std::vector<std::pair<int, int>>{{1, MainObject::DIR_LEFT}, {0, MainObject::DIR_LEFT}}));
    std::vector<std::pair<int, int>> shown;
    for (const auto& q : GameScreen::VecNum) {
        if (const auto n = std::dynamic_pointer_cast<EffectNum>(q)) shown.emplace_back(n->valueNum, n->valueAP);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{8, 7}, {4, 7}})) << "both with the second value";
}

TEST_F(EffectSkillFrameTest, StatusCodesMarkTheTarget) {
    LoadMap::specMap = LoadMap::MAP_TRAIN;
    Records recs;
    recs.addElement(hit(*crab, 5, 90, {{3, 0, 40}, {12, 0, 40}}));
    auto e = effect(me, recs);
    ASSERT_TRUE(e->CreateEffectSkill());
    e->update();
    // Two codes go in and one mark comes out: code 3 is put on the crab's list, while code 12 adds
    // nothing to it.
    ASSERT_EQ(crab->vecEffspec.size(), 1);
    EXPECT_EQ(crab->vecEffspec.elementAt(0)->typeEffect, 3);
}

TEST_F(EffectSkillFrameTest, TheMoneyPickUpAndTheBuffStopTheirCasterAndEndOnTheirTick) {
    struct Case {
        const char* name;
        int16_t id;
        int lastStep;
        std::vector<int> impacts;
    };
    const Case cases[] = {
        {"money pick-up", 17, 21, {}},
        {"buff", 46, 2, {85}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen::vecEffTam.removeAllElements();
        // Gives the caster a goal 50 px away and a path to follow, so that stopping it leaves a
        // visible change.
        rival->toX = rival->x + 50;
        rival->posTransRoad = {1, 2};
        rival->isTanHinh = true;
        Records recs;
        recs.addElement(hit(*crab, 40, 10));
        auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, c.id), rival, recs);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(rival->toX, rival->x) << "the caster stops";
        // Unlike the bare id, whose known result was applied at set-up, these two leave the crab's
        // Hp alone although the record says 10.
        EXPECT_EQ(crab->Hp, 100) << "its results come with the server's answer";
        EXPECT_EQ(impactsQueued(), c.impacts);
        int steps = 0;
        while (!e->isStop && steps < 100) {
            e->update();
            ++steps;
        }
        // Counts calls of update, including the one that ends the effect. The limit of 100 above
        // keeps a failure from hanging the test.
        EXPECT_EQ(steps, c.lastStep);
        EXPECT_TRUE(numbers().empty());
    }
    // Looked at after the loop, so it shows what the last case, the buff, left behind. The path is
    // filled again before each case.
    EXPECT_TRUE(rival->posTransRoad.empty()) << "the buff drops the path";
}

// A move carries x and then y as two bytes each, high byte first: 0, 20, 0, 8 reads as (20, 8).
// The cast to int16_t brings negative places back from their two bytes. Other commands and other
// body lengths are ignored.
std::vector<std::pair<int, int>> movesSent(const requests::RequestCapture& cap) {
    std::vector<std::pair<int, int>> out;
    for (const auto& m : cap.sent()) {
        if (m.command != Cmd_Message::OBJ_MOVE || m.body.size() != 4) continue;
        out.emplace_back(static_cast<int16_t>(m.body[0] << 8 | m.body[1]),
                         static_cast<int16_t>(m.body[2] << 8 | m.body[3]));
    }
    return out;
}

TEST_F(EffectSkillFrameTest, ADashReportsItsWayAndTheWayPointsOfOneFrameAreCapped) {
    using Way = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        int fromX, toX, fromY, toY;
        Way sent;
    };
    // The number of steps is the length divided by 20, rounded down, and y moves in proportion:
    // 100 px gives 5 steps with y rising by 40 / 5 = 8. For 39 px there is 1 step, which covers
    // the whole way. The destination follows once more in both cases.
    const Case cases[] = {
        {"100 px in steps of 20, then the destination again",
         0,
         100,
         0,
         40,
         {{20, 8}, {40, 16}, {60, 24}, {80, 32}, {100, 40}, {100, 40}}},
        {"within 30 px the destination alone", 100, 100, 100, 120, {{100, 120}}},
        {"39 px: one step, then the destination again", 0, 39, 0, 0, {{39, 0}, {39, 0}}},
    };
    Records recs;
    recs.addElement(hit(*crab, 1, 99));
    auto e = effect(me, recs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tick stands for a new frame, so way points sent by an earlier case do not count
        // against this one.
        ++MotherCanvas::gameTick;
        me->x = c.fromX;
        me->y = c.fromY;
        requests::RequestCapture cap;
        e->sendMove(c.fromX, c.toX, c.fromY, c.toY);
        EXPECT_EQ(movesSent(cap), c.sent);
        EXPECT_EQ(me->x, c.toX);
        EXPECT_EQ(me->y, c.toY);
    }

    // A dash as long as a wide screen reports every way point.
    ++MotherCanvas::gameTick;
    {
        // The inner block ends this capture before the next one is made. At 20 px a step, 1280 px
        // gives 64 way points and the closing destination, 65 moves in all.
        requests::RequestCapture wide;
        me->x = me->y = 0;
        e->sendMove(0, 1280, 0, 0);
        EXPECT_EQ(movesSent(wide).size(), 1280u / Effect_Skill::MOVE_STEP + 1);
    }

    // One frame: a dash far beyond any screen after five way points went out already.
    ++MotherCanvas::gameTick;
    requests::RequestCapture cap;
    // The second dash would need twice the way points one frame may send, so the cap must cut it
    // short.
    const int far = 100 + 2 * Effect_Skill::MOVE_STEP * Effect_Skill::MAX_WAY_POINTS_PER_FRAME;
    me->x = me->y = 0;
    e->sendMove(0, 100, 0, 40);
    e->sendMove(100, far, 40, 40);
    auto sent = movesSent(cap);
    // The first dash sends 6 moves but spends 5 of the allowance, because the closing destination
    // is not counted. The second gets the remaining MAX_WAY_POINTS_PER_FRAME - 5 and its own
    // destination.
    EXPECT_EQ(sent.size(), 6u + (Effect_Skill::MAX_WAY_POINTS_PER_FRAME - 5) + 1);
    EXPECT_EQ(sent.back(), (std::pair<int, int>{far, 40})) << "the destination always goes out";
    EXPECT_EQ(me->x, far);
    e->sendMove(far, far + 40, 40, 40);
    EXPECT_EQ(movesSent(cap).size(), sent.size() + 1) << "only the destination once the frame's budget is spent";
    ++MotherCanvas::gameTick;
    e->sendMove(far + 40, far + 80, 40, 40);
    // The size in sent was taken before the last two dashes. The first of them added 1 move, and
    // this one adds 2 way points for its 40 px and the destination, which makes 4.
    EXPECT_EQ(movesSent(cap).size(), sent.size() + 4) << "a new frame, a new budget";

    // Another attacker is only placed.
    auto theirs = effect(rival, recs);
    // The same capture is still open, so an unchanged count shows that moving another player's
    // attacker sends nothing.
    const size_t before = cap.sent().size();
    theirs->sendMove(60, 10, 36, 36);
    EXPECT_EQ(rival->x, 10);
    EXPECT_EQ(cap.sent().size(), before);
}

}  // namespace
