#include "net/GlobalService.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "account/ListChar_Screen.h"
#include "base/TextUtil.h"
#include "base/mSystem.h"
#include "engine/mGraphics.h"
#include "net/ReadMessenge.h"
#include "net/Session_ME.h"
#include "platform/EngineLog.h"
#include "base/ClientConfig.h"
#include "base/ClientDiagnostics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"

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

namespace {

using Text = GlobalService::Text;

std::mutex sinkLock;
std::shared_ptr<const GlobalService::Sink> requestSink;

void post(const std::shared_ptr<Message>& m) {
    std::shared_ptr<const GlobalService::Sink> sink;
    {
        std::lock_guard<std::mutex> g(sinkLock);
        sink = requestSink;
    }
    if (sink) {
        (*sink)(m);
    } else {
        GlobalService::gI().session->sendMessage(m);
    }
}

// One request under construction. A field that cannot be written as it is marks the whole
// request failed and stops the writing: a cut or wrapped value would name the wrong object,
// and a message cut short would be read wrongly by the server.
class Request {
public:
    Request(const char* name, int command) : name_(name), m_(std::make_shared<Message>(command)) {}

    // A sub-code, action, type or flag: the protocol takes its low 8 bits.
    Request& code(int v) {
        if (ok()) w().writeByte(v);
        return *this;
    }
    // A value that the server reads as a signed byte: an index, category, rank or count.
    Request& byte(const char* field, long long v) {
        if (fits(field, v, std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max(), "a byte")) {
            w().writeByte(static_cast<int>(v));
        }
        return *this;
    }
    // The same, where the protocol writes "none" as 255 (sent as FF, read as -1).
    Request& byteOrNone(const char* field, long long v) { return byte(field, v == 255 ? -1 : v); }
    // The count byte in front of a list.
    Request& count(const char* field, size_t n) {
        if (ok() && n > static_cast<size_t>(std::numeric_limits<int8_t>::max())) {
            fail(field, "of " + std::to_string(n) + " does not fit a count byte");
        }
        if (ok()) w().writeByte(static_cast<int>(n));
        return *this;
    }
    Request& shortv(const char* field, long long v) {
        if (fits(field, v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), "a short")) {
            w().writeShort(static_cast<int>(v));
        }
        return *this;
    }
    Request& integer(int v) {
        if (ok()) w().writeInt(v);
        return *this;
    }
    Request& raw(int8_t b) {
        if (ok()) w().writeByte(b);
        return *this;
    }
    // The value of a text never goes to the log: it may be a password, a card code or a
    // person's details.
    Request& text(const char* field, const Text& s) {
        if (!ok()) return *this;
        if (!s) {
            fail(field, "is absent");
            return *this;
        }
        try {
            w().writeUTF(*s);
        } catch (const std::length_error&) {
            fail(field, "is too long for its field");
        }
        return *this;
    }
    Request& fail(const char* field, const std::string& why) {
        if (ok()) error_ = std::string(name_) + ": " + field + " " + why + ", not sent";
        return *this;
    }

    bool ok() const { return error_.empty(); }
    // Every field fits, and so does the whole body in one frame.
    bool valid() {
        if (!ok()) return false;
        auto data = m_->getData();
        if (data && data->size() >= static_cast<size_t>(Session_ME::MAX_PACKET_SIZE)) {
            fail("body", "of " + std::to_string(data->size()) + " bytes is too long for one frame");
        }
        return ok();
    }
    const std::string& error() const { return error_; }
    void reject() const { platform::EngineLog::warning(error_); }
    void queue() const { post(m_); }

    // Queues the message, or logs why it is dropped; true when queued.
    bool send() {
        if (!valid()) {
            reject();
            return false;
        }
        queue();
        return true;
    }

private:
    bool fits(const char* field, long long v, long long lo, long long hi, const char* what) {
        if (!ok()) return false;
        if (v < lo || v > hi) {
            fail(field, std::to_string(v) + " does not fit " + what);
            return false;
        }
        return true;
    }
    myWriter& w() { return *m_->dos; }

    const char* name_;
    std::shared_ptr<Message> m_;
    std::string error_;
};

// Requests that belong together go out together or not at all.
bool sendAll(std::initializer_list<Request*> requests) {
    for (Request* r : requests) {
        if (!r->valid()) {
            r->reject();
            return false;
        }
    }
    for (Request* r : requests) r->queue();
    return true;
}

void sendEmpty(const char* name, int command) { Request(name, command).send(); }

int8_t loginZoom() {
    if (GameCanvas::isSuperLowGraphic) return 0;
    if (GameCanvas::isIos()) return GameMidlet::ZOOM_IOS;
    return static_cast<int8_t>(mGraphics::zoomLevel);
}

int8_t imagePackZoom() {
    return GameCanvas::isIos() ? GameMidlet::ZOOM_IOS : static_cast<int8_t>(mGraphics::zoomLevel);
}

}  // namespace

GlobalService& GlobalService::gI() {
    static GlobalService instance;
    return instance;
}

void GlobalService::setRequestSink(Sink sink) {
    std::lock_guard<std::mutex> g(sinkLock);
    requestSink = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
}

// ---- Account, connection and data ----

void GlobalService::Login(const Text& user, const Text& pass, int typeLogin) {
    mSystem::outz("login request type=" + std::to_string(typeLogin) +
                  " userLength=" + std::to_string(user ? TextUtil::utf8Count(*user) : 0));
    Request r("Login", LOGIN);
    r.code(typeLogin)
        .text("user", user)
        .text("password", pass)
        .code(loginZoom())
        .text("client version", CLIENT_VERSION)
        .code(GameMidlet::DEVICE)
        .code(ListChar_Screen::IndexCharSelected)
        .text("login extension", GameMidlet::loginPlus())
        .text("client identification", clientIdentification());
    if (!r.valid()) {
        ClientDiagnostics::Report(std::invalid_argument(r.error()), "Build login request");
        return;
    }
    r.queue();
}

void GlobalService::CheckVersion() { sendEmpty("CheckVersion", CHECK_DATA_VERSION); }

void GlobalService::Register(const Text& user, const Text& pass) {
    mSystem::outz("đang ky day");
    Request("Register", REGISTER).text("user", user).text("password", pass).send();
}

void GlobalService::RegisterNew(const TextList& values) {
    Request r("RegisterNew", REGISTER_NEW);
    if (!values) r.fail("values", "are absent");
    if (values) {
        for (const auto& v : *values) r.text("value", v);
    }
    r.send();
}

void GlobalService::Select_Char(int idChar, int type, int idChar2) {
    if (GameCanvas::tickSelectChar > 0) return;
    Request r("Select_Char", SELECT_CHAR);
    r.shortv("character id", idChar).code(type).shortv("second character id", idChar2);
    if (r.send()) GameCanvas::tickSelectChar = 100;
}

void GlobalService::Create_Char(const Text& name, int classChar, int head, int hair) {
    Request("Create_Char", CREATE_CHAR)
        .text("name", name)
        .byte("class", classChar)
        .shortv("head", head)
        .shortv("hair", hair)
        .send();
}

void GlobalService::Del_Char(int type, int idChar) {
    Request("Del_Char", DEL_CHAR).code(type).shortv("character id", idChar).send();
}

void GlobalService::BeginGame() { sendEmpty("BeginGame", BEGIN_GAME); }

void GlobalService::get_DATA(int kind) {
    if (Request("get_DATA", GET_DATA).code(kind).send()) {
        mSystem::outz("getdata=" + std::to_string(static_cast<int8_t>(kind)));
    }
}

void GlobalService::Send_Data_List_Server(int kind) {
    Request("Send_Data_List_Server", DATA_LIST_SERVER).code(kind).send();
}

void GlobalService::GetTemplate(int kind, int id) {
    Request("GetTemplate", CMD_GET_TEMPLATE).code(kind).shortv("id", id).send();
}

void GlobalService::load_image(int id, int cat) {
    long long global = static_cast<long long>(cat) + id;
    if (cat == 10000) global = id < 10000 ? 10000LL + id : 26000LL + (static_cast<long long>(id) - 10000);
    if (Request("load_image", LOAD_IMAGE).shortv("image id", global).send()) {
        platform::EngineLog::info("REQUEST LOAD_IMAGE " + std::to_string(global));
    }
}

void GlobalService::getDataPart(int idPart) {
    Request("getDataPart", GET_DATA_PART).shortv("part id", idPart).send();
}

void GlobalService::getDataInfoPotion(int index) {
    Request("getDataInfoPotion", GET_DATA_INFO_POTION).shortv("text index", index).send();
}

void GlobalService::getDataEffAuto(int id) { Request("getDataEffAuto", EFF_AUTO).shortv("effect id", id).send(); }

void GlobalService::getDataSkillEFf(int kind, int id) {
    Request("getDataSkillEFf", GET_BYTE_DATA_EFF).code(kind).shortv("effect id", id).send();
}

void GlobalService::Request_Image_Android() {
    Request("Request_Image_Android", REQUEST_IMAGE_ANDROID).code(imagePackZoom()).send();
}

void GlobalService::Save_RMS_Server(int type, int id, const sbyteArray& data) {
    Request r("Save_RMS_Server", SAVE_RMS);
    r.code(type).byte("setting id", id);
    if (data) {
        r.shortv("data length", static_cast<long long>(data->size()));
        for (int8_t b : *data) r.raw(b);
    }
    r.send();
}

void GlobalService::reDisconectWhy() { sendEmpty("reDisconectWhy", DISCONNECT_WHY); }

void GlobalService::send_GPS() {
    Request("send_GPS", GPS_GIFTCODE).text("longitude", GameMidlet::LONG).text("latitude", GameMidlet::LAT).send();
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
    if (!values) r.fail("values", "are absent");
    if (values) {
        r.count("value count", values->size());
        for (const auto& v : *values) r.text("value", v);
    }
    r.send();
}

// ---- World, movement, combat and character ----

void GlobalService::Obj_Move(int x, int y) { Request("Obj_Move", OBJ_MOVE).shortv("x", x).shortv("y", y).send(); }

namespace {

void skillRequest(const char* name, int command, int idSkill, int typeTarget, const GlobalService::IdList& targets,
                  bool needsTarget) {
    Request r(name, command);
    r.shortv("skill id", idSkill).byte("target category", typeTarget);
    if (!targets) {
        r.fail("target list", "is absent");
    } else {
        // An attack on nobody is simply not made.
        if (needsTarget && targets->empty()) return;
        r.count("target count", targets->size());
        for (int id : *targets) r.shortv("target id", id);
    }
    r.send();
}

}  // namespace

void GlobalService::Player_Fire(int idSkill, int typeTarget, const IdList& targets) {
    skillRequest("Player_Fire", PLAYER_FIRE, idSkill, typeTarget, targets, true);
}

void GlobalService::Buff(int idSkill, int typeTarget, const IdList& targets) {
    skillRequest("Buff", BUFF, idSkill, typeTarget, targets, false);
}

void GlobalService::monster_info(int id) { Request("monster_info", MONSTER_INFO).shortv("monster id", id).send(); }

void GlobalService::char_info(int id) { Request("char_info", CHAR_INFO).shortv("player id", id).send(); }

void GlobalService::Player_Revice(int type) { Request("Player_Revice", PLAYER_REVICE).code(type).send(); }

void GlobalService::Auto_revice(int type) { Request("Auto_revice", AUTO_REVICE).code(type).send(); }

void GlobalService::ghost(int index) { Request("ghost", GHOST).byte("hotkey index", index).send(); }

void GlobalService::Get_Item_Map(int id, int typeObject) {
    Request("Get_Item_Map", GET_ITEM_MAP).shortv("item id", id).byte("item category", typeObject).send();
}

void GlobalService::Set_PK(int typePK, int action) { Request("Set_PK", PK).code(typePK).code(action).send(); }

void GlobalService::Update_Pk_Point() { sendEmpty("Update_Pk_Point", UPDATE_PK_POINT); }

void GlobalService::changeMapOk(int idMap, int actionChangeMap) {
    Request("changeMapOk", CHANGE_MAP).shortv("map id", idMap).code(actionChangeMap).send();
}

void GlobalService::OkChangeMapLink() { sendEmpty("OkChangeMapLink", OK_CHANGE_MAP_LINK); }

void GlobalService::NextMap(int idMap) { Request("NextMap", NEXT_MAP).shortv("map id", idMap).send(); }

void GlobalService::Select_Area(int type, int area) {
    Request("Select_Area", STATUS_AREA).code(type).byte("zone", area).send();
}

void GlobalService::Update_Num_Player_Map() { sendEmpty("Update_Num_Player_Map", NUM_PLAYER_MAP); }

void GlobalService::checkPlayInMap(const ObjectList& objects) {
    Request r("checkPlayInMap", CHECK_PLAYER_IN_MAP);
    if (!objects) r.fail("object list", "is absent");
    if (objects) {
        for (const auto& o : *objects) {
            if (o.typeObject == 0) r.shortv("player id", o.ID);
        }
    }
    r.send();
}

void GlobalService::Exit_View() { sendEmpty("Exit_View", EXIT_VIEW); }

void GlobalService::Get_Xp_Map_Train(int type) { Request("Get_Xp_Map_Train", GET_XP_MAP_TRAIN).code(type).send(); }

void GlobalService::List_Skill_Map_Train(int idPlayer) {
    Request("List_Skill_Map_Train", SKILL_PLAYER_MAP_TRAIN).shortv("player id", idPlayer).send();
}

void GlobalService::Rampart(int type, int key) { Request("Rampart", RAMPART).code(type).code(key).send(); }

void GlobalService::Check_List_Pho_Bang(int type) {
    Request("Check_List_Pho_Bang", CHECK_LIST_PHO_BANG)
        .code(type)
        .shortv("dungeon dialog id", ReadMessenge::IDDialogPhoBang)
        .send();
}

void GlobalService::Paint_Client(int kind, int value) {
    Request("Paint_Client", PAINT_CLIENT).code(kind).byte("chosen value", value).send();
}

void GlobalService::Learn_Skill(int action, int indexSkill) {
    Request("Learn_Skill", LEARN_SKILL).code(action).shortv("skill index", indexSkill).send();
}

void GlobalService::Add_Point_Attribute(int index, int points) {
    Request("Add_Point_Attribute", ADD_POINT_ATTRIBUTE).byte("attribute index", index).shortv("points", points).send();
}

void GlobalService::Add_Point_Skill(int index, int points) {
    Request("Add_Point_Skill", ADD_POINT_SKILL).shortv("skill position", index).shortv("points", points).send();
}

void GlobalService::One_Point_Max_Level(int action, int id) {
    Request("One_Point_Max_Level", ONE_POINT_MAX_LEVEL).code(action).shortv("attribute id", id).send();
}

// ---- Items, shops, quests and NPCs ----

void GlobalService::shop_NPC(int idNPC) { Request("shop_NPC", SHOP_NPC).shortv("NPC id", idNPC).send(); }

void GlobalService::shop_NPC(int idNPC, int ownX, int ownY) {
    Request move("Obj_Move", OBJ_MOVE);
    move.shortv("x", ownX).shortv("y", ownY);
    Request shop("shop_NPC", SHOP_NPC);
    shop.shortv("NPC id", idNPC);
    sendAll({&move, &shop});
}

void GlobalService::EventMoon(int idNPC, int /*type*/) {
    Request("EventMoon", TYPE_NPC_EVENT).shortv("NPC id", idNPC).code(2).send();
}

void GlobalService::Buy_Item_Potion(int typeShop, int id, int count, int typeObject) {
    Request r("Buy_Item_Potion", BUY_ITEM_POTION);
    r.code(typeShop).shortv("item id", id).shortv("amount", count);
    const int8_t shop = static_cast<int8_t>(typeShop);
    if (shop == 116 || shop == 118) r.byte("item category", typeObject);
    if (r.send()) mSystem::outz("Buy_Item_Potion " + std::to_string(id));
}

void GlobalService::Use_Item(int id, int typeObject) {
    Request("Use_Item", USE_ITEM).shortv("item id", id).byte("item category", typeObject).send();
}

void GlobalService::Use_Potion(int id) { Request("Use_Potion", USE_POTION).shortv("potion id", id).send(); }

void GlobalService::Use_Critter(int idItem, int idMonster) {
    Request("Use_Critter", EVENT_CRITTER).shortv("item id", idItem).shortv("monster id", idMonster).send();
}

void GlobalService::Use_Item_BOX_CHOICE(int idItem, int typeObject, int select) {
    Request("Use_Item_BOX_CHOICE", USE_ITEM_SELECT_ONE_ON_MORE)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .byte("chosen entry", select)
        .send();
}

void GlobalService::Sell_Item(int type, int id, int typeObject, int count) {
    Request("Sell_Item", SELL_ITEM)
        .code(type)
        .shortv("item id", id)
        .byte("item category", typeObject)
        .shortv("count", count)
        .send();
}

void GlobalService::Chest(int action, int id, int typeObject, int count) {
    Request r("Chest", CHEST);
    r.code(action).shortv("item id", id).byte("item category", typeObject).integer(count);
    if (r.send()) {
        mSystem::outz("chestList " + std::to_string(action) + " " + std::to_string(id) + " " +
                      std::to_string(typeObject) + " " + std::to_string(count));
    }
}

void GlobalService::Market(int type, int indexMarket, int id, int typeObject, int value) {
    Request("Market", MARKET)
        .code(type)
        .byteOrNone("market index", indexMarket)
        .shortv("id", id)
        .byte("item category", typeObject)
        .shortv("value", value)
        .send();
}

void GlobalService::Ship(int action) { Request("Ship", SHIP).code(action).send(); }

void GlobalService::Update_Part_Boat() { sendEmpty("Update_Part_Boat", UPDATE_PART_BOAT); }

void GlobalService::Send_Pet(int action, int type, int id) {
    if (Request("Send_Pet", PET).code(action).code(type).shortv("item id", id).send()) {
        mSystem::outz("Send_Pet>>>>>>>>>>> goilen=" + std::to_string(action) + " type = " + std::to_string(type) +
                      " id = " + std::to_string(id));
    }
}

void GlobalService::Send_Pet(int action) {
    if (Request("Send_Pet", PET).code(action).send()) {
        mSystem::outz("Send_Pet>>>>>>>>>>> goilen=" + std::to_string(action));
    }
}

void GlobalService::quest(int action, int idQuest) {
    Request("quest", QUEST).code(action).shortv("quest id", idQuest).send();
}

// ---- Workshop, trade and auction ----

void GlobalService::Upgrade_Item(int type, int idItem, int goldcoin_gem) {
    Request("Upgrade_Item", UPGRADE_ITEM).code(type).shortv("item id", idItem).code(goldcoin_gem).send();
}

void GlobalService::Upgrade_Super_Item(int type, int idItem, int goldcoin_gem, int num) {
    Request("Upgrade_Super_Item", UPGRADE_SUPER_ITEM)
        .code(type)
        .shortv("item id", idItem)
        .code(goldcoin_gem)
        .byte("count", num)
        .send();
}

void GlobalService::Upgrade_Dial(int type, int idItem, int goldcoin_gem, int num) {
    Request("Upgrade_Dial", UPGRADE_DIAL)
        .code(type)
        .shortv("item id", idItem)
        .code(goldcoin_gem)
        .byte("count", num)
        .send();
}

void GlobalService::Devil_Upgrade(int action, int idItem, int typeObject, int num) {
    Request("Devil_Upgrade", DEVIL_UPGRADE)
        .code(action)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .shortv("count", num)
        .send();
}

void GlobalService::rebuild_Item(int type, int action, int idItem, int typeObject, int num) {
    rebuild_Item(type, action, idItem, typeObject, num, -1);
}

void GlobalService::rebuild_Item(int type, int action, int idItem, int typeObject, int num, int idCharm) {
    Request("rebuild_Item", REBUILD_ITEM)
        .code(type)
        .code(action)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .shortv("count", num)
        .shortv("charm id", idCharm)
        .send();
}

void GlobalService::rebuild_Item_DIAL(int type, int action, int idItem, int typeObject, int num, int idHammer) {
    Request("rebuild_Item_DIAL", REBUILD_ITEM)
        .code(type)
        .code(action)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .shortv("count", num)
        .shortv("hammer id", idHammer)
        .send();
}

void GlobalService::Split_Item(int type, int action, int idItem, int typeObject, int num) {
    Request("Split_Item", SPLIT_ITEM)
        .code(type)
        .code(action)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .shortv("count", num)
        .send();
}

void GlobalService::ChuyenHoa(int type, int idLeft, int idRight) {
    Request r("ChuyenHoa", CHUYEN_HOA);
    r.code(type).shortv("left item id", idLeft);
    const int8_t t = static_cast<int8_t>(type);
    if (t == 2 || t == 3) r.shortv("right item id", idRight);
    r.send();
}

void GlobalService::Hanh_Trinh(int action, int idItem) {
    Request("Hanh_Trinh", HANH_TRINH).code(action).shortv("item id", idItem).send();
}

void GlobalService::Upgrade_Skin(int type, int typeObject, int idItem, int posItem, int bovao) {
    Request("Upgrade_Skin", UPGRADE_SKIN)
        .code(type)
        .byte("item category", typeObject)
        .shortv("item id", idItem)
        .byte("slot", posItem)
        .code(bovao)
        .send();
}

void GlobalService::Upgrade_Skin(int type, int idItem) {
    Request("Upgrade_Skin", UPGRADE_SKIN).code(type).shortv("item id", idItem).send();
}

void GlobalService::Upgrade_Skin(int type, const ObjectList& items) {
    Request r("Upgrade_Skin", UPGRADE_SKIN);
    r.code(type);
    if (!items) r.fail("item list", "is absent");
    if (items) {
        r.count("item count", items->size());
        for (const auto& it : *items) r.shortv("item id", it.ID).byte("item category", it.typeObject);
    }
    r.send();
}

void GlobalService::Upgrade_Skin(int type, int idFashion, const IdList& items) {
    Request r("Upgrade_Skin", UPGRADE_SKIN);
    r.code(type).shortv("costume id", idFashion);
    if (!items) r.fail("item list", "is absent");
    if (items) {
        r.count("item count", items->size());
        for (int id : *items) r.shortv("item id", id);
    }
    r.send();
}

void GlobalService::Trade(int action, int id, int typeObject, int count, const Text& text) {
    Request r("Trade", TRADE);
    r.code(action);
    const int8_t a = static_cast<int8_t>(action);
    if (a == 1 || a == 6) r.shortv("id", id).byte("category", typeObject).integer(count);
    if (a == 2) r.text("text", text);
    r.send();
}

void GlobalService::Send_Type(int command, int type) { Request("Send_Type", command).code(type).send(); }

void GlobalService::Send_Type_ID(int command, int type, int id) {
    Request("Send_Type_ID", command).code(type).byte("row id", id).send();
}

// ---- Social ----

void GlobalService::chatPopup(const Text& text, int ownHair) {
    Request chat("chatPopup", CHAT_POPUP);
    chat.text("text", text);
    if (text && *text == "super" && ownHair >= 772 && ownHair <= 774) {
        Request hair("checkChangeHair", CHANGE_HAIR);
        sendAll({&hair, &chat});
        return;
    }
    chat.send();
}

void GlobalService::checkChangeHair() { sendEmpty("checkChangeHair", CHANGE_HAIR); }

void GlobalService::chatTab(const Text& name, const Text& text) {
    Request("chatTab", CHAT_TAB).text("receiver name", name).text("text", text).send();
}

void GlobalService::World_Chanel(int type, const Text& text) {
    Request("World_Chanel", WORLD_CHANEL).code(type).text("text", text).send();
}

void GlobalService::Friend(int type, int id) { Request("Friend", FRIEND).code(type).integer(id).send(); }

void GlobalService::Party(int type, int id) {
    Request r("Party", PARTY);
    r.code(type);
    const int8_t t = static_cast<int8_t>(type);
    if (t == 0 || t == 2 || t == 4 || t == 6) r.shortv("player id", id);
    r.send();
}

void GlobalService::ListFromServer(int type, int idList, int page) {
    Request("ListFromServer", LIST_FROM_SERVER).code(type).byte("list id", idList).byte("page", page).send();
}

void GlobalService::Show_Player_Info(const Text& name) {
    Request("Show_Player_Info", SHOW_PLAYER_INFO).text("player name", name).send();
}

void GlobalService::Move_To_Player(int /*type*/, int id) {
    Request("Move_To_Player", MOVE_TO_PLAYER).integer(id).send();
}

void GlobalService::Giaotiep_FormServer(int action, int idObj, int typeObject) {
    Request("Giaotiep_FormServer", GIAOTIEP_FORMSERVER)
        .code(action)
        .shortv("object id", idObj)
        .byte("object category", typeObject)
        .send();
}

void GlobalService::Fight(int type, int id, int typeFight) {
    Request("Fight", FIGHT).code(type).shortv("player id", id).code(typeFight).send();
}

void GlobalService::Clan_CMD(int type, const Text& text, int id, int rank) {
    Request r("Clan_CMD", CLAN);
    r.code(type);
    switch (static_cast<int8_t>(type)) {
        case 0: case 1: case 2: case 3: case 5: r.text("text", text).byte("rank", rank); break;
        case 6: r.byte("attribute index", rank).byte("points", id); break;
        case 7: case 16: r.text("text", text).integer(id); break;
        case 10: case 11: case 12: r.integer(id); break;
        case 14: r.shortv("id", id).byte("category", rank); break;
        default: break;
    }
    r.send();
}

void GlobalService::Clan_Fight(int action, int idClan, int typeFight) {
    Request("Clan_Fight", CLAN_FIGHT).code(action).shortv("crew id", idClan).code(typeFight).send();
}

void GlobalService::Clan_Fight_List_Mem(int action, const IdList& members) {
    Request r("Clan_Fight_List_Mem", CLAN_FIGHT);
    r.code(action);
    if (!members) r.fail("member list", "is absent");
    if (members) {
        r.count("member count", members->size());
        for (int id : *members) r.shortv("member id", id);
    }
    r.send();
}

void GlobalService::Sudo_CMD(int type, const Text& text, int id, int rank) {
    Request r("Sudo_CMD", SUDO);
    r.code(type);
    switch (static_cast<int8_t>(type)) {
        case 2: case 3: case 5: case 15: case 16: r.text("text", text).byte("rank", rank); break;
        case 6: r.byte("rank", rank).byte("id", id); break;
        case 10: case 12: case 19: r.integer(id); break;
        case 14: r.shortv("id", id).byte("rank", rank); break;
        case 18: case 20: r.text("text", text).integer(id); break;
        default: break;
    }
    r.send();
}

void GlobalService::Send_Sudo(int type) { Request("Send_Sudo", SUDO).code(type).send(); }

void GlobalService::get_Info_Clan_Dao() { sendEmpty("get_Info_Clan_Dao", GET_INFO_CLAN_DAO); }

void GlobalService::PvP(int action) { Request("PvP", PVP).code(action).send(); }

void GlobalService::Quick_Chat_Tower(int action, int index, int isCap, const Text& name) {
    Request("Quick_Chat_Tower", UPDATE_TOWER)
        .code(action)
        .byte("phrase index", index)
        .code(isCap)
        .text("own name", name)
        .send();
}

void GlobalService::Room_Wanted(int action) { Request("Room_Wanted", ROOM_WANTED).code(action).send(); }

void GlobalService::Chest_Wanted(int action, int id) {
    Request("Chest_Wanted", CHEST_WANTED).code(action).shortv("item id", id).send();
}

void GlobalService::Send_Wanted_Poster(int type, int id) {
    Request("Send_Wanted_Poster", LENH_TRUY_NA).code(type).shortv("id", id).send();
}

void GlobalService::Send_Wanted_Poster_Action(int type, int id, int action) {
    Request("Send_Wanted_Poster_Action", LENH_TRUY_NA).code(type).shortv("id", id).code(action).send();
}

int GlobalService::CheckEmotion(const std::string& text) {
    if (text.size() <= 2 || text.compare(0, 2, "et") != 0) return -1;
    if (text.size() >= 4 && text[2] == '1' && text[3] >= '0' && text[3] <= '4') return 30 + (text[3] - '0');
    if (text[2] >= '0' && text[2] <= '9') return 20 + (text[2] - '0');
    return -1;
}

// ---- Events, rewards and mini-games ----

void GlobalService::Daily_Login(int action) { Request("Daily_Login", DAILY_LOGIN).code(action).send(); }

void GlobalService::Archi_Daily(int index, int type) {
    Request("Archi_Daily", ARCHI_DAILY).code(type).byte("achievement index", index).send();
}

void GlobalService::cmd_Event(int action) {
    if (Request("cmd_Event", CMD_EVENT).code(action).send()) mSystem::outz("Send event=" + std::to_string(action));
}

void GlobalService::cmd_TrangTri(int type, int action) {
    Request("cmd_TrangTri", TRANG_TRI).code(type).code(action).send();
}

void GlobalService::Quayso(int action) { Request("Quayso", QUAY_SO).code(action).send(); }

void GlobalService::QuayWC(int action) {
    if (Request("QuayWC", QUAY_WC).code(action).send()) {
        mSystem::outz("vao nao>>>>>>>>>>> goilen=" + std::to_string(action));
    }
}

void GlobalService::Quay_oc_sen(int action) { Request("Quay_oc_sen", QUAY_OC_SEN).code(action).send(); }

void GlobalService::Huy_hieu(int action, int type, int id) {
    if (Request("Huy_hieu", HUY_HIEU_CLAN_VIP).code(action).code(type).shortv("id", id).send()) {
        mSystem::outz("QUAY_HUY_HIEU>>>>>>>>>>> goilen=" + std::to_string(action) + " type = " + std::to_string(type) +
                      " id = " + std::to_string(id));
    }
}

void GlobalService::TaiXiu(int type, int action, int tienDatCuoc, int cuaDatCuoc, int isTatTay) {
    Request r("TaiXiu", EVENT);
    r.code(type).code(action).integer(tienDatCuoc).code(cuaDatCuoc).code(isTatTay);
    if (r.send()) {
        mSystem::outz("Tai Xiu >>>>>>>>>>> goilen=" + std::to_string(action) +
                      " tienDatCuoc = " + std::to_string(tienDatCuoc) + " cua = " + std::to_string(cuaDatCuoc));
    }
}

void GlobalService::TaiXiu(int type, int action) {
    if (Request("TaiXiu", EVENT).code(type).code(action).send()) {
        mSystem::outz("Tai Xiu >>>>>>>>>>> goilen=" + std::to_string(action));
    }
}

void GlobalService::VotBanhChung(int type, int action, int status) {
    if (Request("VotBanhChung", EVENT).code(type).code(action).code(status).send()) {
        mSystem::outz("Vot banh >>>>>>>>>>> action=" + std::to_string(action) + " status=" + std::to_string(status));
    }
}

void GlobalService::Buy_Gem(const Text& serial, const Text& code) {
    Request("Buy_Gem", BUY_GEM).text("card serial", serial).text("card code", code).send();
}

void GlobalService::Send_Nhan_NapTheScr(int type, int id) {
    Request("Send_Nhan_NapTheScr", TICH_LUY_NAP_THE).code(type).byte("tier id", id).send();
}

void GlobalService::Send_Nhan_TichTieuScr(int type, int id) {
    Request("Send_Nhan_TichTieuScr", TICH_TIEU).code(type).byte("tier id", id).send();
}

void GlobalService::Send_Nhan_TichLuyCongDon(int type, int cost) {
    Request("Send_Nhan_TichLuyCongDon", TICH_LUY_CONG_DON).code(type).shortv("tier cost", cost).send();
}

std::string GlobalService::clientIdentification() {
    return ClientConfig::get(ClientConfig::CLIENT_IDENTIFICATION, CLIENT_IDENTIFICATION);
}
