/*
 * Builds the group window with its member and information tabs and asks the server for the
 * contents of both. Opening only creates the window; SudoMessages shows it when the own
 * information arrives with a role other than 0.
 */
#include "social/Sudo_Screen.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreenState.h"
#include "social/MainSudo.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Mem.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

std::shared_ptr<iCommand> Sudo_Screen::cmdClose;

Sudo_Screen::Sudo_Screen(std::shared_ptr<MainSudo> sudo_) : CrewFrameScreen(cmdClose, false), sudo(std::move(sudo_)) {
    vecTabChat.removeAllElements();
    member = std::make_shared<Sudo_Mem>(T::anhem, ChatDetail::TYPE_CLAN_MEM);
    member->setPos(xBe, yBe, wCon, hCon, miniItem, hChat);
    info = std::make_shared<Sudo_Info>(T::info, ChatDetail::TYPE_CLAN_INFO, sudo);
    info->setPos(xBe, yBe, wCon, hCon, miniItem, hChat);
    // Lets the information message reach this tab to recompute its rows; a newer window takes the
    // place over.
    Sudo_Info::instance = info;
    vecTabChat.addElement(member);
    vecTabChat.addElement(info);

    makeClose();
    backCMD = cmdClose;
    SocialRequests::Send_Sudo(SUBCMD_SUDO_LIST);
    SocialRequests::Send_Sudo(SUBCMD_SUDO_INFO);
}

void Sudo_Screen::open() {
    const auto& me = GameScreenState::player;
    // The player's record is shared, not copied, and is null when there is no player or no group.
    CanvasScreens::SudoScr = std::make_shared<Sudo_Screen>(me ? me->sudo : nullptr);
}

bool Sudo_Screen::shown() {
    // The null check matters: without it, no window and no current screen would compare equal and
    // count as shown.
    return CanvasScreens::SudoScr &&
           CanvasScreens::currentScreen == std::static_pointer_cast<MainScreen>(CanvasScreens::SudoScr);
}

void Sudo_Screen::paint(mGraphics& g) {
    if (inBehind) return;
    paintStrip(
        g, std::min(vecTabChat.size(), 2), [](int tab, int selected) { return ICON_FRAMES[tab][selected]; }, marks);
    paintStripContent(g, vecCmd);
}

void Sudo_Screen::resetStatics() { cmdClose = nullptr; }

CORVESSA_STATIC_RESET(Sudo_Screen);
