/*
 * Shows another player's profile: crew, level, health and mana bars, ten equipment slots and the
 * figure, with an accept button when that player has a challenge waiting in infoFight. Keys and
 * pointer move the selection, which is kept as the pair idSelect and itemCur; changing it hides
 * the details box. update brings the box back through setPosInfo, and paint draws it last. The
 * layout is worked out in the constructor, and update may still push the figure down once it has
 * found the same player among those in the scene.
 */
#include "social/MsgOtherCharInfo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/StaticState.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/MainEvent.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

constexpr int kBanner = 0xF3B74E;
constexpr int kProgressBack = 0x133213;
constexpr int kProgressFill = 0x359F2E;
constexpr int kWhite = 0xFFFFFF;
// Figures up to this height fit the dialog as it is.
constexpr int kPlainFigure = 52;
// Updates a chosen item waits before its details show.
constexpr int kDetailsDelay = 9;
constexpr int kMasteryLevel = 100;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

}  // namespace

// One challenge is shared by all profiles. The constructor reads it to decide on the accept
// button, so it has to be set before the profile is built.
std::shared_ptr<InfoMemList> MsgOtherCharInfo::infoFight;

MsgOtherCharInfo::MsgOtherCharInfo(std::shared_ptr<MainObject> profile) : obj(std::move(profile)) {
    beginDia();
    fontDia = mFont::tahoma_7b_black;
    wDia = maxWShow = WIDTH;
    wShowPaper = wDia;
    xDia = MotherCanvas::hw - WIDTH / 2;
    cmdClose = std::make_shared<iCommand>(T::close, CMD_PROFILE_CLOSE, this);
    right = cmdClose;
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(xDia + maxWShow / 2 + 60, 0, MainTab::fraCloseTab, "");
        cmdList.addElement(cmdClose);
    }
    // Matched by name: a challenge from somebody else leaves this profile without the accept
    // button.
    if (infoFight && obj && infoFight->name == obj->name) {
        cmdfight = std::make_shared<iCommand>(T::chapnhan, CMD_FIGHT, this);
        if (CanvasDisplay::isTouch) {
            cmdList.addElement(cmdfight);
        } else {
            left = cmdfight;
        }
    }

    const int tall = obj ? obj->hOne : 0;
    // Only the height above 52 pushes the figure down: hOne 60 gives 8, and a full set adds 15 to
    // make 23. A missing profile counts as height 0.
    yLechChar = tall > kPlainFigure ? tall - kPlainFigure : 0;
    if (obj && obj->indexFullSet > 0) yLechChar += 15;
    // The two branches meet without a jump: a shift of 15 or less gives 140, 16 gives 141 and 23
    // gives 148.
    hDia = yLechChar < 16 ? 140 : yLechChar + 125;
    if (!CanvasDisplay::isTouch) hDia += 10;
    yDia = MotherCanvas::hh - hDia / 2;
    if (CanvasDisplay::isTouch) {
        // Placed a second time because the height, and with it yDia, was not known when the button
        // was made.
        cmdClose->setPos(xDia + maxWShow / 2 + 60, yDia - 12, MainTab::fraCloseTab, "");
        // The accept button stands centred on the paper's lower edge, under the figure.
        if (cmdfight)
            cmdfight->setPos(xDia + WIDTH / 2, yDia + hDia - iCommand::hButtonCmdNor / 2 - 4, nullptr, T::chapnhan);
    }

    const int c = xDia + WIDTH / 6 - SLOT_SIZE / 2;
    const int r = yDia + SLOT_SIZE + 8;
    for (int i = 0; i < 8; ++i) {
        // Even slots go in the left column and odd ones in the right, four rows of two. Slot 5
        // lands 108 to the right of c in the third row, two slot heights below the first.
        mposEquip[static_cast<size_t>(i)] = {i % 2 == 0 ? c : c + 106 + 2, r - 13 + SLOT_SIZE * (i / 2)};
    }
    mposEquip[8] = {c + 33, r + 74};
    mposEquip[9] = {c + 106 - 33 + 2, r + 74};
    // Keys need a starting point, so slot 0 is chosen from the outset; on touch the choice waits
    // for a tap.
    if (!CanvasDisplay::isTouch) {
        idSelect = 0;
        itemCur = itemAt(0);
    }
    isShowInfo = false;
    backCMD = cmdClose;
}

// Equipment is keyed by the slot number written as text. Without a profile, or with a slot out of
// range such as the -1 of no selection, the result is null.
std::shared_ptr<MainItem> MsgOtherCharInfo::itemAt(int slot) const {
    if (!obj || slot < 0 || slot >= SLOTS) return nullptr;
    return obj->hashEquip.get(std::to_string(slot));
}

// Choosing the current slot again changes nothing, so an open details box stays open. Otherwise
// the slot, its item and the box flag change together.
void MsgOtherCharInfo::select(int slot) {
    if (slot == idSelect) return;
    idSelect = slot;
    itemCur = itemAt(slot);
    isShowInfo = false;
}

void MsgOtherCharInfo::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_FIGHT:
            // The challenge's id is needed for the reply, so without a challenge the button does
            // nothing. This case returns without reaching the base handler.
            if (!infoFight) return;
            SocialRequests::Fight(SocialRequests::FIGHT_ACC, infoFight->id, 0);
            if (CanvasScreens::eventScr) CanvasScreens::eventScr->delMem(infoFight);
            return;
        case CMD_PROFILE_CLOSE:
            CanvasScreens::end_Dialog();
            infoFight = nullptr;
            break;
        // Dropping the challenge keeps a later profile of the same player from offering the accept
        // button again.
        case CMD_PROFILE_BACK: infoFight = nullptr; break;
        default: break;
    }
    MsgDialog::commandPointer(index, subIndex);
}

void MsgOtherCharInfo::update() {
    if (itemCur && !isShowInfo) {
        timeShowInfo++;
        if (timeShowInfo > kDetailsDelay && idSelect >= 0 && idSelect < SLOTS) {
            isShowInfo = true;
            // The box is anchored to the chosen slot, centred near its middle and one slot height
            // below its top; setPosInfo then moves it onto the screen.
            const auto& p = mposEquip[static_cast<size_t>(idSelect)];
            setPosInfo(itemCur, p[0] + 13, p[1] + SLOT_SIZE);
        }
    }
    if (!isCheckTop && obj) {
        // Set before the search, so the players are scanned once even when nobody matches.
        isCheckTop = true;
        for (const auto& other : GameScreenState::vecPlayers) {
            if (!other || other->isRemove || other->typeObject != MainObject::CAT_PLAYER || other->name != obj->name) {
                continue;
            }
            obj->thanhtichLv = other->thanhtichLv;
            obj->thanhtichPvP = other->thanhtichPvP;
            // Each achievement that is present, meaning not negative, asks for 15 more above the
            // figure. With a shift of 8 and both present, a sum of 30 wins; a shift of 40 would
            // stay as it is.
            if (obj->thanhtichLv >= 0) ylechthanhtich += 15;
            if (obj->thanhtichPvP >= 0) ylechthanhtich += 15;
            yLechChar = std::max(yLechChar, ylechthanhtich);
            break;
        }
    }
    MsgDialog::update();
}

void MsgOtherCharInfo::setPosInfo(const std::shared_ptr<MainItem>& item, int xbe, int ybe) {
    // An item whose box has not been measured yet counts as 100 by 40. paint uses the same
    // fallback, and the two must agree or the box would not fit the place found here.
    const int w = item && item->wInfo > 0 ? item->wInfo : 100;
    const int h = item && item->hInfo > 0 ? item->hInfo : 40;
    xInfo = xbe - w / 2;
    // Keeps a margin of 8 on both sides: a 120 wide box centred on 50 would start at -10 and is
    // moved to 8. The outer max has the last word, so a box too wide for the screen still starts
    // at 8. The height works alike, with room left for the command bar.
    xInfo = std::max(8, std::min(xInfo, MotherCanvas::w - 8 - w));
    yInfo = ybe;
    yInfo = std::max(8, std::min(yInfo, MotherCanvas::h - CanvasDisplay::hCommand - 8 - h));
}

void MsgOtherCharInfo::updatekey() {
    int step = 0;
    // One direction is taken per call and cleared, so a press moves a single step. The sideways
    // keys are listed first and win when two are down; up and down move by 2 because a row holds
    // two slots.
    for (const auto& [dir, by] : {std::pair{0, -1}, std::pair{2, 1}, std::pair{1, -2}, std::pair{3, 2}}) {
        if (GameCanvas::keyMove(dir)) {
            GameCanvas::ClearkeyMove(dir);
            step = by;
            break;
        }
    }
    if (step != 0) {
        // With nothing chosen, any direction starts at slot 0.
        if (idSelect < 0) {
            select(0);
        } else if ((step == -2 && idSelect < 2) || (step == 2 && idSelect >= 8)) {
            // Up only from the second row, down only while above the two lower slots.
        } else {
            int next = idSelect + step;
            // Stepping left from slot 0 gives -1, which clears the selection instead of wrapping
            // round.
            if (next < 0 || next >= SLOTS) {
                idSelect = -1;
                itemCur = nullptr;
                isShowInfo = false;
            } else {
                // An empty lower slot passes the selection to its neighbour: down from 6 aims at
                // 8, and if only 9 holds an item the selection goes to 9.
                if (next >= 8) {
                    const int other = next == 8 ? 9 : 8;
                    if (!itemAt(next)) next = itemAt(other) ? other : -1;
                }
                // Neither lower slot holds anything: the selection stays where it was.
                if (next < 0) return;
                select(next);
            }
        }
    }
    MsgDialog::updatekey();
}

void MsgOtherCharInfo::updatePointer() {
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->updatePointer();
    }
    if (!GameCanvas::isPointerSelect) return;
    for (int i = 0; i < SLOTS; ++i) {
        // The lower slots count only while they hold something.
        if (i >= 8 && !itemAt(i)) break;
        const auto& p = mposEquip[static_cast<size_t>(i)];
        if (GameCanvas::isPoint(p[0] - 2, p[1] - 2, SLOT_SIZE, SLOT_SIZE)) {
            // The tap is used up here, so that code running later does not act on it as well.
            GameCanvas::isPointerSelect = false;
            select(i);
            return;
        }
    }
    // A tap that hit no slot clears the choice and hides the details box.
    idSelect = -1;
    itemCur = nullptr;
    isShowInfo = false;
}

void MsgOtherCharInfo::paintLevel(mGraphics& g, int a) {
    // From level 100 on, the mastery level and its percentage take the place of the ordinary ones.
    const bool mastery = obj->Lv >= kMasteryLevel;
    const int level = mastery ? obj->LvThongThao : obj->Lv;
    // Progress is counted in tenths of a percent: 457 is written as 45,7%. The clamp keeps the
    // text and the bar within 0 to 100 percent.
    const int progress = std::clamp(mastery ? obj->percentThongThao : obj->percentLv, 0, 1000);
    if (mFont::tahoma_7_black) {
        mFont::tahoma_7_black->drawString(
            g,
            std::to_string(level) + " + " + std::to_string(progress / 10) + "," + std::to_string(progress % 10) + "%",
            a - 27, yDia + 43, mFont::LEFT);
    }
    const int yl = yDia + 53;
    g.setColor(kProgressBack);
    g.fillRect(a - 29, yl, 65, 2);
    // Whole percents only, as the division comes first: 457 gives 45 * 70 = 3150, a bar of 31
    // pixels. At 1 percent the value is 70, below the limit, and nothing is drawn; 2 percent gives
    // 140, one pixel.
    const int filled = progress / 10 * 70;
    if (filled > 98) {
        g.setColor(kProgressFill);
        g.fillRect(a - 29, yl, filled / 100, 2);
    }
    g.setColor(kWhite);
    // Four ticks, 13 pixels apart, divide the 65 pixel bar into five equal parts.
    for (int tick : {a - 16, a - 3, a + 10, a + 23}) g.fillRect(tick, yl, 1, 2);
}

void MsgOtherCharInfo::paintSlots(mGraphics& g) {
    for (int i = 0; i < SLOTS; ++i) {
        const int x = mposEquip[static_cast<size_t>(i)][0];
        const int y = mposEquip[static_cast<size_t>(i)][1];
        // Only the upper eight slots have a frame; the two lower ones show nothing until they hold
        // an item.
        if (i < 8) paintRect(g, x - 1, y - 1, 25, 25, 0, 3);
        if (const auto item = itemAt(i)) {
            item->paintColor(g, x + 12, y + 12, SLOT_SIZE - 3);
            item->paint(g, x + 12, y + 12, SLOT_SIZE, 1);
        }
        if (i == idSelect) {
            // Two nested outlines make a border two pixels thick, drawn after the item so that it
            // stays visible.
            g.setColor(kWhite);
            g.drawRect(x, y, 23, 23);
            g.drawRect(x + 1, y + 1, 21, 21);
        }
    }
}

void MsgOtherCharInfo::paint(mGraphics& g) {
    if (!obj) return;
    CanvasDisplay::resetTrans(g);
    const int a = xDia + WIDTH / 2;
    paintPaper(g, xDia - 5, yDia - 32, maxWShow + 10, hDia + 44, maxWShow + 10, PAPER_NORMAL);
    g.setColor(kBanner);
    g.fillRoundRect(a - sizeBanner / 2, yDia - 20, sizeBanner, 16, 4, 4);
    FontBorderColor(g, obj->name, xDia + maxWShow / 2, yDia - 18, mFont::CENTER, 6, 5);

    // Keeps the crew line, bars, slots and figure inside the dialog. The buttons and the details
    // box may reach past its edges, so they are drawn after the next resetTrans.
    g.setClip(xDia, yDia, maxWShow, hDia);
    if (const auto& crew = obj->clan) {
        const auto icon = Potion::getIconClan(crew->idIcon);
        if (icon && icon->img && icon->w > 0) {
            const int nameW = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth(crew->name) : 0;
            // The frames are square and stacked downwards, so an 18 by 54 icon has three; the
            // width test above guards the division. An icon lower than it is wide still counts as
            // one frame.
            const int frames = std::max(1, icon->h / icon->w);
            // The frame number carries over between paints, so it is brought back when the icon
            // has fewer frames than before.
            if (framepaint >= frames) framepaint = 0;
            // The last frame is held longer: it changes after more than 15 ticks, the others after
            // more than 3.
            if (frames > 1 && MotherCanvas::ticksSince(lastTick) > (framepaint == frames - 1 ? 15 : 3)) {
                framepaint = (framepaint + 1) % frames;
                lastTick = MotherCanvas::gameTick;
            }
            g.drawRegion(icon->img, 0, framepaint * icon->w, icon->w, icon->w, mGraphics::TRANS_NONE,
                         static_cast<float>(a - nameW / 2), static_cast<float>(yDia + 8), kCentre);
            if (mFont::tahoma_7b_black)
                mFont::tahoma_7b_black->drawString(g, crew->name, a + 9, yDia + 2, mFont::CENTER);
        }
    }
    const auto& levelIcon = obj->Lv >= kMasteryLevel ? Interface_Game::imgIconMPHP2 : Interface_Game::imgIconMPHP;
    if (levelIcon) g.drawImage(levelIcon, a - 40, yDia + 23, 0);
    Interface_Game::PaintHPMP(g, 1, obj->Hp, obj->maxHp, a - 29, yDia + 23, 0, 9, 66, 0, false, obj->Hp, false,
                              obj->lvHeart);
    Interface_Game::PaintHPMP(g, 2, obj->Mp, obj->maxMp, a - 29, yDia + 34, 0, 9, 66, 0, false, obj->Mp, false, 0);
    paintLevel(g, a);
    paintSlots(g);
    // Achievements and figure share yLechChar, so they move down together and stay 24 apart.
    obj->paintThanhTich(g, yDia + yLechChar + 79, a);
    obj->paintCharShow(g, a, yDia + yLechChar + 103, 0, false);

    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    paintCmd(g);
    if (isShowInfo && itemCur) {
        const int w = itemCur->wInfo > 0 ? itemCur->wInfo : 100;
        const int h = itemCur->hInfo > 0 ? itemCur->hInfo : 40;
        MainTab::paintInfoEveryWhere(g, itemCur, nullptr, 0, xInfo, yInfo, w, h, false, obj, 0);
    }
}

// The challenge is static and outlives every profile, so it has to be dropped explicitly.
void MsgOtherCharInfo::resetStatics() { infoFight = nullptr; }

CORVESSA_STATIC_RESET(MsgOtherCharInfo);
