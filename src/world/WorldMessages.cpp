#include "world/WorldMessages.h"

#include "base/mVector.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/ReaderListener.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using CommandList = mVector<std::shared_ptr<iCommand>>;

// Help page i of the NPC's talk box, with a "next" command unless it is the last.
void showHelpPage(size_t page, bool withNext, int idNpc) {
    auto cmds = std::make_shared<CommandList>();
    if (withNext) {
        cmds->addElement(
            std::make_shared<iCommand>(T::next, ReadMessenge::CMD_HELP_NEXT, idNpc, &ReaderListener::gI()));
    }
    // The spare menu of the canvas, made when nothing made it yet.
    if (!GameCanvas::menu) GameCanvas::menu = std::make_shared<Menu>();
    GameCanvas::menu->startAt_NPC(cmds, MainObject::strHelp[page], idNpc, 2, true, 0, false);
}

}  // namespace

std::vector<std::string> WorldMessages::splitPages(const std::string& text) {
    std::vector<std::string> pages;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find('\b', start);
        pages.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return pages;
}

void WorldMessages::Help_From_Server(ReadMessenge&, const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t idNpc = dis.readShort();
    if (!MainObject::get_Object(idNpc, 2)) return;
    MainObject::strHelp = splitPages(dis.readUTF());
    MainObject::StepHelp = 0;
    showHelpPage(0, true, idNpc);
}

void WorldMessages::nextHelpPage(int idNpc) {
    const int pages = static_cast<int>(MainObject::strHelp.size());
    if (pages == 0) return;
    ++MainObject::StepHelp;
    if (MainObject::StepHelp >= 0 && MainObject::StepHelp < pages - 1) {
        showHelpPage(static_cast<size_t>(MainObject::StepHelp), true, idNpc);
    } else {
        showHelpPage(static_cast<size_t>(pages - 1), false, idNpc);
    }
}

void WorldMessages::DonotAutoReconnect(ReadMessenge&, const std::shared_ptr<Message>&) { Player::StepAutoRe = 6; }

void WorldMessages::registerRoutes(GlobalMessageHandler& d) {
    d.route(Cmd_Message::HELP_SERVER, "Help_From_Server", &WorldMessages::Help_From_Server);
    d.route(Cmd_Message::DONOT_AUTO_RE, "DonotAutoReconnect", &WorldMessages::DonotAutoReconnect);
    ReadMessenge::nextHelpPage = &WorldMessages::nextHelpPage;
}
