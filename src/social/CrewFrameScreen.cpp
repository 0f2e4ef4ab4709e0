/*
 * Holds what the tabbed windows share: it places the strip, picks the current tab and runs that
 * tab's updates while the window is in front. The close button sits in a slot the derived window
 * owns and this class keeps by reference, so makeClose fills that slot and the destructor detaches
 * it. Closing goes back to the game screen through commandPointer.
 */
#include "social/CrewFrameScreen.h"

#include "scene/GameScreenState.h"
#include "social/ChatDetail.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

CrewFrameScreen::CrewFrameScreen(std::shared_ptr<iCommand>& closeSlot_, bool marks_)
    : marks(marks_), closeSlot(closeSlot_) {
    idSelect = 0;
    placeStrip(W_MAX, H_MAX);
}

CrewFrameScreen::~CrewFrameScreen() {
    // The shared close command must not call a window that is gone.
    if (closeSlot && closeSlot->Pointer == this) closeSlot->Pointer = nullptr;
}

void CrewFrameScreen::makeClose() {
    closeSlot = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    if (CanvasDisplay::isTouch) {
        closeSlot->setPos(x + w - 13, y + 13, MainTab::fraCloseTab, "");
    } else {
        right = closeSlot;
    }
    resetCmd();
}

void CrewFrameScreen::resetCmd() {
    // Emptied first because makeClose and getCurTab both come here; without it each tab change
    // would add the close button again.
    vecCmd.removeAllElements();
    if (closeSlot) vecCmd.addElement(closeSlot);
}

void CrewFrameScreen::getCurTab(int idSe) {
    idSelect = idSe;
    // An index outside the tabs is still kept in idSelect, but tabCur and the buttons stay as they
    // were.
    if (idSe < 0 || idSe >= vecTabChat.size()) return;
    tabCur = vecTabChat.elementAt(idSe);
    resetCmd();
    if (!tabCur) return;
    // The chat tab's line takes the typing again: another field may have taken it meanwhile.
    if (tabCur->tfchat) tabCur->tfchat->setFocus(true);
    tabCur->beginFocus();
}

void CrewFrameScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_CLOSE && CanvasScreens::gameScr) GameScreenState::gameScreen()->Show();
}

void CrewFrameScreen::update() {
    if (inBehind) return;
    updateLastScreen();
    if (tabCur) {
        tabCur->update();
        if (marks) tabCur->setIsNew(false);
    }
    MainTab::CDDonateClan.CheckUpdate();
}

void CrewFrameScreen::updatekey() { updatekeyStrip(); }

void CrewFrameScreen::updatePointer() { updatePointerStrip(vecCmd); }
