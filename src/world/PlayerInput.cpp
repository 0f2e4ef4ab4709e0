// The own player's keys, hotkey bars and target cycling.
#include "world/Player.h"

#include "items/ItemRequests.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/Hotkey.h"
#include "world/SaveRms.h"
#include "world/WorldRequests.h"

namespace {

using GC = GameCanvas;

// Soft-key slots: left and right, and their touch-device twins.
constexpr int kLeftSoft = 40;
constexpr int kRightSoft = 41;
constexpr int kLeftSoftTouch = 12;
constexpr int kRightSoftTouch = 13;
// Passed for ACTION_UNI_9: actionHotKey clears the input and then does nothing.
constexpr int kNoSlot = 999;

// Performs one of the game screen's commands, when the screen has made it.
void performGame(std::shared_ptr<iCommand> GameScreen::*field) {
    const auto gs = GC::gameScr;
    if (!gs) return;
    // The local copy keeps the command alive while it runs, even if the screen replaces its field.
    if (const auto cmd = (*gs).*field) cmd->perform();
}

void performCommand(const std::shared_ptr<iCommand>& cmd) {
    if (cmd) cmd->perform();
}

bool held(int slot) { return slot >= 0 && slot < MotherCanvas::KEY_SLOTS && MotherCanvas::keyMyHold[slot]; }

void clearSlot(int slot) {
    if (slot < 0 || slot >= MotherCanvas::KEY_SLOTS) return;
    MotherCanvas::keyMyHold[slot] = false;
    MotherCanvas::keyMyPressed[slot] = false;
}

// Null stands for a tab or index out of range as well as for an empty slot, so callers need one
// check.
std::shared_ptr<Hotkey> slotOf(int tab, int index) {
    if (tab < 0 || tab >= static_cast<int>(Player::hotkeyPlayer.size())) return nullptr;
    const auto& bar = Player::hotkeyPlayer[static_cast<size_t>(tab)];
    if (index < 0 || index >= static_cast<int>(bar.size())) return nullptr;
    return bar[static_cast<size_t>(index)];
}

}  // namespace

// A ghost skips walking, skill change and the event key but still reaches the hotkeys, chat, soft
// keys and panels below.
void Player::updateKey() {
    if (LoadMap::specMap == LoadMap::MAP_TRAIN || typeActionBoat != ACTIONBOAT_NORMAL || isBlock) return;
    if (!isGhost) {
        // Keys steer only once an automatic route has run out, so a walk begun by setXtoYto is not
        // cut short.
        if (Action != AC_FIRE && Action != AC_AVA && Action != AC_DIE && isSendMove && posTransRoad.empty() && Hp > 0) {
            // Speed is zeroed before the keys are read, so letting go stops the player and a
            // nonzero speed afterwards means a direction was given.
            vx = 0;
            vy = 0;
            setKeyMoveNew();
            if (vx != 0 || vy != 0) {
                timeStand = 0;
                setStart_EndAutoFire(false);
                skillCurrent = nullptr;
            } else if (timeStand != -1) {
                // Counts calls without a step; -1 keeps the count off until the next step sets it
                // to 0.
                ++timeStand;
            }
        }
        if (GC::keyActionUni(GC::ACTION_UNI_CHANGE_SKILL) && GameScreenState::objFocus) {
            GC::ClearActionUni(GC::ACTION_UNI_CHANGE_SKILL);
            // The bar switch is the HUD's slide.
            if (!LoadMap::mapLang() && GameScreenState::interfaceGame) GameScreenState::interfaceGame->selectPointer(2);
        }
        if (GC::keyActionUni(GC::ACTION_UNI_EVENT)) {
            GC::ClearActionUni(GC::ACTION_UNI_EVENT);
            performGame(&GameScreen::cmdEvent);
        }
    }
    // At most one hotkey acts per call. actionHotKey clears all input itself, so these branches do
    // not.
    if (GC::keyActionUni(1)) {
        actionHotKey(0);
    } else if (GC::keyActionUni(GC::ACTION_UNI_3)) {
        actionHotKey(1);
    } else if (GC::keyActionUni(GC::ACTION_UNI_5)) {
        actionHotKey(2);
    } else if (GC::keyActionUni(GC::ACTION_UNI_7)) {
        actionHotKey(3);
    } else if (GC::keyActionUni(GC::ACTION_UNI_9)) {
        actionHotKey(kNoSlot);
    }
    if (GC::keyActionUni(GC::ACTION_UNI_CHAT)) {
        GC::ClearActionUni(GC::ACTION_UNI_CHAT);
        performGame(&GameScreen::cmdChatPopup);
    }
    if (held(kLeftSoft) || (GC::isTouch && held(kLeftSoftTouch))) {
        // Both twins are cleared whichever was held, so one press does not act twice.
        clearSlot(kLeftSoft);
        clearSlot(kLeftSoftTouch);
        performGame(&GameScreen::cmdInfoMe);
    }
    if (held(kRightSoft) || (GC::isTouch && held(kRightSoftTouch))) {
        clearSlot(kRightSoft);
        clearSlot(kRightSoftTouch);
        performGame(&GameScreen::cmdNextFocus);
    }
    if (GC::keyActionUni(GC::ACTION_UNI_QUICK_MENU)) {
        GC::ClearActionUni(GC::ACTION_UNI_QUICK_MENU);
        if (GC::isTouch) {
            Interface_Game::startQuickMenu();
        } else {
            actionPC(4);
        }
    }
    if (GC::isTouchNoOrPC()) {
        for (int a : {GC::ACTION_UNI_INVENTORY, GC::ACTION_UNI_QUEST, GC::ACTION_UNI_INFO, GC::ACTION_UNI_SKILL,
                      GC::ACTION_UNI_EQUIP}) {
            if (GC::keyActionUni(a)) {
                GC::ClearActionUni(a);
                // actionPC chooses the tab by this same number, so a changed ACTION_UNI value
                // needs its switch changed too.
                actionPC(static_cast<int8_t>(a));
                return;
            }
        }
        if (GC::keyActionUni(GC::ACTION_UNI_FRIEND_LIST)) {
            GC::ClearActionUni(GC::ACTION_UNI_FRIEND_LIST);
            if (const auto game = CanvasScreens::gameScr) performCommand(game->cmdFriendList);
        }
    }
}

// The direction pressed last wins. Each new press gets the next stamp from indexkey: hold 0 (stamp
// 0), add 2 (stamp 1) and 2 steers; let go of 2 and its stamp returns to -1, so 0 steers again. Of
// two pressed in the same frame, the higher number wins.
void Player::setKeyMoveNew() {
    int best = -1, bestStamp = -1;
    bool any = false;
    for (int d = 0; d < 4; ++d) {
        // Taken for every direction each frame, so a tap counts once.
        const bool tapped = GC::takeMoveTap(d);
        if (GC::keyMove(d) || tapped) {
            any = true;
            if (mindexkey[d] == -1) mindexkey[d] = indexkey++;
            if (mindexkey[d] > bestStamp) {
                bestStamp = mindexkey[d];
                best = d;
            }
        } else {
            mindexkey[d] = -1;
        }
    }
    if (!any) {
        // With every stamp back at -1 the counter can restart without making an old press look
        // newer.
        indexkey = 0;
        return;
    }
    // The loop number is used as a DIR_ value, so those four constants must stay within 0 to 3.
    setKeyMoveNew(best);
}

// Only the vertical speed differs on sea maps. Up and down leave Dir as it was.
void Player::setKeyMoveNew(int valuemax) {
    const int v = LoadMap::specMap == LoadMap::MAP_SEA ? vMaxYSea : vMax;
    switch (valuemax) {
        case DIR_LEFT:
            Action = AC_MOVE;
            vx = -vMax;
            vy = 0;
            Dir = DIR_LEFT;
            break;
        case DIR_RIGHT:
            Action = AC_MOVE;
            vx = vMax;
            vy = 0;
            Dir = DIR_RIGHT;
            break;
        case DIR_UP:
            Action = AC_MOVE;
            vx = 0;
            vy = -v;
            break;
        case DIR_DOWN:
            Action = AC_MOVE;
            vx = 0;
            vy = v;
            break;
        default: break;
    }
}

// A press clears the keys and the pointer even without an own player to act.
void Player::setActionHotKey(int index) {
    if (const auto me = own()) {
        me->actionHotKey(index);
    } else {
        GC::clearAll();
    }
}

void Player::setActionHotKeyBuff(int index) {
    if (const auto me = own()) {
        me->actionHotKeyBuff(index);
    } else {
        GC::clearAll();
    }
}

void Player::actionHotKey(int index) {
    GC::clearAll();
    if (index == kNoSlot) return;
    if (isGhost) {
        // A ghost's press is sent on and has no local effect besides this list of the last four,
        // where a fifth drops the oldest.
        vecGhostInput.push_back(index);
        while (vecGhostInput.size() > 4) vecGhostInput.erase(vecGhostInput.begin());
        WorldRequests::ghost(index);
        return;
    }
    if (Action == AC_FIRE || Action == AC_DIE || Hp <= 0) return;
    const auto hot = slotOf(currentTab, index);
    if (!hot) return;
    if (hot->itemcur) {
        ItemRequests::Use_Item(hot->itemcur->ID, hot->itemcur->typeObject);
        return;
    }
    // A buff starts at once. A refused buff falls through with the attack skills to setFireObject,
    // which needs a focus.
    if (hot->skill && hot->skill->isBuff && !LoadMap::mapLang() && setSkillBuff(index, hot)) {
        beginPlayerFire(index, hot);
        return;
    }
    if (GameScreenState::objFocus) GameScreenState::objFocus->setFireObject(index);
}

// Reads its own bar and, unlike actionHotKey, has no ghost or item branch and no fallback to the
// focus.
void Player::actionHotKeyBuff(int index) {
    GC::clearAll();
    if (Action == AC_FIRE || Action == AC_DIE || Hp <= 0) return;
    if (index < 0 || index >= static_cast<int>(hotkeyBuffPlayer.size())) return;
    const auto hot = hotkeyBuffPlayer[static_cast<size_t>(index)];
    if (hot && hot->skill && !LoadMap::mapLang() && setSkillBuff(index, hot)) beginPlayerFire(index, hot);
}

void Player::actionPC(int8_t type) {
    WorldRequests::Update_Pk_Point();
    if (auto* pages = MainTab::itemPages.get()) pages->bagForTheSheet();
    const auto panel = GC::tabAllScr;
    if (panel) panel->Show(GC::gameScr);
    resetAction();
    GC::clearAll();
    // Show may leave another screen current; tabs are touched only when the panel really came up.
    if (!panel || GC::currentScreen != panel) return;
    int tab = -1;
    switch (type) {
        case 11: tab = 0; break;
        case 16: tab = 1; break;
        case 13: tab = 2; break;
        case 14: tab = 3; break;
        case 12: tab = 4; break;
        // Needs exactly six tabs; otherwise the panel stays on the tab it had, as it does for an
        // unknown type.
        case 4: tab = panel->vecTabs.size() == 6 ? 5 : -1; break;
        default: break;
    }
    if (tab < 0 || tab >= panel->vecTabs.size()) return;
    panel->idSelect = tab;
    panel->setTabSelect();
    if (panel->tabCurrent) panel->tabCurrent->beginFocus();
}

int Player::setTypeFocus(int typeObj) {
    switch (typeObj) {
        case CAT_PLAYER: return 0;
        case CAT_MONSTER: return 1;
        case CAT_NPC: return 3;
        case CAT_ITEM:
        case CAT_POTION: return 2;
        default: return -1;
    }
}

// True means pass over. Dead players stay selectable while other dead objects do not; the present
// focus is refused so that cycling moves on.
bool Player::CheckSkipFocus(const MainObject* obj) const {
    if (!obj || obj == this) return true;
    if ((obj->Action == AC_DIE || obj->isDie) && obj->typeObject != CAT_PLAYER) return true;
    return obj->isRemove || obj == GameScreenState::objFocus.get() || obj->typeObject == CAT_PET;
}

void Player::nextFocus() {
    setStart_EndAutoFire(false);
    if (Action == AC_FIRE) return;
    const auto& list = GameScreenState::vecPlayers;
    const int n = list.size();
    int k = -1;
    if (GameScreenState::objFocus) {
        for (int i = 0; i < n; ++i) {
            if (list.elementAt(i) == GameScreenState::objFocus) {
                k = i;
                break;
            }
        }
    }
    auto candidate = [&](int i) -> std::shared_ptr<MainObject> {
        const auto o = list.elementAt(i);
        if (!o || CheckSkipFocus(o.get()) || getDistance(o->x, o->y) >= wFocus) return nullptr;
        return o;
    };
    std::shared_ptr<MainObject> hit;
    // Under PK_DOSAT the rest of the list is searched for a player first, without wrapping; when
    // none is left, the second search goes round the whole list for anything but players.
    if (typePK == PK_DOSAT && k >= 0) {
        for (int i = k; i < n && !hit; ++i) {
            const auto o = candidate(i);
            if (o && o->typeObject == CAT_PLAYER) hit = o;
        }
    }
    if (!hit) {
        // Without a focus, n % n starts at 0. With 5 objects and k 3 the order is 3, 4, 0, 1, 2,
        // where 3 itself is refused by CheckSkipFocus. An empty list never reaches the modulo.
        const int start = k < 0 ? n : k;
        for (int step = 0; step < n && !hit; ++step) {
            const int i = (start + step) % n;
            const auto o = candidate(i);
            if (o && (typePK != PK_DOSAT || o->typeObject != CAT_PLAYER)) hit = o;
        }
    }
    if (!hit) return;
    GameScreenState::objFocus = hit;
    if (!GC::isTouch && GC::gameScr) GC::gameScr->center = hit->getCenterCmd();
}

void Player::nextMonster() {
    const int limit = wFocus * 3 / 2;
    std::shared_ptr<MainObject> best;
    int bestDis = limit;
    for (const auto& o : GameScreenState::vecPlayers) {
        if (!o || o->typeObject != CAT_MONSTER || o->Action == AC_DIE) continue;
        const int d = getDistance(o->x, o->y);
        // Strictly nearer, so of two equally distant monsters the first in the list stays.
        if (d < bestDis) {
            best = o;
            bestDis = d;
        }
    }
    if (best) {
        GameScreenState::objFocus = best;
        demUnFire = 0;
    } else {
        // Counts misses in a row; the old focus is kept.
        ++demUnFire;
    }
}

// Gives the six touch slots the buff skills whose Lv_RQ is not negative, in list order; a seventh
// gets none. All slots are emptied first, so skills that are gone leave nothing behind.
void Player::setHotKeyBuff() {
    if (!GC::isTouch) return;
    if (hotkeyBuffPlayer.size() != 6) hotkeyBuffPlayer.assign(6, nullptr);
    for (auto& h : hotkeyBuffPlayer) h = nullptr;
    size_t next = 0;
    for (const auto& s : vecListSkill) {
        if (next >= hotkeyBuffPlayer.size()) break;
        if (!s || s->Lv_RQ < 0 || s->typeSkill != Skill_Info::SKILL_BUFF) continue;
        auto hot = std::make_shared<Hotkey>();
        auto ms = std::make_shared<MainSkill>(s->ID, s->typeEffSkill);
        ms->indexHotKey = s->indexHotKey;
        hot->setSkill(ms, s->idIcon);
        hotkeyBuffPlayer[next++] = hot;
    }
}
