#pragma once

#include <cstdint>
#include <vector>

#include "world/MainMonster.h"

// A player's pet: a small strip creature that trots after its owner, rides on the owner's boat
// at sea, strikes a pose when the server reports its attack and shows its owner's name. Found
// in the world list by its owner's id.
class Pet : public MainMonster {
public:
    using Table = std::vector<std::vector<int>>;
    static constexpr int8_t PET_MEDIC = 0;
    static constexpr int8_t PET_PUP = 1;
    static constexpr int8_t PET_GUNDOG = 2;
    static constexpr int8_t PET_GHOST = 3;
    static constexpr int8_t PET_BAT = 4;
    static constexpr int8_t PET_GHOST_SKELETON = 5;
    // The dog.
    static constexpr int8_t MONSTER_PET_DOG = 21;

    // Frame tables by action row (stand, move, fire, hurt, die) and the stand sequences.
    static const Table mMedic;
    static const Table mGundog;
    static const Table mGhost;
    static const Table mBat;
    static const Table mDog;
    static const std::vector<int> mPlayStandMedic;
    static const std::vector<int> mPlayStandDogVip;

    Pet(int16_t id, int16_t idOwner, int16_t idImage, int8_t type);

    void paint(mGraphics& g) override;
    void update() override;
    // Also how the server changes an existing pet.
    void setDataPet(int16_t id, int16_t idImage, int8_t type) override;
    void setPetActionFire() override;
    // Puts the pet on its owner.
    void setInfoObjMain();
    // Chooses where to go next to keep up with the owner.
    void setBeginMove();

private:
    void setDataType(int16_t idImage, int8_t type);
    // The sequence shown now: the stand sequence while idling, else the row of the action.
    const std::vector<int>* currentSequence() const;
    bool ownerIsThere() const;
};
