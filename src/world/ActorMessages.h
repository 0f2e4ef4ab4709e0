#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class myReader;

// The handlers of the messages that place NPCs, pets, parked boats and the primeval giants.
class ActorMessages {
public:
    // Pet sub-commands.
    static constexpr int8_t PET_CREATE = 0;
    static constexpr int8_t PET_REMOVE = 1;
    static constexpr int8_t PET_USE_SKILL = 2;
    static constexpr int8_t PET_INVEN = 3;
    static constexpr int8_t PET_USE = 4;
    // Primeval sub-commands.
    static constexpr int8_t LITTLE_CREATE_BOSS = 0;
    static constexpr int8_t LITTLE_UPDATE_MP_HP = 1;
    static constexpr int8_t LITTLE_BOSS_FIGHT = 2;
    static constexpr int8_t LITTLE_BOSS_DIE = 3;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -56: the boats parked in a harbour.
    static void Boat_In_Map(const std::shared_ptr<Message>& msg);
    // -62: the hull parts of a character's boat.
    static void update_Part_Boat(const std::shared_ptr<Message>& msg);
    // -80: pets made, changed and removed.
    static void Pet(const std::shared_ptr<Message>& msg);
    // -79: the two primeval giants.
    // 16: the NPCs of the map, replacing those there.
    static void List_NPC(const std::shared_ptr<Message>& msg);
    // -24: an NPC's picture, talk caption and footprint.
    static void get_Info_NPC(const std::shared_ptr<Message>& msg);
    // 31: an NPC's talk caption.
    static void UpdateNameNPC(const std::shared_ptr<Message>& msg);
    // 41: an NPC's event decoration.
    static void TypeNpcEvent(const std::shared_ptr<Message>& msg);

private:
    // The pet bag: a tab screen with one bag page over the listed pets.
    static void showPetBag(myReader& dis);
};
