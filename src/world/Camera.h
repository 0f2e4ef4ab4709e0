#pragma once

// The world camera: the top-left corner of the logical screen in map pixels. It eases toward
// its target by an eighth of the distance per frame, carrying the lost fraction in a 4-bit
// remainder so that slow approaches still arrive, and never passes its limits.
class Camera {
public:
    Camera() = default;

    // Current corner, target corner, and the largest corner allowed (never below 0).
    int xCam = 0;
    int yCam = 0;
    int xTo = 0;
    int yTo = 0;
    int xLimit = 0;
    int yLimit = 0;
    // Last step numerator (twice the remaining distance) and the easing remainder (0..15).
    int cmvx = 0;
    int cmvy = 0;
    int cmdx = 0;
    int cmdy = 0;

    // A new map: sets the limits and jumps to the corner, clamped into them.
    void setAll(int xLimit, int yLimit, int xCam, int yCam);
    // Jumps to a corner within the limits; outside rooms the corner may sit up to 50 pixels
    // above the map's top edge.
    void setCameraWithLim(int xCam, int yCam, bool isRoom);
    // Sets the target only.
    void moveCamera(int xTo, int yTo);
    // One easing step toward the target.
    void UpdateCameraGameScreen();
};
