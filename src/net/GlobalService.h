#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ArrayCast.h"
#include "net/Cmd_Message.h"

// The request builder: one method per request the client sends to the game server. Each
// builds one message (command number and fields, big-endian, in a fixed order), hands it to
// the session and returns at once; the reply comes back under the same command number.
//
// Every method is static, so both GlobalService::X(...) and GlobalService::gI().X(...) work.
// Each call builds its message in a local variable and queues it in one step, so requests
// made from several threads at once never share or interleave a message.
//
// A request is sent whole or not at all. Absent texts and lists, and values that do not fit
// their field (ids and counts beyond a short or a signed byte, a count byte beyond 127, a
// text beyond 32767 UTF-8 bytes, a body the session could not send), drop the request with
// one warning naming the request and the field; a text's value is never logged. Sub-codes,
// actions, types and flags are written as their low 8 bits, as the protocol defines them.
class GlobalService : public Cmd_Message {
public:
    // A text argument that may be absent (std::nullopt).
    using Text = std::optional<std::string>;
    using TextList = std::optional<std::vector<std::string>>;
    using IdList = std::optional<std::vector<int>>;
    // An object named by its id and its category (typeObject).
    struct ObjectKey {
        int ID = 0;
        int typeObject = 0;
    };
    using ObjectList = std::optional<std::vector<ObjectKey>>;
    // Receives every request instead of the session while set (tests record what is sent).
    using Sink = std::function<void(const std::shared_ptr<Message>&)>;

    // The one builder, bound to Session_ME::gI().
    static GlobalService& gI();
    // An empty sink restores the session.
    static void setRequestSink(Sink sink);

    // Text of the login request.
    static constexpr const char* CLIENT_VERSION = "1.2.9";
    // The client identification that ends the login request when no setting names another.
    static constexpr const char* CLIENT_IDENTIFICATION = "Corvessa PC";
    // The configured identification (setting client_identification), else the default.
    static std::string clientIdentification();

    // Set by the data handlers once the material templates and the special-attack texts
    // have arrived in this run.
    static bool isGetMaterial;
    static bool isGetKichAn;

    // Stored versions of the cached data tables; 0 until read from their records.
    static int16_t VerMonster;
    static int16_t VerPotion;
    static int16_t VerNameAtribute;
    static int16_t VerNameMap;
    static int16_t VerCharPar;
    static int16_t VerNamePotionQuest;
    static int16_t VerItemMap;
    static int16_t VerImageSave;
    static int16_t VerDataUpgrade;
    static int16_t verPotionClan;

    // Records of the cached data tables.
    static constexpr const char* STRING_MONSTER = "dataMon";
    static constexpr const char* STRING_POTION = "dataPotion";
    static constexpr const char* STRING_ATTRI = "dataAttri";
    static constexpr const char* STRING_CHARPART = "dataCharPart";
    static constexpr const char* STRING_NAMEMAP = "dataNameMap";
    static constexpr const char* STRING_NAMEPOTIONQUEST = "dataNamePotionquest";
    static constexpr const char* STRING_ITEMMAP = "dataItemMap";
    static constexpr const char* STRING_IMAGE_SAVE = "dataImageSave";
    static constexpr const char* STRING_DATA_UPGRADE = "dataUpgradeSave";
    static constexpr const char* STRING_POTION_CLAN = "dataPotionClan";

    // Data kinds of get_DATA.
    static constexpr int8_t DATA_POTION_FULL = 1;
    static constexpr int8_t DATA_NAME_ATTRIBUTES = 2;
    static constexpr int8_t DATA_SKILL = 3;
    static constexpr int8_t DATA_LOCK_MAP = 4;
    static constexpr int8_t DATA_CHAR_PART = 5;
    static constexpr int8_t DATA_NAME_MAP = 6;
    static constexpr int8_t DATA_NAME_POTION_QUEST = 7;
    static constexpr int8_t DATA_SELL_SHOP = 8;
    static constexpr int8_t DATA_ITEM_MAP = 9;
    static constexpr int8_t DATA_MAP_LANG = 10;
    static constexpr int8_t DATA_MATERIAL = 11;
    static constexpr int8_t DATA_UPGRADE = 12;
    static constexpr int8_t DATA_SEA = 13;
    static constexpr int8_t DATA_MONSTER = 15;
    static constexpr int8_t DATA_CLOCK_SERVER = 17;
    static constexpr int8_t DATA_POTION_CLAN = 18;
    static constexpr int8_t DATA_TILE_CUONGHOA = 19;
    static constexpr int8_t DATA_END_TT = 21;
    static constexpr int8_t DATA_OFF_NAME = 22;
    static constexpr int8_t DATA_PART_IMAGE_NEW = 23;
    static constexpr int8_t DATA_POTION_NEW = 24;
    static constexpr int8_t DATA_POTION = 25;
    static constexpr int8_t DATA_ATTRI_KICH_AN = 26;
    static constexpr int8_t IS_CHIEM_DAO = 27;
    static constexpr int8_t UPDATE_DATA_POTION = 28;
    static constexpr int8_t UP_DATE_DATA_POTION_CLAN = 29;
    static constexpr int8_t UP_DATE_DATA_SKILL = 30;
    static constexpr int8_t DATA_EFF_HAIR = 31;

    // List kinds of Send_Data_List_Server.
    static constexpr int8_t DATA_LIST_POTION_OPEN = 1;
    static constexpr int8_t DATA_LIST_MONSTER_CRITTER = 2;
    static constexpr int8_t DATA_LIST_POTION_KHAM = -7;

    // Display kinds of Paint_Client.
    static constexpr int8_t PAINT_HAT = 0;
    static constexpr int8_t PAINT_WEAPON_FASHION = 1;

    // Chest actions.
    static constexpr int8_t SET_INVEN_TO_CHEST = 1;
    static constexpr int8_t GET_CHEST_TO_INVEN = 2;
    static constexpr int8_t REMOVE_FROM_CHEST = 4;
    static constexpr int8_t UPGRADE_CHEST = 5;

    // Market sub-commands.
    static constexpr int8_t MARKET_BUY = 0;
    static constexpr int8_t MARKET_PAGE = 1;
    static constexpr int8_t MARKET_OPEN = 2;
    static constexpr int8_t MARKET_UPDATE = 3;
    static constexpr int8_t MARKET_SELL = 4;
    static constexpr int8_t MARKET_SEND_TO_INVEN = 5;
    static constexpr int8_t MARKET_CANCLE_SELL = 6;
    static constexpr int8_t MARKET_SELL_CHEST = 7;
    static constexpr int8_t MARKET_REQUEST_PAGE = 8;
    static constexpr int8_t MARKET_UPDATE_SHOP_ANY_ITEM = 9;
    static constexpr int8_t MARKET_SELL_ANY_ITEM_FORM_INVEN = 10;
    static constexpr int8_t MARKET_SELL_ANY_ITEM_FORM_CHEST = 11;

    // Ship actions; SHIP_ERROR is never sent.
    static constexpr int8_t SHIP_CHANGE = 0;
    static constexpr int8_t SHIP_START = 1;
    static constexpr int8_t SHIP_ERROR = 2;

    // Friend types.
    static constexpr int8_t FRIEND_REQUEST = 0;
    static constexpr int8_t FRIEND_DEL = 1;
    static constexpr int8_t FRIEND_LIST = 2;
    static constexpr int8_t FRIEND_ACCEPT = 3;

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

    // Crew-war actions.
    static constexpr int8_t CLAN_FIGHT_REQUEST_LIST_CLAN = 0;
    static constexpr int8_t CLAN_FIGHT_ACCEPT = 1;
    static constexpr int8_t CLAN_FIGHT_NO_ACCEPT = 2;
    static constexpr int8_t CLAN_FIGHT_REQUEST_AUTO = 3;
    static constexpr int8_t CLAN_FIGHT_ERROR = 4;
    static constexpr int8_t CLAN_FIGHT_REQUEST_FIGHT_CLAN = 5;
    static constexpr int8_t CLAN_FIGHT_LIST_MEM_CLAN = 6;

    // Prize-wheel actions.
    static constexpr int8_t QUAY_1_LAN = 1;
    static constexpr int8_t QUAY_3_LAN = 2;
    static constexpr int8_t QUAY_REQUEST = 3;
    static constexpr int8_t QUAY_BUY = 4;

    // Decoration actions.
    static constexpr int8_t ACTION_GET_MENU_TRANG_TRI = 0;
    static constexpr int8_t ACTION_DOI_QUA = 1;
    static constexpr int8_t ACTION_UPDATE_TRANG_TRI = 2;
    static constexpr int8_t ACTION_OPEN = 3;
    static constexpr int8_t ACTION_QUA_THA_TROI = 4;

    // ---- Account, connection and data ----

    // LOGIN -2: type, user, password, zoom, client version, device kind, the preselected
    // character (ListChar_Screen::IndexCharSelected), login extension, client identification.
    // A failure to build it is reported under "Build login request" and nothing is sent.
    static void Login(const Text& user, const Text& pass, int typeLogin);
    // CHECK_DATA_VERSION -6, empty.
    static void CheckVersion();
    // REGISTER -26: user, password.
    static void Register(const Text& user, const Text& pass);
    // REGISTER_NEW -103: the form's texts in order, no count.
    static void RegisterNew(const TextList& values);
    // SELECT_CHAR -9: id, type, second id. Nothing is sent while GameCanvas::tickSelectChar
    // is above 0; a sent selection sets it to 100.
    static void Select_Char(int idChar, int type, int idChar2);
    // CREATE_CHAR -8: name, class, head, hair.
    static void Create_Char(const Text& name, int classChar, int head, int hair);
    // DEL_CHAR -37: type, character id.
    static void Del_Char(int type, int idChar);
    // BEGIN_GAME -65, empty.
    static void BeginGame();
    // GET_DATA -7: data kind.
    static void get_DATA(int kind);
    // DATA_LIST_SERVER -107: list kind.
    static void Send_Data_List_Server(int kind);
    // CMD_GET_TEMPLATE 48: template kind, id.
    static void GetTemplate(int kind, int id);
    // LOAD_IMAGE -51: the global image id, cat + id; character parts (cat 10000) are
    // 10000 + id below id 10000 and 26000 + (id − 10000) from there.
    static void load_image(int id, int cat);
    // GET_DATA_PART -82: part id.
    static void getDataPart(int idPart);
    // GET_DATA_INFO_POTION -105: description-text index.
    static void getDataInfoPotion(int index);
    // EFF_AUTO -44: effect id.
    static void getDataEffAuto(int id);
    // GET_BYTE_DATA_EFF 74: kind (0), effect id.
    static void getDataSkillEFf(int kind, int id);
    // REQUEST_IMAGE_ANDROID -38: the zoom of the image pack.
    static void Request_Image_Android();
    // SAVE_RMS -33: type, setting id, and with data (also empty) its length and bytes.
    static void Save_RMS_Server(int type, int id, const sbyteArray& data);
    // DISCONNECT_WHY -84, empty: acknowledges the server's reason for a disconnect.
    static void reDisconectWhy();
    // GPS_GIFTCODE 61: GameMidlet::LONG and GameMidlet::LAT.
    static void send_GPS();
    // DIALOG_SERVER -11: dialog id (ReadMessenge::IdDialog), chosen entry.
    static void Choice_Dialog_server(int idDialog, int value);
    // DYNAMIC_MENU -20: NPC id, menu id, chosen entry.
    static void Dynamic_Menu(int idNPC, int idMenu, int index);
    // INPUT_SERVER -58: form id, count, the texts.
    static void InputServer(int idForm, const TextList& values);

    // ---- World, movement, combat and character ----

    // OBJ_MOVE 1: x, y.
    static void Obj_Move(int x, int y);
    // PLAYER_FIRE 2: skill id, target category, count, target ids. An empty list sends
    // nothing.
    static void Player_Fire(int idSkill, int typeTarget, const IdList& targets);
    // BUFF 20: as Player_Fire, but sent with no target too.
    static void Buff(int idSkill, int typeTarget, const IdList& targets);
    // MONSTER_INFO 4 and CHAR_INFO -5: the object's id.
    static void monster_info(int id);
    static void char_info(int id);
    // PLAYER_REVICE 6: revive type.
    static void Player_Revice(int type);
    // AUTO_REVICE -71: type (1).
    static void Auto_revice(int type);
    // GHOST -55: hotkey index.
    static void ghost(int index);
    // GET_ITEM_MAP 12: item id, item category.
    static void Get_Item_Map(int id, int typeObject);
    // PK 14: fight mode, action.
    static void Set_PK(int typePK, int action);
    // UPDATE_PK_POINT -45, empty.
    static void Update_Pk_Point();
    // CHANGE_MAP 0: the current map id, ReadMessenge::actionChangeMap.
    static void changeMapOk(int idMap, int actionChangeMap);
    // OK_CHANGE_MAP_LINK 30, empty.
    static void OkChangeMapLink();
    // NEXT_MAP 34: map id.
    static void NextMap(int idMap);
    // STATUS_AREA 23: type (0), zone.
    static void Select_Area(int type, int area);
    // NUM_PLAYER_MAP -70, empty.
    static void Update_Num_Player_Map();
    // CHECK_PLAYER_IN_MAP 46: the id of every player (category 0) of the list, in order.
    static void checkPlayInMap(const ObjectList& objects);
    // EXIT_VIEW -43, empty.
    static void Exit_View();
    // GET_XP_MAP_TRAIN 9: type.
    static void Get_Xp_Map_Train(int type);
    // SKILL_PLAYER_MAP_TRAIN 22: player id.
    static void List_Skill_Map_Train(int idPlayer);
    // RAMPART -72: type, key.
    static void Rampart(int type, int key);
    // CHECK_LIST_PHO_BANG -74: type, ReadMessenge::IDDialogPhoBang.
    static void Check_List_Pho_Bang(int type);
    // PAINT_CLIENT 43: display kind, chosen value.
    static void Paint_Client(int kind, int value);
    // LEARN_SKILL -28: action (0), the skill's server index.
    static void Learn_Skill(int action, int indexSkill);
    // ADD_POINT_ATTRIBUTE -16: attribute index, points.
    static void Add_Point_Attribute(int index, int points);
    // ADD_POINT_SKILL -17: skill position, points.
    static void Add_Point_Skill(int index, int points);
    // ONE_POINT_MAX_LEVEL 49: action (0), attribute id.
    static void One_Point_Max_Level(int action, int id);

    // ---- Items, shops, quests and NPCs ----

    // SHOP_NPC -19: NPC id. With the own character's position, OBJ_MOVE goes first; the two
    // are sent together or not at all.
    static void shop_NPC(int idNPC);
    static void shop_NPC(int idNPC, int ownX, int ownY);
    // TYPE_NPC_EVENT 41: NPC id, 2 (whatever the caller passes).
    static void EventMoon(int idNPC, int type);
    // BUY_ITEM_POTION -18: shop type, item id, amount, and the category in shops 116 and 118.
    static void Buy_Item_Potion(int typeShop, int id, int count, int typeObject);
    // USE_ITEM -22: item id, category.
    static void Use_Item(int id, int typeObject);
    // USE_POTION -13: potion id.
    static void Use_Potion(int id);
    // EVENT_CRITTER -87: item id, monster id.
    static void Use_Critter(int idItem, int idMonster);
    // USE_ITEM_SELECT_ONE_ON_MORE 69: item id, category, chosen entry.
    static void Use_Item_BOX_CHOICE(int idItem, int typeObject, int select);
    // SELL_ITEM -21: sell type, item id, category, count.
    static void Sell_Item(int type, int id, int typeObject, int count);
    // CHEST -32: action, item id, category, int count.
    static void Chest(int action, int id, int typeObject, int count);
    // MARKET 44: sub-command, market index (-1 or 255 when the market screen is not
    // current), id, category, value.
    static void Market(int type, int indexMarket, int id, int typeObject, int value);
    // SHIP -53: ship action.
    static void Ship(int action);
    // UPDATE_PART_BOAT -62, empty.
    static void Update_Part_Boat();
    // PET -80: action, type, item id; or the action alone.
    static void Send_Pet(int action, int type, int id);
    static void Send_Pet(int action);
    // QUEST -23: action, quest id.
    static void quest(int action, int idQuest);

    // ---- Workshop, trade and auction ----

    // UPGRADE_ITEM -48: step, item id, currency.
    static void Upgrade_Item(int type, int idItem, int goldcoin_gem);
    // UPGRADE_SUPER_ITEM 66 and UPGRADE_DIAL -94: step, item id, currency, count.
    static void Upgrade_Super_Item(int type, int idItem, int goldcoin_gem, int num);
    static void Upgrade_Dial(int type, int idItem, int goldcoin_gem, int num);
    // DEVIL_UPGRADE 45: action, item id, category, short count.
    static void Devil_Upgrade(int action, int idItem, int typeObject, int num);
    // REBUILD_ITEM -67: workshop kind, action, item id, category, count, and the charm's
    // id (-1, none, in the five-value form).
    static void rebuild_Item(int type, int action, int idItem, int typeObject, int num);
    static void rebuild_Item(int type, int action, int idItem, int typeObject, int num, int idCharm);
    // REBUILD_ITEM -67 of the dial sockets: as above with the hammer's id (-1 none).
    static void rebuild_Item_DIAL(int type, int action, int idItem, int typeObject, int num, int idHammer);
    // SPLIT_ITEM -50: kind, action, item id, category, count.
    static void Split_Item(int type, int action, int idItem, int typeObject, int num);
    // CHUYEN_HOA -77: type, left id, and the right id for types 2 and 3.
    static void ChuyenHoa(int type, int idLeft, int idRight);
    // HANH_TRINH 79: action, item id.
    static void Hanh_Trinh(int action, int idItem);
    // UPGRADE_SKIN 81 in its four layouts: (type, category, id, slot, put-in flag);
    // (type, id); (type, count, per item id and category); (type, costume id, count, ids).
    static void Upgrade_Skin(int type, int typeObject, int idItem, int posItem, int bovao);
    static void Upgrade_Skin(int type, int idItem);
    static void Upgrade_Skin(int type, const ObjectList& items);
    static void Upgrade_Skin(int type, int idFashion, const IdList& items);
    // TRADE -49: action; id, category and int count for actions 1 and 6; the text for 2.
    static void Trade(int action, int id, int typeObject, int count, const Text& text);
    // The caller's command with one type byte (DAU_GIA -91, HUY_HIEU_CLAN_VIP -95).
    static void Send_Type(int command, int type);
    // The caller's command with a type byte and a row id byte.
    static void Send_Type_ID(int command, int type, int id);

    // ---- Social ----

    // CHAT_POPUP 17: the text. "super" with the own hair 772, 773 or 774 sends CHANGE_HAIR
    // first. Any other text, moderator commands included, is only text to the client.
    static void chatPopup(const Text& text, int ownHair);
    // CHANGE_HAIR 68, empty.
    static void checkChangeHair();
    // CHAT_TAB 18: receiver name, message.
    static void chatTab(const Text& name, const Text& text);
    // WORLD_CHANEL -46: type, text.
    static void World_Chanel(int type, const Text& text);
    // FRIEND -29: type, int player id.
    static void Friend(int type, int id);
    // PARTY -25: type, and the player id for types 0, 2, 4 and 6.
    static void Party(int type, int id);
    // LIST_FROM_SERVER -30: list type, list id, page.
    static void ListFromServer(int type, int idList, int page);
    // SHOW_PLAYER_INFO -42: player name.
    static void Show_Player_Info(const Text& name);
    // MOVE_TO_PLAYER -36: int player id; the type is not sent.
    static void Move_To_Player(int type, int id);
    // GIAOTIEP_FORMSERVER 59: action, object id, object category.
    static void Giaotiep_FormServer(int action, int idObj, int typeObject);
    // FIGHT -35: type, player id, fight kind.
    static void Fight(int type, int id, int typeFight);
    // CLAN -52: sub-command, then by sub-command (see the crew constants).
    static void Clan_CMD(int type, const Text& text, int id, int rank);
    // CLAN_FIGHT 101: action, crew id, fight kind.
    static void Clan_Fight(int action, int idClan, int typeFight);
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

    // ---- Events, rewards and mini-games ----

    // DAILY_LOGIN 60: action.
    static void Daily_Login(int action);
    // ARCHI_DAILY 37: type, then the achievement index (taken in the other order).
    static void Archi_Daily(int index, int type);
    // CMD_EVENT 47: action.
    static void cmd_Event(int action);
    // TRANG_TRI 75: decoration type, action.
    static void cmd_TrangTri(int type, int action);
    // QUAY_SO 54, QUAY_WC 82, QUAY_OC_SEN 77: wheel action.
    static void Quayso(int action);
    static void QuayWC(int action);
    static void Quay_oc_sen(int action);
    // HUY_HIEU_CLAN_VIP -95: action, type, id.
    static void Huy_hieu(int action, int type, int id);
    // EVENT 80: event kind, action, and for a bet the int stake, the side and the all-in flag.
    static void TaiXiu(int type, int action, int tienDatCuoc, int cuaDatCuoc, int isTatTay);
    static void TaiXiu(int type, int action);
    // EVENT 80: event kind (1), action (1), status.
    static void VotBanhChung(int type, int action, int status);
    // BUY_GEM -68: card serial, card code.
    static void Buy_Gem(const Text& serial, const Text& code);
    // TICH_LUY_NAP_THE -90 and TICH_TIEU -96: type, tier id. TICH_LUY_CONG_DON -97: type,
    // short tier cost.
    static void Send_Nhan_NapTheScr(int type, int id);
    static void Send_Nhan_TichTieuScr(int type, int id);
    static void Send_Nhan_TichLuyCongDon(int type, int cost);

    GlobalService(const GlobalService&) = delete;
    GlobalService& operator=(const GlobalService&) = delete;

private:
    GlobalService() = default;
};
