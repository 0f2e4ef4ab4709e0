#include "net/GlobalLogicHandler.h"

#include <string>

#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "base/mSystem.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"

void GlobalLogicHandler::onConnectFail() {
    LoginScreen::MarkLoginAborted("connection-failed");
    const auto screen = GameCanvas::currentScreen;
    if (screen && GameCanvas::updateImageAndroidScr && screen == GameCanvas::updateImageAndroidScr) return;
    std::string text = T::connectfail;
    // The daily maintenance hour on the servers' clock.
    if (GameCanvas::getHourTime() == 5 && GameCanvas::language == 0) text = T::baotridinhky;
    if (GameCanvas::hasNotice(GameCanvas::infoDisConnect)) {
        text = GameCanvas::infoDisConnect;
        GameCanvas::infoDisConnect = "";
    }
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text);
}

void GlobalLogicHandler::onDisconnect() {
    mSystem::outz("disconect global");
    LoginScreen::MarkLoginAborted("disconnected-during-login");
    GameCanvas::dialogDisconect();
}
