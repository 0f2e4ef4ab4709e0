/*
 * Builds small effect templates byte by byte and checks what MainEffectAuto and EffectAuto make of
 * them. A fluent byte writer feeds one template builder, whose output goes either straight into a
 * MainEffectAuto with a picture or, behind a header, through EffectAuto::readData to a painted
 * decoration. The parsed templates pass through static state, so it is reset after each test and
 * between passes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "EffectRig.h"
#include "effects/MainEffectAuto.h"
#include "support/PngFile.h"
#include "world/EffectAuto.h"

// Auto-effect templates: part images, frames and run read from their data, a template cut
// short, and what a decoration draws from one.
namespace {

using effecttest::EffectRig;

class Tpl {
public:
    Tpl& b(int v) {
        bytes.push_back(static_cast<int8_t>(v));
        return *this;
    }
    // High byte first: -2 is written as 0xFF, 0xFE.
    Tpl& s(int v) { return b(v >> 8).b(v); }
    sbyteArray array() const { return std::make_shared<std::vector<int8_t>>(bytes); }
    std::vector<int8_t> bytes;
};

// k part images of 4 x 4 (ids 1..k), two frames of one part each (ids 1 and 2), the run.
Tpl templateOf(int k, const std::vector<int>& run) {
    Tpl t;
    t.b(k);
    // Five bytes per image: id, x, y, width, height. Ids 1 and 2 start at x 0 and 4, which fills
    // the 8 x 4 picture exactly.
    for (int i = 1; i <= k; ++i) t.b(i).b(4 * (i - 1)).b(0).b(4).b(4);
    t.s(2);
    t.b(1).s(0).s(0).b(1);
    t.b(1).s(3).s(-2).b(2);
    t.s(static_cast<int>(run.size()));
    for (int r : run) t.s(r);
    t.b(0).b(0);
    return t;
}

class MainEffectAutoTest : public EffectRig {
protected:
    void TearDown() override {
        MainEffectAuto::resetStatics();
        EffectRig::TearDown();
    }
    sbyteArray png() const { return testsupport::pngArray(8, 4, 0xFF00C000); }
};

TEST_F(MainEffectAutoTest, ARunRepeatsFramesInItsOrder) {
    MainEffectAuto t(templateOf(2, {0, 0, 1}).array(), png());
    ASSERT_EQ(t.mFrame.size(), 2u);
    // Addresses are compared, so a repeated run entry must give the very same frame; past the
    // run's end comes null, not a wrap to the start.
    EXPECT_EQ(t.frameAt(0), &t.mFrame[0]);
    EXPECT_EQ(t.frameAt(1), &t.mFrame[0]);
    EXPECT_EQ(t.frameAt(2), &t.mFrame[1]);
    EXPECT_EQ(t.frameAt(3), nullptr);
    EXPECT_EQ(t.mFrame[1].mpart[0].y, -2);
    EXPECT_TRUE(t.img && t.img->image);
}

TEST_F(MainEffectAutoTest, PartImageCountsAndShortTemplates) {
    struct Case {
        const char* name;
        Tpl data;
        size_t parts, frames, run;
    };
    Tpl cut = templateOf(2, {0, 1, 0});
    // Of 35 bytes 30 stay, ending halfway through the second run entry. The frames before it
    // survive, but the run is expected empty, not partly filled.
    cut.bytes.resize(cut.bytes.size() - 5);
    Tpl twice = templateOf(2, {0});
    twice.bytes[6] = 1;  // the second part image takes the first one's id
    const Case cases[] = {
        {"no part images", templateOf(0, {0, 1}), 0, 2, 2},
        {"a negative count", templateOf(-4, {1}), 0, 2, 1},
        {"cut in the run", cut, 2, 2, 0},
        {"an id given twice", twice, 1, 2, 1},
    };
    for (const Case& c : cases) {
        MainEffectAuto t(c.data.array(), png());
        EXPECT_EQ(static_cast<size_t>(t.hashImage.size()), c.parts) << c.name;
        EXPECT_EQ(t.mFrame.size(), c.frames) << c.name;
        EXPECT_EQ(t.mRunFrame.size(), c.run) << c.name;
        EXPECT_TRUE(t.img && t.img->image) << c.name << ": the picture is decoded all the same";
    }
}

TEST_F(MainEffectAutoTest, ADecorationWithoutPartImagesDrawsNothing) {
    for (int k : {0, 2}) {
        MainEffectAuto::resetStatics();
        Tpl t = templateOf(k, {0, 1});
        auto blob = std::make_shared<std::vector<int8_t>>();
        // The length's high byte is fixed at 0, so the template must stay below 256 bytes; here it
        // has 23 or 33.
        for (int v : {0, 12, 0, static_cast<int>(t.bytes.size())}) blob->push_back(static_cast<int8_t>(v));
        blob->insert(blob->end(), t.bytes.begin(), t.bytes.end());
        const auto p = png();
        blob->insert(blob->end(), p->begin(), p->end());
        EffectAuto::readData(blob, false);
        EffectAuto d("k", "5;12;3;4;0;0;1;0");
        g.clear();
        for (int tick = 0; tick < 2; ++tick) {
            d.paint(g);
            d.update();
        }
        // Two ticks show one frame each, and each frame has one part: two draws with images, none
        // without.
        EXPECT_EQ(g.calls.size(), k == 0 ? 0u : 2u) << k;
    }
}

}  // namespace
