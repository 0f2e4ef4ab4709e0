/*
 * Lays out the check-row dialog of contact filters and answers whether a given contact is to be
 * blocked. The choices sit in the static valueSetup, so isCheckSpam works without an open dialog
 * and a reopened dialog shows the earlier ones. Keys and taps both end in toggle, which writes
 * straight into that vector, so a change counts at once. Until setinfo first runs the vector is
 * null and isCheckSpam blocks nothing.
 */
#include "social/MsgSpamSetup.h"

#include <string>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "social/FriendList.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

std::shared_ptr<std::vector<int>> MsgSpamSetup::valueSetup;
bool MsgSpamSetup::isDontShowFriendList = false;

CORVESSA_STATIC_RESET(MsgSpamSetup);

// A null valueSetup also makes the next setinfo build the starting choices again.
void MsgSpamSetup::resetStatics() {
    valueSetup = nullptr;
    isDontShowFriendList = false;
}

namespace {

constexpr int kW = 180;
constexpr int kH = 170;
constexpr int kRow = 24;

std::string entry(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : "";
}

}  // namespace

void MsgSpamSetup::setinfo() {
    fontDia = mFont::tahoma_7b_black;
    beginDia();
    // Opening shows the choices made before; only the first opening starts from nothing blocked.
    if (!valueSetup) {
        // Starts as 0,1,1,1,1,1,1: block-all off, the kinds allowed. The seventh value has no row.
        valueSetup = std::make_shared<std::vector<int>>(VALUES, 1);
        (*valueSetup)[0] = 0;
    }
    wDia = maxWShow = kW;
    hDia = kH;
    wShowPaper = 5;
    xDia = MotherCanvas::hw - kW / 2;
    yDia = MotherCanvas::hh - 75;
    wItem = kRow;
    miniItem = CanvasDisplay::isTouch ? 28 : 5;
    idSelect = 0;
    auto done = std::make_shared<iCommand>(T::xong, CMD_CLOSE_MSG_SPAM, this);
    if (CanvasDisplay::isTouch) {
        done->setPos(xDia + kW + 3, yDia - 5, MainTab::fraCloseTab, "");
        backCMD = done;
    } else {
        right = done;
    }
    cmdList.addElement(done);
}

// Row 0 is tested first, so block-all overrides a kind that is allowed. An index outside the
// vector is never blocked. Chat that is switched off still lets friends through; the other kinds
// know no such exception.
bool MsgSpamSetup::isCheckSpam(int index, const std::string& str) {
    const auto values = valueSetup;
    if (index < 0 || !values || index >= static_cast<int>(values->size())) return false;
    if ((*values)[0] == 1) return true;
    if ((*values)[static_cast<size_t>(index)] == 1) return false;
    if (index != CHECK_CHAT) return (*values)[static_cast<size_t>(index)] == 0;
    if (FriendList::isGetListFriend) return !FriendList::isFriend(str);
    if (!isDontShowFriendList) {
        // Set before the request, so further chats arriving while the list is awaited do not ask
        // again.
        isDontShowFriendList = true;
        GlobalService::Friend(2, 0);
    }
    // Without a friend list the sender cannot be recognised, so the chat is blocked for now.
    return true;
}

void MsgSpamSetup::saveClose() {}

void MsgSpamSetup::toggle(int row) {
    if (!valueSetup || row < 0 || row >= static_cast<int>(valueSetup->size())) return;
    int& v = (*valueSetup)[static_cast<size_t>(row)];
    // A value other than 1 becomes 1, so the row can only hold 0 or 1 after a toggle.
    v = v == 1 ? 0 : 1;
}

void MsgSpamSetup::update() { updateSettingsDialog(); }

void MsgSpamSetup::updatekey() {
    rowKeys(ROWS - 1);
    if (takeFire()) toggle(idSelect);
    updatekeyPC();
}

void MsgSpamSetup::updatePointer() {
    if (isClose) return;
    for (int i = 0; i < ROWS; ++i) {
        // Row i covers 24 pixels from yDia + 5 + 24 * i; row 2 starts at yDia + 53. The area must
        // match the rows in paint.
        if (!GameCanvas::isPointSelect(xDia + 5, yDia + 5 + kRow * i, kW - 25, kRow)) continue;
        toggle(i);
        GameCanvas::isPointerSelect = false;
        setInfoHelp(entry(T::mHelpSpam, i));
        idSelect = i;
        return;
    }
    MsgDialog::updatePointer();
}

void MsgSpamSetup::paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) {
    g.setColor(LOR_FOCUS);
    g.fillRect(xbegin, ybegin + idSelect * kRow, wFocus, kRow);
}

void MsgSpamSetup::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    paintPaper(g, paperX(), yDia - 7, wShowPaper, kH, maxWShow, PAPER_NORMAL);
    clipPaper(g);
    const int margin = miniItem;
    if (CanvasDisplay::isTouchNoOrPC()) paintSelect(g, xDia + 18 - margin, yDia + 5, kW - 36 + 2 * margin);
    for (int i = 0; i < ROWS; ++i) {
        const int y = yDia + 12 + kRow * i;
        if (mFont::tahoma_7b_black)
            mFont::tahoma_7b_black->drawString(g, entry(T::mSpam, i), xDia + 34, y, mFont::LEFT);
        if (imgDaKham)
            g.drawRegion(imgDaKham, 0, 0, 20, 20, 0, xDia + 20, y + 6, mGraphics::HCENTER | mGraphics::VCENTER);
        // A checked row 0 means block everything, while a checked row below it means that kind is
        // allowed.
        const bool on = valueSetup && (*valueSetup)[static_cast<size_t>(i)] == 1;
        if (fraCheck) {
            fraCheck->drawFrame(on ? 2 : 1, xDia + 20, y + 5, mGraphics::TRANS_NONE,
                                mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
    }
    paintInfoHelp(g);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    CanvasDisplay::resetTrans(g);
}
