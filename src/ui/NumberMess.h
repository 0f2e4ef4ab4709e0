#pragma once

// The hop of a badge icon of the heads-up display (unread messages, crew): now and then the
// icon jumps up and lands with a small bounce.
class NumberMess {
public:
    // Added to the icon's y: 0 at rest, negative while in the air.
    int yNum = 0;
    // Vertical speed.
    int vNum = 0;
    // A hop is under way.
    bool isUpdatevNum = false;

    NumberMess() = default;

    // Once per frame.
    void update();
};
