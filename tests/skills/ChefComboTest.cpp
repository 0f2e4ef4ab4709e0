/*
 * Runs five combo effects, ids 219, 291, 292, 491 and 492, against one crab and checks when and
 * where the blows, jumps, knocks and pictures fall. The first fixture's play logs posts, kick
 * sound, knock and positions in a map keyed by the effect's f, and tests search that map or look
 * up single ticks. A hook run ahead of each update lets a test note or change state in mid-combo.
 * The second fixture replays an effect up to one tick to look at its drawing. Attacker and crab
 * keep their changes from one case to the next, so loops over cases put them back where it
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/mSound.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"

namespace {

// One posted impact: kind, sub-kind and where.
struct Post {
    int kind = 0, sub = 0, x = 0, y = 0;
};
// What one tick of a combo did.
struct TickLog {
    std::vector<Post> posts;
    bool kickSound = false;
    // -1 for none, else the strength 1 or 2 as read from the crab's dy.
    int knock = -1;
    bool hidden = false;
    int effectX = 0, effectY = 0;
    int attackerX = 0, attackerY = 0;
    int8_t dir = 0;
};

class ChefComboTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        fighter->wOne = 24;
    }

    // Runs a combo to its end; the log by tick (the effect's f before it ended) and the tick
    // at which it ended. `before` runs ahead of each tick's update.
    template <typename Before>
    std::map<int, TickLog> play(const std::shared_ptr<Effect_Skill>& e, int& endTick, Before before) {
        std::map<int, TickLog> out;
        EXPECT_TRUE(e->CreateEffectSkill());
        endTick = -1;
        // Should the effect outlast 400 ticks, endTick stays -1, which matches no expected end.
        for (int n = 0; n < 400 && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            GameScreen::vecEffect.removeAllElements();
            mSound::stopSoundAll();
            // Cleared so that a dy seen after the update comes from this tick's knock.
            crab->dy = 0;
            crab->Action = MainObject::AC_STAND;
            // Runs after the reset and right before the update, so it sees the crab where a blow
            // of this tick will find it.
            before(n);
            e->update();
            // The ending tick gets no log entry: a combo that ends at 26 has entries up to 25.
            if (e->isStop) {
                endTick = n;
                break;
            }
            TickLog t;
            for (const auto& end : posted()) t.posts.push_back({end->typeEffect, end->typeSub, end->x, end->y});
            t.kickSound = heard(14);
            // A dy of 16 is read as knock 1 and 20 as knock 2; other values leave -1.
            if (crab->dy == 16) t.knock = 1;
            if (crab->dy == 20) t.knock = 2;
            t.hidden = fighter->isTanHinh;
            t.effectX = e->x;
            t.effectY = e->y;
            t.attackerX = fighter->x;
            t.attackerY = fighter->y;
            t.dir = e->Dir;
            // Keyed by f, while the hook and endTick count n. The two agree as long as f starts at
            // -1 and gains one with each update; tests that look up one by the other rely on this.
            out[e->f] = t;
        }
        return out;
    }
    std::map<int, TickLog> play(const std::shared_ptr<Effect_Skill>& e, int& endTick) {
        return play(e, endTick, [](int) {});
    }

    static std::vector<int> ticksWith(const std::map<int, TickLog>& log, int kind, int sub) {
        std::vector<int> out;
        // The map iterates in rising tick order, so the result can be compared with a plain sorted
        // list.
        for (const auto& [tick, t] : log) {
            if (std::any_of(t.posts.begin(), t.posts.end(),
                            [&](const Post& p) { return p.kind == kind && p.sub == sub; }))
                out.push_back(tick);
        }
        return out;
    }
    template <typename Pred>
    static std::vector<int> ticksWhere(const std::map<int, TickLog>& log, Pred pred) {
        std::vector<int> out;
        for (const auto& [tick, t] : log) {
            if (pred(t)) out.push_back(tick);
        }
        return out;
    }
};

TEST_F(ChefComboTest, EachComboLandsItsBlowsOnItsTicksAndEndsOnTime) {
    struct Case {
        int id;
        std::vector<int> blows, strongKicks, streaks, crash;
        int crashSub;
        int endTick;
    };
    const std::vector<int> four = {6, 11, 15, 20};
    const Case cases[] = {
        // Its fourth blow would fall after its end.
        {291, {6, 11, 15}, {6, 15}, {8, 15}, {}, 0, 18},
        {491, four, {6, 15}, {8, 15}, {}, 0, 29},
        {219, four, {6, 15}, {}, {}, 0, 26},
        {292, four, {6, 15}, {}, {25}, 0, 26},
        {492, four, {6, 15}, {}, {25}, 1, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int endTick = 0;
        const auto log = play(effect(c.id), endTick);
        // Each blow posts both 108/7 and 25/4, so the two searches have to give the same ticks.
        EXPECT_EQ(ticksWith(log, 108, 7), c.blows);
        EXPECT_EQ(ticksWith(log, 25, 4), c.blows);
        EXPECT_EQ(ticksWhere(log, [](const TickLog& t) { return t.kickSound; }), c.strongKicks);
        EXPECT_EQ(ticksWith(log, 36, 1), c.strongKicks);
        // Blows that are not strong count as soft: with blows at 6, 11, 15 and 20 and strong ones
        // at 6 and 15, that leaves 11 and 20.
        std::vector<int> soft;
        for (const int b : c.blows) {
            if (std::find(c.strongKicks.begin(), c.strongKicks.end(), b) == c.strongKicks.end()) soft.push_back(b);
        }
        EXPECT_EQ(ticksWith(log, 36, 0), soft);
        EXPECT_EQ(ticksWith(log, 119, 4), c.streaks);
        EXPECT_EQ(ticksWith(log, 172, c.crashSub), c.crash);
        // Only 492 adds 112/2 to its crash; for the other ids the list must be empty.
        EXPECT_EQ(ticksWith(log, 112, 2), c.id == 492 ? c.crash : std::vector<int>{});
        EXPECT_EQ(endTick, c.endTick);
        EXPECT_FALSE(fighter->isTanHinh) << "shown again at the end";
        // Each blow ends on the target's knock: 1, or 2 for the highest first-skill combo.
        for (const int b : c.blows) EXPECT_EQ(log.at(b).knock, c.id == 491 ? 2 : 1) << b;
    }
}

TEST_F(ChefComboTest, BlowsLandBesideTheTargetAtItsMiddle) {
    struct Case {
        int id;
        int flashAhead;  // where the blow's flash stands, ahead of the target along the facing
        int push;        // how far each blow pushes the target on
    };
    for (const Case c : {Case{291, -5, 0}, Case{491, -35, 18}}) {
        SCOPED_TRACE(c.id);
        crab->x = 100;
        int endTick = 0;
        std::map<int, int> crabBefore;
        // Blows are placed from where the crab stood before the tick's push, and that position is
        // gone by the time the update returns.
        const auto log = play(effect(c.id), endTick, [&](int n) { crabBefore[n] = crab->x; });
        const int middle = 90 - crab->hOne / 2;
        int blows = 0;
        for (const auto& [tick, t] : log) {
            for (const Post& p : t.posts) {
                if (p.kind != 108 && p.kind != 36 && p.kind != 25) continue;
                // Kind 36 has its own distance, the other two stand at -5. For 491 at tick 6 the
                // crab is at 100, so the flash is at 65 and the others at 95; the crab then moves
                // to 118.
                const int ahead = p.kind == 36 ? c.flashAhead : -5;
                // Facing right all along: the jumps keep the effect's way.
                EXPECT_EQ(p.x, crabBefore.at(tick) + ahead) << tick << " kind " << p.kind;
                EXPECT_NE(p.y, middle) << "never right at the middle";
                EXPECT_LE(std::abs(p.y - middle), 9) << tick;
                // Kind 25 comes once a blow, so it serves as the count. For 491 four blows of 18
                // px take the crab from 100 to 172.
                if (p.kind == 25) ++blows;
            }
        }
        EXPECT_EQ(crab->x, 100 + blows * c.push);
    }
}

TEST_F(ChefComboTest, TheFirstSkillJumpsBesideTheTargetFacingItsWay) {
    int endTick = 0;
    const auto log = play(effect(491), endTick);
    // Each blow before a jump has pushed the target on by 18 px.
    const std::map<int, int> crabAt = {{0, 100}, {8, 118}, {15, 136}, {25, 172}};
    // The blows fall at 6, 11, 15 and 20. The jump at 15 still goes by 136, the place after two
    // pushes, although a blow lands in that same tick; by 25 all four have landed, 100 + 4 * 18 =
    // 172.
    for (const auto& [tick, crabX] : crabAt) {
        SCOPED_TRACE(tick);
        EXPECT_TRUE(log.at(tick).hidden);
        EXPECT_EQ(log.at(tick).effectX, crabX + 30);
        EXPECT_EQ(log.at(tick).effectY, 90);
        // The highest level shakes the target on every jump.
        EXPECT_EQ(log.at(tick).knock, 2);
    }
    // The streaks over the target's head lead by 15 px along the facing.
    for (const int tick : {8, 15}) {
        const auto& posts = log.at(tick).posts;
        const auto streak = std::find_if(posts.begin(), posts.end(), [](const Post& p) { return p.kind == 119; });
        // find_if gives end when no streak was posted, and that must not be dereferenced.
        ASSERT_NE(streak, posts.end());
        EXPECT_EQ(streak->y, 90 - 15 - 5);
    }
    EXPECT_EQ(fighter->x, 60) << "the first skill leaves the attacker where it stood";
}

TEST_F(ChefComboTest, TheSecondSkillPullsTheNearAttackerOntoTheTargetAndTurnsIt) {
    struct Case {
        int id;
        int attackerX;
        bool pulled;
    };
    // A fighter at 60 is 40 px from the crab and gets pulled; one at 100 - 160 = -60 stands
    // exactly at the limit and does not.
    const Case cases[] = {{219, 60, true},
                          {292, 60, true},
                          {492, 60, true},
                          // 160 px or more away: hidden and turned, left where it stands.
                          {219, 100 - 160, false},
                          {292, 100 - 160, false},
                          {492, 100 - 160, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " from " + std::to_string(c.attackerX));
        // The case before may have moved the fighter, so its place is set again each time.
        fighter->x = c.attackerX;
        fighter->y = 90;
        crab->x = 100;
        int endTick = 0;
        const int movesBefore = sentOf(Cmd_Message::OBJ_MOVE);
        // Id 219 makes its first turn at tick 5, the other two at once.
        const int firstTurn = c.id == 219 ? 5 : 0;
        const auto log = play(effect(c.id), endTick);
        const TickLog& t = log.at(firstTurn);
        EXPECT_TRUE(t.hidden);
        EXPECT_EQ(t.dir, MainObject::DIR_LEFT) << "turned about";
        // The fighter is left facing as the effect last did. The last logged tick stands in for
        // the end, since the ending tick has no entry.
        EXPECT_EQ(fighter->Dir, log.rbegin()->second.dir);
        EXPECT_EQ(t.effectX, 100 - 30) << "behind the side it faced";
        EXPECT_EQ(t.attackerX, c.pulled ? 100 : c.attackerX);
        // Neither the pull nor the way back is told to the server: they stay on this screen.
        EXPECT_EQ(sentOf(Cmd_Message::OBJ_MOVE), movesBefore);
        if (c.id == 219) {
            // Back at its start point and seen again before the end.
            EXPECT_FALSE(log.at(24).hidden);
            EXPECT_EQ(log.at(24).attackerX, c.attackerX);
            EXPECT_EQ(log.at(24).attackerY, 90);
            EXPECT_EQ(log.at(9).dir, MainObject::DIR_RIGHT) << "the second turn";
        }
        fighter->x = 60;
    }
}

TEST_F(ChefComboTest, TheHighSecondSkillRisesAndFallsOverTheTarget) {
    for (const int id : {292, 492}) {
        SCOPED_TRACE(id);
        int endTick = 0;
        const auto log = play(effect(id), endTick);
        std::vector<int> heights;
        // y grows downward, so 90 minus the effect's y is its height above the crab's y.
        for (int tick = 15; tick <= 24; ++tick) heights.push_back(90 - log.at(tick).effectY);
        // The steps up are 12, 24, 36, 48 and 60 px, adding up to 180, and the steps down repeat
        // them in the same order: 180 - 12 = 168, then 144, 108, 60 and 0 at tick 24. The crash of
        // these two ids follows at 25.
        EXPECT_EQ(heights, (std::vector<int>{12, 36, 72, 120, 180, 168, 144, 108, 60, 0}));
        for (int tick = 15; tick <= 24; ++tick) EXPECT_TRUE(log.at(tick).hidden) << tick;
    }
}

TEST_F(ChefComboTest, ACutShortComboGivesTheAttackerBackSeen) {
    struct Case {
        int id;
        const char* how;
    };
    const Case cases[] = {{291, "target dies"},
                          {219, "target leaves"},
                          {292, "target dies"},
                          {492, "attacker dies"},
                          {491, "target leaves"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " in " + std::to_string(c.id));
        // Each case breaks the crab or the fighter in its own way, so both are made whole before
        // the next one.
        crab->isStop = false;
        crab->isDie = false;
        fighter->Action = MainObject::AC_STAND;
        int endTick = 0;
        const std::string how = c.how;
        const auto log = play(effect(c.id), endTick, [&](int n) {
            // Tick 16 comes before the natural end of all these ids, the earliest being 18 for
            // 291, so an end at 16 can only be the cut.
            if (n != 16) return;
            if (how == "target dies") crab->isDie = true;
            if (how == "target leaves") crab->isStop = true;
            if (how == "attacker dies") fighter->Action = MainObject::AC_DIE;
        });
        // Were the attacker already in sight at 15, the check that it is shown again would prove
        // nothing.
        ASSERT_TRUE(log.at(15).hidden);
        EXPECT_EQ(endTick, 16) << "ended on the next tick";
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_EQ(log.count(16), 0u) << "nothing else happens in that tick";
    }
    crab->isStop = false;
    crab->isDie = false;
}

TEST_F(ChefComboTest, QuietCombosStillLandTheirBlows) {
    auto e = effect(292);
    int endTick = 0;
    const auto log = [&] {
        EXPECT_TRUE(e->CreateEffectSkill());
        // Set after CreateEffectSkill so that the start cannot overwrite it, and before the first
        // update. This test loops by itself because play makes that call on its own.
        e->isAddSound = false;
        std::map<int, TickLog> out;
        for (int n = 0; n < 100 && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            GameScreen::vecEffect.removeAllElements();
            mSound::stopSoundAll();
            e->update();
            TickLog t;
            for (const auto& end : posted()) t.posts.push_back({end->typeEffect, end->typeSub, end->x, end->y});
            t.kickSound = heard(14);
            // Keyed by the loop count and, unlike in play, also filled for the tick that ends the
            // combo.
            out[n] = t;
            endTick = n;
        }
        return out;
    }();
    EXPECT_TRUE(ticksWhere(log, [](const TickLog& t) { return t.kickSound; }).empty());
    EXPECT_EQ(ticksWith(log, 108, 7), (std::vector<int>{6, 11, 15, 20}));
}

// What a combo draws at a tick: the pictures by name, where.
class ChefComboDrawTest : public ChefComboTest {
protected:
    std::vector<testsupport::DrawCall> drawnAt(int id, int tick) {
        // The heights are frame height times frame count, such as 8 kick frames of 64 px and 13
        // whirl frames of 44 px. The sy checks of the drawing test rest on these sizes.
        effectPicture(323, 92, 64 * 8);
        effectPicture(183, 20, 54);
        effectPicture(460, 70, 44 * 13);
        auto e = effect(id);
        EXPECT_TRUE(e->CreateEffectSkill());
        // From f = -1 it takes tick + 1 updates to reach the wanted tick, hence the <=.
        for (int i = 0; i <= tick && !e->isStop; ++i) e->update();
        EXPECT_EQ(e->f, tick);
        // The pictures arrive in the first drawing; what the tick shows is the second.
        e->paint(g);
        g.calls.clear();
        e->paint(g);
        return g.calls;
    }
    static std::vector<std::string> names(const std::vector<testsupport::DrawCall>& calls) {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.image);
        return out;
    }
};

TEST_F(ChefComboDrawTest, EachTickDrawsTheKickFrameOfItsTable) {
    struct Case {
        int id, tick;
        std::vector<std::string> pictures;
        int kickFrame;  // the kick sheet's frame drawn, -1 for none
    };
    const Case cases[] = {
        {291, 4, {"e183", "e323"}, 4},
        {291, 16, {"e323"}, 6},
        {491, 10, {"e460", "e323"}, 5},
        // Past the end of its twenty-entry table: only the whirl.
        {491, 20, {"e460"}, -1},
        {491, 27, {"e460"}, -1},
        {219, 3, {}, -1},
        {219, 4, {"e183"}, -1},
        {219, 5, {"e323"}, 0},
        {219, 24, {"e183"}, -1},
        {292, 14, {"e323"}, 0},
        {492, 24, {"e183", "e323"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.tick));
        const auto calls = drawnAt(c.id, c.tick);
        // Names are compared in drawing order, so the list also fixes which picture lies on top.
        EXPECT_EQ(names(calls), c.pictures);
        for (const auto& call : calls) {
            if (call.image == "e323") {
                // Frame 6 starts at 6 * 64 = 384. Cases with -1 expect no kick picture, so with
                // matching names they never get here.
                EXPECT_EQ(call.sy, c.kickFrame * 64);
            }
            if (call.image == "e460") {
                // The whirl moves on every second tick from 5 and wraps after 13 frames. At tick
                // 20 that is 15 / 2 = 7, so the row starts at 7 * 44 = 308.
                EXPECT_EQ(call.sy, ((c.tick - 5) / 2) % 13 * 44);
            }
        }
    }
}

TEST_F(ChefComboDrawTest, TheFirstSkillKicksFromBesideTheTarget) {
    // Tick 5 lies before the first blow at 6, and 291 does not push its target anyway, so the crab
    // is still at x = 100.
    const auto calls = drawnAt(291, 5);
    ASSERT_EQ(names(calls), (std::vector<std::string>{"e323"}));
    // Thirty pixels behind the target along the facing, its feet 5 px low.
    EXPECT_EQ(calls[0].x, 100 - 30);
    EXPECT_EQ(calls[0].y, 90 + 5);
    EXPECT_EQ(calls[0].transform, 2);
}

}  // namespace
