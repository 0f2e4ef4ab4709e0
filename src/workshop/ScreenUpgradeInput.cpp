// The workshop's pointer and keys: the commands, the count dialog, the bag selection.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "items/MainItem.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/KeySteps.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/ScreenUpgradeParts.h"
#include "workshop/SkinUpgradeScreen.h"
#include "world/MainObject.h"

using namespace upgradeparts;

// ---- commands ----

int8_t ScreenUpgrade::countOfText(const std::string& text) {
    // A whole number, blanks around it and a sign allowed; anything else counts as one.
    size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // Only one sign is taken, so "+-5" fails at the second one and counts as one. An empty text,
    // blanks alone or a sign alone also end here as one.
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == end) return 1;
    // The cap is applied at each digit, so even a very long number cannot overflow the sum: "300"
    // goes 3, 30, 127.
    int64_t v = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 1;
        // A count past the byte's range means as many as can go: it must not wrap round.
        v = std::min<int64_t>(v * 10 + (c - '0'), 127);
    }
    // A negative number counts as one, but zero is kept, with or without a minus: "-5" gives 1,
    // "0" and "-0" give 0.
    if (negative && v > 0) return 1;
    return static_cast<int8_t>(v);
}

// Reads the dialog that openCount left in input, and falls back to one when there is no dialog or
// no field.
int8_t ScreenUpgrade::typedCount() const {
    if (!input || !input->tfInput) return 1;
    return countOfText(input->tfInput->text);
}

// Asks for a count. The confirm command carries confirmIndex back to commandPointer, which then
// reads the text through typedCount; that is why the dialog is kept in input as well as made the
// current one.
void ScreenUpgrade::openCount(int confirmIndex) {
    auto confirm = std::make_shared<iCommand>(T::bovao, confirmIndex, this);
    // Any text: what is no number counts as one.
    input = CanvasScreens::Start_Input_Dialog(T::soluong, confirm, false, itemCur ? itemCur->namepaint : std::string());
    CanvasScreens::currentDialog = input;
}

// Turns a command into a request. For the put commands subIndex is 1 to put the item in and 0 to
// take it out, as getMenuActionItem sets it, and it is passed on in the request for the helpers.
void ScreenUpgrade::commandPointer(int index, int subIndex) {
    // A reference of its own keeps the item alive should the selection change during the call.
    const auto item = itemCur;
    const int16_t id = item ? item->ID : 0;
    const auto in = static_cast<int8_t>(subIndex);
    switch (index) {
        case CMD_CLOSE:
            // The automatic skin series is stopped before the screen closes, so that it does not
            // stay switched on behind it.
            if (isClickUpgradeSkinToSucess) SkinUpgradeScreen::stopUpgradeSkin();
            closeScreen();
            return;
        case CMD_BOVAO:
            // The item's sort picks the request number: 4 for a piece, 5 for a lucky star, 6 for
            // an insurance. Any other item sends nothing.
            if (!item) return;
            if (item->typeObject == MainObject::CAT_ITEM) {
                WR::Upgrade_Item(4, id, 0);
            } else if (isLuckStar(*item)) {
                WR::Upgrade_Item(5, id, in);
            } else if (isInsurance(*item)) {
                WR::Upgrade_Item(6, id, in);
            }
            return;
        case CMD_UPGRADE:
            // Without a main piece in slot 0 there is nothing to start, so the player gets a
            // message and no request goes out.
            if (!slot(0)) {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::nullItemUpgrade);
            } else {
                WR::Upgrade_Item(1, slot(0)->ID, 0);
            }
            return;
        case CMD_SHOP: WR::Upgrade_Item(8, 0, 0); return;
        case CMD_MENU: {
            auto items = std::make_shared<Menu::CommandList>("ScreenUpgrade.menu");
            items->addElement(cmdShop);
            items->addElement(cmdClose);
            if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, T::Upgrade);
            return;
        }
        case CMD_SUPER_BOVAO:
            if (!item) return;
            if (item->typeObject == MainObject::CAT_ITEM) {
                WR::Upgrade_Super_Item(4, id, 0, 0);
            } else if (isLuckStar(*item)) {
                WR::Upgrade_Super_Item(5, id, in, 1);
            } else if (isSecondInsurance(*item)) {
                WR::Upgrade_Super_Item(14, id, in, 1);
            } else if (isInsurance(*item)) {
                // Only putting in asks for a number; taking out goes straight through with a count
                // of 0.
                if (subIndex == 1) {
                    openCount(CMD_SUPER_COUNT);
                } else {
                    WR::Upgrade_Super_Item(6, id, 0, 0);
                }
            }
            return;
        case CMD_SUPER_UPGRADE:
            if (!slot(0)) {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::nullItemUpgrade);
            } else {
                WR::Upgrade_Super_Item(1, slot(0)->ID, 0, 0);
            }
            return;
        // The confirm commands of the count dialog arrive here. The text has to be read before
        // end_Dialog closes the dialog, and the index tells which request the count belongs to.
        case CMD_SUPER_COUNT:
        case CMD_COMPASS_LUCK_COUNT:
        case CMD_COMPASS_INSURANCE_COUNT:
            if (item) {
                const int8_t count = typedCount();
                if (index == CMD_SUPER_COUNT) {
                    WR::Upgrade_Super_Item(6, id, 1, count);
                } else {
                    WR::Upgrade_Compass(index == CMD_COMPASS_LUCK_COUNT ? 5 : 6, id, 1, count);
                }
                CanvasScreens::end_Dialog();
            }
            return;
        case CMD_JOIN: {
            // The merge's result lies in the last slot. The test for an empty list comes first
            // because back() on an empty vector is undefined.
            const auto result = mItemUpgrade.empty() ? nullptr : mItemUpgrade.back();
            if (result) WR::Fruit_Upgrade(20, result->ID, result->typeObject, 0);
            return;
        }
        case CMD_COMPASS_BOVAO:
            if (!item) return;
            if (item->typeObject == MainObject::CAT_ITEM) {
                WR::Upgrade_Compass(4, id, 0, 0);
            } else if (isLuckStar(*item)) {
                // On this bench the lucky stars are counted too, each sort with its own confirm
                // index so that the answer finds its way back to the right request.
                if (subIndex == 1) {
                    openCount(CMD_COMPASS_LUCK_COUNT);
                } else {
                    WR::Upgrade_Compass(5, id, 0, 0);
                }
            } else if (isInsurance(*item)) {
                if (subIndex == 1) {
                    openCount(CMD_COMPASS_INSURANCE_COUNT);
                } else {
                    WR::Upgrade_Compass(6, id, 0, 0);
                }
            } else if (isSecondInsurance(*item)) {
                WR::Upgrade_Compass(14, id, in, 1);
            }
            return;
        case CMD_COMPASS_UPGRADE:
            if (!slot(0)) {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::nullItemUpgrade);
            } else {
                WR::Upgrade_Compass(1, slot(0)->ID, 0, 0);
            }
            return;
        default: return;
    }
}

// The base screen gets the key first, and the close command runs only if it did not take it.
bool ScreenUpgrade::keyBack() {
    if (!MainScreen::keyBack() && cmdClose) cmdClose->perform();
    return false;
}

// ---- selection ----

void ScreenUpgrade::getItemCurNew() {
    isShowInfo = false;
    // Brings the selection back into the bag after it changed or a key moved it too far: index 11
    // in a bag of 10 becomes 9, and -1 becomes 0. An empty bag gives -1, which the tests below
    // rely on.
    const int n = vecInventory ? vecInventory->size() : 0;
    if (IdSelect >= n) IdSelect = n - 1;
    if (IdSelect < 0) IdSelect = n > 0 ? std::max(IdSelect, 0) : -1;
    if (n == 0) IdSelect = -1;
    // With keys the selected row is scrolled towards the middle: row 5 with cells of 24 and a
    // height of 200 gives 24 * 6 - 100 = 44.
    if (CanvasDisplay::isTouchNoOrPC() && IdSelect >= 0) {
        const int row = IdSelect / maxNumItemW;
        list.setToX(wItem * (row + 1) - h / 2);
    }
    if (IdSelect >= 0) setPosCmd(getMenuActionItem());
}

// Also moves itemCur to the selected cell, so it has to run after every change of IdSelect;
// getItemCurNew and updatePointer hand its result on to setPosCmd.
std::shared_ptr<ScreenUpgrade::CommandList> ScreenUpgrade::getMenuActionItem() {
    if (vecInventory && IdSelect >= 0 && IdSelect < vecInventory->size()) {
        itemCur = vecInventory->elementAt(IdSelect);
        // A merge offers no commands for the single item, so the caption and the drop rate are
        // left alone.
        if (bench().mergesIntoLast) return nullptr;
    }
    if (cmdBovao) {
        // The one put command serves both ways: an item already in a helper slot gets the take-out
        // caption and subIndex 0, any other the put-in caption and 1.
        if (itemCur && isGetItemUpgrade(itemCur->ID, itemCur->typeObject)) {
            cmdBovao->caption = T::layra;
            cmdBovao->subIndex = 0;
        } else {
            cmdBovao->caption = T::bovao;
            cmdBovao->subIndex = 1;
        }
    }
    if (bench().dropRate) setRotCap();
    if (!itemCur) return nullptr;
    return itemCur->getActionUpgrade();
}

// Starts at 1, so the main piece in slot 0 does not count as put in. ID and category are compared
// together, since the same number can occur in two categories.
bool ScreenUpgrade::isGetItemUpgrade(int Id, int cat) {
    for (size_t i = 1; i < mItemUpgrade.size(); ++i) {
        const auto& it = mItemUpgrade[i];
        if (it && it->ID == Id && it->typeObject == cat) return true;
    }
    return false;
}

// ---- keys and pointer ----

void ScreenUpgrade::updatekey() {
    // The selection can be moved only at rest; the base keys below still work during a step.
    if (Step == 0) {
        const int n = vecInventory ? vecInventory->size() : 0;
        bool moved = false;
        if (const int step = takeHorizontalStep()) {
            // No limit is needed here, because getItemCurNew clamps the index.
            IdSelect += step;
            moved = true;
        } else if (GameCanvas::keyMove(1)) {
            GameCanvas::ClearkeyMove(1);
            if (IdSelect >= maxNumItemW) IdSelect -= maxNumItemW;
            moved = true;
        } else if (GameCanvas::keyMove(3)) {
            GameCanvas::ClearkeyMove(3);
            // Moves down only if the cell below exists: with 10 items in 4 columns index 5 goes to
            // 9, while 6 stays.
            if (IdSelect < n - maxNumItemW) IdSelect += maxNumItemW;
            moved = true;
        }
        if (moved) getItemCurNew();
    }
    MainScreen::updatekey();
    updatekeyPC();
}

// Flips the flag when the box is hit. The area reaches 10 to the left and 12 above the stored
// point, as the box is painted centred on it. Turning off also calls stop, after the flag has been
// cleared; turning on only sets the flag, which setStep reads after an attempt.
bool ScreenUpgrade::updatePointerCheckBox(bool& on, void (*stop)()) {
    if (!GameCanvas::isPointSelect(xCheckBoxItem - 10, yCheckBoxItem - 12, wCheckBoxItem, hCheckBoxItem + 10))
        return false;
    const bool wasOn = on;
    on = !wasOn;
    if (wasOn) stop();
    // Uses up the tap, so that neither the bag nor a button reacts to it as well.
    GameCanvas::isPointerSelect = false;
    return true;
}

bool ScreenUpgrade::updatePointerCheckBoxUpgradeItem() {
    return updatePointerCheckBox(isClickUpgradeItemToSucess, stopUpgradeItemAuto);
}

bool ScreenUpgrade::updatePointerCheckBoxUpgradeSuperItem() {
    return updatePointerCheckBox(isClickUpgradeSuperItemToSucess, stopUpgradeSuperItemAuto);
}

void ScreenUpgrade::updatePointer() {
    if (GameCanvas::isPointerSelect) {
        // Comes before the test of Step, so an automatic series can be switched off while an
        // attempt is still playing.
        if (bench().autoBox == BenchTraits::AutoBox::ITEM) {
            updatePointerCheckBoxUpgradeItem();
        } else if (bench().autoBox == BenchTraits::AutoBox::SUPER_ITEM) {
            updatePointerCheckBoxUpgradeSuperItem();
        }
    }
    if (Step != 0) return;
    list.update_Pos_UP_DOWN();
    if (GameCanvas::isPointSelect(xInven, yInven, wInven, hInven)) {
        // The scroll is added to the height only. With cells of 24 and 5 columns, a tap 50 across
        // and 60 down the scrolled list is column 2, row 2, and so cell 12.
        const int cell =
            (GameCanvas::px - xInven) / wItem + ((GameCanvas::py + list.cmx - yInven) / wItem) * maxNumItemW;
        const int n = vecInventory ? vecInventory->size() : 0;
        // A tap beside the items clears the selection and leaves only the screen's own commands.
        if (cell < 0 || cell >= n) {
            isShowInfo = false;
            IdSelect = -1;
            setPosCmd(nullptr);
        } else {
            // The buttons are asked further down, so a tap that chose a cell is used up here.
            GameCanvas::isPointerSelect = false;
            // The first tap selects a cell and the second one on it runs the put command, but only
            // for sorts of item that a bench can take.
            if (cell == IdSelect && itemCur) {
                const auto& it = *itemCur;
                if ((it.typeObject == MainObject::CAT_ITEM || isLuckStar(it) || isInsurance(it) ||
                     isSecondInsurance(it) || isSplitPotion(it)) &&
                    cmdBovao) {
                    cmdBovao->perform();
                }
            } else {
                isShowInfo = false;
                IdSelect = cell;
                setPosCmd(getMenuActionItem());
            }
        }
    }
    iCommand::updatePointers(vecCmd);
    MainScreen::updatePointer();
}
