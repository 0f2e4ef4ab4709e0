#include "world/Camera.h"

#include <algorithm>

void Camera::setAll(int xLimitNew, int yLimitNew, int xCamNew, int yCamNew) {
    // The corner is clamped by the limits as given, before they are raised to 0.
    xCam = std::max(std::min(xLimitNew, xCamNew), 0);
    yCam = std::max(std::min(yLimitNew, yCamNew), 0);
    xLimit = std::max(xLimitNew, 0);
    yLimit = std::max(yLimitNew, 0);
    xTo = xCam;
    yTo = yCam;
}

void Camera::setCameraWithLim(int xCamNew, int yCamNew, bool isRoom) {
    xCam = std::min(xLimit, std::max(xCamNew, 0));
    yCam = std::min(yLimit, std::max(yCamNew, isRoom ? 0 : -50));
    xTo = xCam;
    yTo = yCam;
}

void Camera::moveCamera(int xToNew, int yToNew) {
    xTo = xToNew;
    yTo = yToNew;
}

namespace {

// One axis: an eighth of the distance, floor-divided, the remainder carried.
void easeAxis(int& cam, int to, int& cmv, int& cmd) {
    if (cam == to) return;
    const int d = to - cam;
    const int a = cmd + 2 * d;
    cam += a >> 4;
    cmv = 2 * d;
    cmd = a & 15;
}

}  // namespace

void Camera::UpdateCameraGameScreen() {
    easeAxis(xCam, xTo, cmvx, cmdx);
    easeAxis(yCam, yTo, cmvy, cmdy);
    if (xCam < 0) xCam = 0;
    if (xCam > xLimit) xCam = xLimit;
    if (yCam > yLimit) yCam = yLimit;
}
