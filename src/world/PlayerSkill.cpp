// The own player's skill start, its targets, cool-downs, mana and the fighting (PK) rules.
#include "world/Player.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "effects/DataSkillEff.h"
#include "effects/Effect_Spec.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "items/MainQuest.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/MainHelp.h"
#include "skills/DelaySkill.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Start_Skill.h"
#include "social/MainClan.h"
#include "ui/text/T.h"
#include "world/Hotkey.h"

namespace {

// Splash targets lie at most this far from the focus.
constexpr int kSplashRadius = 180;
constexpr int kBackPathMax = 80;

// A slot holds only a MainSkill; cost, type and hotkey index come from the Skill_Info found by its
// ID. An empty slot gives null, which callers check for.
std::shared_ptr<Skill_Info> learnedOf(const std::shared_ptr<Hotkey>& hot) {
    if (!hot || !hot->skill) return nullptr;
    return Skill_Info::getSkillFromID(hot->skill->ID);
}

}  // namespace

void Player::setStart_EndAutoFire(bool isStart) {
    if (!isStart) {
        if (AutoFireCur > 0) AutoFireCur = 0;
        return;
    }
    // Already running: the starting point must stay, or each shot would move the centre setDisAuto
    // measures from.
    if (AutoFireCur == typeAutoFireMain) return;
    AutoFireCur = typeAutoFireMain;
    if (const auto me = own()) {
        xBeginAuto = me->x;
        yBeginAuto = me->y;
    }
}

// True only when a use was started. Checks run from cool-down through mana and effects to targets,
// and a refusal leaves skillCurrent untouched.
bool Player::beginPlayerFire(const std::shared_ptr<Skill_Info>& skill) {
    if (!skill) return false;
    // Comes before the checks, so a press refused for cool-down or mana still sets the auto fire
    // mode.
    setStart_EndAutoFire(true);
    // True from isCoolDown() lets the use go on, so it means ready here.
    if (!DelaySkill::getDelay(skill->indexHotKey)->isCoolDown()) return false;
    const bool sea = LoadMap::specMap == LoadMap::MAP_SEA;
    if ((sea && skill->typeSkill == Skill_Info::SKILL_ACTIVE) ||
        (!sea && skill->typeSkill == Skill_Info::SKILL_ACTIVE_SEA)) {
        // A warning only: whether the use counts is the server's to decide.
        Interface_Game::addInfoPlayerNormal(T::khongdungduocmapnay, mFont::tahoma_7_white);
    }
    if (Mp < getManaNeedUse(skill->manaLost)) {
        Interface_Game::addInfoPlayerNormal(T::manaLost, mFont::tahoma_7_white);
        return false;
    }
    if (check_Fire_EffSpec()) return false;
    auto targets = setSkillLan(*skill);
    // The training map gives each target its result here: with maxHp 500 and Hp 320, setHP gets 50
    // and 270.
    if (LoadMap::specMap == LoadMap::MAP_TRAIN) {
        for (const auto& rec : targets) {
            const auto o = rec ? MainObject::get_Object(rec->ID, rec->tem) : nullptr;
            if (o) rec->setHP(o->maxHp / 10, o->Hp - o->maxHp / 10, 0);
        }
    }
    const auto ms = createSkill(skill);
    if (!ms || targets.size() == 0) return false;
    if (skill->typeSkill == Skill_Info::SKILL_ACTIVE || skill->typeSkill == Skill_Info::SKILL_ACTIVE_SEA) {
        // setDisAuto does not call the player back while this object stays the focus.
        objAutoFrist = GameScreenState::objFocus;
    }
    skillCurrent = std::make_shared<Start_Skill>(std::static_pointer_cast<MainObject>(shared_from_this()), targets, ms);
    // Held here: the step may end the use and drop it from skillCurrent while it runs.
    if (const auto use = skillCurrent) use->setMoveFire();
    // setMoveFire has already run, so the use counts as started and true is returned even though
    // it is marked for removal.
    if (checkEffSpec(Effect_Spec::TROI_CHAN) && skillCurrent) skillCurrent->isRemove = true;
    return true;
}

void Player::beginPlayerFire(int /*index*/, const std::shared_ptr<Hotkey>& hot) {
    if (!hot || !hot->skill) return;
    beginPlayerFire(learnedOf(hot));
}

void Player::beginPlayerFire(int index) {
    if (const auto me = own()) me->beginFireSlot(index);
}

void Player::beginFireSlot(int index) {
    if (currentTab < 0 || currentTab >= static_cast<int>(hotkeyPlayer.size())) return;
    const auto& bar = hotkeyPlayer[static_cast<size_t>(currentTab)];
    if (index < 0 || index >= static_cast<int>(bar.size())) return;
    beginPlayerFire(index, bar[static_cast<size_t>(index)]);
}

void Player::beginPlayerFirePoint() {
    if (const auto me = own()) me->beginFirePoint();
}

void Player::beginFirePoint() {
    if (Action == AC_DIE || Hp <= 0 || hotkeyPlayer.empty()) return;
    const int count = static_cast<int>(hotkeyPlayer[0].size());
    const auto& bar =
        hotkeyPlayer[static_cast<size_t>(std::clamp<int>(currentTab, 0, static_cast<int>(hotkeyPlayer.size()) - 1))];
    for (int i = 0; i < count; ++i) {
        // Slots are tried in the order 2, 0, 1, 3, 4: i 0 gives 2, i 1 and 2 give 0 and 1, and
        // from 3 on i is the slot.
        const int s = i == 0 ? 2 : (i <= 2 ? i - 1 : i);
        if (s >= static_cast<int>(bar.size())) continue;
        const auto learned = learnedOf(bar[static_cast<size_t>(s)]);
        if (!learned) continue;
        if (DelaySkill::getDelay(learned->indexHotKey)->value > 0) continue;
        if (Mp < getManaNeedUse(learned->manaLost)) continue;
        // The search ends with the first skill that is ready and affordable, even if
        // beginPlayerFire then refuses it.
        beginPlayerFire(s, bar[static_cast<size_t>(s)]);
        return;
    }
}

// Only judges whether the buff may be used; beginPlayerFire starts it. Buffs on oneself need no
// focus, while BUFF_ENEMY needs one that fightPk accepts, and a null focus fails there.
bool Player::setSkillBuff(int /*index*/, const std::shared_ptr<Hotkey>& hot) {
    const auto learned = learnedOf(hot);
    if (!learned || learned->typeSkill != Skill_Info::SKILL_BUFF) return false;
    switch (learned->typeBuff) {
        case Skill_Info::BUFF_ME:
        case Skill_Info::BUFF_ME_FRIEND: return true;
        case Skill_Info::BUFF_ENEMY: return fightPk(GameScreenState::objFocus);
        default: return false;
    }
}

bool Player::check_Fire_EffSpec() const {
    if (checkEffSpec(Effect_Spec::CHOANG) || checkEffSpec(Effect_Spec::HOA_MAT)) return true;
    for (const auto& d : vecDataEff) {
        if (d && d->typeMove == DataSkillEff::CHOANG) return true;
    }
    return false;
}

// Builds the target records in order. A buff takes the player, the focus or both by typeBuff. An
// attack takes the focus first, then others of its type that fightPk accepts within the splash
// radius; nTarget 3 means the focus and up to two more. An empty list makes beginPlayerFire give
// up.
mVector<std::shared_ptr<Object_Effect_Skill>> Player::setSkillLan(const Skill_Info& skill) {
    mVector<std::shared_ptr<Object_Effect_Skill>> list;
    const auto focus = GameScreenState::objFocus;
    if (skill.typeSkill == Skill_Info::SKILL_BUFF) {
        if (skill.typeBuff == Skill_Info::BUFF_ME || skill.typeBuff == Skill_Info::BUFF_ME_FRIEND) {
            list.addElement(std::make_shared<Object_Effect_Skill>(ID, typeObject));
        }
        if (focus) {
            if ((skill.typeBuff == Skill_Info::BUFF_ME_FRIEND && focus->typeObject == CAT_PLAYER) ||
                skill.typeBuff == Skill_Info::BUFF_ENEMY) {
                list.addElement(std::make_shared<Object_Effect_Skill>(focus->ID, focus->typeObject));
            }
        }
        return list;
    }
    if (!focus) return list;
    // Added without asking fightPk and whatever nTarget says, so the focus is a target even at
    // nTarget 0.
    list.addElement(std::make_shared<Object_Effect_Skill>(focus->ID, focus->typeObject));
    for (const auto& o : GameScreenState::vecPlayers) {
        if (list.size() >= skill.nTarget) break;
        if (!o || o == focus || o->typeObject != focus->typeObject) continue;
        if (!fightPk(o)) continue;
        if (focus->getDistance(o->x, o->y) > kSplashRadius) continue;
        list.addElement(std::make_shared<Object_Effect_Skill>(o->ID, o->typeObject));
    }
    return list;
}

std::shared_ptr<MainSkill> Player::createSkill(const std::shared_ptr<Skill_Info>& info) {
    if (!info) return nullptr;
    auto ms = std::make_shared<MainSkill>(info->ID, info->typeEffSkill);
    if (info->typeSkill == Skill_Info::SKILL_BUFF) ms->setTypeBuff(MainSkill::BUFF_NOR, 46, 0);
    ms->timeDelay = info->timeDelay;
    ms->indexHotKey = info->indexHotKey;
    ms->range = info->range;
    ms->mana = info->manaLost;
    ms->typeFruit = info->typeFruit;
    ms->lvFruit = info->LvFruitSkill;
    return ms;
}

bool Player::setFightPk(const std::shared_ptr<MainObject>& objset) {
    const auto me = own();
    return me && me->fightPk(objset);
}

// The order of the tests is the rule: the first that applies decides. Pirate sides come before PK
// modes, and the target's own mode before the player's remaining ones.
bool Player::fightPk(const std::shared_ptr<MainObject>& objset) const {
    if (!objset || objset->returnAction() || objset->Action == AC_DIE || LoadMap::mapLang()) return false;
    if (objset->typeObject == CAT_NPC) return false;
    // A monster for which isTru() holds can be fought only by a player of another typePK; other
    // monsters need no such difference.
    if (objset->typeObject == CAT_MONSTER) return !objset->isTru() || objset->typePK != typePK;
    const MainObject& t = *objset;
    if (typePirate != PIRATE_NORMAL) {
        // Stands before PK_DOSAT, so that mode does not open up a target of the same side tied to
        // this player by IDMainShiper.
        if (t.typePirate == typePirate && t.IDMainShiper == ID) return false;
        if ((typePirate == PIRATE_GOLD || typePirate == PIRATE_WHITE) && t.typePirate == PIRATE_BLACK) return true;
        if (typePirate == PIRATE_BLACK && t.typePirate != PIRATE_NORMAL) return true;
    }
    if (typePK == PK_DOSAT) return true;
    // These two modes make a target open to attack in every mode that gets this far.
    if (t.typePK == PK_DOSAT || t.typePK == PK_SATNHAN) return true;
    if (typePK == PK_CHIENDAU) {
        if (t.typePK < 0) return false;
        // Members of the same clan are spared; if either side has no clan, the fight is allowed.
        if (clan && t.clan) return clan->ID != t.clan->ID;
        return true;
    }
    if (typePK == PK_DAUTRUONG) return t.typePK >= 0;
    if (typePK >= PK_COLOR) {
        // Colours are compared by number: an equal or negative typePK is refused.
        if (t.typePK < 0 || t.typePK == typePK) return false;
        return t.typePlayer != PLAYER_SHIPER && t.typePlayer != PLAYER_NPC_EVENT;
    }
    if (typePK == PK_SATNHAN) {
        for (int16_t id : mSatnhan) {
            if (id == t.ID) return true;
        }
        return false;
    }
    return false;
}

bool Player::checkShowHoiSinh() {
    switch (LoadMap::specMap) {
        case LoadMap::MAP_THACH_DAU:
        case LoadMap::MAP_PHO_BANG:
        case LoadMap::MAP_TOWER:
        case LoadMap::MAP_CHIEM_DAO: return false;
        default: return true;
    }
}

void Player::setDisAuto() {
    const int R = maxRangeAuto;
    const int d = getDistance(xBeginAuto, yBeginAuto);
    if (isBack) {
        if (d <= 2 * LoadMap::wTile) isBack = false;
        // A road back is sought only while the player stands without a route, so a failed search
        // is repeated on a later call.
        if (posTransRoad.empty() && Action == AC_STAND) {
            toX = x;
            toY = y;
            const int w = LoadMap::wTile;
            auto road = LoadMap::updateFindRoad(xBeginAuto / w, yBeginAuto / w, x / w, y / w, kBackPathMax, this);
            if (static_cast<int>(road.size()) > kBackPathMax) road.clear();
            posTransRoad = road;
        }
        return;
    }
    const auto focus = GameScreenState::objFocus;
    if (objAutoFrist && objAutoFrist == focus) return;
    distest = d;
    // A human-shaped monster worn down below the given hit points keeps the player hunting.
    auto humanBelow = [&](int hp) { return focus && focus->isHumanMonster && focus->Hp <= hp; };
    // With R 300 and a human monster of 1000 maxHp: up to 300 the player roams; up to 400 he stays
    // only if its Hp is 950 or less; up to 500 only at 100 or less; beyond 500 he turns back
    // regardless.
    if (d > R + 200) {
        isBack = true;
    } else if (d > R + 100) {
        if (!(focus && humanBelow(focus->maxHp / 10))) isBack = true;
    } else if (d > R) {
        if (!(focus && humanBelow(focus->maxHp - focus->maxHp / 20))) isBack = true;
    }
}

void Player::setDelaySkill(int index, int time, bool isNotCooldown, int8_t isSkill) {
    const auto d = DelaySkill::getDelay(static_cast<int16_t>(index));
    // Wide, then held inside an int: a server's cool-down may be any 32-bit number.
    int64_t wide = time;
    if (!isNotCooldown) {
        if (const auto p = std::dynamic_pointer_cast<Player>(GameScreenState::player);
            p && p->checkEffSpec(Effect_Spec::TROI_CHAN)) {
            // Lengthening comes before the cut: 4000 becomes 6000, and a GiamCountDownCur of 100
            // takes off 600, leaving 5400.
            wide += wide / 2;
        }
        wide -= wide * GiamCountDownCur / 1000;
    }
    // 200 is added on top, and anything below 1000 becomes 1200, which meets the other branch: 999
    // and 1000 both give 1200. The cap stops a huge time from wrapping negative.
    const int v = wide < 1000 ? 1200 : static_cast<int>(std::min<int64_t>(wide + 200, std::numeric_limits<int>::max()));
    d->value = v;
    d->limit = v;
    d->typeSkill = isSkill;
    d->timebegin = MotherCanvas::timeNow;
}

// Type 0 fits every class.
bool Player::isClazz(int8_t type) const { return type == 0 || type == clazz; }

void Player::resetAction() {
    // Forgets the press order, so a key still held is stamped as a new press.
    for (int& k : mindexkey) k = -1;
    MainPlayer::resetAction();
}

void Player::actionStand() {
    if (tickAfterSkill > 0) --tickAfterSkill;
    // Indexing needs f below the size of feStand, so it wraps first. An empty feStand leaves frame
    // unchanged.
    if (f >= static_cast<int>(feStand.size())) f = 0;
    if (isGhost) f = 0;
    if (!feStand.empty()) frame = feStand[static_cast<size_t>(f)];
}

void Player::addSkillFire(const std::shared_ptr<MainSkill>& skill,
                          const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    // The server confirmed an own skill: the standing report waits for it.
    tickAfterSkill = 70;
    if (GameScreenState::indexHelp == 2) MainHelp::setNextHelp(0);
    // Kills count for quests up to the first record that is not a monster.
    for (const auto& r : targets) {
        if (!r || r->tem != CAT_MONSTER) break;
        if (r->hpLast > 0) continue;
        // A failed count is logged and skipped, so the results below are still shown.
        try {
            MainQuest::updateDataQuestKillMon(r->ID);
        } catch (const std::exception& e) {
            ClientDiagnostics::Log(std::string("quest kill count skipped: ") + e.what());
        }
    }
    if (!skill) return;
    // The effect started before the answer waits for these results and shows them at its end;
    // without one they show now.
    std::shared_ptr<MainEffect> waiting;
    for (const auto& e : GameScreen::vecEffect) {
        // isAddHP marks an effect that already has its results, so two quick uses of one skill are
        // served in list order.
        if (e && e->valueEffect == 0 && !e->isAddHP && !e->isStop && e->typeEffect == skill->typeEffSkill &&
            e->timeAddNum == -1 && e->objFireMain.get() == this) {
            waiting = e;
            break;
        }
    }
    auto records = targets;
    // Unlike shared_from_this, this gives null instead of throwing when no shared_ptr owns the
    // player.
    const auto self = std::static_pointer_cast<MainObject>(weak_from_this().lock());
    if (waiting) {
        waiting->replaceHP(records);
        waiting->isEff = false;
        waiting->isAddHP = true;
        Effect_Skill::setHP_New(records, self, false);
    } else {
        Effect_Skill::setHP_New(records, self, true);
    }
}
