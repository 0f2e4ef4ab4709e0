// The own player's boats, walks to a point, protection timer and the bag-to-chest moves.
#include "world/Player.h"

#include "engine/MotherCanvas.h"
#include "items/ItemRequests.h"
#include "items/Item_Skill_Eff.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Start_Skill.h"
#include "world/MainBuff.h"

namespace {

constexpr int kBoatPathMax = 20;
constexpr int kWalkPathMax = 30;

// Both ranges include their ends, so potion 79 is a gem and 80 is not.
bool isGem(const MainItem& it) {
    return it.typeObject == MainObject::CAT_POTION && ((it.ID >= 44 && it.ID <= 79) || (it.ID >= 362 && it.ID <= 367));
}

}  // namespace

// Turns pixels into tiles by integer division, target first and own position second; with wTile
// 24, px 50 is tile 2. wTile must not be zero. An empty result means no usable road.
std::vector<int16_t> Player::routeTo(int px, int py, int maxLen) const {
    const int w = LoadMap::wTile;
    auto road = LoadMap::updateFindRoad(px / w, py / w, x / w, y / w, maxLen, this);
    if (static_cast<int>(road.size()) > maxLen) road.clear();
    return road;
}

// Walks to the left side of the boat point, else to the right, else jumps. With xUpBoat 100 and
// yUpBoat 200 in ACTIONBOAT_UP, the tries are (76, 224) and (124, 224), and the jump lands on (76,
// 224).
void Player::setPosUpBoat() {
    toX = x;
    toY = y;
    int dyUp = 0;
    if (typeActionBoat == ACTIONBOAT_UP) {
        dyUp = 24;
    } else if (typeActionBoat == ACTIONBOAT_UP_2) {
        dyUp = -48;
    } else {
        return;
    }
    for (int dxUp : {-24, 24}) {
        auto road = routeTo(xUpBoat + dxUp, yUpBoat + dyUp, kBoatPathMax);
        if (!road.empty()) {
            posTransRoad = road;
            return;
        }
    }
    posTransRoad.clear();
    x = toX = xUpBoat - 24;
    y = toY = yUpBoat + dyUp;
}

void Player::setPosDownBoat() {
    toX = x;
    toY = y;
    posTransRoad = routeTo(xUpBoat, yUpBoat, kBoatPathMax);
    countAutoMove = 1;
    if (posTransRoad.empty()) {
        x = toX = xUpBoat;
        y = toY = yUpBoat;
    }
}

// Has no jump to fall back on: without a road within the limit the position is left as it is.
void Player::setXtoYto(int xto, int yto) {
    toX = x;
    toY = y;
    posTransRoad = routeTo(xto, yto, kWalkPathMax);
    countAutoMove = 1;
}

void Player::setNextSea() {
    if (continueChangeMap) continueChangeMap();
    tickJoinSea = 0;
}

void Player::updateTimeSafe() {
    if (timeSafe <= 0) return;
    // Unsigned subtraction stays right across a wrap of the 32-bit clock: from 0xFFFFFF00 to
    // 0x00000300 gives 1024.
    const auto elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(MotherCanvas::timeNow) - static_cast<uint32_t>(timeBeginSafe));
    if (elapsed > 1000) {
        // Steps by a full second instead of jumping to now, so the remainder counts: 1040 elapsed
        // leaves 40 for the next second. One call takes off one second at most.
        timeBeginSafe += 1000;
        --timeSafe;
    }
}

void Player::addEffBuff(int8_t typeBuff, int16_t effBuff, int16_t time) {
    // Held here: launching it may put the next use in skillCurrent while it runs.
    if (const auto use = skillCurrent) use->beginSkill();
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    const auto skill = buffSkill(typeBuff, effBuff, time, targets);
    setDataBeginSkill(skill, targets);
}

void Player::AddBuff(const std::shared_ptr<MainBuff>& buff) {
    if (!buff) return;
    MainObject::AddBuff(buff);
    // The HUD's icon strip shows the buff while this sweep runs; a newer icon of the same
    // buff takes the place of the old one.
    if (const auto& hud = GameScreenState::interfaceGame)
        hud->addEffCurrent(std::make_shared<Item_Skill_Eff>(buff->idIcon, buff->IdBuff, HARDCODE_INDEXPASSIVE));
    // The true flag keeps cool-down changes out, so a timeBuff of 5000 gives a sweep of 5200.
    setDelaySkill(HARDCODE_INDEXPASSIVE + buff->IdBuff, buff->timeBuff, true, 0);
}

// Sends one request per matching stack with its whole count; the bag itself is not changed here.
void Player::SetMaterialToChest(int8_t type) {
    for (const auto& it : *vecInventory) {
        if (it && it->typeObject == type) ItemRequests::Chest(1, it->ID, it->typeObject, it->numPotion);
    }
}

// The first argument gives the direction: 1 from bag to chest, 2 from chest to bag.
void Player::SetMaterialToInven(int8_t type) {
    for (const auto& it : vecChest) {
        if (it && it->typeObject == type) ItemRequests::Chest(2, it->ID, it->typeObject, it->numPotion);
    }
}

void Player::SetDiamondToChest() {
    for (const auto& it : *vecInventory) {
        if (it && isGem(*it)) ItemRequests::Chest(1, it->ID, it->typeObject, it->numPotion);
    }
}

void Player::SetDiamondToInven() {
    for (const auto& it : vecChest) {
        if (it && isGem(*it)) ItemRequests::Chest(2, it->ID, it->typeObject, it->numPotion);
    }
}
