#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "DataEffPackage.h"
#include "Manifest.h"
#include "base/CRes.h"
#include "effects/DataSkillEff.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/SkillScript.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"

// The map-event and custom effects against the rig's fighter (the own player at (60, 90),
// facing right) and its crab 40 px to the right: the thunder falls' strike layers on the
// client clock, the fire explosion's block on the own player, the leaps and the timed aura.
namespace {

using skilltest::arrive;
using skilltest::Records;

const int kIds[] = {810, 811, 1998, 1999, 2000, 2107};
// The client clock moves this much per tick.
constexpr int kTickMs = 50;

// The wall clock of the timed data effects.
int64_t gWall = 0;
int64_t wall() { return gWall; }

class MapEventTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        platform::DataFolder::setOverride(data.path());
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(fighter);
        GameScreenState::vecPlayers.addElement(crab);
        Player::isBlock = false;
        ground(0);
    }
    void TearDown() override {
        Player::isBlock = false;
        LoadMap::wTile = 0;
        LoadMap::mapType.clear();
        platform::DataFolder::clearOverride();
        ClassSkillRig::TearDown();
    }
    static void ground(int tile) {
        LoadMap::wTile = 24;
        LoadMap::mapW = LoadMap::mapH = 40;
        LoadMap::mapType.assign(1600, tile);
    }
    static void blockAt(int x, int y) {
        LoadMap::mapType[static_cast<size_t>(x / 24 + (y / 24) * 40)] = LoadMap::T_MAP_STAND;
    }
    // The packed pictures of the thunder and the fire, as the art makes them, under the
    // resource root; the server sheets of the leaps in the effect image cache.
    void pictures() {
        for (const auto& p : artgen::packedPictures()) {
            if (p.path.rfind("/test_eff/skill1/", 0) != 0 && p.path.rfind("/test_eff/skill2/", 0) != 0) continue;
            std::string rel = p.path.substr(0, p.path.size() - 4);
            testsupport::writeBytes(sounds->file("x1" + rel),
                                    testsupport::encodePng(p.width(), p.height(), 0xFFFFFF00));
        }
        effectPicture(356, 40, 320);
        effectPicture(183, 20, 54);
    }
    void nameSheets(const std::shared_ptr<Effect_Skill>& e) {
        const std::pair<const std::shared_ptr<FrameImage>*, const char*> sheets[] = {
            {&e->fraImgEff, "main"}, {&e->fraImgSubEff, "sub"}, {&e->fraImgSub2Eff, "sub2"}};
        for (const auto& [s, n] : sheets) {
            if (*s && (*s)->imgFrame) g.name((*s)->imgFrame, n);
        }
    }
    // One tick: the clock moves, the map's data effects play (a finished one leaves the map,
    // as on the game screen), the effect steps until it has ended.
    void tick(const std::shared_ptr<Effect_Skill>& e) {
        GameScreen::vecEffTam.removeAllElements();
        MotherCanvas::timeNow += kTickMs;
        for (int i = 0; i < GameScreen::vecHighDataEff.size(); ++i) {
            const auto d = GameScreen::vecHighDataEff.elementAt(i);
            if (!d) continue;
            d->update();
            if (d->wantDestroy) {
                mapEffectsOver.push_back(std::to_string(d->idEff));
                GameScreen::vecHighDataEff.removeElementAt(i--);
            }
        }
        if (!e->isStop) e->update();
    }
    // The impacts posted on each tick, "tick:kind@x,y".
    std::vector<std::string> impactsUntilEnd(const std::shared_ptr<Effect_Skill>& e, int limit = 600) {
        std::vector<std::string> out;
        for (int n = 0; n < limit && !e->isStop; ++n) {
            tick(e);
            for (const auto& end : posted()) {
                out.push_back(std::to_string(n) + ":" + std::to_string(end->typeEffect) + "@" + std::to_string(end->x) +
                              "," + std::to_string(end->y));
            }
        }
        return out;
    }
    std::vector<int> dataEffIds() const {
        std::vector<int> out;
        for (const auto& d : GameScreen::vecHighDataEff) {
            if (d) out.push_back(d->idEff);
        }
        return out;
    }
    testsupport::TempDir data;
    // The map data effects that finished on the last ticks.
    std::vector<std::string> mapEffectsOver;
};

TEST_F(MapEventTest, EveryIdSetsUpEndsAndDrawsWithItsArtAndDataPresentOrAbsent) {
    CRes::r.r.seed(104104);
    for (int round = 0; round < 12; ++round) {
        // The art is there for the first four rounds; then the server sheets are lost (the
        // packed pictures stay loaded once read). The last four have every data-effect package
        // these ids use, of any length a package may have, an empty sequence included.
        if (round == 0) pictures();
        if (round == 4) ObjectData::HashImageEffClient.clear();
        DataSkillEff::resetStatics();
        const bool packages = round >= 8;
        if (packages) {
            for (const int id : {51, 52, 53, 54, 55}) arrive(id, CRes::random(0, 13));
            ASSERT_FALSE(HasFatalFailure());
        }
        const int sentBefore = sentOf(Cmd_Message::GET_BYTE_DATA_EFF);
        for (const int id : kIds) {
            SCOPED_TRACE("effect " + std::to_string(id) + " round " + std::to_string(round));
            GameScreen::vecHighDataEff.removeAllElements();
            fighter->vecDataEff.removeAllElements();
            MotherCanvas::lowGraphic = round % 4 == 3;
            GameScreenState::player = round % 3 == 2 ? nullptr : fighter;
            fighter->x = CRes::random(0, 300);
            fighter->y = CRes::random(40, 300);
            fighter->dx = fighter->dy = 0;
            fighter->isTanHinh = false;
            crab->x = CRes::random(0, 600);
            crab->y = CRes::random(20, 400);
            Records recs = recordsOf({crab});
            if (round % 2 == 1) recs.addElement(std::make_shared<Object_Effect_Skill>(9999, MainObject::CAT_MONSTER));
            auto e = use(id, recs);
            e->Dir = MainObject::DIR_RIGHT;
            ASSERT_TRUE(e->CreateEffectSkill());
            g.calls.clear();
            int n = 0;
            for (; n < 600 && !e->isStop; ++n) {
                tick(e);
                e->paint(g);
            }
            EXPECT_TRUE(e->isStop);
            // With its art there, every id but the aura shows something; without, nothing.
            const bool packedArt = id == 1998 || id == 1999 || id == 2000;
            EXPECT_EQ(!g.calls.empty(), id != 2107 && (round < 4 || packedArt));
            EXPECT_LT(n, e->fRemove + skillscript::LIFETIME_SLACK) << "ended by the cap, not by its script";
            EXPECT_EQ(fighter->dy, 0);
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_FALSE(Player::isBlock);
            // The data effects it placed ask for their missing packages, and only for those.
            if (packages) {
                EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), sentBefore);
                for (const auto& d : GameScreen::vecHighDataEff) EXPECT_TRUE(d->isLoadData) << d->idEff;
                for (const auto& d : fighter->vecDataEff) EXPECT_TRUE(d->isLoadData) << d->idEff;
            } else if (GameScreen::vecHighDataEff.size() > 0) {
                EXPECT_GT(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), sentBefore);
            }
        }
    }
    GameScreenState::player = fighter;
}

TEST_F(MapEventTest, ThunderStrikesOnTheClockAndHoldsPostTheGroundImpactsEveryTick) {
    auto e = effect(1998);
    ASSERT_TRUE(e->CreateEffectSkill());
    const auto impacts = impactsUntilEnd(e);
    // Main strikes every four frame steps of 3 ticks, then a 300 ms hold (six 50 ms ticks);
    // the fifth strike stops the layer. Each held tick posts the crack then the rock.
    std::vector<std::string> want;
    for (const int strike : {12, 30, 48, 66, 84}) {
        const int last = strike == 84 ? 84 : strike + 6;
        for (int t = strike; t <= last; ++t) {
            want.push_back(std::to_string(t) + ":63@100,90");
            want.push_back(std::to_string(t) + ":59@100,90");
        }
    }
    EXPECT_EQ(impacts, want);
    // The other layers' four strikes end by the main layer's fifth.
    EXPECT_EQ(e->indexSub, 4);
    EXPECT_EQ(e->indexSub2, 4);
}

TEST_F(MapEventTest, AStandingClockEndsTheThunderAtItsCap) {
    auto e = effect(1999);
    ASSERT_TRUE(e->CreateEffectSkill());
    int n = 0;
    for (; n < 2000 && !e->isStop; ++n) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
    }
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(n, e->fRemove + skillscript::LIFETIME_SLACK + 1);
}

TEST_F(MapEventTest, TheTwoThunderIdsDrawTheirBoltsAndABlockedBoltMovesDown) {
    pictures();
    struct Case {
        int id;
        bool blocked;
        // Drawings of the first unheld frame (tick 3): sheet and spot.
        std::vector<std::string> want;
    };
    // The crab stands at (100, 90); bolt 0 is (-50, -30), 1 (70, -20), 3 (-30, 20).
    const Case cases[] = {
        {1998, false, {"sub2@100,90", "sub@170,70"}},
        {1999, false, {"main@50,60", "sub2@100,90", "sub@170,70"}},
        // Bolt 0 over a blocked cell drops to 10..19 minus -30.
        {1999, true, {"main@50,y", "sub2@100,90", "sub@170,70"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.blocked ? " blocked" : ""));
        ground(0);
        if (c.blocked) blockAt(50, 60);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        nameSheets(e);
        for (int t = 0; t <= 3; ++t) tick(e);
        g.calls.clear();
        e->paint(g);
        std::vector<std::string> got;
        for (const auto& call : g.calls) {
            EXPECT_EQ(call.anchor, mGraphics::HCENTER | mGraphics::BOTTOM);
            EXPECT_EQ(call.transform, 0);
            // Frame 1 of each 4-frame strip: its source row is one frame down.
            EXPECT_EQ(call.sy, call.h);
            std::string at = call.image + "@" + std::to_string(call.x) + "," + std::to_string(call.y);
            if (c.blocked && call.image == "main") {
                EXPECT_GE(call.y, 90 + 40);
                EXPECT_LE(call.y, 90 + 49);
                at = call.image + "@" + std::to_string(call.x) + ",y";
            }
            got.push_back(at);
        }
        EXPECT_EQ(got, c.want);
    }
    // While the third layer runs, 1998 draws its bolt 3; the second layer (bolt 2) only in 1999.
    for (const int id : {1998, 1999}) {
        SCOPED_TRACE(id);
        ground(0);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        nameSheets(e);
        bool bolt2 = false, bolt3 = false;
        for (int t = 0; t < 40; ++t) {
            tick(e);
            g.calls.clear();
            e->paint(g);
            for (const auto& call : g.calls) {
                bolt2 |= call.image == "main" && call.x == 155 && call.y == 120;
                bolt3 |= call.image == "sub" && call.x == 70 && call.y == 110;
            }
        }
        EXPECT_EQ(bolt2, id == 1999);
        EXPECT_TRUE(bolt3);
    }
}

TEST_F(MapEventTest, TheFireExplosionCentresOnTheOwnPlayerAndEveryEndLiftsTheBlock) {
    pictures();
    auto other = placed(7, MainObject::CAT_PLAYER, 300, 200);
    other->hOne = 60;
    GameScreenState::vecPlayers.addElement(other);
    enum class End { Runs, AttackerDies, AttackerLeaves, Dropped };
    for (const End how : {End::Runs, End::AttackerDies, End::AttackerLeaves, End::Dropped}) {
        SCOPED_TRACE(static_cast<int>(how));
        other->Action = MainObject::AC_STAND;
        other->isStop = false;
        Records recs;
        recs.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
        auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, int16_t{2000}), other, recs);
        ASSERT_TRUE(e->CreateEffectSkill());
        nameSheets(e);
        EXPECT_TRUE(Player::isBlock);
        std::vector<int> blank;
        int n = 0;
        for (; n < 100 && !e->isStop; ++n) {
            if (how == End::AttackerDies && n == 20) other->Action = MainObject::AC_DIE;
            if (how == End::AttackerLeaves && n == 20) other->isStop = true;
            if (how == End::Dropped && n == 20) {
                GameScreen::vecEffect.addElement(e);
                Effect_Skill::dropAll(GameScreen::vecEffect);
                GameScreen::vecEffect.removeAllElements();
                break;
            }
            tick(e);
            if (e->isStop) break;
            EXPECT_TRUE(Player::isBlock) << n;
            g.calls.clear();
            e->paint(g);
            if (g.calls.empty()) blank.push_back(e->f);
            for (const auto& call : g.calls) {
                EXPECT_EQ(call.x, 60);
                EXPECT_EQ(call.y, 90 - 22);
                EXPECT_EQ(call.anchor, mGraphics::HCENTER | mGraphics::VCENTER);
            }
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(Player::isBlock);
        if (how == End::Runs) {
            EXPECT_EQ(n, 54);
            EXPECT_EQ(blank, (std::vector<int>{51, 52, 53}));
        } else {
            EXPECT_LE(n, 21);
        }
    }
}

TEST_F(MapEventTest, TheLeapSnapsOntoANearTargetAndSlamsAtTheTargetEitherWay) {
    struct Case {
        int id;
        int crabX;
        bool snaps;
        std::vector<int> dataEffs;
    };
    const Case cases[] = {
        {810, 100, true, {51, 52, 53}},
        {810, 60 + 259, true, {51, 52, 53}},
        {810, 60 + 261, false, {51, 52, 53}},
        // The second leap marks its own start and places nothing after the slam.
        {811, 100, true, {55}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " crab at " + std::to_string(c.crabX));
        fighter->x = 60;
        fighter->y = 90;
        fighter->dy = 0;
        crab->x = c.crabX;
        GameScreen::vecHighDataEff.removeAllElements();
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::map<int, int> heights;
        std::vector<std::string> slam;
        int n = 0;
        for (; n < 100 && !e->isStop; ++n) {
            tick(e);
            if (e->isStop) break;
            heights[e->f] = fighter->dy;
            for (const auto& end : posted()) {
                slam.push_back(std::to_string(e->f) + ":" + std::to_string(end->typeEffect) + "@" +
                               std::to_string(end->x) + "," + std::to_string(end->y));
            }
            if (e->f == 12) {
                EXPECT_EQ(fighter->x, c.snaps ? c.crabX : 60);
                EXPECT_EQ(fighter->y, c.snaps ? 95 : 90);
            }
        }
        EXPECT_EQ(n, 31);
        EXPECT_EQ(heights[8], 540);
        EXPECT_EQ(heights[9], 480);
        EXPECT_EQ(heights[10], 420);
        EXPECT_EQ(heights[17], 0);
        EXPECT_EQ(heights[18], -60);
        EXPECT_EQ(heights[20], -60);
        EXPECT_EQ(heights[21], 0);
        const std::string at = std::to_string(c.crabX) + ",90";
        const std::string below = std::to_string(c.crabX) + ",115";
        EXPECT_EQ(slam, (std::vector<std::string>{"21:148@" + at, "21:45@" + below}));
        EXPECT_EQ(dataEffIds(), c.dataEffs);
        EXPECT_EQ(fighter->dy, 0);
    }
}

TEST_F(MapEventTest, ALeaperThatTurnsBusyMidJumpNeverSlams) {
    for (const int busyAt : {3, 12, 20}) {
        SCOPED_TRACE(busyAt);
        fighter->isStop = false;
        GameScreen::vecHighDataEff.removeAllElements();
        auto e = effect(810);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> kinds;
        for (int n = 0; n < 100 && !e->isStop; ++n) {
            if (e->f == busyAt) fighter->isStop = true;
            tick(e);
            for (const auto& end : posted()) kinds.push_back(end->typeEffect);
        }
        EXPECT_TRUE(e->isStop);
        EXPECT_TRUE(kinds.empty());
        for (const int id : dataEffIds()) EXPECT_EQ(id, 51);
        EXPECT_EQ(fighter->dy, 0) << "back on its feet";
    }
    fighter->isStop = false;
}

TEST_F(MapEventTest, TheAuraAttachesItsDataEffectForTwentyFiveSecondsAndEnds) {
    auto e = effect(2107);
    const auto trace = run(e);
    EXPECT_EQ(ticksOf(trace, "sound 30"), (std::vector<int>{0}));
    EXPECT_EQ(lastTick, 3);
    EXPECT_EQ(e->levelPaint, 1);
    ASSERT_EQ(fighter->vecDataEff.size(), 1);
    EXPECT_EQ(fighter->vecDataEff.elementAt(0)->idEff, 54);
    // A second aura replaces the first.
    run(effect(2107));
    EXPECT_EQ(fighter->vecDataEff.size(), 1);
}

TEST_F(MapEventTest, WithTheirPackagesHereTheDataEffectsPlayTheirLengthsAndAskForNothing) {
    // Every package these ids use, each with a length of its own; 53 outlives the leap.
    const std::pair<int, int> packages[] = {{51, 3}, {52, 5}, {53, 9}, {54, 6}, {55, 4}};
    for (const auto& [id, length] : packages) arrive(id, length);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int id;
        int end;  // the tick its own script ends it on
        // The map data effects, "tick:id@x,y" where placed and "tick:id" where they finish.
        std::vector<std::string> placed;
        std::vector<std::string> over;
    };
    // The fighter at (60, 90) leaps onto the crab at (100, 90); a data effect placed on tick t
    // plays from tick t + 1 and finishes on tick t + its length.
    const Case cases[] = {
        {810, 31, {"5:51@100,90", "25:52@70,90", "25:53@130,90"}, {"8:51", "30:52", "34:53"}},
        {811, 31, {"0:55@60,90"}, {"4:55"}},
        {1998, 84, {}, {}},
        {1999, 84, {}, {}},
        {2000, 54, {}, {}},
        {2107, 3, {}, {}},
    };
    auto plash = std::make_shared<Plash>();
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id));
        fighter->x = 60;
        fighter->y = 90;
        fighter->dy = 0;
        fighter->plashNow = plash;
        fighter->vecDataEff.removeAllElements();
        crab->x = 100;
        crab->y = 90;
        GameScreen::vecHighDataEff.removeAllElements();
        mapEffectsOver.clear();
        const int asked = sentOf(Cmd_Message::GET_BYTE_DATA_EFF);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<std::string> placed, over;
        int end = -1;
        for (int n = 0; n < 200 && (!e->isStop || GameScreen::vecHighDataEff.size() > 0); ++n) {
            const int before = GameScreen::vecHighDataEff.size();
            tick(e);
            if (e->isStop && end < 0) end = n;
            for (const auto& id : mapEffectsOver) over.push_back(std::to_string(n) + ":" + id);
            // What is still on the map is the older ones in order, then this tick's new ones.
            const int kept = before - static_cast<int>(mapEffectsOver.size());
            mapEffectsOver.clear();
            for (int i = kept; i < GameScreen::vecHighDataEff.size(); ++i) {
                const auto& d = GameScreen::vecHighDataEff.elementAt(i);
                EXPECT_TRUE(d->isLoadData) << d->idEff;
                placed.push_back(std::to_string(n) + ":" + std::to_string(d->idEff) + "@" + std::to_string(d->x) + "," +
                                 std::to_string(d->y));
            }
            // Each one on the map draws its package's part at its place.
            g.calls.clear();
            std::vector<std::string> want, got;
            for (const auto& d : GameScreen::vecHighDataEff) {
                d->paintTopEff(g);
                want.push_back(std::to_string(d->x - 4) + "," + std::to_string(d->y - 40) + " 8x8");
            }
            for (const auto& call : g.calls) {
                got.push_back(std::to_string(call.x) + "," + std::to_string(call.y) + " " + std::to_string(call.w) +
                              "x" + std::to_string(call.h));
            }
            EXPECT_EQ(got, want) << "tick " << n;
        }
        EXPECT_EQ(end, c.end);
        EXPECT_LT(end, e->fRemove + skillscript::LIFETIME_SLACK) << "ended by the cap, not by its script";
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(over, c.over);
        EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), asked) << "a package that is here is not asked for";
        expectAttackerWhole(*plash);
        EXPECT_FALSE(Player::isBlock);
    }
}

TEST_F(MapEventTest, TheAurasPackagePlaysItsSequenceOverAndOverUntilItsTimeIsUp) {
    DataSkillEff::clock = &wall;
    struct Case {
        int length;
        int stepMs;      // the wall clock per tick
        int lastUpdate;  // the update on which the aura leaves the fighter
    };
    // It ends on the first update past 25000 ms.
    const Case cases[] = {{6, 500, 51}, {2, 1000, 26}, {9, 250, 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + " step " + std::to_string(c.stepMs));
        DataSkillEff::ALL_EFF_DATA.clear();
        arrive(54, c.length);
        ASSERT_FALSE(HasFatalFailure());
        gWall = 7000000;
        fighter->vecDataEff.removeAllElements();
        const int asked = sentOf(Cmd_Message::GET_BYTE_DATA_EFF);
        run(effect(2107));
        EXPECT_EQ(lastTick, 3);
        ASSERT_EQ(fighter->vecDataEff.size(), 1);
        const auto aura = fighter->vecDataEff.elementAt(0);
        EXPECT_TRUE(aura->isLoadData);
        std::vector<int> positions, want;
        int update = 0;
        while (update < 1000 && fighter->vecDataEff.size() > 0) {
            gWall += c.stepMs;
            fighter->updateDataEff();
            ++update;
            if (update <= 2 * c.length) positions.push_back(aura->f);
        }
        // Round and round its sequence, 1 .. length - 1, 0.
        for (int i = 1; i <= 2 * c.length; ++i) want.push_back(i % c.length);
        EXPECT_EQ(positions, want);
        EXPECT_EQ(update, c.lastUpdate);
        EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), asked);
    }
}

}  // namespace
