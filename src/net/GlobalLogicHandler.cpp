#include "net/GlobalLogicHandler.h"

#include <string>

#include "base/StaticState.h"
#include "base/mSystem.h"
#include "ui/text/T.h"

GlobalLogicHandler::Hooks GlobalLogicHandler::hooks;

CORVESSA_STATIC_RESET(GlobalLogicHandler);

void GlobalLogicHandler::onConnectFail() {
    if (hooks.loginAborted) hooks.loginAborted("connection-failed");
    if (hooks.downloadScreenShown && hooks.downloadScreenShown()) return;
    std::string text = T::connectfail;
    // The daily maintenance hour on the servers' clock.
    if (hooks.serverHour && hooks.language && hooks.serverHour() == 5 && hooks.language() == 0) {
        text = T::baotridinhky;
    }
    if (hooks.takeDisconnectNotice) {
        std::string notice = hooks.takeDisconnectNotice();
        if (!notice.empty()) text = std::move(notice);
    }
    if (hooks.showNotice) hooks.showNotice(text);
}

void GlobalLogicHandler::onDisconnect() {
    mSystem::outz("disconect global");
    if (hooks.loginAborted) hooks.loginAborted("disconnected-during-login");
    if (hooks.connectionLost) hooks.connectionLost();
}
