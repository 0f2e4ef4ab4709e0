#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"

class FrameImage;
class MainInfoItem;
class MainObject;
class Point;
class mGraphics;

// A timed state on an object: its icon and attribute lines for the HUD, an optional look
// change, and its own small particle or sprite visual. One record may be shared by every
// target of one buff message.
class MainBuff {
public:
    static constexpr int16_t BUFF_0 = 1003;
    static constexpr int16_t BUFF_1 = 1002;
    static constexpr int16_t BUFF_2 = 1004;
    static constexpr int16_t BUFF_NEW_FIGHTER = 1010;
    static constexpr int16_t BUFF_NEW_SWORDMAN = 1011;
    static constexpr int16_t BUFF_NEW_CHEF = 1012;
    static constexpr int16_t BUFF_NEW_NAVIGATOR = 1013;
    static constexpr int16_t BUFF_NEW_GUNNER = 1014;
    static constexpr int16_t BUFF_COMBO_SKILL_STAGE_1 = 1019;
    static constexpr int16_t BUFF_COMBO_SKILL_STAGE_2 = 1020;
    static constexpr int16_t BUFF_COMBO_SKILL_STAGE_3 = 1021;
    static constexpr int16_t BUFF_COMBO_SKILL_STAGE_4 = 1022;
    static constexpr int16_t BUFF_COMBO_SKILL_STAGE_5 = 1023;
    static constexpr int16_t BUFF_THUNDER_FALL = 2004;
    static constexpr int16_t BUFF_PELLET = 2008;
    static constexpr int16_t BUFF_WALRUS = 2010;
    static constexpr int16_t BUFF_CHARGER = 2017;
    static constexpr int16_t BUFF_WREN_DAM = 2018;
    static constexpr int16_t BUFF_WREN_DEF = 2019;
    static constexpr int16_t BUFF_WREN_COMBO = 2020;
    static constexpr int16_t BUFF_LAVA = 2028;
    static constexpr int16_t BUFF_ICE = 2032;
    static constexpr int16_t BUFF_TOWER_KILL_BOSS = 2035;
    static constexpr int16_t BUFF_SWOOPER = 2037;
    static constexpr int16_t BUFF_PROWLER = 2040;
    static constexpr int16_t BUFF_LAVA_2 = 2042;
    static constexpr int16_t BUFF_HEAVY = 2053;
    static constexpr int16_t BUFF_FASHION_HAC_AM = 2054;
    static constexpr int16_t BUFF_FASHION_HAC_AM_2 = 2057;
    static constexpr int16_t BUFF_FASHION_INCREASE_DAMAGE = 2059;
    static constexpr int16_t BUFF_DECREASE_DAMAGE = 2060;
    static constexpr int16_t BUFF_EEL = 2061;
    static constexpr int16_t BUFF_STAG = 2064;
    static constexpr int16_t BUFF_SPRAY = 2067;
    static constexpr int16_t BUFF_RIFT = 2070;
    static constexpr int16_t BUFF_PHOTON = 2072;
    static constexpr int16_t BUFF_CHARMER = 2073;

    // Sets the id and builds the visual of that id.
    explicit MainBuff(int16_t typeBuff);

    // The object the game screen's local buff was made for; empty for a buff message's.
    std::weak_ptr<MainObject> obj;
    int16_t IdBuff = 0;
    int16_t idIcon = 0;
    // -1: drawn behind the body.
    int8_t levelPaint = 0;
    // Duration in milliseconds from timeBegin (canvas clock).
    int timeBuff = 0;
    int xlech = 0, ylech = 0;
    int color = 0;
    int f = 0;
    int maxsize = 0;
    int64_t timeBegin = 0;
    int8_t numNextframe = 6;
    std::shared_ptr<FrameImage> fraBuff, fraBuff2;
    int numFrame = 0, numFrame2 = 0;
    std::vector<std::shared_ptr<FrameImage>> mfraBuff;
    bool isRemove = false;
    // Transforms the look.
    bool isFruit = false;
    mVector<std::shared_ptr<MainInfoItem>> vecInfoAtt{"MainBuff.vecInfoAtt"};
    mVector<std::shared_ptr<Point>> vecEffBuff{"MainBuff.vecEffBuff"};
    // The transformation look.
    int16_t head = 0, body = 0, leg = 0, hair = -1;
    std::vector<int> mPlayframe;
    // Emission centre of the teleport visual, set by each paint.
    int Cx = 0, Cy = 0;
    int vy = 0;

    void setTimeBuff(int timebuff);
    void setFruitBuff(int16_t head, int16_t body, int16_t leg);
    // Attaches the data-driven effect of the id to the object for the buff's time.
    void setObjc(MainObject& obj);
    void setYlech(const MainObject& obj);
    // Steps the visual and ends the buff when its time is over. A record shared by several
    // objects steps once per game tick, however many of them step it.
    void update();
    // The visual at the paint point of owner, the object being painted.
    void paint(mGraphics& g, int x, int y, const MainObject* owner = nullptr);
    // The front half of two-part visuals.
    void paintLastSpec(mGraphics& g, int x, int y, const MainObject* owner);

    // Where buff 2060 draws its head strip: over the painted object, or the object the
    // buff was made for when none is given. False when there is neither.
    bool headPoint(const MainObject* owner, int& px, int& py) const;

private:
    // The game tick of the last step; -1 before the first.
    int stepTick = -1;

    int particleCount() const;
    void seedRising(Point& p) const;
    void addRing(int yRing, int life, int frameRing);
    void addSpark();
    void updateRestart();
    void updateRising(int top);
    void updateRing(bool sameHeight);
    void updateTeleport();
    void paintParticles(mGraphics& g, int x, int y);
    void paintRingRows(mGraphics& g, int x, int y, int row0, int rows, int dyRing);
    void paintHeadStrip(mGraphics& g, const MainObject* owner);
};
