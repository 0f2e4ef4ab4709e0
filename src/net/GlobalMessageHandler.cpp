#include "net/GlobalMessageHandler.h"

#include <stdexcept>

#include "platform/EngineLog.h"
#include "platform/Clock.h"
#include "base/ClientDiagnostics.h"
#include "base/myReader.h"

namespace {
// A command that keeps failing is logged at most once in this many milliseconds.
constexpr int64_t kFailureLogIntervalMs = 10000;
}  // namespace

const std::array<GlobalMessageHandler::Route, 164> GlobalMessageHandler::commandTable{{
    {Cmd_Message::SUDO, "SUDO", "Read_Sudo"},
    {Cmd_Message::DATA_LIST_SERVER, "DATA_LIST_SERVER", "dataListServer"},
    {Cmd_Message::GET_DATA_INFO_POTION, "GET_DATA_INFO_POTION", "getDataInfoPotion"},
    {Cmd_Message::WEAPON_FASHION, "WEAPON_FASHION", "Weapon_fashion"},
    {Cmd_Message::REGISTER_NEW, "REGISTER_NEW", "registerNew"},
    {Cmd_Message::LOAD_IMAGE_BIG, "LOAD_IMAGE_BIG", "loadImage"},
    {Cmd_Message::TEST_CMD, "TEST_CMD", "CMD_test"},
    {Cmd_Message::TICH_LUY_CONG_DON, "TICH_LUY_CONG_DON", "ListTichCongDon"},
    {Cmd_Message::TICH_TIEU, "TICH_TIEU", "ListTichTieu"},
    {Cmd_Message::HUY_HIEU_CLAN_VIP, "HUY_HIEU_CLAN_VIP", "Shop_IconClanVip"},
    {Cmd_Message::UPGRADE_COMPASS, "UPGRADE_COMPASS", "Upgrade_Compass"},
    {Cmd_Message::LOAD_IMAGE_BIG_NEW, "LOAD_IMAGE_BIG_NEW", "LoadImageNew"},
    {Cmd_Message::LOAD_IMAGE_NEW, "LOAD_IMAGE_NEW", "LoadImageNew"},
    {Cmd_Message::DAU_GIA, "DAU_GIA", "ListDauGia"},
    {Cmd_Message::TICH_LUY_NAP_THE, "TICH_LUY_NAP_THE", "ListTichNapThe"},
    {Cmd_Message::LENH_TRUY_NA, "LENH_TRUY_NA", "ListWantedServer"},
    {Cmd_Message::DONOT_AUTO_RE, "DONOT_AUTO_RE", "DonotAutoReconnect"},
    {Cmd_Message::CHEST_WANTED, "CHEST_WANTED", "ChestWanted"},
    {Cmd_Message::ROOM_WANTED, "ROOM_WANTED", "Wanted"},
    {Cmd_Message::DISCONNECT_WHY, "DISCONNECT_WHY", "disconnect_Why"},
    {Cmd_Message::UPDATE_MP_HP_NEW, "UPDATE_MP_HP_NEW", "update_MP_HP"},
    {Cmd_Message::GET_DATA_PART, "GET_DATA_PART", "ReadPartNew"},
    {Cmd_Message::INPUT_PASSWORD, "INPUT_PASSWORD", "Input_password"},
    {Cmd_Message::PET, "PET", "Pet"},
    {Cmd_Message::PRIMEVAL, "PRIMEVAL", "primeval"},
    {Cmd_Message::ATTRIBUTE_PLAYER, "ATTRIBUTE_PLAYER", "readAttribute"},
    {Cmd_Message::CHUYEN_HOA, "CHUYEN_HOA", "ChuyenHoa"},
    {Cmd_Message::UPDATE_INFO_MAIN_CHAR_INFO, "UPDATE_INFO_MAIN_CHAR_INFO", "UpdateInfoMaincharInfo"},
    {Cmd_Message::CHECK_LIST_PHO_BANG, "CHECK_LIST_PHO_BANG", "List_Player_Check"},
    {Cmd_Message::TIME_SHOW, "TIME_SHOW", "TimeShow"},
    {Cmd_Message::RAMPART, "RAMPART", "Rampart"},
    {Cmd_Message::AUTO_REVICE, "AUTO_REVICE", "Auto_Revice"},
    {Cmd_Message::NUM_PLAYER_MAP, "NUM_PLAYER_MAP", "updateNumPlayerMap"},
    {Cmd_Message::DIALOG_TIME, "DIALOG_TIME", "Diaolog_time"},
    {Cmd_Message::REBUILD_ITEM, "REBUILD_ITEM", "RebuildItem"},
    {Cmd_Message::UPDATE_PVP_POINT, "UPDATE_PVP_POINT", "UpdatePvpPoint"},
    {Cmd_Message::BUY_POTION_OK, "BUY_POTION_OK", "Buy_Potion_Ok"},
    {Cmd_Message::PVP, "PVP", "PvP"},
    {Cmd_Message::UPDATE_PART_BOAT, "UPDATE_PART_BOAT", "update_Part_Boat"},
    {Cmd_Message::COUNT_DOWN_TICKET, "COUNT_DOWN_TICKET", "CountDown_Ticket"},
    {Cmd_Message::BUY_ITEM_SHOP, "BUY_ITEM_SHOP", "Buy_Item_Shop"},
    {Cmd_Message::UPDATE_CREATE_USER_OK, "UPDATE_CREATE_USER_OK", "Update_User_Ok"},
    {Cmd_Message::INPUT_SERVER, "INPUT_SERVER", "Input_server"},
    {Cmd_Message::FRIST_LOGIN, "FRIST_LOGIN", "Frist_Login"},
    {Cmd_Message::BOAT_IN_MAP, "BOAT_IN_MAP", "Boat_In_Map"},
    {Cmd_Message::GHOST, "GHOST", "ghost"},
    {Cmd_Message::HELP_SERVER, "HELP_SERVER", "Help_From_Server"},
    {Cmd_Message::SHIP, "SHIP", "Ship"},
    {Cmd_Message::CLAN, "CLAN", "Clan"},
    {Cmd_Message::LOAD_IMAGE, "LOAD_IMAGE", "loadImage"},
    {Cmd_Message::SPLIT_ITEM, "SPLIT_ITEM", "Split_Join_Item"},
    {Cmd_Message::TRADE, "TRADE", "Trade"},
    {Cmd_Message::UPGRADE_ITEM, "UPGRADE_ITEM", "Upgrade_Item"},
    {Cmd_Message::SET_WEATHER, "SET_WEATHER", "setWeather"},
    {Cmd_Message::UPDATE_PK_POINT, "UPDATE_PK_POINT", "update_Pk_Point"},
    {Cmd_Message::EFF_AUTO, "EFF_AUTO", "loadDataEff"},
    {Cmd_Message::SHOW_PLAYER_INFO, "SHOW_PLAYER_INFO", "ShowInfoPlayer"},
    {Cmd_Message::SET_SHOW_IMAGE_ANDROID, "SET_SHOW_IMAGE_ANDROID", "resetValueUpdateImage"},
    {Cmd_Message::OK_IMAGE_ANDROID, "OK_IMAGE_ANDROID", "LoadImageAndroidOk"},
    {Cmd_Message::SAVE_IMAGE_ANDROID, "SAVE_IMAGE_ANDROID", "SaveImageAndroid"},
    {Cmd_Message::DEL_CHAR, "DEL_CHAR", "Del_Char"},
    {Cmd_Message::FIGHT, "FIGHT", "Fight"},
    {Cmd_Message::SHOW_GIFT, "SHOW_GIFT", "Open_Box"},
    {Cmd_Message::SAVE_RMS, "SAVE_RMS", "Save_RMS_Server"},
    {Cmd_Message::CHEST, "CHEST", "update_Chest"},
    {Cmd_Message::NOTIFY_SERVER, "NOTIFY_SERVER", "Notify_Server"},
    {Cmd_Message::LIST_FROM_SERVER, "LIST_FROM_SERVER", "ListPlayerServer"},
    {Cmd_Message::FRIEND, "FRIEND", "Friend"},
    {Cmd_Message::LEARN_SKILL, "LEARN_SKILL", "Learn_Skill"},
    {Cmd_Message::REGISTER, "REGISTER", "Register"},
    {Cmd_Message::PARTY, "PARTY", "Party"},
    {Cmd_Message::GET_INFO_NPC, "GET_INFO_NPC", "get_Info_NPC"},
    {Cmd_Message::QUEST, "QUEST", "List_Quest"},
    {Cmd_Message::DYNAMIC_MENU, "DYNAMIC_MENU", "Dynamic_Menu"},
    {Cmd_Message::SHOP_NPC, "SHOP_NPC", "Shop_NPC"},
    {Cmd_Message::EFF_OBJ, "EFF_OBJ", "Effect_Obj"},
    {Cmd_Message::USE_POTION, "USE_POTION", "use_Potion"},
    {Cmd_Message::UPDATE_INVENTORY, "UPDATE_INVENTORY", "update_Inventory"},
    {Cmd_Message::DIALOG_SERVER, "DIALOG_SERVER", "Dialog_More_server"},
    {Cmd_Message::MAIN_CHAR_INFO, "MAIN_CHAR_INFO", "Main_char_Info"},
    {Cmd_Message::GET_DATA, "GET_DATA", "getData"},
    {Cmd_Message::CHECK_DATA_VERSION, "CHECK_DATA_VERSION", "Check_Data_Ver"},
    {Cmd_Message::CHAR_INFO, "CHAR_INFO", "char_info"},
    {Cmd_Message::LIST_CHAR, "LIST_CHAR", "ListChar"},
    {Cmd_Message::LOGIN, "LOGIN", "login_Ok"},
    {Cmd_Message::CHANGE_MAP, "CHANGE_MAP", "ChangeMap"},
    {Cmd_Message::OBJ_MOVE, "OBJ_MOVE", "ObjectMove"},
    {Cmd_Message::PLAYER_FIRE, "PLAYER_FIRE", "Fire_Object"},
    {Cmd_Message::REMOVE_CHAR, "REMOVE_CHAR", "remove_Char"},
    {Cmd_Message::MONSTER_INFO, "MONSTER_INFO", "monsterInfo"},
    {Cmd_Message::MONSTER_NONE_FOCUS, "MONSTER_NONE_FOCUS", "MonsterNoneFocus"},
    {Cmd_Message::PLAYER_REVICE, "PLAYER_REVICE", "Revice_Player"},
    {Cmd_Message::PLAYER_DIE, "PLAYER_DIE", "diePlayer"},
    {Cmd_Message::GET_XP_MAP_TRAIN, "GET_XP_MAP_TRAIN", "Get_Xp_Map_Train"},
    {Cmd_Message::UPDATE_XP, "UPDATE_XP", "Set_XP"},
    {Cmd_Message::ITEM_DROP, "ITEM_DROP", "Item_Drop"},
    {Cmd_Message::GET_ITEM_MAP, "GET_ITEM_MAP", "GetItemMap"},
    {Cmd_Message::REMOVE_OBJ, "REMOVE_OBJ", "remove_Obj"},
    {Cmd_Message::PK, "PK", "update_PK"},
    {Cmd_Message::LIST_PK, "LIST_PK", "update_List_Pk"},
    {Cmd_Message::LIST_NPC, "LIST_NPC", "List_NPC"},
    {Cmd_Message::CHAT_POPUP, "CHAT_POPUP", "ChatPopup"},
    {Cmd_Message::CHAT_TAB, "CHAT_TAB", "ChatTab"},
    {Cmd_Message::CHAR_WEARING, "CHAR_WEARING", "charWearing"},
    {Cmd_Message::BUFF, "BUFF", "Buff"},
    {Cmd_Message::CHANGE_AREA, "CHANGE_AREA", "ChangeArea"},
    {Cmd_Message::SKILL_PLAYER_MAP_TRAIN, "SKILL_PLAYER_MAP_TRAIN", "Skill_Map_Train"},
    {Cmd_Message::STATUS_AREA, "STATUS_AREA", "AreaStatus"},
    {Cmd_Message::DIE_MONSTER, "DIE_MONSTER", "MonsterDie"},
    {Cmd_Message::NUM_ITEM_QUEST, "NUM_ITEM_QUEST", "NumItemQuest"},
    {Cmd_Message::TELEPORT_BOSS, "TELEPORT_BOSS", "Teleport_Boss"},
    {Cmd_Message::BUFF_SPEC, "BUFF_SPEC", "SkillSpec"},
    {Cmd_Message::ADD_HP_EFF, "ADD_HP_EFF", "addHP_EffSkill"},
    {Cmd_Message::COMBO_SKILL, "COMBO_SKILL", "comboSkill"},
    {Cmd_Message::OK_CHANGE_MAP_LINK, "OK_CHANGE_MAP_LINK", "Ok_Change_Map_Link"},
    {Cmd_Message::UPDATE_NAME_NPC, "UPDATE_NAME_NPC", "UpdateNameNPC"},
    {Cmd_Message::PARTY_BUFF, "PARTY_BUFF", "Party_Buff"},
    {Cmd_Message::GET_ITEM_MAP_PRIMEVAL, "GET_ITEM_MAP_PRIMEVAL", "GetItemMapLittle"},
    {Cmd_Message::CHANGE_MAP_NON_DATA, "CHANGE_MAP_NON_DATA", "ChangeMapNonData"},
    {Cmd_Message::PVP_TYPE, "PVP_TYPE", "PvP_Thong_Bao"},
    {Cmd_Message::ARCHI_DAILY, "ARCHI_DAILY", "Archi_Daily"},
    {Cmd_Message::TABLE_MATCH, "TABLE_MATCH", "Table_Match"},
    {Cmd_Message::UPDATE_XP_ARENA, "UPDATE_XP_ARENA", "updateXP_Arena"},
    {Cmd_Message::NEW_DIALOG, "NEW_DIALOG", "NewDialog"},
    {Cmd_Message::TYPE_NPC_EVENT, "TYPE_NPC_EVENT", "TypeNpcEvent"},
    {Cmd_Message::TIME_ITEM_DROP, "TIME_ITEM_DROP", "TimeItemDrop"},
    {Cmd_Message::MARKET, "MARKET", "Market"},
    {Cmd_Message::FRUIT_UPGRADE, "FRUIT_UPGRADE", "upgradeFruit"},
    {Cmd_Message::CMD_EVENT, "CMD_EVENT", "cmdEvent"},
    {Cmd_Message::CMD_GET_TEMPLATE, "CMD_GET_TEMPLATE", "getTemplate"},
    {Cmd_Message::ONE_POINT_MAX_LEVEL, "ONE_POINT_MAX_LEVEL", "Max_Level"},
    {Cmd_Message::OPEN_MESSENGER, "OPEN_MESSENGER", "OpenMessenger"},
    {Cmd_Message::UPDATE_TOWER, "UPDATE_TOWER", "UpdateTower"},
    {Cmd_Message::QUICK_CHAT, "QUICK_CHAT", "QuickChat"},
    {Cmd_Message::UPDATE_POINT_WW, "UPDATE_POINT_WW", "updatePoint_WorldWar"},
    {Cmd_Message::QUAY_SO, "QUAY_SO", "Quay_So"},
    {Cmd_Message::UPDATE_MP_HP_EFF, "UPDATE_MP_HP_EFF", "update_MP_HP_Eff"},
    {Cmd_Message::EFF_KICH_AN, "EFF_KICH_AN", "Eff_Kich_An"},
    {Cmd_Message::COUNT_KICK_AVA, "COUNT_KICK_AVA", "Count_Kick_Ava"},
    {Cmd_Message::GIAOTIEP_FORMSERVER, "GIAOTIEP_FORMSERVER", "GiaoTiep_FormServer"},
    {Cmd_Message::DAILY_LOGIN, "DAILY_LOGIN", "daily_Bonus"},
    {Cmd_Message::GPS_GIFTCODE, "GPS_GIFTCODE", "gps"},
    {Cmd_Message::CLAN_DAMAGE_LIST, "CLAN_DAMAGE_LIST", "getDamList"},
    {Cmd_Message::GET_INFO_CLAN_DAO, "GET_INFO_CLAN_DAO", "getInfoClanDao"},
    {Cmd_Message::LIST_ITEM_GIFT_AREA, "LIST_ITEM_GIFT_AREA", "listGiftArea"},
    {Cmd_Message::GET_TOP_PLAYER, "GET_TOP_PLAYER", "getThanhTich"},
    {Cmd_Message::UPGRADE_SUPER_ITEM, "UPGRADE_SUPER_ITEM", "UpgradeSuper_Item"},
    {Cmd_Message::TITLE_ROOM_FIGHT, "TITLE_ROOM_FIGHT", "title_Map_Fight"},
    {Cmd_Message::USE_ITEM_SELECT_ONE_ON_MORE, "USE_ITEM_SELECT_ONE_ON_MORE", "Potion_Choice"},
    {Cmd_Message::UPDATE_XP_SKILL, "UPDATE_XP_SKILL", "Set_XP_Skill"},
    {Cmd_Message::TRONG_CAY, "TRONG_CAY", "ReadTrongCay"},
    {Cmd_Message::INFO_BODY_FASHION, "INFO_BODY_FASHION", "infoFashion"},
    {Cmd_Message::VONG_SINH_TU, "VONG_SINH_TU", "vongsinhtu"},
    {Cmd_Message::GET_BYTE_DATA_EFF, "GET_BYTE_DATA_EFF", "getDataEff"},
    {Cmd_Message::TRANG_TRI, "TRANG_TRI", "ReadEventTrangTri"},
    {Cmd_Message::GET_BYTE_DATA_EFF_BIG, "GET_BYTE_DATA_EFF_BIG", "getDataEff"},
    {Cmd_Message::QUAY_OC_SEN, "QUAY_OC_SEN", "Quay_oc_sen"},
    {Cmd_Message::HANH_TRINH, "HANH_TRINH", "Hanh_Trinh"},
    {Cmd_Message::EVENT, "EVENT", "Event"},
    {Cmd_Message::UPGRADE_SKIN, "UPGRADE_SKIN", "Upgrade_Skin"},
    {Cmd_Message::QUAY_WC, "QUAY_WC", "Quay_WC"},
    {Cmd_Message::STORE_CMD, "STORE_CMD", "Thanh_Toan"},
    {Cmd_Message::FIRE_NEW, "FIRE_NEW", "Fire_Object_NEW"},
    {Cmd_Message::CLAN_FIGHT, "CLAN_FIGHT", "Clan_Fight"},
}};

GlobalMessageHandler& GlobalMessageHandler::gI() {
    static GlobalMessageHandler me;
    return me;
}

GlobalMessageHandler::GlobalMessageHandler() = default;

const char* GlobalMessageHandler::tableHandler(int8_t command) {
    for (const Route& r : commandTable) {
        if (r.command == command) return r.handler;
    }
    return nullptr;
}

void GlobalMessageHandler::install(const std::vector<Registrar>& registrars) {
    routes_.fill(nullptr);
    for (auto& l : labels_) l.clear();
    for (Registrar r : registrars) {
        if (r) r(*this);
    }
}

void GlobalMessageHandler::route(int8_t command, const std::string& label, Handler fn) {
    const std::string where = "Route of command " + std::to_string(command) + " (" + label + "): ";
    const char* named = tableHandler(command);
    if (!named) throw std::logic_error(where + "no such command in the command table");
    if (label != named) throw std::logic_error(where + "the command table names " + named);
    if (!fn) throw std::logic_error(where + "no handler");
    if (routes_[index(command)]) throw std::logic_error(where + "routed twice");
    routes_[index(command)] = fn;
    labels_[index(command)] = label;
}

void GlobalMessageHandler::unroute(int8_t command) {
    routes_[index(command)] = nullptr;
    labels_[index(command)].clear();
}

std::vector<GlobalMessageHandler::Registered> GlobalMessageHandler::routes() const {
    std::vector<Registered> out;
    for (int c = -128; c <= 127; ++c) {
        const auto command = static_cast<int8_t>(c);
        if (routes_[index(command)]) out.push_back({command, labels_[index(command)], routes_[index(command)]});
    }
    return out;
}

void GlobalMessageHandler::onMessage(const std::shared_ptr<Message>& message) {
    if (!message) return;
    Handler handler = routes_[index(message->command)];
    if (!handler) {
        unknownCommand(*message);
        return;
    }
    if (!message->dis) message->dis.emplace(newSbyteArray());
    try {
        handler(ReadMessenge::gI(), message);
    } catch (const std::exception& e) {
        handlerFailed(*message, myReader::describeFailure(e));
    } catch (...) {
        handlerFailed(*message, "unknown error");
    }
}

void GlobalMessageHandler::unknownCommand(const Message& message) {
    const int8_t command = message.command;
    if (reportedUnknown_.test(index(command))) return;
    reportedUnknown_.set(index(command));
    // A warning, so that a release run writes it too; the body may carry anything, so only
    // its length.
    platform::EngineLog::warning(">>>>>>>>client k co cmd=" + std::to_string(command) + ", body " +
                                 std::to_string(message.bodyLength()) + " bytes");
    ClientDiagnostics::Log("Unknown server command " + std::to_string(command) + " (body " +
                           std::to_string(message.bodyLength()) + " bytes) dropped; later ones are not logged");
}

void GlobalMessageHandler::handlerFailed(const Message& message, const std::string& why) {
    const int64_t now = platform::Clock::steadyMillis();
    int64_t& last = lastFailureLogMs_[index(message.command)];
    if (last != 0 && now - last < kFailureLogIntervalMs) return;
    last = now;
    // Bodies may carry passwords and codes: only the numbers go to the log.
    ClientDiagnostics::Log("Dropped server command " + std::to_string(message.command) + " (" +
                           labels_[index(message.command)] + "): body " + std::to_string(message.bodyLength()) +
                           " bytes, failed at read position " + std::to_string(message.dis ? message.dis->posRead : 0) +
                           ": " + why);
}

void GlobalMessageHandler::resetReportsForTests() {
    reportedUnknown_.reset();
    lastFailureLogMs_.fill(0);
}
