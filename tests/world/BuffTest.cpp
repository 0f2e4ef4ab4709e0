/*
 * Checks how buffs are kept, timed, stepped and painted on world objects. A buff built by buff()
 * goes into an object's timed list through AddBuff or its second list through AddBuffNew2, and
 * frame() then moves the shared clock and tick before running the objects' buff steps. The
 * painting cases draw into a HeadlessFrame, grab the result and examine the lit pixels. Clock,
 * tick, graphics level, zoom and picture table are static, so a case has to set the ones it relies
 * on before it acts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WorldFixture.h"
#include "base/Point.h"
#include "effects/DataSkillEff.h"
#include "engine/DrawingTestSupport.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "items/MainSkill.h"
#include "support/HeadlessFrame.h"
#include "world/MainBuff.h"

namespace {

using worldtest::WorldFixture;
using MO = MainObject;

class BuffTest : public WorldFixture {};

// An object that records the skill effects it is asked to play.
class Watched : public MainObject {
public:
    // The targets are ignored, and a null skill is logged as -1, so a call without a skill still
    // shows up as an entry.
    void addSkillFire(const std::shared_ptr<MainSkill>& skill,
                      const mVector<std::shared_ptr<Object_Effect_Skill>>& /*targets*/) override {
        effects.push_back(skill ? skill->typeEffSkill : -1);
    }
    std::vector<int> effects;
};

// The time is in milliseconds of MotherCanvas::timeNow, which frame() moves. The id is narrowed to
// the int16_t that MainBuff takes.
std::shared_ptr<MainBuff> buff(int id, int ms) {
    auto b = std::make_shared<MainBuff>(static_cast<int16_t>(id));
    b->setTimeBuff(ms);
    return b;
}

// One frame of the world: the tick moves on and every object runs its buff step.
void frame(const std::vector<std::shared_ptr<MainObject>>& objects, int64_t ms = 20) {
    // Raised once per call before any object steps, so all objects in the list see the same new
    // tick, however many there are.
    ++MotherCanvas::gameTick;
    MotherCanvas::timeNow += ms;
    for (const auto& o : objects) o->updateBuff();
}

// Replacing means removing the old entry and appending the new one: after 1004, 2037 and 1004
// again the list holds 2037 and then the second 1004, which is why it is looked for at index 1.
TEST_F(BuffTest, ASecondBuffOfTheSameIdReplacesTheFirst) {
    auto o = object(1, MO::CAT_PLAYER);
    auto first = buff(1004, 5000);
    auto second = buff(1004, 9000);
    o->AddBuff(first);
    o->AddBuff(buff(2037, 100));
    o->AddBuff(second);
    ASSERT_EQ(o->vecBuffCur.size(), 2);
    EXPECT_EQ(o->vecBuffCur.elementAt(1), second);
    // The local list is separate.
    o->AddBuffNew2(buff(1004, 1));
    EXPECT_EQ(o->vecBuffCurNew.size(), 1);
    EXPECT_EQ(o->vecBuffCur.size(), 2);
}

TEST_F(BuffTest, ABuffEndsOnTheFirstStepPastItsTime) {
    for (int id : {1004, 2037, 1002, 2028}) {
        SCOPED_TRACE(id);
        auto o = object(1, MO::CAT_MONSTER);
        o->AddBuff(buff(id, 5000));
        // Elapsed time equal to the duration still counts as running: at 5000 of 5000 ms the buff
        // stays, and at 5001 it is gone.
        frame({o}, 5000);
        EXPECT_EQ(o->vecBuffCur.size(), 1);
        frame({o}, 1);
        EXPECT_EQ(o->vecBuffCur.size(), 0);
    }
}

TEST_F(BuffTest, ATransformationThatEndsRestoresTheLookWithAFlash) {
    auto o = std::make_shared<Watched>();
    o->headMain = 10;
    o->bodyMain = 11;
    o->legMain = 12;
    o->hairMain = 13;
    auto fruit = buff(2040, 100);
    fruit->setFruitBuff(70, 71, 72);
    o->AddBuff(fruit);
    o->AddBuffNew2(buff(1004, 100));
    o->checkBuffFruit();
    EXPECT_EQ(o->head, 70);
    EXPECT_EQ(o->body, 71);
    EXPECT_EQ(o->leg, 72);
    EXPECT_TRUE(o->isBuffFruit);
    // One step of 101 ms passes the 100 ms of both buffs, so both lists run out in the same frame.
    frame({o}, 101);
    EXPECT_EQ(o->head, 10);
    EXPECT_EQ(o->body, 11);
    EXPECT_EQ(o->leg, 12);
    EXPECT_EQ(o->hair, 13);
    EXPECT_FALSE(o->isBuffFruit);
    // One flash for the transformation; the plain buff ended silently.
    EXPECT_EQ(o->effects, std::vector<int>{166});
    EXPECT_EQ(o->vecBuffCur.size() + o->vecBuffCurNew.size(), 0);
}

// Only the timed buffs carry a power-fruit look; the look wears no hair.
TEST_F(BuffTest, TheFruitLookComesFromTheTimedBuffsOnly) {
    auto o = std::make_shared<Watched>();
    o->hair = 13;
    auto second = buff(2040, 100);
    second->setFruitBuff(70, 71, 72);
    o->AddBuffNew2(second);
    o->checkBuffFruit();
    EXPECT_FALSE(o->isBuffFruit) << "the second list is not a look's";
    EXPECT_EQ(o->hair, 13);
    auto timed = buff(2041, 100);
    timed->setFruitBuff(80, 81, 82);
    // The buff's own hair must not reach the object: the look ends with -1, not 55.
    timed->hair = 55;
    o->AddBuff(timed);
    o->checkBuffFruit();
    EXPECT_TRUE(o->isBuffFruit);
    EXPECT_EQ(o->head, 80);
    EXPECT_EQ(o->hair, -1);
}

TEST_F(BuffTest, ARecordSharedByTargetsStepsOncePerFrameAndEndsForAll) {
    auto a = object(1, MO::CAT_PLAYER);
    auto b = object(2, MO::CAT_PLAYER);
    auto c = object(3, MO::CAT_MONSTER);
    auto shared = buff(MainBuff::BUFF_LAVA, 1000);
    for (const auto& o : {a, b, c}) o->AddBuff(shared);
    auto alone = buff(MainBuff::BUFF_LAVA, 1000);
    auto d = object(4, MO::CAT_PLAYER);
    d->AddBuff(alone);
    // Thirty frames of 20 ms make 600 of the 1000 ms, so both records are still running when
    // compared. If every holder advanced the shared one, its f would be 90 instead of 30.
    for (int i = 0; i < 30; ++i) frame({a, b, c, d});
    // Same animation as a buff on a single object.
    EXPECT_EQ(shared->f, 30);
    EXPECT_EQ(shared->f, alone->f);
    EXPECT_EQ(shared->vecEffBuff.size(), alone->vecEffBuff.size());
    // 600 + 1000 ms lies past the end, and the shared record has to leave all three lists that
    // hold it.
    frame({a, b, c, d}, 1000);
    for (const auto& o : {a, b, c, d}) EXPECT_EQ(o->vecBuffCur.size(), 0);
}

TEST_F(BuffTest, ParticleCountsAreHalvedInLowGraphics) {
    struct Case {
        int id;
        int normal;
        int low;
    };
    for (const Case& c : {Case{1002, 12, 6}, Case{1012, 16, 8}, Case{1021, 16, 8}, Case{2008, 16, 8}}) {
        SCOPED_TRACE(c.id);
        // The level must be set before the buff is built, because the particles are counted right
        // after construction.
        MotherCanvas::lowGraphic = false;
        EXPECT_EQ(MainBuff(static_cast<int16_t>(c.id)).vecEffBuff.size(), c.normal);
        MotherCanvas::lowGraphic = true;
        EXPECT_EQ(MainBuff(static_cast<int16_t>(c.id)).vecEffBuff.size(), c.low);
    }
    // The class buffs keep their eight particles as they rise.
    MotherCanvas::lowGraphic = true;
    MainBuff rising(1010);
    for (int i = 0; i < 200; ++i) {
        ++MotherCanvas::gameTick;
        rising.update();
    }
    EXPECT_EQ(rising.vecEffBuff.size(), 8);
    EXPECT_EQ(rising.maxsize, 8);
}

TEST_F(BuffTest, HeightsOfTheSpriteBuffs) {
    auto o = object(1, MO::CAT_PLAYER);
    o->hOne = 51;
    auto a = buff(MainBuff::BUFF_0, 1);
    auto b = buff(MainBuff::BUFF_HEAVY, 1);
    auto c = buff(MainBuff::BUFF_1, 1);
    // A start value of 9 shows that AddBuff writes the height itself: the 0 expected afterwards
    // cannot be a leftover.
    c->ylech = 9;
    auto d = buff(MainBuff::BUFF_LAVA_2, 1);
    for (const auto& x : {a, b, c, d}) o->AddBuff(x);
    EXPECT_EQ(a->ylech, -20);
    EXPECT_EQ(b->ylech, -20);
    EXPECT_EQ(c->ylech, 0);
    EXPECT_EQ(d->ylech, 10);
}

TEST_F(BuffTest, DataEffectsOfTheFashionBuffsFollowTheBuffTime) {
    auto o = object(1, MO::CAT_PLAYER);
    struct Case {
        int id;
        int effect;
    };
    for (const Case& c : {Case{2057, 3}, Case{2072, 23}, Case{2073, 24}, Case{2060, -1}}) {
        // The same object serves all cases, so the entries of the previous one are dropped before
        // the size is checked.
        o->vecDataEff.removeAllElements();
        auto b = buff(c.id, 7000);
        // setObjc alone ties the buff to the object and adds the effect; the buff is not put into
        // a buff list here.
        b->setObjc(*o);
        if (c.effect < 0) {
            EXPECT_EQ(o->vecDataEff.size(), 0);
        } else {
            ASSERT_EQ(o->vecDataEff.size(), 1);
            EXPECT_EQ(o->vecDataEff.elementAt(0)->idEff, c.effect);
        }
    }
}

TEST_F(BuffTest, TheHeadStripOfAMessageBuffIsPaintedOverTheObjectThatCarriesIt) {
    // A buff message's record has no object of its own.
    auto carrier = object(1, MO::CAT_PLAYER, 80, 90);
    // The head point is the object's x and its y less hOne: 90 - 50 = 40.
    carrier->hOne = 50;
    auto fromMessage = buff(MainBuff::BUFF_DECREASE_DAMAGE, 5000);
    carrier->AddBuff(fromMessage);
    int px = 0, py = 0;
    // AddBuff does not make the carrier the buff's own object, so without an object passed in
    // there is no point to give and the call reports false.
    EXPECT_FALSE(fromMessage->headPoint(nullptr, px, py));
    ASSERT_TRUE(fromMessage->headPoint(carrier.get(), px, py));
    EXPECT_EQ(px, 80);
    EXPECT_EQ(py, 40);

    // A local buff falls back to its own object.
    auto local = object(2, MO::CAT_PLAYER, 10, 70);
    local->hOne = 30;
    // Unlike AddBuff, this path leaves the buff with its own object, so headPoint works with null:
    // 70 - 30 = 40.
    GameScreen::addEffectBuffNew(local, MainBuff::BUFF_DECREASE_DAMAGE, 5000);
    ASSERT_EQ(local->vecBuffCurNew.size(), 1);
    ASSERT_TRUE(local->vecBuffCurNew.elementAt(0)->headPoint(nullptr, px, py));
    EXPECT_EQ(py, 40);

    // Painting it without any object draws the rest and does not fail.
    testsupport::HeadlessFrame screen(kScreenW, kScreenH);
    mGraphics g;
    for (int i = 0; i < 12; ++i) frame({carrier});
    fromMessage->paint(g, 80, 90);
    fromMessage->paintLastSpec(g, 80, 90, nullptr);
    carrier->paintBuffs(g, 80, 90, false);
}

TEST_F(BuffTest, ComboStageSquaresAreDrawnInTheirColourAroundThePaintPoint) {
    testsupport::HeadlessFrame screen(kScreenW, kScreenH);
    mGraphics g;
    mGraphics::zoomLevel = 1;
    auto o = object(1, MO::CAT_PLAYER);
    o->AddBuff(buff(MainBuff::BUFF_COMBO_SKILL_STAGE_1, 5000));
    screen.clear();
    o->paintBuffs(g, 100, 80, true);  // not a back-layer buff
    screen.grab();
    EXPECT_EQ(screen.litCount(), 0);
    o->paintBuffs(g, 100, 80, false);
    screen.grab();
    const auto box = screen.box([](uint32_t p) { return testsupport::HeadlessFrame::near(p, 0x87AA47, 3); });
    ASSERT_FALSE(box.empty());
    // Particles start within 15 pixels left or right and 29 above to 10 below the point.
    EXPECT_GE(box.x0, 100 - 14);
    // The right and lower limits leave 3 pixels more for the extent of a square: x up to 117 and y
    // up to 93.
    EXPECT_LE(box.x1, 100 + 14 + 3);
    EXPECT_GE(box.y0, 80 - 29);
    EXPECT_LE(box.y1, 80 + 10 + 3);
}

TEST_F(BuffTest, TheWrenBuffsAreNeverDrawnInTheSameFrame) {
    testsupport::HeadlessFrame screen(kScreenW, kScreenH);
    mGraphics g;
    mGraphics::zoomLevel = 1;
    // The shared strip: six 33 x 24 frames, opaque.
    ObjectData::HashImageEffClient.put(
        "203", std::make_shared<MainImage>(drawtest::makeImage(
                   screen.renderer(), 33, 144, [](int, int y) { return drawtest::cellColor(0, y / 24); })));
    auto o = object(1, MO::CAT_PLAYER);
    const int ids[] = {MainBuff::BUFF_WREN_DAM, MainBuff::BUFF_WREN_DEF, MainBuff::BUFF_WREN_COMBO};
    std::vector<std::shared_ptr<MainBuff>> wrens;
    for (int id : ids) wrens.push_back(buff(id, 100000));
    std::vector<int> shownBy(24, -1);
    for (int tick = 0; tick < 24; ++tick) {
        // The tick is assigned, not raised, so the loop covers 0 to 23 whatever the value was
        // before.
        MotherCanvas::gameTick = tick;
        int drawn = 0;
        for (size_t k = 0; k < wrens.size(); ++k) {
            // Cleared for each buff, so any lit pixel belongs to this one alone.
            screen.clear();
            wrens[k]->paint(g, 100, 60, o.get());
            screen.grab();
            if (screen.litCount() > 0) {
                ++drawn;
                shownBy[static_cast<size_t>(tick)] = ids[k];
            }
        }
        EXPECT_LE(drawn, 1) << "tick " << tick;
    }
    EXPECT_EQ(shownBy[0], MainBuff::BUFF_WREN_DAM);
    EXPECT_EQ(shownBy[8], MainBuff::BUFF_WREN_COMBO);
    EXPECT_EQ(shownBy[23], MainBuff::BUFF_WREN_DEF);
    // The table is static and its picture was made with this test's renderer, so it is emptied
    // before the screen goes away.
    ObjectData::HashImageEffClient.clear();
}

TEST_F(BuffTest, ALavaRingIsCutInTwoAroundTheBody) {
    testsupport::HeadlessFrame screen(kScreenW, kScreenH);
    mGraphics g;
    mGraphics::zoomLevel = 1;
    // Four 42 x 19 frames; every source row has its own colour.
    ObjectData::HashImageEffClient.put(
        "249", std::make_shared<MainImage>(drawtest::makeImage(screen.renderer(), 42, 76,
                                                               [](int, int y) { return drawtest::cellColor(0, y); })));
    auto lava = buff(MainBuff::BUFF_LAVA, 100000);
    lava->update();
    ++MotherCanvas::gameTick;
    lava->update();  // the second step lays the first ring, 2 pixels above the feet
    ASSERT_EQ(lava->vecEffBuff.size(), 1);

    screen.clear();
    lava->paint(g, 100, 60);
    screen.grab();
    // The 42 pixel wide ring is centred on x = 100 and covers 79 to 120. This pass shows source
    // rows 0 to 9 at y 42 to 51.
    EXPECT_EQ(screen.litBox(), (testsupport::HeadlessFrame::Box{79, 42, 120, 51}));
    EXPECT_EQ(screen.at(100, 42), drawtest::cellColor(0, 0));
    EXPECT_EQ(screen.at(100, 51), drawtest::cellColor(0, 9));

    screen.clear();
    lava->paintLastSpec(g, 100, 60, nullptr);
    screen.grab();
    // Rows 10 to 18 go on at y = 52, so the two passes make up 10 + 9 = 19 rows with no gap and no
    // overlap; a body painted between them stands inside the ring.
    EXPECT_EQ(screen.litBox(), (testsupport::HeadlessFrame::Box{79, 52, 120, 60}));
    EXPECT_EQ(screen.at(100, 52), drawtest::cellColor(0, 10));
    EXPECT_EQ(screen.at(100, 60), drawtest::cellColor(0, 18));
    ObjectData::HashImageEffClient.clear();
}

}  // namespace
