/*
 * Connects the map loader and the scene to the three passage classes by choosing one from the map
 * kind. installHooks has to run before LoadMap can reach them; its calls then go through
 * PassageMapsOfScene to the static methods here. Kinds that are not passages fall through without
 * effect.
 */
#include "scene/Passages.h"

#include <memory>

#include "scene/LoadMap.h"
#include "scene/MapGotoShrine.h"
#include "scene/MapGotoSky.h"
#include "scene/MapOff_Rampart.h"
#include "world/Player.h"

namespace {

class PassageMapsOfScene final : public LoadMap::PassageMaps {
public:
    void build(int8_t kind) override { Passages::build(kind); }
    void handOver(int8_t kind) override { Passages::handOver(kind); }
    void update(int8_t kind) override { Passages::update(kind); }
};

}  // namespace

// Every slot shares one adapter, which works because it has no state and receives the kind with
// each call.
void Passages::installHooks() { LoadMap::passages.fill(std::make_shared<PassageMapsOfScene>()); }

bool Passages::isPassageMap() {
    const int8_t kind = LoadMap::specMap;
    return !LoadMap::isOnlineMap &&
           (kind == LoadMap::MAP_RAMPART || kind == LoadMap::MAP_GOTO_SKY || kind == LoadMap::MAP_GOTO_SHRINE);
}

void Passages::build(int8_t kind) {
    switch (kind) {
        case LoadMap::MAP_RAMPART: MapOff_Rampart::LoadRampart(0); break;
        case LoadMap::MAP_GOTO_SKY: MapGotoSky::setPos(); break;
        case LoadMap::MAP_GOTO_SHRINE: MapGotoShrine::setPos(); break;
        default: break;
    }
}

void Passages::handOver(int8_t kind) {
    if (kind == LoadMap::MAP_GOTO_SKY) {
        MapGotoSky::setTypeMoveRampart(0);
        MapGotoSky::SetPosNextMove();
    } else if (kind == LoadMap::MAP_GOTO_SHRINE) {
        MapGotoShrine::setTypeMoveRampart(0);
        MapGotoShrine::SetPosNextMove();
    } else {
        // The rampart and all other kinds leave here, so boatKeyParty is cleared only for the sky
        // and shrine passages.
        return;
    }
    Player::boatKeyParty = nullptr;
}

void Passages::update(int8_t kind) {
    switch (kind) {
        case LoadMap::MAP_RAMPART: MapOff_Rampart::updateRampart(); break;
        case LoadMap::MAP_GOTO_SKY: MapGotoSky::update(); break;
        case LoadMap::MAP_GOTO_SHRINE: MapGotoShrine::update(); break;
        default: break;
    }
}

void Passages::paint(mGraphics& g) {
    // Unlike build and update, this goes by the loader's current map and not by an argument.
    switch (LoadMap::specMap) {
        case LoadMap::MAP_RAMPART: MapOff_Rampart::paintRampart(g); break;
        case LoadMap::MAP_GOTO_SKY: MapGotoSky::paint(g); break;
        case LoadMap::MAP_GOTO_SHRINE: MapGotoShrine::paint(g); break;
        default: break;
    }
}

void Passages::pointer() {
    // One touch pad serves all three passages; the test keeps its input away from online maps,
    // even those with the same specMap.
    if (isPassageMap()) MapOff_Rampart::moveTypeKeypad();
}
