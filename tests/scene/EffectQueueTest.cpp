/*
 * Drives the game screen's static posting calls and reads the results back from its static lists.
 * The fixture supplies two objects, one of them installed as the own player, because the budget
 * treats that owner differently from others. A test sets the running-effect count by hand, posts,
 * then inspects the waiting queue, the number list, the data-effect list or the footprint list. No
 * test here runs the frame step that starts queued effects, so a posted effect stays in the queue
 * to be examined. Footprints are the exception: they are also stepped through their life by their
 * update call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/DeviceKind.h"
#include "base/Point.h"
#include "effects/DataSkillEff.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

// The game screen's posting operations: what each one builds, that the end effects wait in
// the queue under the effect budget, and the footprints the walkers leave.
namespace {

class EffectQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        me = std::make_shared<MainObject>();
        me->ID = 1;
        // The own player is whichever object this global points to, so posts owned by `me` pass
        // the budget and posts owned by `other` are held to it.
        GameScreenState::player = me;
        other = std::make_shared<MainObject>();
        other->ID = 2;
        // Two of the tests turn low graphics on, and it changes both the effect budget and whether
        // footprints are made, so each test starts with it off.
        MotherCanvas::lowGraphic = false;
        // The map runs: skill effects are made.
        LoadMapScreen::isNextMap = true;
        // Footprint lifetimes and offsets vary from call to call; a fixed seed makes a failing
        // draw repeat on the next run.
        CRes::r.r.seed(20261229);
    }
    // The queue holds effects by a base type. The cast gives null when the entry is of another
    // kind, so callers assert on the result before reading it.
    static std::shared_ptr<Effect_End> queuedEnd(int i) {
        return std::dynamic_pointer_cast<Effect_End>(GameScreen::vecEffTam.elementAt(i));
    }
    std::shared_ptr<MainObject> me, other;
};

using Post = std::function<void(const std::shared_ptr<MainObject>&)>;

// One row of the table: `name` labels failures, `post` takes the owner as its argument so the same
// call can be made for either object, and `check` reads the fields of what was queued.
struct Posting {
    const char* name;
    Post post;
    std::function<void(const Effect_End&)> check;
};

// The rows use different numbers for neighbouring arguments, so two swapped parameters show up as
// a wrong field. Overloads with the same name are told apart by argument count alone.
std::vector<Posting> postings() {
    return {
        {"addEffectEnd", [](const auto& o) { GameScreen::addEffectEnd(1, 1, 10, 20, 2, o); },
         [](const Effect_End& e) {
             EXPECT_EQ(e.typeEffect, 1);
             EXPECT_EQ(e.typeSub, 1);
             EXPECT_EQ(e.dir, 2);
         }},
        {"addEffectEnd with a lifetime", [](const auto& o) { GameScreen::addEffectEnd(150, 0, 10, 20, 3000, 0, o); },
         [](const Effect_End& e) {
             EXPECT_EQ(e.typeEffect, 150);
             // The extra argument of the longer overload, 3000, has to land in the lifetime and
             // not in the direction that follows it.
             EXPECT_EQ(e.time, 3000);
         }},
        {"addEffectEnd_ToX_ToY", [](const auto& o) { GameScreen::addEffectEnd_ToX_ToY(13, 0, 10, 20, 90, 40, 2, o); },
         [](const Effect_End& e) {
             EXPECT_EQ(e.x, 10);
             EXPECT_EQ(e.toX, 90);
             EXPECT_EQ(e.toY, 40);
         }},
        {"addEffectEnd_ObjTo", [](const auto& o) { GameScreen::addEffectEnd_ObjTo(24, 0, 10, 20, 7, 1, 0, o); },
         [](const Effect_End& e) {
             EXPECT_EQ(e.idObjTo, 7);
             EXPECT_EQ(e.catObjTo, 1);
             EXPECT_EQ(e.time, 0);
             // Without a picture argument the field holds -1; the longer overload below fills it
             // with 345.
             EXPECT_EQ(e.idPotion, -1);
         }},
        {"addEffectEnd_ObjTo with a picture",
         [](const auto& o) { GameScreen::addEffectEnd_ObjTo(179, 10, 10, 20, 7, 1, 345, 0, o); },
         [](const Effect_End& e) {
             EXPECT_EQ(e.idObjTo, 7);
             EXPECT_EQ(e.idPotion, 345);
             EXPECT_EQ(e.time, 0);
         }},
        {"addEffectEnd_Time", [](const auto& o) { GameScreen::addEffectEnd_Time(149, 0, 10, 20, 7, 0, 0, o, 900); },
         [](const Effect_End& e) {
             EXPECT_EQ(e.idObjTo, 7);
             EXPECT_EQ(e.catObjTo, 0);
             // Here the lifetime comes last, after the owner, unlike the overload of addEffectEnd
             // that takes it before the direction.
             EXPECT_EQ(e.time, 900);
         }},
    };
}

// Every posting call is tried on both sides of both limits, first for the other object and then
// for the own player, so the second post shows the exemption under the same count.
TEST_F(EffectQueueTest, EndEffectsWaitInTheQueueUnderTheBudgetExceptTheOwnPlayers) {
    // The limits are inclusive: 100 running effects still let another's effect in and 101 do not;
    // in low graphics the same edge lies between 20 and 21.
    struct Budget {
        bool low;
        int running;
        bool othersPass;
    };
    for (const Posting& p : postings()) {
        for (const Budget b :
             {Budget{false, 100, true}, Budget{false, 101, false}, Budget{true, 20, true}, Budget{true, 21, false}}) {
            // Emptied for each combination, so the sizes below count just the two posts that
            // follow.
            GameScreen::vecEffTam.removeAllElements();
            MotherCanvas::lowGraphic = b.low;
            GameScreen::numEff = b.running;
            p.post(other);
            EXPECT_EQ(GameScreen::vecEffTam.size(), b.othersPass ? 1 : 0) << p.name << " with " << b.running;
            p.post(me);
            ASSERT_EQ(GameScreen::vecEffTam.size(), b.othersPass ? 2 : 1) << p.name << ": the own player's always go";
            // New entries go to the end, so the last one is the own player's whether or not the
            // other object's was accepted before it.
            const auto e = queuedEnd(GameScreen::vecEffTam.size() - 1);
            ASSERT_TRUE(e) << p.name;
            // The effect refers to its owner weakly, so the owner must be locked to be compared
            // and may be gone by the time an effect runs.
            EXPECT_EQ(e->objEff.lock(), me);
            p.check(*e);
            EXPECT_TRUE(GameScreen::vecEffect.size() == 0) << p.name << " is not started before the next frame";
        }
    }
}

TEST_F(EffectQueueTest, BuildersReturnTheirEffectAndQueueNothing) {
    // With no effects running the budget would accept a post, so the empty queue at the end shows
    // that the builders do not queue, not that they were refused.
    GameScreen::numEff = 0;
    const auto plain = GameScreen::CreateEffectEnd(31, 2, 5, 6, 2, other);
    EXPECT_EQ(plain->typeEffect, 31);
    EXPECT_EQ(plain->objEff.lock(), other);
    const auto travelling = GameScreen::createEffEnd(13, 1, 5, 6, 50, 60);
    EXPECT_EQ(travelling->toX, 50);
    EXPECT_EQ(travelling->toY, 60);
    EXPECT_EQ(travelling->dir, 0);
    // This builder takes neither direction nor owner: the direction stays 0 and the weak owner
    // reference is empty, so code reading it must cope with null.
    EXPECT_FALSE(travelling->objEff.lock());
    const auto timed = GameScreen::createEffectEndTime(150, 0, 5, 6, 1500, 2, me);
    EXPECT_EQ(timed->time, 1500);
    EXPECT_EQ(timed->dir, 2);
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
}

TEST_F(EffectQueueTest, SkillEffectsShareTheBudgetNumbersAndDataEffectsGoWhateverIt) {
    // Over the budget another player's skill effects wait for room; the own player's go.
    GameScreen::numEff = 101;
    // One shared record is used for all the posts, so the queued effect can be checked for holding
    // this very object.
    const auto hit = std::make_shared<Object_Effect_Skill>(7, 1);
    GameScreen::addEffectSkill2(77, other, hit, 40, 50);
    GameScreen::addEffectSkill(std::make_shared<MainSkill>(-1, 77), other, {});
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
    GameScreen::addEffectSkill2(77, me, hit, 40, 50);
    EXPECT_EQ(GameScreen::vecEffTam.size(), 1);
    GameScreen::vecEffTam.removeAllElements();

    // Exactly at the limit, where another player's effects are accepted again.
    GameScreen::numEff = 100;
    GameScreen::addEffectSkill2(77, other, hit, 40, 50);
    auto skill = std::make_shared<MainSkill>(-1, 88);
    mVector<std::shared_ptr<Point>> points;
    points.addElement(std::make_shared<Point>(3, 4));
    // Gives the skill its own origin, a list of positions and a direction. The posted effect takes
    // all three from the skill, as the call below passes no coordinates.
    skill->setPos(120, 130, points, 2);
    GameScreen::addEffectSkillSpec(skill, other);
    ASSERT_EQ(GameScreen::vecEffTam.size(), 2);
    const auto two = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffTam.elementAt(0));
    ASSERT_TRUE(two && two->skill);
    // The short form takes a bare type number and a single target; it wraps them in a skill of
    // type 77 and a one-entry target list.
    EXPECT_EQ(two->skill->typeEffSkill, 77);
    EXPECT_EQ(two->x, 40);
    EXPECT_EQ(two->y, 50);
    ASSERT_EQ(two->vecObjBeFire.size(), 1);
    EXPECT_EQ(two->vecObjBeFire.elementAt(0), hit);
    const auto spec = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffTam.elementAt(1));
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->skill, skill);
    EXPECT_EQ(spec->x, 120);
    EXPECT_EQ(spec->y, 130);
    EXPECT_EQ(spec->Dir, 2) << "played the way it was sent";
    EXPECT_EQ(spec->toX, 3) << "aimed at its first position";
    EXPECT_EQ(spec->toY, 4);
    EXPECT_EQ(spec->vecObjBeFire.size(), 0);

    // Numbers and data effects go whatever the budget.
    GameScreen::numEff = 500;
    // A number with its icon takes the first stopped place.
    auto spent = std::make_shared<EffectNum>("-5", 0, 0, 1, nullptr, 0);
    spent->isStop = true;
    // A running number stands before the stopped one, so the new number must search past index 0
    // and settle at index 1.
    GameScreen::VecNum.addElement(std::make_shared<EffectNum>("-9", 0, 0, 1, nullptr, 0));
    GameScreen::VecNum.addElement(spent);
    const auto coin = std::make_shared<FrameImage>(24000, 10, 10);
    GameScreen::addEffectNumImage("+30", 8, 9, 10, coin, 2);
    // The size stays at 2 because the stopped entry is replaced rather than a third one appended.
    ASSERT_EQ(GameScreen::VecNum.size(), 2);
    const auto num = std::dynamic_pointer_cast<EffectNum>(GameScreen::VecNum.elementAt(1));
    ASSERT_TRUE(num);
    EXPECT_EQ(num->strContent, "+30");
    EXPECT_EQ(num->fraImgEff, coin);
    EXPECT_EQ(num->frame, 2);

    GameScreen::addHightDataeff(12, 30, 40, true);
    GameScreen::addHightDataeff(13, 30, 40);
    ASSERT_EQ(GameScreen::vecHighDataEff.size(), 2);
    EXPECT_TRUE(GameScreen::vecHighDataEff.elementAt(0)->changeFlip);
    EXPECT_EQ(GameScreen::vecHighDataEff.elementAt(0)->x, 30);
    // The flip argument may be left out and is then false.
    EXPECT_FALSE(GameScreen::vecHighDataEff.elementAt(1)->changeFlip);
}

// Checks a footprint's lifetime range, offset and variant, then its whole life, then the two
// conditions under which none is made.
TEST_F(EffectQueueTest, FootprintsLastTheirTicksByDeviceAndCrowding) {
    struct Case {
        int8_t device;
        int alreadyLying;
        int lo, hi;
    };
    // Crowding shortens the life: on PC from 50-69 ticks to 20-29 once 50 prints lie there, on
    // JAVA from 15-24 to 8-14 with 60.
    for (const Case c : {Case{DeviceKind::PC, 0, 50, 69}, Case{DeviceKind::PC, 50, 20, 29},
                         Case{DeviceKind::JAVA, 0, 15, 24}, Case{DeviceKind::JAVA, 60, 8, 14}}) {
        DeviceKind::DEVICE = c.device;
        // The lifetime is random within its range, so forty draws are made per case to give values
        // outside it a chance to appear.
        for (int k = 0; k < 40; ++k) {
            GameScreen::vecEffOnMap.removeAllElements();
            for (int i = 0; i < c.alreadyLying; ++i) GameScreen::vecEffOnMap.addElement(std::make_shared<Point>());
            GameScreen::CreateEffOnMap(0, 100, 200, 2, 3 + k);
            const auto p = GameScreen::vecEffOnMap.elementAt(GameScreen::vecEffOnMap.size() - 1);
            EXPECT_GE(p->fRe, c.lo) << static_cast<int>(c.device) << " " << c.alreadyLying;
            EXPECT_LE(p->fRe, c.hi) << static_cast<int>(c.device) << " " << c.alreadyLying;
            EXPECT_EQ(p->fSmall, 0);
            // The last argument picks the variant by parity: 3 gives 1, 4 gives 0.
            EXPECT_EQ(p->subType, (3 + k) % 2);
            EXPECT_EQ(p->dis, 2);
            // The print is shifted by one pixel either way on each axis and does not land on the
            // exact point given.
            EXPECT_TRUE(p->x == 99 || p->x == 101) << p->x;
            EXPECT_TRUE(p->y == 199 || p->y == 201) << p->y;
        }
    }

    // A lone footprint fades over its life and stays for all of it.
    DeviceKind::DEVICE = DeviceKind::PC;
    GameScreen::vecEffOnMap.removeAllElements();
    GameScreen::CreateEffOnMap(0, 100, 200, 0, 0);
    const auto p = GameScreen::vecEffOnMap.elementAt(0);
    // Runs one update fewer than the lifetime: a print with 50 ticks must survive 49 updates.
    for (int t = 1; t < p->fRe; ++t) {
        GameScreen::updateEffOnMap();
        ASSERT_TRUE(GameScreen::vecEffOnMap.contains(p)) << "gone at tick " << t << " of " << p->fRe;
    }
    EXPECT_EQ(p->frame, 2);

    // None in low graphics, none past 100.
    GameScreen::vecEffOnMap.removeAllElements();
    MotherCanvas::lowGraphic = true;
    GameScreen::CreateEffOnMap(0, 100, 200, 0, 0);
    EXPECT_EQ(GameScreen::vecEffOnMap.size(), 0);
    MotherCanvas::lowGraphic = false;
    // Filled one past the limit of 100, so the refused print leaves the count at 101.
    for (int i = 0; i < 101; ++i) GameScreen::vecEffOnMap.addElement(std::make_shared<Point>());
    GameScreen::CreateEffOnMap(0, 100, 200, 0, 0);
    EXPECT_EQ(GameScreen::vecEffOnMap.size(), 101);
}

}  // namespace
