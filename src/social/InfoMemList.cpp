#include "social/InfoMemList.h"

#include "scene/GameScreen.h"
#include "social/ChatTabScreen.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

constexpr int8_t kChat = 2;

void recountUnread() {
    int n = 0;
    for (const auto& e : Player::vecEvent) n += e && e->isNew ? 1 : 0;
    GameScreen::numMess = n;
}

}  // namespace

std::shared_ptr<InfoMemList> InfoMemList::getEvent(const std::string& name, int8_t type) {
    for (const auto& e : Player::vecEvent) {
        if (e && e->name == name && e->typeEvent == type) return e;
    }
    return nullptr;
}

void InfoMemList::setAction() {
    isNew = false;
    recountUnread();
    if (typeEvent != kChat) return;
    const auto chat = GameCanvas::chatTabScr;
    if (!chat || GameCanvas::currentScreen == chat) return;
    if (!GameCanvas::isTouch && name != T::tabServer) return;
    chat->addNewChat(name, "", "", 0, true);
    chat->Show(GameCanvas::currentScreen);
}
