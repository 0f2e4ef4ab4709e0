/*
 * Shows one auction row's goods in a small centred box with a close button. The constructor places
 * the box and wraps the item's text once; after that paint, update and the input methods work on
 * the stored row and the command list. The screen beneath stays visible and running, because paint
 * and update pass through lastScreen. Closing goes through commandPointer, which shows the auction
 * list again.
 */
#include "items/ItemInfo.h"

#include <string>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/ItemQuaNT.h"
#include "scene/GameScreenState.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/AuctionScreen.h"

namespace {

constexpr int CMD_CLOSE = -1;
constexpr int kTitleBand = 0xF3B74E;
// The row's text leaves room for its icon and the box's margins.
constexpr int kTextWidth = ItemInfo::W_BOX - 67;

}  // namespace

std::shared_ptr<ItemInfo> ItemInfo::instance;

ItemInfo::ItemInfo(int8_t type_, std::shared_ptr<InfoMemList> mem_) : SubScreen(type_), mem(std::move(mem_)) {
    wSub = W_BOX;
    hSub = H_BOX;
    xSub = MotherCanvas::hw - W_BOX / 2;
    ySub = MotherCanvas::hh - H_BOX / 2;
    idCommand = 0;
    // The command carries CMD_CLOSE and this box as its target, so commandPointer has to keep
    // answering that index.
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, 0, this);
    vecMenu.addElement(cmdClose);
    setPosCmdNew(0, vecMenu);
    if (mem && mem->item) {
        const auto& item = mem->item;
        const std::string text = std::to_string(item->numPotion) + " " + item->name;
        // The wrapped lines are stored on the item itself, so other holders of the same item see
        // them too. Five pieces of "Iron" become "5 Iron". Without a loaded font the text stays
        // one unwrapped line.
        item->strShow = mFont::tahoma_7_white ? mFont::tahoma_7_white->splitFontArray(text, kTextWidth)
                                              : std::vector<std::string>{text};
    }
}

void ItemInfo::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index != CMD_CLOSE) return;
    if (auto auction = AuctionScreen::instance) auction->Show(GameScreenState::gameScreen());
}

void ItemInfo::paint(mGraphics& g) {
    if (lastScreen) lastScreen->paint(g);
    paintInfo(g);
    // Drops any translation left by the painting above before the buttons are drawn at their own
    // xCmd and yCmd.
    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : vecMenu) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}

void ItemInfo::paintInfo(mGraphics& g) {
    paintPaper(g, xSub, ySub, wSub, hSub, wSub, 0);
    g.setColor(kTitleBand);
    g.fillRoundRect(xSub + 10, ySub + 16, wSub - 20, 16, 4, 4);
    AvMain::FontBorderColor(g, T::info, xSub + wSub / 2, ySub + 18, mFont::CENTER, AvMain::COLOR_RED,
                            AvMain::COLOR_YELLOW);
    AvMain::paintRect(g, xSub + 10, ySub + 40, wSub - 20, 32, 0, 4);
    // The item starts at the same corner as the frame drawn above, so the two have to be moved
    // together.
    if (mem && mem->item) mem->item->paintInfo(g, xSub + 10, ySub + 40);
}

void ItemInfo::updatePointer() {
    AvMain::updatePointer();
    // Loops over a copy, since a tapped command may change the list or close the box; the copy
    // also keeps the commands alive until the loop ends.
    const auto buttons = vecMenu;
    for (const auto& cmd : buttons) {
        if (cmd) cmd->updatePointer();
    }
}

void ItemInfo::updatekey() {
    const int n = vecMenu.size();
    stepButtonKeys(vecMenu, idCommand);
    if (MotherCanvas::keyMyHold[5]) {
        // Key 5 is cleared before the command runs, so the screen it opens does not take the same
        // press as its own.
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        if (idCommand >= 0 && idCommand < n) {
            if (auto cmd = vecMenu.elementAt(idCommand)) cmd->perform();
        }
    }
    updatekeyPC();
}

void ItemInfo::update() {
    SubScreen::update();
    if (lastScreen) lastScreen->update();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void ItemInfo::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(ItemInfo);
