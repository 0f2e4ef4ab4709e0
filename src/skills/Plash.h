#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Hook.h"
#include "base/MyHashTable.h"
#include "base/mVector.h"

class DataInputStream;
class MainObject;
class MainSkill;
class Object_Effect_Skill;

// One pose sequence: the body frame of each pose frame, in order.
class Plashdata {
public:
    // The stand-in played while the server's sequence has not arrived.
    Plashdata();
    explicit Plashdata(std::vector<int16_t> frames) : mDataPlash(std::move(frames)) {}

    std::vector<int16_t> mDataPlash;
};

// A cast pose: the body frames a skill use shows, and the clock that decides at which of them
// the skill's effect is made. Stepped once per frame by its owner while it is in the fire
// action.
class Plash {
public:
    // Step modes (isNextf): advance, hold the frame, loop.
    static constexpr int8_t NEXT_NORMAL = 0;
    static constexpr int8_t NEXT_STOP = 1;
    static constexpr int8_t NEXT_AGAIN = 2;

    // Pose sequence numbers the client itself names.
    static constexpr int16_t FIGHTER_FLURRY = 0;
    static constexpr int16_t BUFF_0 = 31;
    static constexpr int16_t EFF_GET_MONEY = 133;

    // Template kind of a pose record.
    // fAddEff once the effect has been made.
    static constexpr int SPAWNED = 10000;
    // A pose older than this (ms) ends on the next check.
    static constexpr int64_t MAX_AGE_MS = 30999;

    // Empty pose: only a receiver for getTypePlash.
    Plash() = default;
    // A skill use's pose; the attacker turns toward its first target. A first target not on the
    // map leaves the pose empty: it ends at its first step and makes nothing. With isShow (the
    // title show's characters) the attacker keeps its facing and the pose makes an impact of the
    // skill's effect id instead of a skill effect.
    Plash(std::shared_ptr<MainSkill> skill, std::shared_ptr<MainObject> obj,
          mVector<std::shared_ptr<Object_Effect_Skill>> vec, bool isShow = false);
    virtual ~Plash() = default;

    // One step: the body frame to show, or -1 when the pose has ended.
    virtual int update();

    // Sets typePlash and fAddEff (and for the money pose isNextf) from the effect id; ids the
    // client has no pose for leave them as they are. Returns typePlash.
    int16_t getTypePlash(int effectId);
    // The cached sequence of that number; else a stand-in, having asked the server.
    static std::shared_ptr<Plashdata> getPlashData(int16_t number);

    std::shared_ptr<MainSkill> skill;
    std::shared_ptr<Plashdata> plashdata;
    int16_t typePlash = FIGHTER_FLURRY;
    int16_t timeEndPlash = 0;
    int f = -1;
    int removef = 0;
    int fAddEff = 0;
    mVector<std::shared_ptr<Object_Effect_Skill>> vecObj;
    std::weak_ptr<MainObject> objFire;
    bool isShow = false;
    int8_t isNextf = NEXT_NORMAL;
    int64_t timebeginSkill = 0;

    // What a title-show pose makes: an impact of the title screen's own list.
    struct ShowEffects {
        virtual ~ShowEffects() = default;
        virtual void addEffectEnd(int16_t type, int subtype, int x, int y, int8_t dir,
                                  const std::shared_ptr<MainObject>& obj) = 0;
    };
    static Hook<ShowEffects> showEffects;

    // The pose sequences the server sent, by the decimal sequence number; kept until quit.
    static MyHashTable<std::shared_ptr<Plashdata>> hashPlash;
    // One pose record (template kind 97): number, frame count 0..127, the body frames. It
    // replaces any sequence of the same number; a record that cannot be read whole is dropped.
    static void readDataPlash(DataInputStream& dis);

    static void resetStatics();

private:
    int frameAt(int index) const;
    void spawn();
};
