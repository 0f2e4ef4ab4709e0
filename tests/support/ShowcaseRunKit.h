#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/RunTestKit.h"

// What the runs of the real client on the world's showcase maps share: the player's spot, which
// the default window centres, real-time runs with pictures that go round a set of files, the
// effects the world logged per caster, and what changes in a box from picture to picture.
namespace showcasekit {

using namespace runkit;

// The player's spot on every showcase map, and where the window shows it (logical pixels).
constexpr int kStandX = 20 * kCell, kStandY = 16 * kCell;
constexpr int kScreenX = 256, kScreenY = 182;
// The pictures go round this many files, one every few ticks.
constexpr int kShots = 48;
constexpr int kShotEvery = 5;

// Real time, not fast: the world acts by its own clock, the effects play by the client's.
inline std::vector<std::string> runArgs(const ClientRun& client, const WorldServer& world, const std::string& script) {
    return {"--headless",
            "--frames",
            std::to_string(kFrames),
            "--data-dir",
            client.dataDir(),
            "--set",
            "server_list_host=" + world.listHost(),
            "--set",
            "random_seed=17",
            "--set",
            "frame_rate_box=0",
            "--script",
            script};
}

inline std::string shotName(const ClientRun& client, int i) {
    return client.dir().file("shot" + std::to_string(i) + ".png");
}

// The script line of the pictures at tick t (every kShotEvery ticks, round the files).
inline std::string shotAt(const ClientRun& client, int t) {
    return t % kShotEvery == 0 ? scriptline::screenshot(t, shotName(client, (t / kShotEvery) % kShots)) : "";
}

// Pictures all along and nothing else.
inline std::string picturesScript(const ClientRun& client) {
    std::string s = "# pictures all along\n";
    for (int t = 200; t < 60000; ++t) s += shotAt(client, t);
    return s;
}

// Waits until the round's files have all been written anew since now.
inline bool freshRound(const ClientRun& client) {
    const std::string last = shotName(client, kShots - 1);
    auto at = writtenAt(last);
    int fresh = 0;
    return ClientRun::waitUntil(
        [&] {
            if (const auto now = writtenAt(last); now != at) at = now, ++fresh;
            return fresh >= 2;
        },
        60000);
}

inline std::vector<PngImage> roundOfShots(const ClientRun& client) {
    std::vector<PngImage> shots;
    for (int i = 0; i < kShots; ++i) {
        // A file the client is writing anew reads as nothing: the next try meets it whole.
        PngImage p;
        for (int attempt = 0; attempt < 4 && p.empty(); ++attempt) p = testsupport::readPng(shotName(client, i));
        if (!p.empty()) shots.push_back(std::move(p));
    }
    return shots;
}

// The effects the world sent from each caster, as its log names them.
inline std::map<int, std::set<int>> effectsByCaster(const std::vector<std::string>& log) {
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

// A box on the screen around a map point, in window pixels, with the player on its spot.
inline Box around(int mapX, int mapY, int left, int top, int w, int h) {
    const int sx = mapX - (kStandX - kScreenX), sy = mapY - (kStandY - kScreenY);
    return {(sx + left) * kZoom, (sy + top) * kZoom, w * kZoom, h * kZoom};
}

// The most pixels of the box, over the pictures, that differ from the colour the box shows most
// often at that pixel: what moves or flashes there (still people, monsters and ground do not).
inline int mostChanged(const std::vector<PngImage>& shots, const Box& b) {
    std::vector<int> changed(shots.size());
    for (int y = b.y; y < b.y + b.h; y += 2) {
        for (int x = b.x; x < b.x + b.w; x += 2) {
            std::map<uint32_t, int> seen;
            for (const auto& s : shots) ++seen[s.at(x, y) & 0xFFFFFF];
            uint32_t still = 0;
            int most = 0;
            for (const auto& [c, k] : seen) {
                if (k > most) still = c, most = k;
            }
            for (size_t i = 0; i < shots.size(); ++i) changed[i] += (shots[i].at(x, y) & 0xFFFFFF) != still;
        }
    }
    int best = 0;
    for (int n : changed) best = std::max(best, n);
    return best;
}

// A run of the client with Mira's stored login against the world with the generated pictures,
// her character placed on a showcase map first.
class ShowcaseRun : public ::testing::Test {
protected:
    ShowcaseRun() : world(artOptions()) {
        client.seedStoredLogin();
        // The showcases are pictured whole: none of the windows the world opens of its own
        // accord on arrival (the standing, the day's calendar, the company's calls) comes up
        // over them when the player is sent from one showcase to the next.
        world.world().setBoardsAboard(false);
        world.world().setDailyGifts(false);
        world.world().setCompanyCalls(false);
    }
    void SetUp() override { ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set"; }

    // Places the character and starts the client on the script, written beside the run under
    // that name; false (and no client) when the world has no such map.
    bool start(int16_t map, int x, int y, const std::string& name, const std::string& script) {
        if (!world.world().placeCharacter(runkit::kSailor, map, static_cast<int16_t>(x), static_cast<int16_t>(y)))
            return false;
        const std::string file = client.dir().file(name);
        testsupport::writeFile(file, script);
        live.emplace(client.startRaw(runArgs(client, world, file), kRunLimitSeconds));
        return true;
    }

    ClientRun client;
    WorldServer world;
    // The run under way; leaving it unfinished stops the client.
    std::optional<ClientRun::Background> live;
};

}  // namespace showcasekit
