/*
 * Plays the own character automatically, frame by frame. setAutoPlayer runs the potions first,
 * then the attack with its support skills, and the pick-up last; a dead or ghost player only gets
 * the attack switched off. Attack and pick-up work on the game screen's shared focus and object
 * list, and the attack rotates through the hotkey bar in use by way of IndexFire. The revive timer
 * and the return after a re-login are separate entry points; the return keeps its place in
 * StepAutoRe between calls.
 */
#include <memory>
#include <string>

#include "effects/ImpactIds.h"
#include "engine/mFont.h"
#include "items/MainItem.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "ui/ChatLines.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "skills/DelaySkill.h"
#include "world/Hotkey.h"
#include "world/MsgAutoFire.h"
#include "world/MsgAutoGetItem.h"
#include "world/MsgAutoMPHP.h"
#include "world/Player.h"
#include "world/WorldRequests.h"
#include "world/MainObject.h"

int16_t Player::tickAutoRevice = 100;
bool Player::isFullInven = false;
int Player::maxInventory = 40;
std::string Player::strHethong;
int Player::tickAutoRe = 0;

namespace {

constexpr int kItem = 3;
// Equal to kGold but not interchangeable with it: this one is compared with typeObject, kGold with
// the colorName of a potion object.
constexpr int kQuestItem = 5;
constexpr int kGold = 5;

// Widened to 64 bits because value * 100 passes the int range from about 21.5 million. The result
// is cut down, so 299 of 1000 gives 29; a maximum of 0 gives 0.
int percent(int value, int max) { return max > 0 ? static_cast<int>(static_cast<int64_t>(value) * 100 / max) : 0; }

bool hasCount(const std::shared_ptr<MainItem>& item) { return item && item->numPotion >= 1; }

}  // namespace

void Player::addHethong(const std::string& line) {
    strHethong += line;
    // A client left running through many reconnects would otherwise grow this text, and the
    // chat tab that shows it, without end.
    int lines = 0;
    // Lines are counted by their newlines, so each added line must bring its own. With 21 of them,
    // one pass below erases up to and including the first and leaves 20.
    for (char c : strHethong) lines += c == '\n';
    while (lines > MAX_HETHONG_LINES) {
        const auto cut = strHethong.find('\n');
        if (cut == std::string::npos) break;
        strHethong.erase(0, cut + 1);
        --lines;
    }
}

bool Player::isUseMPHP(int8_t type) const {
    if (type == 1) {
        // On these two maps HP potions stay unused however low the health is; the mana check is
        // unaffected.
        if (LoadMap::idMap == 985 || LoadMap::idMap == 986) return false;
        return percent(Hp, maxHp) <= MsgAutoMPHP::hp;
    }
    if (type == 2) return percent(Mp, maxMp) <= MsgAutoMPHP::mp;
    return false;
}

std::shared_ptr<MainItem> Player::getPotionAuto(int8_t mphp) {
    std::shared_ptr<MainItem> best;
    if (!vecInventory) return best;
    for (const auto& item : *vecInventory) {
        if (!item || item->typeObject != MainObject::CAT_POTION || item->Hp_Mp_Other != mphp || item->numPotion < 1)
            continue;
        // For potions worth 50, 200 and 100, typeUu 0 picks 50 and typeUu 1 picks 200. The
        // comparisons are strict, so among equal values the first in the bag stays.
        if (!best || (MsgAutoMPHP::typeUu == 0 && item->value < best->value) ||
            (MsgAutoMPHP::typeUu == 1 && item->value > best->value)) {
            best = item;
        }
    }
    return best;
}

void Player::setAutoPlayer() {
    ++tickdemHP;
    ++tickdemMp;
    if (Action == AC_DIE || Hp < 1 || isGhost) {
        setStart_EndAutoFire(false);
        return;
    }
    if (isMPHP) {
        // The entries hold references, so choosing a potion or resetting a tick through k changes
        // the player's own fields.
        const struct {
            int8_t type;
            std::shared_ptr<MainItem>& chosen;
            int& tick;
        } kinds[2] = {{1, hpPoi, tickdemHP}, {2, mpPoi, tickdemMp}};
        for (const auto& k : kinds) {
            if (!isUseMPHP(k.type)) continue;
            // The remembered potion is chosen again now and then, so a better one that
            // arrived in the bag is taken into use.
            if (!hasCount(k.chosen) || k.tick >= 500) {
                k.chosen = getPotionAuto(k.type);
                k.tick = 0;
            }
            // Checked again because the new choice is null when the bag holds no potion of that
            // kind.
            if (hasCount(k.chosen)) k.chosen->Use_Item();
        }
    }
    if (AutoFireCur >= 1 && Action != AC_FIRE && Interface_Game::isAutoFireInterface) {
        setAutoFire(AutoFireCur == 2);
        // Support skills get frames with remainder 1 and setAutoFire works on remainder 0, so the
        // two never start a skill in the same frame.
        if (typeAutoBuff == 1 && MsgAutoFire::value && MotherCanvas::gameTick % 5 == 1) updateAutoBuff();
    }
    if (isGetItem) autoGetItem();
}

void Player::setAutoFire(bool isAutoNew) {
    if (MotherCanvas::gameTick % 5 != 0 || MotherCanvas::timeNow - timeFristSkill < 1001 || skillCurrent) return;
    setDisAuto();
    if (isBack) {
        // Attempts count here, not frames. They come at most once in five frames, so the walk back
        // is given up on the 201st, after 1000 frames or more.
        if (++tickMaxBack > 200) isBack = false;
        return;
    }
    tickMaxBack = 0;
    auto target = GameScreenState::objFocus;
    bool usable = false;
    // A focused player is accepted only if the last attack target was also a player or there was
    // none. After a monster, the focus moves on to a monster instead.
    if (target && target->typeObject == CAT_PLAYER && !(objAutoFrist && objAutoFrist->typeObject != CAT_PLAYER)) {
        // A player who may not be attacked ends the automatic attack altogether, rather than being
        // swapped for another target.
        if (!setFightPk(target)) {
            AutoFireCur = 0;
            return;
        }
        usable = true;
    } else if (target && !target->returnAction() && target->typeObject == CAT_MONSTER && !target->isDie &&
               target->Hp > 0) {
        usable = true;
    }
    if (!usable) {
        nextMonster();
        target = GameScreenState::objFocus;
        if (!target || target->typeObject != CAT_MONSTER) return;
        GameScreen::addEffectEnd_ObjTo(effectids::END_FOCUS_TOUCH, 0, target->x, target->y, target->ID,
                                       target->typeObject, 0, nullptr);
        GameScreen::isPaintInfoFocus = true;
    }
    if (hotkeyPlayer.empty()) return;
    const auto& bar =
        hotkeyPlayer[currentTab >= 0 && currentTab < static_cast<int>(hotkeyPlayer.size()) ? currentTab : 0];
    // The length comes from bar 0, so the bar in use must be at least as long before it is
    // indexed.
    const int len = static_cast<int>(hotkeyPlayer[0].size());
    if (len < 1 || static_cast<int>(bar.size()) < len) return;
    for (int i = 0; i < len; ++i) {
        int index = 0;
        if (isAutoNew) {
            // Wraps any value into the bar: with five slots, 7 gives 2 and -1 gives 4. This mode
            // tries a single slot per attempt and leaves slot 2 for the next one.
            index = ((IndexFire % len) + len) % len;
            IndexFire = 2;
        } else {
            // With IndexFire 3 and five slots the order is 3, 4, 0, 1, 2, so a slot that is
            // cooling down or too costly is passed over.
            index = (((IndexFire + i) % len) + len) % len;
        }
        const auto& hot = bar[static_cast<size_t>(index)];
        std::shared_ptr<Skill_Info> info;
        if (hot && hot->skill) info = Skill_Info::getSkillFromID(hot->skill->ID);
        // A non-null info implies a non-null hot, which makes the access to hot valid. Buffs are
        // left to updateAutoBuff.
        const bool ready = info && DelaySkill::getDelay(static_cast<int16_t>(hot->getIndexDelay()))->isCoolDown() &&
                           info->typeSkill != Skill_Info::SKILL_BUFF && Mp >= getManaNeedUse(info->manaLost);
        if (ready) {
            target->setFireObject(index);
            timeFristSkill = MotherCanvas::timeNow;
            if (!isAutoNew) IndexFire = index + 1;
            return;
        }
        if (isAutoNew) return;
    }
}

void Player::updateAutoBuff() {
    if (!MsgAutoFire::value) return;
    // A copy: a skill start may replace the list.
    const auto rows = *MsgAutoFire::value;
    for (const auto& row : rows) {
        if (row[1] == 0) continue;
        auto info = Skill_Info::getSkillFromID(row[0]);
        if (!info || Mp < getManaNeedUse(info->manaLost)) continue;
        if (!DelaySkill::getDelay(info->indexHotKey)->isCoolDown()) continue;
        // At most one skill starts per call, so earlier rows take precedence; a row that fails to
        // start lets the next one try.
        if (beginPlayerFire(info)) return;
    }
}

bool Player::setGetItem(const std::shared_ptr<MainObject>& obj) {
    if (!obj) return false;
    if (obj->typeObject == kItem) {
        if (isFullInven) return false;
        const int v = MsgAutoGetItem::mValue[0];
        if (v == 3) return false;
        if (v == 0) return true;
        // A setting of 1 takes items with colorName 2 and above.
        return v < obj->colorName;
    }
    if (obj->typeObject == MainObject::CAT_POTION) {
        if (obj->colorName == kGold) return MsgAutoGetItem::mValue[2] == 0;
        const int v = MsgAutoGetItem::mValue[1];
        if (v == 3) return false;
        if (v == 0) return true;
        // Setting 2 takes only colorName 4, setting 1 only colorName 6. A full bag does not matter
        // for potions.
        return (obj->colorName == 4 && v == 2) || (obj->colorName == 6 && v == 1);
    }
    return false;
}

void Player::autoGetItem() {
    if (MotherCanvas::gameTick % 200 == 0) {
        if (isFullInven) {
            Interface_Game::addInfoPlayerNormal(T::fullInven, mFont::tahoma_7_white);
            return;
        }
        if (vecInventory && vecInventory->size() >= maxInventory) isFullInven = true;
    }
    // A copy: a pick-up answer may change the list.
    const auto objects = GameScreenState::vecPlayers;
    for (const auto& obj : objects) {
        if (!obj || obj->isSend || !obj->mItemDrop.empty() || !obj->namePlayer.empty()) continue;
        const int kind = obj->typeObject;
        bool pass = false;
        // Only these two kinds go through the filter; quest items and materials are requested even
        // when the bag is full.
        if (kind == kItem || kind == MainObject::CAT_POTION)
            pass = setGetItem(obj);
        else if (kind == kQuestItem || kind == MainObject::CAT_POTION_MATERIAL)
            pass = true;
        if (!pass) continue;
        const int dx = obj->x - x;
        const int dy = obj->y - y;
        // Squared distances avoid a root. The limit itself is outside: 84 and 112 give 19600,
        // exactly 140 squared, and are refused.
        if (dx * dx + dy * dy < wFocus * wFocus) {
            WorldRequests::Get_Item_Map(obj->ID, obj->typeObject);
            // Keeps the following frames from requesting the same object again.
            obj->isSend = true;
        }
    }
}

void Player::checkAutoRevice() {
    if (AutoRevice == 0) return;
    // From 100, a hundred calls count down and the next one sends the request. Switching the
    // option off freezes the count.
    if (tickAutoRevice > 0) {
        --tickAutoRevice;
        return;
    }
    WorldRequests::Auto_revice(1);
    tickAutoRevice = 100;
}

void Player::StepAutoReconnect() {
    switch (StepAutoRe) {
        case AUTO_RE_CHECK_MAP_LANG:
            tickAutoRe = 0;
            if (LoadMap::mapLang()) {
                StepAutoRe = AUTO_RE_WAIT;
            } else {
                // A start coordinate of 0 counts as no start point, and the return ends here.
                StepAutoRe = xBeginAuto != 0 && yBeginAuto != 0 ? AUTO_RE_SET_MOVE_CHECK_POINT : AUTO_RE_WAIT;
            }
            break;
        case AUTO_RE_SET_MOVE_CHECK_POINT: {
            toX = x;
            toY = y;
            const int w = LoadMap::wTile > 0 ? LoadMap::wTile : 1;
            constexpr int kMaxPath = 200;
            auto road = LoadMap::updateFindRoad(xBeginAuto / w, yBeginAuto / w, x / w, y / w, kMaxPath, this);
            // A result past the limit means there is no way back: the hunt resumes here.
            if (static_cast<int>(road.size()) > kMaxPath) road.clear();
            posTransRoad = road;
            StepAutoRe = AUTO_RE_MOVE_TO_CHECK_POINT;
            break;
        }
        case AUTO_RE_MOVE_TO_CHECK_POINT:
            // Waits until the walk has used up the route. An empty route passes at once, so
            // hunting starts on the spot.
            if (!posTransRoad.empty()) break;
            nextMonster();
            setStart_EndAutoFire(true);
            StepAutoRe = AUTO_RE_CHECK_AUTO_OK;
            addHethong(T::chathethong + GameCanvas::getTextTime() + "\n");
            ChatLines::addLine(T::hethong, strHethong, ChatLines::Kind::Notice);
            break;
        case AUTO_RE_CHECK_AUTO_OK:
            ++tickAutoRe;
            if (tickAutoRe % 200 != 0) break;
            if (AutoFireCur != typeAutoFireMain) {
                nextMonster();
                // Up to nine more tries, stopping as soon as a monster is in focus. The attack is
                // started either way and looked at again 200 frames later.
                for (int i = 0; i < 9; ++i) {
                    const auto& focus = GameScreenState::objFocus;
                    if (focus && focus->typeObject == CAT_MONSTER) break;
                    nextMonster();
                }
                setStart_EndAutoFire(true);
                tickAutoRe = 0;
            } else {
                StepAutoRe = AUTO_RE_WAIT;
            }
            break;
        // The waiting, disconnected and forbidden steps do nothing here and are not left by this
        // function.
        default: break;
    }
}
