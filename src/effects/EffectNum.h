#pragma once

#include <memory>
#include <string>

#include "effects/MainEffect.h"

class FrameImage;
class mFont;

// A floating text or number that rises from a point of the world and ends after its
// lifetime: gains, restored HP and MP, pick-ups, notes and the damage numbers of hits.
class EffectNum : public MainEffect {
public:
    // Colour kinds: text kinds are drawn with a font, number kinds with NumberDam's digits.
    static constexpr int COLOR_NORMAL = 0;
    static constexpr int COLOR_XP = 1;
    static constexpr int COLOR_FIRE = 2;
    static constexpr int COLOR_PLUS_HP = 3;
    static constexpr int COLOR_PLUS_MP = 4;
    static constexpr int COLOR_PUT_ITEM = 5;
    static constexpr int COLOR_FIRE_PERSON = 6;
    static constexpr int COLOR_EFF_CRI = 7;
    static constexpr int COLOR_OPTION = 8;
    static constexpr int COLOR_EFF_MON_FIRE = 9;
    static constexpr int COLOR_EFF_COIN = 10;
    static constexpr int COLOR_FIRE_RED = 11;
    static constexpr int COLOR_BIG_NUMBER_SMALL_Y = 13;
    static constexpr int COLOR_BIG_NUMBER_SMALL_R = 14;
    static constexpr int COLOR_BIG_NUMBER_SMALL_W = 15;
    static constexpr int COLOR_BIG_CRI = 16;
    static constexpr int COLOR_BIG_MISS = 17;
    static constexpr int COLOR_WANTED = 18;
    static constexpr int COLOR_BIG_NUMBER_SMALL_V = 19;
    static constexpr int COLOR_BIG_NUMBER_SMALL_G = 20;
    static constexpr int COLOR_BIG_NUMBER_SMALL_EFF_R = 21;
    static constexpr int COLOR_BIG_NUMBER_SMALL_EFF_B = 22;
    static constexpr int COLOR_SUPER_BIG_CRI = 23;
    static constexpr int COLOR_XP_SKILL = 24;
    static constexpr int COLOR_HAP_THU = 25;

    std::string strContent;
    int typeNum = 0;
    // The number of a damage kind, and a second one drawn under it when above 0.
    int valueNum = 0;
    int valueAP = 0;
    // Tick from which a rising damage number slows down, and the ticks counted so far.
    int timeStop = 0;
    int tickStop = 0;
    // A counting number (a critical or absorbed hit of a million or more): the value shown,
    // the ticks spent at the final value and the step per tick.
    int valuePaintDam = 0;
    int tickSuperDam = 0;
    int stepSuperDam = 0;
    std::shared_ptr<mFont> fontPaint;
    bool isTrieuDam = false;
    // Damage numbers made since start; picks the sideways spread.
    static int numPaintDam;

    EffectNum(const std::string& strContent, int x, int y, int typeColor);
    // With frame `frame` of the sheet drawn before the text (none when the sheet is null).
    EffectNum(const std::string& strContent, int x, int y, int typeColor, std::shared_ptr<FrameImage> fra, int frame);
    // A damage number.
    EffectNum(int value, int valueAP, int x, int y, int typeColor);

    void createEffNum(const std::string& strContent, int x, int y, int typeColor);
    void createEffNum(int value, int valueAP, int x, int y, int typeColor);

    void update() override;
    using MainEffect::paint;
    void paint(mGraphics& g) override;

    // Kinds drawn with digits, and among them those that drop in their last ticks.
    static bool isNumberKind(int kind);
    static bool dropsAtEnd(int kind);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    void paintText(mGraphics& g, int px, int py);
};
