#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "ui/EffectView.h"

class mGraphics;

class MainObject;
class Object_Effect_Skill;

// The base of all timed effects; its position and end flags are the toolkit's EffectView.
class MainEffect : public EffectView {
public:
    using EffectView::paint;
    // Drawing at a point the list's owner gives (dialogs and bosses that carry effects).
    virtual void paint(mGraphics& /*g*/, int /*x*/, int /*y*/) {}
    // Ends the effect at once.
    virtual void removeEff() {}

    // Ticks since the start, counted by the family's step; and the lifetime or step budget
    // in ticks that many kinds end by.
    int f = 0;
    int fRemove = 0;
    // Paint level in the world: -1 under the objects, 0 over them, 1 over everything but the HUD.
    int levelPaint = 0;
    // The object the effect belongs to; null for a free effect.
    std::shared_ptr<MainObject> objMainEff;
    // Start-up when the frame takes the effect from the queue; false drops it.
    virtual bool CreateEffectSkill() { return true; }

    // A skill effect's attacker and effect id, and the state of its server results: the own
    // player's effects start without results (isEff) and wait for them (isAddHP once given).
    std::shared_ptr<MainObject> objFireMain;
    int16_t typeEffect = 0;
    int valueEffect = 0;
    bool isAddHP = false;
    int timeAddNum = 0;
    bool isEff = false;
    // Takes the server's results for a running skill effect; other effects ignore them.
    virtual void replaceHP(const mVector<std::shared_ptr<Object_Effect_Skill>>& /*results*/) {}
};
