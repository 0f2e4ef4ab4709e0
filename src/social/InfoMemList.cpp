#include "social/InfoMemList.h"

#include <vector>

#include "base/myReader.h"

#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "social/SocialText.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

void InfoMemList::updateFace(int16_t head_, int16_t hair_, int16_t hat_) {
    head = head_;
    hair = hair_;
    hat = hat_;
}

void InfoMemList::updateData(const std::string& name_, int16_t idMap, int8_t isMain_, int16_t idArea_) {
    name = name_;
    idmap = idMap;
    isMain = isMain_;
    idArea = idArea_;
}

void InfoMemList::updateMemClan(const std::string& name_, int Lv_, int8_t levelInClan, int numDonate, int numGopRuby,
                                int numQuest_, int numCongHien) {
    name = name_;
    Lv = Lv_;
    chucInClan = levelInClan;
    numTangqua = numDonate;
    gopRuby = numGopRuby;
    numQuest = numQuest_;
    congHien = numCongHien;
}

std::string InfoMemList::getCaptionClan(int type) {
    switch (type) {
        case CAPTION_TRUONG: return T::thuyentruong;
        case CAPTION_PHO: return T::thuyenpho;
        case CAPTION_HOATIEU: return T::hoatieu;
        default: return T::thanhvien;
    }
}

std::string InfoMemList::getCaptionSudo(int type) { return type == CAPTION_SUPHU ? T::suPhu : T::deTu; }

std::shared_ptr<InfoMemList> InfoMemList::ReadInfoMemList(myReader& dis) {
    std::shared_ptr<InfoMemList> row;
    try {
        row = std::make_shared<InfoMemList>(dis.readInt());
        row->name = dis.readUTF();
        row->isMe = GameScreen::player && row->name == GameScreen::player->name;
        row->Lv = dis.readShort();
        row->head = dis.readShort();
        row->hair = dis.readShort();
        row->hat = dis.readShort();
        row->typeOnline = dis.readByte();
        row->info = dis.readUTF();
        row->rank = dis.readShort();
    } catch (const std::exception&) {
        // The fields read so far stand; the reader stays at its end.
    }
    return row;
}

std::shared_ptr<InfoMemList> InfoMemList::getMem(int id, const mVector<std::shared_ptr<InfoMemList>>& vec) {
    for (const auto& m : vec) {
        if (m && m->id == id) return m;
    }
    return nullptr;
}

std::shared_ptr<InfoMemList> InfoMemList::getEvent(const std::string& name, int8_t type) {
    for (const auto& e : Player::vecEvent) {
        if (e && e->name == name && e->typeEvent == type) return e;
    }
    return nullptr;
}

void InfoMemList::recountUnread() {
    int n = 0;
    for (const auto& e : Player::vecEvent) n += e && e->isNew ? 1 : 0;
    GameScreen::numMess = n;
}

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
    if (auto chat = GameCanvas::chatTabScr) {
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

// A join request is stored under a fixed caption, so the sender's id tells repeats apart.
std::shared_ptr<InfoMemList> joinRequestOf(int id) {
    for (const auto& e : Player::vecEvent) {
        if (e && e->typeEvent == InfoMemList::ADD_XIN_VAO_PARTY && e->id == id) return e;
    }
    return nullptr;
}

}  // namespace

void InfoMemList::setTypeEvent(int ID, int8_t typeEvent, const std::string& name, const std::string& info,
                               int priceFight, int8_t typeFight) {
    if (checkReturnEvent(typeEvent, name)) return;
    auto e = typeEvent == ADD_XIN_VAO_PARTY ? joinRequestOf(ID) : getEvent(name, typeEvent);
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
            if (name != T::tabServer && !info.empty()) {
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

void InfoMemList::setAction() {
    isNew = false;
    recountUnread();
    auto inbox = GameCanvas::eventScr;
    if (!inbox) return;
    using Buttons = mVector<std::shared_ptr<iCommand>>;
    auto open = [](const std::string& text, std::initializer_list<std::shared_ptr<iCommand>> cmds, bool close) {
        Buttons buttons;
        for (const auto& c : cmds) {
            if (c) buttons.addElement(c);
        }
        GameCanvas::Start_Normal_DiaLog(text, buttons, close);
    };
    switch (typeEvent) {
        case ADD_FRIEND: open(name + " " + T::yeucauketban, {inbox->cmdAddfriend, inbox->cmdDelEvent}, true); break;
        case ADD_PARTY: open(name + T::inviteParty, {inbox->cmdAddParty, inbox->cmdDelEvent}, true); break;
        case ADD_CHAT: {
            const auto chat = GameCanvas::chatTabScr;
            if (!chat || std::static_pointer_cast<MainScreen>(chat) == GameCanvas::currentScreen) return;
            if (!GameCanvas::isTouch && name != T::tabServer) {
                open(T::TroChuyen + " " + name, {inbox->cmdTroChuyen, inbox->cmdDelEvent}, true);
                return;
            }
            chat->addNewChat(name, "", "", ChatDetail::TYPE_CHAT, true);
            chat->Show(GameCanvas::currentScreen);
            break;
        }
        case ADD_FIGHT: {
            // The name goes in as an argument, so a brace in it is never read as a pattern.
            const std::string& pattern = typeFight == 1 ? T::yeucauthachdauENG2 : T::yeucauthachdauENG;
            open(GameMidlet::format(pattern, std::vector<std::string>{name, std::to_string(priceFight)}),
                 {MainEvent::cmdFight, inbox->cmdInfoEnemy, inbox->cmdDelEvent}, true);
            break;
        }
        case ADD_TRADE: open(name + " " + T::yeucaugiaodich, {inbox->cmdTrade, inbox->cmdDelEvent}, true); break;
        case ADD_XIN_VAO_PARTY: open(infoFull, {inbox->cmdAcceptAddParty, inbox->cmdDelEvent}, true); break;
        case ADD_MOI_VAO_CLAN: open(name + T::muonmoivaoClan, {inbox->cmdAcceptClan, inbox->cmdDelEvent}, true); break;
        case ADD_CLAN_FIGHT:
            open(name + T::thachDauClanText, {inbox->cmdAcceptFightClan, inbox->cmdCancelFightClan}, true);
            break;
        case ADD_BAISU: open(name + T::muonBaisu, {inbox->cmdAcceptSudo, inbox->cmdDelEvent}, false); break;
        default: break;
    }
}
