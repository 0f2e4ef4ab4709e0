#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/AvMain.h"

class DataSkillEff;
class MainClan;

// The base of everything that stands on a map.
class MainObject : public AvMain {
public:
    // Object id, unique within its kind, and the kind.
    int16_t ID = 0;
    int8_t typeObject = 0;
    // Display name.
    std::string name;
    // Chat text waiting to become a bubble over the object; empty when none.
    std::string strChatPopup;
    // Worn hair part, -1 none.
    int16_t hair = -1;

    // Stops the current action; on the own player every opening menu and dialog calls it.
    virtual void resetAction() {}

    // The world object of that id and kind, searched from the end of the world list; null when
    // it is not in the world.
    static std::shared_ptr<MainObject> get_Object(int ID, int8_t tem);
    // Help pages an NPC sent, and the page being shown.
    static std::vector<std::string> strHelp;
    static int StepHelp;
    // The shadow under standing objects.
    static std::shared_ptr<mImage> imgShadow;
    // Pieces of an item set the character wears.
    int8_t indexFullSet = 0;
    // Money of the own player.
    int gem = 0;
    int vnd = 0;
    int diemNap = 0;
    int bua = 0;
    // The character's crew; null without one.
    std::shared_ptr<MainClan> clan;

    // Server-driven sprite effects carried by the object; at most one per effect id.
    mVector<std::shared_ptr<DataSkillEff>> vecDataEff;
    // Replaces the carried effect of that id by a new one.
    void addDataEff(int id, int time);
    void addDataEff(int id, int time, int typemove, int loop);
    void removeDataEff(int id);

    // Appearance lists the server may replace. Big bodies (head, hat and hair sit higher).
    static std::vector<int16_t> ListLechHEAD;
    // Heads that stay in place on a big body.
    static std::vector<int16_t> ListKoLechHEAD;
    // Heads with an animated strip.
    static std::vector<int16_t> idPlayFrameHead;
    // Fashion weapons that replace the plain weapon.
    static std::vector<int16_t> idWeaponF;
    // Bodies with the body effect.
    static std::vector<int16_t> idEffBody;
};
