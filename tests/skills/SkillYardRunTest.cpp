#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client in the local world's drill yard: a fighter of each class casts its three
// land skills, each at its first and its top band, on a straw dummy; the player strikes a
// dummy with its own first skill. The world logs every use it sends with its effect, and the
// pictures show each pair's effects between the fighter and its dummy.
namespace {

using namespace runkit;

constexpr int16_t kYard = 11;
// The player's spot in the yard; the window centres it at (256, 182) logical.
constexpr int kStandX = 20 * kCell, kStandY = 16 * kCell;
constexpr int kScreenX = 256, kScreenY = 182;
// The fighters' spots (the dummies stand forty pixels to their right), class 1 to 5.
constexpr int kPosts[5][2] = {{272, 12 * kCell}, {384, 12 * kCell}, {496, 12 * kCell}, {352, 16 * kCell}, {608, 12 * kCell}};
// The pictures go round this many files, one every few ticks.
constexpr int kShots = 48;
constexpr int kShotEvery = 5;
// The paper of the skill's dialog.
constexpr uint32_t kPaper = 0xF8E8C0;
// The learn button of the skill's dialog on the default window.
constexpr int kLearnX = 430, kLearnY = 378;

// Real time, not fast: the world casts by its own clock, the effects play by the client's.
std::vector<std::string> runArgs(const ClientRun& client, const WorldServer& world, const std::string& script) {
    return {"--headless", "--frames", std::to_string(kFrames), "--data-dir", client.dataDir(), "--set",
            "server_list_host=" + world.listHost(), "--set", "random_seed=17", "--set", "frame_rate_box=0", "--script", script};
}

std::filesystem::file_time_type writtenAt(const std::string& path) {
    std::error_code e;
    const auto t = std::filesystem::last_write_time(path, e);
    return e ? std::filesystem::file_time_type::min() : t;
}

std::string shotName(const ClientRun& client, int i) { return client.dir().file("yard" + std::to_string(i) + ".png"); }

// Pictures all along; in rounds: the own dummy (48 pixels right of the player, in reach) made
// the target with a tap and struck with the first hotkey, then the teacher beside the player
// tapped, her offer pictured and taken.
constexpr int kRound = 300;
std::string yardScript(const ClientRun& client) {
    std::string s = "# pictures of the yard; the own first skill and the teacher's lessons in rounds\n";
    for (int t = 200, i = 0; t < 40000; t += kShotEvery, ++i) {
        s += scriptline::screenshot(t, shotName(client, i % kShots));
        switch (t % kRound) {
            case 0: s += scriptline::tap(t, (kScreenX + 48) * kZoom, (kScreenY - 12) * kZoom); break;
            case 30: s += scriptline::keyStroke(t, "1"); break;
            case 150: s += scriptline::tap(t, (kScreenX - 24) * kZoom, (kScreenY + 36) * kZoom); break;
            case 200: s += scriptline::screenshot(t + 1, client.dir().file("lesson.png")); break;
            case 220: s += scriptline::tap(t, kLearnX, kLearnY); break;
            default: break;
        }
    }
    return s;
}

// The effects the world sent from each caster, as its log names them.
std::map<int, std::set<int>> effectsByCaster(const std::vector<std::string>& log) {
    std::map<int, std::set<int>> out;
    for (const auto& l : log) {
        const auto at = l.find("sent FIRE_NEW ");
        if (at == std::string::npos) continue;
        const auto caster = l.find("caster=", at);
        const auto effect = l.find("effect=", at);
        if (caster == std::string::npos || effect == std::string::npos) continue;
        out[std::stoi(l.substr(caster + 7))].insert(std::stoi(l.substr(effect + 7)));
    }
    return out;
}

// A box on the screen around a map point, in window pixels.
Box around(int mapX, int mapY, int left, int top, int w, int h) {
    const int sx = mapX - (kStandX - kScreenX), sy = mapY - (kStandY - kScreenY);
    return {(sx + left) * kZoom, (sy + top) * kZoom, w * kZoom, h * kZoom};
}

// Pixels of the box that differ from the colour the box shows most often at that pixel over
// all pictures: what moves or flashes there (the still fighters, dummies and ground do not).
int changed(const std::vector<PngImage>& shots, const PngImage& shot, const Box& b) {
    int n = 0;
    for (int y = b.y; y < b.y + b.h; y += 2) {
        for (int x = b.x; x < b.x + b.w; x += 2) {
            std::map<uint32_t, int> seen;
            for (const auto& s : shots) ++seen[s.at(x, y) & 0xFFFFFF];
            uint32_t still = 0;
            int most = 0;
            for (const auto& [c, k] : seen) {
                if (k > most) still = c, most = k;
            }
            n += (shot.at(x, y) & 0xFFFFFF) != still;
        }
    }
    return n;
}

TEST(SkillYardRunTest, EveryClassCastsItsSkillsAtTheirFirstAndTopBandsAndThePlayerStrikesADummy) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    client.seedStoredLogin();
    WorldOptions options = seededOptions();
    options.pictures = std::string(CORVESSA_DEFAULT_RES_DIR) + "/server";
    WorldServer world(options);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kYard, kStandX, kStandY));
    const std::string script = client.dir().file("yard.txt");
    testsupport::writeFile(script, yardScript(client));
    auto live = client.startRaw(runArgs(client, world, script), kRunLimitSeconds);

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
    // A full round of pictures after that: the round's last file written anew twice.
    if (sent) {
        const std::string last = shotName(client, kShots - 1);
        auto at = writtenAt(last);
        int fresh = 0;
        ClientRun::waitUntil(
            [&] {
                if (const auto now = writtenAt(last); now != at) at = now, ++fresh;
                return fresh >= 2;
            },
            60000);
    }
    auto r = live.stop();
    const auto log = world.log();
    const int confirmAt = firstAt(log, " CHANGE_MAP len=");
    ASSERT_TRUE(sent) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    ASSERT_GE(confirmAt, 0) << joined(log);

    // The casters' effects: each class's three skills at the first band and at the top band.
    const std::map<int, std::set<int>> expected = {
        {951, {21, 471, 34, 472, 1, 473}},    {952, {38, 481, 41, 482, 121, 483}}, {953, {14, 491, 47, 492, 49, 493}},
        {954, {16, 511, 9, 512, 31, 513}},    {955, {57, 501, 64, 502, 67, 503}},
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
    const PngImage lesson = testsupport::readPng(client.dir().file("lesson.png"));
    ASSERT_FALSE(lesson.empty());
    EXPECT_GE(countNear(lesson, Box{380 * kZoom / 2, 190 * kZoom / 2, 260 * kZoom / 2, 120 * kZoom / 2}, kPaper, 8),
              4000) << "the skill's dialog";

    // Each pair shows its effects: in some picture a good part of the space between the
    // fighter and its dummy, and above them, is not what stands still there.
    std::vector<PngImage> shots;
    for (int i = 0; i < kShots; ++i) {
        PngImage p = testsupport::readPng(shotName(client, i));
        if (!p.empty()) shots.push_back(std::move(p));
    }
    ASSERT_GE(shots.size(), static_cast<size_t>(kShots / 2));
    for (int c = 0; c < 5; ++c) {
        const Box pair = around(kPosts[c][0], kPosts[c][1], -30, -70, 100, 80);
        int most = 0;
        for (const auto& s : shots) most = std::max(most, changed(shots, s, pair));
        EXPECT_GE(most, 40) << "effects of class " << c + 1 << " between its fighter and its dummy";
    }
}

}  // namespace
