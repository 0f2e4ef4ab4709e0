#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"

namespace widgettest {

using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;

// The pixel shows the colour (0xRRGGBB) within a small tolerance.
inline bool near(uint32_t pixel, int rgb, int tolerance = 2) { return HeadlessFrame::near(pixel, rgb, tolerance); }

// A fresh canvas state (240 × 160 logical screen, zoom level 1) and a headless frame of
// that size as the current renderer; with fonts, the real font faces loaded for it.
class WidgetTest : public ::testing::Test {
protected:
    explicit WidgetTest(bool fonts = false) : withFonts(fonts) {}
    void SetUp() override {
        canvasfake::resetCanvas();
        frame = std::make_unique<HeadlessFrame>(240, 160);
        if (withFonts) {
            ScaleGUI::initScaleGUI();
            mFont::loadmFont();
        }
    }
    // The colour of the last grab at (x, y) is the given one.
    bool shows(int x, int y, int rgb) const { return near(frame->at(x, y), rgb); }
    Box boxOf(int rgb) const {
        return frame->box([rgb](uint32_t p) { return near(p, rgb); });
    }

    bool withFonts;
    std::unique_ptr<HeadlessFrame> frame;
    mGraphics g;
};

class WidgetTextTest : public WidgetTest {
protected:
    WidgetTextTest() : WidgetTest(true) {}
};

}  // namespace widgettest
