#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "effects/MainEffect.h"

class MainObject;
class Point;

// A timed status mark on an object; its time counts in units of 100 ms of the canvas clock.
// The object keeps it in its own list, updates it with its own update and draws it in two
// passes around its body.
class Effect_Spec : public MainEffect {
public:
    static constexpr int CHOANG = 1;
    static constexpr int CHAY_MAU = 2;
    static constexpr int GIAM_TAN_CONG = 3;
    static constexpr int GIAM_PHONG_THU = 4;
    static constexpr int HOA_MAT = 5;
    static constexpr int DIEN_GIAT = 6;
    static constexpr int LUA_CHAY = 7;
    static constexpr int TROI_CHAN = 8;
    static constexpr int HUT_MANA = 9;
    static constexpr int TRUNG_DOC = 10;
    static constexpr int EFF_BAT_TU = 11;
    static constexpr int EFF_CRITICAL_LT = 12;
    static constexpr int DEC_DAMAGE = 15;
    static constexpr int DEC_POWER = 18;
    static constexpr int LUA_PHAN_DAU = -1;
    static constexpr int LUA_TOAN_THAN = -2;

    Effect_Spec(std::shared_ptr<MainObject> objMain, int type, int time);

    // Marks itself removed once its time has run; else one tick of the kind.
    void update() override;
    // Remaining time in units of 100 ms.
    int getTimeEff() const;
    // The front parts, or for marks of layer -1 the parts behind the body.
    using MainEffect::paint;
    void paint(mGraphics& g) override;
    // The back parts, drawn behind the body.
    virtual void paintFrist(mGraphics& g);
    void paintDien_Giat(mGraphics& g);
    void createGiamTanCong();
    void createGiamPhongThu();

    // The object that carries the mark; weak, since the object holds its marks.
    std::weak_ptr<MainObject> objMain;
    int16_t timeEff = 0;
    // Offsets from the object's feet; dx also lays out two damage-down marks side by side.
    int dx = 0;
    int dy = 0;
    mVector<std::shared_ptr<Point>> vecEff;
    // The moving source of the critical aura's sparks.
    std::shared_ptr<Point> pMain;
    // Ticks of the bleeding drop.
    int tick = 0;

    // Labels by kind 0..10, shown by the kinds without a step of their own.
    static const std::array<std::string, 11> mtest;
    // The immortality cycle: offsets and frames.
    static const std::array<std::array<int, 12>, 2> mPlayFrameVip;
    static const std::array<int, 4> mPlayframe;

private:
    std::shared_ptr<Point> newSpark(int xOff, int height);
    std::shared_ptr<Point> newFlame(int hOne);
    void createArrows(int startDy);
    void updateBleeding(int hOne);
    void updateArrows();
    void updateShock(int hOne);
    void updateBurning(int hOne);
    void updateCritical();
    // Steps every part and lets go of those past their last frame.
    void stepParts(int (*lastFrame)(const Point& part));
    // Frame `index` of the mark's sheet when the sheet has frames to take it from.
    void drawLooped(mGraphics& g, int counter, int px, int py, int trans, int anchor);
    void paintArrows(mGraphics& g, bool back, int ox, int oy);
    void paintFlames(mGraphics& g, bool back, int ox, int oy);
    void paintSparks(mGraphics& g, int ox, int oy);
};
