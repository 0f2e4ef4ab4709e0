#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "base/CRes.h"
#include "effects/Effect_Spec.h"
#include "engine/FrameImage.h"
#include "scene/GameScreen.h"
#include "ui/Point_Focus.h"

// The effect base: its movement routines, the knock it gives a hit target, the bullet
// directions, and an effect's way through the game screen's queue, live list and purge.
namespace {

using effecttest::EffectRig;
using effecttest::FakeMonster;

class MainEffectTest : public EffectRig {};

TEST_F(MainEffectTest, StraightSpeedCoversTheDisplacementInWholeSteps) {
    struct Case {
        int dx, dy, vMax;
        int steps, vx, vy;
    };
    const Case cases[] = {
        {0, 0, 10, 1, 1, 1},             // no displacement counts as (1, 1)
        {100, 0, 0, 1, 100, 1},          // no speed: one step
        {-35, 20, 10, 4, -8, 5},         // truncated toward zero
        {5, 5, 10, 1, 5, 5},             // closer than one step: still one step
        {30000, 30000, 1, 42426, 0, 0},  // far points neither wrap nor divide by zero
    };
    for (const Case& c : cases) {
        MainEffect e;
        e.vMax = c.vMax;
        EXPECT_EQ(e.create_Speed(c.dx, c.dy, nullptr), nullptr);
        // The game's square root is coarse; far distances may be a step off.
        EXPECT_NEAR(e.fRemove, c.steps, c.steps / 1000) << c.dx << "," << c.dy;
        EXPECT_EQ(e.vx, c.vx) << c.dx << "," << c.dy;
        EXPECT_EQ(e.vy, c.vy) << c.dx << "," << c.dy;
    }
    // With a point, the point moves and the effect keeps its own speed.
    MainEffect e;
    e.vMax = 10;
    e.x = 3, e.y = 4, e.toX = 50, e.toY = 60;
    auto p = e.create_Speed(-35, 20, std::make_shared<Point_Focus>());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->fRe, 4);
    EXPECT_EQ(p->vx, -8);
    EXPECT_EQ(p->x, 3);
    EXPECT_EQ(p->toY, 60);
    EXPECT_EQ(e.vx, 0);
    auto q = e.create_Speed(10, 0, std::make_shared<Point_Focus>(), 7, 8, 9, 10);
    EXPECT_EQ(q->x, 7);
    EXPECT_EQ(q->toX, 9);
}

// An effect whose homing end is recorded.
class Homing : public MainEffect {
public:
    int stops = 0;
    void stopUpdateNormal() override { ++stops; }
};

TEST_F(MainEffectTest, HomingStopsOnArrivalTimeOutOrAVanishedTarget) {
    auto target = placed(5, MainObject::CAT_MONSTER, 120, 60);
    target->hOne = 20;
    // Facing right: the move starts toward it.
    target->Dir = 2;
    {
        Homing e;
        e.x = 60, e.y = 50;
        e.vMax = 20000;
        e.fRemove = 200;
        e.setInfoNormal(target);
        int ticks = 0;
        while (!e.updateAngleNormal(target, 0) && ticks < 200) ++ticks;
        EXPECT_EQ(e.stops, 1);
        EXPECT_LT(ticks, 200);
        // Within 20 pixels of the middle of the body on both axes.
        EXPECT_LT(std::abs(target->x - e.x), 20);
        EXPECT_LT(std::abs(target->y - 10 - e.y), 20);
    }
    {
        // Below 1000 the arrival radius is 0: only the time-out ends the move.
        Homing e;
        e.x = target->x, e.y = target->y - 10;
        e.vMax = 999;
        e.fRemove = 5;
        e.setInfoNormal(target);
        std::string trace;
        for (int t = 0; t < 7; ++t) trace += e.updateAngleNormal(target, 0) ? 'E' : '.';
        EXPECT_EQ(trace, ".....EE");
    }
    {
        Homing e;
        EXPECT_TRUE(e.updateAngleNormal(nullptr, 0));
        EXPECT_EQ(e.stops, 1);
    }
}

TEST_F(MainEffectTest, ATargetCloseBehindLeavesTheHeadingAFartherOneTurnsIt15DegreesATick) {
    struct Case {
        int behind;
        std::vector<int> headings;
    };
    const Case cases[] = {{50, {0, 0, 0}}, {70, {345, 330, 315}}};
    for (const Case& c : cases) {
        auto target = object(6, MainObject::CAT_MONSTER, 1000 - c.behind, 500);
        Homing e;
        e.x = 1000, e.y = 500;
        e.vMax = 0;
        e.fRemove = 100;
        e.setInfoNormal(nullptr);
        std::vector<int> seen;
        for (int t = 0; t < 3; ++t) {
            // Kept straight behind, so that only the heading rule decides.
            target->x = e.x - c.behind;
            target->y = e.y;
            e.updateAngleNormal(target, 0);
            seen.push_back(e.goc_Arc);
        }
        EXPECT_EQ(seen, c.headings) << c.behind;
    }
}

TEST_F(MainEffectTest, BulletDirectionsByAngle) {
    struct Case {
        int angle, index;
    };
    const Case cases[] = {{0, 12},   {15, 12}, {346, 12}, {359, 12}, {16, 11}, {345, 13},
                          {344, 14}, {90, 6},  {180, 0},  {270, 18}, {-5, 12}, {720, 12}};
    for (const Case& c : cases) EXPECT_EQ(MainEffect::setFrameAngle(c.angle), c.index) << c.angle;
    // Drawn centred with the frame and transform of the direction.
    effectPicture(50, 10, 30);
    auto sheet = std::make_shared<FrameImage>(50, 10, 10);
    MainEffect e;
    e.paint_Bullet(g, sheet, 5, 40, 30);
    e.paint_Bullet(g, sheet, 24, 40, 30);
    e.paint_Bullet(g, nullptr, 5, 40, 30);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0], (testsupport::DrawCall{"e50", 0, 20, 10, 10, 40, 30, mGraphics::TRANS_MIRROR_ROT270, 3}));
}

TEST_F(MainEffectTest, KnockByLevelKindAndState) {
    struct Case {
        const char* name;
        int level;
        int dir;
        int action;
        int hp;
        int dyBefore;
        bool sea;
        int moveKind;  // 0: not a monster
        int vx, dy, actionAfter;
    };
    const Case cases[] = {
        {"level 1 to the right", 1, 2, MainObject::AC_STAND, 10, 0, false, 0, 4, 16, MainObject::AC_AVA},
        {"level 2 to the left", 2, 0, MainObject::AC_STAND, 10, 0, false, 0, -6, 20, MainObject::AC_AVA},
        {"level 0 in the air keeps its height", 0, 2, MainObject::AC_MOVE, 10, 5, false, 0, 0, 5, MainObject::AC_AVA},
        {"a dying object is only stilled", 1, 2, MainObject::AC_DIE, 10, 0, false, 0, 0, 0, MainObject::AC_DIE},
        {"no HP left", 1, 2, MainObject::AC_STAND, 0, 0, false, 0, 0, 0, MainObject::AC_STAND},
        {"at sea: height but no push", 1, 2, MainObject::AC_STAND, 10, 0, true, 0, 0, 16, MainObject::AC_AVA},
        {"a tower takes no push", 2, 2, MainObject::AC_STAND, 10, 0, false, 19, 0, 20, MainObject::AC_AVA},
        {"a walking monster is pushed", 2, 2, MainObject::AC_STAND, 10, 0, false, 3, 6, 20, MainObject::AC_AVA},
        {"an unknown level", 7, 2, MainObject::AC_STAND, 10, 0, false, 0, 0, 0, MainObject::AC_AVA},
    };
    for (const Case& c : cases) {
        std::shared_ptr<MainObject> o;
        if (c.moveKind) {
            auto m = std::make_shared<FakeMonster>();
            m->typeObject = MainObject::CAT_MONSTER;
            m->moveKind = c.moveKind;
            o = m;
        } else {
            o = object(3, MainObject::CAT_PLAYER);
        }
        o->isInfo = true;
        o->Action = c.action;
        o->Hp = c.hp;
        o->dy = c.dyBefore;
        o->f = 9;
        LoadMap::specMap = c.sea ? LoadMap::MAP_SEA : 0;
        MainEffect e;
        e.Dir = static_cast<int8_t>(c.dir);
        e.setAva(c.level, o);
        EXPECT_EQ(o->vXEffAva, c.vx) << c.name;
        EXPECT_EQ(o->dy, c.dy) << c.name;
        EXPECT_EQ(o->Action, c.actionAfter) << c.name;
    }
    LoadMap::specMap = 0;
    // A removed object, or none, is left alone.
    auto gone = object(4, MainObject::CAT_PLAYER);
    gone->isRemove = true;
    MainEffect e;
    e.setAva(2, gone);
    e.setAva(2, nullptr);
    e.setDy(30, gone);
    EXPECT_EQ(gone->dy, 0);
    EXPECT_EQ(gone->Action, MainObject::AC_STAND);
    // The lift raises and restarts the hit pose, without a sideways part.
    auto lifted = object(5, MainObject::CAT_PLAYER);
    lifted->f = 4;
    e.setDy(30, lifted);
    EXPECT_EQ(lifted->dy, 30);
    EXPECT_EQ(lifted->Action, MainObject::AC_AVA);
    EXPECT_EQ(lifted->f, 0);
    EXPECT_EQ(lifted->vXEffAva, 0);
}

TEST_F(MainEffectTest, AnEffectKeepsNoObjectTheWorldHasLetGo) {
    std::weak_ptr<MainObject> watch;
    auto mark = std::make_shared<Effect_Spec>(nullptr, Effect_Spec::CHOANG, 30);
    MainEffect e;
    {
        auto o = object(8, MainObject::CAT_MONSTER);
        o->hOne = 30;
        watch = o;
        e.vecObjsBeFire.push_back(o);
        mark = std::make_shared<Effect_Spec>(o, Effect_Spec::CHOANG, 30);
        o->vecEffspec.addElement(mark);
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(e.vecObjsBeFire[0].expired());
    // The mark of an object gone draws nothing and runs out its time.
    mark->paint(g);
    mark->paintFrist(g);
    mark->update();
    EXPECT_TRUE(g.calls.empty());
}

// An effect that ends after `life` ticks; `accept` says whether it starts at all.
class Timed : public MainEffect {
public:
    Timed(char name, int life, bool accept = true) : name(name), accept(accept) { fRemove = life; }
    bool CreateEffectSkill() override { return accept; }
    void update() override {
        MainEffect::update();
        if (f >= fRemove) isStop = true;
    }
    char name;
    bool accept;
};

// The live list as one line: each slot's name and age, '/' for a stopped one.
std::string slots() {
    std::string out;
    for (const auto& e : GameScreen::vecEffect) {
        const auto t = std::dynamic_pointer_cast<Timed>(e);
        if (!t) continue;
        out += t->name;
        out += t->isStop ? "/" : std::to_string(t->f);
        out += ' ';
    }
    return out;
}

TEST_F(MainEffectTest, QueueLiveStopSlotReuseAndPurgeOverFrames) {
    auto game = std::make_shared<GameScreen>();
    auto post = [](const std::shared_ptr<MainEffect>& e) { GameScreen::vecEffTam.addElement(e); };
    std::vector<std::string> trace;
    auto frame = [&] {
        game->update();
        ++MotherCanvas::gameTick;
        trace.push_back(slots());
    };
    MotherCanvas::gameTick = 100;
    post(std::make_shared<Timed>('a', 2));
    post(std::make_shared<Timed>('b', 4));
    post(std::make_shared<Timed>('x', 9, false));
    frame();  // taken from the queue, not yet stepped; x refused
    frame();
    frame();  // a ends
    post(std::make_shared<Timed>('c', 3));
    frame();  // c takes a's place
    frame();
    frame();  // b ends
    frame();  // c ends
    EXPECT_EQ(trace, (std::vector<std::string>{"a0 b0 ", "a1 b1 ", "a/ b2 ", "c0 b3 ", "c1 b/ ", "c2 b/ ", "c/ b/ "}));
    // Stopped effects stay as places until the purge tick, and go with the frame after it.
    MotherCanvas::gameTick = 3999;
    game->update();
    EXPECT_EQ(GameScreen::vecEffect.size(), 2);
    game->update();
    EXPECT_EQ(GameScreen::vecEffect.size(), 0);
    // A spent number stays a place until its own purge tick.
    GameScreen::addEffectNum("+3", 10, 10, 0);
    MotherCanvas::gameTick = 1500;
    for (int t = 0; t < 20; ++t) game->update();
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_TRUE(numbers()[0]->isStop);
    EXPECT_EQ(numbers()[0]->y, 10 - 2 * 20);
    MotherCanvas::gameTick = 2000;
    game->update();
    game->update();
    EXPECT_TRUE(numbers().empty());
}

}  // namespace
