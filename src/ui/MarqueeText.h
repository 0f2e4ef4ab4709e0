#pragma once

#include <memory>
#include <string>

class mFont;

// Scroll state of a text line too wide for its box. The owner draws the text at its box x
// minus xplus, clipped to maxW, and only for the focused row while isRun is set.
class MarqueeText {
public:
    // The largest shift.
    int limit = 0;
    // Box width.
    int maxW = 0;
    int speed = 2;
    // Current shift to the left.
    int xplus = 0;
    // Updates since the last restart.
    int time = 0;
    std::string text;
    // The text is wider than the box.
    bool isRun = false;
    std::shared_ptr<mFont> fontPaint;
    // Moving back in the back-and-forth mode.
    bool isLeftRight = false;

    explicit MarqueeText(int maxW);

    // A missing font measures the text as 0 wide: it does not run.
    void setdata(const std::string& text, std::shared_ptr<mFont> font);
    // One way: a 10-update pause, a slide left, a jump back.
    void update();
    // Back and forth between -10 and limit, pausing only at the first start.
    void update2();
};
