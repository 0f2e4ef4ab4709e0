/*
 * Shows the player's active skills as a scrolling list and asks the server to upgrade one with
 * fruit. The constructor gathers the skills, lays out the list, buttons and two slots, and leaves
 * the slots empty. Keys and taps change IdSelect, which getItemCurNew clamps before it loads the
 * skill's name into the marquee. The insert and upgrade commands only send requests: the first
 * uses the selected row, the second whatever slot 0 holds. Both input methods do nothing while
 * Step is not 0, and update and paint do nothing while inBehind is set.
 */
#include "workshop/ScreenUpgradeSkillFruit.h"

#include <algorithm>
#include <string>

#include "base/StaticState.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/Skill_Info.h"
#include "scene/Interface_Game.h"
#include "ui/EffectView.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/SplitScreen.h"
#include "workshop/WorkshopRequests.h"
#include "world/Player.h"
#include "world/MainObject.h"

namespace {

constexpr int kSelectFill = 0xE0C088;
constexpr int kRowLine = 0xDDC39D;

}  // namespace

std::shared_ptr<ScreenUpgradeSkillFruit> ScreenUpgradeSkillFruit::instance;

ScreenUpgradeSkillFruit::ScreenUpgradeSkillFruit() : vecSkill("ScreenUpgradeSkillFruit.vecSkill"), marName(0) {
    typeRebuild = SplitScreen::RE_FRUIT_SKILL;
    nameScreen = T::upgradeFruitSkill;
    Step = 0;
    lech = 10;
    w = 290;
    h = 180;
    wInven = 145;
    hInven = 150;
    wItem = CanvasDisplay::isTouch ? 28 : 24;
    // The size is cut to the canvas before the position is worked out, because x and y centre the
    // window from the final w and h.
    w = std::min(w, MotherCanvas::w);
    h = std::min(h, MotherCanvas::h - 2 * CanvasDisplay::hCommand);
    x = MotherCanvas::hw - w / 2;
    y = MotherCanvas::hh - h / 2 + 5;
    xInven = x + 5;
    yInven = y + 20;
    xTiLe = x + wInven + 9;

    // The list keeps shared pointers to the player's records, not copies of them. Skills that are
    // not active or have a negative Lv_RQ get no row, so a row number is not an index into
    // Player::vecListSkill.
    for (const auto& skill : Player::vecListSkill) {
        if (skill && skill->typeSkill == Skill_Info::SKILL_ACTIVE && skill->Lv_RQ >= 0) vecSkill.addElement(skill);
    }
    // Must follow the filling of vecSkill, since the scroll limit comes from the row count. With
    // 34-pixel rows and a height of 150, five rows give 170 - 150 + 10 = 30, while four give -4,
    // which becomes 0.
    list =
        ListNew(x, y + 30, w, hInven, wItemCur, skillCount(), std::max(0, skillCount() * wItemCur - hInven + 10), true);

    cmdClose = std::make_shared<iCommand>(T::close, CMD_FRUIT_CLOSE, this);
    cmdBovao = std::make_shared<iCommand>(T::bovao, CMD_FRUIT_BOVAO, this);
    cmdUpgrade = std::make_shared<iCommand>(T::Upgrade, CMD_FRUIT_UPGRADE, this);
    const int free = freeWidth();
    // Touch screens get placed buttons in vecCmd, which paint and updatePointer walk. Without
    // touch the same three commands go to the left, centre and right key places and vecCmd gets
    // none of them here.
    if (CanvasDisplay::isTouch) {
        cmdUpgrade->setPos(x + wInven + wItem / 2 + free / 2, y + h - iCommand::hButtonCmdNor / 2 - 5, nullptr,
                           cmdUpgrade->caption);
        cmdClose->setPos(x + w - 15, y + 3, MainTab::fraCloseTab, "");
        setPosCMD(cmdBovao, POS_LEFT);
        vecCmd.addElement(cmdClose);
        vecCmd.addElement(cmdUpgrade);
        vecCmd.addElement(cmdBovao);
        if (CanvasDisplay::isTouchAndKey()) {
            backCMD = cmdClose;
            menuCMD = cmdBovao;
            okCMD = cmdUpgrade;
        }
    } else {
        right = cmdClose;
        left = cmdBovao;
        center = cmdUpgrade;
    }

    const int slotX = x + wInven + free / 6;
    const int slotY = y + h / 2 - wItem / 2;
    // Both slots share one height, and the second lies four sixths of the free width to the right
    // of the first.
    posUp = {{slotX, slotY}, {slotX + (free / 6) * 4, slotY}};
    // The name's room is the list width less the icon cell and a margin: 145 - 34 - 10 = 101
    // pixels.
    marName = MarqueeText(wInven - wItemCur - 10);
    begin();
}

void ScreenUpgradeSkillFruit::begin() { mItemUpgrade.assign(2, nullptr); }

// ---- commands ----

void ScreenUpgradeSkillFruit::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        case CMD_FRUIT_CLOSE: closeScreen(); return;
        case CMD_FRUIT_BOVAO:
            // IdSelect is -1 after a tap on an empty part of the list, so the row is tested before
            // it is used. The request leaves the slots as they are.
            if (isRow(IdSelect)) {
                const auto& skill = vecSkill.elementAt(IdSelect);
                if (skill) WorkshopRequests::Fruit_Upgrade(9, skill->ID, MainObject::CAT_ITEM_SKILL, 0);
            }
            return;
        case CMD_FRUIT_UPGRADE:
            // Names the item in slot 0 rather than the selected row, so moving the selection does
            // not change what is upgraded. With an empty slot nothing is sent.
            if (const auto main = slot(0)) WorkshopRequests::Fruit_Upgrade(12, main->ID, main->typeObject, 0);
            return;
        default: return;
    }
}

// ---- selection ----

void ScreenUpgradeSkillFruit::getItemCurNew() {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // An empty list therefore yields 0, and the row test then returns.
    IdSelect = std::clamp(IdSelect, 0, std::max(skillCount() - 1, 0));
    if (!isRow(IdSelect)) return;
    if (const auto& skill = vecSkill.elementAt(IdSelect)) marName.setdata(skill->name, mFont::tahoma_7b_black);
}

void ScreenUpgradeSkillFruit::updatekey() {
    // While a result plays the screen takes no keys.
    if (Step != 0) return;
    int move = 0;
    if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        move = -1;
    } else if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        move = 1;
    }
    if (move != 0) {
        IdSelect += move;
        // Aims the scroll so that the selected row sits near the middle of the list. Row 3 gives 3
        // * 34 + 17 - 75 = 44; row 0 leaves out the half row.
        list.setToX(IdSelect * wItemCur + (IdSelect > 0 ? wItemCur / 2 : 0) - hInven / 2);
        getItemCurNew();
    }
    MainScreen::updatekey();
    updatekeyPC();
}

void ScreenUpgradeSkillFruit::updatePointer() {
    if (Step != 0) return;
    list.update_Pos_UP_DOWN();
    if (GameCanvas::isPointSelect(x, y, wInven, hInven)) {
        // A tap over the list's top edge falls in the first row, as the division truncates.
        const int row = (GameCanvas::py + list.cmx - yInven) / wItemCur;
        // The row comes from the tap's height plus the scroll: 40 pixels below yInven with a
        // scroll of 30 gives 70 / 34 = row 2. A tap past the last row clears the selection.
        if (!isRow(row)) {
            IdSelect = -1;
            isShowInfo = false;
        } else {
            // Marks the tap as used before the buttons and the base screen handle the pointer
            // below.
            GameCanvas::isPointerSelect = false;
            // A tap on the row already selected acts as the insert button, so choosing and
            // inserting a skill takes two taps.
            if (row == IdSelect) {
                if (cmdBovao) cmdBovao->perform();
            } else {
                IdSelect = row;
                getItemCurNew();
            }
        }
    }
    iCommand::updatePointers(vecCmd);
    MainScreen::updatePointer();
}

// ---- per frame ----

void ScreenUpgradeSkillFruit::update() {
    if (inBehind) return;
    updateLastScreen();
    list.moveCamera();
    // The loop walks this local copy while finished effects are removed from vecEff itself.
    const auto effects = vecEff;
    for (const auto& e : effects) {
        if (!e) continue;
        e->update();
        if (e->isStop || e->isRemove) vecEff.removeElement(e);
    }
    setStep();
    marName.update2();
}

void ScreenUpgradeSkillFruit::setStep() { updateKHAM(); }

// Copies the fruit level and percentage from the record found by ID to the listed one, so the row
// shows the new values even if the two are separate objects. An empty slot 0 or an unknown ID
// changes nothing, and the search ends at the first match.
void ScreenUpgradeSkillFruit::updateNewUpgrade() {
    const auto main = slot(0);
    if (!main) return;
    const auto own = Skill_Info::getSkillFromID(main->ID);
    if (!own) return;
    for (const auto& listed : vecSkill) {
        if (!listed || listed->ID != main->ID) continue;
        listed->LvFruitSkill = own->LvFruitSkill;
        listed->phanTramFruitSkill = own->phanTramFruitSkill;
        return;
    }
}

// ---- painting ----

void ScreenUpgradeSkillFruit::clipList(mGraphics& g) const {
    // The list is painted translated to (x, y + 25 - scroll); its clip box is given there.
    g.setClip(2, list.cmx - 3, wInven + 4, hInven - miniItem + 3);
}

void ScreenUpgradeSkillFruit::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    loadImg();
    CanvasDisplay::resetTrans(g);
    paintBackGr(g);

    g.translate(x, y + 25 - list.cmx);
    // The clip's top of cmx - 3 cancels the scroll in the translation, so on screen the box stays
    // at y + 22 however far the list has moved.
    clipList(g);
    paintSkill(g);

    // The list's translation has to be undone here, as what follows is placed in screen
    // coordinates.
    CanvasDisplay::resetTrans(g);
    paintMessButton(g);
    paintEff(g, -1);
    paintPosItem(g);
    paintTiLe(g);
    if (!CanvasScreens::isDialogOrMenuShow()) {
        for (const auto& c : vecCmd) {
            if (c) c->paint(g, c->xCmd, c->yCmd);
        }
    }
    MainScreen::paint(g);
    paintMoneyStrip(g);
    // Effects are painted in two passes: those for -1 before the slot items, those for 0 last,
    // over the buttons and the money strip.
    paintEff(g, 0);
}

void ScreenUpgradeSkillFruit::paintSkill(mGraphics& g) {
    const int m = miniItem;
    const int n = skillCount();
    if (isRow(IdSelect)) {
        const int top = IdSelect * wItemCur;
        g.setColor(kSelectFill);
        g.fillRect(m + 2, top + 2, wInven - 3, wItemCur - 4);
        g.fillRect(m + wInven - 1, top + 3, 1, wItemCur - 5);
    }
    // Only rows near the visible part are painted, with a spare one at each end. A scroll of 100
    // gives 100 / 34 = 2, so rows 1 to 2 + 4 + 1 = 7, cut to the last row. An empty list makes
    // last -1 and the loop does not run.
    const int first = std::max(list.cmx / wItemCur - 1, 0);
    const int last = std::min(list.cmx / wItemCur + hInven / wItemCur + 1, n - 1);
    const auto& nameFont = mFont::tahoma_7b_white;
    const auto& levelFont = mFont::tahoma_7_black;
    const int textH = nameFont ? nameFont->getHeight() : 0;
    for (int i = first; i <= last; ++i) {
        const auto& skill = vecSkill.elementAt(i);
        if (!skill) continue;
        const int top = i * wItemCur;
        skill->paint(g, m + wItemCur / 2, top + wItemCur / 2);
        g.setColor(kRowLine);
        // Each row draws the line below itself, so the first one must also draw the list's top
        // line.
        if (i == 0) {
            g.fillRect(m + 1, -1, wInven - 1, 2);
            g.fillRect(m + wInven, 0, 1, 2);
        }
        g.fillRect(m + 1, top + wItemCur - 1, wInven - 1, 2);
        g.fillRect(m + wInven, top + wItemCur, 1, 2);

        const int nameX = m + wItemCur + m;
        const int nameY = top + m / 2 + 1;
        if (nameFont) {
            if (i == IdSelect && marName.isRun) {
                // The running name is clipped to its own place so that it does not slide over the
                // icon. The list's clip is put back straight after, or the level text and later
                // rows would be cut to this box.
                g.setClip(nameX, top, marName.maxW, wItemCur);
                nameFont->drawString(g, skill->name, nameX - marName.xplus, nameY, mFont::LEFT);
                clipList(g);
            } else {
                nameFont->drawString(g, skill->name, nameX, nameY, mFont::LEFT);
            }
        }
        if (levelFont) {
            levelFont->drawString(g,
                                  T::lvFruit + std::to_string(skill->LvFruitSkill) + " + " +
                                      std::to_string(skill->phanTramFruitSkill) + "%",
                                  nameX, nameY + textH, mFont::LEFT);
        }
    }
}

void ScreenUpgradeSkillFruit::paintTiLe(mGraphics& g) {
    // The fruit rate the server sends (its own op) is not shown: the line always reads 50%.
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, T::tile + "50%", xTiLe, yInven, mFont::LEFT);
}

// Gives up only this shared pointer; the screen lives on while another owner holds it.
void ScreenUpgradeSkillFruit::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(ScreenUpgradeSkillFruit);
