#pragma once

#include <cstdint>
#include <memory>

#include "effects/MainEffect.h"

class MainObject;

// A timed status mark on an object; its time counts in units of 100 ms of the canvas clock.
class Effect_Spec : public MainEffect {
public:
    static constexpr int CHOANG = 1;
    static constexpr int HOA_MAT = 5;
    static constexpr int TROI_CHAN = 8;

    Effect_Spec(std::shared_ptr<MainObject> objMain, int type, int time);

    // Marks itself removed once its time has run.
    void update() override;
    // Remaining time in units of 100 ms.
    int getTimeEff() const;
    // ---- drawing around the carrier (the marks' art is not read yet: nothing is drawn) ----
    void paint(mGraphics& /*g*/) override {}
    // The back part, drawn behind the body.
    virtual void paintFrist(mGraphics& /*g*/) {}

    std::weak_ptr<MainObject> objMain;
    int timeEff = 0;
    int64_t timeBegin = 0;
    // Horizontal offset from the object.
    int dx = 0;
};
