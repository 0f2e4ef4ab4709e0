#pragma once

#include <cstdint>

// The device kinds and the kind of this build. The application object (GameMidlet) derives
// from it, so GameMidlet::DEVICE names the same value; the layers under the toolkit that branch
// on the device read it here.
class DeviceKind {
public:
    static constexpr int8_t JAVA = 0;
    static constexpr int8_t ANDROID = 1;
    static constexpr int8_t PC = 2;
    static constexpr int8_t IOS = 3;
    static constexpr int8_t WP = 4;
    static constexpr int8_t ANDROID_STORE = 5;
    static constexpr int8_t IOS_STORE = 6;

    // The device kind of this build; nothing but tests changes it.
    static int8_t DEVICE;

    static void resetStatics();
};
