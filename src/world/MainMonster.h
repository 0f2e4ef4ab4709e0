#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/MyHashTable.h"
#include "world/MainObject.h"

class CatalogyMonster;

// A monster on the map: the behaviour its drawing variants share. The server decides every
// hit, death and revival; the client wanders it around its spawn point, walks it to its target
// to replay the attacks the server reports, plays the death and the revival, and marks its grade.
class MainMonster : public MainObject {
public:
    // Movement and drawing kinds (the template's typeMove). There are no kinds 7 and 13.
    static constexpr int8_t MONSTER_MOVE_12 = 0;
    static constexpr int8_t MONSTER_MOVE_234 = 1;
    static constexpr int8_t MONSTER_MOVE_2345 = 2;
    static constexpr int8_t MONSTER_MOVE_012 = 3;
    static constexpr int8_t MONSTER_MOVE_1234 = 4;
    static constexpr int8_t MONSTER_MOVE_23 = 5;
    static constexpr int8_t MONSTER_MOVE_123 = 6;
    static constexpr int8_t MONSTER_MOVE_BUNHIN = 8;
    static constexpr int8_t MONSTER_MOVE_0MOVE = 9;
    static constexpr int8_t MONSTER_MOVE_01 = 10;
    static constexpr int8_t MONSTER_MOVE_2343 = 11;
    static constexpr int8_t MONSTER_MOVE_FLY = 12;
    static constexpr int8_t MONSTER_MOVE_MEDIC = 13;
    static constexpr int8_t MONSTER_MOVE_BINGO = 14;
    static constexpr int8_t MONSTER_MOVE_BRAWLER = 15;
    static constexpr int8_t MONSTER_MOVE_LUMBER = 16;
    static constexpr int8_t MONSTER_MOVE_ICE_SNOW = 17;
    static constexpr int8_t MONSTER_MOVE_CRITTER = 18;
    static constexpr int8_t MONSTER_MOVE_TRU = 19;
    static constexpr int8_t MONSTER_MOVE_BANH_KEM = 20;
    static constexpr int8_t MONSTER_PET_DOG = 21;
    // Grades (the template's typeMonster).
    static constexpr int8_t MONSTER_SPEC_NORMAL = 0;
    static constexpr int8_t MONSTER_SPEC_MINI_BOSS = 1;
    static constexpr int8_t MONSTER_SPEC_BOSS = 2;

    // Seconds between two requests for a template that has not arrived.
    static constexpr int64_t TEMPLATE_RETRY_MS = 21000;

    // A splash mark on a sea map: its age f and its mirror flag dis (0 or 2).
    struct SeaMark {
        int x = 0, y = 0, f = 0, dis = 0;
    };

    // A bare base: a pet sets itself up from its own constructor.
    MainMonster() = default;
    // The placeholder a move message makes until the monster's data arrives.
    MainMonster(int16_t id, int x, int y);
    // The base of a pet.
    MainMonster(int16_t id, int16_t idOwner, int16_t idImage, int8_t type);

    // Template id (key into the template cache).
    int idCatMonster = 0;
    // Wander period in frames.
    int timeAutoAction = 0;
    // Frames since the dying phase began, and the count at which a dying monster vanishes.
    int frameDie = 0;
    int timeBienmat = 10;
    // N of the 1-in-N per-frame chance to change the wander action.
    int timeRanChangeAction = 24;
    // Wander radius around the spawn point and attack reach, px.
    int limitMove = 60;
    int limitAttack = 30;
    // Clock time (ms) at which the dying phase began.
    int64_t timedie = 0;
    // Frames spent in the current wander action.
    int64_t timeMove = 0;
    // The server reported an attack by this monster.
    bool isRunAttack = false;
    // A humanoid monster walks in from the screen edge after a revival.
    bool isXuatHien = false;
    // Ms allowed for walking to the target before the attack fires anyway.
    int timeMaxMoveAttack = 2000;
    // Clock time (ms) at which the current skill use was taken from the queue.
    int64_t timeBeginMoveAttack = 0;
    std::vector<SeaMark> vecEffMapSea;
    // Frames spent with no HP while not in the die action.
    int timezombie = 0;

    // Every template known, loaded or placeholder, by the decimal text of its id.
    static MyHashTable<std::shared_ptr<CatalogyMonster>> hashMonsterTemplate;

    static void resetStatics();

    // The template of that id, never null. A miss caches a placeholder and asks the server;
    // a placeholder is asked for again at most once per id every 21 s.
    static std::shared_ptr<CatalogyMonster> getCatalogyMonster(int id);
    // A strip or humanoid monster of that template at (x, y); null while the template is
    // missing or still a placeholder (the caller skips its message).
    static std::shared_ptr<MainMonster> createMonster(int16_t id, int x, int y, int16_t idTemplate);

    void update() override;
    void paintOnlyShadown(mGraphics& g) override;
    void beginDie(const std::shared_ptr<MainObject>& objFire) override;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill,
                      const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) override;
    void setDataBeginSkill(const std::shared_ptr<MainSkill>& skill,
                           const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) override;
    void Reveive() override;
    void setTouchPoint() override;
    void setFireObject(int value) override;
    void updateActionFire() override;
    int getTypeMoveMonster() override { return typeMoveMonster; }
    virtual void updateEffMapSea();
    virtual void ReveiceMonster();
    virtual void beginFire();

    // Steps the drawing variants call from their update and paint.
    void auto_Move();
    void Move_to_Focus();
    void setNextSkill();
    void getInfo();
    void updateDirFocusPlayer();
    void setRevice();
    void updateDieMonsterNormal();
    void paintEffBoss(mGraphics& g, int dyPaint);
    void updateEffElite();
    // A walk in direction Dir at about that speed, with a sideways wobble.
    void setSpeed8Huong(int speed);

    // The server's monster-without-focus message: a dead monster that waits for no timer is
    // revived, a pending use fires, and the chase ends.
    void setNoneFocus();

    // The own player may start an attack on this monster.
    bool isTargetForPlayer();

protected:
    std::shared_ptr<MainMonster> self();
    // Stops the wander action.
    void stopWander();
    // Starts a wander walk in a random direction.
    void startWander(int speed);
    // Faces the own player horizontally.
    void facePlayer(int px);
    // The default skill's effect at the current use's targets.
    void flushCurrentWithDefault();
};
