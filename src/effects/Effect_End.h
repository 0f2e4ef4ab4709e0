#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"
#include "effects/ImpactIds.h"
#include "effects/MainEffect.h"

class MainObject;
class Point;
class Line;

// An effect of a numbered kind at a point, optionally bound to an object. What a kind does
// is its row in the registry's impact family (effects/EffectRegistry.h): the set-up runs when
// the effect is built, the step each tick, the drawing each frame.
class Effect_End : public MainEffect {
public:
    static constexpr int END_MON_DIE = effectids::END_MON_DIE;
    static constexpr int END_BIG_BOSS = effectids::END_BIG_BOSS;
    static constexpr int END_ROCK_NEW = effectids::END_ROCK_NEW;
    static constexpr int END_SUPER_BOSS = effectids::END_SUPER_BOSS;
    static constexpr int END_EFF_ICE_GOLEM = effectids::END_EFF_ICE_GOLEM;
    static constexpr int END_EFF_ICE_SNOW = effectids::END_EFF_ICE_SNOW;

    // A frame list read past its end, or an effect without the frame asked for.
    static constexpr int NO_FRAME = -1;

    Effect_End(int type, int subType, int x, int y, int dir, std::shared_ptr<MainObject> obj);
    // Travelling toward (xTo, yTo), known to the set-up.
    Effect_End(int type, int subType, int x, int y, int xTo, int yTo, int dir, std::shared_ptr<MainObject> obj);
    // Aimed at the live object (id, kind), with the length the server gave it (0 the kind's
    // own). Without that object the effect is born stopped and never set up; with it the
    // effect faces the object, whatever dir says.
    Effect_End(int type, int subType, int x, int y, int idTo, int catTo, int dir, std::shared_ptr<MainObject> obj,
               int time);

    // Sub-kind from the poster: each kind reads it as its variant.
    int typeSub = 0;
    int dir = 0;
    // The object it was made for; empty when none. Weak: the object's own effect lists hold
    // the effects made for it.
    std::weak_ptr<MainObject> objEff;
    // The object it stands at (id and kind), -1 when it stands at its point.
    int idObjTo = -1;
    int catObjTo = -1;
    // ---- Combat: the length the server gave an effect (0 the kind's own) ----
    int time = 0;
    // The item picture an aimed one carries (-1 none); a travelling one goes to toX, toY.
    int16_t idPotion = -1;
    // The aimed object; weak, so that an effect never keeps a removed object.
    std::weak_ptr<MainObject> objTo;
    // A random start frame or drawing transform chosen at set-up.
    int randomf = 0;
    // The kind's parts (sparks, debris, trail marks) and a second list (ground cracks).
    mVector<std::shared_ptr<Point>> VecEff;
    mVector<std::shared_ptr<Point>> vecSubEff;
    // The streaks of the streak bursts, the colour of each pair, and the colour set they use.
    mVector<std::shared_ptr<Line>> vecLine;
    std::vector<int> colorpaint;
    int indexColorStar = 0;
    // The streak bursts' colour sets (yellow, green, blue), three RGB colours each, the third white.
    static const std::array<std::array<int, 3>, 3> colorStar;
    // The frames some kinds play, one per tick.
    std::vector<int> mPlayFrame;
    // State a kind has set on the player or the screen; its destructor puts that state back,
    // so it is restored however the effect ends, even when its list is cleared.
    std::shared_ptr<void> heldState;

    // Entry `index` of a frame list; NO_FRAME outside it.
    static int frameAt(const std::vector<int>& list, int index);

    // One tick: f counts on, the kind's step runs, and unless the step settled it the
    // effect ends once f reaches fRemove. A kind without a row ends at its first tick.
    void update() override;
    using MainEffect::paint;
    // The kind's drawing; a failing one is logged and tried again on the next frame.
    void paint(mGraphics& g) override;
    void paint(mGraphics& g, int px, int py) override;
    void removeEff() override;
    // A drain orb's homing flight has ended: it fades instead of ending. Every other kind ends.
    void stopUpdateNormal() override;
    // Starts the drain orb's homing flight, heading the way the orb faces.
    void setInfoHutMPHP();

    static constexpr int END_HUT_MP_HP = effectids::END_HUT_MP_HP;
    // The drain orb is still flying.
    bool isUpdateNormal = true;

private:
    // The kind's set-up, run once by the constructors.
    void create_Effect();
};
