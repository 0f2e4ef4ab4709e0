#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ClassSkillRig.h"

// However the navigator's, gunner's and chef's effects end, they end: a shot that never
// arrives is cut off at the lifetime cap, and an attacker who dies mid-skill is left drawn
// whole.
namespace {

using SeafarerSkillEndTest = skilltest::ClassSkillRig;

TEST_F(SeafarerSkillEndTest, AShotThatNeverArrivesIsCutOffAtTheLifetimeCap) {
    // Each waits for its list of bolts, shots or trail marks to empty before it ends.
    const int ids[] = {31, 313, 11, 140, 58, 126, 224, 7, 141, 49, 12};
    for (const int id : ids) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        e->update();
        // A point whose flight never ends, as a corrupt aim could give.
        auto stuck = std::make_shared<Point>(e->x, e->y);
        stuck->fRe = 1 << 30;
        e->VecEff.addElement(stuck);
        const int fRemove = e->fRemove;
        int last = e->f;
        while (!e->isStop && e->f < 5000) {
            last = e->f;
            e->update();
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_EQ(last + 1, fRemove + 200) << "ended by the cap, not by its script";
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(fighter->isPaintWeapon);
        EXPECT_EQ(fighter->dx, 0);
    }
}

TEST_F(SeafarerSkillEndTest, AnAttackerWhoDiesMidSkillIsDrawnWholeAgain) {
    struct Case {
        int id;
        int at;
        std::function<bool(const MainObject&)> takenOver;
    };
    const auto hidden = [](const MainObject& a) { return a.isTanHinh; };
    const Case cases[] = {
        {139, 5, [](const MainObject& a) { return !a.isPaintWeapon; }},
        {140, 10, [](const MainObject& a) { return !a.isPaintWeapon; }},
        {159, 16, hidden},
        {301, 8, hidden},
        {502, 10, hidden},
        {125, 10, hidden},
        {136, 8, hidden},
        {293, 8, [](const MainObject& a) { return a.dx != 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        bool seen = false;
        // The shiver comes by chance: try a few ticks around the chosen one.
        while (!e->isStop && e->f < c.at + 6) {
            e->update();
            if (e->f >= c.at && c.takenOver(*fighter)) {
                seen = true;
                break;
            }
        }
        ASSERT_TRUE(seen);
        fighter->Action = MainObject::AC_DIE;
        e->update();
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(c.takenOver(*fighter));
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(fighter->isPaintWeapon);
        fighter->Action = MainObject::AC_STAND;
    }
}

}  // namespace
