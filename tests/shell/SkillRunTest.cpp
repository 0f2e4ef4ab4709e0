#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/GameCanvas.h"
#include "support/RunTestKit.h"

// The real client uses its first skill, the buff effect, on the crab by the landing: the world
// hears the fire request and answers with the hit, the cast plays and the damage floats over
// the crab in the small gold digits.
namespace {

using namespace runkit;

constexpr int16_t kBuffEffect = 46;
// The default window at zoom 2: logical screen 512 × 275, the player centred two thirds down.
constexpr int kPlayerX = 256, kPlayerY = 182;
constexpr int kCrabScreenX = kCrabX - (kLandingX - kPlayerX);
constexpr int kCrabScreenY = kCrabY - (kLandingY - kPlayerY);
// The gold of the small damage digits.
constexpr uint32_t kDigitGold = 0xF2C230;
constexpr int kFirstShot = 904, kShotEvery = 4, kShots = 24;

std::string at(int x, int y) { return std::to_string(x * kZoom) + " " + std::to_string(y * kZoom); }

TEST(SkillRunTest, TheFirstSkillOnTheCrabIsAnsweredAndItsDamageFloatsOverTheCrab) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    WorldOptions options;
    options.plain = true;
    options.pictures = CORVESSA_SERVER_ART_DIR;
    options.seed = 4;
    options.attackEffect = kBuffEffect;
    WorldServer world(options);
    // The crab keeps to its spot on both sides, and nobody walks through the pictures.
    ASSERT_TRUE(world.world().removeWalkers(1));
    world.world().setMonstersWander(false);
    ASSERT_TRUE(world.world().setMonsterMoves(1, 9));
    for (int z = 1; z <= 4; ++z) {
        testsupport::writeFile(client.dataDir() + "/x" + std::to_string(z) + GameCanvas::RMS_IMAGE_PACK,
                               std::string("\x00\x05", 2) + GameCanvas::VERSION);
    }
    // A new player: quick play, a name, the create key, the listed character; in the harbour a
    // tap makes the crab the target and the first hotkey strikes it; then a picture every few
    // ticks while the number floats.
    std::string s = "30 tap " + at(kPlayerX - 76, 275 - 60) + "\n170 text Nuoc_Xoay\n190 tap " + at(37, 275 - 16) +
                    "\n300 tap " + at(kPlayerX, 275 - 75) + "\n880 tap " + at(kCrabScreenX, kCrabScreenY - 12) +
                    "\n900 key 1\n902 keyup 1\n";
    std::vector<std::string> shots;
    for (int i = 0; i < kShots; ++i) {
        shots.push_back(client.dir().file("skill" + std::to_string(i) + ".png"));
        s += scriptline::screenshot(kFirstShot + kShotEvery * i, shots.back());
    }
    const std::string file = client.dir().file("skill.txt");
    testsupport::writeFile(file, s);
    auto r = client.runRaw({"--headless", "--frames", std::to_string(kFirstShot + kShotEvery * kShots + 4),
                            "--data-dir", client.dataDir(), "--set", "server_list_host=" + world.listHost(), "--set",
                            "random_seed=2026", "--set", "frame_rate_box=0", "--script", file},
                           110);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const auto log = world.log();
    EXPECT_FALSE(contains(r.diagnostics, "EXCEPTION")) << r.diagnostics;

    // The world heard one fire request at a monster after the map was confirmed.
    const int mapAt = firstAt(log, " CHANGE_MAP len=");
    const int fireAt = firstAt(log, " PLAYER_FIRE len=");
    ASSERT_GE(mapAt, 0) << joined(log);
    ASSERT_GT(fireAt, mapAt) << joined(log);
    EXPECT_TRUE(contains(log[static_cast<size_t>(fireAt)], "target_kind=1 targets=1"))
        << log[static_cast<size_t>(fireAt)];

    // The answer's damage floats up from the crab's head in gold digits while the crab and the
    // caster stay drawn.
    // The number rises from the crab's head toward the top of the screen.
    const Box overCrab{(kCrabScreenX - 24) * kZoom, 0, 48 * kZoom, (kCrabScreenY - 10) * kZoom};
    const Box elsewhere{(kPlayerX - 200) * kZoom, (kCrabScreenY - 90) * kZoom, 120 * kZoom, 80 * kZoom};
    int withNumber = 0;
    size_t lastWithNumber = shots.size();
    for (size_t i = 0; i < shots.size(); ++i) {
        const PngImage shot = testsupport::readPng(shots[i]);
        ASSERT_FALSE(shot.empty()) << shots[i];
        EXPECT_EQ(countColour(shot, elsewhere, kDigitGold), 0) << "gold away from the crab in picture " << i;
        if (countColour(shot, overCrab, kDigitGold) < 6 * kZoom * kZoom) continue;
        ++withNumber;
        lastWithNumber = i;
        const Box crab{(kCrabScreenX - 20) * kZoom, (kCrabScreenY - 24) * kZoom, 40 * kZoom, 26 * kZoom};
        EXPECT_GE(countColour(shot, crab, kCrabShell), 40 * kZoom * kZoom)
            << "the crab under its number, picture " << i;
    }
    EXPECT_GE(withNumber, 4) << "the number floats for more than a few pictures";
    // The cast is over and the caster is drawn whole: nothing it took over was left behind.
    // Looked at in the number's last picture, when the buff's short flash over the caster,
    // which may fall on any of the first ones, is long gone.
    ASSERT_LT(lastWithNumber, shots.size());
    const PngImage last = testsupport::readPng(shots[lastWithNumber]);
    const Box face{(kPlayerX - 6) * kZoom, (kPlayerY - 44) * kZoom, 12 * kZoom, 16 * kZoom};
    const Box legs{(kPlayerX - 11) * kZoom, (kPlayerY - 18) * kZoom, 22 * kZoom, 18 * kZoom};
    EXPECT_GE(countColour(last, face, kSkin), 12 * kZoom * kZoom) << "the caster's face, picture " << lastWithNumber;
    EXPECT_GE(countColour(last, legs, kTrousers), 20 * kZoom * kZoom)
        << "the caster's legs, picture " << lastWithNumber;
}

}  // namespace
