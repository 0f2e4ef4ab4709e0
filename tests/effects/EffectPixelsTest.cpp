#include <gtest/gtest.h>

#include <memory>

#include "EffectRig.h"
#include "effects/DataSkillEff.h"
#include "effects/Effect_Spec.h"
#include "effects/EffectNum.h"
#include "engine/DrawingTestSupport.h"
#include "engine/EffectData.h"
#include "engine/MainImage.h"
#include "engine/mGraphics.h"

// What the effects put on the real headless renderer: where a mark, a digit and a mirrored
// data-effect part land, pixel for pixel.
namespace {

using effecttest::EffectRig;

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

class EffectPixelsTest : public EffectRig {
protected:
    void putPicture(int id, int w, int h, const std::function<uint32_t(int, int)>& pixel) {
        auto img = drawtest::makeImage(screen.renderer(), w, h, pixel);
        ObjectData::HashImageEffClient.put(std::to_string(id), std::make_shared<MainImage>(img));
    }
    mGraphics real;
};

TEST_F(EffectPixelsTest, AStunSitsCentredAboveTheHead) {
    putPicture(158, 25, 48, [](int, int) { return kRed; });
    auto o = placed(3, MainObject::CAT_MONSTER, 100, 80);
    o->hOne = 40;
    o->addEffSpec(Effect_Spec::CHOANG, 50);
    screen.clear();
    o->paintEffSpecLast(real);
    screen.grab();
    // 25 x 12 centred on (100, 80 + 3 - 40).
    EXPECT_EQ(screen.litBox(), (testsupport::HeadlessFrame::Box{88, 37, 112, 48}));
}

TEST_F(EffectPixelsTest, ADamageDigitIsCentredOnItsPoint) {
    // Digit cells of 12 x 12 in three columns; only the cell of 7 is lit.
    putPicture(237, 36, 60, [](int x, int y) { return x / 12 == 1 && y / 12 == 2 ? kRed : 0u; });
    EffectNum n(7, 0, 60, 50, EffectNum::COLOR_BIG_NUMBER_SMALL_Y);
    n.paint(real);  // loads the sheet
    screen.clear();
    n.paint(real);
    screen.grab();
    EXPECT_EQ(screen.litBox(), (testsupport::HeadlessFrame::Box{54, 44, 65, 55}));
}

TEST_F(EffectPixelsTest, AMirroredPartShowsItsRightHalfOnTheLeft) {
    DataSkillEff asked(30, 0);
    // One 8 x 4 cut, left half red, right half blue; one mirrored part at (10, -4).
    auto frame = std::make_shared<std::vector<int8_t>>(
        std::vector<int8_t>{1, 0, 0, 0, 8, 4, 0, 1, 1, 0, 10, -1, -4, 0, 1, 0, 1, 0, 0});
    auto img = drawtest::makeImage(screen.renderer(), 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    auto entry = DataSkillEff::ALL_EFF_DATA.get("30");
    ASSERT_TRUE(entry);
    entry->setData(frame, img);
    DataSkillEff e(30, -1);
    screen.clear();
    e.paintTopEff(real, 50, 60, 40);
    screen.grab();
    EXPECT_EQ(screen.litBox(), (testsupport::HeadlessFrame::Box{60, 56, 67, 59}));
    EXPECT_EQ(screen.at(60, 57), kBlue);
    EXPECT_EQ(screen.at(67, 57), kRed);
}

}  // namespace
