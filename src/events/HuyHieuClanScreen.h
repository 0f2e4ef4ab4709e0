#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"
#include "events/LuckyScreen.h"

class FrameImage;
class InputDialog;
class MainEffect;
class MainImage;
class MainItem;
class Potion;
class iCommand;
class mGraphics;
class mImage;

// The journey-badge wheel: journey coins are spent on it for a chance at a badge. The server
// opens it and answers every spin; the player asks for several spins at once and the wheel
// asks again by itself after each spin that won nothing.
class HuyHieuClanScreen : public LuckyScreen {
public:
    // The open wheel; replaced by every opening.
    static std::shared_ptr<HuyHieuClanScreen> instance;
    // Wheel halves, small wheel and coin icon; loaded once and kept.
    static std::vector<std::shared_ptr<mImage>> mImgHuyHieu;
    // Spins still to ask for in the current run.
    static int numXuInput;
    // A run of repeated spins is going on.
    static bool isRunningOpenXu;

    // Steps of one spin.
    static constexpr int8_t STEP_WAIT_BEGIN = 0;
    static constexpr int8_t STEP_WAIT_QUAY = 2;
    static constexpr int8_t STEP_QUAY = 3;
    static constexpr int8_t STEP_KETQUA = 4;
    // Frames of the reveal in the result step, and of the whole result step.
    static constexpr int REVEAL_TICK = 36;
    static constexpr int RESULT_TICKS = 100;

    // The journey-coin stack: its numPotion is the coins held.
    std::shared_ptr<MainItem> potionQuay;
    // The badge of the last result.
    std::shared_ptr<Potion> potionNhan;
    // The last result won a badge.
    bool isThanhCong = false;
    // The run goes on after this spin.
    bool isContinue = false;
    std::shared_ptr<InputDialog> input;
    std::shared_ptr<MainImage> imgNhan;
    std::shared_ptr<FrameImage> fraNhan;
    std::shared_ptr<FrameImage> fraRuong;
    int tickRuong = 0;

    HuyHieuClanScreen();

    void paint(mGraphics& g) override;
    void update() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;

    void paintVongQuay(mGraphics& g) override;
    void loadImgVongQuay() override;
    void UpdateStepQuaySo() override;

    // A result arrived: the coins held, and the badge (null: nothing won); the spin starts.
    void takeResult(int16_t coinsLeft, std::shared_ptr<Potion> badge);

    // The next step of the run. It runs on the main thread, where the request builder and
    // the dialogs live.
    void showQuickOpenXu();
    void cShowQuickOpenXu();
    void stopOpenXu();
    // A tap on the spin button while a run goes on stops the run.
    void updatePointerOpenXu();
    void createEff(int16_t type, int subtype, int x, int y, int xto, int yto);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
