#pragma once

#include <cstdint>

class mGraphics;

// The backdrop behind the maps and the login screens. So far only the login scene: a plain
// sky until its art and clouds are in.
class MapBackGround {
public:
    // The login scene's sky.
    static constexpr int COLOR_LOGIN_SKY = 0x0B2A4A;

    // The backdrop shows the login scene.
    bool isLogin = false;
    // The current map is shown at night.
    bool isNight = false;

    void setBGLogin();
    // One step of the login scene's clouds.
    void updateCloudLogin();
    // The login scene behind everything, its decor in front of the sky and its last decor layer.
    void paintBgLogin(mGraphics& g);
    void paintObjFristLogin(mGraphics& g);
    void paintObjLastLogin(mGraphics& g);

    // In-game steps of the backdrop's clouds and animation (thin until the backdrops land).
    void updateCloud() {}
    void update() {}
    // The loading variant of the login scene, and the in-game backdrop of an id and height
    // (thin until the backdrops land).
    void setBGLoading() { isLogin = false; }
    void setBackGround(int8_t idBack, int16_t hBack) {
        (void)idBack;
        (void)hBack;
    }
};
