#include "social/InfoMemList.h"

#include <memory>
#include <string>

#include "base/TextUtil.h"
#include "scene/Interface_Game.h"
#include "social/ChatChannels.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/MsgSpamSetup.h"
#include "social/SocialText.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/Player.h"

// The way into the inbox: the spam filter first, then a new or refreshed entry with its
// pop-up. Kept apart from the row itself, which the world's lists use without the filter.

bool InfoMemList::checkReturnEvent(int8_t type, const std::string& name) {
    int row = -1;
    switch (type) {
        case ADD_FRIEND: row = MsgSpamSetup::CHECK_ADD_FRIEND; break;
        case ADD_PARTY: row = MsgSpamSetup::CHECK_PARTY; break;
        case ADD_FIGHT: row = MsgSpamSetup::CHECK_FIGHT; break;
        case ADD_TRADE: row = MsgSpamSetup::CHECK_TRADE; break;
        default: return false;
    }
    if (!MsgSpamSetup::isCheckSpam(row, "")) return false;
    const auto& tails = T::mInfoSpamChat;
    const std::string tail = row < static_cast<int>(tails.size()) ? tails[static_cast<size_t>(row)] : "";
    if (auto chat = CanvasScreens::chatTabScr) {
        // The notice stays out of the inbox: a dropped invitation leaves the inbox as it was.
        chat->addNotice(T::hethong, name + tail + GameCanvas::getTextTime() + "\n", ChatDetail::TYPE_SERVER);
    }
    return true;
}

namespace {

// Makes room for one more entry: the oldest after the first (the server conversation) goes.
void makeRoom() {
    auto& inbox = Player::vecEvent;
    while (inbox.size() >= InfoMemList::MAX_EVENT && inbox.size() > 1) {
        auto gone = inbox.elementAt(1);
        inbox.removeElementAt(1);
        Interface_Game::vecEventShow.removeElement(gone);
    }
}

void append(const std::shared_ptr<InfoMemList>& e, bool popUp) {
    makeRoom();
    if (popUp) Interface_Game::addShowEvent(e);
    Player::vecEvent.addElement(e);
}

}  // namespace

void InfoMemList::setTypeEvent(int ID, int8_t typeEvent, const std::string& name, const std::string& info,
                               int priceFight, int8_t typeFight) {
    if (checkReturnEvent(typeEvent, name)) return;
    // Entries are told apart by name and kind as passed; a join request is stored under a fixed
    // caption, so each one is a new entry.
    auto e = getEvent(name, typeEvent);
    const bool fresh = !e;
    if (fresh) e = std::make_shared<InfoMemList>(ID);
    e->typeEvent = typeEvent;
    e->name = name;
    e->info = info;
    e->priceFight = priceFight;
    e->isNew = true;
    switch (typeEvent) {
        case ADD_FRIEND: e->indexIconEvent = 1; break;
        case ADD_PARTY: e->indexIconEvent = 2; break;
        case ADD_CHAT:
            e->indexIconEvent = 0;
            e->isNew = false;
            if (!ChatChannel::of(name).quiet && !info.empty()) {
                e->isNew = true;
                if (fresh) append(e, true);
                recountUnread();
                return;
            }
            if (fresh) append(e, false);
            recountUnread();
            return;
        case ADD_FIGHT:
            e->indexIconEvent = 3;
            e->typeFight = typeFight;
            break;
        case ADD_TRADE: e->indexIconEvent = 4; break;
        case ADD_XIN_VAO_PARTY:
            e->indexIconEvent = 2;
            e->infoFull = name + info;
            e->info = TextUtil::utf8Count(name) > 16 ? firstChars(name, 15) : name;
            e->name = T::xinvao;
            break;
        case ADD_MOI_VAO_CLAN: e->indexIconEvent = 5; break;
        case ADD_CLAN_FIGHT:
            e->indexIconEvent = 6;
            e->typeFight = typeFight;
            break;
        default:
            if (fresh) append(e, false);
            recountUnread();
            return;
    }
    if (fresh) append(e, true);
    recountUnread();
}
