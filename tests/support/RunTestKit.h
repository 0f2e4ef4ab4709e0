#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ClientRun.h"
#include "support/HeadlessFrame.h"
#include "support/NoonClock.h"
#include "support/RunLog.h"
#include "support/ScreenCheck.h"
#include "support/ScriptLines.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "worldserver/engine/World.h"
#include "worldserver/transport/WorldServer.h"

// What the runs of the real client against the local world share: the names they use, their
// limits, the world's ids and where the world's people show on the default window. A test
// takes it with `using namespace runkit;` and keeps its own values where they differ.
namespace runkit {

using testsupport::ClientRun, testsupport::HeadlessFrame;
using testsupport::contains, testsupport::count, testsupport::firstAt, testsupport::joined;
using testsupport::Box, testsupport::countColour, testsupport::PngImage;
using testsupport::plainRecord;
using worldserver::WorldOptions, worldserver::WorldServer;

// One deadline that a run's waits share, set well inside ctest's limit: each wait is given
// what is left of it (ClientRun::waitUntil's milliseconds).
class RunDeadline {
public:
    explicit RunDeadline(std::chrono::seconds total) : end_(std::chrono::steady_clock::now() + total) {}
    int left() const {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now()).count();
        return static_cast<int>(std::max<long long>(ms, 0));
    }

private:
    std::chrono::steady_clock::time_point end_;
};

// Ticks far beyond any run's need: the test stops the client once it has seen what it waits
// for, so the steps come round until then.
constexpr int kFrames = 600000;
// The client is killed past this, inside the 120 seconds ctest gives a test.
constexpr int kRunLimitSeconds = 115;

// The seed that fixes the scripted players' walks and the wheel's prizes the runs expect. The
// world is plain: a run switches on the crew, the standing, the calendar or the company's
// invitations it looks at.
constexpr uint32_t kWorldSeed = 5;
inline WorldOptions plainOptions() {
    WorldOptions options;
    options.plain = true;
    return options;
}
inline WorldOptions seededOptions() {
    WorldOptions options = plainOptions();
    options.seed = kWorldSeed;
    return options;
}
// When a file was last written; the earliest time there is while it is not there, so that a
// run waits for a picture to be written again by comparing two of these.
inline std::filesystem::file_time_type writtenAt(const std::string& path) {
    std::error_code e;
    const auto t = std::filesystem::last_write_time(path, e);
    return e ? std::filesystem::file_time_type::min() : t;
}

// The seeded plain world, serving the generated art's pictures.
inline WorldOptions artOptions() {
    WorldOptions options = seededOptions();
    options.pictures = CORVESSA_SERVER_ART_DIR;
    return options;
}

// The plain world serving the generated pictures, with its own seed.
inline WorldOptions pictureOptions(uint32_t seed) {
    WorldOptions options = artOptions();
    options.seed = seed;
    return options;
}

// The row of an NPC's list menu of n entries on the default window (at most five, so that none
// scrolls): the rows stand 32 logical pixels apart round the window's middle.
inline int listRowY(int n, int k) { return 155 + 32 * (5 - n) + 64 * k; }

// Whether the last lines of the log that hold one of the steps hold them all, in the steps'
// order: a whole round of a run whose steps come round.
inline bool wholeRound(const std::vector<std::string>& log, const std::vector<std::string>& steps) {
    std::vector<const std::string*> seen;
    for (const auto& line : log) {
        for (const auto& step : steps) {
            if (contains(line, step)) {
                seen.push_back(&line);
                break;
            }
        }
    }
    if (seen.size() < steps.size()) return false;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!contains(*seen[seen.size() - steps.size() + i], steps[i])) return false;
    }
    return true;
}

// What a run saw: a whole round, and a picture written once more after it.
struct RoundSeen {
    bool round = false;
    bool pictured = false;
};
inline RoundSeen waitForRound(const std::function<bool()>& round, const std::string& picture) {
    RoundSeen seen;
    seen.round = ClientRun::waitUntil(round, 100000);
    if (seen.round) {
        const auto before = writtenAt(picture);
        seen.pictured = ClientRun::waitUntil([&] { return writtenAt(picture) != before; }, 100000);
    }
    return seen;
}

// Mira's only character, and the world's maps.
constexpr int16_t kSailor = 1;
constexpr int16_t kHarbour = 1, kForest = 2, kCape = 3;
// The world's map cell in map pixels, and the default 1024 x 550 window's zoom (logical 512 x 275).
constexpr int kCell = 24, kZoom = 2;

// The harbour's landing (the player's start, column 20 of row 12) and the crab two cells to its
// right, in map pixels.
constexpr int kLandingX = 20 * kCell, kLandingY = 12 * kCell;
constexpr int kCrabX = 22 * kCell, kCrabY = 12 * kCell;
// The generated art's faces and trousers (its painters' skin and cloth) and the crab's shell
// (the palette's green).
constexpr uint32_t kSkin = 0xF1C9A0;
constexpr uint32_t kTrousers = 0x4A3A2E;
constexpr uint32_t kCrabShell = 0x4DAF4A;

// The HUD's inbox button (beside the chat button, once a line has come), the inbox's first
// three entries, and the accept button of an entry's dialog, on the default window.
constexpr int kInboxX = 98, kInboxY = 116;
constexpr int kEntryX = 510, kEntryY[] = {266, 334, 402};
constexpr int kAcceptX = 431, kAcceptY = 321;

// The talk dialog's first button on the default window.
constexpr int kTalkX = 435, kTalkY = 473;
// The harbour's smith and the cape's joiner stand in row 8 of their 40-cell maps (column 34);
// the runs put the sailor in row kBesideRow, two cells to their side. Their feet on the default
// window then: at the map's right end the camera is against it, (34 * 24 - (40 * 24 - 512)) *
// 2 = 736. The wheel keeper stands in row 5 of column 9, at the map's left end: with the sailor
// in row kBesideRow her feet are at 9 * 24 * 2 = 432 across and 165 down.
constexpr int kBesideRow = 9;
constexpr int kSmithX = 736, kJoinerX = 736, kPeopleFeetY = 300;
constexpr int kKeeperX = kCell * 9 * kZoom, kKeeperFeetY = 155;

// A harbour for pictures: nobody walks through them, and the crabs stay by the landing (they
// neither wander on the world nor on the client: a crab of move kind 9 keeps to its spot).
inline ::testing::AssertionResult stillHarbour(WorldServer& world) {
    if (!world.world().removeWalkers(kHarbour)) return ::testing::AssertionFailure() << "no harbour";
    world.world().setMonstersWander(false);
    if (!world.world().setMonsterMoves(1, 9)) return ::testing::AssertionFailure() << "no crab kind";
    return ::testing::AssertionSuccess();
}

// The world's picture of that id at the window's zoom, as the client decodes it: written
// beside the run and read back; empty when it does not decode.
inline PngImage worldPicture(const WorldServer& world, const ClientRun& client, int id) {
    const std::string png = client.dir().file("picture" + std::to_string(id) + ".png");
    const auto bytes = world.pictures().image(id, kZoom);
    testsupport::writeFile(png, std::string(bytes.begin(), bytes.end()));
    return testsupport::readPng(png);
}

// The most common colour of a picture: its middle may hold a mark of another colour.
inline uint32_t mainColour(const PngImage& picture) {
    std::map<uint32_t, int> colours;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) ++colours[picture.at(x, y) & 0xFFFFFF];
    }
    uint32_t colour = 0;
    int most = 0;
    for (const auto& [c, n] : colours) {
        if (n > most) colour = c, most = n;
    }
    return colour;
}

// The most common colour of a picture's drawn pixels, its transparent surround left out.
inline uint32_t opaqueColour(const PngImage& picture) {
    std::map<uint32_t, int> colours;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) >> 24) ++colours[picture.at(x, y) & 0xFFFFFF];
        }
    }
    uint32_t colour = 0;
    int most = 0;
    for (const auto& [c, n] : colours) {
        if (n > most) colour = c, most = n;
    }
    return colour;
}

// Pixels of the box that show the colour within tolerance (HeadlessFrame::near).
inline int countNear(const PngImage& shot, const Box& b, uint32_t rgb, int tolerance) {
    return testsupport::countIn(shot, b,
                                [&](uint32_t p) { return HeadlessFrame::near(p, static_cast<int>(rgb), tolerance); });
}

// The notice band at the top of the default window: its strip's paint and a notice's white text.
constexpr Box kNoticeBand = {300, 0, 424, 60};
inline bool showsNotice(const PngImage& shot, const Box& band = kNoticeBand) {
    return countNear(shot, band, 0x8A5A34, 4) > 3000 && countNear(shot, band, 0xFEFEFE, 4) > 80;
}

// A test of one run: the client with Mira's stored login against the world, the binary there.
class StoredLoginRun : public ::testing::Test {
protected:
    StoredLoginRun() : StoredLoginRun(seededOptions()) {}
    explicit StoredLoginRun(const WorldOptions& options) : world(options) { client.seedStoredLogin(); }
    void SetUp() override { ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set"; }

    // Writes the script beside the run under that name and starts the client on it.
    ClientRun::Background start(const std::string& name, const std::string& script, const std::string& shot = "") {
        const std::string file = client.dir().file(name);
        testsupport::writeFile(file, script);
        return client.startScripted(world.listHost(), file, kFrames, kRunLimitSeconds, shot);
    }

    ClientRun client;
    WorldServer world;
};

// The image pack in place at every zoom level, for a run at another window size than the
// default one (the stored account is kept for every size).
inline void seedPackEveryZoom(const ClientRun& client) {
    for (int z = 1; z <= 4; ++z) {
        testsupport::writeFile(client.dataDir() + "/x" + std::to_string(z) + GameCanvas::RMS_IMAGE_PACK,
                               std::string("\x00\x05", 2) + GameCanvas::VERSION);
    }
}

// The arguments of a fast scripted run against the world at that window size ("1280x720").
inline std::vector<std::string> sizedRunArgs(const ClientRun& client, const WorldServer& world, const std::string& size,
                                             const std::string& script) {
    return {"--headless", "--fast",
            "--frames",   std::to_string(kFrames),
            "--data-dir", client.dataDir(),
            "--set",      "server_list_host=" + world.listHost(),
            "--set",      "random_seed=17",
            "--size",     size,
            "--script",   script};
}

// A test of runs in the still harbour of the generated pictures, at noon (the login scene is
// the day one whatever the hour of the run), with the image pack of every zoom level in place.
template <class Base = ::testing::Test>
class PictureRun : public Base {
protected:
    testsupport::NoonClock noon;
    void SetUp() override {
        ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
        world = std::make_unique<WorldServer>(pictureOptions(4));
        ASSERT_TRUE(stillHarbour(*world));
        seedPackEveryZoom(client);
    }
    ClientRun client;
    std::unique_ptr<WorldServer> world;
};

// A run that ended on its own quit path: status 0 and no exception in its diagnostics.
inline ::testing::AssertionResult endedCleanly(const ClientRun::Result& r) {
    const bool exited = r.exitStatus == 0;
    const bool thrown = contains(r.diagnostics, "EXCEPTION");
    if (exited && !thrown) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    if (!exited) failure << "exit status " << r.exitStatus << "\n" << r.err << "\n";
    if (thrown) failure << "an exception in the diagnostics\n" << r.diagnostics;
    return failure;
}

}  // namespace runkit
