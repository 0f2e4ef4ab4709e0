#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "effects/EffectNum.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "support/ClientRun.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "world/WorldFixture.h"

// Damage numbers as a hit shows them, drawn headless with the generated digit sheets: every
// digit stands apart from its neighbours, so that a number reads, and the numbers look as
// stored. CORVESSA_UPDATE_REFERENCE=1 stores the new picture instead.
namespace {

constexpr int kW = 200, kH = 120;
constexpr uint32_t kSand = 0xFFE6CF96;

std::string referencePath() {
    return (std::filesystem::path(__FILE__).parent_path() / "reference" / "damage-numbers.png").string();
}

// The separate pieces drawn in a box (pixels other than the sand that touch, the eight
// neighbours counting).
int pieces(const testsupport::HeadlessFrame& f, int x0, int y0, int w, int h) {
    std::vector<char> seen(static_cast<size_t>(w * h), 0);
    auto drawn = [&](int x, int y) { return (f.at(x0 + x, y0 + y) | 0xFF000000u) != kSand; };
    int n = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !drawn(x, y)) continue;
            ++n;
            std::queue<std::pair<int, int>> todo;
            todo.push({x, y});
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!todo.empty()) {
                const auto [cx, cy] = todo.front();
                todo.pop();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = cx + dx, ny = cy + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        char& s = seen[static_cast<size_t>(ny * w + nx)];
                        if (s || !drawn(nx, ny)) continue;
                        s = 1;
                        todo.push({nx, ny});
                    }
                }
            }
        }
    }
    return n;
}

class DamageDigitsTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        mGraphics::zoomLevel = 1;
        ObjectData::HashImageEffClient.clear();
        // The digit sheets the hit display reads, as the game server sends them.
        for (int id : {228, 235, 236, 237}) {
            const std::string file = std::string(CORVESSA_SERVER_ART_DIR) + "/x1/" + std::to_string(24000 + id) + ".png";
            const std::string png = testsupport::readFile(file);
            auto img = mImage::createImage(testsupport::toArray(std::vector<uint8_t>(png.begin(), png.end())), 0, 0);
            ASSERT_TRUE(img && img->image) << file;
            ObjectData::HashImageEffClient.put(std::to_string(id), std::make_shared<MainImage>(img));
        }
    }
    void TearDown() override {
        ObjectData::HashImageEffClient.clear();
        WorldFixture::TearDown();
    }

    testsupport::HeadlessFrame frame{kW, kH, kSand};
};

TEST_F(DamageDigitsTest, EveryDigitOfAHitsNumberStandsApart) {
    struct Number {
        int value, kind, x, y;
        int digits;  // pieces: each digit, and the minus sign
    };
    // The own player's hit, a monster's (a minus), another player's, a heal; two and ten digits.
    const std::vector<Number> numbers = {
        {12, EffectNum::COLOR_BIG_NUMBER_SMALL_Y, 40, 20, 2},
        {-12, EffectNum::COLOR_BIG_NUMBER_SMALL_R, 110, 20, 3},
        {480, EffectNum::COLOR_BIG_NUMBER_SMALL_W, 160, 20, 3},
        {1234567890, EffectNum::COLOR_BIG_NUMBER_SMALL_Y, 60, 60, 10},
        {37, EffectNum::COLOR_BIG_NUMBER_SMALL_G, 40, 100, 2},
        {1111, EffectNum::COLOR_BIG_NUMBER_SMALL_W, 120, 100, 4},
    };
    GameScreen::VecNum.removeAllElements();
    for (const Number& n : numbers) GameScreen::addEffectNumBig_NEW_AP(n.value, 0, n.x, n.y, n.kind);
    mGraphics g;
    // The first paint of a kind loads its sheet; the next one draws it.
    for (int i = 0; i < 2; ++i) {
        frame.clear();
        for (const auto& e : GameScreen::VecNum) e->paint(g);
    }
    frame.grab();
    for (const Number& n : numbers) {
        SCOPED_TRACE(n.value);
        // The number is centred on its x: a box well around it, clear of the others.
        const int half = 8 * n.digits / 2 + 10;
        EXPECT_EQ(pieces(frame, n.x - half, n.y - 9, 2 * half, 18), n.digits);
    }

    const std::string path = referencePath();
    const char* update = std::getenv("CORVESSA_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        testsupport::writeBytes(path, testsupport::encodePng(kW, kH, [&](int x, int y) { return frame.at(x, y); }));
    }
    const testsupport::PngImage want = testsupport::readPng(path);
    ASSERT_EQ(want.width, kW) << path << " missing";
    ASSERT_EQ(want.height, kH);
    int differing = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const uint32_t a = frame.at(x, y), b = want.at(x, y);
            for (int shift : {16, 8, 0}) {
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8) {
                    ++differing;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels differ from " << path;
    GameScreen::VecNum.removeAllElements();
}

}  // namespace
