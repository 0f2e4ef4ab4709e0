/*
 * Carries one skill use from its target list to the attacker's setDataBeginSkill. The constructor
 * resolves the target and sets isRemove at once when the use can't go ahead; after that, calls to
 * setMoveFire or setMonsterMoveFire either set a walking goal, counted in indexMove, or hand over
 * to beginSkill. beginSkill spaces the pair, charges the own player and sends the requests before
 * passing the skill on. Attacker and target are weak pointers, so these methods lock them on each
 * call and test for null.
 */
#include "skills/Start_Skill.h"

#include <algorithm>
#include <utility>

#include "base/CRes.h"
#include "effects/ImpactIds.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "skills/Object_Effect_Skill.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

namespace {

constexpr int kEndTeleportBoss = effectids::END_TELEPORT_BOSS;
constexpr int kPlayerPathMax = 16;

// A missing object counts as busy, so the constructor drops an attack whose attacker or target
// can't be found.
bool busy(const MainObject* o) { return !o || o->returnAction(); }

}  // namespace

Start_Skill::Start_Skill(const std::shared_ptr<MainObject>& fire,
                         const mVector<std::shared_ptr<Object_Effect_Skill>>& vec, const std::shared_ptr<MainSkill>& s)
    : objFire(fire), vecObjBeFire(vec), skill(s) {
    if (vecObjBeFire.size() > 0 && vecObjBeFire.elementAt(0)) {
        const auto& first = vecObjBeFire.elementAt(0);
        objBefire = MainObject::get_Object(first->ID, first->tem);
    }
    if (!skill) {
        isRemove = true;
        return;
    }
    // Buffs leave before the busy test because they may have no target; beginSkill copes with an
    // empty one.
    if (skill->typeBuff != MainSkill::BUFF_NULL) return;
    if (busy(fire.get()) || busy(objBefire.lock().get())) {
        isRemove = true;
        return;
    }
    if (fire != GameScreenState::player) {
        // Another attacker's reach comes from the effect's range table.
        skill->getData();
        fire->timeBeginUpdateMove = -1;
    }
}

bool Start_Skill::setGoc(int angle) {
    const int a = CRes::fixangle(angle);
    return a < 46 || (a >= 135 && a <= 225) || a > 314;
}

// Returns the first of up to twelve points whose tile is neither T_MAP_STAND nor T_MAP_NULL. Six
// lie on the attacker's side of the target, turned by 0, 7, -14, 21, -28 and 35 degrees, then six
// on the opposite side with the same offsets.
void Start_Skill::approachPoint(MainObject& attacker, const MainObject& target, int& px, int& py) {
    const int range = skill->range;
    // The margin of 8 leaves room for the strict dis < range test in setMoveFire. Range 50 starts
    // at 42, range 200 at 64.
    int r = std::min(range - 8, 64);
    int a = attacker.x < target.x ? 180 : 360;
    int o = 0;
    for (int i = 0;; ++i) {
        if (i == 12) {
            px = target.x + 1024 * r / 1000;
            py = target.y;
            attacker.posTransRoad.clear();
            return;
        }
        px = target.x + r * CRes::getcos(a + o) / 1000;
        py = target.y + r * CRes::getsin(a + o) / 1000;
        const int tile = LoadMap::getTile(px, py);
        const int k = i % 6;
        o = i % 2 == 0 ? 7 * (k + 1) : -7 * (k + 1);
        bool grow = i % 2 == 1;
        // The sixth try ends the near side: the fan restarts at offset 0 across the target, with
        // the radius first cut back to at most 40.
        if (i == 5) {
            r = std::min(range - 8, 40);
            o = 0;
            a = a == 180 ? 360 : 180;
            grow = true;
        }
        if (grow && r < range - LoadMap::wTile / 2 - 8) r += LoadMap::wTile / 2;
        if (tile != LoadMap::T_MAP_STAND && tile != LoadMap::T_MAP_NULL) return;
    }
}

// Each call launches, gives up or sets one more walking goal. A launch needs range, alignment and
// a finished road, but after two goals it goes ahead from wherever the attacker stands, so a
// target that keeps moving can't hold the use back for good.
void Start_Skill::setMoveFire() {
    const auto befire = objBefire.lock();
    if (isRemove) return;
    const auto attacker = objFire.lock();
    if (!attacker || !skill) {
        isRemove = true;
        return;
    }
    if (skill->typeBuff != MainSkill::BUFF_NULL) {
        beginSkill();
        return;
    }
    if (!befire || isVeryFar) {
        isRemove = true;
        return;
    }
    const int dis = attacker->getDistance(befire->x, befire->y);
    const bool aligned = setGoc(CRes::angle(attacker->x - befire->x, attacker->y - befire->y));
    if ((dis < skill->range && aligned && attacker->posTransRoad.empty()) || indexMove >= 2) {
        beginSkill();
        return;
    }
    ++indexMove;
    int px = 0, py = 0;
    approachPoint(*attacker, *befire, px, py);
    if (attacker == GameScreenState::player) {
        befire->timeBeFire = 10;
        movePlayer(px, py);
    } else {
        attacker->toX = px;
        attacker->toY = py;
    }
}

// Replaces the current walk. A road of more than kPlayerPathMax entries raises isVeryFar; an empty
// one means a direct walk, or an immediate launch when the point is nearer than 2 * vMax.
void Start_Skill::movePlayer(int px, int py) {
    const auto attacker = objFire.lock();
    auto* player = attacker ? dynamic_cast<Player*>(attacker.get()) : nullptr;
    if (!player) return;
    player->toX = player->x;
    player->toY = player->y;
    // Has to be read before the search below overwrites the old road.
    const bool walking = !player->posTransRoad.empty();
    player->countAutoMove = walking ? 1 : 0;
    player->xStopMove = 0;
    player->yStopMove = 0;
    const int w = LoadMap::wTile;
    player->posTransRoad =
        LoadMap::updateFindRoad(px / w, py / w, player->x / w, player->y / w, kPlayerPathMax, player);
    if (static_cast<int>(player->posTransRoad.size()) > kPlayerPathMax) {
        isVeryFar = true;
        player->posTransRoad.clear();
        return;
    }
    if (player->posTransRoad.empty()) {
        player->toX = px;
        player->toY = py;
        if (player->getDistance(px, py) < 2 * player->vMax) {
            player->x = px;
            player->y = py;
            beginSkill();
        } else {
            player->isMoveNor = true;
        }
    }
    player->Dir = player->x < px ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
}

void Start_Skill::setMonsterMoveFire() {
    const auto befire = objBefire.lock();
    if (isRemove) return;
    const auto attacker = objFire.lock();
    if (!attacker || !skill) {
        isRemove = true;
        return;
    }
    switch (skill->typeBuff) {
        case MainSkill::BUFF_NULL: {
            if (!befire) {
                isRemove = true;
                return;
            }
            // One walk is the limit: the second call launches from wherever the attacker has got
            // to. With further uses waiting even that walk is cut short, and the goal becomes the
            // attacker's own position.
            if (indexMove == 1 || attacker->vecSkillFires.size() > 0) {
                attacker->toX = attacker->x;
                attacker->toY = attacker->y;
                beginSkill();
                return;
            }
            const int dis = attacker->getDistance(befire->x, befire->y);
            if (dis < skill->range && setGoc(CRes::angle(attacker->x - befire->x, attacker->y - befire->y))) {
                beginSkill();
                return;
            }
            indexMove = 1;
            // Straight right (angle 0) or left (180) of the target, cosine 1024 either way.
            const int side = CRes::random(2) == 0 ? 1 : -1;
            // Still inside the range after scaling: range 100 gives 1024 * 95 / 1000 = 97.
            attacker->toX = befire->x + side * (1024 * (skill->range - 5) / 1000);
            attacker->toY = befire->y;
            return;
        }
        case MainSkill::BUFF_SPEC:
            if (indexMove == 0) {
                indexMove = 1;
                attacker->toX = skill->x;
                attacker->toY = skill->y;
                return;
            }
            if (attacker->getDistance(skill->x, skill->y) >= 24) {
                GameScreen::addEffectEnd_ObjTo(kEndTeleportBoss, 0, skill->x, skill->y, attacker->ID,
                                               attacker->typeObject, attacker->Dir, attacker);
            }
            beginSkill();
            return;
        default: beginSkill(); return;
    }
}

void Start_Skill::queue(mVector<std::shared_ptr<Start_Skill>>& uses, std::shared_ptr<Start_Skill> use) {
    uses.addElement(std::move(use));
    while (uses.size() > MAX_WAITING) {
        // The copy keeps the use alive once its queue entry is gone.
        const auto oldest = uses.elementAt(0);
        uses.removeElementAt(0);
        if (oldest) oldest->beginSkill();
    }
}

void Start_Skill::beginSkill() {
    const auto befire = objBefire.lock();
    const auto attacker = objFire.lock();
    if (!attacker || !skill) {
        isRemove = true;
        return;
    }
    if (skill->typeBuff == MainSkill::BUFF_SHOW) {
        attacker->setDataBeginSkill(skill, vecObjBeFire);
        isRemove = true;
        return;
    }
    if (skill->typeBuff == MainSkill::BUFF_NULL && LoadMap::specMap != LoadMap::MAP_SEA && befire) {
        const bool gunner = attacker->clazz == MainObject::CLASS_GUNNER;
        const int dis = attacker->getDistance(befire->x, befire->y);
        // Separates a pair standing too close. Most rolls keep the sides: with the attacker at x
        // 100 and the target at 110, a gunner steps back to 62, while for another class the target
        // is pushed to 132. A roll of 0 puts the attacker across the target, at 158 or 142, and
        // flips type_left_right.
        if (dis <= 32 || (gunner && dis <= 48)) {
            const bool left = attacker->x < befire->x;
            if (CRes::random(8) != 0) {
                if (gunner) {
                    attacker->x = left ? befire->x - 48 : befire->x + 48;
                } else {
                    befire->x = left ? attacker->x + 32 : attacker->x - 32;
                }
            } else {
                const int step = gunner ? 48 : 32;
                attacker->x = left ? befire->x + step : befire->x - step;
                attacker->type_left_right = attacker->type_left_right == 0 ? 2 : 0;
                GameScreen::addEffectEnd_ObjTo(kEndTeleportBoss, 0, attacker->x, attacker->y, attacker->ID,
                                               attacker->typeObject, attacker->type_left_right, attacker);
            }
        }
    }
    auto* player = attacker == GameScreenState::player ? dynamic_cast<Player*>(attacker.get()) : nullptr;
    if (player && LoadMap::specMap != LoadMap::MAP_TRAIN) {
        player->setUseMana(skill->mana);
        Player::setDelaySkill(skill->indexHotKey, skill->timeDelay, skill->isBuffSpecNew, 1);
        std::vector<int> ids;
        for (const auto& rec : vecObjBeFire) {
            if (rec) ids.push_back(rec->ID);
        }
        if (skill->typeBuff == MainSkill::BUFF_NULL) {
            if (befire) {
                // The position goes out before the attack, and after the spacing above, which may
                // just have moved the player.
                WorldRequests::Obj_Move(player->x, player->y);
                WorldRequests::Player_Fire(skill->ID, befire->typeObject, ids);
            }
            if (skill->typeFruit == 0) {
                // The HUD flashes the new step of the combo.
                ++Player::indexCombo;
                Interface_Game::indexEffCombo = Player::indexCombo;
                Interface_Game::frameCombo = 0;
            }
        } else if (befire) {
            WorldRequests::Buff(skill->ID, befire->typeObject, ids);
        }
    }
    attacker->setDataBeginSkill(skill, vecObjBeFire);
    isRemove = true;
}
