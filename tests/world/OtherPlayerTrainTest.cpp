/*
 * Checks the training step of another player two ways: by calling updateMapTrain directly, once
 * per simulated tick, and through update, which reaches that step depending on the map kind. The
 * step works on shared static state, namely the player list, the spot table and the game tick, so
 * a test sets these first and then runs frames. Two counters matter: timeFireMapTrain leads to a
 * hit in its 81st frame, and gameTick plus tickMapTrain picks the frames in which the player may
 * set off. The last test delivers character information messages, which supply the skills, the
 * tick offset and the spots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "ActorTestSupport.h"
#include "WorldFixture.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Start_Skill.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/MainPlayer.h"
#include "world/Other_Player.h"
#include "worldserver/engine/WorldMessages.h"

// Another player on the training map: the client alone walks it between the training spots
// and shows it hitting the monsters near it.
namespace {

class OtherPlayerTrainTest : public worldtest::WorldFixture {
protected:
    // The walker starts at (60, 60) with its three skills already given, as if its information had
    // arrived. It stands in the player list itself, so the choice of a target has to pass over it.
    void SetUp() override {
        WorldFixture::SetUp();
        walker = std::make_shared<Other_Player>(21, MainObject::CAT_PLAYER, "Tomas", 60, 60);
        walker->isInfo = true;
        walker->mSkillMapTrain = {21, 34, 38};
        GameScreenState::vecPlayers.addElement(walker);
    }
    void TearDown() override {
        // The list is static and holds shared pointers to the walker and the monsters. Emptying it
        // before the base teardown lets them go while the fixture's state still stands.
        GameScreenState::vecPlayers.removeAllElements();
        WorldFixture::TearDown();
    }
    // Monsters join the list in the order of the calls, and that order matters: the step takes the
    // first one within reach, not the nearest.
    std::shared_ptr<MainObject> monster(int id, int x, int y, int hp, int maxHp) {
        auto m = object(id, MainObject::CAT_MONSTER, x, y);
        m->Hp = hp;
        m->maxHp = maxHp;
        GameScreenState::vecPlayers.addElement(m);
        return m;
    }
    // Frames from the current tick on, each a call of the training step only.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
            walker->updateMapTrain();
        }
    }
    std::vector<int> shownEffects() const {
        std::vector<int> ids;
        // A queued entry without a skill shows as -99 rather than being skipped, so a hole in the
        // queue makes the comparison fail.
        for (const auto& s : walker->vecSkillFires) ids.push_back(s && s->skill ? s->skill->typeEffSkill : -99);
        return ids;
    }

    std::shared_ptr<Other_Player> walker;
};

// No skill start is running here, so the walker never sets off for a spot and the count runs
// undisturbed. Monster 302 is 40 right and 20 down, well within reach, while 301 is 160 away.
TEST_F(OtherPlayerTrainTest, EveryEightyFirstFrameItHitsTheFirstNearMonsterWithItsNextTrainingSkill) {
    // The first monster in the list is out of reach and the player is none: the second
    // monster is the target.
    monster(301, 60 + 160, 60, 100, 100);
    GameScreenState::vecPlayers.addElement(object(5, MainObject::CAT_PLAYER, 70, 60));
    monster(302, 100, 80, 150, 200);
    // A walk target away from (60, 60) is set so that the hit can be seen to cancel it: afterwards
    // the target is the walker's own position.
    walker->toX = 10;
    walker->toY = 20;
    frames(80);
    EXPECT_TRUE(walker->vecSkillFires.size() == 0) << "nothing before the 81st frame";
    frames(1);
    ASSERT_EQ(walker->vecSkillFires.size(), 1);
    EXPECT_EQ(walker->toX, 60) << "it stops to hit";
    EXPECT_EQ(walker->toY, 60);
    const auto first = walker->vecSkillFires.elementAt(0);
    ASSERT_TRUE(first && first->skill);
    EXPECT_EQ(first->skill->ID, -1);
    ASSERT_EQ(first->vecObjBeFire.size(), 1);
    const auto hit = first->vecObjBeFire.elementAt(0);
    EXPECT_EQ(hit->ID, 302);
    EXPECT_EQ(hit->tem, MainObject::CAT_MONSTER);
    // A tenth of the monster's maximum shown, and what it leaves.
    EXPECT_EQ(hit->hpShow, 20);
    // The damage comes from the maximum and is taken from the current health: 200 / 10 = 20, then
    // 150 - 20 = 130.
    EXPECT_EQ(hit->hpLast, 130);
    EXPECT_EQ(hit->hpMagic, 0);
    // The skills take turns and start over after the last.
    frames(81 * 3);
    // With the first hit this makes four in 324 frames, one more than there are skills, so the
    // last entry shows the return to 21.
    EXPECT_EQ(shownEffects(), (std::vector<int>{21, 34, 38, 21}));
}

TEST_F(OtherPlayerTrainTest, WithNoMonsterWithinReachTheCountStartsAgain) {
    // The game's own distance measure decides what is near.
    int edge = 100;
    while (MainObject::getDistance(0, 0, 0, edge) < 140) ++edge;
    // The loop above leaves in edge the smallest vertical offset measured as 140 or more, so one
    // pixel less is within reach whatever rounding the measure uses.
    auto far = monster(301, 60, 60 + edge, 100, 100);
    frames(81);
    EXPECT_EQ(walker->vecSkillFires.size(), 0) << "140 away is not near";
    // The count falls back to 0 although nothing was hit. A monster that comes near later
    // therefore waits for a full new run of 81 frames, which the rest of the test counts out.
    EXPECT_EQ(walker->timeFireMapTrain, 0);
    far->y = 60 + edge - 1;
    frames(80);
    EXPECT_EQ(walker->vecSkillFires.size(), 0);
    frames(1);
    EXPECT_EQ(walker->vecSkillFires.size(), 1);
}

TEST_F(OtherPlayerTrainTest, WithoutTrainingSkillsNothingIsShown) {
    walker->mSkillMapTrain.clear();
    monster(302, 80, 60, 100, 100);
    frames(400);
    EXPECT_EQ(walker->vecSkillFires.size(), 0);
}

TEST_F(OtherPlayerTrainTest, AnIndexPastAShorterListStartsAtItsFirstSkill) {
    monster(302, 80, 60, 100, 100);
    // Index 2 was valid for a list of three skills but lies past the end of a list of one, as when
    // the skills are replaced by a shorter list between hits. Both hits must then use skill 7.
    walker->indexSkillFireMapTrain = 2;
    walker->mSkillMapTrain = {7};
    frames(81 * 2);
    EXPECT_EQ(shownEffects(), (std::vector<int>{7, 7}));
}

// Spots are given in tiles of 24 pixels and the walk aims at the tile's centre: tile (5, 1) gives
// (132, 36). None of the centres is the walker's own (60, 60), so a set-off always shows as a
// changed target.
TEST_F(OtherPlayerTrainTest, ItSetsOffTowardATrainingSpotOnlyWhileASkillStartRunsAndNotInItsCastPose) {
    MainObject::mPosMapTrain = {{5, 1}, {8, 3}, {2, 4}};
    const std::set<std::pair<int, int>> centres = {
        {5 * 24 + 12, 36}, {8 * 24 + 12, 3 * 24 + 12}, {2 * 24 + 12, 4 * 24 + 12}};
    walker->mSkillMapTrain.clear();
    // With an offset of 5 the frames that may set off are t = 70, 145, 220 and so on, forty of
    // them in the 3000 frames below.
    walker->tickMapTrain = 5;
    struct Case {
        bool skillRunning;
        int8_t action;
        bool sets;
    } cases[] = {
        {true, MainObject::AC_STAND, true},
        {true, MainObject::AC_MOVE, true},
        {true, MainObject::AC_FIRE, false},
        {false, MainObject::AC_STAND, false},
    };
    for (const auto& c : cases) {
        walker->skillCurrent =
            c.skillRunning ? std::make_shared<Start_Skill>(walker, mVector<std::shared_ptr<Object_Effect_Skill>>(),
                                                           std::make_shared<MainSkill>(1, 3))
                           : nullptr;
        std::set<std::pair<int, int>> targets;
        int changes = 0;
        int offFrameChanges = 0;
        for (int t = 1; t <= 75 * 40; ++t) {
            // Everything the step may have changed is put back before each frame, so a frame is
            // judged alone. Holding the hit count at 0 also keeps a hit from coming due.
            walker->Action = c.action;
            walker->toX = walker->x;
            walker->toY = walker->y;
            walker->timeFireMapTrain = 0;
            MotherCanvas::gameTick = t;
            walker->updateMapTrain();
            const bool moved = walker->toX != walker->x || walker->toY != walker->y;
            if (!moved) continue;
            ++changes;
            targets.insert({walker->toX, walker->toY});
            // A frame that sets off counts nothing toward the next hit.
            EXPECT_EQ(walker->timeFireMapTrain, 0);
            if ((t + walker->tickMapTrain) % 75 != 0) ++offFrameChanges;
        }
        EXPECT_EQ(offFrameChanges, 0);
        if (!c.sets) {
            EXPECT_EQ(changes, 0) << "action " << int(c.action) << " skill " << c.skillRunning;
            continue;
        }
        // About one frame in three of the forty; every target is a spot's centre.
        EXPECT_GT(changes, 3);
        // The choice is random, so the bounds are wide: more than 3 shows that it happens, fewer
        // than 30 that it does not happen in every allowed frame.
        EXPECT_LT(changes, 30);
        for (const auto& p : targets) EXPECT_TRUE(centres.count(p)) << p.first << "," << p.second;
    }
}

TEST_F(OtherPlayerTrainTest, ItsUpdateRunsTheTrainingStepOnTheTrainingMapOnly) {
    monster(302, 80, 60, 100, 100);
    for (const int8_t kind : {static_cast<int8_t>(0), LoadMap::MAP_TRAIN}) {
        LoadMap::specMap = kind;
        walker->vecSkillFires.removeAllElements();
        walker->skillCurrent = nullptr;
        walker->timeFireMapTrain = 0;
        bool shown = false;
        // One full count of 81 frames is enough for a hit on the training map. The loop stops at
        // the first sign of it, since update may move the skill on to the next stage within the
        // same frame.
        for (int i = 0; i < 81 && !shown; ++i) {
            MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
            walker->update();
            // Queued, taken up, or already cast in this same frame.
            shown = walker->skillCurrent || walker->vecSkillFires.size() > 0 || walker->plashNow ||
                    walker->Action == MainObject::AC_FIRE;
        }
        EXPECT_EQ(shown, kind == LoadMap::MAP_TRAIN) << "map kind " << int(kind);
    }
}

// The character information of each object on the training map lays out the spots anew
// and gives the object its training skills.
class TrainingInfoTest : public actortest::ActorFixture {};

// Twelve messages move six coordinates each, so both directions are practically certain to turn up
// among the 72 random offsets.
TEST_F(TrainingInfoTest, EachInformationMovesTheSpotsOneTileAndGivesTheTrainingSkills) {
    const std::vector<std::vector<int>> before = {{5, 10}, {18, 9}, {24, 12}};
    EXPECT_EQ(MainObject::mPosMapTrain, before) << "the spots until the first information";
    auto p = std::make_shared<Other_Player>(21, MainObject::CAT_PLAYER, "", 60, 60);
    GameScreenState::vecPlayers.addElement(p);
    LoadMap::specMap = 0;
    requests::deliver(Cmd_Message::CHAR_INFO, worldserver::msg::charInfo(21, "Tomas", 1, 7, 240, 240));
    EXPECT_EQ(MainObject::mPosMapTrain, before) << "an ordinary map keeps them";
    EXPECT_TRUE(p->mSkillMapTrain.empty());

    LoadMap::specMap = LoadMap::MAP_TRAIN;
    std::set<int> offsets;
    for (int k = 0; k < 12; ++k) {
        // A new capture for each message makes the count of one request hold per message, not for
        // the whole loop.
        requests::RequestCapture capture;
        requests::deliver(Cmd_Message::CHAR_INFO, worldserver::msg::charInfo(21, "Tomas", 1, 7, 240, 240));
        EXPECT_EQ(sentOf(capture, Cmd_Message::SKILL_PLAYER_MAP_TRAIN).size(), 1u);
        EXPECT_EQ(p->mSkillMapTrain, (std::vector<int16_t>{21, 34, 38}));
        EXPECT_GE(p->tickMapTrain, 0);
        EXPECT_LT(p->tickMapTrain, 70);
        ASSERT_EQ(MainObject::mPosMapTrain.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(MainObject::mPosMapTrain[i].size(), 2u);
            for (size_t c = 0; c < 2; ++c) {
                // The offset is measured from the fixed table, not from the previous spots. It
                // stays at one tile after twelve messages, so the moves do not add up.
                const int off = MainObject::mPosMapTrain[i][c] - MainPlayer::mPosTrainOther[0][i][c];
                EXPECT_TRUE(off == -1 || off == 1) << "spot " << i << " coordinate " << c << " off by " << off;
                offsets.insert(off);
            }
        }
    }
    EXPECT_EQ(offsets, (std::set<int>{-1, 1})) << "both ways";
}

}  // namespace
