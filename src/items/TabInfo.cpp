/*
 * Shows two levels in one page: the character's information lines and the attributes that take
 * points. Both are drawn side by side in one strip, and xcur says how far it is shifted;
 * changeLevel sets a target that update slides towards. Each level has its own camera and scroll
 * bar, which beginFocus sizes from the current number of lines, so it must run before scrolling
 * makes sense. Spending points goes from cmdSetPoint through commandPointer to WorldRequests, and
 * the numbers in Player are not changed along the way.
 */
#include "items/TabInfo.h"

#include <algorithm>

#include "base/Main_Attribute.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/ItemPictures.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainScreen.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainBuff.h"
#include "world/MainPlayer.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kScrollColor = 0x866C4E;
constexpr int kPlate = 0xD8BA89;
constexpr int kSelectLine = 0xFAF3D4;

void text(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& s, int x, int y, int align) {
    if (font) font->drawString(g, s, x, y, align);
}

int widthOf(const std::shared_ptr<mFont>& font, const std::string& s) { return font ? font->getWidth(s) : 0; }

// Null when there is no player or it is not a MainPlayer, so callers check the result before use.
MainPlayer* own() { return dynamic_cast<MainPlayer*>(GameScreenState::player.get()); }

int infoCount() {
    auto* p = own();
    return p ? p->vecAllInfo.size() : 0;
}

int attributeCount() { return static_cast<int>(Player::mAttribute.size()); }

// Gives null for a row outside the list, which lets callers pass IdSelect unchecked even after the
// rows were replaced by a shorter list.
std::shared_ptr<Main_Attribute> attributeAt(int row) {
    if (row < 0 || row >= attributeCount()) return nullptr;
    return Player::mAttribute[static_cast<size_t>(row)];
}

}  // namespace

TabInfo::TabInfo(const std::string& name) {
    speed = 20;
    mNumAttri = {1, 2, 10};
    nameTab = name;
    IdSelect = 0;
    // Has to be set before initCmd, which chooses the centre command by level.
    levelTab = LEVEL_THONGTIN;
    initCmd();
    // Just an empty list for the time being; beginFocus builds the real one from the body's size.
    listInfo = ListNew();
    indexIconTab = 2;
}

void TabInfo::updateTabAttri(const std::vector<std::shared_ptr<Main_Attribute>>& rows) { Player::mAttribute = rows; }

void TabInfo::initCmd() {
    cmdSetPoint = std::make_shared<iCommand>(T::cmdSetPoint, CMD_SET_POINT, this);
    cmdSetPoint->xCmd = MotherCanvas::w / 2;
    cmdSetPoint->yCmd = MotherCanvas::h - iCommand::hButtonCmdNor / 2;
    if (levelTab == LEVEL_TIEMNANG) {
        // With touch alone the button is not assigned, because tapping a row performs cmdSetPoint
        // directly.
        if (CanvasDisplay::isTouchNoOrPC()) {
            center = cmdSetPoint;
            okCMD = cmdSetPoint;
        }
    } else {
        center = nullptr;
        okCMD = nullptr;
    }
}

// Puts xcur at the end the slide leaves from and xto at the other, so a change in mid-slide starts
// again from the edge. The speed is reset because update raises it on each step, and initCmd
// follows because it reads the new level.
void TabInfo::changeLevel(int level) {
    if (level == LEVEL_TIEMNANG) {
        levelTab = LEVEL_TIEMNANG;
        xto = wCur;
        xcur = 0;
    } else {
        levelTab = LEVEL_THONGTIN;
        xto = 0;
        xcur = wCur;
    }
    speed = 20;
    initCmd();
}

// Starts the slide to the attribute level without setting levelTab. The level must already be
// LEVEL_TIEMNANG, as update moves xcur up towards xto on that level alone.
void TabInfo::updateChangeTabInfo() {
    xto = wCur;
    xcur = 0;
    speed = 20;
    initCmd();
}

void TabInfo::beginFocus() {
    const int hText = CanvasDisplay::hText;
    const int n = infoCount();
    const int m = attributeCount();
    // The scroll limit is the content height less the body, never below zero. With 20 lines of 12,
    // miniItem 5 and a body of 150 it is 240 + 10 - 150 = 100.
    listInfo = ListNew(xCurBegin, yCurBegin, wCur, hCur, 0, 0, std::max(0, n * hText + 2 * miniItem - hCur), true);
    listInfo.setToX(lastCam);
    // Jumps straight to the remembered position, so coming back to the page shows no scrolling.
    listInfo.cmx = listInfo.cmtoX;
    // An attribute row is four text lines high. Until this runs hItem may not be usable as a
    // divisor, which is why updatePointer checks it.
    hItem = 4 * hText;
    listAttri = ListNew(xCurBegin, yCurBegin, wCur, hCur, 0, 0,
                        std::max(0, 2 * miniItem + 3 * hText / 2 + m * hItem - hCur), true);
    scrInfo.setInfo(xCurBegin + wCur + miniItem, yCurBegin + miniItem / 2, hCur - 2 * miniItem, kScrollColor);
    scrAttri.setInfo(xCurBegin + wCur + miniItem, yCurBegin + miniItem / 2, hCur - 2 * miniItem, kScrollColor);
}

int TabInfo::headerX() const { return MainTab::xTab + (MainTab::wTab - 22) / 2; }

// Three eighths of the tab width, rounded down at each division: 100 gives 25 * 3 / 2 = 37.
int TabInfo::plateWidth() const { return (MainTab::wTab / 4 * 3) / 2; }

void TabInfo::paint(mGraphics& g) {
    ItemPictures::gI().need();
    const int x0 = headerX();
    const int W = plateWidth();
    const int yTab = MainTab::yTab;
    const bool inside = isFocusInside();
    int frame = 0;
    // Without focus neither name is marked. With focus the plate goes behind the name of the level
    // not shown, and the shown one gets the bordered font.
    if (!inside) {
        text(mFont::tahoma_7b_black, g, T::tabInfo, x0 + 7, yTab + 9, mFont::RIGHT);
        text(mFont::tahoma_7b_black, g, T::tabAttribute, x0 + 37, yTab + 9, mFont::LEFT);
    } else if (levelTab == LEVEL_THONGTIN) {
        g.setColor(kPlate);
        g.fillRect(x0 + 22, yTab + 7, W, 16);
        text(mFont::tahoma_7b_black, g, T::tabAttribute, x0 + 37, yTab + 9, mFont::LEFT);
        FontBorderColor(g, T::tabInfo, x0 + 7, yTab + 9, mFont::RIGHT, 6, 5);
        frame = 1;
    } else {
        g.setColor(kPlate);
        g.fillRect(x0 + 22 - W, yTab + 7, W, 16);
        text(mFont::tahoma_7b_black, g, T::tabInfo, x0 + 7, yTab + 9, mFont::RIGHT);
        FontBorderColor(g, T::tabAttribute, x0 + 37, yTab + 9, mFont::LEFT, 6, 5);
        frame = 2;
    }
    if (AvMain::fraTwoTab) AvMain::fraTwoTab->drawFrame(frame, x0 + 22, yTab + 15, mGraphics::TRANS_NONE, kCentre, g);
    // While points are left to spend, the mark blinks: visible for eight ticks out of ten.
    if (Player::pointAttribute > 0 && MotherCanvas::gameTick % 10 <= 7) {
        if (auto* mark = iCommand::newMark.get()) {
            if (auto pic = mark->picture()) g.drawImage(pic, x0 + 31, yTab + 9, kCentre);
        }
    }

    CanvasDisplay::resetTrans(g);
    paintRect(g, xCurBegin, yCurBegin, wCur, hCur - miniItem, BOR_NO, 4);
    // The clip is set before the translation, while coordinates still count from the screen. It
    // keeps the neighbouring level from showing outside the body.
    g.setClip(xCurBegin - 1, yCurBegin + 1, wCur + 2, hCur - miniItem - 2);
    // From here on the information level starts at x 0 and the attribute level at x wCur. Both
    // move vertically with the camera of the current level.
    g.translate(xCurBegin - xcur, yCurBegin - levelList().cmx);
    // During the slide both levels show side by side.
    paintThongTin(g);
    paintTiemNang(g);
    CanvasDisplay::resetTrans(g);
    if (inside) {
        if (levelTab == LEVEL_THONGTIN && listInfo.cmxLim > 0) scrInfo.paint(g);
        if (levelTab == LEVEL_TIEMNANG && listAttri.cmxLim > 0) scrAttri.paint(g);
        MainTab::paint(g);
    }
}

void TabInfo::paintThongTin(mGraphics& g) {
    auto* p = own();
    if (!p) return;
    const int hText = CanvasDisplay::hText;
    const bool buffed = p->vecBuffCur.size() > 0;
    for (int i = 0; i < p->vecAllInfo.size(); ++i) {
        const auto line = p->vecAllInfo.elementAt(i);
        if (!line) continue;
        const std::string s = MainItem::getInfoEveryWhere(line);
        // The row comes from the index, so a null line leaves a gap and the others keep their
        // places.
        const int y = miniItem + i * hText;
        text(mFont::tahoma_7_white, g, s, miniItem, y, mFont::LEFT);
        // With neither buffs nor party lines there can be no bonus, so the search for each line is
        // skipped.
        if (buffed || p->vecAllInfoParty.size() > 0) paintAttPlusBuff(g, s, line->id, y);
    }
}

// Adds up what buffs and party give to one attribute. Each buff counts with its first matching
// line, and so does the party list: buffs of 5 and 3 with a party line of -2 make 6.
int TabInfo::bonusOf(int id) {
    auto* p = own();
    if (!p) return 0;
    int sum = 0;
    for (const auto& buff : p->vecBuffCur) {
        if (!buff) continue;
        for (const auto& line : buff->vecInfoAtt) {
            if (line && line->id == id) {
                sum += line->value;
                break;
            }
        }
    }
    for (const auto& line : p->vecAllInfoParty) {
        if (line && line->id == id) {
            sum += line->value;
            break;
        }
    }
    return sum;
}

void TabInfo::paintAttPlusBuff(mGraphics& g, const std::string& s, int id, int y) {
    const int sum = bonusOf(id);
    if (sum == 0) return;
    const auto* entry = MainItem::attribute(id);
    // An id without an entry is shown as a plain number, not as a percentage.
    const std::string v = MainItem::strGetPercent(sum, entry ? entry->ispercent : 0);
    const int x = widthOf(mFont::tahoma_7_white, s) + 2 * miniItem;
    // The plus sign is added here for gains; a loss is drawn in red as strGetPercent wrote it.
    if (sum > 0) {
        text(mFont::tahoma_7_green, g, "+" + v, x, y, mFont::LEFT);
    } else {
        text(mFont::tahoma_7_red, g, v, x, y, mFont::LEFT);
    }
}

void TabInfo::paintSelect(mGraphics& g) {
    const int hText = CanvasDisplay::hText;
    // Half a miniItem above the text of the selected row. The offsets must follow the row formula
    // in paintTiemNang, or the frame drifts away from its row.
    const int t = 3 * hText / 2 + miniItem / 2 + IdSelect * hItem;
    g.setColor(kSelectLine);
    g.fillRect(wCur + miniItem / 2, t, 1, hItem);
    g.fillRect(2 * wCur - miniItem / 2 - 1, t, 1, hItem);
    g.fillRect(wCur + miniItem / 2 + 1, t - 1, wCur - miniItem - 1, 1);
    g.fillRect(wCur + miniItem / 2 + 1, t + hItem, wCur - miniItem - 1, 1);
}

void TabInfo::paintTiemNang(mGraphics& g) {
    const int hText = CanvasDisplay::hText;
    if (CanvasDisplay::isTouchNoOrPC()) paintSelect(g);
    text(mFont::tahoma_7b_yellow, g, T::pointAttribute + ": " + std::to_string(Player::pointAttribute), wCur + miniItem,
         miniItem, mFont::LEFT);
    const bool buttons = !CanvasDisplay::isSmallScreen && !MotherCanvas::lowGraphic && AvMain::fraButtonTiemNang;
    for (int i = 0; i < attributeCount(); ++i) {
        const auto a = attributeAt(i);
        if (!a) continue;
        const int y = miniItem + hText + hText / 2 + i * hItem;
        const std::string head = a->name + ": " + std::to_string(a->value);
        text(mFont::tahoma_7b_white, g, head, wCur + miniItem, y, mFont::LEFT);
        if (a->valuePlus > 0) {
            text(mFont::tahoma_7b_blue, g, "+" + std::to_string(a->valuePlus),
                 wCur + miniItem + widthOf(mFont::tahoma_7b_white, head + " "), y, mFont::LEFT);
        }
        for (size_t j = 0; j < a->minfo.size(); ++j) {
            if (!a->minfo[j]) continue;
            text(mFont::tahoma_7_green, g, MainItem::getInfoEveryWhere(a->minfo[j]), wCur + 2 * miniItem,
                 y + (hText - 2) * static_cast<int>(j + 1), mFont::LEFT);
        }
        if (buttons) {
            int f = 0;
            // Frame 2 marks a button that can add nothing, because no points are left or the
            // attribute is full. Frame 1 shows for a few updates after a tap on that row.
            if (Player::pointAttribute <= 0 || a->value >= MAX_ATTRIBUTE) {
                f = 2;
            } else if (timefocus > 0 && i == IdSelect) {
                f = 1;
            }
            auto& fr = *AvMain::fraButtonTiemNang;
            const int bx = 2 * wCur - fr.frameHeight / 2 - (3 * hText - fr.frameWidth / 2) / 2;
            fr.drawFrame(f, bx, y + 3 * hText / 2 - miniItem / 2, mGraphics::TRANS_NONE, kCentre, g);
        }
    }
}

void TabInfo::update() {
    ListNew& cam = levelList();
    cam.moveCamera();
    (levelTab == LEVEL_TIEMNANG ? scrAttri : scrInfo).setYScrool(cam.cmx, cam.cmxLim);
    if (timefocus > 0) timefocus--;
    // The slide speeds up by 10 on each update and stops exactly at the target. With wCur 100,
    // xcur goes 20, 50, 90, 100.
    if (levelTab == LEVEL_TIEMNANG && xcur < xto) {
        xcur = std::min(xto, xcur + speed);
        speed += 10;
    } else if (levelTab == LEVEL_THONGTIN && xcur > xto) {
        xcur = std::max(xto, xcur - speed);
        speed += 10;
    }
}

void TabInfo::updatekey() {
    if (levelTab == LEVEL_THONGTIN) {
        if (GameCanvas::keyMove(1) || GameCanvas::keyMove(3)) {
            // The direction is read before the keys are cleared, since clearing uses up the press.
            const int step = GameCanvas::keyMove(1) ? -MainTab::wItem : MainTab::wItem;
            GameCanvas::ClearkeyMove(1);
            GameCanvas::ClearkeyMove(3);
            listInfo.setToX(listInfo.cmtoX + step);
            // Remembered so that beginFocus can return to this position.
            lastCam = listInfo.cmtoX;
        } else if (const int side = takeHorizontalStep(); side < 0) {
            MainScreen::setTypeTab(TabScreen::TAB);
        } else if (side > 0) {
            changeLevel(LEVEL_TIEMNANG);
        }
    } else {
        const int m = attributeCount();
        // With no rows m - 1 would be -1, so the selection is left alone.
        if ((GameCanvas::keyMove(1) || GameCanvas::keyMove(3)) && m > 0) {
            const int step = GameCanvas::keyMove(1) ? -1 : 1;
            GameCanvas::ClearkeyMove(1);
            GameCanvas::ClearkeyMove(3);
            IdSelect = resetSelect(IdSelect + step, m - 1, true);
            // Scrolls so that the selected row's lower edge comes near the middle of the body. Row
            // 3 with hItem 48 and a body of 150 aims at 192 - 75 = 117.
            if (CanvasDisplay::isTouchNoOrPC()) listAttri.setToX(hItem * (IdSelect + 1) - hCur / 2);
        } else if (takeHorizontalStep() < 0) {
            // Right has nowhere to go from the last page: the press is only used up.
            changeLevel(LEVEL_THONGTIN);
        }
    }
    MainTab::updatekey();
    updatekeyPC();
}

void TabInfo::updatePointer() {
    const int x0 = headerX();
    const int W = plateWidth();
    if (GameCanvas::isPointerSelect &&
        GameCanvas::isPointSelect(x0 - W + 16, MainTab::yTab + 7, (MainTab::wTab / 4) * 3 - 20, 28)) {
        GameCanvas::isPointerSelect = false;
        // A tap anywhere on the header strip switches to the other level, whichever name was hit.
        changeLevel(levelTab == LEVEL_TIEMNANG ? LEVEL_THONGTIN : LEVEL_TIEMNANG);
    }
    if (levelTab == LEVEL_TIEMNANG) {
        listAttri.update_Pos_UP_DOWN();
        if (GameCanvas::isPointerSelect && hItem > 0 && GameCanvas::isPointSelect(xCurBegin, yCurBegin, wCur, hCur)) {
            GameCanvas::isPointerSelect = false;
            const int hText = CanvasDisplay::hText;
            // Turns the touch into a height inside the scrolled list, below the heading line. A
            // tap 100 under the body's top with the camera at 48, miniItem 5 and hText 12 gives
            // 148 - 5 - 18 = 125, which is row 2 at 48 per row.
            const int off = GameCanvas::py + listAttri.cmx - miniItem - yCurBegin - 3 * hText / 2;
            // Above the first row is no row, though the division would say 0.
            const int row = off < 0 ? -1 : off / hItem;
            if (row >= 0 && row < attributeCount()) {
                IdSelect = row;
                timefocus = 5;
                // Without points a tap just selects the row and opens no dialog.
                if (Player::pointAttribute > 0) cmdSetPoint->perform();
            }
        }
    } else {
        listInfo.update_Pos_UP_DOWN();
    }
    MainTab::updatePointer();
}

// Cuts each step to the points in hand and to the room below MAX_ATTRIBUTE, and drops repeats.
// With 5 points and plenty of room, 1, 2, 10 become 1, 2, 5; with room for one point just 1 is
// left. Repeats are compared with the step before, so the steps must be in rising order.
std::vector<int> TabInfo::stepsFor(int points, int value, const std::vector<int>& steps) {
    std::vector<int> out;
    int last = 0;
    for (const int s : steps) {
        const int v = std::min({s, points, MAX_ATTRIBUTE - value});
        if (v != last && v > 0) out.push_back(v);
        last = v;
        // Once a step covers all the points, larger ones could offer nothing more.
        if (s >= points) break;
    }
    return out;
}

void TabInfo::commandPointer(int index, int subIndex) {
    if (index == CMD_SET_POINT) {
        const auto a = attributeAt(IdSelect);
        // A full attribute ends the command without a message.
        if (!a || a->value > MAX_ATTRIBUTE - 1) return;
        const int p = Player::pointAttribute;
        if (p > 1) {
            GameCanvas::CommandList cmds;
            for (const int v : stepsFor(p, a->value, mNumAttri)) {
                // The amount travels as subIndex and comes back with CMD_STEP.
                auto cmd = std::make_shared<iCommand>("+" + std::to_string(v), CMD_STEP, v, this);
                if (CanvasDisplay::isTouch) cmd->levelSmall = 3;
                cmds.addElement(cmd);
            }
            const std::string name = static_cast<size_t>(IdSelect) < T::mAttribute.size()
                                         ? T::mAttribute[static_cast<size_t>(IdSelect)]
                                         : a->name;
            CanvasScreens::Start_Normal_DiaLog_New(T::nhaptiemnang + name + "?", cmds, true, T::tabAttribute);
        } else if (p == 1) {
            // With a single point there is nothing to choose, so the request goes out without a
            // dialog.
            WorldRequests::Add_Point_Attribute(IdSelect, 1);
        } else {
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::nullPointAttribute);
        }
        return;
    }
    if (index == CMD_STEP) {
        // The row is checked again because the attribute list may have been replaced while the
        // dialog was open. The dialog closes either way.
        if (attributeAt(IdSelect) && subIndex > 0) WorldRequests::Add_Point_Attribute(IdSelect, subIndex);
        CanvasScreens::end_Dialog();
        return;
    }
    MainTab::commandPointer(index, subIndex);
}
