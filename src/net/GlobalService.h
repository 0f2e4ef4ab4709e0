#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ArrayCast.h"
#include "net/Cmd_Message.h"
#include "net/Request.h"

// The request builder: one method per request the client sends to the game server. Each
// builds one message (command number and fields, big-endian, in a fixed order) through a
// Request, hands it to the session and returns at once; the reply comes back under the same
// command number.
//
// Every method is static, so both GlobalService::X(...) and GlobalService::gI().X(...) work.
// Each call builds its message in a local variable and queues it in one step, so requests
// made from several threads at once never share or interleave a message. A request is sent
// whole or not at all (see Request).
class GlobalService : public Cmd_Message {
public:
    // Argument kinds of the requests (see Request).
    using Text = Request::Text;
    using TextList = Request::TextList;
    using IdList = Request::IdList;
    using ObjectKey = Request::ObjectKey;
    using ObjectList = Request::ObjectList;
    // Receives every request instead of the session while set (tests record what is sent).
    using Sink = Request::Sink;

    // The one builder, bound to Session_ME::gI().
    static GlobalService& gI();
    // An empty sink restores the session.
    static void setRequestSink(Sink sink);

    static void resetStatics();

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

    // Friend types.
    static constexpr int8_t FRIEND_REQUEST = 0;
    static constexpr int8_t FRIEND_DEL = 1;
    static constexpr int8_t FRIEND_LIST = 2;
    static constexpr int8_t FRIEND_ACCEPT = 3;

    // Crew-war actions.
    static constexpr int8_t CLAN_FIGHT_REQUEST_LIST_CLAN = 0;
    static constexpr int8_t CLAN_FIGHT_ACCEPT = 1;
    static constexpr int8_t CLAN_FIGHT_NO_ACCEPT = 2;
    static constexpr int8_t CLAN_FIGHT_REQUEST_AUTO = 3;
    static constexpr int8_t CLAN_FIGHT_ERROR = 4;
    static constexpr int8_t CLAN_FIGHT_REQUEST_FIGHT_CLAN = 5;
    static constexpr int8_t CLAN_FIGHT_LIST_MEM_CLAN = 6;

    // The requests that the frame, the screen base and the engine make themselves; every other
    // family extends the builder in its own folder (AccountRequests, WorldRequests,
    // ItemRequests, WorkshopRequests, SocialRequests, EventRequests).

    // GET_DATA -7: data kind.
    static void get_DATA(int kind);
    // LOAD_IMAGE -51: the global image id, cat + id; character parts (cat 10000) are
    // 10000 + id below id 10000 and 26000 + (id − 10000) from there.
    static void load_image(int id, int cat);
    // DISCONNECT_WHY -84, empty: acknowledges the server's reason for a disconnect.
    static void reDisconectWhy();
    // GPS_GIFTCODE 61: longitude, latitude (the location lives with the midlet, which sends
    // it through AccountRequests::send_GPS or CheckPerGPS).
    static void send_GPS(const Text& longitude, const Text& latitude);
    // DIALOG_SERVER -11: dialog id (ReadMessenge::IdDialog), chosen entry.
    static void Choice_Dialog_server(int idDialog, int value);
    // DYNAMIC_MENU -20: NPC id, menu id, chosen entry.
    static void Dynamic_Menu(int idNPC, int idMenu, int index);
    // INPUT_SERVER -58: form id, count, the texts.
    static void InputServer(int idForm, const TextList& values);
    // LEARN_SKILL -28: action (0), the skill's server index.
    static void Learn_Skill(int action, int indexSkill);
    // USE_POTION -13: potion id.
    static void Use_Potion(int id);
    // MARKET 44: sub-command, market index (-1 or 255 when the market screen is not
    // current), id, category, value.
    static void Market(int type, int indexMarket, int id, int typeObject, int value);
    // QUEST -23: action, quest id.
    static void quest(int action, int idQuest);
    // UPGRADE_ITEM -48: step, item id, currency.
    static void Upgrade_Item(int type, int idItem, int goldcoin_gem);
    // UPGRADE_SUPER_ITEM 66 and UPGRADE_COMPASS -94: step, item id, currency, count.
    static void Upgrade_Super_Item(int type, int idItem, int goldcoin_gem, int num);
    static void Upgrade_Compass(int type, int idItem, int goldcoin_gem, int num);
    // CHUYEN_HOA -77: type, left id, and the right id for types 2 and 3.
    static void ChuyenHoa(int type, int idLeft, int idRight);
    // The caller's command with one type byte (DAU_GIA -91, HUY_HIEU_CLAN_VIP -95).
    static void Send_Type(int command, int type);
    // The caller's command with a type byte and a row id byte.
    static void Send_Type_ID(int command, int type, int id);
    // CHAT_POPUP 17: the text. "super" with the own hair 772, 773 or 774 sends CHANGE_HAIR
    // first. Any other text, moderator commands included, is only text to the client. The
    // line is then written to the server tab of the chat window.
    static void chatPopup(const Text& text, int ownHair);
    // CHANGE_HAIR 68, empty.
    static void checkChangeHair();
    // FRIEND -29: type, int player id.
    static void Friend(int type, int id);
    // MOVE_TO_PLAYER -36: int player id; the type is not sent.
    static void Move_To_Player(int type, int id);
    // CLAN_FIGHT 101: action, crew id, fight kind.
    static void Clan_Fight(int action, int idClan, int typeFight);
    // DAILY_LOGIN 60: action.
    static void Daily_Login(int action);

    GlobalService(const GlobalService&) = delete;
    GlobalService& operator=(const GlobalService&) = delete;

private:
    GlobalService() = default;
};
