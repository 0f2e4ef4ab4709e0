/*
 * Switches the current screen and holds behaviour the screens share: the back key, the screen
 * painted behind, and the focus state of the tab screens. Both forms of Show clear the pressed
 * keys, end the dialogs, make this screen current and reset its soft keys, but only the one
 * without an argument closes the menu.
 */
#include "ui/MainScreen.h"

#include <utility>

#include "ui/GameCanvas.h"
#include "ui/MainDialog.h"
#include "ui/Menu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"

std::shared_ptr<Camera> MainScreen::cameraMain;

void MainScreen::paintLastScreen(mGraphics& g) {
    // The local pointer keeps the screen alive through the call even if lastScreen is changed
    // meanwhile.
    if (auto last = lastScreen) {
        inBehind = true;
        last->paint(g);
        inBehind = false;
    }
}

void MainScreen::updateLastScreen() {
    if (auto last = lastScreen) {
        inBehind = true;
        last->update();
        inBehind = false;
    }
}

// Works only for a screen already owned by a shared_ptr, so Show cannot be called from a
// constructor; shared_from_this would throw.
std::shared_ptr<MainScreen> MainScreen::self() { return std::static_pointer_cast<MainScreen>(shared_from_this()); }

void MainScreen::Show() {
    GameCanvas::clearKeyPressed();
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->isShowMenu = false;
    CanvasScreens::end_Dialog();
    CanvasScreens::currentScreen = self();
    CheckClickCmd();
    setxyPlus12();
}

void MainScreen::Show(std::shared_ptr<MainScreen> last) {
    if (last) lastScreen = std::move(last);
    GameCanvas::clearKeyPressed();
    CanvasScreens::currentScreen = self();
    CanvasScreens::end_Dialog();
    CheckClickCmd();
    setxyPlus12();
}

void MainScreen::setxyPlus12() {
    CanvasDisplay::xPlus12 = 2;
    CanvasDisplay::yPlus12 = 2;
}

bool MainScreen::keyBack() {
    // A sub-dialog alone takes the back key as the current dialog does.
    if (auto dialog = CanvasScreens::currentDialog ? CanvasScreens::currentDialog : CanvasScreens::subDialog) {
        if (dialog->isBack) CanvasScreens::end_Dialog();
        // A dialog with isBack cleared stays open but still takes the key, so neither the menu nor
        // the caller acts on it.
        return true;
    }
    if (CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu) {
        CanvasScreens::menuCur->isShowMenu = false;
        return true;
    }
    return false;
}

void MainScreen::CheckClickCmd() {
    for (const auto& cmd : {left, right, center}) {
        if (cmd) cmd->timeSelect = 0;
    }
}

namespace {

// The canvas's tab screen that is current, or null.
std::shared_ptr<TabScreen> currentTabScreen() {
    const auto& current = CanvasScreens::currentScreen;
    if (!current) return nullptr;
    for (const auto* tab : {&CanvasScreens::tabAllScr, &CanvasScreens::tabShopScr, &CanvasScreens::tabMarketScr}) {
        // An empty slot is skipped; the cast gives both sides the same pointer type, and the
        // comparison is by identity.
        if (*tab && std::static_pointer_cast<MainScreen>(*tab) == current) return *tab;
    }
    return nullptr;
}

}  // namespace

void MainScreen::setTypeTab(int type) {
    if (auto tab = currentTabScreen()) tab->typeCurrent = static_cast<int8_t>(type);
}

bool MainScreen::setCurTypetab(int type) {
    auto tab = currentTabScreen();
    return tab && tab->typeCurrent == type;
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainScreen::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    cameraMain = {};
}

CORVESSA_STATIC_RESET(MainScreen);
