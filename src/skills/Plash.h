#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/MyHashTable.h"

#include "base/mVector.h"

class DataInputStream;
class MainObject;
class MainSkill;
class Object_Effect_Skill;

// A cast pose: the body frames a skill use shows before its effect starts.
class Plash {
public:
    Plash(std::shared_ptr<MainSkill> skill, std::shared_ptr<MainObject> obj,
          mVector<std::shared_ptr<Object_Effect_Skill>> vec, bool isShow);
    virtual ~Plash() = default;

    // The body frame of this frame, or -1 when the pose has ended.
    virtual int update();

    std::shared_ptr<MainSkill> skill;
    std::weak_ptr<MainObject> obj;
    mVector<std::shared_ptr<Object_Effect_Skill>> vec;
    bool isShow = false;

    // The pose sequences the server sent, by the decimal sequence number; kept until quit.
    static MyHashTable<std::shared_ptr<std::vector<int8_t>>> hashPlash;
    // One pose record (template kind 97): number, frame count 0..127, the body frames. It
    // replaces any sequence of the same number; a bad count drops the record.
    static void readDataPlash(DataInputStream& dis);

    static void resetStatics();
};
