/*
 * Draws the bounty room over the screen beneath it and turns keys and presses into server
 * requests. setAction picks the status text and the commands for a room state, and paint, the keys
 * and the touch code then work from those fields. A button ends in commandPointer, which sends a
 * request and leaves the room's state alone until setAction is called again. The chests live in
 * Player::mChestWanted, and idSelect links the chosen slot to its highlight, its key and the open
 * request.
 */
#include "social/RoomWantedScreen.h"

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/Item.h"
#include "items/ItemPictures.h"
#include "scene/GameScreenState.h"
#include "social/InfoMemList.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "social/WantedScreen.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// The room's own pictures among the bounty-room set.
enum RoomPicture { SLOT = 0, EMPTY_SLOT = 1, FOCUS = 4 };

// Gives null when the set is shorter than the index, so callers test the result and leave that
// picture out.
std::shared_ptr<mImage> roomPicture(size_t i) {
    const auto& room = AvMain::mImgRoomW;
    return i < room.size() ? room[i] : nullptr;
}

}  // namespace

std::shared_ptr<RoomWantedScreen> RoomWantedScreen::instance;

RoomWantedScreen::RoomWantedScreen() {
    x = MotherCanvas::hw - w / 2;
    // With h = 215, an offset of 107 centres the room on touch screens; 125 sets it 18 pixels
    // higher where keys are used.
    y = MotherCanvas::hh - (CanvasDisplay::isTouch ? 107 : 125);
    infoPlayer = std::make_shared<InfoMemList>();
    if (const auto& me = GameScreenState::player) {
        infoPlayer->id = me->ID;
        infoPlayer->name = me->name;
        infoPlayer->charShow = me;
    }
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    cmdFind = std::make_shared<iCommand>(T::find, CMD_FIND, this);
    cmdCancle = std::make_shared<iCommand>(T::findCancle, CMD_CANCLE, this);
    cmdActionChest = std::make_shared<iCommand>(T::open, CMD_ACTION_CHEST, this);
    if (CanvasDisplay::isTouch) {
        // Find and cancel share one spot, which works because setAction puts at most one of them
        // in vecCmd. The chest command gets no place here, since pressing a slot performs it.
        cmdFind->setPosXY(x + 190, y + 169);
        cmdCancle->setPosXY(x + 190, y + 169);
        cmdClose->setPos(x + w - 13, y + 13, MainTab::fraCloseTab, "");
    } else {
        setPosCMD(cmdFind, POS_CENTER);
        setPosCMD(cmdCancle, POS_CENTER);
        setPosCMD(cmdClose, POS_RIGHT);
        setPosCMD(cmdActionChest, POS_LEFT);
        idSelect = 0;
    }
}

// Applies a room state. Action 0 also shows the room over the game screen and then falls through
// to 3, which offers the search without showing the room again. Action 1 offers cancel instead of
// find, and action 2 takes away both the buttons and the key commands.
void RoomWantedScreen::setAction(int action) {
    vecCmd.removeAllElements();
    type = action;
    switch (action) {
        case 0: Show(GameScreenState::gameScreen()); [[fallthrough]];
        case 3:
            strShow = T::wantedClick;
            vecCmd.addElement(cmdFind);
            vecCmd.addElement(cmdClose);
            okCMD = center = cmdFind;
            backCMD = right = cmdClose;
            cmdFind->isSelect = false;
            cmdFind->timeSelect = 0;
            break;
        case 1:
            strShow = T::wantedWait;
            vecCmd.addElement(cmdCancle);
            vecCmd.addElement(cmdClose);
            okCMD = center = cmdCancle;
            backCMD = right = cmdClose;
            break;
        case 2:
            strShow = T::wantedReady;
            okCMD = backCMD = center = right = nullptr;
            break;
        default: break;
    }
}

void RoomWantedScreen::setTimeCmdFind(int seconds) {
    if (seconds > 0) cmdFind->setTime(seconds);
}

// The lower bound matters because idSelect is -1 while nothing is selected; that must not reach
// the index.
bool RoomWantedScreen::slotHoldsChest(int slot) const {
    return slot >= 0 && slot < static_cast<int>(Player::mChestWanted.size()) && Player::mChestWanted[slot] != nullptr;
}

std::string RoomWantedScreen::shownStatus() const {
    if (type != 1) return strShow;
    // The dots change every 6 ticks: none for ticks 0 to 5, one for 6 to 11, two for 12 to 17,
    // then none again.
    return strShow + std::string(static_cast<size_t>((MotherCanvas::gameTick / 6) % 3), '.');
}

void RoomWantedScreen::update() {
    if (cmdFind->timeSelect <= 0) cmdFind->isSelect = false;
    updateLastScreen();
    for (const auto& chest : Player::mChestWanted) {
        // Once the chest's clock reports 0, timeUse drops to 0 too, and the first test then skips
        // that chest on later updates.
        if (chest && chest->timeUse > 0 && chest->marketTime.CheckUpdate() == 0) chest->timeUse = 0;
    }
}

void RoomWantedScreen::paint(mGraphics& g) {
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    // Both picture sets are asked for before anything below draws from them.
    SocialPictures::gI().need();
    ItemPictures::gI().need();
    if (!CanvasDisplay::isSmallScreen) paintBG_Wanted_Room(g, x, y, w, h);
    const int posterW = MotherCanvas::lowGraphic ? 136 : 130;
    paintBG_Wanted(g, x + 22, y + 30, posterW, hWanted, TYPE_CENTER_ONLY);
    WantedScreen::paintInfo(g, infoPlayer, x + 22, y + 30, wWanted, hWanted);
    paintRect(g, x + 22, y + h - 27, w - 44, 20, BOR_WHITE, 0);
    if (mFont::tahoma_7b_white)
        mFont::tahoma_7b_white->drawString(g, shownStatus(), x + w / 2, y + h - 23, mFont::CENTER);
    paintChests(g);
    if (!CanvasDisplay::isTouch) {
        paintCmd(g);
    } else {
        for (const auto& cmd : vecCmd) {
            if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
        }
    }
}

void RoomWantedScreen::paintChests(mGraphics& g) {
    for (int i = 0; i < static_cast<int>(posChest.size()); ++i) {
        const int cx = x + posChest[i][0];
        const int cy = y + posChest[i][1];
        const auto& chest = Player::mChestWanted[i];
        if (MotherCanvas::lowGraphic) {
            g.setColor(0x7F3434);
            g.drawRect(cx - 27, cy - 27, 54, 54);
            if (i == idSelect) {
                g.setColor(0xFFE572);
                // The selected slot gets a second frame one pixel outside the first: 56 wide from
                // cx - 28, around 54 from cx - 27.
                g.drawRect(cx - 28, cy - 28, 56, 56);
            }
        } else if (auto slot = roomPicture(SLOT)) {
            g.drawImage(slot, cx, cy, kCentre);
        }
        if (chest) {
            chest->paintRuong(g, cx + 1, cy, wpos);
        } else if (!MotherCanvas::lowGraphic) {
            if (auto empty = roomPicture(EMPTY_SLOT)) g.drawImage(empty, cx, cy, kCentre);
        }
        if (!MotherCanvas::lowGraphic && !CanvasDisplay::isTouch && i == idSelect) {
            if (auto focus = roomPicture(FOCUS)) {
                // The focus picture holds two frames of 72 by 70, one above the other. Ticks 0 to
                // 3 take the one at height 0, ticks 4 to 7 the one at 70.
                const int f = (MotherCanvas::gameTick / 4) % 2;
                g.drawRegion(focus, 0, 70 * f, 72, 70, mGraphics::TRANS_NONE, static_cast<float>(cx),
                             static_cast<float>(cy), kCentre);
            }
        }
    }
}

void RoomWantedScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    // Command indexes are not the values sent: CMD_CANCLE is 2, but its request carries 3.
    switch (index) {
        case CMD_CLOSE:
            SocialRequests::Room_Wanted(-1);
            // The room stays until the server's answer moves the player on.
            CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, true);
            break;
        case CMD_FIND: SocialRequests::Room_Wanted(1); break;
        case CMD_CANCLE: SocialRequests::Room_Wanted(3); break;
        case CMD_ACTION_CHEST:
            if (slotHoldsChest(idSelect)) SocialRequests::Chest_Wanted(0, Player::mChestWanted[idSelect]->ID);
            break;
        default: break;
    }
}

void RoomWantedScreen::refreshChestKey() {
    // An empty slot clears the key, so no open command is offered where there is no chest.
    const auto key = slotHoldsChest(idSelect) ? cmdActionChest : nullptr;
    left = key;
    menuCMD = key;
}

void RoomWantedScreen::updatekey() {
    if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        idSelect = 0;
        refreshChestKey();
    } else if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        // From no selection the first move lands on slot 0; only a further one reaches slot 1.
        idSelect = idSelect < 0 ? 0 : 1;
        refreshChestKey();
    }
    MainScreen::updatekey();
    updatekeyPC();
}

void RoomWantedScreen::updatePointer() {
    if (GameCanvas::isPointerSelect) {
        for (int i = 0; i < static_cast<int>(posChest.size()); ++i) {
            const int cx = x + posChest[i][0];
            const int cy = y + posChest[i][1];
            // The square is centred on the slot. With wpos 56 the first slot covers 162 to 218
            // across and 32 to 88 down from the room's corner, and the second starts at 97, so
            // they do not overlap.
            if (!GameCanvas::isPoint(cx - wpos / 2, cy - wpos / 2, wpos, wpos)) continue;
            GameCanvas::isPointerSelect = false;
            // Must be set before perform, because commandPointer reads idSelect to find the chest
            // to open.
            idSelect = i;
            if (slotHoldsChest(i)) cmdActionChest->perform();
            break;
        }
    }
    iCommand::updatePointers(vecCmd);
    MainScreen::updatePointer();
}

void RoomWantedScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(RoomWantedScreen);
