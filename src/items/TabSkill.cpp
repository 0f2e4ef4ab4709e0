/*
 * Lists the player's learned skills group by group under captions, lets the user pick one by key
 * or tap, and opens the menu that puts it on a hot key. beginFocus sorts the skills into one flat
 * list and works out each group's caption row and first index. Input, scrolling and painting then
 * convert between screen rows and list indexes with changeValue and captionsBefore. Those tables
 * are static, so pages share what the last focused one computed, and beginFocus has to run before
 * rows are read. A new selection goes through getSkillCur, which refreshes the commands and the
 * scrolling name.
 */
#include "items/TabSkill.h"

#include <algorithm>
#include <string>

#include "base/StaticState.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/ItemPictures.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

std::shared_ptr<iCommand> TabSkill::cmdSetPoint;
std::shared_ptr<iCommand> TabSkill::cmdSetHotKey;
TabSkill::Skills TabSkill::vecListSkillPaint;
int TabSkill::numVecListSkillPaint = 0;
int TabSkill::numActiveSkill = 0, TabSkill::numFruitSkill = 0, TabSkill::numBuffSkill = 0,
    TabSkill::numPassiveSkill = 0, TabSkill::numSpiritSkill = 0, TabSkill::numJobSkill = 0;
int TabSkill::indexFruit = 0, TabSkill::indexBuff = 0, TabSkill::indexPassive = 0, TabSkill::indexSpirit = 0,
    TabSkill::indexJob = 0;
int TabSkill::indexFruitSkill = 0, TabSkill::indexBuffSkill = 0, TabSkill::indexPassiveSkill = 0,
    TabSkill::indexSpiritSkill = 0, TabSkill::indexJobSkill = 0;

CORVESSA_STATIC_RESET(TabSkill);

namespace {

constexpr int kSkillIcon = 3;
constexpr int kScrollColor = 0x866C4E;
constexpr int kSelectColor = 0xFAF3D4;
constexpr int kSeaMap = 4;
constexpr int kGauge = 22;

// The five groups after the active one, in display order.
struct Group {
    // These point at the page's static counters, so beginFocus can fill and the other methods can
    // read the groups in one loop.
    int* count;
    int* row;
    int* first;
    // Held by address: the text is read when it is drawn, and captionOf recognises the passive
    // group by comparing this pointer.
    const std::string* caption;
};
// The order must match groupOf: entry i describes group i + 1, and beginFocus pairs them by that
// offset. Reordering only one of them would put skills under the wrong caption.
const Group kLater[] = {
    {&TabSkill::numFruitSkill, &TabSkill::indexFruit, &TabSkill::indexFruitSkill, &T::skillFruit},
    {&TabSkill::numBuffSkill, &TabSkill::indexBuff, &TabSkill::indexBuffSkill, &T::skillBuff},
    {&TabSkill::numPassiveSkill, &TabSkill::indexPassive, &TabSkill::indexPassiveSkill, &T::skillPassive},
    {&TabSkill::numSpiritSkill, &TabSkill::indexSpirit, &TabSkill::indexSpiritSkill, &T::skillSpirit},
    {&TabSkill::numJobSkill, &TabSkill::indexJob, &TabSkill::indexJobSkill, &T::skillJob},
};

// 0 active, 1 fruit, 2 buff, 3 passive, 4 spirit, 5 job; -1 no group.
int groupOf(const Skill_Info& s) {
    // The fruit type is tested before the skill type, so a passive skill of a power fruit lands in
    // group 1, not in group 3.
    if (s.typeFruit == Skill_Info::POWER_FRUIT) return 1;
    if (s.typeFruit == Skill_Info::FRUIT_SPIRIT) return 4;
    switch (s.typeSkill) {
        case Skill_Info::SKILL_ACTIVE:
        // An active skill with a fruit type other than the two above and FRUIT_NONE gets no group,
        // and beginFocus leaves it out of the book.
        case Skill_Info::SKILL_ACTIVE_SEA: return s.typeFruit == Skill_Info::FRUIT_NONE ? 0 : -1;
        case Skill_Info::SKILL_BUFF: return 2;
        case Skill_Info::SKILL_PASSIVE: return 3;
        case Skill_Info::SKILL_JOB: return 5;
        default: return -1;
    }
}

std::string captionOf(const Group& g) {
    if (g.caption == &T::skillPassive) {
        // Only this caption carries numbers: with 2 passive skills listed and Player::numPassive
        // at 5 it ends in ": 2/5".
        return T::skillPassive + ": " + std::to_string(TabSkill::numPassiveSkill) + "/" +
               std::to_string(Player::numPassive);
    }
    return *g.caption;
}

}  // namespace

void TabSkill::resetStatics() {
    cmdSetPoint = nullptr;
    cmdSetHotKey = nullptr;
    vecListSkillPaint = {};
    numVecListSkillPaint = 0;
    // Rows have to return to 0 here because beginFocus writes them for non-empty groups only.
    // changeValue looks at the row alone, so an old row of a group that is now empty would shift
    // the indexes below it.
    for (int* v : {&numActiveSkill, &numFruitSkill, &numBuffSkill, &numPassiveSkill, &numSpiritSkill, &numJobSkill,
                   &indexFruit, &indexBuff, &indexPassive, &indexSpirit, &indexJob, &indexFruitSkill, &indexBuffSkill,
                   &indexPassiveSkill, &indexSpiritSkill, &indexJobSkill}) {
        *v = 0;
    }
}

TabSkill::TabSkill(const std::string& name) : marName(0) {
    nameTab = name;
    initCmd();
    indexIconTab = kSkillIcon;
    // The height of one row, caption or skill; each conversion between rows and pixels on this
    // page uses it.
    wItemCur = isBigScreen ? 36 : 32;
    marName = MarqueeText(wCur + (CanvasDisplay::isSmallScreen ? 4 : 0) - 2 * miniItem - 39);
}

void TabSkill::initCmd() {
    // The commands are static but carry this page as their target, so the page that ran this last
    // receives them.
    cmdSetPoint = std::make_shared<iCommand>(T::congDiem, CMD_SET_POINT, this);
    cmdSetHotKey = std::make_shared<iCommand>(T::cmdHotKey, CMD_HOT_KEY, this);
}

int TabSkill::captionsBefore(int index) {
    int g = 0;
    for (const Group& grp : kLater) {
        // A group on row 0 is not counted, as that row is already the fixed 1 which callers add.
        // With 3 active skills, 2 buffs and 1 passive, the buffs start at index 3, so index 3
        // gives 1 and index 5 gives 2.
        if (*grp.count > 0 && *grp.row > 0 && *grp.first <= index) g++;
    }
    return g;
}

int TabSkill::changeValue(int row) {
    int g = 0;
    for (const Group& grp : kLater) {
        if (*grp.row > 0 && *grp.row < row) g++;
    }
    // Takes off row 0 and the captions above this row. In a book of 3 active, 2 buff and 1 passive
    // skills the captions stand on rows 0, 4 and 7, so row 5 gives 5 - 1 - 1 = 3, the first buff.
    // Caption row 4 also gives 3, the skill below it, and row 0 gives -1; callers must handle
    // captions and out-of-range results themselves.
    return row - 1 - g;
}

std::string TabSkill::firstCaption() {
    if (numActiveSkill > 0) return T::skillActive;
    for (const Group& grp : kLater) {
        if (*grp.count > 0) return captionOf(grp);
    }
    // An empty book still shows a caption, the active one.
    return T::skillActive;
}

void TabSkill::beginFocus() {
    // Forgetting the selection makes getSkillCur build the commands again, even when the same
    // skill ends up selected.
    skillCur.reset();
    resetStatics();
    // resetStatics has just dropped the shared commands, so they are made again for this page.
    initCmd();
    Skills groups[6];
    for (const auto& s : Player::vecListSkill) {
        // Level -1 keeps a skill out of the book; level 0 is listed, though commandPointer refuses
        // it a hot key.
        if (!s || s->Lv_RQ == -1) continue;
        const int g = groupOf(*s);
        if (g >= 0) groups[g].addElement(s);
    }
    numActiveSkill = groups[0].size();
    for (int i = 0; i < 5; ++i) *kLater[i].count = groups[i + 1].size();
    for (const auto& grp : groups) {
        for (const auto& s : grp) vecListSkillPaint.addElement(s);
    }
    // Without active skills the first group opens the book on row 0, under its own caption.
    int r = numActiveSkill > 0 ? numActiveSkill + 1 : 0;
    // r counts rows and s counts skills; r runs ahead by one for each caption. With 3 active, 2
    // buff and 1 passive skills the buffs get row 4 and index 3, the passive one gets row 7 and
    // index 5.
    int s = numActiveSkill;
    int nonEmpty = numActiveSkill > 0 ? 1 : 0;
    for (const Group& grp : kLater) {
        if (*grp.count == 0) continue;
        *grp.row = r;
        *grp.first = s;
        r += *grp.count + 1;
        s += *grp.count;
        nonEmpty++;
    }
    numVecListSkillPaint = vecListSkillPaint.size();
    // The scroll range is the height of all rows plus a margin, less the visible height, and never
    // negative. Six skills in three groups with 36-pixel rows, miniItem 10 and hCur 200 give 36 *
    // 9 + 30 - 200 = 154.
    const int limit = std::max(0, wItemCur * (nonEmpty + numVecListSkillPaint) + 3 * miniItem - hCur);
    list = ListNew(xCurBegin, yCurBegin, wCur, hCur, 0, 0, limit, true);
    cmxLast = 0;
    scrSkill.setInfo(miniItem + wCur + xCurBegin, yCurBegin + miniItem / 2, hCur - 2 * miniItem, kScrollColor);
    isShowInfo = false;
    timeShowInfo = 0;
    if (CanvasDisplay::isTouchNoOrPC()) {
        IdSelect = 0;
        getSkillCur();
    } else {
        // Nothing is selected on this branch until the user taps a row.
        IdSelect = -1;
        setPosCmd(nullptr);
    }
}

void TabSkill::getSkillCur() {
    // An index outside the list, as in an empty book, leaves the current selection untouched.
    if (IdSelect < 0 || IdSelect >= numVecListSkillPaint) return;
    const auto s = vecListSkillPaint.elementAt(IdSelect);
    if (!s || s->Lv_RQ == -1) {
        skillCur.reset();
        return;
    }
    // The same skill again keeps its commands and lets its name scroll on instead of starting
    // over.
    if (s == skillCur) return;
    skillCur = s;
    setPosCmd(s->getActionInven());
    marName.setdata(s->name, mFont::tahoma_7b_black);
}

void TabSkill::setPosCmd(const std::shared_ptr<CommandList>& cmds) {
    left.reset();
    center.reset();
    okCMD.reset();
    menuCMD.reset();
    vecCmd.removeAllElements();
    // With no list the page is left without commands, since the old ones were cleared above.
    if (!cmds) return;
    if (CanvasDisplay::isTouch) {
        const int n = cmds->size();
        static constexpr int docks[] = {POS_CENTER, POS_LEFT, POS_RIGHT};
        for (int i = 0; i < n; ++i) {
            auto cmd = cmds->elementAt(i);
            if (!cmd) continue;
            // The first three commands get fixed places in the order centre, left, right; further
            // ones keep the position they came with.
            vecCmd.addElement(i < 3 ? setPosCMD(cmd, docks[i]) : cmd);
        }
        okCMD = cmds->elementAt(0);
        menuCMD = cmds->elementAt(1);
    } else {
        // Without touch vecCmd stays empty, so paint draws none of these as buttons on the page.
        center = cmds->elementAt(0);
        left = cmds->elementAt(1);
    }
}

void TabSkill::commandPointer(int index, int subIndex) {
    if (index == CMD_HOT_KEY) {
        const auto s = skillCur;
        if (!s || s->Lv_RQ <= 0) return;
        const bool sea = LoadMap::specMap == kSeaMap;
        // Sea skills are accepted only on the sea map and ordinary active ones only elsewhere; the
        // other skill types pass on both.
        if ((sea && s->typeSkill == Skill_Info::SKILL_ACTIVE) ||
            (!sea && s->typeSkill == Skill_Info::SKILL_ACTIVE_SEA)) {
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::khongdungduocmapnay);
            return;
        }
        auto entries = std::make_shared<Menu::CommandList>();
        std::vector<int> slots = {0, 1, 3, 4};
        // Slot 2 holds the basic attack.
        if (CanvasDisplay::isTouch) slots.push_back(5);
        for (int slot : slots) {
            std::string key;
            if (CanvasDisplay::isTouch) {
                key = std::to_string(slot + 1);
            } else if (TField::isQwerty) {
                key = slot < static_cast<int>(T::mKeyQty.size()) ? T::mKeyQty[static_cast<size_t>(slot)] : "";
            } else {
                // Slots 0, 1, 3 and 4 show as keys 1, 3, 7 and 9, while the touch numbering above
                // shows them as 1, 2, 4 and 5.
                key = std::to_string(2 * slot + 1);
            }
            // The slot travels as the subIndex and comes back to this method with
            // CMD_HOT_KEY_SLOT.
            entries->addElement(std::make_shared<iCommand>(T::keys + " " + key, CMD_HOT_KEY_SLOT, slot, this));
        }
        if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
        CanvasScreens::menu->startAt(entries, 2, T::cmdHotKey);
    } else if (index == CMD_HOT_KEY_SLOT) {
        // The skill is read again when the slot is chosen, so the one selected at that moment is
        // bound.
        const auto s = skillCur;
        if (!s) return;
        auto hot = std::make_shared<MainSkill>(s->ID, int16_t{-1});
        hot->indexHotKey = s->indexHotKey;
        hot->idIcon = s->idIcon;
        hot->isBuff = s->typeSkill == Skill_Info::SKILL_BUFF;
        Player::setHotKey(subIndex, hot, nullptr);
        Interface_Game::timePaintIconSkill = 100;
    }
    // Spending skill points is not offered on this page: no command list carries cmdSetPoint.
}

void TabSkill::update() {
    list.moveCamera();
    scrSkill.setYScrool(list.cmx, list.cmxLim);
    const bool moved = list.cmx != cmxLast;
    cmxLast = list.cmx;
    // Scrolling or holding the pointer down hides the information box and restarts its delay; it
    // can only come up while the list is at rest.
    if (moved || GameCanvas::isPointerDown) {
        isShowInfo = false;
        timeShowInfo = 0;
    } else if (skillCur) {
        updateShowInfo();
    }
    marName.update2();
}

void TabSkill::setPosInfo() {
    const auto s = skillCur;
    if (!s || s->Lv_RQ == -1) return;
    s->setVecInfo(s->wInfo);
    MainTab::setPosInfo(s, xCurBegin + wTab, yCurBegin + wItemCur * (IdSelect + 1) + 2 * miniItem - list.cmx + 1);
}

void TabSkill::updatekey() {
    const int before = IdSelect;
    bool moved = false;
    if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        IdSelect--;
        moved = true;
    } else if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        IdSelect++;
        moved = true;
    } else if (GameCanvas::keyMove(0) || GameCanvas::keyMove(2)) {
        GameCanvas::ClearkeyMove(0);
        GameCanvas::ClearkeyMove(2);
        MainScreen::setTypeTab(TabScreen::TAB);
    }
    if (moved) {
        // The highest index is the count less one, so an empty book passes -1 here.
        IdSelect = resetSelect(IdSelect, numVecListSkillPaint - 1, false);
        if (IdSelect < 0) {
            skillCur.reset();
        } else if (IdSelect != before && CanvasDisplay::isTouchNoOrPC()) {
            // Puts the lower edge of the selected row at half the list's height. For index 3 with
            // one caption before it and 36-pixel rows that edge is 36 * 5 + 36 = 216, the end of
            // row 5.
            list.setToX(wItemCur * (IdSelect + 2) - hCur / 2 + wItemCur * captionsBefore(IdSelect));
            getSkillCur();
            isShowInfo = false;
        }
    }
    MainTab::updatekey();
    updatekeyPC();
}

void TabSkill::updatePointer() {
    list.update_Pos_UP_DOWN();
    if (GameCanvas::isPointerSelect && numVecListSkillPaint > 0 &&
        GameCanvas::isPoint(xCurBegin, yCurBegin, wCur, hCur)) {
        // The tap is used up even when it hits a caption or the skill already selected.
        GameCanvas::isPointerSelect = false;
        // Adding the scroll offset turns the screen position into one within the list: py 150,
        // offset 72, yCurBegin 40 and 36-pixel rows give 182 / 36 = row 5.
        const int row = (GameCanvas::py + list.cmx - yCurBegin) / wItemCur;
        bool caption = row <= 0;
        for (const Group& grp : kLater) {
            // Captions have to be sorted out first, because changeValue would turn a tap on one
            // into the skill below it.
            if (*grp.count > 0 && *grp.row == row) caption = true;
        }
        if (!caption) {
            const int index = changeValue(row);
            if (index >= 0 && index < numVecListSkillPaint && index != IdSelect) {
                IdSelect = index;
                isShowInfo = false;
                timeShowInfo = 0;
                getSkillCur();
            }
        }
    }
    iCommand::updatePointers(vecCmd);
    MainTab::updatePointer();
}

void TabSkill::setClip(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    // The clip is set in screen coordinates, before the translation that makes row 0 the origin
    // and applies the scrolling.
    g.setClip(xCurBegin + 2, yCurBegin + 1, wCur - 4, hCur - miniItem - 2);
    g.translate(xCurBegin, yCurBegin - list.cmx);
}

void TabSkill::paintSelect(mGraphics& g) {
    // Row 0 is the first caption, hence the 1; the other captions above the skill are added to its
    // index.
    const int y = wItemCur * (1 + IdSelect + captionsBefore(IdSelect));
    g.setColor(kSelectColor);
    g.fillRect(miniItem / 2, y, 1, wItemCur);
    g.fillRect(wCur - miniItem / 2 - 1, y, 1, wItemCur);
    g.fillRect(miniItem / 2 + 1, y - 1, wCur - miniItem - 1, 1);
    g.fillRect(miniItem / 2 + 1, y + wItemCur, wCur - miniItem - 1, 1);
}

void TabSkill::paint(mGraphics& g) {
    ItemPictures::gI().need();
    CanvasDisplay::resetTrans(g);
    paintRect(g, xCurBegin, yCurBegin, wCur, hCur - miniItem, BOR_NO, 4);
    g.saveCanvas();
    setClip(g);
    Font3dWhite(g, firstCaption(), miniItem, wItemCur / 2 - 2, mFont::LEFT);
    const bool shown = MainScreen::setCurTypetab(1);
    if (IdSelect >= 0 && IdSelect < numVecListSkillPaint && shown) paintSelect(g);
    // These bounds only save drawing. Skills outside them are skipped, but the loop still visits
    // them so that y stays in step with the rows.
    const int from = changeValue(list.cmx / wItemCur);
    const int to = changeValue(list.cmx / wItemCur + hCur / wItemCur + 1);
    int y = wItemCur;
    for (int i = 0; i < numVecListSkillPaint; ++i) {
        for (const Group& grp : kLater) {
            // The group that opens the book has row 0 and is passed over here, as its caption was
            // drawn above.
            if (*grp.count > 0 && *grp.row > 0 && *grp.first == i) {
                Font3dWhite(g, captionOf(grp), miniItem, y + wItemCur / 2 - 6, mFont::LEFT);
                y += wItemCur;
            }
        }
        const auto s = vecListSkillPaint.elementAt(i);
        if (s && i >= from && i <= to) {
            s->paint(g, miniItem + wItemCur / 2, y + wItemCur / 2);
            const int xName = 2 * miniItem + wItemCur;
            const std::string name = s->Lv_RQ >= Skill_Info::maxLv ? s->name + " " + T::max : s->name;
            const auto font = s->Lv_RQ < 0 ? mFont::tahoma_7b_blue : mFont::tahoma_7b_white;
            if (i == IdSelect && shown && marName.isRun) {
                const int cx = g.getTranslateX(), cy = g.getTranslateY();
                // setClip takes screen coordinates, so the current translation is added. The
                // list's own clip must be put back afterwards, or the following rows would be cut
                // to this name's box.
                g.setClip(xName + cx, y + cy, marName.maxW - 1, wItemCur);
                font->drawString(g, name, xName - marName.xplus, y + miniItem / 2 + 1, mFont::LEFT);
                setClip(g);
            } else {
                font->drawString(g, name, xName, y + miniItem / 2 + 1, mFont::LEFT);
            }
            const int yLv = y + miniItem / 2 + CanvasDisplay::hText + 1;
            std::string lvLine;
            bool bar = false;
            // The second line depends on the kind: fruit skills show a fixed text, buffs and
            // passives their level and type, the rest their level with progress, as a bar or, on
            // small screens, as a percentage.
            if (s->typeFruit == Skill_Info::POWER_FRUIT || s->typeFruit == Skill_Info::FRUIT_SPIRIT) {
                const bool fruit = s->typeFruit == Skill_Info::POWER_FRUIT;
                lvLine = s->typeSkill == Skill_Info::SKILL_ACTIVE    ? (fruit ? T::powerFruitA : T::fruitSpiritA)
                         : s->typeSkill == Skill_Info::SKILL_PASSIVE ? (fruit ? T::powerFruitP : T::fruitSpiritP)
                                                                     : (fruit ? T::powerFruitB : T::fruitSpiritB);
            } else if (s->typeSkill == Skill_Info::SKILL_BUFF || s->typeSkill == Skill_Info::SKILL_PASSIVE) {
                lvLine = T::Lv + ": " + std::to_string(s->Lv_RQ) + " " + s->getStrType();
            } else if (s->Lv_RQ < Skill_Info::maxLv && !CanvasDisplay::isSmallScreen) {
                lvLine = T::Lv + ": " + std::to_string(s->Lv_RQ);
                bar = true;
            } else if (s->Lv_RQ < Skill_Info::maxLv) {
                lvLine = T::Lv + ": " + std::to_string(s->Lv_RQ) + "+" + MainItem::strGetPercent(s->percentLv, 1);
            } else {
                lvLine = T::maxLv;
            }
            mFont::tahoma_7_green->drawString(g, lvLine, xName, yLv, mFont::LEFT);
            if (bar) {
                Interface_Game::PaintHPMP(g, 3, s->percentLv, 1000, miniItem + 2 * wItemCur, yLv, 0, 2 * miniItem,
                                          wCur / 2, -1, false, 0, false, 0);
            }
            const int p = s->phanTramFruitSkill;
            if (p > 0 && AvMain::imgLvFruitSkill) {
                // The gauge fills from the bottom: 1 gives 1 pixel, 50 gives 11 and 99 gives 20,
                // so the full 22 appear only from 100 on.
                const int h = p < 100 ? p / 5 + 1 : kGauge;
                g.drawRegion(AvMain::imgLvFruitSkill, 0, kGauge - h, kGauge, h, mGraphics::TRANS_NONE,
                             static_cast<float>(miniItem + wItemCur / 2), static_cast<float>(y + wItemCur / 2 + 11),
                             mGraphics::HCENTER | mGraphics::BOTTOM);
            }
        }
        y += wItemCur;
    }
    // The list's clip ends here, so the scroll bar, information box and commands are not cut by
    // it.
    g.restoreCanvas();
    CanvasDisplay::resetTrans(g);
    if (shown) {
        if (list.cmxLim > 0) scrSkill.paint(g);
        if (isShowInfo && skillCur) {
            const bool lv =
                skillCur->typeSkill == Skill_Info::SKILL_ACTIVE || skillCur->typeSkill == Skill_Info::SKILL_ACTIVE_SEA;
            ShowInfo(g, skillCur, nullptr, 0, xInfo, yInfo, lv, nullptr, 0);
        }
        if (CanvasScreens::getShowCmd()) {
            for (const auto& cmd : vecCmd) {
                if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
            }
        }
    }
    MainTab::paint(g);
}
