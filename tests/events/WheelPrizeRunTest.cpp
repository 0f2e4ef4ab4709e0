#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Manifest.h"
#include "Palette.h"
#include "support/RunTestKit.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/WorldModel.h"

// The real client at the festival host's shell and cup wheels: a turn of the shell wheel is
// paid in rubies, which the money box takes off, and each wheel's prize is named in the notice
// band once the spin has shown it; the cup wheel's gift dialog shows its one prize clear of the
// close button (whichever prize the world's dice give).
namespace {

using namespace runkit;

// A wheel's turn and the pictures after it, in a slot of its own.
constexpr int kSlot = 3000;
constexpr int kShotEvery = 25;
constexpr int kShotsFrom = 460, kShotsTo = 2900;
// The host stands in row 8; the sailor two columns to her right, at the map's left end.
int hostX() {
    for (const auto& m : worldserver::makeContent().maps) {
        if (m.id != kHarbour) continue;
        for (const auto& n : m.npcs) {
            if (n.name.vi == "Cô Mười Hội" && n.y == 8 * kCell) return n.x * kZoom;
        }
    }
    return -1;
}
// The shell wheel's ruby button and the cup wheel's spin-once button, on the default window.
constexpr int kShellRubyX = 692, kShellRubyY = 414;
constexpr int kCupOnceX = 692, kCupOnceY = 348;
// The cup wheel's gift dialog of one prize: its only cell, left of the close button.
constexpr Box kPrizeCell = {394, 222, 60, 60};

struct Wheel {
    const char* name;
    int entry;
    int spinX, spinY;
    const char* noticed;
};
const Wheel kWheels[] = {
    {"shells", 0, kShellRubyX, kShellRubyY, "festival notice to 1: Vòng ốc: bạn nhận được "},
    {"cup", 1, kCupOnceX, kCupOnceY, "festival notice to 1: Vòng cúp: bạn nhận được "},
};

std::string shotOf(const std::string& dir, const Wheel& w, int tick) {
    return dir + "/" + w.name + "-" + std::to_string(tick) + ".png";
}

// The map takes a machine-dependent number of ticks to appear, so the turns come round: open
// the wheel from the host's lists, take a turn, picture the screen often while the spin plays
// and the notice comes, then close the wheel.
std::string prizeScript(const std::string& dir) {
    std::string s = "# a turn of the shell wheel, then of the cup wheel\n";
    // Ten rounds: a script holds at most a megabyte, and the first round that finds the map
    // is the one the test looks at.
    const int round = 2 * kSlot;
    for (int r = 300; r < 300 + 10 * round; r += round) {
        for (int i = 0; i < 2; ++i) {
            const Wheel& w = kWheels[i];
            const int t = r + i * kSlot;
            s += scriptline::tap(t, hostX(), kPeopleFeetY) + scriptline::tap(t + 40, kTalkX, kTalkY);
            s += scriptline::press(t + 160, 512, listRowY(4, 1)) + scriptline::press(t + 280, 512, listRowY(3, w.entry));
            s += scriptline::tap(t + 420, w.spinX, w.spinY);
            for (int k = t + kShotsFrom; k <= t + kShotsTo; k += kShotEvery) s += scriptline::screenshot(k, shotOf(dir, w, k));
            // The gift dialog first, then the wheel.
            s += scriptline::keyStroke(t + kShotsTo + 20, "Escape") + scriptline::keyStroke(t + kShotsTo + 50, "Escape");
        }
    }
    return s;
}

// The wheel's pictures written since `since`.
std::vector<PngImage> shotsSince(const std::string& dir, const Wheel& w, std::filesystem::file_time_type since) {
    std::vector<PngImage> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        // A picture being written has another name until it is whole, and may be gone by now.
        const std::string name = e.path().filename().string();
        if (name.rfind(std::string(w.name) + "-", 0) != 0 || e.path().extension() != ".png") continue;
        std::error_code gone;
        const auto written = std::filesystem::last_write_time(e.path(), gone);
        if (gone || written < since) continue;
        auto shot = testsupport::readPng(e.path().string());
        if (!shot.empty()) out.push_back(std::move(shot));
    }
    return out;
}

// The liquid of a potion picture (global id 2000 + icon) as the art draws it; -1 none.
int liquidOf(int icon) {
    const std::string path = "/" + std::to_string(2000 + icon) + ".png";
    for (const auto& p : artgen::serverPictures()) {
        if (p.path == path) return static_cast<int>(artgen::tone(p.tone) & 0xFFFFFF);
    }
    return -1;
}

// The most common light colour of a picture (a material's icon is shaded; its outline is ink,
// as the dialog's cell frame is).
int lightColourOf(const PngImage& picture) {
    std::map<uint32_t, int> colours;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t c = picture.at(x, y);
            const bool light = ((c >> 16) & 0xFF) > 0x50 || ((c >> 8) & 0xFF) > 0x50 || (c & 0xFF) > 0x50;
            if ((c >> 24) && light) ++colours[c & 0xFFFFFF];
        }
    }
    int colour = -1, most = 0;
    for (const auto& [c, n] : colours) {
        if (n > most) colour = static_cast<int>(c), most = n;
    }
    return colour;
}

class WheelPrizeRunTest : public StoredLoginRun {
protected:
    WheelPrizeRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_F(WheelPrizeRunTest, TheShellAndCupWheelsNameThePrizeAndTheShellTurnCostsRubies) {
    ASSERT_GE(hostX(), 0) << "the host is not in row 8 of the harbour";
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, static_cast<int16_t>(hostX() / kZoom + 2 * kCell),
                                             kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string dir = client.dir().path();
    auto live = start("prizes.txt", prizeScript(dir));
    // Each notice, then a few pictures of the same wheel after it.
    std::vector<std::filesystem::file_time_type> noticed;
    bool pictured = true;
    for (const Wheel& w : kWheels) {
        const bool seen = ClientRun::waitUntil([&] { return count(world.log(), w.noticed) >= 1; }, 100000);
        ASSERT_TRUE(seen) << w.name << "\n" << joined(world.log());
        noticed.push_back(std::filesystem::file_time_type::clock::now());
        pictured = pictured && ClientRun::waitUntil([&] { return shotsSince(dir, w, noticed.back()).size() >= 12; }, 100000);
    }
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(pictured) << joined(log);
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GE(count(log, "shell spin of 1 paid=ruby"), 1) << joined(log);
    EXPECT_GE(count(log, "rubies=37"), 1) << "three rubies a turn, from Mira's 40: " << joined(log);
    EXPECT_EQ(count(log, "unanswered"), 0) << joined(log);

    for (size_t i = 0; i < 2; ++i) {
        const Wheel& w = kWheels[i];
        SCOPED_TRACE(w.name);
        const auto shots = shotsSince(dir, w, noticed[i]);
        int shown = 0;
        for (const auto& shot : shots) shown += showsNotice(shot);
        EXPECT_GE(shown, 1) << "the notice band names the prize over the wheel, in one of " << shots.size() << " pictures";
    }

    // The cup's prize in the gift dialog's cell, clear of the close button below it. The world's
    // dice are shared with its other rolls, so the prize may be a potion or a material.
    int icon = -1, category = -1;
    for (const auto& line : log) {
        const auto at = line.find("cup spin of 1 turns=1 icons=");
        const auto of = line.find(" categories=");
        if (at != std::string::npos && of != std::string::npos) {
            icon = std::atoi(line.c_str() + at + 28);
            category = std::atoi(line.c_str() + of + 12);
            break;
        }
    }
    int tone = -1;
    if (category == worldserver::CAT_POTION) tone = liquidOf(icon);
    if (category == worldserver::CAT_POTION_MATERIAL) tone = lightColourOf(worldPicture(world, client, 6500 + icon));
    ASSERT_GE(tone, 0) << "every cup prize is a potion or a material with a picture: " << joined(log);
    int inCell = 0;
    // The dialog may come up before the notice is logged: every picture of the cup wheel counts.
    for (const auto& shot : shotsSince(dir, kWheels[1], std::filesystem::file_time_type::min()))
        inCell = std::max(inCell, countNear(shot, kPrizeCell, tone, 4));
    EXPECT_GT(inCell, 40) << "the prize's picture in its cell (category " << category << ", icon " << icon << ")";
}

}  // namespace
