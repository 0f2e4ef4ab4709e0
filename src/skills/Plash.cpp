#include "skills/Plash.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "base/ClientDiagnostics.h"
#include "base/DataInputStream.h"
#include "base/StaticState.h"

MyHashTable<std::shared_ptr<std::vector<int8_t>>> Plash::hashPlash;

CORVESSA_STATIC_RESET(Plash);

void Plash::resetStatics() { hashPlash = MyHashTable<std::shared_ptr<std::vector<int8_t>>>(); }

void Plash::readDataPlash(DataInputStream& dis) {
    const int16_t number = dis.readShort();
    const int n = dis.readByte();
    if (n < 0 || n > dis.available()) {
        ClientDiagnostics::Log("pose " + std::to_string(number) + ": " + std::to_string(n) + " frames with " +
                               std::to_string(dis.available()) + " bytes left, dropped");
        return;
    }
    auto frames = std::make_shared<std::vector<int8_t>>();
    for (int i = 0; i < n; ++i) frames->push_back(dis.readByte());
    hashPlash.put(std::to_string(number), frames);
}

Plash::Plash(std::shared_ptr<MainSkill> skillUsed, std::shared_ptr<MainObject> caster,
             mVector<std::shared_ptr<Object_Effect_Skill>> targets, bool show)
    : skill(std::move(skillUsed)), obj(std::move(caster)), vec(std::move(targets)), isShow(show) {}

int Plash::update() { return -1; }
