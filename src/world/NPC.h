#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "scene/WalkHold.h"
#include "world/MainObject.h"

class iCommand;

// A non-player character standing at a fixed place: quest givers, shopkeepers, the crew-island
// keeper, the zone sign, decorations. Drawn from a strip or from character parts.
class NPC : public MainObject {
public:
    // Kinds (isPerson).
    static constexpr int8_t NPC_THING = 0;
    static constexpr int8_t NPC_PERSON = 1;
    static constexpr int8_t NPC_PERSON_THING = 2;
    static constexpr int8_t NPC_CLAN_DAO = 98;
    static constexpr int8_t NPC_AREA = 99;
    // The NPC over which the cake-cooking timer shows.
    static constexpr int16_t CAKE_NPC = -993;
    // Event marks: image id, dx, dy, frame group, bob height.
    static const std::array<std::array<int, 5>, 31> hardCodeEventMoon;

    NPC(const std::string& name, const std::string& nameTalk, int16_t id, int16_t x, int16_t y, int8_t wBlock,
        int8_t hBlock, int8_t typeNPC);

    // 0 drawn from a strip, 1 with character parts.
    int8_t typeNPC = 0;
    // Phase of the strip animation and of the bobbing marks.
    int8_t fMyRandom = 0;
    int numnextframe = 7;
    int hardcodehead = 0;
    int hardcodexlechhead = 0;
    int indexEventMoon = 0;
    int8_t isPerson = NPC_PERSON;

    // The walk cells its footprint blocks.
    WalkHold footprint;

    // A new footprint around the NPC's place: the cells of the old one are given back first.
    void setFootprint(int8_t wBlock, int8_t hBlock);
    // The NPC leaves the map: its cells are given back.
    void freeFootprint();
    void setDataFrame(int8_t idImage, int8_t frames);
    void paint(mGraphics& g) override;
    void update() override;
    void updateDySea() override;
    void paintHead(mGraphics& g, int x, int y, int trans) override;
    void Giaotiep() override;
    std::shared_ptr<iCommand> getCenterCmd() override;
    void setTouchPoint() override;
    void setFireObject(int index) override;
    int isNPC_Area() override { return isPerson; }
    void setPosEvent() override;
    // The name plate with the function and quest icons; focusFlag 1 when the focus panel draws it.
    void paintName(mGraphics& g, int colour, int focusFlag) override;
    // The strip frame shown at this tick.
    int stripFrame() const;

private:
    void paintNpcEvent(mGraphics& g);
    // The island holder's big emblem over the crew-island keeper.
    void paintIconClanDao(mGraphics& g);
    // The cooking timer over the cake NPC while the own player cooks.
    void paintCakeTimer(mGraphics& g);
};
