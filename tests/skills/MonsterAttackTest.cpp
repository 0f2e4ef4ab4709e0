#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/FrameImage.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "support/ServerSheets.h"

namespace {

using skilltest::Records;

// The fighter of the rig plays the monster; the crab (40 px to its right) is its first target.
class MonsterAttackTest : public skilltest::ClassSkillRig {
protected:
    // Pictures of our art's own size, so that a sheet has as many frames as our art gives it.
    void loadArt(int effectId) {
        const artgen::Picture* p = testsupport::serverSheet(effectId);
        ASSERT_TRUE(p) << "no art for effect picture " << effectId;
        effectPicture(effectId, p->width(), p->height());
    }
    void loadAllArt() {
        for (const int id : kSheets) loadArt(id);
    }
    std::shared_ptr<MainObject> extra(int id, int x) {
        auto o = placed(id, MainObject::CAT_MONSTER, x, 90);
        o->hOne = 30;
        o->Hp = 100;
        return o;
    }
    // Plays the effect to its end and reads back what a tick did: the fighter's speed, the
    // impacts (kind/sub) with their points, and whether the fighter held its weapon.
    struct Frame {
        int vx = 0;
        bool weapon = true;
        std::vector<std::string> impacts;
        std::vector<std::pair<int, int>> at;
    };
    std::map<int, Frame> frames(const std::shared_ptr<Effect_Skill>& e, int limit = 300) {
        std::map<int, Frame> out;
        EXPECT_TRUE(e->CreateEffectSkill());
        for (int n = 0; n < limit && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            crab->Action = MainObject::AC_STAND;
            crab->dy = 0;
            e->update();
            Frame& fr = out[e->isStop ? n : e->f];
            fr.vx = fighter->vx;
            fr.weapon = fighter->isPaintWeapon;
            for (const auto& end : posted()) {
                fr.impacts.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub));
                fr.at.emplace_back(end->x, end->y);
            }
            if (crab->Action == MainObject::AC_AVA) fr.impacts.push_back("knock");
            lastTick = n;
        }
        return out;
    }
    // The ticks with an event that starts with `what`.
    static std::vector<int> ticksWith(const std::map<int, Frame>& run, const std::string& what) {
        std::vector<int> out;
        for (const auto& [tick, fr] : run) {
            const bool has = std::any_of(fr.impacts.begin(), fr.impacts.end(),
                                         [&](const std::string& ev) { return ev.rfind(what, 0) == 0; });
            if (has) out.push_back(tick);
        }
        return out;
    }

    static constexpr int kSheets[] = {0,   2,   20,  35,  47,  59,  60,  68,  73, 114,
                                      115, 118, 120, 171, 205, 206, 207, 212, 213};
};

// Every id of the basic, buff and ordinary monster family.
const int kIds[] = {-1, 0,  17, 20, 23, 24, 27,  28,  30,  46,  59,  60,  61,  62,  71,  72,  73,  74, 75,
                    78, 79, 80, 81, 82, 92, 128, 129, 130, 131, 132, 143, 144, 145, 146, 147, 148, 149};

TEST_F(MonsterAttackTest, EveryIdSetsUpDrawsAndEndsWithTheAttackerWhole) {
    loadAllArt();
    std::mt19937 pick(120);
    auto plash = std::make_shared<Plash>();
    for (int round = 0; round < 8; ++round) {
        for (const int id : kIds) {
            SCOPED_TRACE("id " + std::to_string(id) + " round " + std::to_string(round));
            GameScreen::vecEffect.removeAllElements();
            listFighterAndCrab();
            crab->isRemove = false;
            crab->x = 20 + static_cast<int>(pick() % 260);
            crab->y = 40 + static_cast<int>(pick() % 80);
            fighter->x = 90;
            fighter->y = 90;
            fighter->vx = 0;
            fighter->dx = fighter->dy = 0;
            fighter->isTanHinh = false;
            fighter->isPaintWeapon = true;
            fighter->Action = MainObject::AC_STAND;
            fighter->plashNow = plash;
            plash->isNextf = Plash::NEXT_NORMAL;
            MotherCanvas::lowGraphic = pick() % 4 == 0;
            std::vector<std::shared_ptr<MainObject>> targets = {crab};
            const int more = static_cast<int>(pick() % 3);
            for (int k = 0; k < more; ++k) targets.push_back(extra(50 + k, 20 + static_cast<int>(pick() % 260)));
            Records recs;
            for (const auto& t : targets) recs.addElement(std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject));
            // Some records name monsters that already left the map.
            if (pick() % 3 == 0) recs.addElement(std::make_shared<Object_Effect_Skill>(77, MainObject::CAT_MONSTER));
            auto skill = std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id));
            auto e = std::make_shared<Effect_Skill>(skill, fighter, recs);
            e->subType = static_cast<int>(pick() % 2);
            // Halfway through, the first target may leave or the attacker fall.
            const int upset = static_cast<int>(pick() % 5);
            const int upsetTick = static_cast<int>(pick() % 12);
            ASSERT_TRUE(e->CreateEffectSkill());
            GameScreen::vecEffect.addElement(e);
            int n = 0;
            for (; n < 300 && !e->isStop; ++n) {
                GameScreen::vecEffTam.removeAllElements();
                if (n == upsetTick && upset == 0) crab->isRemove = true;
                if (n == upsetTick && upset == 1) fighter->Action = MainObject::AC_DIE;
                e->update();
                fighter->x += fighter->vx;
                e->paint(g);
            }
            EXPECT_TRUE(e->isStop);
            EXPECT_LT(n, e->fRemove + skillscript::LIFETIME_SLACK) << "ended by the cap, not by its script";
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_TRUE(fighter->isPaintWeapon);
            EXPECT_EQ(fighter->dx, 0);
            EXPECT_EQ(fighter->dy, 0);
            EXPECT_EQ(plash->isNextf, Plash::NEXT_NORMAL);
            if (fighter->Action != MainObject::AC_DIE) {
                EXPECT_EQ(fighter->vx, 0) << "the lunge left the attacker sliding";
            }
        }
    }
}

// The thrown and shot attacks fly to the target point and strike there; one whose target point
// lies within a step of its start strikes at tick 1.
TEST_F(MonsterAttackTest, FlightsStrikeWhereTheyLandAndANearOneAtTickOne) {
    struct Case {
        int id;
        std::string strike;  // the first impact of the landing
        int nearX, nearY;    // a crab placed so that the target point is under a step away
    };
    const Case cases[] = {
        {71, "1/0", 65, 75},  {145, "1/0", 65, 75}, {146, "1/0", 65, 75}, {147, "1/0", 65, 75},
        {148, "1/0", 65, 75}, {72, "1/0", 88, 75},  {92, "1/0", 88, 75},  {75, "1/0", 78, 75},
        {61, "60/2", 65, 75}, {27, "36/0", 72, 65}, {28, "102/", 65, 41},
    };
    for (const Case& c : cases) {
        for (const bool near : {false, true}) {
            SCOPED_TRACE(std::to_string(c.id) + (near ? " near" : " far"));
            crab->x = near ? c.nearX : 220;
            crab->y = near ? c.nearY : 100;
            fighter->x = 60;
            fighter->y = 90;
            auto e = effect(c.id);
            e->subType = 0;
            const auto run = frames(e);
            const std::vector<int> strikes = ticksWith(run, c.strike);
            ASSERT_EQ(strikes.size(), 1u);
            EXPECT_EQ(strikes.front(), lastTick) << "it ends on its strike";
            if (near) {
                EXPECT_EQ(strikes.front(), 1);
                continue;
            }
            EXPECT_GT(strikes.front(), 3);
            // The hit lands round the target point, where the flight ended.
            const Frame& last = run.at(strikes.front());
            const auto& [hx, hy] = last.at.front();
            EXPECT_LE(std::abs(hx - e->toX), 14);
            EXPECT_LE(std::abs(hy - e->toY), 14);
            EXPECT_LE(std::abs(e->x - e->toX), 20);
            EXPECT_LE(std::abs(e->y - e->toY), 20);
        }
    }
}

// The seed is spat 6 px to one side of the target, and the burst's sub-kind tells which side.
TEST_F(MonsterAttackTest, TheBushheadsSeedBurstsOnTheSideItsSubKindNames) {
    std::vector<int> sides;
    for (int round = 0; round < 12; ++round) {
        crab->x = 200;
        crab->y = 100;
        fighter->x = 60;
        auto e = effect(28);
        const auto run = frames(e);
        const std::vector<int> at = ticksWith(run, "102/");
        ASSERT_EQ(at.size(), 1u);
        const Frame& fr = run.at(at.front());
        ASSERT_FALSE(fr.impacts.empty());
        const int sub = fr.impacts.front() == "102/0" ? 0 : 1;
        EXPECT_EQ(fr.at.front(), std::make_pair(sub == 0 ? 206 : 194, 99));
        EXPECT_EQ(ticksWith(run, "knock"), at);
        sides.push_back(sub);
    }
    EXPECT_NE(std::count(sides.begin(), sides.end(), 0), 0);
    EXPECT_NE(std::count(sides.begin(), sides.end(), 1), 0);
}

TEST_F(MonsterAttackTest, AThrownWeaponLeavesTheHandUntilItLandsOrTheEffectIsDropped) {
    crab->x = 200;
    const auto run = frames(effect(71));
    ASSERT_GT(run.size(), 3u);
    for (const auto& [tick, fr] : run) {
        if (tick < lastTick) {
            EXPECT_FALSE(fr.weapon) << tick;
        }
    }
    EXPECT_TRUE(run.at(lastTick).weapon);
    // A throw cut short by a map change gives the weapon back as well.
    auto e = effect(71);
    ASSERT_TRUE(e->CreateEffectSkill());
    e->update();
    EXPECT_FALSE(fighter->isPaintWeapon);
    mVector<std::shared_ptr<MainEffect>> list;
    list.addElement(e);
    Effect_Skill::dropAll(list);
    EXPECT_TRUE(fighter->isPaintWeapon);
}

TEST_F(MonsterAttackTest, BlowsLandOnTheirTicksRoundTheTargetPoint) {
    struct Case {
        int id;
        std::string hit;
        std::vector<int> ticks;
        int end;
    };
    const Case cases[] = {
        {73, "1/0", {0, 5}, 6},       {78, "1/0", {0, 5}, 6},
        {79, "1/0", {0, 6}, 8},       {80, "1/0", {2, 7, 12}, 14},
        {24, "1/0", {2, 7, 12}, 14},  {24, "4/0", {2, 7, 12}, 14},
        {128, "8/0", {0, 8}, 10},     {129, "8/0", {0, 8, 14}, 16},
        {130, "8/0", {0, 8, 14}, 16}, {74, "72/2", {3}, 6},
        {74, "1/0", {6}, 6},          {30, "3/0", {6}, 6},
        {81, "1/0", {5}, 5},          {143, "11/", {5}, 5},
        {149, "8/0", {5}, 5},         {62, "", {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.hit);
        crab->x = 100;
        crab->y = 90;
        fighter->x = 60;
        const auto run = frames(effect(c.id));
        EXPECT_EQ(lastTick, c.end);
        if (c.hit.empty()) continue;
        EXPECT_EQ(ticksWith(run, c.hit), c.ticks);
        // Sprays round the target point (100, 75) are never on it: both offsets are non-zero.
        if (c.hit != "1/0" && c.hit != "8/0") continue;
        const int reach = c.id == 149 ? 9 : 14;
        for (const int tick : c.ticks) {
            const Frame& fr = run.at(tick);
            for (size_t i = 0; i < fr.impacts.size(); ++i) {
                if (fr.impacts[i] != c.hit) continue;
                const int dx = fr.at[i].first - 100;
                const int dy = fr.at[i].second - 75;
                EXPECT_NE(dx, 0);
                EXPECT_NE(dy, 0);
                EXPECT_LE(std::abs(dx), reach);
                EXPECT_LE(std::abs(dy), reach);
            }
        }
    }
}

// The attacker steps in and back by the speed the effect gives it; a charge at a near target
// strikes on landing but finishes the step back before it ends.
TEST_F(MonsterAttackTest, LungesDriveTheAttackersStepInAndBack) {
    struct Case {
        int id;
        int crabX;
        std::vector<int> speeds;  // the fighter's vx per tick; later ticks 0
        std::string hit;
        int hitTick;  // -1: the last tick
    };
    const Case cases[] = {
        {81, 100, {8, 8, -8, -8, -8, 0}, "1/0", 5},     {143, 100, {8, 8, -8, -8, -8, 0}, "11/", 5},
        {149, 100, {8, 8, -8, -8, -8, 0}, "8/0", 5},    {82, 72, {12, 0, -12, -12, 0}, "1/0", 1},
        {144, 72, {12, 0, -12, -12, 0}, "11/", 1},      {82, 260, {12, 12, -12, -12, -12}, "1/0", -1},
        {144, 260, {12, 12, -12, -12, -12}, "11/", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.crabX));
        crab->x = c.crabX;
        crab->y = 90;
        fighter->x = 60;
        auto e = effect(c.id);
        const auto run = frames(e);
        std::vector<int> speeds;
        for (const auto& [tick, fr] : run) speeds.push_back(fr.vx);
        std::vector<int> want = c.speeds;
        if (speeds.size() > want.size()) want.resize(speeds.size(), 0);
        EXPECT_EQ(speeds, want);
        const int hitTick = c.hitTick >= 0 ? c.hitTick : lastTick;
        EXPECT_GE(lastTick, 4);
        EXPECT_EQ(ticksWith(run, c.hit), std::vector<int>{hitTick});
        if (c.hit == "11/") {
            EXPECT_EQ(ticksWith(run, "knock"), std::vector<int>{hitTick});
        }
    }
}

// Id 23's pellet lives at least 5 ticks, but is drawn only while it flies.
TEST_F(MonsterAttackTest, AShortAgentShotLivesFiveTicksButIsDrawnOnlyInFlight) {
    loadAllArt();
    auto second = extra(51, 110);
    crab->x = 72;
    crab->y = 70;
    auto e = use(23, recordsOf({crab, second}));
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> drawn;
    std::vector<std::string> landing;
    int end = -1;
    for (int n = 0; n < 20 && !e->isStop; ++n) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        if (e->isStop) {
            end = n;
            for (const auto& p : posted())
                landing.push_back(std::to_string(p->typeEffect) + "/" + std::to_string(p->typeSub));
            break;
        }
        g.clear();
        e->paint(g);
        for (const auto& call : g.calls) {
            if (call.image == "e20") drawn.push_back(e->f * 100 + call.sy / 10);
        }
    }
    EXPECT_EQ(end, 5);
    EXPECT_EQ(drawn, std::vector<int>{3});  // tick 0, frame 3
    EXPECT_EQ(landing, (std::vector<std::string>{"4/0", "4/0"}));
    EXPECT_EQ(second->Action, MainObject::AC_AVA);
}

// Which frame of its sheet an effect shows on a tick (from our art, so a frame the art lacks
// shows as missing), where, and how.
TEST_F(MonsterAttackTest, PicturesShowTheirFramesOnTheirTicks) {
    loadAllArt();
    constexpr int C = mGraphics::HCENTER | mGraphics::VCENTER;
    constexpr int B = mGraphics::HCENTER | mGraphics::BOTTOM;
    struct Shown {
        int tick, picture, frame, x, y, trans, anchor;
    };
    struct Case {
        int id;
        std::vector<Shown> shown;
        std::vector<int> blank;
        int crabX = 100;
    };
    // The crab stands at (100, 90), its middle at (100, 75); the fighter faces it from (60, 90).
    const Case cases[] = {
        {147, {{0, 20, 5, -1, -1, 2, C}}, {}},
        {72, {{0, 20, 3, -1, -1, 2, C}}, {}},
        {149,
         {{0, 68, 0, -1, -1, 2, C}, {1, 68, 1, -1, -1, 2, C}, {2, 68, 2, -1, -1, 2, C}, {4, 68, 2, -1, -1, 2, C}},
         {}},
        {73, {{0, 115, 0, 74, 50, 2, C}, {1, 115, 0, 74, 50, 2, C}}, {2, 4}},
        {30, {{0, 114, 0, 83, 60, 2, C}, {3, 35, 0, 70, 48, 2, C}}, {}},
        {59, {{0, 212, 0, 100, 75, 0, C}, {5, 212, 2, 100, 75, 0, C}, {8, 212, 3, 100, 75, 0, C}}, {6, 10}},
        {60, {{0, 212, 4, 100, 75, 0, C}, {8, 212, 6, 100, 75, 0, C}, {9, 212, 7, 100, 75, 0, C}}, {11}},
        {62, {{0, 118, 0, 100, 95, 0, B}, {7, 118, 3, 100, 95, 0, B}}, {}},
        {20, {{17, 171, 0, 60, 110, 2, B}, {23, 171, 3, 60, 110, 2, B}}, {0, 16}},
        // The arrow flies far enough to blink between its two sheets.
        {27, {{0, 205, -1, -1, -1, -1, C}, {2, 206, -1, -1, -1, -1, C}}, {}, 200},
    };
    for (const Case& c : cases) {
        std::vector<int> ticks;
        for (const Shown& s : c.shown) ticks.push_back(s.tick);
        ticks.insert(ticks.end(), c.blank.begin(), c.blank.end());
        for (const int tick : ticks) {
            SCOPED_TRACE("id " + std::to_string(c.id) + " tick " + std::to_string(tick));
            crab->x = c.crabX;
            crab->y = 90;
            fighter->x = 60;
            fighter->y = 90;
            auto e = effect(c.id);
            ASSERT_TRUE(e->CreateEffectSkill());
            for (int i = 0; i <= tick && !e->isStop; ++i) e->update();
            ASSERT_EQ(e->f, tick);
            g.clear();
            e->paint(g);
            const auto want =
                std::find_if(c.shown.begin(), c.shown.end(), [&](const Shown& s) { return s.tick == tick; });
            if (want == c.shown.end()) {
                EXPECT_TRUE(g.calls.empty());
                continue;
            }
            ASSERT_EQ(g.calls.size(), 1u);
            const auto& call = g.calls.front();
            EXPECT_EQ(call.image, "e" + std::to_string(want->picture));
            const artgen::Picture* art = testsupport::serverSheet(want->picture);
            ASSERT_TRUE(art);
            if (want->frame >= 0) {
                EXPECT_EQ(call.sy / art->fh, want->frame);
            }
            EXPECT_EQ(call.x, want->x >= 0 ? want->x : e->x);
            EXPECT_EQ(call.y, want->y >= 0 ? want->y : e->y);
            if (want->trans >= 0) {
                EXPECT_EQ(call.transform, want->trans);
            }
            EXPECT_EQ(call.anchor, want->anchor);
        }
    }
}

// A sheet cut in other frames than our art draws parts of frames: every sheet these effects
// load is generated in frames that fit.
TEST_F(MonsterAttackTest, EverySheetIsGeneratedInFramesThatFit) {
    for (const int id : kIds) {
        crab->x = 100;
        crab->y = 90;
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill()) << id;
        for (const auto& sheet : {e->fraImgEff, e->fraImgSubEff}) {
            if (!sheet || sheet->Id < 0) continue;
            SCOPED_TRACE("effect " + std::to_string(id) + ", picture " + std::to_string(sheet->Id));
            testsupport::expectGeneratedSheet(*sheet, testsupport::SheetFit::WholeRows);
        }
    }
}

}  // namespace
