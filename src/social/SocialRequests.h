#pragma once

#include <cstdint>
#include <string>

#include "net/GlobalService.h"

// The social requests: one method per request, built through the Request builder with the rules
// GlobalService states. The family extends the builder, so its connection and generic requests and
// its constants are reached by this name as well.
class SocialRequests : public GlobalService {
public:
    // Duel types and kinds.
    static constexpr int8_t FIGHT_REQUEST = 0;
    static constexpr int8_t FIGHT_ACC = 1;
    static constexpr int8_t TYPE_FIGHT_NORMAL = 0;
    static constexpr int8_t TYPE_FIGHT_BATTLE = 1;

    // Crew sub-commands.
    static constexpr int8_t CLAN_CHAT_ALL = 0;
    static constexpr int8_t CLAN_KICK = 1;
    static constexpr int8_t CLAN_DONATE = 2;
    static constexpr int8_t CLAN_PHONG_CHUC = 3;
    static constexpr int8_t CLAN_LEAVE = 4;
    static constexpr int8_t CLAN_STATUS = 5;
    static constexpr int8_t CLAN_ATTRI = 6;
    static constexpr int8_t CLAN_ACCEPT_JOIN_CLAN = 7;
    static constexpr int8_t CLAN_REQUEST_DATA_CLAN = 9;
    static constexpr int8_t CLAN_MOI_VAO_CLAN = 10;
    static constexpr int8_t CLAN_XIN_VAO_CLAN = 11;
    static constexpr int8_t CLAN_NHAN_LOI_MOI = 12;
    static constexpr int8_t CLAN_LEVEL_UP = 13;
    static constexpr int8_t CLAN_USE_POTION = 14;
    static constexpr int8_t CLAN_NAP_TIEN = 15;
    static constexpr int8_t CLAN_NO_ACCEPT_JOIN_CLAN = 16;
    static constexpr int8_t CLAN_UPDATE_LIST_MEM = 17;

    // Master-and-disciple sub-commands (2, 3, 5, 6, 10, 12 and 14 are laid out as the crew's).
    static constexpr int8_t SUDO_CHAT_ALL = 15;
    static constexpr int8_t SUDO_KICK = 16;
    static constexpr int8_t SUDO_LEAVE = 17;
    static constexpr int8_t SUDO_ACCEPT_JOIN_CLAN = 18;
    static constexpr int8_t SUDO_XIN_VAO_CLAN = 19;
    static constexpr int8_t SUDO_NO_ACCEPT_JOIN_CLAN = 20;

    // CHAT_TAB 18: receiver name, message.
    static void chatTab(const Text& name, const Text& text);
    // WORLD_CHANEL -46: type, text.
    static void World_Chanel(int type, const Text& text);
    // PARTY -25: type, and the player id for types 0, 2, 4 and 6.
    static void Party(int type, int id);
    // LIST_FROM_SERVER -30: list type, list id, page.
    static void ListFromServer(int type, int idList, int page);
    // SHOW_PLAYER_INFO -42: player name.
    static void Show_Player_Info(const Text& name);
    // GIAOTIEP_FORMSERVER 59: action, object id, object category.
    static void Giaotiep_FormServer(int action, int idObj, int typeObject);
    // FIGHT -35: type, player id, fight kind.
    static void Fight(int type, int id, int typeFight);
    // CLAN -52: sub-command, then by sub-command (see the crew constants).
    static void Clan_CMD(int type, const Text& text, int id, int rank);
    // CLAN_FIGHT 101: action (6), count, member ids.
    static void Clan_Fight_List_Mem(int action, const IdList& members);
    // SUDO -108: sub-command, then by sub-command (see the master-and-disciple constants).
    static void Sudo_CMD(int type, const Text& text, int id, int rank);
    // SUDO -108: type alone.
    static void Send_Sudo(int type);
    // GET_INFO_CLAN_DAO 63, empty.
    static void get_Info_Clan_Dao();
    // PVP -63: arena action.
    static void PvP(int action);
    // UPDATE_TOWER 51: action (2), phrase index, rank flag, own name.
    static void Quick_Chat_Tower(int action, int index, int isCap, const Text& name);
    // ROOM_WANTED -85: action.
    static void Room_Wanted(int action);
    // CHEST_WANTED -86: action (0), item id.
    static void Chest_Wanted(int action, int id);
    // LENH_TRUY_NA -89: view type, id; and the action.
    static void Send_Wanted_Poster(int type, int id);
    static void Send_Wanted_Poster_Action(int type, int id, int action);
    // The emoticon of a chat text: "et10".."et14" give 30..34, "et0".."et9" 20..29, else -1.
    static int CheckEmotion(const std::string& text);

    SocialRequests() = delete;
};
