#pragma once

namespace platform {

// Facts about the screen the client draws on, in real pixels. On the desktop the screen is
// the current renderer's output and has no safe-area inset.
class Screen {
public:
    static int width();
    static int height();
    // Columns on the left that a notch or rounded corner makes unusable.
    static int safeAreaLeft();

    // Tests describe other devices with these.
    static void setForTests(int width, int height, int safeAreaLeft);
    static void clearForTests();
};

}  // namespace platform
