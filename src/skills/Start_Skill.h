#pragma once

#include <memory>

#include "base/mVector.h"

class MainObject;
class MainSkill;
class Object_Effect_Skill;

// The first step of a skill use on the map: walks the own player into range and into line
// with its target, pays mana, starts the cool-down and sends the position and attack (or buff)
// requests; other attackers, whose uses the server has confirmed, are only walked to a firing
// point. Ends in the attacker's setDataBeginSkill. Single use: isRemove once launched or given up.
class Start_Skill {
public:
    Start_Skill(const std::shared_ptr<MainObject>& objFire, const mVector<std::shared_ptr<Object_Effect_Skill>>& vec,
                const std::shared_ptr<MainSkill>& skill);

    std::weak_ptr<MainObject> objFire;
    // The object of the first target record, looked up once.
    // Held weakly: an object may queue a skill on itself, and a target that left is gone.
    std::weak_ptr<MainObject> objBefire;
    mVector<std::shared_ptr<Object_Effect_Skill>> vecObjBeFire;
    std::shared_ptr<MainSkill> skill;
    bool isRemove = false;
    // The path to the firing point was too long: the next approach step gives up.
    bool isVeryFar = false;
    // Approach moves made so far (0, 1 or 2).
    int indexMove = 0;

    // The own player's approach step.
    void setMoveFire();
    // The approach of other players and human-shaped monsters.
    void setMonsterMoveFire();
    // The launch itself.
    void beginSkill();
    // Within 45 degrees of the horizontal through the target, on either side.
    static bool setGoc(int angle);
    // Walks the own player to a firing point.
    void movePlayer(int toX, int toY);

    // Confirmed uses an attacker keeps waiting; past it the oldest waiting one launches at
    // once, as a running use does when the next comes, so that a flood of attacks plays out
    // instead of waiting for minutes.
    static constexpr int MAX_WAITING = 8;
    // Appends the use to an attacker's queue (vecSkillFires) within MAX_WAITING.
    static void queue(mVector<std::shared_ptr<Start_Skill>>& uses, std::shared_ptr<Start_Skill> use);

private:
    void approachPoint(MainObject& attacker, const MainObject& target, int& px, int& py);
};
