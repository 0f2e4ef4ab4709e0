/*
 * Applies the master-and-disciple message to the member list, the own relation and the group
 * records held by player objects. Read_Sudo takes the op byte, and applyOp either hands the op to
 * ClanMessages or reads its fields here. The list and the own information go into static state
 * that the window's tabs draw from, so they can arrive with no window open; an open one has its
 * scrolling recomputed.
 */
#include "social/SudoMessages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "scene/GameScreenState.h"
#include "social/ClanMessages.h"
#include "social/InfoMemList.h"
#include "social/MainSudo.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Mem.h"
#include "social/Sudo_Screen.h"
#include "ui/CanvasScreens.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

// The order of the reads is the wire format, since each one advances the reader. Head, hair and
// hat go through locals because C++ does not fix the order in which call arguments are evaluated.
std::shared_ptr<InfoMemList> readMember(myReader& dis) {
    auto row = std::make_shared<InfoMemList>(-1);
    row->title = dis.readUTF();
    row->name = dis.readUTF();
    const int16_t head = dis.readShort();
    const int16_t hair = dis.readShort();
    const int16_t hat = dis.readShort();
    row->updateFace(head, hair, hat);
    row->chucInSudo = dis.readByte();
    row->Lv = dis.readShort();
    row->expSudo = dis.readUTF();
    row->typeOnline = dis.readByte();
    return row;
}

void memberList(myReader& dis) {
    const int n = dis.readByte();
    // The whole list is read before it replaces the old one: a cut message leaves that.
    mVector<std::shared_ptr<InfoMemList>> rows;
    // A count of zero or below reads nothing, and the empty list still replaces the old one.
    for (int i = 0; i < n; ++i) rows.addElement(readMember(dis));
    Sudo_Mem::vecSudo = rows;
    const std::string own = GameScreenState::player ? GameScreenState::player->name : std::string();
    for (const auto& r : rows) {
        // The own role is found by name. With no player, or no row of that name, ChucInSudo keeps
        // its earlier value; the empty check stops a nameless row from matching when there is no
        // player.
        if (!own.empty() && r->name == own) {
            Player::ChucInSudo = r->chucInSudo;
            break;
        }
    }
    if (auto window = CanvasScreens::SudoScr) window->member->updateLimCam();
}

std::string roleName(int role) {
    if (role == InfoMemList::CAPTION_SUPHU) return T::suPhu;
    if (role == InfoMemList::CAPTION_DETU) return T::deTu;
    return std::string();
}

void ownInformation(myReader& dis) {
    const int8_t role = dis.readByte();
    Player::ChucInSudo = role;
    // Role 0 ends the message here: the earlier lines and percentage stay, and the window is not
    // shown.
    if (role == 0) return;
    const int8_t groupLevel = dis.readByte();
    const int16_t level = dis.readShort();
    const int16_t percent = dis.readShort();
    const int k = std::max<int>(0, dis.readByte());
    // Sudo_Info::paint reads these four by index, 0 to 3, and lists everything from index 4 as
    // further lines, so the order must not change. With k = 3 the list has 7 entries.
    std::vector<Sudo_Info::Entry> entries{{T::chucDanh, roleName(role)},
                                          {T::capDoSudo, std::to_string(groupLevel)},
                                          {T::diemSudoCanhan, std::string()},
                                          {T::Lv, ": " + std::to_string(level)}};
    for (int i = 0; i < k; ++i) entries.push_back({dis.readUTF(), std::string()});
    Sudo_Info::exp = percent;
    Sudo_Info::vecInfoCanhan = std::move(entries);
    // Must follow the replacement above, because setHplus counts the rows from vecInfoCanhan.
    if (auto info = Sudo_Info::instance) info->setHplus();
    if (auto window = CanvasScreens::SudoScr) window->Show(GameScreenState::gameScreen());
}

std::shared_ptr<MainObject> playerObject(int16_t id) {
    auto obj = MainObject::get_Object(id, MainObject::CAT_PLAYER);
    if (!obj) ClientDiagnostics::LogDropped("Read_Sudo: no player object " + std::to_string(id));
    return obj;
}

}  // namespace

bool SudoMessages::isCrewOp(int8_t op) { return std::find(CREW_OPS.begin(), CREW_OPS.end(), op) != CREW_OPS.end(); }

void SudoMessages::applyOp(int8_t op, myReader& dis) {
    // Tested before the switch, so a case below for a number in CREW_OPS would not be reached.
    if (isCrewOp(op)) {
        ClanMessages::applyOp(op, dis);
        return;
    }
    switch (op) {
        case Sudo_Screen::SUBCMD_SUDO_LIST: memberList(dis); return;
        case Sudo_Screen::SUBCMD_SUDO_INFO: ownInformation(dis); return;
        case Sudo_Screen::TYPE_INFO_PLAYER_SEND_INVITE: {
            const int id = dis.readInt();
            const std::string name = dis.readUTF();
            InfoMemList::setTypeEvent(id, InfoMemList::ADD_BAISU, name, T::baisu, 0, 0);
            return;
        }
        case Sudo_Screen::TYPE_INFO_LEAVE_CLAN: {
            auto obj = playerObject(dis.readShort());
            // With no such player the op is dropped and any fields after the id stay unread.
            if (!obj) return;
            obj->sudo = nullptr;
            // Any player's record is cleared, but the window closes only when the own player left
            // and the window is the current screen.
            if (obj != GameScreenState::player || !Sudo_Screen::shown()) return;
            if (CanvasScreens::gameScr) GameScreenState::gameScreen()->Show();
            CanvasScreens::SudoScr = nullptr;
            return;
        }
        case Sudo_Screen::SUDO_INFO_PLAYER: {
            auto obj = playerObject(dis.readShort());
            if (!obj) return;
            const int16_t groupId = dis.readShort();
            const int8_t role = dis.readByte();
            const int16_t groupLevel = dis.readShort();
            const std::string points = dis.readUTF();
            // An existing record is changed in place, so a window built with the same shared
            // record sees the new values.
            if (obj->sudo) {
                obj->sudo->ID = groupId;
                obj->sudo->chucvu = role;
            } else {
                obj->sudo = std::make_shared<MainSudo>(groupId, role);
            }
            obj->sudo->level = groupLevel;
            obj->sudo->diemSudo = points;
            return;
        }
        default: return;
    }
}

// Consumes the op byte first, because applyOp expects the reader to stand at the op's own fields.
void SudoMessages::Read_Sudo(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    applyOp(dis.readByte(), dis);
}

void SudoMessages::registerRoutes(GlobalMessageHandler& d) { CORVESSA_ROUTE(d, SUDO, SudoMessages, Read_Sudo); }
