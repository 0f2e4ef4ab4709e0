#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectNum.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "support/HeadlessFrame.h"
#include "support/ServerPictures.h"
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

class DamageDigitsTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        mGraphics::zoomLevel = 1;
        ObjectData::HashImageEffClient.clear();
        // The digit sheets the hit display reads, as the game server sends them.
        for (int id : {228, 235, 236, 237}) {
            auto img = testsupport::serverPicture(1, std::to_string(24000 + id) + ".png");
            ASSERT_TRUE(img) << "sheet " << id;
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
        EXPECT_EQ(frame.pieces(n.x - half, n.y - 9, 2 * half, 18), n.digits);
    }

    EXPECT_TRUE(frame.looksAsStored(referencePath()));
    GameScreen::VecNum.removeAllElements();
}

}  // namespace
