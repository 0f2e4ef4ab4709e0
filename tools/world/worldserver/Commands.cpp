/*
 * Turns a signed command byte into a readable name and tells whether a command is one of four with
 * large payloads. The name comes first from a fixed switch over the cmd constants, and a command
 * without a label there is passed on to requestName. Both functions work from the command byte
 * alone and keep no state of their own, so calls need no order.
 */
#include "worldserver/Commands.h"

namespace worldserver {

// The listed names are string literals: they live as long as the program and the caller must not
// free them. Each repeats its constant letter for letter, and nothing checks the two against each
// other, so rename both together.
const char* commandName(int8_t command) {
    // Two labels with the same value do not compile, so a constant that reuses a listed number
    // shows up here at build time.
    switch (command) {
        case cmd::DATA_LIST_SERVER: return "DATA_LIST_SERVER";
        case cmd::DAILY_LOGIN: return "DAILY_LOGIN";
        case cmd::QUAY_SO: return "QUAY_SO";
        case cmd::GET_DATA_INFO_POTION: return "GET_DATA_INFO_POTION";
        case cmd::REGISTER_NEW: return "REGISTER_NEW";
        case cmd::LOAD_IMAGE_BIG: return "LOAD_IMAGE_BIG";
        case cmd::LOAD_IMAGE_BIG_NEW: return "LOAD_IMAGE_BIG_NEW";
        case cmd::LOAD_IMAGE_NEW: return "LOAD_IMAGE_NEW";
        case cmd::DISCONNECT_WHY: return "DISCONNECT_WHY";
        case cmd::UPDATE_MP_HP_NEW: return "UPDATE_MP_HP_NEW";
        case cmd::GET_DATA_PART: return "GET_DATA_PART";
        case cmd::ATTRIBUTE_PLAYER: return "ATTRIBUTE_PLAYER";
        case cmd::AUTO_REVICE: return "AUTO_REVICE";
        case cmd::NUM_PLAYER_MAP: return "NUM_PLAYER_MAP";
        case cmd::UPDATE_CREATE_USER_OK: return "UPDATE_CREATE_USER_OK";
        case cmd::INPUT_SERVER: return "INPUT_SERVER";
        // The text keeps the constant's own spelling, so a search for either finds both.
        case cmd::FRIST_LOGIN: return "FRIST_LOGIN";
        case cmd::HELP_SERVER: return "HELP_SERVER";
        case cmd::LOAD_IMAGE: return "LOAD_IMAGE";
        case cmd::UPDATE_PK_POINT: return "UPDATE_PK_POINT";
        case cmd::EFF_AUTO: return "EFF_AUTO";
        case cmd::SET_SHOW_IMAGE_ANDROID: return "SET_SHOW_IMAGE_ANDROID";
        case cmd::OK_IMAGE_ANDROID: return "OK_IMAGE_ANDROID";
        case cmd::SAVE_IMAGE_ANDROID: return "SAVE_IMAGE_ANDROID";
        case cmd::REQUEST_IMAGE_ANDROID: return "REQUEST_IMAGE_ANDROID";
        case cmd::DEL_CHAR: return "DEL_CHAR";
        case cmd::SAVE_RMS: return "SAVE_RMS";
        case cmd::USE_ITEM: return "USE_ITEM";
        case cmd::USE_POTION: return "USE_POTION";
        case cmd::UPDATE_INVENTORY: return "UPDATE_INVENTORY";
        case cmd::NOTIFY_SERVER: return "NOTIFY_SERVER";
        case cmd::FRIEND: return "FRIEND";
        case cmd::CLAN: return "CLAN";
        case cmd::PVP: return "PVP";
        case cmd::LIST_FROM_SERVER: return "LIST_FROM_SERVER";
        case cmd::GET_SESSION_ID: return "GET_SESSION_ID";
        case cmd::REGISTER: return "REGISTER";
        case cmd::GET_INFO_NPC: return "GET_INFO_NPC";
        case cmd::DYNAMIC_MENU: return "DYNAMIC_MENU";
        case cmd::SHOP_NPC: return "SHOP_NPC";
        case cmd::BUY_ITEM_POTION: return "BUY_ITEM_POTION";
        case cmd::QUEST: return "QUEST";
        case cmd::BUY_POTION_OK: return "BUY_POTION_OK";
        case cmd::DIALOG_SERVER: return "DIALOG_SERVER";
        case cmd::MAIN_CHAR_INFO: return "MAIN_CHAR_INFO";
        case cmd::SELECT_CHAR: return "SELECT_CHAR";
        case cmd::CREATE_CHAR: return "CREATE_CHAR";
        case cmd::GET_DATA: return "GET_DATA";
        case cmd::CHECK_DATA_VERSION: return "CHECK_DATA_VERSION";
        case cmd::CHAR_INFO: return "CHAR_INFO";
        case cmd::LIST_CHAR: return "LIST_CHAR";
        case cmd::LOGIN: return "LOGIN";
        case cmd::CHANGE_MAP: return "CHANGE_MAP";
        case cmd::OBJ_MOVE: return "OBJ_MOVE";
        case cmd::PLAYER_FIRE: return "PLAYER_FIRE";
        case cmd::REMOVE_CHAR: return "REMOVE_CHAR";
        case cmd::MONSTER_INFO: return "MONSTER_INFO";
        case cmd::MONSTER_NONE_FOCUS: return "MONSTER_NONE_FOCUS";
        case cmd::PLAYER_REVICE: return "PLAYER_REVICE";
        case cmd::PLAYER_DIE: return "PLAYER_DIE";
        case cmd::UPDATE_XP: return "UPDATE_XP";
        case cmd::ITEM_DROP: return "ITEM_DROP";
        case cmd::GET_ITEM_MAP: return "GET_ITEM_MAP";
        case cmd::REMOVE_OBJ: return "REMOVE_OBJ";
        case cmd::LIST_NPC: return "LIST_NPC";
        case cmd::CHAT_POPUP: return "CHAT_POPUP";
        // A label here wins over the name given at registration: the chat tab requests route this
        // command as "chatTab", yet commandName answers "CHAT_TAB".
        case cmd::CHAT_TAB: return "CHAT_TAB";
        case cmd::CHAR_WEARING: return "CHAR_WEARING";
        case cmd::DIE_MONSTER: return "DIE_MONSTER";
        case cmd::OK_CHANGE_MAP_LINK: return "OK_CHANGE_MAP_LINK";
        case cmd::CHANGE_MAP_NON_DATA: return "CHANGE_MAP_NON_DATA";
        case cmd::NEW_DIALOG: return "NEW_DIALOG";
        case cmd::CHECK_PLAYER_IN_MAP: return "CHECK_PLAYER_IN_MAP";
        case cmd::OPEN_MESSENGER: return "OPEN_MESSENGER";
        case cmd::CMD_GET_TEMPLATE: return "CMD_GET_TEMPLATE";
        case cmd::GPS_GIFTCODE: return "GPS_GIFTCODE";
        case cmd::INFO_BODY_FASHION: return "INFO_BODY_FASHION";
        case cmd::GET_BYTE_DATA_EFF: return "GET_BYTE_DATA_EFF";
        case cmd::NEXT_MAP: return "NEXT_MAP";
        case cmd::FIRE_NEW: return "FIRE_NEW";
        // Reached by each value without a label above, including numbers that no cmd constant has,
        // so what comes back for those is decided by requestName.
        default: return requestName(command);
    }
}

// The numbers are written out rather than taken from cmd, so a renumbered constant does not carry
// over to this test. They are signed values: a byte of 0x9B (155) is -101 as int8_t and matches,
// while comparing an unsigned 155 with -101 would not. Keep the parameter int8_t for that reason.
// The fourth value, 76, is the same either way. A command outside the four gives false.
bool isLargePayload(int8_t command) { return command == -101 || command == -93 || command == -39 || command == 76; }

}  // namespace worldserver
