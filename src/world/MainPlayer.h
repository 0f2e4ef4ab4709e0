#pragma once

#include <memory>

#include "base/mVector.h"
#include "world/MainObject.h"

class MainSkill;
class Object_Effect_Skill;

// The shared base of the own player and the other players: the queue of server-reported skill
// uses and the boarding and sailing states.
class MainPlayer : public MainObject {
public:
    MainPlayer();

    // Frames spent in a boarding state off a sea map with a boat attached.
    int maxTimeUpsea = 0;

    void resetAction() override;
    // A use the server reported: a running start is forced to its cast, the new one queued.
    void addSkillFire(const std::shared_ptr<MainSkill>& skill,
                      const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) override;
    // The cast pose of a use that reached its cast.
    void setDataBeginSkill(const std::shared_ptr<MainSkill>& skill,
                           const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) override;
    // On a village map the game screen's talk command, else none.
    std::shared_ptr<iCommand> getCenterCmd() override;
    void setNextSea() override { isRemove = true; }
    virtual void updateMapTrain() {}
    // Ends a boarding state that lasts too long off the sea.
    void checkRemoveBoat();
};
