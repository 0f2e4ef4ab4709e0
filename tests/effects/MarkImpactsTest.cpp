/*
 * Checks the impacts that mark or pose an object: which ones an object-effect message posts, and
 * how they then move, draw and end. The first test delivers messages and reads the queue of posted
 * effects. The others build effects directly and step them by hand, so a tick here is one update()
 * call. Where seconds matter, the test moves MotherCanvas::timeNow itself. The queue, clock,
 * camera and screens are static state shared by all tests, so clearing, building and stepping have
 * to keep their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StrikeRig.h"
#include "effects/Effect_End.h"
#include "net/Cmd_Message.h"
#include "skills/Plash.h"
#include "social/MainClan.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "world/ActorTestSupport.h"
#include "world/Player.h"

namespace {

using actortest::Body;
using actortest::deliver;
using effecttest::StrikeRig;

// Puts a player, a second player with a clan and a monster on the field, under the ids 4, 6 and 5
// that the message bodies and expected targets refer to. Each gets an hOne because marks are
// placed at y - hOne: for the hero that is 60 - 40 = 20.
class MarkImpactsTest : public StrikeRig {
protected:
    void SetUp() override {
        StrikeRig::SetUp();
        hero = placed(4, MainObject::CAT_PLAYER, 60, 60);
        hero->hOne = 40;
        crewmate = placed(6, MainObject::CAT_PLAYER, 120, 60);
        crewmate->hOne = 40;
        crewmate->clan = std::make_shared<MainClan>();
        // Only this player has a clan, and its id 7 is what the bodies of types 16 to 18 carry.
        // That is how type 18 comes to post on id 6 while 16 and 17 stay on id 4.
        crewmate->clan->ID = 7;
        beast = placed(5, MainObject::CAT_MONSTER, 150, 70);
        beast->hOne = 30;
    }
    void TearDown() override {
        // The game screen is static and one test fills it, so it is dropped here; otherwise it
        // would outlive that test and be seen by the next.
        CanvasScreens::gameScr = nullptr;
        StrikeRig::TearDown();
    }
    // An effect of `kind` aimed at the object with the server's time, as the message posts it.
    static std::shared_ptr<Effect_End> on(int kind, const std::shared_ptr<MainObject>& t, int time = 0, int sub = 0) {
        // Position, id, type and direction are read from the target at this moment, and the target
        // itself goes in as well, which lets a mark follow it later. The unit of `time` depends on
        // the kind: 2 is two seconds for kind 130, 5 is five tenths for kind 156.
        return std::make_shared<Effect_End>(kind, sub, t->x, t->y, t->ID, t->typeObject, t->Dir, t, time);
    }
    std::shared_ptr<MainObject> hero, crewmate, beast;
};

// What one object-effect message posts, and on whom.
TEST_F(MarkImpactsTest, EveryMarkTypeOfTheObjectEffectMessagePostsItsKinds) {
    struct Post {
        // `target` is compared with idObjTo. Kinds 59 and 80 expect -1, the other rows the id of
        // the object they mark.
        int kind, sub, time, target;
    };
    struct Case {
        int type;
        Body extra;
        std::vector<Post> posts;
    };
    // Sent in each message, but not passed on to every post: type 17 gives 25 to kind 151 and 2 to
    // kind 150, and type 20 posts with 0.
    const int time = 25;
    const Case cases[] = {
        {14, Body(), {{130, 0, 25, 4}}},
        {15, Body(), {{131, 0, 25, 4}}},
        // Crew 7 read: the stun and exhaustion skip the crew, the undying mark is the crew's.
        {16, Body().s(7), {{149, 0, 25, 4}}},
        {17, Body().s(7), {{151, 0, 25, 4}, {150, 0, 2, 4}}},
        {18, Body().s(7), {{151, 1, 25, 6}}},
        {19, Body(), {{80, 0, 0, -1}, {152, 0, 2, 4}}},
        {20, Body(), {{153, 0, 0, 4}}},
        {21, Body(), {{156, 0, 25, 4}}},
        // The lightning throws up a rock where it strikes.
        {22, Body(), {{59, 0, 0, -1}, {159, 0, 0, 4}}},
        {23, Body(), {{158, 0, 0, 4}}},
        // The heart puts its ground ring down first.
        {24, Body(), {{163, 0, 0, 4}, {162, 0, 0, 4}}},
        {25, Body(), {{178, 0, 0, 4}}},
        {27, Body().s(5).b(1).s(345), {{179, 10, 0, 5}, {59, 0, 0, -1}, {159, 0, 0, 4}}},
        {12, Body().s(5).b(1).s(233), {{127, 4, 0, 5}}},
        {13, Body().s(5).b(1).s(233), {{127, 14, 0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameScreen::vecEffTam.removeAllElements();
        // The common head is the type, object id 4, a byte 0 and the time; the extra fields of the
        // case must follow it in the order they are read. Type 16, for instance, finds crew id 7
        // right after the time.
        Body body = Body().b(c.type).s(4).b(0).s(time);
        body.bytes.insert(body.bytes.end(), c.extra.bytes.begin(), c.extra.bytes.end());
        deliver(Cmd_Message::EFF_OBJ, body);
        const auto got = posted();
        // A fatal check, because the loop below indexes c.posts by the number of effects received.
        ASSERT_EQ(got.size(), c.posts.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i]->typeEffect, c.posts[i].kind);
            EXPECT_EQ(got[i]->typeSub, c.posts[i].sub);
            EXPECT_EQ(got[i]->time, c.posts[i].time);
            EXPECT_EQ(got[i]->idObjTo, c.posts[i].target);
            EXPECT_FALSE(got[i]->isStop);
        }
    }
    // The objects are not reset between cases, so these counts and poses are what the whole table
    // leaves behind.
    EXPECT_EQ(hero->vecEffspec.size(), 1) << "the stun's status mark";
    EXPECT_EQ(crewmate->vecEffspec.size(), 1) << "the undying status mark";
    // The poses the releases, the heart and the goal strike.
    EXPECT_EQ(hero->Action, MainObject::AC_FIRE);
    EXPECT_TRUE(hero->plashNow);
}

TEST_F(MarkImpactsTest, TimedMarksEndWhenTheirSecondsHaveRunOrTheirTargetHasGone) {
    for (const int kind : {130, 131, 150, 152}) {
        SCOPED_TRACE(kind);
        const auto none = on(kind, hero, 0);
        none->update();
        EXPECT_TRUE(none->isStop) << "a time of 0 ends at the first update";

        const auto two = on(kind, hero, 2);
        const int64_t start = MotherCanvas::timeNow;
        int ticks = 0;
        while (!two->isStop && ticks < 100) {
            // Steps of 100 ms reach the two-second limit at 20 x 100 = 2000 ms. The cap of 100
            // ticks turns a mark that never ends into a failed count instead of a hang.
            MotherCanvas::timeNow += 100;
            two->update();
            ++ticks;
        }
        EXPECT_EQ(ticks, 20) << "two whole seconds";
        MotherCanvas::timeNow = start;

        const auto gone = on(kind, hero, 30);
        gone->update();
        EXPECT_FALSE(gone->isStop);
        // The clock is not moved here and 30 seconds are set, so only the removal of the target
        // can end the mark. The flag is cleared afterwards because the next kind is aimed at the
        // same hero.
        hero->isRemove = true;
        gone->update();
        EXPECT_TRUE(gone->isStop);
        hero->isRemove = false;
    }
}

TEST_F(MarkImpactsTest, TheStunCyclesTheColumnsAndTheImmunityRestsTwoTicksInFourteen) {
    effectPicture(327, 38 * 4, 198);
    effectPicture(368, 56, 184);
    const auto stun = on(149, hero);
    std::vector<int> columns;
    while (!stun->isStop) {
        stun->update();
        g.clear();
        stun->paint(g);
        if (!stun->isStop) {
            ASSERT_EQ(g.calls.size(), 1u);
            // The sheet is 4 columns of 38 pixels, so a source x of 76 is column 2. The ending
            // tick is not recorded, which leaves three entries for four updates.
            columns.push_back(g.calls[0].sx / 38);
        }
    }
    EXPECT_EQ(columns, (std::vector<int>{1, 2, 3})) << "ends at its fourth tick";

    const auto immune = on(152, hero, 60);
    std::vector<int> shown;
    for (int tick = 1; tick <= 28; ++tick) {
        immune->update();
        g.clear();
        immune->paint(g);
        shown.push_back(g.calls.empty() ? -1 : g.calls[0].sy / 92);
    }
    for (int tick = 1; tick <= 28; ++tick) {
        const int m = tick % 14;
        // Worked through: ticks 1, 14 and 15 give remainders 1, 0 and 1 and draw nothing; ticks 2
        // to 5 show row 0, and ticks 6 to 13 show row 1. The sheet's 184 pixels are two rows of
        // 92.
        EXPECT_EQ(shown[static_cast<size_t>(tick - 1)], m < 2 ? -1 : m < 6 ? 0 : 1) << tick;
    }
}

TEST_F(MarkImpactsTest, TheBannerRisesTwentyOnePixelsFollowsItsTargetAndIsPlacedInItsLastTick) {
    effectPicture(381, 64, 70);
    // Five tenths of a second.
    const auto banner = on(156, hero, 5);
    int ticks = 0;
    while (!banner->isStop && ticks < 100) {
        // The hero moves before each update, so matching its x after the loop proves that the last
        // update placed the banner before ending it. A banner that stopped first would be 2 pixels
        // behind.
        hero->x += 2;
        MotherCanvas::timeNow += 50;
        banner->update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(banner->x, hero->x) << "still placed in the tick it ended";
    EXPECT_EQ(banner->y, hero->y - hero->hOne);
    EXPECT_EQ(banner->y1000, -21);
    MotherCanvas::language = 1;
    g.clear();
    banner->paint(g);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].sy, 35) << "the English picture";
    MotherCanvas::language = 0;
}

TEST_F(MarkImpactsTest, FireworksCrossTheViewFromTheSideTheirLauncherFaces) {
    MainScreen::cameraMain->xCam = 10;
    MainScreen::cameraMain->yCam = 20;
    struct Case {
        int facing;
        bool low;
        std::vector<std::pair<int, int>> at;
    };
    const Case cases[] = {
        {2, false, {{190, 70}, {150, 70}, {110, 70}, {70, 70}, {30, 70}, {190, 50}, {124, 50}, {58, 50}}},
        {0, false, {{30, 70}, {70, 70}, {110, 70}, {150, 70}, {190, 70}, {50, 50}, {116, 50}, {182, 50}}},
        {2, true, {{190, 50}, {124, 50}, {58, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.facing << (c.low ? " low" : ""));
        MotherCanvas::lowGraphic = c.low;
        hero->type_left_right = c.facing;
        const auto rocket = on(158, hero);
        EXPECT_EQ(rocket->Dir, c.facing);
        EXPECT_EQ(hero->Action, MainObject::AC_FIRE);
        // Emptied after the rocket is built, so only what it posts while running is collected.
        GameScreen::vecEffTam.removeAllElements();
        runToEnd(*rocket, 1000);
        EXPECT_TRUE(rocket->isStop);
        std::vector<std::pair<int, int>> at;
        for (const auto& e : posted()) {
            if (e->typeEffect == 120) at.emplace_back(e->x, e->y);
        }
        EXPECT_EQ(at, c.at);
    }
}

TEST_F(MarkImpactsTest, TheHeartRingsThreeTimesLiftsItsTargetAndEndsAtItsLife) {
    listenToSounds();
    const auto heart = on(162, beast);
    std::vector<int> swordAt;
    int highest = 0;
    int ticks = 0;
    bool heardAt100 = false;
    while (!heart->isStop && ticks < 400) {
        // The queue is emptied before each update, so a kind 10 found afterwards was posted in
        // this very tick and is not counted twice.
        GameScreen::vecEffTam.removeAllElements();
        heart->update();
        ++ticks;
        for (const auto& e : posted()) {
            if (e->typeEffect == 10) swordAt.push_back(ticks);
        }
        if (ticks == 100) heardAt100 = heard(7);
        highest = std::max(highest, beast->dy);
    }
    EXPECT_EQ(ticks, 190);
    EXPECT_EQ(swordAt, (std::vector<int>{100, 105, 110}));
    EXPECT_TRUE(heardAt100);
    EXPECT_EQ(highest, 9);
    EXPECT_EQ(beast->dy, 0) << "set down at the end";
}

// What the heart sets on the own player and the screen comes back however the heart ends.
TEST_F(MarkImpactsTest, TheHeartGivesBackThePositionReportsAndTheNormalPaintHoweverItEnds) {
    GameScreenState::player = hero;
    CanvasScreens::gameScr = std::make_shared<GameScreen>();
    enum class End { Life, StoppedFromOutside, ListCleared };
    for (const End how : {End::Life, End::StoppedFromOutside, End::ListCleared}) {
        SCOPED_TRACE(static_cast<int>(how));
        // Drops the heart that the previous ending left in the list before a new one changes the
        // same static state.
        GameScreen::vecEffect.removeAllElements();
        auto heart = on(162, hero);
        GameScreen::vecEffect.addElement(heart);
        for (int tick = 0; tick < 50; ++tick) heart->update();
        EXPECT_FALSE(Player::isSendMove);
        EXPECT_EQ(GameScreen::typePaintGameScreen, 1);
        EXPECT_GT(hero->dy, 0);
        switch (how) {
            case End::Life: {
                // The own player's heart ends on the character tab, which goes back to the game.
                auto tab = std::make_shared<TabScreen>(MainTab::xTab, 0);
                CanvasScreens::tabAllScr = tab;
                runToEnd(*heart);
                EXPECT_EQ(CanvasScreens::currentScreen, tab);
                EXPECT_EQ(tab->lastScreen, CanvasScreens::gameScr);
                EXPECT_EQ(tab->idSelect, 1);
                EXPECT_EQ(tab->typeCurrent, 0);
                CanvasScreens::tabAllScr = nullptr;
                CanvasScreens::currentScreen = nullptr;
                break;
            }
            case End::StoppedFromOutside: heart->removeEff(); break;
            case End::ListCleared:
                // A map change empties the lists; nothing else holds the heart.
                heart.reset();
                // The local pointer is already reset, so this releases the last reference. The
                // state checked below has to be given back by the heart's destruction, as neither
                // update() nor removeEff() ends it here.
                GameScreen::vecEffect.removeAllElements();
                break;
        }
        EXPECT_TRUE(Player::isSendMove);
        EXPECT_EQ(GameScreen::typePaintGameScreen, 0);
        EXPECT_EQ(hero->dy, 0);
    }
}

TEST_F(MarkImpactsTest, TheGoalNeedsItsKickerAndItsBallSinksIntoTheGoal) {
    const auto lost = std::make_shared<Effect_End>(178, 0, 60, 60, 0, nullptr);
    EXPECT_TRUE(lost->isStop) << "no target: nowhere to kick from";

    const auto goal = on(178, hero);
    EXPECT_EQ(hero->Dir, 2);
    EXPECT_EQ(hero->Action, MainObject::AC_FIRE);
    ASSERT_TRUE(hero->plashNow);
    const int toX = goal->toX, toY = goal->toY;
    // The goal lies 200 pixels ahead of the kicker and 30 above: 60 + 200 and 60 - 30.
    EXPECT_EQ(toX, 260);
    EXPECT_EQ(toY, 30);
    int atGoal = -1;
    std::vector<int> sinking;
    for (int tick = 1; !goal->isStop; ++tick) {
        goal->update();
        if (goal->isStop) break;
        if (goal->x == toX) {
            if (atGoal < 0) atGoal = tick;
            sinking.push_back(goal->y);
        }
        EXPECT_LE(goal->x, toX);
    }
    ASSERT_GT(atGoal, 0);
    ASSERT_GE(sinking.size(), 3u);
    // Held at the goal, it falls by 5 a tick on top of its own rise until 20 below the goal's line.
    EXPECT_EQ(sinking[1] - sinking[0], goal->vy + 5);
    // The goal's line is y 30, so the ball may be seen no lower than 55: the limit of 50 plus at
    // most one more step of 5.
    EXPECT_LT(sinking.back(), toY + 20 + 5 + 1);
}

TEST_F(MarkImpactsTest, TheLanternGlowsRisesAndRainsSparklesOverTheViewForItsTimeline) {
    hero->type_left_right = 0;
    const auto lantern = on(153, hero);
    EXPECT_EQ(lantern->x, 57) << "held in front of a holder facing left";
    EXPECT_EQ(hero->Action, MainObject::AC_FIRE);
    ASSERT_TRUE(hero->plashNow);
    // Indexed by tick from 1, so slot 0 stays unused and the loop's cap of 259 is the last valid
    // index.
    std::vector<int> frameAt(260, -1), yAt(260, 0);
    int firstSparkle = -1, lastNewSparkle = -1, ticks = 0;
    while (!lantern->isStop && ticks < 259) {
        const int before = lantern->VecEff.size();
        lantern->update();
        ++ticks;
        frameAt[static_cast<size_t>(ticks)] = lantern->frame;
        yAt[static_cast<size_t>(ticks)] = lantern->y;
        // Growth of the list stands for a new sparkle. A tick that drops as many as it adds goes
        // unnoticed, which is why the checks below are bounds and not exact ticks.
        if (lantern->VecEff.size() > before) {
            if (firstSparkle < 0) firstSparkle = ticks;
            lastNewSparkle = ticks;
        }
        for (const auto& p : lantern->VecEff) {
            EXPECT_GE(p->x, 0);
            EXPECT_LE(p->x, MotherCanvas::w) << "kept inside the view";
        }
    }
    EXPECT_EQ(ticks, 250);
    EXPECT_EQ(frameAt[19], 0);
    EXPECT_EQ(frameAt[20], 1);
    EXPECT_EQ(frameAt[40], 2);
    // From y 60, ticks 50 to 59 take off 10 pixels and ticks 60 to 69 another 20, giving 50 and
    // then 30.
    EXPECT_EQ(yAt[49], 60);
    EXPECT_EQ(yAt[59], 50) << "a pixel a tick from tick 50";
    EXPECT_EQ(yAt[69], 30) << "two from tick 60";
    EXPECT_GE(firstSparkle, 140);
    EXPECT_LE(lastNewSparkle, 180);
}

TEST_F(MarkImpactsTest, TheExhaustionMarkKeepsOverTheHeadOfItsTarget) {
    const auto mark = on(150, hero, 3);
    for (int tick = 0; tick < 5; ++tick) {
        hero->x += 3;
        hero->y -= 1;
        // The position is recomputed from the target at each update, so the moves made just before
        // must already show. The clock stands still, so the 3 seconds do not run out.
        mark->update();
        EXPECT_EQ(mark->x, hero->x);
        EXPECT_EQ(mark->y, hero->y - hero->hOne);
    }
}

}  // namespace
