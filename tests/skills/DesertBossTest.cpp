/*
 * Runs the desert bosses' skill effects tick by tick and checks what they draw, what they post and
 * how they leave their attacker. A test builds an effect through the rig, sets it up with
 * CreateEffectSkill, then alternates update and paint or jumps ahead with stepTo, and reads
 * positions, cuts and draw order from the calls recorded in g. The sheets come from allPictures,
 * so tests about drawing call it first. The map, the tick counter and the queue of posted effects
 * are static state shared by these runs, so tests refill or clear them as they go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "engine/MotherCanvas.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "world/MainBuff.h"

// The desert bosses' strikes and the buff marks against the rig's fighter (at (60, 90), facing
// right) and its crab 40 px to the right: what they post, where the attacker goes, and what is
// drawn on the recording context.
namespace {

// The ids the sweep test drives. An id added here also needs the sheets it loads listed in
// kSheets, or it may record no call and fail the sweep's check that something was drawn.
const int kIds[] = {164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 178, 179, 227, 237, 238, 239, 240, 241};

// Every sheet these ids load: frame size, frames down a column, columns.
struct SheetArt {
    // The picture registered for an id is w * columns wide and h * perColumn high: sheet 255, with
    // frames of 42 by 50, three down and two across, becomes 84 by 150. Expectations further down
    // rest on these sizes, such as the lid height of 64 from sheet 218 and the 20 by 37 cells of
    // sheet 244.
    int id, w, h, perColumn, columns;
};
const SheetArt kSheets[] = {
    {1, 80, 40, 4, 1},    {62, 48, 34, 3, 1},  {317, 90, 50, 4, 1}, {334, 75, 42, 3, 1}, {101, 40, 47, 5, 1},
    {152, 25, 21, 3, 1},  {201, 64, 50, 4, 1}, {217, 39, 18, 4, 1}, {92, 64, 126, 1, 4}, {218, 64, 64, 1, 1},
    {255, 42, 50, 3, 2},  {240, 30, 73, 1, 2}, {241, 40, 27, 2, 2}, {104, 30, 30, 3, 1}, {242, 49, 28, 2, 2},
    {243, 36, 39, 4, 1},  {244, 20, 37, 3, 2}, {118, 62, 64, 4, 1}, {174, 40, 40, 4, 1}, {247, 49, 28, 3, 1},
    {254, 30, 40, 4, 1},  {257, 15, 51, 3, 1}, {3, 30, 50, 3, 1},   {219, 47, 7, 2, 1},  {258, 35, 28, 3, 1},
    {266, 80, 100, 2, 3}, {260, 54, 54, 1, 3}, {267, 46, 53, 1, 1}, {270, 80, 47, 3, 1}, {271, 130, 80, 3, 2},
    {272, 50, 24, 1, 1},  {224, 22, 28, 5, 1}, {10, 40, 47, 1, 1}};

class DesertBossTest : public skilltest::ClassSkillRig {
protected:
    // The tick and the map are static and would carry over into the next test. The fighter is
    // still needed to empty its buffs, so the base's tear-down comes last.
    void TearDown() override {
        MotherCanvas::gameTick = 0;
        LoadMap::mapType.clear();
        LoadMap::wTile = 0;
        fighter->vecBuffCur.removeAllElements();
        ClassSkillRig::TearDown();
    }
    void allPictures() {
        for (const auto& s : kSheets) effectPicture(s.id, s.w * s.columns, s.h * s.perColumn);
    }
    std::vector<testsupport::DrawCall> callsOf(const std::string& image) const { return g.callsOf(image); }
};

// Every id, with its pictures present and absent, one to five targets of which one may leave
// the map, facing either way, in both graphics modes: each sets up, ends on the ticks within
// its budget, draws each tick and gives its attacker back whole. With the pictures present
// each draws something of its own.
TEST_F(DesertBossTest, EveryDesertIdEndsDrawsAndGivesItsAttackerBackWithPicturesPresentOrAbsent) {
    // The fixed seed makes the random places, facings, target counts and leaving ticks the same in
    // every run, so a failure named by id and round can be repeated.
    CRes::r.r.seed(45124);
    const auto all = crabs(5);
    LoadMap::wTile = 24;
    LoadMap::mapW = LoadMap::mapH = 40;
    LoadMap::mapType.assign(1600, 0);
    std::set<int> drewNothing;
    for (int round = 0; round < 8; ++round) {
        // Even rounds have the pictures and odd rounds do not. Rounds 3 and 7 run in low graphics,
        // and both are rounds without pictures.
        const bool pictures = round % 2 == 0;
        ObjectData::HashImageEffClient.clear();
        if (pictures) allPictures();
        MotherCanvas::lowGraphic = round % 4 == 3;
        for (const int id : kIds) {
            SCOPED_TRACE("id " + std::to_string(id) + " round " + std::to_string(round));
            fighter->x = CRes::random(40, 300);
            fighter->y = CRes::random(60, 200);
            // Half of the runs start with a Plash in progress, so the check after the loop can
            // tell whether the effect left it held at NEXT_STOP.
            fighter->plashNow = CRes::random(2) == 0 ? std::make_shared<Plash>() : nullptr;
            fighter->vecBuffCur.removeAllElements();
            if (CRes::random(2) == 0)
                fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(MainBuff::BUFF_SWOOPER));
            std::vector<std::shared_ptr<MainObject>> ts;
            const int n = 1 + CRes::random(5);
            for (int i = 0; i < n; ++i) {
                // The same five crabs serve every run, so removal is undone and a new place drawn
                // before one is used again. The count n lies between 1 and 5, which keeps the
                // index inside the list.
                auto t = all[static_cast<size_t>(i)];
                t->isRemove = false;
                t->x = CRes::random(0, 400);
                t->y = CRes::random(40, 240);
                ts.push_back(t);
            }
            auto e = effectOn(id, ts);
            e->Dir = CRes::random(2) == 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT;
            g.calls.clear();
            ASSERT_TRUE(e->CreateEffectSkill());
            const int leaveAt = CRes::random(40);
            // The loop may run past the lifetime cap by a few ticks, so an effect that fails to
            // stop shows up as a failed expectation and not as a hang. The floor of 60 still
            // leaves room when fRemove is small.
            const int budget = std::max(e->fRemove, 60) + skillscript::LIFETIME_SLACK + 5;
            int steps = 0;
            for (int k = 0; k < budget && !e->isStop; ++k, ++steps) {
                // The last target leaves in the middle of the run, at a tick below 40. A lone
                // target stays, so the effect keeps at least one.
                if (k == leaveAt && ts.size() > 1) ts.back()->isRemove = true;
                MotherCanvas::gameTick = k;
                e->update();
                e->paint(g);
            }
            EXPECT_TRUE(e->isStop);
            EXPECT_LT(steps, e->fRemove + skillscript::LIFETIME_SLACK)
                << "ended by its script, not by the lifetime cap";
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_TRUE(fighter->isPaintLeg);
            EXPECT_EQ(fighter->dy, 0);
            if (fighter->plashNow) {
                EXPECT_NE(fighter->plashNow->isNextf, Plash::NEXT_STOP);
            }
            // Gathered over the whole sweep and judged once at the end. The set is ordered, so the
            // failure message names the smallest id that drew nothing.
            if (pictures && !MotherCanvas::lowGraphic && g.calls.empty()) drewNothing.insert(id);
            if (!pictures) {
                EXPECT_TRUE(g.calls.empty()) << "nothing is drawn while the pictures are missing";
            }
            // A crab that left must be back before the next id, and effects posted by this run
            // would otherwise stay in the queue.
            for (const auto& t : all) t->isRemove = false;
            GameScreen::vecEffTam.removeAllElements();
        }
    }
    EXPECT_TRUE(drewNothing.empty()) << "first: " << (drewNothing.empty() ? 0 : *drewNothing.begin());
    fighter->plashNow = nullptr;
}

TEST_F(DesertBossTest, TheBarrageBringsItsAttackerBesideALiveTargetAndFiresFromItsOwnPointOtherwise) {
    struct Case {
        bool targetThere;
        int dir;
    };
    for (const Case c : {Case{true, MainObject::DIR_RIGHT}, Case{true, MainObject::DIR_LEFT},
                         Case{false, MainObject::DIR_RIGHT}, Case{false, MainObject::DIR_LEFT}}) {
        for (const int id : {164, 227}) {
            SCOPED_TRACE(std::to_string(id) + (c.targetThere ? " with target" : " without") + " dir " +
                         std::to_string(c.dir));
            fighter->x = 60;
            fighter->y = 90;
            crab->x = 200;
            crab->y = 120;
            auto e = effect(id);
            e->Dir = static_cast<int8_t>(c.dir);
            // The sign lets one formula serve both facings. With the target at x = 200, an
            // attacker facing right (side 1) lands at 152 and one facing left (side -1) at 248, so
            // it stands 48 px short of the target and looks at it.
            const int side = c.dir == MainObject::DIR_RIGHT ? 1 : -1;
            e->am_duong = side;
            const int startX = e->x;
            const int startY = e->y;
            // The shared frame refuses a use whose target has gone; the row's own set-up still
            // copes with one that went between the queue and the set-up.
            crab->isRemove = !c.targetThere;
            const auto* row = EffectRegistry::gI().skills.dispatch(id);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->setUp, nullptr);
            row->setUp(*e);
            // The next case reuses this crab, so its removal lasts only for the set-up call.
            crab->isRemove = false;
            if (c.targetThere) {
                EXPECT_EQ(fighter->x, 200 - 48 * side);
                EXPECT_EQ(fighter->y, 120);
                EXPECT_EQ(e->x, 200 - 48 * side);
                EXPECT_EQ(e->y, 120 - fighter->hOne / 2);
            } else {
                EXPECT_EQ(fighter->x, 60);
                EXPECT_EQ(fighter->y, 90);
                EXPECT_EQ(e->x, startX);
                EXPECT_EQ(e->y, startY);
            }
            // Set-up alone already holds two pellets, 15 px ahead of the effect's point in
            // whichever place the branch above left it.
            ASSERT_EQ(e->VecEff.size(), 2);
            for (const auto& p : e->VecEff) {
                EXPECT_EQ(p->x, e->x + 15 * side);
                EXPECT_EQ(p->y, e->y);
                // Multiplying by side folds both facings into one range: a vx of -5 with side -1
                // counts as 5, so a pellet flying backwards fails.
                EXPECT_TRUE(p->vx * side >= 5 && p->vx * side <= 6) << p->vx;
                EXPECT_TRUE(p->vy == 1 || p->vy == -1) << p->vy;
            }
        }
    }
}

TEST_F(DesertBossTest, TheBarrageAddsAPelletEveryThirdTickAndEndsOnceTheLastHasFlown) {
    CRes::r.r.seed(7);
    auto e = effect(164);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> added;
    int end = -1;
    for (int k = 0; k < 100 && !e->isStop; ++k) {
        GameScreen::vecEffTam.removeAllElements();
        // The tick this step runs (the effect's f is cleared when it ends).
        end = e->f + 1;
        e->update();
        // A pellet of age 0 was added by this tick.
        for (const auto& p : e->VecEff) {
            // An f below 0 means the effect has just ended and cleared its tick, so there is none
            // to record. The break notes a tick once even if several pellets of age 0 are found.
            if (p->f == 0 && e->f >= 0) {
                added.push_back(e->f);
                break;
            }
        }
    }
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(added, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21}));
    // A range and not one value, because the tick on which the last pellet is gone depends on its
    // flight: added at 21 and flying at most eight ticks, it is gone by 29.
    EXPECT_GE(end, 26);
    EXPECT_LE(end, 29) << "the last pellet, added at tick 21, flies at most eight ticks";
    EXPECT_EQ(e->VecEff.size(), 0);
}

TEST_F(DesertBossTest, TheBuffMarksEndOnTheirTickAndLeaveTheAttackerVisible) {
    struct Case {
        int id;
        int endsAt;
        int marks;  // lifetime-900 impacts at the start point
    };
    for (const Case c : {Case{165, 40, 2}, Case{166, 20, 0}}) {
        SCOPED_TRACE(c.id);
        // A walking goal far from the fighter, so that the checks after set-up can see it pulled
        // back to where the fighter stands.
        fighter->toX = 300;
        fighter->toY = 300;
        auto e = effect(c.id);
        // The start point is read before set-up, because set-up puts the effect's y at the
        // fighter's y while the marks are expected at the old point.
        const int sx = e->x;
        const int sy = e->y;
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->fRemove, c.endsAt);
        int marks = 0;
        for (const auto& end : posted()) {
            if (end->typeEffect == 85 && end->typeSub == 0 && end->x == sx && end->y == sy) ++marks;
        }
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(fighter->toX, fighter->x) << "the attacker stops walking";
        EXPECT_EQ(fighter->toY, fighter->y);
        EXPECT_EQ(e->y, fighter->y);
        GameScreen::vecEffTam.removeAllElements();
        // Hidden by hand after set-up, so the final check proves that the ending itself makes the
        // attacker visible again.
        fighter->isTanHinh = true;
        int last = -1;
        // The bound of 200 turns an effect that never stops into a failed comparison with endsAt.
        while (!e->isStop && last < 200) {
            // The tick this step runs (the effect's f is cleared when it ends).
            last = e->f + 1;
            e->update();
        }
        EXPECT_EQ(last, c.endsAt);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(DesertBossTest, TheBuffMarkGlowsAtItsFeetOnTheFirstFourTicksOfEveryTwelve) {
    allPictures();
    auto e = effect(165);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> lit;
    while (!e->isStop) {
        e->update();
        // The ending step clears f, so painting or recording after it would mix a false tick into
        // the list. The mark ends at tick 40, which makes 39 the last tick that can be lit.
        if (e->isStop) break;
        g.calls.clear();
        e->paint(g);
        if (!callsOf("e101").empty()) lit.push_back(e->f);
    }
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 2, 3, 12, 13, 14, 15, 24, 25, 26, 27, 36, 37, 38, 39}));
}

TEST_F(DesertBossTest, TheBurrowingStrikesHoleStaysWhereItWentDown) {
    allPictures();
    auto e = effect(167);
    ASSERT_TRUE(e->CreateEffectSkill());
    // The expected hole is fixed from the fighter's place at set-up, 10 px below its y. The loop
    // then shifts the fighter by (37, 11) before each paint, so a hole that followed it would miss
    // these values.
    const int hx = fighter->x;
    const int hy = fighter->y + 10;
    for (const int tick : {1, 4, 6}) {
        SCOPED_TRACE(tick);
        stepTo(e, tick);
        fighter->x += 37;
        fighter->y += 11;
        g.calls.clear();
        e->paint(g);
        const auto hole = callsOf("e201");
        ASSERT_EQ(hole.size(), 1u);
        EXPECT_EQ(hole.front().x, hx);
        EXPECT_EQ(hole.front().y, hy);
    }
    // At tick 4 the lid's whole top is cut out; at tick 5 half of it.
    auto lidHeight = [&](int tick) {
        // A new effect for each tick, with the fighter put back at (60, 90) because the loop above
        // moved it. The result is -1 unless exactly one lid call was recorded, so tick 6 expects
        // the lid to be gone.
        auto m = effect(167);
        fighter->x = 60;
        fighter->y = 90;
        EXPECT_TRUE(m->CreateEffectSkill());
        stepTo(m, tick);
        g.calls.clear();
        m->paint(g);
        const auto lid = callsOf("e218");
        return lid.size() == 1 ? lid.front().h : -1;
    };
    EXPECT_EQ(lidHeight(4), 64);
    EXPECT_EQ(lidHeight(5), 32);
    EXPECT_EQ(lidHeight(6), -1);
}

TEST_F(DesertBossTest, TheHandBladesDrawOnlyOnTheirFirstTwelveTicks) {
    allPictures();
    struct Case {
        int f;
        bool drawn;
    };
    for (const Case c : {Case{0, true}, Case{5, true}, Case{11, true}, Case{12, false}, Case{20, false}}) {
        SCOPED_TRACE(c.f);
        auto e = effect(168);
        ASSERT_TRUE(e->CreateEffectSkill());
        // Writing f directly skips the updates, so this looks at the tick test in paint alone.
        // Ticks 11 and 12 are the two sides of its limit.
        e->f = c.f;
        g.calls.clear();
        e->paint(g);
        EXPECT_EQ(!callsOf("e255").empty(), c.drawn);
    }
    // Facing right the blades are mirrored and their offsets turn about; facing left not.
    for (const int dir : {MainObject::DIR_RIGHT, MainObject::DIR_LEFT}) {
        SCOPED_TRACE(dir);
        auto r = effect(168);
        ASSERT_TRUE(r->CreateEffectSkill());
        // The fighter is turned after set-up, so the expected mirroring has to come from the way
        // it faces when the effect steps and paints, not from a facing stored at set-up.
        fighter->Dir = static_cast<int8_t>(dir);
        stepTo(r, 0);
        g.calls.clear();
        r->paint(g);
        const auto calls = callsOf("e255");
        ASSERT_EQ(calls.size(), 1u);
        const bool mirrored = dir == MainObject::DIR_RIGHT;
        EXPECT_EQ(calls.front().x, r->x + (mirrored ? 15 : -15));
        EXPECT_EQ(calls.front().y, r->y - 35);
        EXPECT_EQ(calls.front().transform, mirrored ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE);
    }
    fighter->Dir = MainObject::DIR_RIGHT;
}

TEST_F(DesertBossTest, TheSandPillarDrawsItsOddStonesBehindAndItsEvenStonesInFront) {
    allPictures();
    CRes::r.r.seed(11);
    LoadMap::wTile = 24;
    LoadMap::mapW = LoadMap::mapH = 40;
    LoadMap::mapType.assign(1600, 0);
    for (const int id : {169, 237}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        stepTo(e, 20);
        ASSERT_FALSE(e->isStop);
        // At tick 20 the pillar has no height left to rise, so its base must be among the calls.
        ASSERT_EQ(e->y1000, 0);
        ASSERT_GE(e->VecSubEff.size(), 2);
        g.calls.clear();
        e->paint(g);
        // Starts at the number of calls, meaning not found. Later calls paint over earlier ones,
        // so the index of the first e242 call divides what lies behind the base from what lies in
        // front.
        size_t base = g.calls.size();
        for (size_t i = 0; i < g.calls.size(); ++i) {
            if (g.calls[i].image == "e242") {
                base = i;
                break;
            }
        }
        ASSERT_LT(base, g.calls.size()) << "the pillar's base is drawn once it has risen";
        for (int s = 0; s < e->VecSubEff.size(); ++s) {
            const auto& p = e->VecSubEff.elementAt(s);
            bool found = false;
            for (size_t i = 0; i < g.calls.size(); ++i) {
                const auto& c = g.calls[i];
                // Stones hold their place in tenths of a pixel, so p->x = 605 is drawn at 60. A
                // call is tied to its stone by image and place, since the calls carry no stone
                // number.
                if (c.image != "e241" || c.x != p->x / 10 || c.y != p->y / 10) continue;
                found = true;
                // Stone 1 must come before the base and stones 0 and 2 after it.
                EXPECT_EQ(i < base, s % 2 == 1) << "stone " << s;
            }
            EXPECT_TRUE(found) << "stone " << s;
        }
    }
}

TEST_F(DesertBossTest, TheDiverTakesItsBurningFormOnlyFromTheBuffAtSetUp) {
    allPictures();
    struct Case {
        int id;
        bool buffAtSetUp;
        bool buffLater;
        bool burning;
    };
    for (const Case c : {Case{179, true, false, true}, Case{179, false, true, false}, Case{241, true, false, true},
                         Case{241, false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.id) + (c.buffAtSetUp ? " buff at set-up" : " buff later"));
        fighter->vecBuffCur.removeAllElements();
        if (c.buffAtSetUp) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(MainBuff::BUFF_SWOOPER));
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        // The buffs are emptied after set-up and, in the other cases, added only now. A form
        // chosen while stepping or painting would therefore give the opposite of what the case
        // expects.
        fighter->vecBuffCur.removeAllElements();
        if (c.buffLater) fighter->vecBuffCur.addElement(std::make_shared<MainBuff>(MainBuff::BUFF_SWOOPER));
        std::set<std::string> seen;
        while (!e->isStop) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            g.calls.clear();
            e->paint(g);
            // Images are collected over the whole life, because the form, its shadow and the fire
            // need not appear on the same tick.
            for (const auto& call : g.calls) seen.insert(call.image);
        }
        EXPECT_EQ(seen.count("e270") > 0, c.burning);
        EXPECT_EQ(seen.count("e272") > 0, c.burning) << "the burning diver's shadow";
        EXPECT_EQ(seen.count("e260") > 0, !c.burning);
        EXPECT_EQ(seen.count("e224") > 0, c.burning && c.id == 241) << "only the stronger form trails fire";
    }
}

TEST_F(DesertBossTest, TheLavaRingDrawsItsBackPointsBeforeTheColumnAndTheRestAfter) {
    allPictures();
    CRes::r.r.seed(21);
    LoadMap::wTile = 24;
    LoadMap::mapW = LoadMap::mapH = 40;
    LoadMap::mapType.assign(1600, 0);
    for (const int id : {171, 239}) {
        for (const int tick : {9, 13}) {
            SCOPED_TRACE(std::to_string(id) + " tick " + std::to_string(tick));
            auto e = effect(id);
            ASSERT_TRUE(e->CreateEffectSkill());
            stepTo(e, tick);
            ASSERT_FALSE(e->isStop);
            g.calls.clear();
            e->paint(g);
            size_t pool = g.calls.size();
            for (size_t i = 0; i < g.calls.size(); ++i) {
                if (g.calls[i].image == "e247") {
                    pool = i;
                    break;
                }
            }
            ASSERT_LT(pool, g.calls.size()) << "the pool is drawn while the column stands";
            int checked = 0;
            for (const auto& p : e->VecEff) {
                const bool closing = p->frame == 0;
                // Which quarters count as behind depends on the look: with frame 0 these are
                // quarters 2 and 3, with another frame quarter 3 alone. Quarter 2 therefore
                // changes sides when the ring begins to close.
                const bool back = closing ? p->fSmall > 1 : p->fSmall == 3;
                const std::string image = closing ? "e118" : "e174";
                // Points of one look that meet (the ring closes on its centre) cannot be told apart.
                const auto same = std::count_if(e->VecEff.begin(), e->VecEff.end(), [&](const auto& o) {
                    return o->frame == p->frame && o->x / 1000 == p->x / 1000 && o->y / 1000 == p->y / 1000;
                });
                if (same > 1) continue;
                for (size_t i = 0; i < g.calls.size(); ++i) {
                    const auto& c = g.calls[i];
                    // Points are kept in thousandths of a pixel and drawn at the whole pixel, so
                    // the same division is used here and in the comparison of meeting points
                    // above.
                    if (c.image != image || c.x != p->x / 1000 || c.y != p->y / 1000) continue;
                    EXPECT_EQ(i < pool, back) << "point of look " << p->frame << " quarter " << p->fSmall;
                    ++checked;
                }
            }
            // Skipped and unmatched points assert nothing, so this makes sure that at least one
            // point was compared.
            EXPECT_GT(checked, 0);
        }
    }
}

TEST_F(DesertBossTest, ALandedMeteorSinksAsACutOfItsOwnCellForEightTicks) {
    allPictures();
    CRes::r.r.seed(5);
    LoadMap::wTile = 24;
    LoadMap::mapW = LoadMap::mapH = 40;
    LoadMap::mapType.assign(1600, 0);
    auto e = effect(238);
    ASSERT_TRUE(e->CreateEffectSkill());
    int cuts = 0;
    while (!e->isStop) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        if (e->isStop) break;
        g.calls.clear();
        e->paint(g);
        const auto drawn = callsOf("e244");
        for (const auto& p : e->VecEff) {
            // A meteor is left out on every fifth tick of its age (2, 7, 12 and so on), falling or
            // sinking. With fRe = 20 it sinks at ages 20 to 27 and is missing at 22 and 27.
            const bool hidden = p->f % 5 == 2;
            const bool sinking = p->f >= p->fRe && p->f < p->fRe + 8;
            const auto at = std::find_if(drawn.begin(), drawn.end(),
                                         [&](const testsupport::DrawCall& c) { return c.x == p->x && c.y == p->y; });
            if (hidden || (p->f >= p->fRe && !sinking)) {
                EXPECT_EQ(at, drawn.end()) << "meteor at age " << p->f;
                continue;
            }
            ASSERT_NE(at, drawn.end()) << "meteor at age " << p->f;
            const int block = p->subType;
            // The block picks the column of the sheet, 20 px wide: block 1 starts at x = 20.
            EXPECT_EQ(at->sx, block * 20);
            if (sinking) {
                // While sinking, the height shown follows fSmall but never exceeds one cell of 37,
                // so the cut cannot reach into the row below. The row comes from the frame: frame
                // 4 gives 4 % 3 = 1 and starts at y = 37. The bottom anchor keeps the cut's lower
                // edge on the ground point as its height changes.
                EXPECT_EQ(at->h, std::min(p->fSmall, 37));
                EXPECT_EQ(at->sy, 37 * (p->frame % 3));
                EXPECT_EQ(at->anchor, mGraphics::HCENTER | mGraphics::BOTTOM);
                ++cuts;
            } else {
                EXPECT_EQ(at->h, 37);
            }
        }
    }
    // Without this the test could pass with no meteor ever seen sinking.
    EXPECT_GT(cuts, 0);
}

}  // namespace
