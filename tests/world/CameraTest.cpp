/*
 * Pins the arithmetic of Camera: the eased step toward a target and the limits that bound position
 * and target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/Camera.h"

namespace {

TEST(CameraTest, EasesAnEighthOfTheDistanceWithItsRemainderCarried) {
    Camera cam;
    cam.setAll(1000, 500, 0, 0);
    cam.moveCamera(160, 0);
    std::vector<int> steps;
    int last = cam.xCam;
    for (int frame = 0; frame < 200 && cam.xCam != cam.xTo; ++frame) {
        cam.UpdateCameraGameScreen();
        steps.push_back(cam.xCam - last);
        last = cam.xCam;
    }
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], 20);
    // In sixteenths of a pixel: 160 gives 320, a step of 20; the remaining 140 gives 280, a step
    // of 17 with 8 carried.
    EXPECT_EQ(steps[1], 17);
    EXPECT_EQ(cam.xCam, 160);
}

TEST(CameraTest, OnePixelLeftStepsAtOnceWithFloorDivision) {
    Camera cam;
    cam.setAll(1000, 500, 50, 0);
    cam.moveCamera(49, 0);
    cam.UpdateCameraGameScreen();
    EXPECT_EQ(cam.xCam, 49);
    // An eighth of -1 is -2 sixteenths, which floors to one pixel left with 14 sixteenths carried:
    // -16 + 14 = -2.
    EXPECT_EQ(cam.cmdx, 14);
    EXPECT_EQ(cam.cmvx, -2);
}

TEST(CameraTest, LimitsHoldOnEveryOperation) {
    Camera narrow;
    // Negative limits are raised to 0, which pins the camera at the origin.
    narrow.setAll(-100, -20, 40, 30);  // a map smaller than the screen
    EXPECT_EQ(narrow.xLimit, 0);
    EXPECT_EQ(narrow.yLimit, 0);
    EXPECT_EQ(narrow.xCam, 0);
    EXPECT_EQ(narrow.yCam, 0);
    narrow.moveCamera(300, 0);
    narrow.UpdateCameraGameScreen();
    EXPECT_EQ(narrow.xCam, 0);

    Camera cam;
    cam.setAll(400, 200, 900, -30);
    EXPECT_EQ(cam.xCam, 400);
    EXPECT_EQ(cam.yCam, 0);
    EXPECT_EQ(cam.xTo, 400);
    cam.setCameraWithLim(-5, -80, false);
    EXPECT_EQ(cam.xCam, 0);
    // With false the lowest y allowed is -50 instead of 0, while x is still held at 0.
    EXPECT_EQ(cam.yCam, -50);
    cam.setCameraWithLim(10, -80, true);
    EXPECT_EQ(cam.yCam, 0);
    EXPECT_EQ(cam.yTo, 0);
    cam.setCameraWithLim(10, 900, true);
    EXPECT_EQ(cam.yCam, 200);

    // Easing toward a target beyond the limit stops at the limit.
    cam.moveCamera(2000, 2000);
    for (int i = 0; i < 100; ++i) cam.UpdateCameraGameScreen();
    EXPECT_EQ(cam.xCam, 400);
    EXPECT_EQ(cam.yCam, 200);
    // Easing left past 0 stops at 0.
    cam.moveCamera(-300, 0);
    for (int i = 0; i < 100; ++i) cam.UpdateCameraGameScreen();
    EXPECT_EQ(cam.xCam, 0);
}

}  // namespace
