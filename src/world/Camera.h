#pragma once

// The world camera: the top-left of the view in world pixels, where it eases to and its limits.
class Camera {
public:
    Camera() = default;
    int xCam = 0;
    int yCam = 0;
    int xTo = 0;
    int yTo = 0;
    int xLimit = 0;
    int yLimit = 0;
};
