/*
 * Decodes the crew messages from the server and applies them to the player's crew, its member rows
 * and the crew window. Clan reads the op byte and applyOp reads the fields that op carries, with
 * one member reader and one chat reader serving both the single and the bulk ops. The crew hangs
 * on the player object, while Player keeps a second copy of the own rank and a flag for opening
 * the window on first data. Op 0 or 5 has to create the crew before the ops guarded by needCrew or
 * needWindow take effect. The window is optional, so crew data can change while there is none.
 */
#include "social/ClanMessages.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Main_Attribute.h"
#include "base/myReader.h"
#include "items/BagMessages.h"
#include "platform/EngineLog.h"
#include "scene/GameScreen.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Info.h"
#include "social/Clan_Mem.h"
#include "social/Clan_Screen.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"
#include "world/Boat.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

// Null both before the player object exists and while the player has no crew; callers treat the
// two cases alike.
std::shared_ptr<MainClan> ownCrew() {
    const auto& me = GameScreenState::player;
    return me ? me->clan : nullptr;
}

// Ops that work on the crew: without one the data is asked for again and nothing is read.
bool needCrew() {
    if (ownCrew()) return true;
    // The caller returns after this request, so the change in the current message is not kept or
    // replayed; the crew has to come from a later message.
    SocialRequests::Clan_CMD(9, std::string(), 0, 0);
    return false;
}

// Ops that work on the window: without crew and window the fields are dropped.
bool needWindow() { return ownCrew() && CanvasScreens::ClanScr; }

// Never returns null: an unknown id throws and abandons the rest of the op, which is why callers
// use the result unchecked.
std::shared_ptr<MainObject> playerObject(int16_t id) {
    auto obj = MainObject::get_Object(id, MainObject::CAT_PLAYER);
    if (!obj) throw std::runtime_error("crew message: no player object " + std::to_string(id));
    return obj;
}

// False while there is no player object, so a record that arrives that early is never taken for
// the player's own.
bool isOwnName(const std::string& name) { return GameScreenState::player && GameScreenState::player->name == name; }

}  // namespace

// Merges one record by member name. An existing row is updated in place, so other holders of that
// row see the change, and a new row joins the list only once it is filled.
void ClanMessages::readMemInCLan(myReader& dis) {
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    const int16_t lv = dis.readShort();
    const int8_t rank = dis.readByte();
    const int16_t donate = dis.readShort();
    const int16_t ruby = dis.readShort();
    const int16_t quests = dis.readShort();
    const int points = dis.readInt();
    const int16_t head = dis.readShort();
    const int16_t hair = dis.readShort();
    const int16_t hat = dis.readShort();
    const int8_t online = dis.readByte();
    auto crew = ownCrew();
    // This check comes after the last read on purpose: op 3 reads records back to back, and
    // leaving earlier would make the next one start in the middle of this one.
    if (!crew) return;
    auto row = Clan_Screen::getMemInCLan(name);
    const bool isNewRow = !row;
    if (isNewRow) row = std::make_shared<InfoMemList>(id);
    row->updateMemClan(name, lv, rank, donate, ruby, quests, points);
    row->updateFace(head, hair, hat);
    row->typeOnline = online;
    row->isMe = isOwnName(name);
    // The own rank lives in the row and in Player, so ops 1 and 5 also write the Player copy.
    if (row->isMe) Player::ChucInCLan = rank;
    if (isNewRow) crew->vecMem.addElement(row);
    if (CanvasScreens::ClanScr) CanvasScreens::ClanScr->member->updateLimCam();
}

// Reads the whole record before looking for the window, so loops over several records stay
// aligned. The lines themselves are stored through the window's tab, which is why the bulk ops ask
// needWindow first.
void ClanMessages::read_Data_Chat(myReader& dis, int target) {
    const int8_t action = dis.readByte();
    const int16_t chatId = dis.readShort();
    const int16_t memId = dis.readShort();
    const std::string name = dis.readUTF();
    const std::string text = dis.readUTF();
    // The time sent is shifted by the clock offset the client holds, and the shifted value is what
    // the time label under the message is made from.
    const int64_t time = dis.readLong() - GameCanvas::clockServer;
    const auto& window = CanvasScreens::ClanScr;
    if (!window) return;
    if (target == 0) {
        window->clanchat->addOneChat(chatId, memId, name, text, action, time);
    } else {
        window->achi->addOneChat(chatId, memId, name, text, action, time);
    }
}

void ClanMessages::applyOp(int8_t op, myReader& dis) {
    switch (op) {
        case 0: {
            const int16_t id = dis.readShort();
            const std::string name = dis.readUTF();
            if (!GameScreenState::player) return;
            // An existing crew object is kept and only renamed, so its members and chat survive a
            // repeated op 0.
            if (auto crew = ownCrew()) {
                crew->ID = id;
                crew->name = name;
            } else {
                GameScreenState::player->clan = std::make_shared<MainClan>(id, name);
            }
            return;
        }
        case 1: {
            if (!needCrew()) return;
            const std::string name = dis.readUTF();
            const int8_t rank = dis.readByte();
            if (auto row = Clan_Screen::getMemInCLan(name)) row->chucInClan = rank;
            if (isOwnName(name)) Player::ChucInCLan = rank;
            return;
        }
        case 2: {
            if (!needCrew()) return;
            auto crew = ownCrew();
            const int16_t icon = dis.readShort();
            const std::string captain = dis.readUTF();
            const int16_t level = dis.readShort();
            const int xp = dis.readInt();
            const int xpNext = dis.readInt();
            const int8_t members = dis.readByte();
            const int8_t capacity = dis.readByte();
            const int ranking = dis.readInt();
            const std::string notice = dis.readUTF();
            crew->setData(icon, captain, level, xp, xpNext, members, capacity, ranking, notice);
            // The window is opened only while the flag is 0. Setting it to 1 lets later data
            // refresh the crew without bringing the window up again; op 10 sets -1, which does not
            // open it either.
            if (Player::isGetDataClan == 0) {
                Clan_Screen::showOwnCrew();
                Player::isGetDataClan = 1;
            }
            crew->trungsinh = dis.readByte();
            crew->countAction = dis.readInt();
            return;
        }
        case 3: {
            if (!needCrew()) return;
            const int n = dis.readByte();
            // Records are merged into the present list, which is not emptied first. A count of
            // zero or below reads nothing.
            for (int i = 0; i < n; ++i) readMemInCLan(dis);
            Clan_Mem::tickupdate = Clan_Mem::WAIT_LIST;
            return;
        }
        case 4: {
            if (!needCrew()) return;
            auto crew = ownCrew();
            const int16_t maxAttri = dis.readShort();
            const int16_t points = dis.readShort();
            // The values go into a local array first and the crew is assigned after the last read,
            // so points and attributes change together.
            std::array<int16_t, MainClan::NUM_ATTRIBUTE> values{};
            for (auto& v : values) v = dis.readShort();
            crew->maxAttri = maxAttri;
            crew->pointAttri = points;
            crew->numAttribute = values;
            return;
        }
        case 5: {
            const int16_t objId = dis.readShort();
            const int16_t crewId = dis.readShort();
            const int16_t icon = dis.readShort();
            const int8_t rank = dis.readByte();
            const int8_t border = dis.readByte();
            // The lookup follows the last read and throws for an unknown player, so nothing below
            // runs without an object.
            auto obj = playerObject(objId);
            // Updating in place matters for the own player, whose crew object also carries the
            // member, chat and feed lists; a new object would start without them.
            if (obj->clan) {
                obj->clan->ID = crewId;
                obj->clan->idIcon = icon;
                obj->clan->chucvu = rank;
            } else {
                obj->clan = std::make_shared<MainClan>(crewId, icon, rank);
            }
            if (obj == GameScreenState::player) Player::ChucInCLan = rank;
            obj->clan->borderIconClan = border;
            // Comes after the icon and border are stored on the crew, so the boat is refreshed
            // once the new values are in place.
            if (obj->boatSea) obj->boatSea->setIconClan();
            return;
        }
        case 7: {
            const int id = dis.readInt();
            const std::string name = dis.readUTF();
            InfoMemList::setTypeEvent(id, InfoMemList::ADD_MOI_VAO_CLAN, name, T::eventMoiClan, 0, 0);
            return;
        }
        case 8:
            if (!needWindow()) return;
            read_Data_Chat(dis, 0);
            CanvasScreens::ClanScr->setIsNewTab(CanvasScreens::ClanScr->clanchat);
            return;
        case 9: {
            if (!needWindow()) return;
            const int n = dis.readShort();
            // The list is emptied because the records that follow are the full history; without
            // this, asking again would show each message twice.
            ownCrew()->vecChatCLan.removeAllElements();
            for (int i = 0; i < n; ++i) read_Data_Chat(dis, 0);
            return;
        }
        case 10: {
            auto obj = playerObject(dis.readShort());
            obj->clan = nullptr;
            // For another player only the badge goes. The steps below concern the own crew's
            // window and flag.
            if (obj != GameScreenState::player) return;
            // The window and the flag go whether or not the window is showing: a kept window
            // would show a crew the player has left.
            const bool showing =
                CanvasScreens::ClanScr &&
                CanvasScreens::currentScreen == std::static_pointer_cast<MainScreen>(CanvasScreens::ClanScr);
            // The game screen is shown before the window is released, so the current screen is not
            // left pointing at the closed crew window.
            if (showing && CanvasScreens::gameScr) CanvasScreens::gameScr->Show();
            CanvasScreens::ClanScr = nullptr;
            Player::isGetDataClan = -1;
            return;
        }
        case 11:
            if (!needWindow()) return;
            CanvasScreens::ClanScr->clanchat->RemoveChat(dis.readShort());
            return;
        case 12: {
            if (!needWindow()) return;
            const int8_t kind = dis.readByte();
            // Kind 0 carries a full member record and kind 1 just a name to remove. For another
            // kind no more is read, yet the member tab is still marked as new.
            if (kind == 0) readMemInCLan(dis);
            if (kind == 1) Clan_Screen::getRemoveMemInCLan(dis.readUTF());
            CanvasScreens::ClanScr->setIsNewTab(CanvasScreens::ClanScr->member);
            return;
        }
        case 13: {
            const int seconds = dis.readInt();
            const int count = dis.readInt();
            MainTab::CDDonateClan.setCountDown(seconds);
            if (GameScreenState::player) {
                // Looked up by the player's id here, whereas the member records are matched by
                // name.
                if (auto row = Clan_Screen::getMemInCLan(GameScreenState::player->ID)) row->numTangqua = count;
            }
            return;
        }
        case 14: {
            if (!needWindow()) return;
            const std::string notice = dis.readUTF();
            ownCrew()->strVoice = notice;
            auto& info = *CanvasScreens::ClanScr->info;
            // The notice is wrapped again at once, because the info tab holds it as lines cut to
            // its own width.
            info.getmStrInfo(notice, info.wCon - 6);
            CanvasScreens::ClanScr->setIsNewTab(CanvasScreens::ClanScr->info);
            return;
        }
        case 15: {
            std::array<int16_t, MainClan::NUM_ATTRIBUTE> values{};
            for (auto& v : values) v = dis.readShort();
            // The message always holds NUM_ATTRIBUTE values and all are read; the smaller size
            // bounds the copy in case the player has fewer attributes. The bonus is replaced, not
            // added to.
            const size_t n = std::min<size_t>(values.size(), Player::mAttribute.size());
            for (size_t i = 0; i < n; ++i) {
                if (Player::mAttribute[i]) Player::mAttribute[i]->valuePlus = values[i];
            }
            return;
        }
        case 16: {
            const int8_t state = dis.readByte();
            const int xp = dis.readInt();
            // The fields are read before this test, so a player without a crew just discards them.
            if (auto crew = ownCrew()) {
                crew->isLevelUp = state;
                crew->xp = xp;
            }
            return;
        }
        case 17: {
            const int ruby = dis.readInt();
            const int gold = dis.readInt();
            if (auto crew = ownCrew()) {
                crew->rubiClan = ruby;
                crew->goldcoinClan = gold;
            }
            return;
        }
        case 19: BagMessages::update_Inven_Clan(dis); return;
        case 20: {
            if (!needWindow()) return;
            // This op has no record count: records run to the end of the message, so nothing may
            // follow them.
            ownCrew()->vecAchi.removeAllElements();
            while (dis.available() >= 1) read_Data_Chat(dis, 1);
            CanvasScreens::ClanScr->setIsNewTab(CanvasScreens::ClanScr->achi);
            return;
        }
        case 21: {
            const std::string text = dis.readUTF();
            if (CanvasScreens::tabShopScr &&
                CanvasScreens::currentScreen == std::static_pointer_cast<MainScreen>(CanvasScreens::tabShopScr) &&
                CanvasScreens::gameScr) {
                // Leaves the shop before the dialog opens, so the text appears over the game
                // screen. From another screen the dialog opens where the player is.
                CanvasScreens::gameScr->Show();
            }
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text);
            return;
        }
        // Unknown ops are ignored and their fields left unread.
        default: return;
    }
}

void ClanMessages::Clan(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    applyOp(dis.readByte(), dis);
}

void ClanMessages::getInfoClanDao(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // The owner stands as far as it was read: a cut message leaves the fields read so far.
    auto owner = std::make_shared<MainClan>();
    // A fresh object replaces the previous holder, so no field of the old crew can mix with the
    // new one.
    GameScreen::ClanDao = owner;
    owner->ID = dis.readShort();
    owner->idIcon = dis.readShort();
    owner->name = dis.readUTF();
    owner->nameCaption = dis.readUTF();
    owner->level = dis.readShort();
    owner->numMem = dis.readByte();
    owner->maxNumMem = dis.readByte();
    owner->rank = dis.readInt();
}

void ClanMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, CLAN, ClanMessages, Clan);
    CORVESSA_ROUTE(d, GET_INFO_CLAN_DAO, ClanMessages, getInfoClanDao);
}
