/*
 * Runs the settings dialog for automatic attack, support skills and revival. setinfoAuto_Fire
 * loads the current settings into working fields, and the key and pointer handlers change only
 * those. Confirming goes through commandPointer, which copies them to value and the Player fields
 * and then saves them, so leaving the dialog without confirming does not apply the edits. paint
 * and updatePointer each compute the row layout, and the two must be kept in step.
 */
#include "world/MsgAutoFire.h"

#include <algorithm>
#include <string>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/Skill_Info.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"
#include "world/SaveRms.h"

// The confirmed marks as pairs of skill id and on or off, shared by all dialogs of this type. Null
// means none have been stored.
std::shared_ptr<MsgAutoFire::Rows> MsgAutoFire::value;

CORVESSA_STATIC_RESET(MsgAutoFire);

void MsgAutoFire::resetStatics() { value = nullptr; }

namespace {

constexpr int kRow = 28;
// idSelect counts the attack mode as 0, the support skills as 1 and revival as 2; the confirm
// command comes after them.
constexpr int kCmdRow = 3;

// An index outside the list gives an empty text, so a short translation list cannot cause a bad
// access.
std::string entry(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : "";
}

int textWidth(const std::shared_ptr<mFont>& font, const std::string& text) { return font ? font->getWidth(text) : 0; }

std::string skillName(int16_t id) {
    auto skill = Skill_Info::getSkillFromID(id);
    return skill ? skill->name : "";
}

}  // namespace

int MsgAutoFire::rowOfMode(int8_t mode) {
    // The reverse of the switch in commandPointer: modes 1, 2 and -1 are rows 0, 1 and 2. An
    // unknown mode falls back to row 0.
    if (mode == 2) return 1;
    if (mode == -1) return 2;
    return 0;
}

void MsgAutoFire::setinfoAuto_Fire() {
    fontDia = mFont::tahoma_7b_black;
    beginDia();
    cmdOK = std::make_shared<iCommand>(T::xong, CMD_OK_AUTO_FIRE, this);
    cmdList.addElement(cmdOK);
    wShowPaper = 5;
    hItem = kRow;
    wItem = 24;
    maxWShow = wDia = std::min(MotherCanvas::w, 180);
    hDia = 160;
    // The learned support skills in list order; each keeps the mark the player gave it, a
    // newly learned one starts marked on. More than the list's room are left out.
    auto rows = std::make_shared<Rows>();
    for (const auto& skill : Player::vecListSkill) {
        if (!skill || skill->typeSkill != Skill_Info::SKILL_BUFF || skill->Lv_RQ < 0) continue;
        if (static_cast<int>(rows->size()) >= MAX_BUFF) break;
        int16_t mark = 1;
        if (value) {
            for (const auto& row : *value) {
                // The saved mark is brought down to 0 or 1, because toggleBuff and the help text
                // use it as a number.
                if (row[0] == skill->ID) mark = row[1] != 0 ? 1 : 0;
            }
        }
        rows->push_back({skill->ID, mark});
    }
    if (!rows->empty()) {
        // With no support skill to list, the saved rows are edited instead, as a copy, so that
        // toggling a mark leaves value alone until the player confirms.
        editValue = rows;
    } else if (value) {
        editValue = std::make_shared<Rows>(*value);
    }
    // Icons stand three to a line, so a fourth needs one more line: the height goes from 160 to
    // 188. This must follow the choice of editValue and precede yDia, which centres the dialog by
    // its height.
    if (buffCount() > 3) hDia += kRow;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::hh - hDia / 2 - 5;
    indexBuff = 0;
    valueRevice = Player::AutoRevice != 0 ? 1 : 0;
    valueFire = rowOfMode(Player::typeAutoFireMain);
    // The measured label widths place what follows each label; the icons use xbeginBuff both when
    // drawn and when tapped.
    xbeginSkill = textWidth(fontDia, T::fire);
    xbeginBuff = textWidth(fontDia, T::buff);
    setPosCmdNew(-2, false);
}

void MsgAutoFire::showFireHelp() {
    std::string help = entry(T::mHelpAutoFire, valueFire);
    // Only the second mode names a skill in its help: the first in the player's list, if there is
    // one.
    if (valueFire == 1 && Player::vecListSkill.size() > 0 && Player::vecListSkill.elementAt(0)) {
        help += Player::vecListSkill.elementAt(0)->name;
    }
    setInfoHelp(help);
}

void MsgAutoFire::toggleBuff(int i) {
    if (i < 0 || i >= buffCount()) return;
    auto& row = (*editValue)[static_cast<size_t>(i)];
    row[1] = row[1] != 0 ? 0 : 1;
    // The row already holds its new mark here. Entries 0 to 2 of the help list belong to the
    // attack modes, so switching off shows entry 3 and switching on entry 4.
    setInfoHelp(entry(T::mHelpAutoFire, 3 + row[1]) + skillName(row[0]));
}

void MsgAutoFire::setSelect(int plus) {
    switch (idSelect) {
        case 0:
            // Keys stop at either end, while a tap in updatePointer wraps around.
            valueFire = std::clamp(valueFire + plus, 0, 2);
            showFireHelp();
            break;
        case 1:
            // A step only moves the highlight along the icons; the fire key does the toggling.
            if (buffCount() > 0) indexBuff = std::clamp(indexBuff + plus, 0, buffCount() - 1);
            break;
        case 2:
            valueRevice = valueRevice != 0 ? 0 : 1;
            setInfoHelp(T::helpAutoRevice);
            break;
        default: break;
    }
}

void MsgAutoFire::update() {
    updateSettingsDialog();
    if (cmdOK) cmdOK->isSelect = idSelect == kCmdRow;
}

void MsgAutoFire::updatekey() {
    if (const int step = rowKeys(kCmdRow)) setSelect(step);
    if (takeFire()) {
        if (idSelect == kCmdRow) {
            if (auto cmd = cmdList.elementAt(idCommand)) cmd->perform();
        } else if (idSelect == 1) {
            toggleBuff(indexBuff);
        }
    }
    // Only the confirm command answers the confirm key.
    auto keep = okCMD;
    // okCMD is swapped just for this call and put back afterwards, so the rest of the dialog keeps
    // its own command.
    okCMD = cmdOK;
    updatekeyPC();
    okCMD = keep;
}

void MsgAutoFire::updatePointer() {
    if (isClose) return;
    // With wItem at 24 this is yDia + 33, which is 10 above the first text row in paint, so the
    // touch band surrounds the text.
    const int y0 = yDia + wItem - wItem / 4 + 15;
    // One line of icons gives a = 2 and puts the revival row at y0 + 84, matching the (r + 2) rows
    // paint leaves above it.
    const int a = buffLines() + 1;
    if (GameCanvas::isPointSelect(xDia + 25, y0, wDia, kRow)) {
        valueFire = valueFire >= 2 ? 0 : valueFire + 1;
        showFireHelp();
        GameCanvas::isPointerSelect = false;
    } else if (GameCanvas::isPointSelect(xDia + 25, y0 + kRow, wDia, a * kRow)) {
        for (int i = 0; i < buffCount(); ++i) {
            const int bx = xDia + 11 + xbeginBuff + (i % 3) * (wItem + 8);
            const int by = y0 + kRow + (i / 3) * kRow - wItem / 4;
            if (GameCanvas::isPointSelect(bx, by, 36, kRow)) {
                indexBuff = i;
                toggleBuff(i);
                // The tap boxes are 36 wide but only 32 apart, so neighbours overlap. Stopping at
                // the first hit keeps one tap from toggling two skills.
                break;
            }
        }
        // The tap is used up even when it lands between two icons, before the base dialog gets its
        // turn.
        if (buffCount() > 0) GameCanvas::isPointerSelect = false;
    } else if (GameCanvas::isPointSelect(xDia + 15, y0 + a * kRow + kRow, wDia, kRow)) {
        valueRevice = valueRevice != 0 ? 0 : 1;
        setInfoHelp(T::helpAutoRevice);
        GameCanvas::isPointerSelect = false;
    }
    MsgDialog::updatePointer();
}

void MsgAutoFire::commandPointer(int index, int subIndex) {
    if (index != CMD_OK_AUTO_FIRE) {
        MsgDialog::commandPointer(index, subIndex);
        return;
    }
    isClose = true;
    switch (valueFire) {
        case 0:
            Player::typeAutoFireMain = 1;
            // A running auto attack switches to the new mode, but other values stay as they are:
            // with AutoFireCur at -1, confirming does not start an attack.
            if (Player::AutoFireCur == 2) Player::AutoFireCur = 1;
            break;
        case 1:
            Player::typeAutoFireMain = 2;
            if (Player::AutoFireCur == 1) Player::AutoFireCur = 2;
            break;
        default:
            Player::typeAutoFireMain = -1;
            Player::AutoFireCur = -1;
            break;
    }
    if (editValue) {
        // Stored as a fresh copy, so later edits to editValue cannot reach the confirmed marks.
        value = std::make_shared<Rows>(*editValue);
        // Worked out anew from the marks: 1 as soon as one skill is on, 0 when all are off.
        Player::typeAutoBuff = 0;
        for (const auto& row : *value) {
            if (row[1] != 0) Player::typeAutoBuff = 1;
        }
    }
    Player::AutoRevice = static_cast<int8_t>(valueRevice);
    // Comes last so that the settings above already hold their new values when they are saved.
    if (CanvasScreens::saveRms) CanvasScreens::saveRms->SaveAutoFire();
}

void MsgAutoFire::paintSelect(mGraphics& g, int x, int y, int w, int h) {
    g.setColor(LOR_FOCUS);
    g.fillRect(x, y, w, h);
}

void MsgAutoFire::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    paintPaper(g, paperX(), yDia, wShowPaper, hDia, maxWShow, PAPER_NORMAL);
    clipPaper(g);
    paintTitleBand(g, xDia + 10, yDia + 12, wDia - 20, 16, 0xF3B74E);
    paintTitle(g, T::setting, xDia + wDia / 2, yDia + 15, 6);
    const int c = xDia + 15;
    const int y = yDia + 15 + kRow;
    const int r = buffLines();
    const int y2 = y + (r + 2) * kRow;
    if (CanvasDisplay::isTouchNoOrPC() && idSelect < kCmdRow) {
        const int tops[3] = {y, y + kRow, y2};
        // The highlight of the support row grows with its icon lines: one line gives 56, against
        // 28 for the other rows.
        const int h = idSelect == 1 ? (r + 1) * kRow : kRow;
        paintSelect(g, xDia + miniItem, tops[idSelect] - kRow / 4 - 1, wDia - 2 * miniItem, h);
    }
    auto brown = mFont::tahoma_7b_brown;
    if (brown) brown->drawString(g, T::fire, c, y, mFont::LEFT);
    Font3dColor(g, " " + entry(T::mAutoFire, valueFire), c + xbeginSkill, y, mFont::LEFT, 0, 7);
    if (brown) brown->drawString(g, T::buff, c, y + kRow, mFont::LEFT);
    if (buffCount() > 0) {
        for (int i = 0; i < buffCount(); ++i) {
            const auto& row = (*editValue)[static_cast<size_t>(i)];
            // This is the icon's centre. For i = 4 the column and line are both 1, which puts it
            // 44 right of the label's end and 62 below y.
            const int ix = c + xbeginBuff + (i % 3) * (wItem + 8) + wItem / 2;
            const int iy = y + kRow + (i / 3) * kRow + wItem / 4;
            if (auto skill = Skill_Info::getSkillFromID(row[0])) {
                auto icon = Skill_Info::getImage(skill->idIcon);
                if (icon && icon->img) g.drawImage(icon->img, ix, iy, mGraphics::HCENTER | mGraphics::VCENTER);
            }
            // A skill that is switched off stays visible under an overlay, so it can still be
            // picked and switched on again.
            if (row[1] == 0 && fraDelay2) {
                fraDelay2->drawFrame(0, ix, iy, mGraphics::TRANS_NONE, mGraphics::HCENTER | mGraphics::VCENTER, g);
            }
            if (idSelect == 1 && i == indexBuff) {
                g.setColor(0xFFFFFF);
                g.drawRect(ix - 29 / 2, iy - 14, 29, 28);
                g.setColor(0x000000);
                g.drawRect(ix - 27 / 2, iy - 13, 27, 26);
            }
        }
    } else if (mFont::tahoma_7_black) {
        mFont::tahoma_7_black->drawString(g, " " + T::buffnull, c + xbeginBuff, y + kRow, mFont::LEFT);
    }
    if (imgBorderCombo) g.drawImage(imgBorderCombo, xDia + 20, y2 + 5, mGraphics::HCENTER | mGraphics::VCENTER);
    if (valueRevice == 1 && fraCheck) {
        fraCheck->drawFrame(2, xDia + 20, y2 + 5, mGraphics::TRANS_NONE, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    if (brown) brown->drawString(g, T::autoRevice, xDia + 30, y2, mFont::LEFT);
    paintInfoHelp(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    CanvasDisplay::resetTrans(g);
}
