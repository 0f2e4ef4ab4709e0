#pragma once

#include <memory>
#include <string>
#include <vector>

#include "workshop/ScreenUpgrade.h"

// The heart's workshop: the worn heart's level and crafting value, a beating heart and one
// button that asks the server to upgrade it; the answer plays a long build-up before the
// server's text shows.
class MsgUpdateHeart : public ScreenUpgrade {
public:
    static constexpr int STEP_NORMAL = 0;
    static constexpr int STEP_UPGRADE = 1;
    static constexpr int STEP_WAIT_UPGRADE = 2;
    static constexpr int CMD_HEART_CLOSE = 0;
    static constexpr int CMD_HEART_UPGRADE = 1;
    // The equipment slot the heart is worn in.
    static constexpr int8_t HEART_SLOT = 7;
    // Frames of the result animation, and the frame its result shows.
    static constexpr int FRAMES_UPGRADE = 178;
    static constexpr int FRAME_RESULT = 158;
    // Frames the screen waits for an answer.
    static constexpr int WAIT_FRAMES = 80;

    // Built on the first open and kept for the whole run.
    static std::shared_ptr<MsgUpdateHeart> instance;

    std::string text;
    std::shared_ptr<MainItem> itemHeart;
    int ylech = 10;
    std::vector<int> mplayFrameNormal;
    std::vector<int> mplayFrameUpgrade;
    int stepUpgrade = STEP_NORMAL;
    int playHeart = 0;
    int play1_0 = 0, play1_1 = 0, play1_2 = 0, play1_3 = 0, play2 = 0, play3_0 = 0, play3_1 = 0, play4_0 = 0,
        play4_1 = 0, play4_2 = 0, play4_3 = 0;

    MsgUpdateHeart();

    // Builds the screen when none exists and shows it over the game screen.
    static void open();
    // The server's answer: 16 success, 17 failure start the result animation.
    void updateStepUpgrade(int type, const std::string& text);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;

    static void resetStatics();

private:
    static std::shared_ptr<MainItem> wornHeart();
};
