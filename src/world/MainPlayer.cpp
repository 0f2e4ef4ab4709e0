#include "world/MainPlayer.h"

#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"
#include "skills/Start_Skill.h"
#include "world/Boat.h"

MainPlayer::MainPlayer() = default;

void MainPlayer::resetAction() {
    vx = 0;
    vy = 0;
    toX = x;
    toY = y;
    if (Action != AC_FIRE && Action != AC_DIE) {
        Action = AC_STAND;
        weapon_frame = 0;
    }
}

void MainPlayer::addSkillFire(const std::shared_ptr<MainSkill>& skill,
                              const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    if (skillCurrent && !skillCurrent->isRemove) skillCurrent->beginSkill();
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    vecSkillFires.addElement(std::make_shared<Start_Skill>(self, targets, skill));
}

void MainPlayer::setDataBeginSkill(const std::shared_ptr<MainSkill>& skill,
                                   const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    plashNow = std::make_shared<Plash>(skill, self, targets, true);
    resetBeginFire();
    Action = AC_FIRE;
}

std::shared_ptr<iCommand> MainPlayer::getCenterCmd() { return LoadMap::mapLang() ? GameScreen::cmdGiaoTiep : nullptr; }

void MainPlayer::checkRemoveBoat() {
    if (!boatSea || LoadMap::specMap == LoadMap::MAP_SEA || maxTimeUpsea <= 120) return;
    if (typeActionBoat == ACTIONBOAT_DOWN || typeActionBoat == ACTIONBOAT_DOWN_2) {
        setSpeed(7, 7);
        boatSea = nullptr;
        maxTimeUpsea = 0;
    } else if (typeActionBoat == ACTIONBOAT_UP || typeActionBoat == ACTIONBOAT_UP_2) {
        setNextSea();
    }
    typeActionBoat = 0;
}
