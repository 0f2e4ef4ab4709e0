/*
 * Reads the account's characters from the server into the shared ListChar_Screen::vecListChar.
 * ListChar replaces the whole list and then picks the next screen, while Del_Char changes one
 * entry in place and so needs a list read before it. Fields are read strictly in message order.
 */
#include "account/CharListMessages.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "account/CreateChar_Screen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "net/Cmd_Message.h"
#include "net/ReconnectController.h"
#include "social/MainClan.h"
#include "ui/CanvasScreens.h"
#include "world/ILoginFields.h"
#include "world/MainObject.h"
#include "world/Other_Player.h"
#include "world/SaveRms.h"

void CharListMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, LIST_CHAR, CharListMessages, ListChar);
    CORVESSA_ROUTE(d, DEL_CHAR, CharListMessages, Del_Char);
}

namespace {

// Nothing separates one character from the next, so a missed or extra read here would shift the
// characters that follow.
std::shared_ptr<Other_Player> readCharacter(myReader& dis) {
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    auto c = std::make_shared<Other_Player>(id, MainObject::CAT_PLAYER, name, 0, 0);
    c->isInfo = true;
    c->clazz = dis.readByte();
    c->Lv = dis.readShort();
    c->sethead(dis.readShort());
    c->sethair(dis.readShort());
    const int16_t crewIcon = dis.readShort();
    // Icon 0 is valid and creates a clan; a negative icon creates none.
    if (crewIcon >= 0) {
        c->clan = std::make_shared<MainClan>();
        c->clan->idIcon = crewIcon;
        c->clan->chucvu = 10;
    }
    const int slots = dis.readByte();
    // The count byte is signed, so a sent value above 127 arrives negative and is refused.
    if (slots < 0) throw std::invalid_argument("Invalid equipment slot count: " + std::to_string(slots));
    // Room for every slot the look uses even when fewer come; slots past it are read and
    // ignored.
    std::vector<int16_t> wear(CharListMessages::MIN_WEAR_SLOTS, -1);
    for (int i = 0; i < slots; ++i) {
        // An item id follows only a flag of 1. Flags 0, then 1 with id 57, leave slot 0 at -1 and
        // put 57 in slot 1.
        if (dis.readByte() != 1) continue;
        const int16_t item = dis.readShort();
        if (i < CharListMessages::MIN_WEAR_SLOTS) wear[static_cast<size_t>(i)] = item;
    }
    c->setWearing(wear);
    c->state = dis.readByte();
    // The time is in the message only for a state other than 0; reading it regardless would
    // consume bytes of the next character.
    c->timeDie = c->state != 0 ? dis.readInt() : 0;
    return c;
}

}  // namespace

void CharListMessages::ListChar(const std::shared_ptr<Message>& msg) {
    auto& list = ListChar_Screen::vecListChar;
    list.removeAllElements();
    try {
        myReader& dis = *msg->dis;
        const int count = dis.readUnsignedByte();
        // The unsigned read lets one test also refuse counts sent as negative bytes: 0xFF is 255
        // here and appears as -1 in the error text.
        if (count > 3) {
            throw std::invalid_argument("Invalid character count: " + std::to_string(static_cast<int8_t>(count)));
        }
        for (int i = 0; i < count; ++i) list.addElement(readCharacter(dis));
    } catch (const std::exception& e) {
        // Characters read before the failure are dropped too, so a partial list is not kept.
        list.removeAllElements();
        LoginScreen::MarkLoginFailed("invalid-character-list");
        ClientDiagnostics::Report(e, "Read character list");
        if (CanvasScreens::loginScr) CanvasScreens::loginScr->Show();
        return;
    }
    if (auto fields = ILoginFields::get()) {
        // An empty password field leaves the stored account record as it was.
        if (!fields->getPassText().empty()) {
            SaveRms::current().saveUserPass(fields->getUserText(), fields->getPassText());
        }
    }
    // With a character preselected (0 or above) this message does not stop the reconnect.
    if (ListChar_Screen::IndexCharSelected < 0) ReconnectController::Stop("character-list");
    if (list.size() > 0) {
        ListChar_Screen::gI()->Show();
    } else {
        CreateChar_Screen::gI()->Show(CanvasScreens::loginScr);
    }
}

void CharListMessages::Del_Char(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    for (const auto& c : ListChar_Screen::vecListChar) {
        // Null entries are skipped, and the search ends at the first character with this id.
        if (!c || c->ID != id) continue;
        c->state = dis.readByte();
        c->timeDie = c->state != 0 ? dis.readInt() : 0;
        return;
    }
}
