#pragma once

#include <memory>

#include "base/mVector.h"
#include "world/MainObject.h"

class MainInfoItem;

// The base of the own player and the other players: the scripted boarding and leaving of a
// boat, the blocked-tile step with its wall slide, the stop against other boats at sea and
// the hand-over of skill uses.
class MainPlayer : public MainObject {
public:
    MainPlayer();

    // Training spots in tiles; only the first group is read.
    static const int16_t mPosTrainOther[6][3][2];

    // Frames stood still since the last key step; -1 after the standing report.
    int timeStand = 0;
    int timeFireMapTrain = 0, indexSkillFireMapTrain = 0;
    // Index of the next entry of posTransRoad.
    int countAutoMove = 0;
    // Where a walk was told to stop; cleared when a new walk or approach starts.
    int xStopMove = 0, yStopMove = 0;
    // Attribute lines and party bonus lines of the character information.
    mVector<std::shared_ptr<MainInfoItem>> vecAllInfo{"MainPlayer.vecAllInfo"};
    mVector<std::shared_ptr<MainInfoItem>> vecAllInfoParty{"MainPlayer.vecAllInfoParty"};
    // Frames spent in the current boarding state.
    int maxTimeUpsea = 0;

    using MainObject::setMove;

    void resetAction() override;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill,
                      const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) override;
    void setDataBeginSkill(const std::shared_ptr<MainSkill>& skill,
                           const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) override;
    std::shared_ptr<iCommand> getCenterCmd() override;
    void updateActionUpBoat() override;
    void setActionSea(int8_t type, int xSea, int ySea) override;
    void updateActionDown_2() override;
    void updateActionUp_2() override;
    void updateActionDown() override;
    void updateActionUp() override;
    void setNextSea() override;
    // Another player on the training map, shown without any server message: now and then it
    // sets off toward a training spot while it has a skill start, and every 81 frames it
    // hits a monster near it with its next training skill.
    virtual void updateMapTrain();
    virtual void setPosDownBoat();
    virtual void setPosUpBoat();
    virtual void setXtoYto(int xto, int yto);

    // The own player's blocked-tile step, with the wall slide when isAutomove.
    void setMove(bool isAutomove);
    void setAutoMoveNear();
    // Stops objMain when it sails into another boat it moves toward.
    void setMoveSea(MainObject& objMain);
    // The time limit of a boarding state off the sea.
    void checkRemoveBoat();

    // Hop height of a boarding jump at frame fr; lastRule: the falling rule from frame 4 on.
    static int hopHeight(int fr, bool lastRule);
    // The free point the spiral push-out reaches from (px, py) within the map's diagonal;
    // false when there is none.
    static bool findFreeSpiral(int px, int py, int& outX, int& outY);

private:
    void stopStand();
    // Frames of a boarding jump: true in the frame it ends.
    bool stepJump(bool alwaysLastRule, int endFrame, bool faceRight);
    // The jump onto or off a boat starts, facing right, with that step.
    void startBoatJump(int vxJump, int vyJump);
    // Boarding from the shore: the jump starts within reach (or after 40 waiting frames);
    // moveTarget moves the walk target with the landing.
    void boardBoat(int reach, bool alwaysLastRule, bool moveTarget);
    // Leaving a boat: the jump's frames, then the walk back to the shore point; then standing
    // near it ends the boat action.
    void landFromBoat(bool alwaysLastRule);
    std::shared_ptr<Boat> ownMapBoat() const;
};
