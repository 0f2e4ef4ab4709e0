/*
 * Steps two homing skills from set-up to their end and checks when they stop, what they leave in
 * the global lists and what they draw. use() builds an effect whose single record already holds
 * its results, CreateEffectSkill applies them, and update() moves the shot until isStop. Numbers
 * appear in GameScreen::VecNum and sparks in GameScreen::vecEffTam, so both lists must be empty
 * before a play whose results are counted. The last test plays nothing and looks up two pictures
 * in the manifest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../world/PlayerTestSupport.h"
#include "Manifest.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "items/MainSkill.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"

// The plain homing shot (id 0) and the focus bullet (id -1): they fly to their target, strike
// and show the numbers of the use at their end.
namespace {

using playertest::PlayerFixture;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

constexpr int16_t kShot = 0;
constexpr int16_t kFocus = -1;
constexpr int kSpark = 108;

// The cast picks the number effects out of the list and passes over entries of other types.
std::vector<int> numbersShown() {
    std::vector<int> out;
    for (const auto& e : GameScreen::VecNum) {
        if (const auto n = std::dynamic_pointer_cast<EffectNum>(e)) out.push_back(n->valueNum);
    }
    return out;
}

// These tests never start what is queued, so a spark stays in the list and can still be counted
// after the play has ended.
int sparksQueued() {
    int n = 0;
    for (const auto& e : GameScreen::vecEffTam) {
        if (std::dynamic_pointer_cast<Effect_End>(e) && e->typeEffect == kSpark) ++n;
    }
    return n;
}

class HomingSkillTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
        // A fixed seed makes the random choices of a play repeatable.
        CRes::r.r.seed(20261229);
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        rival = add(30, MainObject::CAT_PLAYER, 60, 80);
        rival->hOne = 30;
        crab = monster(40, 200, 90);
        crab->hOne = 20;
    }
    void TearDown() override {
        // Both lists are global and would otherwise carry their entries into the next test.
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        PlayerFixture::TearDown();
    }
    // Another player's use on the crab, its results known.
    std::shared_ptr<Effect_Skill> use(int16_t id, int subType = 0) {
        auto r = std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject);
        // 25 is the number to be shown and 60 the hit points the crab is left with.
        r->setHP(25, 60, 0);
        Records recs;
        recs.addElement(r);
        auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, id), rival, std::move(recs));
        // This has to be set before CreateEffectSkill, which loads the star picture or leaves it
        // out according to the sub-kind.
        e->subType = subType;
        return e;
    }
    // Steps until the effect ends (at most `limit` steps); the number of steps taken.
    static int runToEnd(Effect_Skill& e, int limit = 200) {
        // An effect that never stops makes this return the limit, so the count alone can tell a
        // caller that the end was not reached.
        int steps = 0;
        while (!e.isStop && steps < limit) {
            e.update();
            ++steps;
        }
        return steps;
    }
    std::shared_ptr<MainObject> rival, crab;
};

TEST_F(HomingSkillTest, TheHomingShotFliesToItsTargetAndShowsTheHitThere) {
    struct Case {
        const char* name;
        int subType;
        bool seen;
    };
    const Case cases[] = {{"sub-kind 0 flies its star", 0, true}, {"another sub-kind flies unseen", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen::VecNum.removeAllElements();
        // The case before left the crab at 60, so without this reset the check on Hp would prove
        // nothing.
        crab->Hp = 100;
        auto e = use(kShot, c.subType);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(crab->Hp, 60) << "known results are applied at set-up";
        EXPECT_EQ(e->fraImgEff != nullptr, c.seen);
        if (e->fraImgEff) {
            EXPECT_EQ(e->fraImgEff->Id, 0);
        }
        const int steps = runToEnd(*e);
        EXPECT_TRUE(e->isStop);
        EXPECT_LT(steps, 60) << "it arrives before its step budget runs out";
        EXPECT_EQ(numbersShown(), std::vector<int>{25});
    }
}

TEST_F(HomingSkillTest, AHomingShotWhoseTargetLeavesEndsAtItsNextStep) {
    auto e = use(kShot);
    ASSERT_TRUE(e->CreateEffectSkill());
    e->update();
    ASSERT_FALSE(e->isStop);
    // The crab object lives on in the fixture; only this flag tells the skill that its target is
    // gone.
    crab->isRemove = true;
    e->update();
    EXPECT_TRUE(e->isStop);
}

TEST_F(HomingSkillTest, TheFocusBulletLeavesATrailStrikesOnceAndEndsWhenTheTrailHasFaded) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The bullet sets out on one of four headings, so several seeds give it different paths to
        // the crab.
        CRes::r.r.seed(static_cast<unsigned>(seed));
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        auto e = use(kFocus);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_TRUE(e->gocT_Arc == 0 || e->gocT_Arc == 90 || e->gocT_Arc == 180 || e->gocT_Arc == 270);
        EXPECT_EQ(e->va, 4096);
        int flightEnd = -1;
        int longestTrail = 0;
        for (int step = 0; step < 200 && !e->isStop; ++step) {
            e->update();
            longestTrail = std::max(longestTrail, e->VecEff.size());
            // Landing puts f straight to fRemove, so the first step on which f has reached it
            // marks the end of the flight. A bullet that merely ran out of time would get there by
            // counting, and the step would then not be below fRemove, which is what the check
            // after the loop looks at.
            if (flightEnd < 0 && e->f >= e->fRemove) flightEnd = step;
            if (flightEnd >= 0 && !e->isStop) {
                EXPECT_LE(e->VecEff.size(), 8) << "no trail is laid after the flight";
            }
        }
        ASSERT_TRUE(e->isStop);
        ASSERT_GE(flightEnd, 0);
        EXPECT_LT(flightEnd, e->fRemove) << "it reaches the crab before its budget";
        EXPECT_GT(longestTrail, 1);
        EXPECT_EQ(sparksQueued(), 1) << "one spark where it lands";
        EXPECT_EQ(numbersShown(), std::vector<int>{25});
    }
}

TEST_F(HomingSkillTest, AFocusBulletThatLosesItsTargetStopsFlyingAtOnce) {
    auto e = use(kFocus);
    ASSERT_TRUE(e->CreateEffectSkill());
    e->update();
    crab->isRemove = true;
    // Noted before the step to show that the bullet stays where it is once its target has gone,
    // although it still queues its spark.
    const int x = e->x, y = e->y;
    e->update();
    EXPECT_EQ(e->f, e->fRemove);
    EXPECT_EQ(sparksQueued(), 1);
    EXPECT_EQ(e->x, x);
    EXPECT_EQ(e->y, y);
    EXPECT_LE(runToEnd(*e), 9) << "it ends once its trail has faded";
}

TEST_F(HomingSkillTest, TheTrailIsDrawnMarkByMarkByItsAge) {
    testsupport::HeadlessFrame screen(200, 120);
    auto e = use(kFocus);
    ASSERT_TRUE(e->CreateEffectSkill());
    ASSERT_TRUE(e->fraImgSubEff && e->fraImgSubEff->imgFrame) << "the trail's strip is packed";
    EXPECT_EQ(e->fraImgSubEff->frameWidth, 14);
    EXPECT_EQ(e->fraImgSubEff->frameHeight, 15);
    // Marks laid so far are replaced by three of known age, at x 50, 60 and 70.
    e->VecEff.removeAllElements();
    const int ages[] = {0, 3, 7};
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_shared<Point>(50 + 10 * i, 40);
        p->f = ages[i];
        e->VecEff.addElement(p);
    }
    testsupport::RecordingGraphics g;
    // The name lets the recorded draws be matched to this strip.
    g.name(e->fraImgSubEff->imgFrame, "trail");
    e->paint(g);
    const int n = e->fraImgSubEff->nFrame;
    // This is fatal because the loop below indexes three calls.
    ASSERT_EQ(g.calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& c = g.calls[static_cast<size_t>(i)];
        EXPECT_EQ(c.image, "trail");
        // A frame lasts two steps of age, and the strip starts over after n frames. Ages 0, 3 and
        // 7 give 0, 1 and 3 before that wrap, and multiplying by the frame height of 15 gives the
        // row where the cut begins.
        EXPECT_EQ(c.sy, (ages[i] / 2 % n) * 15) << "mark " << i;
        EXPECT_EQ(c.transform, mGraphics::TRANS_NONE);
    }
}

// While it flies the bullet itself shows at its head, turned to its heading, over its trail;
// once its flight is over only the fading trail is left.
TEST_F(HomingSkillTest, BothPicturesAreGeneratedAsTheClientCutsThem) {
    struct Case {
        std::string path;
        int w, h;
    };
    // Both lists are kept in named variables because found points into them and is still read
    // after the search.
    const std::vector<artgen::Picture> server = artgen::serverPictures();
    const std::vector<artgen::Picture> packed = artgen::packedPictures();
    const Case cases[] = {{"/24000.png", 14, 14}, {"/eff/n1.png", 14, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const artgen::Picture* found = nullptr;
        for (const auto* set : {&server, &packed}) {
            for (const auto& p : *set) {
                if (p.path == c.path) found = &p;
            }
        }
        ASSERT_TRUE(found);
        // For /eff/n1.png this means 14 by 15, the same frame size that the drawing test expects
        // of the trail.
        EXPECT_EQ(found->fw, c.w);
        EXPECT_EQ(found->fh, c.h);
        EXPECT_GE(found->frames, 2) << "it animates";
    }
}

}  // namespace
