#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Manifest.h"
#include "ui/GameCanvas.h"
#include "support/RunTestKit.h"

// What a new player sees in the local world with the generated art: quick play, the creation
// screen, the character list and the harbour, with the characters, the ground, the townsfolk
// and the monsters drawn whole, every request answered from the art at the client's zoom, and
// the screens against stored pictures at two window sizes.
// CORVESSA_UPDATE_REFERENCE=1 stores the new pictures instead.
namespace {

using namespace runkit;

// Beside the kit's faces, trousers and crab's shell: the violet robe of the harbour's net
// mender, and where he stands in map pixels.
constexpr uint32_t kMenderRobe = 0x8E5BD0;
constexpr int kMenderX = 624, kMenderY = 192;
// The shore's top edge, the sea below it.
constexpr int kShoreY = 14 * 24;

// A window size as the client takes it: its zoom level and logical screen.
struct Window {
    int w, h;
    int zoom() const {
        if (w >= 1280 && h >= 960) return 4;
        if (w >= 960 && h >= 720) return 3;
        return 2;
    }
    int lw() const { return (w + zoom() - 1) / zoom(); }
    int lh() const { return (h + zoom() - 1) / zoom(); }
    // Window pixels of a logical point.
    std::string at(int x, int y) const { return std::to_string(x * zoom()) + " " + std::to_string(y * zoom()); }
    Box box(int x, int y, int bw, int bh) const { return {x * zoom(), y * zoom(), bw * zoom(), bh * zoom()}; }
    std::string name() const { return std::to_string(w); }
    // Where the camera keeps the player: centred, two thirds down the screen.
    int playerX() const { return lw() / 2; }
    int playerY() const { return (lh() / 3) * 2; }
    // Where a map point shows while the player stands at the landing.
    int screenX(int mapX) const { return mapX - (kLandingX - playerX()); }
    int screenY(int mapY) const { return mapY - (kLandingY - playerY()); }
};

constexpr Window kDefault{1024, 550};
constexpr Window kLarge{1200, 720};

// A figure of parts stands on (x, y): its face, its trousers, in its own art's colours.
void expectFigureAt(const PngImage& shot, const Window& win, int x, int y, const std::string& what) {
    const int face = countColour(shot, win.box(x - 6, y - 44, 12, 16), kSkin);
    const int legs = countColour(shot, win.box(x - 11, y - 18, 22, 18), kTrousers);
    const int z2 = win.zoom() * win.zoom();
    EXPECT_GE(face, 12 * z2) << what << ": no face at " << x << "," << y;
    EXPECT_GE(legs, 20 * z2) << what << ": no legs at " << x << "," << y;
}

// The smallest box holding every pixel of the colour; zero size when there is none.
Box boundsOf(const PngImage& shot, uint32_t rgb) {
    int x0 = shot.width, y0 = shot.height, x1 = -1, y1 = -1;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if ((shot.at(x, y) & 0xFFFFFF) != rgb) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? Box{0, 0, 0, 0} : Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The map under the camera is tiles edge to edge: sampled away from the HUD and above the
// shore, nearly every pixel is ground (reddish or greenish earth, sand and planks), none sky
// or black.
void expectGroundCovered(const PngImage& shot, const Window& win) {
    int ground = 0, samples = 0;
    const Box area = win.box(110, 60, win.lw() - 240, win.screenY(kShoreY) - 60);
    for (int y = area.y; y < area.y + area.h; y += 12) {
        for (int x = area.x; x < area.x + area.w; x += 12) {
            const uint32_t p = shot.at(x, y);
            const int r = testsupport::channelOf(p, 16), g = testsupport::channelOf(p, 8),
                      b = testsupport::channelOf(p, 0);
            ++samples;
            ground += (r > b && r + g + b > 200) ? 1 : 0;
        }
    }
    ASSERT_GT(samples, 100);
    EXPECT_GE(ground * 100, samples * 85) << ground << " of " << samples << " samples are ground";
}

class LooksRunTest : public PictureRun<> {
protected:
    // A new player in real time: quick play, the creation screen (shot "create"), a name and
    // the create key, the list (shot "list"), the centre slot, and then the harbour: shots
    // "map0" to "map5" seven ticks apart (every frame of the townsfolk's and the crab's
    // standing strips), and whatever the extra script lines do afterwards.
    ClientRun::Result newPlayer(const Window& win, const std::string& extra = "", int frames = 1000) {
        const int hw = win.lw() / 2, h = win.lh();
        std::string s = "30 tap " + win.at(hw - 76, h - 60) + "\n";
        s += "160 screenshot " + shot("create") + "\n";
        s += "170 text Sao_Bien\n";
        s += "190 tap " + win.at(37, h - 16) + "\n";
        s += "290 screenshot " + shot("list") + "\n";
        s += "300 tap " + win.at(hw, h - 75) + "\n";
        for (int i = 0; i < 6; ++i)
            s += std::to_string(700 + 7 * i) + " screenshot " + shot("map" + std::to_string(i)) + "\n";
        s += extra;
        const std::string file = client.dir().file("script-" + win.name() + ".txt");
        testsupport::writeFile(file, s);
        auto r = client.runRaw({"--headless", "--frames", std::to_string(frames), "--size",
                                std::to_string(win.w) + "x" + std::to_string(win.h), "--data-dir", client.dataDir(),
                                "--set", "server_list_host=" + world->listHost(), "--set", "random_seed=2026", "--set",
                                "frame_rate_box=0", "--script", file},
                               110);
        return r;
    }
    std::string shot(const std::string& name) const { return client.dir().file(name + ".png"); }
    PngImage picture(const std::string& name) const { return testsupport::readPng(shot(name)); }
};

TEST_F(LooksRunTest, ANewPlayersFirstMinuteIsAnsweredFromTheArtAndDrawnWhole) {
    const Window& win = kDefault;
    // In the harbour: a tap on the net mender makes it the target and opens its greeting, whose
    // first button asks the world for its talk menu; Escape closes the menu; a tap on the crab
    // makes the crab the target, and the first hotkey strikes it.
    const std::string extra = "760 tap " + win.at(win.screenX(kMenderX), win.screenY(kMenderY) - 12) + "\n" +
                              "800 tap " + win.at(217, 233) + "\n" + "850 key Escape\n852 keyup Escape\n" + "880 tap " +
                              win.at(win.screenX(kCrabX), win.screenY(kCrabY) - 12) + "\n" +
                              "900 key 1\n902 keyup 1\n" +
                              // The own-player panel opens the character screen, with its tabs.
                              "980 tap " + win.at(40, 25) + "\n" + "1040 screenshot " + shot("panel") + "\n";
    auto r = newPlayer(win, extra, 1060);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const auto log = world->log();
    EXPECT_FALSE(contains(r.diagnostics, "EXCEPTION")) << r.diagnostics;

    // Every request of the session was answered, from the generated art.
    for (const char* note : {"unanswered ", "unhandled ", "placeholder "}) {
        EXPECT_EQ(count(log, note), 0) << note << "\n" << joined(log);
    }
    EXPECT_GT(count(log, " GET_DATA_PART len="), 0) << joined(log);
    // Every picture asked for is one the generator makes.
    std::set<int> made;
    for (const artgen::Picture& p : artgen::serverPictures()) {
        const std::string rel = p.path.substr(1, p.path.size() - 5);
        if (rel.find('/') == std::string::npos) made.insert(std::atoi(rel.c_str()));
    }
    static const std::regex image(" LOAD_IMAGE len=[0-9]+ id=([0-9]+)");
    int asked = 0;
    for (const auto& l : log) {
        std::smatch m;
        if (!std::regex_search(l, m, image)) continue;
        ++asked;
        EXPECT_TRUE(made.count(std::stoi(m[1].str()))) << "no art for picture " << m[1].str();
    }
    EXPECT_GT(asked, 10) << joined(log);

    // The creation screen's preview stands at the bottom centre, the listed character in the
    // centre slot, the own character at the landing in the middle of the screen.
    const PngImage create = picture("create");
    ASSERT_FALSE(create.empty());
    expectFigureAt(create, win, win.lw() / 2, win.lh() - 65, "creation preview");
    const PngImage list = picture("list");
    ASSERT_FALSE(list.empty());
    expectFigureAt(list, win, win.lw() / 2, win.lh() - 50, "listed character");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("map frame " + std::to_string(i));
        const PngImage map = picture("map" + std::to_string(i));
        ASSERT_FALSE(map.empty());
        expectFigureAt(map, win, win.playerX(), win.playerY(), "own character");
        expectGroundCovered(map, win);
        // The net mender whole: its robe, and its face right above it.
        const int z = win.zoom();
        const Box robe = boundsOf(map, kMenderRobe);
        EXPECT_GE(robe.h, 14 * z) << "the mender's robe";
        EXPECT_GE(countColour(map, Box{robe.x - 2 * z, robe.y - 12 * z, robe.w + 4 * z, 14 * z}, kSkin), 20 * z * z)
            << "the mender's head";
        // The crab whole: claws and shell, and its eyes.
        const Box crab = boundsOf(map, kCrabShell);
        EXPECT_TRUE(crab.has(win.screenX(kCrabX) * z, (win.screenY(kCrabY) - 10) * z)) << "the crab by the landing";
        EXPECT_GE(crab.h, 14 * z) << "the crab: shell and claws";
        EXPECT_GE(crab.w, 24 * z) << "the crab: both claws";
        EXPECT_GE(testsupport::countColour(map, crab, 0xFFF8E6), 4 * z * z) << "the crab's eyes";
    }

    // A click picks what it touches in the default control scheme: the mender talks, and after
    // the click on the crab the hotkey strikes a monster (with the mender as the target it
    // would strike nothing).
    const int talkAt = firstAt(log, " SHOP_NPC len=");
    const int fireAt = firstAt(log, " PLAYER_FIRE len=");
    ASSERT_GE(talkAt, 0) << joined(log);
    ASSERT_GT(fireAt, talkAt) << joined(log);
    EXPECT_TRUE(contains(log[static_cast<size_t>(fireAt)], "target_kind=1")) << log[static_cast<size_t>(fireAt)];
    // The character screen asked for the PK points and showed its tab icons.
    EXPECT_GT(count(log, " UPDATE_PK_POINT len="), 0) << joined(log);
    EXPECT_GT(count(log, " LOAD_IMAGE len=2 id=9200"), 0) << joined(log);
}

// The creation screen, the character list and the first frames of the harbour against stored
// pictures, at the default window and at a larger one of another zoom level.
class LooksReferenceTest : public LooksRunTest, public ::testing::WithParamInterface<Window> {};

TEST_P(LooksReferenceTest, TheFirstScreensLookAsStored) {
    const Window win = GetParam();
    auto r = newPlayer(win, "", 740);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    for (const char* screen : {"create", "list", "map0"}) {
        SCOPED_TRACE(screen);
        // Clouds drift and the boat bobs by the time each frame is taken; the characters
        // breathe and blink. Everything else stays where it was stored.
        EXPECT_TRUE(testsupport::shotAsStored(
            shot(screen), std::string(CORVESSA_REFERENCE_DIR) + "/looks-" + screen + "-" + win.name() + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, LooksReferenceTest, ::testing::Values(kDefault, kLarge),
                         [](const ::testing::TestParamInfo<Window>& info) { return "w" + info.param.name(); });

}  // namespace
