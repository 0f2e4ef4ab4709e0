#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/ShowcaseRunKit.h"

// The real client in the local world's drill yard: a fighter of each class casts its three
// land skills, each at its first and its top band, on a straw dummy; the player strikes a
// dummy with its own first skill. The world logs every use it sends with its effect, and the
// pictures show each pair's effects between the fighter and its dummy.
namespace {

using namespace showcasekit;

constexpr int16_t kYard = 11;
// The fighters' spots (the dummies stand forty pixels to their right), class 1 to 5.
constexpr int kPosts[5][2] = {
    {272, 12 * kCell}, {384, 12 * kCell}, {496, 12 * kCell}, {352, 16 * kCell}, {608, 12 * kCell}};
// The paper of the skill's dialog.
constexpr uint32_t kPaper = 0xF8E8C0;
// The learn button of the skill's dialog on the default window.
constexpr int kLearnX = 430, kLearnY = 378;

// Pictures all along; in rounds: the own dummy (48 pixels right of the player, in reach) made
// the target with a tap and struck with the first hotkey, then the teacher beside the player
// tapped, her offer pictured and taken.
constexpr int kRound = 300;
std::string lessonShot(const ClientRun& client, int round) {
    return client.dir().file("lesson-" + std::to_string(round) + ".png");
}
std::string yardScript(const ClientRun& client) {
    std::string s = "# pictures of the yard; the own first skill and the teacher's lessons in rounds\n";
    for (int t = 200; t < 40000; ++t) {
        s += shotAt(client, t);
        switch (t % kRound) {
            case 0: s += scriptline::tap(t, (kScreenX + 48) * kZoom, (kScreenY - 12) * kZoom); break;
            case 30: s += scriptline::keyStroke(t, "1"); break;
            case 150: s += scriptline::tap(t, (kScreenX - 24) * kZoom, (kScreenY + 36) * kZoom); break;
            case 201: s += scriptline::screenshot(t, lessonShot(client, t / kRound)); break;
            case 220: s += scriptline::tap(t, kLearnX, kLearnY); break;
            default: break;
        }
    }
    return s;
}

class SkillYardRunTest : public ShowcaseRun {};

TEST_F(SkillYardRunTest, EveryClassCastsItsSkillsAtTheirFirstAndTopBandsAndThePlayerStrikesADummy) {
    world.world().setMonstersWander(false);
    ASSERT_TRUE(start(kYard, kStandX, kStandY, "yard.txt", yardScript(client)));
    // Every caster has sent all six of its uses, and the player has struck.
    auto allSent = [&] {
        const auto sent = effectsByCaster(world.log());
        int full = 0;
        for (int i = 0; i < 5; ++i) {
            const auto it = sent.find(951 + i);
            full += it != sent.end() && it->second.size() >= 6;
        }
        // The player's first skill struck again after its raise, with the raised band's effect.
        return full == 5 && count(world.log(), "caster=1 skill=1 level=5 effect=33") > 0;
    };
    const bool sent = ClientRun::waitUntil(allSent, 100000);
    // A full round of pictures after that.
    if (sent) freshRound(client);
    auto r = live->stop();
    const auto log = world.log();
    const int confirmAt = firstAt(log, " CHANGE_MAP len=");
    ASSERT_TRUE(sent) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    ASSERT_GE(confirmAt, 0) << joined(log);

    // The casters' effects: each class's three skills at the first band and at the top band.
    const std::map<int, std::set<int>> expected = {
        {951, {21, 471, 34, 472, 1, 473}}, {952, {38, 481, 41, 482, 121, 483}}, {953, {14, 491, 47, 492, 49, 493}},
        {954, {16, 511, 9, 512, 31, 513}}, {955, {57, 501, 64, 502, 67, 503}},
    };
    const auto sentBy = effectsByCaster(log);
    for (const auto& [caster, effects] : expected) {
        EXPECT_EQ(sentBy.at(caster), effects) << "caster " << caster;
    }
    // The teacher's two lessons, in order: the third skill learned, then the first raised to
    // its second band; the first skill struck with its first band's effect before the raise.
    const int learnedAt = firstAt(log, "skill learned character=1 skill=3 level=1 effect=1");
    const int raisedAt = firstAt(log, "skill learned character=1 skill=1 level=5 effect=33");
    ASSERT_GE(learnedAt, 0) << joined(log);
    EXPECT_GT(raisedAt, learnedAt) << joined(log);
    EXPECT_GE(count(log, " LEARN_SKILL len=3"), 2) << joined(log);
    const int firstBandAt = firstAt(log, "caster=1 skill=1 level=1 effect=21");
    ASSERT_GE(firstBandAt, 0) << joined(log);
    EXPECT_LT(firstBandAt, raisedAt);
    // The player's uses: the first skill at both bands, and the third skill, which the lesson
    // put on the hotkey bar, at its first band.
    const std::set<int> own = sentBy.at(kSailor);
    EXPECT_TRUE(own.count(21) && own.count(33)) << joined(log);
    for (int effect : own) EXPECT_TRUE(effect == 21 || effect == 33 || effect == 1) << effect;
    EXPECT_GT(firstAt(log, " PLAYER_FIRE len="), confirmAt) << joined(log);
    // The teacher's offer: the skill's dialog, its paper in the middle of the window.
    // Each round pictures the offer apart: the last rounds may come after the lessons.
    int paper = 0;
    for (int round = 0; round < 40000 / kRound; ++round) {
        const PngImage lesson = testsupport::readPng(lessonShot(client, round));
        if (lesson.empty()) continue;
        paper = std::max(
            paper,
            countNear(lesson, Box{380 * kZoom / 2, 190 * kZoom / 2, 260 * kZoom / 2, 120 * kZoom / 2}, kPaper, 8));
    }
    EXPECT_GE(paper, 4000) << "the skill's dialog";

    // Each pair shows its effects: in some picture a good part of the space between the
    // fighter and its dummy, and above them, is not what stands still there.
    const std::vector<PngImage> shots = roundOfShots(client);
    ASSERT_GE(shots.size(), static_cast<size_t>(kShots / 2));
    for (int c = 0; c < 5; ++c) {
        EXPECT_GE(mostChanged(shots, around(kPosts[c][0], kPosts[c][1], -30, -70, 100, 80)), 40)
            << "effects of class " << c + 1 << " between its fighter and its dummy";
    }
}

}  // namespace
