#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/GameCanvas.h"
#include "support/ClientRun.h"
#include "support/LoopbackGameServer.h"
#include "support/NoonClock.h"
#include "support/PngFile.h"
#include "support/TempDir.h"

// The first screens of the real client, drawn with the generated art, against stored
// pictures of them. CORVESSA_UPDATE_REFERENCE=1 stores the new pictures instead.
namespace {

using testsupport::ClientRun;
using testsupport::PngImage;

// Window pixels of a logical point at zoom 2 (the default 1024 × 550 window).
std::string at(int x, int y) { return std::to_string(2 * x) + " " + std::to_string(2 * y); }

int channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

struct Rect {
    int x, y, w, h;
    bool has(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};
// The frame-rate box in the top left corner shows a different number on every run.
constexpr Rect kRateBox{0, 0, 140, 28};
// The login screen's helm rocks at random.
constexpr Rect kHelm{448, 414, 128, 124};

struct Difference {
    int differing = 0;
    int compared = 0;
};

// Pixels whose channels differ by more than `tolerance`.
Difference compare(const PngImage& got, const PngImage& want, int tolerance, const std::vector<Rect>& masked) {
    Difference d;
    for (int y = 0; y < want.height; ++y) {
        for (int x = 0; x < want.width; ++x) {
            bool skip = false;
            for (const Rect& r : masked) skip = skip || r.has(x, y);
            if (skip) continue;
            ++d.compared;
            const uint32_t a = got.at(x, y), b = want.at(x, y);
            for (int shift : {16, 8, 0}) {
                if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance) {
                    ++d.differing;
                    break;
                }
            }
        }
    }
    return d;
}

class ArtScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
        server.setScript({});
    }

    // The image pack is in place, so the client starts on the first screen.
    void packInPlace() {
        testsupport::writeFile(client.dataDir() + "/x2" + GameCanvas::RMS_IMAGE_PACK,
                               std::string("\x00\x05", 2) + GameCanvas::VERSION);
    }

    void expectLooksLike(const std::string& name, int frames, const std::string& script = "",
                         std::vector<Rect> masked = {}) {
        masked.push_back(kRateBox);
        // A fixed seed: the login clouds drift from the same places every run.
        auto r = client.run(frames, script,
                            {"--set", "fallback_port=" + std::to_string(server.port()), "--set", "random_seed=2026"});
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        ASSERT_FALSE(r.screenshot.empty());
        const std::string reference = std::string(CORVESSA_REFERENCE_DIR) + "/" + name + ".png";
        const char* update = std::getenv("CORVESSA_UPDATE_REFERENCE");
        if (update && std::string(update) == "1") {
            testsupport::writeFile(reference, testsupport::readFile(client.dir().file("shot1.png")));
        }
        const PngImage want = testsupport::readPng(reference);
        ASSERT_FALSE(want.empty()) << reference << " missing";
        ASSERT_EQ(r.screenshot.width, want.width);
        ASSERT_EQ(r.screenshot.height, want.height);
        const Difference d = compare(r.screenshot, want, 6, masked);
        // Glyph edges may fall differently on another machine's font rasteriser.
        EXPECT_LE(d.differing, d.compared / 200)
            << name << ": " << d.differing << " of " << d.compared << " pixels differ";
    }

    testsupport::LoopbackGameServer server;
    ClientRun client;
    // The login scene is a day or a night one by the local hour: the client runs at noon.
    testsupport::NoonClock noon;
};

TEST_F(ArtScreenshotTest, LoadingScreenShowsTheLogoOverSkyAndSea) { expectLooksLike("loading", 60); }

TEST_F(ArtScreenshotTest, FirstScreenShowsTheLogoAndFramedButtons) {
    packInPlace();
    expectLooksLike("first", 60);
}

TEST_F(ArtScreenshotTest, LoginScreenShowsThePaperPanelFieldsAndHelm) {
    packInPlace();
    // The middle button of the first screen opens the login screen.
    expectLooksLike("login", 80, "30 tap " + at(256, 215) + "\n", {kHelm});
}

}  // namespace
