/*
 * Steps the weapon skill effects through their scripts and checks on which ticks they hit, knock,
 * hide or lift, and where the attacker ends up. Most tests go through the fixture's tick, which
 * clears the posted effects and the crab's knock, runs one update and returns what that update
 * caused; the test then files the result under e->f. Once an effect has stopped, e->f is no longer
 * a tick, so loops that use it as one leave first. Fighter and crab live through all the cases of
 * a test, which is why many cases begin by putting them back. The map matters to the stakes, and
 * pictures have to be registered before anything can be drawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectNum.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "ui/GameCanvas.h"

// The weapon skills against the rig's fighter (the own player at (60, 90), facing right) and
// its crab 40 px to the right: where the attacker goes, what each tick posts and what is drawn.
namespace {

using skilltest::Records;

// The tests below take most ids in pairs with the same timing: 245 with 251, 246 with 253, 247
// with 254, 248 with 255 and 249 with 252. A change to one of a pair usually has to hold for the
// other.
const int kWeaponIds[] = {245, 246, 247, 248, 249, 251, 252, 253, 254, 255};
// Ids with no behaviour of their own, and the hit codes used as effect ids.
const int kBareIds[] = {256, 257, 265, 1010, 1013, 1014, 1021, 1022, 1058};

// Adds a terrain, a set of pictures and a one-tick probe to the rig. The map is static, so
// TearDown empties it and a test that needs ground has to call ground itself.
class WeaponSkillTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        listFighterAndCrab();
    }
    void TearDown() override {
        LoadMap::mapType.clear();
        LoadMap::wTile = 0;
        ClassSkillRig::TearDown();
    }
    // An open map of 24-pixel cells, all of walk value `tile`.
    static void ground(int tile) {
        LoadMap::wTile = 24;
        // The 40 x 40 cells have to agree with the 1600 values assigned below. In the stake test a
        // value of 0 is ground where extra stakes can fall, and 1 is ground where they cannot.
        LoadMap::mapW = LoadMap::mapH = 40;
        LoadMap::mapType.assign(1600, tile);
    }
    void pictures() {
        const int sheets[][3] = {{357, 200, 200}, {358, 51, 66},  {359, 64, 256}, {183, 20, 54},
                                 {351, 35, 186},  {354, 40, 188}, {352, 52, 120}, {353, 9, 21},
                                 {355, 9, 10},    {224, 22, 140}, {356, 40, 240}};
        for (const auto& s : sheets) effectPicture(s[0], s[1], s[2]);
    }
    // One tick of an effect, with the crab's knock read and cleared after it.
    struct Seen {
        std::vector<std::string> impacts;
        bool knocked = false;
    };
    // Both the posted list and the crab's action are reset before the update, never after it, so
    // the caller can still look at them once this returns.
    Seen tick(const std::shared_ptr<Effect_Skill>& e) {
        GameScreen::vecEffTam.removeAllElements();
        crab->vXEffAva = 0;
        // A knock is recognised by the action it leaves behind. Without this reset a knock at tick
        // 9 would be reported again on the ticks after it.
        crab->Action = MainObject::AC_STAND;
        e->update();
        Seen s;
        for (const auto& p : posted()) {
            s.impacts.push_back(std::to_string(p->typeEffect) + "/" + std::to_string(p->typeSub) + "@" +
                                std::to_string(p->x) + "," + std::to_string(p->y));
        }
        s.knocked = crab->Action == MainObject::AC_AVA;
        return s;
    }
    std::vector<testsupport::DrawCall> callsOf(const std::string& image) const { return g.callsOf(image); }
};

TEST_F(WeaponSkillTest, EveryWeaponSkillSetsUpEndsAndDrawsUnderRandomTargetsAndGivesTheAttackerBack) {
    CRes::r.r.seed(24517);
    auto plash = std::make_shared<Plash>();
    for (int round = 0; round < 8; ++round) {
        // Half the rounds without the pictures: nothing is drawn, everything else runs.
        if (round == 4) {
            ObjectData::HashImageEffClient.clear();
        } else if (round == 0) {
            pictures();
        }
        // Even rounds get ground of value 0, odd rounds of value 1, so the stakes run with and
        // without their extras.
        ground(round % 2);
        for (const int id : kWeaponIds) {
            SCOPED_TRACE("effect " + std::to_string(id) + " round " + std::to_string(round));
            MotherCanvas::lowGraphic = round % 4 == 3;
            GameScreenState::player = round % 3 == 2 ? nullptr : fighter;
            scatterAttacker(plash, 300);
            const int count = 1 + CRes::random(3);
            // With a record of an object that has left the map every other round.
            auto e = use(id, scatteredTargets(count, 600, round % 2 == 1));
            // The attacker was just scattered, so the effect is moved to its new place, at half
            // its height. The facing is drawn at random and may point away from the targets.
            e->x = fighter->x;
            e->y = fighter->y - fighter->hOne / 2;
            e->Dir = CRes::random(2) == 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT;
            ASSERT_TRUE(e->CreateEffectSkill());
            const int n = playDrawn(*e, round % 4 == 1 ? 9 : -1);
            EXPECT_TRUE(e->isStop);
            EXPECT_LT(n, e->fRemove + skillscript::LIFETIME_SLACK) << "ended by the cap, not by its script";
            EXPECT_EQ(e->VecEff.size(), 0);
            // Whatever the script did on its way, the attacker must end visible and without any
            // offset, also in the rounds where it is not the own player.
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_EQ(fighter->dy, 0);
            EXPECT_EQ(fighter->dx, 0);
        }
    }
    GameScreenState::player = fighter;
}

TEST_F(WeaponSkillTest, IdsWithoutBehaviourEndAtTheirFirstStepWithTheirResultsShown) {
    // Another player's use, whose hits are shown as plain numbers.
    GameScreenState::player = nullptr;
    for (const int id : kBareIds) {
        SCOPED_TRACE("effect " + std::to_string(id));
        // Exactly one number is expected for each id, so those of the previous id are removed; the
        // crab's Hp likewise has to return from 88 to 100.
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        crab->Hp = 100;
        Records recs;
        auto r = std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject);
        // The record holds a loss of 12 and the 88 points left from 100; these are the two values
        // checked after the step.
        r->setHP(12, 88, 0);
        recs.addElement(r);
        auto e = use(id, recs);
        ASSERT_TRUE(e->CreateEffectSkill());
        // Setting up must not show the result yet: the number and the new Hp appear with the first
        // update, which also ends the effect.
        EXPECT_TRUE(numbers().empty());
        e->paint(g);
        EXPECT_TRUE(g.calls.empty()) << "nothing of its own is drawn";
        e->update();
        EXPECT_TRUE(e->isStop);
        ASSERT_EQ(numbers().size(), 1u);
        EXPECT_EQ(numbers()[0]->valueNum, 12);
        EXPECT_EQ(crab->Hp, 88);
    }
    GameScreenState::player = fighter;
}

TEST_F(WeaponSkillTest, BladeRushJumpsToANearTargetOnlyAndStrikesOnItsFourBeats) {
    struct Case {
        int id;
        int crabX;
        int landX;  // where the attacker stands after tick 7
    };
    // Against the crab at 100 the attacker lands 30 px short of it, at 70. At 400 the target is
    // out of reach and the attacker stays at 60, yet the strikes still land on the crab.
    const Case cases[] = {{245, 100, 70}, {245, 400, 60}, {251, 100, 70}, {251, 400, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id) + " crab at " + std::to_string(c.crabX));
        fighter->x = 60;
        fighter->y = 90;
        fighter->dy = 0;
        crab->x = c.crabX;
        crab->dy = 0;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::map<int, std::vector<std::string>> hits;
        std::vector<int> knocks, hidden;
        std::map<int, int> lifts;
        while (!e->isStop) {
            // Kept so that the crab's height can be put back after the tick: always for 245, and
            // past tick 20 for 251, whose lift must be left to build up until then.
            const int before = crab->dy;
            const auto s = tick(e);
            // The stopping update resets e->f to -1, which would otherwise be filed as a tick.
            if (e->isStop) break;
            if (!s.impacts.empty()) hits[e->f] = s.impacts;
            if (s.knocked) knocks.push_back(e->f);
            if (fighter->isTanHinh) hidden.push_back(e->f);
            if (e->f == 7) {
                EXPECT_EQ(fighter->x, c.landX);
            }
            if (e->f == 11 || e->f == 20) lifts[e->f] = fighter->dy;
            // The knock's own hop is the crab's business; the lift is read before it.
            if (c.id == 245 || e->f > 20) crab->dy = before;
        }
        // The jump is covered by these two ticks: by tick 7 the attacker already stands at its new
        // place but is not yet visible.
        EXPECT_EQ(hidden, (std::vector<int>{6, 7}));
        EXPECT_EQ(knocks, (std::vector<int>{9, 15}));
        std::vector<int> beats;
        for (const auto& [f, list] : hits) {
            beats.push_back(f);
            ASSERT_EQ(list.size(), 1u);
            // Only the kind and the x are compared; the height after the comma is left open.
            EXPECT_EQ(list[0].rfind("10/0@" + std::to_string(c.crabX) + ",", 0), 0u) << list[0];
        }
        EXPECT_EQ(beats, (std::vector<int>{9, 12, 15, 18}));
        if (c.id == 251) {
            // The lift goes in steps of 12 px: one step by tick 11 and four by tick 20, 4 x 12 =
            // 48. Effect 245 has the same beats without any lift.
            EXPECT_EQ(lifts, (std::map<int, int>{{11, 12}, {20, 48}}));
            EXPECT_EQ(crab->dy, 48) << "the target keeps its last lift";
        } else {
            EXPECT_EQ(lifts, (std::map<int, int>{{11, 0}, {20, 0}}));
        }
        EXPECT_EQ(fighter->dy, 0) << "the attacker is back on its feet";
        EXPECT_EQ(e->f, -1);
    }
}

TEST_F(WeaponSkillTest, BladeRushDrawsItsTableRowBesideTheAttacker) {
    pictures();
    auto e = effect(245);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<testsupport::DrawCall> blades;
    while (!e->isStop && e->f < 19) {
        e->update();
        g.clear();
        e->paint(g);
        for (const auto& c : callsOf("e357")) blades.push_back(c);
    }
    // Ticks 8..19, one a tick; row 5 (tick 13) is frame 1 at dx 20, dy 5, in grid column 0.
    ASSERT_EQ(blades.size(), 12u);
    // The first blade is drawn at tick 8, so the index is the tick less 8. The 200 x 200 sheet is
    // cut into 100 px cells counted down the columns: frame 1 is column 0, row 1, and frame 3 is
    // column 1, row 1.
    EXPECT_EQ(blades[5].sx, 0);
    EXPECT_EQ(blades[5].sy, 100);
    EXPECT_EQ(blades[5].x, 70 + 40);
    EXPECT_EQ(blades[5].y, 90 - 30 - 5);
    // Row 9 (tick 17) is frame 3: the second column.
    EXPECT_EQ(blades[9].sx, 100);
    EXPECT_EQ(blades[9].sy, 100);
}

TEST_F(WeaponSkillTest, BladeStormCutsEveryTargetFromItsOwnSide) {
    auto second = placed(41, MainObject::CAT_MONSTER, 160, 90);
    second->hOne = 30;
    second->Hp = 100;
    for (const int id : {249, 252}) {
        SCOPED_TRACE("effect " + std::to_string(id));
        crab->dy = second->dy = 0;
        auto e = use(id, recordsOf({crab, second}));
        // Place and facing are given by hand: the attacker's x, and 30 px above its feet line.
        e->x = 60;
        e->y = 60;
        e->Dir = MainObject::DIR_RIGHT;
        ASSERT_TRUE(e->CreateEffectSkill());
        std::map<int, int> impactsAt;
        std::vector<int> hidden;
        int slashes = -1;
        std::vector<int> lift;
        while (!e->isStop) {
            const auto s = tick(e);
            if (e->isStop) break;
            // By tick 8 there is one slash for each target, a tick before the first impacts.
            if (e->f == 8) {
                slashes = e->VecEff.size();
                for (const auto& p : e->VecEff) {
                    // Facing and side agree: mirrored slashes stand to the left of their object.
                    EXPECT_EQ(p->x, p->obj->x + (p->dis == 2 ? -30 : 30));
                    EXPECT_EQ(p->fSmall, p->dis == 2 ? 1 : -1);
                    // Half of the target's height of 30 above its feet at 90, so 90 - 15 = 75.
                    EXPECT_EQ(p->y, 75);
                }
            }
            if (!s.impacts.empty()) impactsAt[e->f] = static_cast<int>(s.impacts.size());
            if (fighter->isTanHinh) hidden.push_back(e->f);
            if (e->f == 12 || e->f == 19) lift.push_back(crab->dy);
        }
        EXPECT_EQ(slashes, 2);
        // Four beats three ticks apart, with two impacts on each for the two targets.
        EXPECT_EQ(impactsAt, (std::map<int, int>{{9, 2}, {12, 2}, {15, 2}, {18, 2}}));
        // Only the first and last hidden ticks are pinned.
        EXPECT_EQ(hidden.front(), 7);
        EXPECT_EQ(hidden.back(), 19);
        EXPECT_FALSE(fighter->isTanHinh);
        if (id == 252) {
            // Lifted 12 px every three ticks of the slash (its count before the tick).
            EXPECT_EQ(lift, (std::vector<int>{12, 36}));
        }
    }
}

TEST_F(WeaponSkillTest, StakesFallOnEveryTargetAndOnOpenGroundOnly) {
    struct Case {
        int id;
        int tile;
        int atTargets;  // stakes aimed at target objects
        bool extras;    // whether stakes beside the target can fall
    };
    const Case cases[] = {{246, 1, 1, false}, {246, 0, 1, true}, {253, 1, 3, false}, {253, 0, 3, true}};
    for (const auto& c : cases) {
        // Where and whether the extra stakes fall is random, so several seeds are tried. Each seed
        // also starts the effect from a known state of the generator.
        for (int seed = 0; seed < 6; ++seed) {
            SCOPED_TRACE("effect " + std::to_string(c.id) + " tile " + std::to_string(c.tile) + " seed " +
                         std::to_string(seed));
            CRes::r.r.seed(900 + seed);
            ground(c.tile);
            auto e = effect(c.id);
            ASSERT_TRUE(e->CreateEffectSkill());
            std::vector<std::string> landings;
            int dropped = 0;
            int knocks = 0;
            while (!e->isStop) {
                const auto s = tick(e);
                // By tick 12 the stakes are all in the list, so its size is the number that must
                // land later.
                if (e->f == 12) dropped = e->VecEff.size();
                for (const auto& i : s.impacts) {
                    if (i.rfind("133/1@", 0) == 0) landings.push_back(i);
                }
                knocks += s.knocked ? 1 : 0;
            }
            if (c.extras) {
                // On open ground one or two stakes are added to the aimed ones, so 253 drops four
                // or five there and three elsewhere.
                EXPECT_GE(dropped, c.atTargets + 1);
                EXPECT_LE(dropped, c.atTargets + 2);
            } else {
                EXPECT_EQ(dropped, c.atTargets);
            }
            EXPECT_EQ(static_cast<int>(landings.size()), dropped) << "every stake lands";
            // The stake on the crab lands four ticks after the throw, on the crab.
            ASSERT_FALSE(landings.empty());
            EXPECT_EQ(landings[0].rfind("133/1@100,", 0), 0u) << landings[0];
            EXPECT_EQ(knocks, 1) << "only the stake aimed at the crab knocks it";
        }
    }
}

TEST_F(WeaponSkillTest, StandingStakesShowOnlyWhatIsAboveTheGround) {
    pictures();
    // Ground of value 1 allows no extras, which leaves the single stake that the loops wait for.
    ground(1);
    auto e = effect(246);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (!e->isStop && !(e->VecEff.size() == 1 && e->VecEff.elementAt(0)->frame == 1)) tick(e);
    // The loop also ends when the effect stops; this makes sure that it found the standing stake.
    ASSERT_FALSE(e->isStop);
    const int cut = e->VecEff.elementAt(0)->dis;
    g.clear();
    e->paint(g);
    const auto stakes = callsOf("e351");
    ASSERT_EQ(stakes.size(), 1u);
    // The 186 px high sheet has three frames of 62 px. The drawing is shortened by the stake's
    // dis, and the bottom anchor keeps the cut edge on the ground line.
    EXPECT_EQ(stakes[0].h, 62 - cut);
    EXPECT_EQ(stakes[0].sy, 0);
    EXPECT_EQ(stakes[0].anchor, mGraphics::HCENTER | mGraphics::BOTTOM);
    while (!e->isStop && e->VecEff.size() == 1 && e->VecEff.elementAt(0)->frame != 3) tick(e);
    ASSERT_FALSE(e->isStop);
    g.clear();
    e->paint(g);
    const auto sinking = callsOf("e351");
    ASSERT_EQ(sinking.size(), 1u);
    // The source starts at 124, the third frame, while the height is still cut by the same amount,
    // so the stake does not jump as it sinks.
    EXPECT_EQ(sinking[0].sy, 2 * 62) << "the last sinking frame";
    EXPECT_EQ(sinking[0].h, 62 - cut);
}

TEST_F(WeaponSkillTest, DartsFlyOnlyAtALiveTarget) {
    struct Case {
        int id;
        int leaveAt;  // tick at which the crab leaves the map; -1: it stays
        int darts;
        int end;
    };
    // If the crab leaves at tick 12, one dart is already out and the second is never thrown; if it
    // leaves at tick 3, none is thrown and the effect ends at 24. An end of -1 is not checked.
    const Case cases[] = {{247, -1, 2, -1}, {254, -1, 2, -1}, {247, 12, 1, -1}, {254, 3, 0, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id) + " crab leaves at " + std::to_string(c.leaveAt));
        crab->isRemove = false;
        fighter->x = 60;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->y, 90 - 60 + 8);
        int darts = 0;
        std::vector<int> hits;
        int last = 0;
        while (!e->isStop) {
            // f still holds the previous tick here, so f + 1 is the one about to run and the crab
            // is gone before its update.
            if (e->f + 1 == c.leaveAt) crab->isRemove = true;
            const int before = e->VecEff.size();
            const auto s = tick(e);
            if (e->isStop) break;
            last = e->f;
            if (e->VecEff.size() > before) darts += e->VecEff.size() - before;
            for (const auto& i : s.impacts) {
                if (i.rfind("8/0@", 0) == 0) hits.push_back(e->f);
            }
        }
        EXPECT_EQ(darts, c.darts);
        // A dart already flying when its target leaves makes no hit either, so the case with one
        // dart expects none.
        EXPECT_EQ(static_cast<int>(hits.size()), c.leaveAt < 0 ? 2 : 0);
        if (c.end >= 0) {
            // The last running tick plus one is the stopping tick, which cannot be read from f any
            // more.
            EXPECT_EQ(last + 1, c.end);
        }
    }
    crab->isRemove = false;
}

TEST_F(WeaponSkillTest, DartsStepBackFromATargetTooClose) {
    for (const int crabX : {80, 91, 92, 200}) {
        SCOPED_TRACE("crab at " + std::to_string(crabX));
        fighter->x = 60;
        crab->x = crabX;
        auto e = effect(247);
        ASSERT_TRUE(e->CreateEffectSkill());
        // The step back is a fixed 32 px, taken up to a distance of 31: the crab at 91 sends the
        // fighter to 28, while at 92 it stays at 60.
        EXPECT_EQ(fighter->x, crabX - 60 <= 31 ? 28 : 60);
    }
}

TEST_F(WeaponSkillTest, DropKickFallsOnANearTargetOrOnItsOwnSpot) {
    struct Case {
        int id;
        int crabX;
        int landX, landY;
    };
    // A near landing is at the crab's x and 5 px below its feet line; from 440 px away the
    // attacker comes down where it started.
    const Case cases[] = {{248, 100, 100, 95}, {248, 500, 60, 90}, {255, 100, 100, 95}, {255, 500, 60, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id) + " crab at " + std::to_string(c.crabX));
        // The previous case may have left the fighter at its landing point, from which the
        // distance to the crab would be different.
        fighter->x = 60;
        fighter->y = 90;
        crab->x = c.crabX;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::map<int, int> heights;
        std::vector<std::string> landing;
        std::vector<int> trails;
        int knocks = 0, end = -1;
        for (int n = 0; n < 60 && !e->isStop; ++n) {
            const auto s = tick(e);
            if (e->isStop) {
                end = n;
                break;
            }
            if (e->f >= 14 && e->f <= 19) heights[e->f] = fighter->dy;
            for (const auto& i : s.impacts) {
                if (i.rfind("108/5@", 0) == 0) trails.push_back(e->f);
                if (e->f == 19) landing.push_back(i);
            }
            knocks += s.knocked ? 1 : 0;
        }
        EXPECT_EQ(fighter->x, c.landX);
        EXPECT_EQ(fighter->y, c.landY);
        // The fall covers 400 px at 80 px a tick, so it takes five ticks from 14 and touches the
        // ground at 19, the tick whose impacts are gathered as the landing.
        EXPECT_EQ(heights, (std::map<int, int>{{14, 400}, {15, 320}, {16, 240}, {17, 160}, {18, 80}, {19, 0}}));
        EXPECT_EQ(end, 23) << "one tick past the end frame";
        EXPECT_EQ(knocks, 1) << "the landing knocks the target wherever it stands";
        const std::string at = std::to_string(c.landX) + "," + std::to_string(c.landY);
        if (c.id == 248) {
            EXPECT_TRUE(trails.empty());
            EXPECT_EQ(landing, (std::vector<std::string>{"148/0@" + at, "45/0@" + std::to_string(c.landX) + "," +
                                                                            std::to_string(c.landY + 25)}));
        } else {
            // Only 255 leaves a trail. Its landing posts five effects instead of two, of which the
            // fourth is compared in full.
            EXPECT_EQ(trails.size(), 10u);
            ASSERT_EQ(landing.size(), 5u);
            EXPECT_EQ(landing[3], "54/12@" + at);
        }
    }
}

}  // namespace
