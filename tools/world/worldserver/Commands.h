#pragma once

#include <cstdint>

namespace worldserver {

// Command numbers of the messages the world reads or writes; the same number names a
// request and its answer.
namespace cmd {
constexpr int8_t DATA_LIST_SERVER = -107;
constexpr int8_t GET_DATA_INFO_POTION = -105;
constexpr int8_t REGISTER_NEW = -103;
constexpr int8_t LOAD_IMAGE_BIG = -101;
constexpr int8_t LOAD_IMAGE_BIG_NEW = -93;
constexpr int8_t LOAD_IMAGE_NEW = -92;
constexpr int8_t DISCONNECT_WHY = -84;
constexpr int8_t UPDATE_MP_HP_NEW = -83;
constexpr int8_t GET_DATA_PART = -82;
constexpr int8_t ATTRIBUTE_PLAYER = -78;
constexpr int8_t AUTO_REVICE = -71;
constexpr int8_t NUM_PLAYER_MAP = -70;
constexpr int8_t UPDATE_CREATE_USER_OK = -59;
constexpr int8_t INPUT_SERVER = -58;
constexpr int8_t FRIST_LOGIN = -57;
constexpr int8_t HELP_SERVER = -54;
constexpr int8_t CLAN = -52;
constexpr int8_t PVP = -63;
constexpr int8_t LOAD_IMAGE = -51;
constexpr int8_t UPGRADE_ITEM = -48;
constexpr int8_t SPLIT_ITEM = -50;
constexpr int8_t UPDATE_PK_POINT = -45;
constexpr int8_t EFF_AUTO = -44;
constexpr int8_t SET_SHOW_IMAGE_ANDROID = -41;
constexpr int8_t OK_IMAGE_ANDROID = -40;
constexpr int8_t SAVE_IMAGE_ANDROID = -39;
constexpr int8_t REQUEST_IMAGE_ANDROID = -38;
constexpr int8_t DEL_CHAR = -37;
constexpr int8_t SAVE_RMS = -33;
constexpr int8_t NOTIFY_SERVER = -31;
constexpr int8_t FRIEND = -29;
constexpr int8_t LIST_FROM_SERVER = -30;
constexpr int8_t GET_SESSION_ID = -27;
constexpr int8_t REGISTER = -26;
constexpr int8_t GET_INFO_NPC = -24;
constexpr int8_t USE_ITEM = -22;
constexpr int8_t DYNAMIC_MENU = -20;
constexpr int8_t SHOP_NPC = -19;
constexpr int8_t BUY_ITEM_POTION = -18;
constexpr int8_t QUEST = -23;
constexpr int8_t BUY_POTION_OK = -64;
constexpr int8_t USE_POTION = -13;
constexpr int8_t UPDATE_INVENTORY = -12;
constexpr int8_t DIALOG_SERVER = -11;
constexpr int8_t MAIN_CHAR_INFO = -10;
constexpr int8_t SELECT_CHAR = -9;
constexpr int8_t CREATE_CHAR = -8;
constexpr int8_t GET_DATA = -7;
constexpr int8_t CHECK_DATA_VERSION = -6;
constexpr int8_t CHAR_INFO = -5;
constexpr int8_t LIST_CHAR = -4;
constexpr int8_t LOGIN = -2;
constexpr int8_t CHANGE_MAP = 0;
constexpr int8_t OBJ_MOVE = 1;
constexpr int8_t PLAYER_FIRE = 2;
constexpr int8_t REMOVE_CHAR = 3;
constexpr int8_t MONSTER_INFO = 4;
constexpr int8_t MONSTER_NONE_FOCUS = 5;
constexpr int8_t PLAYER_REVICE = 6;
constexpr int8_t PLAYER_DIE = 7;
constexpr int8_t UPDATE_XP = 10;
constexpr int8_t ITEM_DROP = 11;
constexpr int8_t GET_ITEM_MAP = 12;
constexpr int8_t REMOVE_OBJ = 13;
constexpr int8_t LIST_NPC = 16;
constexpr int8_t CHAT_POPUP = 17;
constexpr int8_t CHAT_TAB = 18;
constexpr int8_t CHAR_WEARING = 19;
constexpr int8_t DIE_MONSTER = 24;
constexpr int8_t OK_CHANGE_MAP_LINK = 30;
constexpr int8_t CHANGE_MAP_NON_DATA = 35;
constexpr int8_t NEW_DIALOG = 40;
constexpr int8_t CHECK_PLAYER_IN_MAP = 46;
constexpr int8_t OPEN_MESSENGER = 50;
constexpr int8_t CMD_GET_TEMPLATE = 48;
constexpr int8_t QUAY_SO = 54;
constexpr int8_t DAILY_LOGIN = 60;
constexpr int8_t GPS_GIFTCODE = 61;
constexpr int8_t INFO_BODY_FASHION = 72;
constexpr int8_t GET_BYTE_DATA_EFF = 74;
constexpr int8_t NEXT_MAP = 34;
constexpr int8_t FIRE_NEW = 100;
// Read by no request of the world; its hostile mode sends them.
constexpr int8_t EFF_OBJ = -15;
constexpr int8_t LEARN_SKILL = -28;
constexpr int8_t TRADE = -49;
constexpr int8_t BUFF = 20;
constexpr int8_t ADD_HP_EFF = 28;
constexpr int8_t EFF_KICH_AN = 57;
constexpr int8_t GET_BYTE_DATA_EFF_BIG = 76;
constexpr int8_t ADD_POINT_SKILL = -17;
}  // namespace cmd

// The name of a command for the request log; "?" for numbers the world does not know.
const char* commandName(int8_t command);
// The name of any request the client sends; "?" for a number the client never sends.
const char* requestName(int8_t command);

// Commands whose answers carry a 4-byte length once keyed.
bool isLargePayload(int8_t command);

}  // namespace worldserver
