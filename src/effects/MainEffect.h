#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"
#include "ui/EffectView.h"

class mGraphics;
class FrameImage;
class Point_Focus;

class MainObject;
class Object_Effect_Skill;

// The base of all timed effects; its position and end flags are the toolkit's EffectView.
// It also carries the movement routines the families share: the straight-line speed, the
// homing move, the knock a hit target takes, and the 24 bullet directions.
class MainEffect : public EffectView {
public:
    using EffectView::paint;
    // Drawing at a point the list's owner gives (dialogs and bosses that carry effects).
    virtual void paint(mGraphics& /*g*/, int /*x*/, int /*y*/) {}
    // Start-up when the frame takes the effect from the queue; false drops it.
    virtual bool CreateEffectSkill() { return true; }
    // One tick: the base counts and moves.
    void update() override;
    // Takes the server's results for a running skill effect; other effects ignore them.
    virtual void replaceHP(const mVector<std::shared_ptr<Object_Effect_Skill>>& /*results*/) {}
    // Ends the effect at once.
    virtual void removeEff() {}
    // Called when a homing move ends; each family decides what that means for it.
    virtual void stopUpdateNormal() {}

    // Kind read by the family (skill effect id, impact kind, mark kind) and its sub-kind.
    int16_t typeEffect = 0;
    int valueEffect = 0;
    // Step budget or lifetime in ticks: create_Speed stores its step count here.
    int fRemove = 0;
    int toX = 0, toY = 0;
    // Ticks since the start.
    int f = 0;
    // Animation frame; for bullets the direction index 0..23.
    int frame = 0;
    int ysai = 0;
    // Pixels per step for create_Speed; for the homing move the top speed in 1/1024 pixel
    // per tick, and vMax / 1000 pixels its arrival radius.
    int vMax = 0;
    int vx = 0, vy = 0;
    int hOne = 0;
    // -1 marks a skill effect that takes the results of its skill.
    int timeAddNum = 0;
    // A second position pair free for the families.
    int x1000 = 0, y1000 = 0;
    int step = 0;
    int am_duong = 0;
    int CFrame = 0;
    int fImg = 0, fSub = 0, fSub2 = 0, fSub3 = 0;
    int indexImg = 0, indexSub = 0, indexSub2 = 0, indexSub3 = 0;
    int8_t frameSuper = 0;
    int xplus = 0, yplus = 0;
    // Lifetime in ms for kinds that end by time, with timeBegin.
    int16_t timeEnd = 0;
    // Facing: 0 left, 2 right; other values come from the creator.
    int8_t Dir = 0;
    // Paint level in the world: -1 under the objects, 0 over them, 1 in the top pass.
    int levelPaint = 0;
    int indexEff_1 = 0;
    int64_t timeBegin = 0;
    std::vector<int> mframe, mframeSub;
    // The hit results have been handed to this effect.
    bool isAddHP = false;
    std::shared_ptr<FrameImage> fraImgEff, fraImgSubEff, fraImgSub2Eff, fraImgSub3Eff, fraImgSub4Eff;
    bool isPauseImgEff = false, isPauseSubEff = false, isPauseSub2Eff = false, isPauseSub3Eff = false;
    int64_t timeStartPauseImgEff = 0, timeStartPauseSubEff = 0, timeStartPauseSub2Eff = 0, timeStartPauseSub3Eff = 0;
    // The attacker, and the owner the effect is drawn on or follows. Shared: a removed object
    // stays readable and reports itself gone through returnAction.
    std::shared_ptr<MainObject> objFireMain;
    std::shared_ptr<MainObject> objMainEff;
    // Family flag; cleared when the hit results are handed over.
    bool isEff = false;
    // Ticks per animation frame.
    int8_t numNextFrame = 1;
    // Targets of a skill effect; weak, so that an effect never keeps a removed object.
    std::vector<std::weak_ptr<MainObject>> vecObjsBeFire;
    // The homing move: ticks, heading in degrees (0 = +x, 90 = down), velocity and speed in
    // 1/1024 pixel per tick.
    int life = 0;
    int goc_Arc = 0;
    int vx1000 = 0, vy1000 = 0;
    int va = 0;

    // The bullet direction tables: frame of the bullet sheet and drawing transform per
    // direction index, and the direction index per 15-degree step.
    static const std::array<int, 24> mImageBullet;
    static const std::array<int, 24> mXoayBullet;
    static const std::array<int, 24> mpaintone_Bullet;

    // Straight-line speed toward a displacement of vMax pixels per step. With a point the
    // point gets the speed, its step count and its ends (the effect's own, or those given)
    // and is returned; without one the effect's vx, vy and fRemove are set and null returned.
    std::shared_ptr<Point_Focus> create_Speed(int xdich, int ydich, std::shared_ptr<Point_Focus> p);
    std::shared_ptr<Point_Focus> create_Speed(int xdich, int ydich, std::shared_ptr<Point_Focus> p, int x, int y,
                                              int toX, int toY);
    // Starts a homing move with the object's facing as the heading.
    void setInfoNormal(const std::shared_ptr<MainObject>& objset);
    // One homing step toward the middle of the object's body raised by hPlus; true once the
    // move has ended (no object, arrived or out of time), after stopUpdateNormal.
    bool updateAngleNormal(const std::shared_ptr<MainObject>& objset, int hPlus);
    // The knock reaction of a hit target by level (-1..2).
    void setAva(int level, const std::shared_ptr<MainObject>& obj);
    // Lifts a hit target.
    void setDy(int value, const std::shared_ptr<MainObject>& obj);
    // The bullet frame of direction index `index`, centred at (x, y).
    void paint_Bullet(mGraphics& g, const std::shared_ptr<FrameImage>& frm, int index, int x, int y);
    // The direction index for an angle in degrees.
    static int setFrameAngle(int goc);
    // Faces the destination.
    void setAngle();
};
