/*
 * Turns client actions into requests to the server. A typical sender names its command, chains the
 * fields and ends with send; the order of the chained calls is the layout of the message, so it
 * must not be rearranged. Request does the building and sending, and this class adds the choices
 * that depend on the arguments, such as optional fields or a second request. The static flags and
 * version numbers are shared by the whole client and go back to their starting values through
 * resetStatics.
 */
#include "net/GlobalService.h"

#include <cstdint>
#include <string>
#include <utility>

#include "base/StaticState.h"
#include "base/mSystem.h"
#include "net/Request.h"
#include "platform/EngineLog.h"

// These starting values are repeated in resetStatics, so a new static has to be added in both
// places.
bool GlobalService::isGetMaterial = false;
bool GlobalService::isGetKichAn = false;
int16_t GlobalService::VerMonster = 0;
int16_t GlobalService::VerPotion = 0;
int16_t GlobalService::VerNameAtribute = 0;
int16_t GlobalService::VerNameMap = 0;
int16_t GlobalService::VerCharPar = 0;
int16_t GlobalService::VerNamePotionQuest = 0;
int16_t GlobalService::VerItemMap = 0;
int16_t GlobalService::VerImageSave = 0;
int16_t GlobalService::VerDataUpgrade = 0;
int16_t GlobalService::verPotionClan = 0;

CORVESSA_STATIC_RESET(GlobalService);

void GlobalService::resetStatics() {
    isGetMaterial = false;
    isGetKichAn = false;
    VerMonster = 0;
    VerPotion = 0;
    VerNameAtribute = 0;
    VerNameMap = 0;
    VerCharPar = 0;
    VerNamePotionQuest = 0;
    VerItemMap = 0;
    VerImageSave = 0;
    VerDataUpgrade = 0;
    verPotionClan = 0;
}

GlobalService& GlobalService::gI() {
    static GlobalService instance;
    return instance;
}

// The sink is stored with Request, not with this object, so it also applies to requests built
// elsewhere.
void GlobalService::setRequestSink(Sink sink) { Request::setSink(std::move(sink)); }

// ---- Connection and data ----

void GlobalService::get_DATA(int kind) {
    // Logged only when send reports success. The log shows the kind as a signed byte, so 200 would
    // appear as -56.
    if (Request("get_DATA", GET_DATA).code(kind).send()) {
        mSystem::outz("getdata=" + std::to_string(static_cast<int8_t>(kind)));
    }
}

void GlobalService::load_image(int id, int cat) {
    // Added as long long so that two large ints cannot overflow before the sum reaches shortv.
    long long global = static_cast<long long>(cat) + id;
    // Category 10000 is split into two ranges: id 5 becomes 10005 and id 9999 becomes 19999, but
    // id 10000 jumps to 26000 and id 12000 becomes 28000. Other categories are a plain offset, so
    // category 2000 with id 15 gives 2015.
    if (cat == 10000) global = id < 10000 ? 10000LL + id : 26000LL + (static_cast<long long>(id) - 10000);
    if (Request("load_image", LOAD_IMAGE).shortv("image id", global).send()) {
        platform::EngineLog::info("REQUEST LOAD_IMAGE " + std::to_string(global));
    }
}

void GlobalService::reDisconectWhy() { Request::sendEmpty("reDisconectWhy", DISCONNECT_WHY); }

void GlobalService::send_GPS(const Text& longitude, const Text& latitude) {
    Request("send_GPS", GPS_GIFTCODE).text("longitude", longitude).text("latitude", latitude).send();
}

void GlobalService::Choice_Dialog_server(int idDialog, int value) {
    Request("Choice_Dialog_server", DIALOG_SERVER).shortv("dialog id", idDialog).byte("chosen entry", value).send();
}

void GlobalService::Dynamic_Menu(int idNPC, int idMenu, int index) {
    Request("Dynamic_Menu", DYNAMIC_MENU)
        .shortv("NPC id", idNPC)
        .byte("menu id", idMenu)
        .byte("chosen entry", index)
        .send();
}

void GlobalService::InputServer(int idForm, const TextList& values) {
    Request r("InputServer", INPUT_SERVER);
    r.shortv("form id", idForm);
    // An absent list is reported through fail, and the block below is skipped because there is
    // nothing to dereference. A list that is present but empty is not a failure here: it writes a
    // count of 0 and no values.
    if (!values) r.fail("values", "are absent");
    if (values) {
        r.count("value count", values->size());
        for (const auto& v : *values) r.text("value", v);
    }
    r.send();
}

// ---- World, movement, combat and character ----

void GlobalService::Learn_Skill(int action, int indexSkill) {
    Request("Learn_Skill", LEARN_SKILL).code(action).shortv("skill index", indexSkill).send();
}

// ---- Items, shops, quests and NPCs ----

void GlobalService::Use_Potion(int id) { Request("Use_Potion", USE_POTION).shortv("potion id", id).send(); }

void GlobalService::Market(int type, int indexMarket, int id, int typeObject, int value) {
    Request("Market", MARKET)
        .code(type)
        .byteOrNone("market index", indexMarket)
        .shortv("id", id)
        .byte("item category", typeObject)
        .shortv("value", value)
        .send();
}

void GlobalService::quest(int action, int idQuest) {
    Request("quest", QUEST).code(action).shortv("quest id", idQuest).send();
}

// ---- Workshop, trade and auction ----

void GlobalService::Upgrade_Item(int type, int idItem, int goldcoin_gem) {
    Request("Upgrade_Item", UPGRADE_ITEM).code(type).shortv("item id", idItem).code(goldcoin_gem).send();
}

// The same fields as Upgrade_Item with a count added at the end; Upgrade_Compass uses this layout
// too, under its own command.
void GlobalService::Upgrade_Super_Item(int type, int idItem, int goldcoin_gem, int num) {
    Request("Upgrade_Super_Item", UPGRADE_SUPER_ITEM)
        .code(type)
        .shortv("item id", idItem)
        .code(goldcoin_gem)
        .byte("count", num)
        .send();
}

void GlobalService::Upgrade_Compass(int type, int idItem, int goldcoin_gem, int num) {
    Request("Upgrade_Compass", UPGRADE_COMPASS)
        .code(type)
        .shortv("item id", idItem)
        .code(goldcoin_gem)
        .byte("count", num)
        .send();
}

void GlobalService::ChuyenHoa(int type, int idLeft, int idRight) {
    Request r("ChuyenHoa", CHUYEN_HOA);
    r.code(type).shortv("left item id", idLeft);
    const int8_t t = static_cast<int8_t>(type);
    // Only types 2 and 3 carry the right item. Type 2 sends the type, left id and right id; type 0
    // sends the type and left id, and idRight is ignored. The test looks at the type as a signed
    // byte, so 258 counts as 2.
    if (t == 2 || t == 3) r.shortv("right item id", idRight);
    r.send();
}

// The caller picks the command, so it must be one whose body is a single type code; nothing here
// checks that.
void GlobalService::Send_Type(int command, int type) { Request("Send_Type", command).code(type).send(); }

// The id is written as a byte, unlike the item and quest ids above, which use shortv.
void GlobalService::Send_Type_ID(int command, int type, int id) {
    Request("Send_Type_ID", command).code(type).byte("row id", id).send();
}

// ---- Social ----

void GlobalService::chatPopup(const Text& text, int ownHair) {
    Request chat("chatPopup", CHAT_POPUP);
    chat.text("text", text);
    // The text is tested for presence before it is read, and must be exactly "super" in lower
    // case. Both ends of the hair range count: 774 sends two requests, 775 only the chat.
    if (text && *text == "super" && ownHair >= 772 && ownHair <= 774) {
        Request hair("checkChangeHair", CHANGE_HAIR);
        // The hair request goes first and the chat still follows. Both are handed over together by
        // address, and they live only until this block and method end.
        Request::sendAll({&hair, &chat});
    } else {
        chat.send();
    }
}

// The same command that chatPopup pairs with the chat text, sent here on its own.
void GlobalService::checkChangeHair() { Request::sendEmpty("checkChangeHair", CHANGE_HAIR); }

// Player ids go out through integer, as in Move_To_Player, not through the shortv used for item
// ids.
void GlobalService::Friend(int type, int id) { Request("Friend", FRIEND).code(type).integer(id).send(); }

// The type is accepted but not sent; only the id reaches the server.
void GlobalService::Move_To_Player(int /*type*/, int id) {
    Request("Move_To_Player", MOVE_TO_PLAYER).integer(id).send();
}

// The crew id sits between the two codes, so action and typeFight must not be swapped by a caller.
void GlobalService::Clan_Fight(int action, int idClan, int typeFight) {
    Request("Clan_Fight", CLAN_FIGHT).code(action).shortv("crew id", idClan).code(typeFight).send();
}

// ---- Events, rewards and mini-games ----

void GlobalService::Daily_Login(int action) { Request("Daily_Login", DAILY_LOGIN).code(action).send(); }
