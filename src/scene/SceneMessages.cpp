#include "scene/SceneMessages.h"

#include <string>

#include "scene/Interface_Game.h"
#include "ui/AvMain.h"
#include "ui/InfoShowNotify.h"

void SceneMessages::Notify_Server(ReadMessenge&, const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const std::string text = dis.readUTF();
    const int8_t color = dis.readByte();
    auto notice = std::make_shared<InfoShowNotify>(text, kind);
    if (kind == 0) notice->fontpaint = AvMain::setTextColor(color);
    if (kind == 1) notice->fontpaint = AvMain::setTextColorName(color);
    // Older servers send no crew icon.
    if (dis.available() >= 2) notice->iconClan = dis.readShort();
    Interface_Game::addInfoServer(notice);
}

void SceneMessages::registerRoutes(GlobalMessageHandler& d) {
    d.route(Cmd_Message::NOTIFY_SERVER, "Notify_Server", &SceneMessages::Notify_Server);
}
