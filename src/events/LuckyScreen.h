#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/MainScreen.h"

class EffectView;
class FrameImage;
class mGraphics;

// The base of the prize wheels: the money texts that rise on the wheel and the ticket count
// the wheel keeps. How a wheel spins is the wheel's business.
class LuckyScreen : public MainScreen {
public:
    // A wheel-ticket stack was read: the open wheel counts its tickets again.
    static bool isUpdateVe;
    // The texts rising on the wheel.
    static mVector<std::shared_ptr<EffectView>> vecEffNum;

    // Spin steps: 0 idle, STEP_BEGIN a result arrived and the spin starts.
    static constexpr int8_t STEP_BEGIN = 1;
    int8_t StepQuaySo = 0;
    // Frames spent in the current step.
    int tickAction = 0;

    // A rising money text at (x, y) with a frame of a picture strip beside it.
    static void addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                  std::shared_ptr<FrameImage> strip, int frame);

    void paint(mGraphics& g) override;
    void update() override;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
