// The names of every request the client sends, for the world's log: a request that no part of
// the world answers still gets its name on its line.
#include "worldserver/Commands.h"

namespace worldserver {

// Turns a request number into the name that goes on the world's log line, using one switch over
// literal numbers. It keeps no state and returns pointers to string literals, so a caller never
// frees the result and may hold on to it. Literals are used because many of the numbers, such as
// -108 or -97, have no constant in the cmd namespace of Commands.h. A number that only the world
// sends, such as -4 or 3, has a constant there but no case here, and so gets "?".
const char* requestName(int8_t command) {
    switch (command) {
        // The argument is a signed byte, so the upper half of the byte range shows up as negative
        // numbers: a raw 148 on the wire arrives as 148 - 256 = -108 and matches this case. A new
        // entry must be written in the signed form, since 148 itself can never match an int8_t.
        case -108: return "SUDO";
        case -107: return "DATA_LIST_SERVER";
        case -105: return "GET_DATA_INFO_POTION";
        case -103: return "REGISTER_NEW";
        case -97: return "TICH_LUY_CONG_DON";
        case -96: return "TICH_TIEU";
        case -95: return "HUY_HIEU_CLAN_VIP";
        // The logged name differs from the constant for the same number: UpgradeRequests.cpp calls
        // -94 UPGRADE_DIAL. Search by number rather than by name when following a log line to its
        // handler.
        case -94: return "UPGRADE_COMPASS";
        case -91: return "DAU_GIA";
        case -90: return "TICH_LUY_NAP_THE";
        case -89: return "LENH_TRUY_NA";
        case -87: return "EVENT_CRITTER";
        case -86: return "CHEST_WANTED";
        case -85: return "ROOM_WANTED";
        case -84: return "DISCONNECT_WHY";
        case -82: return "GET_DATA_PART";
        case -80: return "PET";
        case -77: return "CHUYEN_HOA";
        case -74: return "CHECK_LIST_PHO_BANG";
        case -72: return "RAMPART";
        case -71: return "AUTO_REVICE";
        case -70: return "NUM_PLAYER_MAP";
        case -68: return "BUY_GEM";
        case -67: return "REBUILD_ITEM";
        case -65: return "BEGIN_GAME";
        case -63: return "PVP";
        case -62: return "UPDATE_PART_BOAT";
        case -58: return "INPUT_SERVER";
        case -55: return "GHOST";
        case -53: return "SHIP";
        case -52: return "CLAN";
        case -51: return "LOAD_IMAGE";
        case -50: return "SPLIT_ITEM";
        case -49: return "TRADE";
        case -48: return "UPGRADE_ITEM";
        case -46: return "WORLD_CHANEL";
        case -45: return "UPDATE_PK_POINT";
        case -44: return "EFF_AUTO";
        case -43: return "EXIT_VIEW";
        case -42: return "SHOW_PLAYER_INFO";
        case -38: return "REQUEST_IMAGE_ANDROID";
        case -37: return "DEL_CHAR";
        case -36: return "MOVE_TO_PLAYER";
        case -35: return "FIGHT";
        case -33: return "SAVE_RMS";
        case -32: return "CHEST";
        case -30: return "LIST_FROM_SERVER";
        case -29: return "FRIEND";
        case -28: return "LEARN_SKILL";
        case -27: return "GET_SESSION_ID";
        case -26: return "REGISTER";
        case -25: return "PARTY";
        case -23: return "QUEST";
        case -22: return "USE_ITEM";
        case -21: return "SELL_ITEM";
        case -20: return "DYNAMIC_MENU";
        case -19: return "SHOP_NPC";
        case -18: return "BUY_ITEM_POTION";
        case -17: return "ADD_POINT_SKILL";
        case -16: return "ADD_POINT_ATTRIBUTE";
        case -13: return "USE_POTION";
        case -11: return "DIALOG_SERVER";
        case -9: return "SELECT_CHAR";
        case -8: return "CREATE_CHAR";
        case -7: return "GET_DATA";
        case -6: return "CHECK_DATA_VERSION";
        case -5: return "CHAR_INFO";
        case -2: return "LOGIN";
        // Zero is a real command here, so it cannot double as a marker for "no command".
        case 0: return "CHANGE_MAP";
        case 1: return "OBJ_MOVE";
        case 2: return "PLAYER_FIRE";
        case 4: return "MONSTER_INFO";
        case 6: return "PLAYER_REVICE";
        case 9: return "GET_XP_MAP_TRAIN";
        case 12: return "GET_ITEM_MAP";
        case 14: return "PK";
        case 17: return "CHAT_POPUP";
        case 18: return "CHAT_TAB";
        case 20: return "BUFF";
        case 22: return "SKILL_PLAYER_MAP_TRAIN";
        case 23: return "STATUS_AREA";
        case 30: return "OK_CHANGE_MAP_LINK";
        case 34: return "NEXT_MAP";
        case 37: return "ARCHI_DAILY";
        case 41: return "TYPE_NPC_EVENT";
        case 43: return "PAINT_CLIENT";
        case 44: return "MARKET";
        case 45: return "FRUIT_UPGRADE";
        case 46: return "CHECK_PLAYER_IN_MAP";
        case 47: return "CMD_EVENT";
        case 48: return "CMD_GET_TEMPLATE";
        // UpgradeRequests.cpp handles 49 under the shorter constant name MAX_LEVEL.
        case 49: return "ONE_POINT_MAX_LEVEL";
        case 51: return "UPDATE_TOWER";
        case 54: return "QUAY_SO";
        case 59: return "GIAOTIEP_FORMSERVER";
        case 60: return "DAILY_LOGIN";
        case 61: return "GPS_GIFTCODE";
        case 63: return "GET_INFO_CLAN_DAO";
        case 66: return "UPGRADE_SUPER_ITEM";
        case 68: return "CHANGE_HAIR";
        case 69: return "USE_ITEM_SELECT_ONE_ON_MORE";
        case 74: return "GET_BYTE_DATA_EFF";
        case 75: return "TRANG_TRI";
        case 77: return "QUAY_OC_SEN";
        case 79: return "HANH_TRINH";
        case 80: return "EVENT";
        case 81: return "UPGRADE_SKIN";
        case 82: return "QUAY_WC";
        case 101: return "CLAN_FIGHT";
        // Unlisted numbers still give a printable string, never null, so the result can be put
        // straight into a log line. 100 is one example: it falls between the cases 82 and 101 and
        // comes out as "?".
        default: return "?";
    }
}

}  // namespace worldserver
