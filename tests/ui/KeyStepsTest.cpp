#include <gtest/gtest.h>

#include "support/CanvasFakes.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"

// The one key step every row of choices uses: a held arrow moves the choice once and is used
// up, the ends hold or wrap as the row asks, and rows shown in one line also take up and down.
namespace {

// The first key slot of each direction: left, up, right, down.
constexpr int kLeft = 4, kUp = 2, kRight = 6, kDown = 8;

class KeyStepsTest : public ::testing::Test {
protected:
    void SetUp() override { canvasfake::resetCanvas(); }
    void TearDown() override { canvasfake::resetCanvas(); }
    static void hold(int slot) { MotherCanvas::keyMyHold[slot] = true; }
};

TEST_F(KeyStepsTest, AHeldArrowStepsOnceAndTheEndsHoldOrWrap) {
    struct Case {
        int start;
        int key;
        StepEnds ends;
        int result;
    };
    const Case cases[] = {
        {1, kLeft, StepEnds::Clamp, 0}, {0, kLeft, StepEnds::Clamp, 0}, {2, kRight, StepEnds::Clamp, 2},
        {0, kLeft, StepEnds::Wrap, 2},  {2, kRight, StepEnds::Wrap, 0}, {1, kRight, StepEnds::Wrap, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " key " << c.key);
        int index = c.start;
        hold(c.key);
        EXPECT_EQ(stepByKeys(index, 3, c.ends), c.key == kLeft ? -1 : 1);
        EXPECT_EQ(index, c.result);
        // The press is used up: the next update leaves the choice where it is.
        EXPECT_FALSE(MotherCanvas::keyMyHold[c.key]);
        EXPECT_EQ(stepByKeys(index, 3, c.ends), 0);
        EXPECT_EQ(index, c.result);
    }
}

TEST_F(KeyStepsTest, UpAndDownStepOnlyARowThatTakesEveryArrow) {
    int index = 1;
    hold(kUp);
    EXPECT_EQ(stepByKeys(index, 3, StepEnds::Clamp), 0);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(MotherCanvas::keyMyHold[kUp]);
    EXPECT_EQ(stepByKeys(index, 3, StepEnds::Clamp, StepKeys::AnyArrow), -1);
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(MotherCanvas::keyMyHold[kUp]);
    // Down with right held as well: one step, and both keys of that side are used up.
    hold(kDown);
    hold(kRight);
    EXPECT_EQ(stepByKeys(index, 3, StepEnds::Clamp, StepKeys::AnyArrow), 1);
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(MotherCanvas::keyMyHold[kDown] || MotherCanvas::keyMyHold[kRight]);
}

TEST_F(KeyStepsTest, AStepOfAGridRowWrapsAndAStepOfNoneBringsTheChoiceBackIntoTheRow) {
    // A grid of 7 in rows of 5: down from the second row comes round to the first place.
    EXPECT_EQ(stepWithin(6, 5, 7, StepEnds::Wrap), 0);
    EXPECT_EQ(stepWithin(1, -5, 7, StepEnds::Wrap), 6);
    // A row that shrank under its choice.
    EXPECT_EQ(stepWithin(4, 0, 3, StepEnds::Clamp), 2);
    EXPECT_EQ(stepWithin(-1, 0, 3, StepEnds::Clamp), 0);
}

}  // namespace
