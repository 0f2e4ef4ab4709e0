/*
 * Plays the caster's pose for one use of a skill and starts the skill's effect part-way through.
 * The constructor turns the caster to the first target, picks a pose by effect id and fetches its
 * frame list; update() then gives the frame to show on each call, or -1 when the pose is over.
 * Lists are kept in hashPlash, filled by readDataPlash; a missing one is requested and the default
 * list used meanwhile.
 */
#include "skills/Plash.h"

#include <exception>
#include <string>
#include <utility>

#include "account/AccountRequests.h"
#include "base/ClientDiagnostics.h"
#include "base/DataInputStream.h"
#include "base/StaticState.h"
#include "engine/MotherCanvas.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/PlashTable.h"
#include "world/MainObject.h"

MyHashTable<std::shared_ptr<Plashdata>> Plash::hashPlash;
Hook<Plash::ShowEffects> Plash::showEffects{"Plash::showEffects"};

CORVESSA_STATIC_RESET(Plash);

void Plash::resetStatics() { hashPlash = MyHashTable<std::shared_ptr<Plashdata>>(); }

Plashdata::Plashdata() : mDataPlash{8, 8, 8, 9, 9, 9, 10, 10, 10, 13, 13, 17, 18, 17, 17} {}

void Plash::readDataPlash(DataInputStream& dis) {
    const int16_t number = dis.readShort();
    const int n = dis.readByte();
    // Each frame takes one byte, so a larger count would run off the stream. A dropped list leaves
    // the table as it was.
    if (n < 0 || n > dis.available()) {
        ClientDiagnostics::Log("pose " + std::to_string(number) + ": " + std::to_string(n) + " frames with " +
                               std::to_string(dis.available()) + " bytes left, dropped");
        return;
    }
    std::vector<int16_t> frames;
    frames.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) frames.push_back(dis.readByte());
    hashPlash.put(std::to_string(number), std::make_shared<Plashdata>(std::move(frames)));
}

std::shared_ptr<Plashdata> Plash::getPlashData(int16_t number) {
    if (auto data = hashPlash.get(std::to_string(number))) return data;
    // Every pose built while the sequence is missing asks for it; the stand-in is not kept.
    AccountRequests::GetTemplate(MainObject::CAT_DATA_PLASH, number);
    return std::make_shared<Plashdata>();
}

Plash::Plash(std::shared_ptr<MainSkill> skillUsed, std::shared_ptr<MainObject> caster,
             mVector<std::shared_ptr<Object_Effect_Skill>> targets, bool show)
    : skill(std::move(skillUsed)), vecObj(std::move(targets)), objFire(caster), isShow(show) {
    if (!skill) return;
    timeEndPlash = skill->timebuff;
    timebeginSkill = skill->timeBegin != 0 ? skill->timeBegin : MotherCanvas::timeNow;
    if (!isShow && vecObj.size() > 0) {
        const auto& first = vecObj.elementAt(0);
        const auto target = first ? MainObject::get_Object(first->ID, first->tem) : nullptr;
        if (!target) return;
        if (caster && target != caster) {
            // An equal x counts as left, and a caster that is its own target keeps its facing.
            const int dir = caster->x < target->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
            caster->Dir = dir;
            caster->type_left_right = dir;
        }
    }
    getTypePlash(skill->typeEffSkill);
    plashdata = getPlashData(typePlash);
    // update() steps f before using it, so the first call shows frame 0.
    f = -1;
    removef = static_cast<int>(plashdata->mDataPlash.size());
}

int16_t Plash::getTypePlash(int effectId) {
    PlashRow row;
    if (findPlashRow(effectId, row)) {
        typePlash = row.typePlash;
        fAddEff = row.fAddEff;
        if (typePlash == EFF_GET_MONEY) isNextf = NEXT_AGAIN;
    }
    return typePlash;
}

int Plash::frameAt(int index) const {
    if (!plashdata || index < 0 || index >= static_cast<int>(plashdata->mDataPlash.size())) return 0;
    return plashdata->mDataPlash[static_cast<size_t>(index)];
}

void Plash::spawn() {
    // If the caster is gone, a show does nothing, while the skill calls below are still made with
    // a null attacker.
    const auto attacker = objFire.lock();
    if (isShow) {
        if (auto* show = showEffects.get(); show && attacker) {
            show->addEffectEnd(skill->typeEffSkill, 0, attacker->x, attacker->y, static_cast<int8_t>(attacker->Dir),
                               attacker);
        }
    } else if (skill->typeBuff == MainSkill::BUFF_SPEC) {
        GameScreen::addEffectSkillSpec(skill, attacker);
    } else {
        GameScreen::addEffectSkill(skill, attacker, vecObj);
    }
}

int Plash::update() {
    // An empty pose (no skill, or its first target gone at the start) ends at once.
    if (!skill || !plashdata) return -1;
    const int64_t elapsed = MotherCanvas::timeNow - timebeginSkill;
    // Looked at on every 25th game tick, so a pose can run a little past the limit.
    if (MotherCanvas::gameTick % 25 == 0 && elapsed > MAX_AGE_MS) return -1;
    switch (isNextf) {
        case NEXT_AGAIN:
            ++f;
            if (f >= removef) f = 0;
            // Whole seconds, the rest cut off: an end of 5 still passes at 5999 ms and stops at
            // 6000.
            if (elapsed / 1000 > timeEndPlash) return -1;
            break;
        // A frozen pose never reaches the spawn below, and only the age limit ends it.
        case NEXT_STOP: return frameAt(f < 0 ? 0 : f);
        default: ++f; break;
    }
    if (f >= removef) {
        // Holds the last frame until the buff's time is up. An empty list, which readDataPlash
        // accepts, has no last frame and ends at once.
        if (skill->typeBuff == MainSkill::BUFF_SPEC && elapsed < timeEndPlash && removef > 0)
            return frameAt(removef - 1);
        return -1;
    }
    if (f == fAddEff) {
        // Marked before the call, so neither a looping pose nor a spawn that throws starts the
        // effect twice. After a throw, later calls play the rest of the pose.
        fAddEff = SPAWNED;
        try {
            spawn();
        } catch (const std::exception& e) {
            ClientDiagnostics::Log(std::string("pose of effect ") + std::to_string(skill->typeEffSkill) +
                                   ": the effect was not made: " + e.what());
            return 0;
        }
    }
    return frameAt(f);
}
