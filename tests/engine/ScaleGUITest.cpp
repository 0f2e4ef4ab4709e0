/*
 * Checks that ScaleGUI takes its size from a screen set for tests, less the left inset, or else
 * from the output of a headless renderer.
 */
#include <gtest/gtest.h>

#include "engine/ScaleGUI.h"
#include "platform/Screen.h"
#include "engine/MotherCanvas.h"
#include "support/HeadlessFrame.h"

namespace {

class ScaleGUITest : public ::testing::Test {
protected:
    void TearDown() override {
        // The screen override and the sizes are static and would otherwise reach the next test.
        platform::Screen::clearForTests();
        ScaleGUI::WIDTH = 0;
        ScaleGUI::HEIGHT = 0;
    }
};

TEST_F(ScaleGUITest, LeftInsetIsTakenOffTheWidth) {
    // 2400 less the inset of 96 gives 2304; the height stays 1080.
    platform::Screen::setForTests(2400, 1080, 96);
    ScaleGUI::initScaleGUI();
    EXPECT_EQ(ScaleGUI::WIDTH, 2304.0f);
    EXPECT_EQ(ScaleGUI::HEIGHT, 1080.0f);
    EXPECT_EQ(MotherCanvas::getWidth(), 2304);
    EXPECT_EQ(MotherCanvas::getHeight(), 1080);
}

TEST_F(ScaleGUITest, DesktopScreenIsTheWholeRendererOutput) {
    testsupport::HeadlessFrame frame(1024, 550);
    ScaleGUI::initScaleGUI();
    EXPECT_EQ(ScaleGUI::WIDTH, 1024.0f);
    EXPECT_EQ(ScaleGUI::HEIGHT, 550.0f);
}

}  // namespace
