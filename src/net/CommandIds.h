/*
 * Turns one macro list into the command table and answers compile-time questions about it. A user
 * of the list passes its own macro as X, which is expanded once per row with the constant, the
 * number and the handler. The namespace below does this to build kAll, and countHandled and
 * handledBy then walk that array. Everything is constexpr, so the results can size tables or stand
 * in a static_assert. A row with an empty handler keeps its place in the table but counts as not
 * handled.
 */
#pragma once

// Every command number of the wire, written once: the constant's name, its number (a request
// and its reply share it) and, for the commands the server sends, the name of the reader's
// handler that takes them (empty for the numbers only the client sends). The constants of
// Cmd_Message, the dispatcher's command table and the routes read this list, so that a
// misspelt name or a table of the wrong size does not compile. It includes nothing, so that
// the local world's tests can hold their own list against it.
// clang-format off
#define CORVESSA_COMMANDS(X) \
    X(SUDO, -108, Read_Sudo) \
    X(DATA_LIST_SERVER, -107, dataListServer) \
    X(GET_DATA_INFO_POTION, -105, getDataInfoPotion) \
    X(WEAPON_FASHION, -104, Weapon_fashion) \
    X(REGISTER_NEW, -103, registerNew) \
    X(CHECK_AFK, -102, ) \
    X(LOAD_IMAGE_BIG, -101, loadImage) \
    X(TEST_CMD, -100, CMD_test) \
    X(LOGIN_PLUS, -99, ) \
    X(TICH_LUY_CONG_DON, -97, ListTichCongDon) \
    X(TICH_TIEU, -96, ListTichTieu) \
    X(HUY_HIEU_CLAN_VIP, -95, Shop_IconClanVip) \
    X(UPGRADE_COMPASS, -94, Upgrade_Compass) \
    X(LOAD_IMAGE_BIG_NEW, -93, LoadImageNew) \
    X(LOAD_IMAGE_NEW, -92, LoadImageNew) \
    X(DAU_GIA, -91, ListDauGia) \
    X(TICH_LUY_NAP_THE, -90, ListTichNapThe) \
    X(LENH_TRUY_NA, -89, ListWantedServer) \
    X(DONOT_AUTO_RE, -88, DonotAutoReconnect) \
    X(EVENT_CRITTER, -87, ) \
    X(CHEST_WANTED, -86, ChestWanted) \
    X(ROOM_WANTED, -85, Wanted) \
    X(DISCONNECT_WHY, -84, disconnect_Why) \
    X(UPDATE_MP_HP_NEW, -83, update_MP_HP) \
    X(GET_DATA_PART, -82, ReadPartNew) \
    X(INPUT_PASSWORD, -81, Input_password) \
    X(PET, -80, Pet) \
    X(PRIMEVAL, -79, primeval) \
    X(ATTRIBUTE_PLAYER, -78, readAttribute) \
    X(CHUYEN_HOA, -77, ChuyenHoa) \
    X(UPDATE_INFO_MAIN_CHAR_INFO, -75, UpdateInfoMaincharInfo) \
    X(CHECK_LIST_PHO_BANG, -74, List_Player_Check) \
    X(TIME_SHOW, -73, TimeShow) \
    X(RAMPART, -72, Rampart) \
    X(AUTO_REVICE, -71, Auto_Revice) \
    X(NUM_PLAYER_MAP, -70, updateNumPlayerMap) \
    X(DIALOG_TIME, -69, Diaolog_time) \
    X(BUY_GEM, -68, ) \
    X(REBUILD_ITEM, -67, RebuildItem) \
    X(UPDATE_PVP_POINT, -66, UpdatePvpPoint) \
    X(BEGIN_GAME, -65, ) \
    X(BUY_POTION_OK, -64, Buy_Potion_Ok) \
    X(PVP, -63, PvP) \
    X(UPDATE_PART_BOAT, -62, update_Part_Boat) \
    X(COUNT_DOWN_TICKET, -61, CountDown_Ticket) \
    X(BUY_ITEM_SHOP, -60, Buy_Item_Shop) \
    X(UPDATE_CREATE_USER_OK, -59, Update_User_Ok) \
    X(INPUT_SERVER, -58, Input_server) \
    X(FRIST_LOGIN, -57, Frist_Login) \
    X(BOAT_IN_MAP, -56, Boat_In_Map) \
    X(GHOST, -55, ghost) \
    X(HELP_SERVER, -54, Help_From_Server) \
    X(SHIP, -53, Ship) \
    X(CLAN, -52, Clan) \
    X(LOAD_IMAGE, -51, loadImage) \
    X(SPLIT_ITEM, -50, Split_Join_Item) \
    X(TRADE, -49, Trade) \
    X(UPGRADE_ITEM, -48, Upgrade_Item) \
    X(SET_WEATHER, -47, setWeather) \
    X(WORLD_CHANEL, -46, ) \
    X(UPDATE_PK_POINT, -45, update_Pk_Point) \
    X(EFF_AUTO, -44, loadDataEff) \
    X(EXIT_VIEW, -43, ) \
    X(SHOW_PLAYER_INFO, -42, ShowInfoPlayer) \
    X(SET_SHOW_IMAGE_ANDROID, -41, resetValueUpdateImage) \
    X(OK_IMAGE_ANDROID, -40, LoadImageAndroidOk) \
    X(SAVE_IMAGE_ANDROID, -39, SaveImageAndroid) \
    X(REQUEST_IMAGE_ANDROID, -38, ) \
    X(DEL_CHAR, -37, Del_Char) \
    X(MOVE_TO_PLAYER, -36, ) \
    X(FIGHT, -35, Fight) \
    X(SHOW_GIFT, -34, Open_Box) \
    X(SAVE_RMS, -33, Save_RMS_Server) \
    X(CHEST, -32, update_Chest) \
    X(NOTIFY_SERVER, -31, Notify_Server) \
    X(LIST_FROM_SERVER, -30, ListPlayerServer) \
    X(FRIEND, -29, Friend) \
    X(LEARN_SKILL, -28, Learn_Skill) \
    X(GET_SESSION_ID, -27, ) \
    X(REGISTER, -26, Register) \
    X(PARTY, -25, Party) \
    X(GET_INFO_NPC, -24, get_Info_NPC) \
    X(QUEST, -23, List_Quest) \
    X(USE_ITEM, -22, ) \
    X(SELL_ITEM, -21, ) \
    X(DYNAMIC_MENU, -20, Dynamic_Menu) \
    X(SHOP_NPC, -19, Shop_NPC) \
    X(BUY_ITEM_POTION, -18, ) \
    X(ADD_POINT_SKILL, -17, ) \
    X(ADD_POINT_ATTRIBUTE, -16, ) \
    X(EFF_OBJ, -15, Effect_Obj) \
    X(UPDATE_MP_HP, -14, ) \
    X(USE_POTION, -13, use_Potion) \
    X(UPDATE_INVENTORY, -12, update_Inventory) \
    X(DIALOG_SERVER, -11, Dialog_More_server) \
    X(MAIN_CHAR_INFO, -10, Main_char_Info) \
    X(SELECT_CHAR, -9, ) \
    X(CREATE_CHAR, -8, ) \
    X(GET_DATA, -7, getData) \
    X(CHECK_DATA_VERSION, -6, Check_Data_Ver) \
    X(CHAR_INFO, -5, char_info) \
    X(LIST_CHAR, -4, ListChar) \
    X(LOGIN, -2, login_Ok) \
    X(CHANGE_MAP, 0, ChangeMap) \
    X(OBJ_MOVE, 1, ObjectMove) \
    X(PLAYER_FIRE, 2, Fire_Object) \
    X(REMOVE_CHAR, 3, remove_Char) \
    X(MONSTER_INFO, 4, monsterInfo) \
    X(MONSTER_NONE_FOCUS, 5, MonsterNoneFocus) \
    X(PLAYER_REVICE, 6, Revice_Player) \
    X(PLAYER_DIE, 7, diePlayer) \
    X(GET_XP_MAP_TRAIN, 9, Get_Xp_Map_Train) \
    X(UPDATE_XP, 10, Set_XP) \
    X(ITEM_DROP, 11, Item_Drop) \
    X(GET_ITEM_MAP, 12, GetItemMap) \
    X(REMOVE_OBJ, 13, remove_Obj) \
    X(PK, 14, update_PK) \
    X(LIST_PK, 15, update_List_Pk) \
    X(LIST_NPC, 16, List_NPC) \
    X(CHAT_POPUP, 17, ChatPopup) \
    X(CHAT_TAB, 18, ChatTab) \
    X(CHAR_WEARING, 19, charWearing) \
    X(BUFF, 20, Buff) \
    X(CHANGE_AREA, 21, ChangeArea) \
    X(SKILL_PLAYER_MAP_TRAIN, 22, Skill_Map_Train) \
    X(STATUS_AREA, 23, AreaStatus) \
    X(DIE_MONSTER, 24, MonsterDie) \
    X(NUM_ITEM_QUEST, 25, NumItemQuest) \
    X(TELEPORT_BOSS, 26, Teleport_Boss) \
    X(BUFF_SPEC, 27, SkillSpec) \
    X(ADD_HP_EFF, 28, addHP_EffSkill) \
    X(COMBO_SKILL, 29, comboSkill) \
    X(OK_CHANGE_MAP_LINK, 30, Ok_Change_Map_Link) \
    X(UPDATE_NAME_NPC, 31, UpdateNameNPC) \
    X(PARTY_BUFF, 32, Party_Buff) \
    X(GET_ITEM_MAP_PRIMEVAL, 33, GetItemMapPrimeval) \
    X(NEXT_MAP, 34, ) \
    X(CHANGE_MAP_NON_DATA, 35, ChangeMapNonData) \
    X(PVP_TYPE, 36, PvP_Thong_Bao) \
    X(ARCHI_DAILY, 37, Archi_Daily) \
    X(TABLE_MATCH, 38, Table_Match) \
    X(UPDATE_XP_ARENA, 39, updateXP_Arena) \
    X(NEW_DIALOG, 40, NewDialog) \
    X(TYPE_NPC_EVENT, 41, TypeNpcEvent) \
    X(TIME_ITEM_DROP, 42, TimeItemDrop) \
    X(PAINT_CLIENT, 43, ) \
    X(MARKET, 44, Market) \
    X(FRUIT_UPGRADE, 45, upgradeFruit) \
    X(CHECK_PLAYER_IN_MAP, 46, ) \
    X(CMD_EVENT, 47, cmdEvent) \
    X(CMD_GET_TEMPLATE, 48, getTemplate) \
    X(ONE_POINT_MAX_LEVEL, 49, Max_Level) \
    X(OPEN_MESSENGER, 50, OpenMessenger) \
    X(UPDATE_TOWER, 51, UpdateTower) \
    X(QUICK_CHAT, 52, QuickChat) \
    X(UPDATE_POINT_WW, 53, updatePoint_WorldWar) \
    X(QUAY_SO, 54, Quay_So) \
    X(UPDATE_MP_HP_EFF, 55, update_MP_HP_Eff) \
    X(EFF_KICH_AN, 57, Eff_Kich_An) \
    X(COUNT_KICK_AVA, 58, Count_Kick_Ava) \
    X(GIAOTIEP_FORMSERVER, 59, GiaoTiep_FormServer) \
    X(DAILY_LOGIN, 60, daily_Bonus) \
    X(GPS_GIFTCODE, 61, gps) \
    X(CLAN_DAMAGE_LIST, 62, getDamList) \
    X(GET_INFO_CLAN_DAO, 63, getInfoClanDao) \
    X(LIST_ITEM_GIFT_AREA, 64, listGiftArea) \
    X(GET_TOP_PLAYER, 65, getThanhTich) \
    X(UPGRADE_SUPER_ITEM, 66, UpgradeSuper_Item) \
    X(TITLE_ROOM_FIGHT, 67, title_Map_Fight) \
    X(CHANGE_HAIR, 68, ) \
    X(USE_ITEM_SELECT_ONE_ON_MORE, 69, Potion_Choice) \
    X(UPDATE_XP_SKILL, 70, Set_XP_Skill) \
    X(TRONG_CAY, 71, ReadTrongCay) \
    X(INFO_BODY_FASHION, 72, infoFashion) \
    X(VONG_SINH_TU, 73, vongsinhtu) \
    X(GET_BYTE_DATA_EFF, 74, getDataEff) \
    X(TRANG_TRI, 75, ReadEventTrangTri) \
    X(GET_BYTE_DATA_EFF_BIG, 76, getDataEff) \
    X(QUAY_OC_SEN, 77, Quay_oc_sen) \
    X(HANH_TRINH, 79, Hanh_Trinh) \
    X(EVENT, 80, Event) \
    X(UPGRADE_SKIN, 81, Upgrade_Skin) \
    X(QUAY_WC, 82, Quay_WC) \
    X(STORE_CMD, 99, Thanh_Toan) \
    X(FIRE_NEW, 100, Fire_Object_NEW) \
    X(CLAN_FIGHT, 101, Clan_Fight) \
    X(NAP_THE, 102, ) \
    X(TANG_RUBY, 103, )
// clang-format on

namespace commands {

// One entry of the list.
struct Entry {
    // Plain signed char, because int8_t would need a header. The braces in kAll forbid narrowing,
    // so a number outside the range of the type, such as 200, does not compile.
    signed char number;
    // Both texts are string literals made by the preprocessor: they last for the whole run, are
    // never null and need no freeing.
    const char* constant;
    // Several commands may share a handler: LoadImageNew takes both -93 and -92, so this text does
    // not identify an entry.
    const char* handler;  // "" when the server never sends the command
};

// Each row becomes one entry, in list order, and the array takes its length from the list, so a
// new command needs no change here. The # operator turns the arguments into text exactly as
// written in the row: SUDO gives {-108, "SUDO", "Read_Sudo"}, and CHECK_AFK, whose third argument
// is empty, gives {-102, "CHECK_AFK", ""}. Being inline, the array is one object shared by all the
// sources that include this header.
inline constexpr Entry kAll[] = {
#define CORVESSA_COMMAND_ENTRY(name, number, handler) {number, #name, #handler},
    CORVESSA_COMMANDS(CORVESSA_COMMAND_ENTRY)
#undef CORVESSA_COMMAND_ENTRY
};

// Compares two texts at compile time, which strcmp from the C library is not guaranteed to do and
// which would need an include. Both pointers must be non-null and end in a zero character.
constexpr bool sameText(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    // The loop stops at the first difference or at the end of a, so the texts are equal only if
    // both stand on the same character here. For "ab" and "abc" that is the closing zero against
    // 'c', which gives false.
    return *a == *b;
}

// How many commands the server sends, each with its handler.
constexpr unsigned long countHandled() {
    unsigned long n = 0;
    // The comparison adds 1 for a handler with text and 0 for an empty one. It counts commands,
    // not distinct handlers: getDataEff, listed for 74 and 76, adds 2.
    for (const Entry& e : kAll) n += e.handler[0] != '\0';
    return n;
}
// Fixed at compile time, so a table with one place per handled command can take its size from it
// and follows the list when a row is added or loses its handler.
inline constexpr unsigned long kHandled = countHandled();

// Whether the list names `handler` as the reader of `number`.
constexpr bool handledBy(signed char number, const char* handler) {
    for (const Entry& e : kAll) {
        // The first entry with the number decides, so numbers must stay unique: a second row with
        // the same number would never be looked at. The test for an empty handler comes before the
        // comparison, so asking for -102 with "" gives false although the texts match, while -93
        // with "LoadImageNew" gives true.
        if (e.number == number) return e.handler[0] != '\0' && sameText(e.handler, handler);
    }
    // A number that is not in the list, such as 8, has no handler whatever name is asked for.
    return false;
}

}  // namespace commands
