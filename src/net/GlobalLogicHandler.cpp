/*
 * Answers a failed or lost connection by first telling the login flow to give up and then telling
 * the canvas what to show. Both are reached through hooks that may be empty, so each is tested
 * before use.
 */
#include "net/GlobalLogicHandler.h"

#include <string>

#include "base/StaticState.h"
#include "base/mSystem.h"
#include "ui/text/T.h"

Hook<GlobalLogicHandler::LoginFlow> GlobalLogicHandler::loginFlow{"GlobalLogicHandler::loginFlow"};
Hook<GlobalLogicHandler::Canvas> GlobalLogicHandler::canvas{"GlobalLogicHandler::canvas"};

CORVESSA_STATIC_RESET(GlobalLogicHandler);

void GlobalLogicHandler::onConnectFail() {
    auto* login = loginFlow.get();
    if (login) login->loginAborted("connection-failed");
    if (login && login->downloadScreenShown()) return;
    auto* shown = canvas.get();
    if (!shown) return;
    std::string text = T::connectfail;
    // The daily maintenance hour on the servers' clock.
    if (shown->serverHour() == 5 && shown->language() == 0) text = T::baotridinhky;
    // Taking the notice also clears it, so this comes after the early returns, when a dialog is
    // certain to be shown. A stored notice replaces the maintenance text as well.
    std::string notice = shown->takeDisconnectNotice();
    if (!notice.empty()) text = std::move(notice);
    shown->showNotice(text);
}

void GlobalLogicHandler::onDisconnect() {
    mSystem::outz("disconect global");
    if (auto* login = loginFlow.get()) login->loginAborted("disconnected-during-login");
    if (auto* shown = canvas.get()) shown->connectionLost();
}
