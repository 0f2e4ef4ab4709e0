/*
 * Handles the server messages around an account: login answers, dialogs and menus, data tables,
 * pictures and the image pack. registerRoutes ties command ids to the static handlers; getData and
 * getTemplate choose once more by a kind byte, through the DataKinds registry. Handlers read the
 * body in wire order and write to static state of screens, caches and stores, many of them only
 * after the last read, so that a cut body changes nothing. The version check asks for tables that
 * differ, and their answers come back through getData to takeBlob, which parses before it stores.
 */
#include "account/AccountMessages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "account/AccountRequests.h"
#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "base/ByteArrayInputStream.h"
#include "base/ClientDiagnostics.h"
#include "base/DataInputStream.h"
#include "base/Rms.h"
#include "base/mSystem.h"
#include "effects/DataSkillEff.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mImage.h"
#include "events/MsgShowGift.h"
#include "items/ItemQuickOpen.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/MainQuest.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "net/DataKinds.h"
#include "net/FrameDecoder.h"
#include "net/ReconnectController.h"
#include "net/SaveImageRMS.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/ReaderListener.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/MainDataUpgrade.h"
#include "world/CatalogyMonster.h"
#include "world/CharPartInfo.h"
#include "world/EffectAuto.h"
#include "world/ILoginFields.h"
#include "world/MainObject.h"
#include "world/SaveRms.h"
#include "world/mPart.h"

void AccountMessages::disconnect_Why(const std::shared_ptr<Message>& msg) {
    // A reason that cannot be read leaves the notice alone and is not acknowledged.
    std::string reason = msg->dis->readUTF();
    GameCanvas::infoDisConnect = reason;
    LoginScreen::MarkLoginFailed(reason);
    AccountRequests::reDisconectWhy();
}

void AccountMessages::gps(const std::shared_ptr<Message>&) { AccountRequests::send_GPS(); }

// Moves the read position to the end of the body, so the message counts as read in full although
// no field of it is parsed.
void AccountMessages::CMD_test(const std::shared_ptr<Message>& msg) { msg->dis->posRead = msg->bodyLength(); }

namespace {

using TableReader = void (*)(DataInputStream* dis, bool isSave);

// A table the version check compares: where it is stored, the kind that asks for it, its
// reader and the held version.
struct StoredTable {
    // The version and the table lie in the store under two separate names; deleteTable takes both,
    // so that a dropped table does not leave its version behind.
    const char* verName;
    const char* blobName;
    int8_t kind;
    TableReader read;
    // Points at the static version number itself, not at a copy, because checkTable resets it when
    // the stored table does not read.
    int16_t* held;
};

// These two wrappers fix the potion category, so that a reader with three parameters fits the
// two-parameter TableReader.
void readPotion(DataInputStream* dis, bool isSave) { Potion::UpdateDataPotion(dis, isSave, MainObject::CAT_POTION); }
void readPotionClan(DataInputStream* dis, bool isSave) {
    Potion::UpdateDataPotion(dis, isSave, MainObject::CAT_POTION_CLAN);
}

// A matching table is read from the store; a stored copy that does not read is dropped with
// its version and asked for again, so nothing waits for a table that never comes.
void checkTable(int16_t serverVersion, const StoredTable& t) {
    // A different version in either direction asks for the table, a lower server number as well as
    // a higher one. The held number is not changed here; asking alone does not make the table
    // current.
    if (serverVersion != *t.held) {
        AccountRequests::get_DATA(t.kind);
        return;
    }
    std::unique_ptr<DataInputStream> stored = SaveRms::loadData(t.blobName);
    try {
        // The false is the reader's isSave argument: these bytes came from the store. The handlers
        // for server blobs pass true to the same readers.
        t.read(stored.get(), false);
    } catch (const std::exception& e) {
        ClientDiagnostics::LogUnreadable(std::string("Stored table ") + t.blobName, e, "dropped and asked again");
        // Together with the reset to -1 below, this makes the next check see a difference again:
        // with 12 held and 12 from the server the table was read from the store, but with -1 held
        // the same 12 asks the server.
        SaveRms::deleteTable(t.verName, t.blobName);
        *t.held = -1;
        AccountRequests::get_DATA(t.kind);
    }
}

// Parses a server blob and keeps it; one that does not read is logged and not kept (the
// held version and the stored copy stay as they were).
void takeBlob(const std::shared_ptr<Message>& msg, const std::function<void(DataInputStream*)>& read,
              const char* blobName, const char* what) {
    // The rest of the body is taken as one array and parsed through a second stream, so that the
    // array is still whole afterwards and can be stored byte for byte as it arrived.
    sbyteArray data = msg->dis->readRest();
    DataInputStream dis{ByteArrayInputStream(data)};
    try {
        read(&dis);
    } catch (const std::exception& e) {
        // The exception ends here, so the message handler returns normally and the dispatcher sees
        // no failure. What the reader had already changed in memory before it threw is not undone
        // by this function.
        ClientDiagnostics::LogUnreadable(std::string("Table of ") + what + " from the server", e, "not kept");
        return;
    }
    // Stored only after a full parse, so a blob that cannot be read does not replace a stored one
    // that can. A null name means the table is used for this run and not kept.
    if (blobName) SaveRms::saveData(data, blobName);
}

// Null for a category that has no stored table; takeBlob then parses the data without storing it.
const char* potionBlob(int typePotion) {
    if (typePotion == MainObject::CAT_POTION) return AccountRequests::STRING_POTION;
    if (typePotion == MainObject::CAT_POTION_CLAN) return AccountRequests::STRING_POTION_CLAN;
    return nullptr;
}

}  // namespace

void AccountMessages::Check_Data_Ver(const std::shared_ptr<Message>& msg) {
    // All ten first: a cut reply changes nothing and continues nothing.
    std::array<int16_t, 10> v{};
    // Ten shorts are 20 bytes, and the index in the array is the place on the wire. Places 3 and 6
    // are read to keep the later ones aligned, and are not compared below.
    for (auto& x : v) x = msg->dis->readShort();
    using G = GlobalService;
    // With low graphics neither the monster table nor the potion table is compared or asked for;
    // the monster side is marked ready instead, as no table will arrive to do it.
    if (!MotherCanvas::lowGraphic) {
        checkTable(v[0],
                   {"VerdataMon", G::STRING_MONSTER, G::DATA_MONSTER, &CatalogyMonster::LoadDataMon, &G::VerMonster});
        checkTable(v[1], {"VerdataPotion", G::STRING_POTION, G::UPDATE_DATA_POTION, &readPotion, &G::VerPotion});
    } else {
        CatalogyMonster::markReadyWithoutTable();
    }
    checkTable(v[2], {"VerdataAttri", G::STRING_ATTRI, G::DATA_NAME_ATTRIBUTES, &MainItem::LoadNameAttribute,
                      &G::VerNameAtribute});
    checkTable(v[4], {"VerdataNameMap", G::STRING_NAMEMAP, G::DATA_NAME_MAP, &LoadMap::LoadNameMap, &G::VerNameMap});
    checkTable(v[5], {"VerdataNamePotionquest", G::STRING_NAMEPOTIONQUEST, G::DATA_NAME_POTION_QUEST,
                      &MainQuest::LoadNamePotionQuest, &G::VerNamePotionQuest});
    // The image set has no table of its own to load, only a number, so it is handled here and not
    // through checkTable.
    if (v[7] != G::VerImageSave) {
        // A held version of -1 stands for no set at all. From -1 to 7 only the number is saved;
        // from 6 to 7 the stored pictures go first.
        if (G::VerImageSave != -1) {
            GameMidlet::delRMS();
            // Pictures of the set held before would be shown for ever: drop them, they are
            // fetched again on first use. A first run has no held set and keeps what it has.
            const int dropped = SaveRms::deleteStoredImages();
            if (dropped > 0) {
                platform::EngineLog::info("Image set " + std::to_string(v[7]) + ": dropped " + std::to_string(dropped) +
                                          " stored pictures");
            }
        }
        // The new number is recorded after the old pictures are dropped. The other way round, a
        // run that stopped in between would keep old pictures under the new version, and the next
        // check would find nothing to do.
        G::VerImageSave = v[7];
        SaveRms::saveVer(v[7], "VerdataImageSave");
    }
    checkTable(v[8], {"VerdataUpgradeSave", G::STRING_DATA_UPGRADE, G::DATA_UPGRADE, &MainDataUpgrade::LoadDataUpgrade,
                      &G::VerDataUpgrade});
    checkTable(v[9], {"VerdataPotionClan", G::STRING_POTION_CLAN, G::UP_DATE_DATA_POTION_CLAN, &readPotionClan,
                      &G::verPotionClan});
    // Reached whether or not tables were asked for above: get_DATA only sends a request, and the
    // answers arrive later as messages of their own.
    CanvasScreens::end_Dialog();
    // The login flow continues through a slot that fillAccountHooks fills; with an empty slot the
    // check just ends here.
    if (auto* login = ReadMessenge::loginFlow.get()) login->continueAfterDataCheck();
}

void AccountMessages::Get_Monster_Tem(const std::shared_ptr<Message>& msg) {
    takeBlob(
        msg, [](DataInputStream* d) { CatalogyMonster::LoadDataMon(d, true); }, AccountRequests::STRING_MONSTER,
        "monsters");
}

// The category chooses both the table the reader fills and the name the blob is stored under, so
// the two cannot drift apart.
void AccountMessages::Get_Potion_Tem(const std::shared_ptr<Message>& msg, int typePotion) {
    takeBlob(
        msg, [typePotion](DataInputStream* d) { Potion::UpdateDataPotion(d, true, typePotion); },
        potionBlob(typePotion), "potions");
}

// An update is taken just like a first load: the whole body is parsed and then stored under the
// same name as the full table, not merged with the stored bytes.
void AccountMessages::Update_Potion_Tem(const std::shared_ptr<Message>& msg, int typePotion) {
    Get_Potion_Tem(msg, typePotion);
}

void AccountMessages::Get_Name_Attributes(const std::shared_ptr<Message>& msg) {
    takeBlob(
        msg, [](DataInputStream* d) { MainItem::LoadNameAttribute(d, true); }, AccountRequests::STRING_ATTRI,
        "attribute names");
}

void AccountMessages::Get_Data_Char_Part(const std::shared_ptr<Message>& msg) {
    takeBlob(
        msg, [](DataInputStream* d) { CharPartInfo::LoadDataCharPart(d, 1); }, AccountRequests::STRING_CHARPART,
        "character parts");
}

void AccountMessages::Get_Data_Name_Map(const std::shared_ptr<Message>& msg) {
    takeBlob(
        msg, [](DataInputStream* d) { LoadMap::LoadNameMap(d, true); }, AccountRequests::STRING_NAMEMAP, "map names");
}

void AccountMessages::Get_Data_Name_Potion_Quest(const std::shared_ptr<Message>& msg) {
    takeBlob(
        msg, [](DataInputStream* d) { MainQuest::LoadNamePotionQuest(d, true); },
        AccountRequests::STRING_NAMEPOTIONQUEST, "quest-item names");
}

void AccountMessages::Get_Data_Item_Map(const std::shared_ptr<Message>& msg) {
    takeBlob(
        msg, [](DataInputStream* d) { LoadMap::load_Table_Map(d, true); }, AccountRequests::STRING_ITEMMAP,
        "map items");
}

void AccountMessages::Get_Data_Upgrade(const std::shared_ptr<Message>& msg) {
    takeBlob(
        msg, [](DataInputStream* d) { MainDataUpgrade::LoadDataUpgrade(d, true); },
        AccountRequests::STRING_DATA_UPGRADE, "upgrade costs");
}

void AccountMessages::getData(const std::shared_ptr<Message>& msg) {
    const int8_t kind = msg->dis->readByte();
    // Kinds whose tables belong to screens not built here, and unknown kinds, are dropped.
    if (const auto handler = DataKinds::gI().data.handlerOf(kind)) handler(msg);
}

namespace {

// A route takes a handler with the message as its only parameter; this wrapper and the three after
// it supply the potion category.
void potions(const std::shared_ptr<Message>& msg) { AccountMessages::Get_Potion_Tem(msg, MainObject::CAT_POTION); }
void crewPotions(const std::shared_ptr<Message>& msg) {
    AccountMessages::Get_Potion_Tem(msg, MainObject::CAT_POTION_CLAN);
}
void potionUpdate(const std::shared_ptr<Message>& msg) {
    AccountMessages::Update_Potion_Tem(msg, MainObject::CAT_POTION);
}
void crewPotionUpdate(const std::shared_ptr<Message>& msg) {
    AccountMessages::Update_Potion_Tem(msg, MainObject::CAT_POTION_CLAN);
}

void serverClock(const std::shared_ptr<Message>& msg) {
    // Keeps the difference between the two clocks, not the time itself. A server time of 1000000
    // at a timeNow of 400000 gives 600000, and adding a later timeNow gives the server time at
    // that moment.
    GameCanvas::clockServer = msg->dis->readLong() - MotherCanvas::timeNow;
}

void effectTexts(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // The 2 is the least a text can take, its length field with no characters. A count of 5
    // therefore needs at least 10 more bytes, and a count the body cannot hold is refused before
    // the vector is sized by it.
    const int n = dis.checkCount(dis.readByte(), 2, "effect texts");
    std::vector<std::string> texts(static_cast<size_t>(n));
    for (auto& t : texts) t = dis.readUTF();
    // Moved in only after the last text was read, so a cut message leaves the old texts in use.
    T::mEffSpec = std::move(texts);
}

}  // namespace

void AccountMessages::registerDataKinds(DataKinds& k) {
    using G = GlobalService;
    using A = AccountMessages;
    // The stored tables: parsed by their subsystems' readers, kept here with their versions.
    k.route(G::DATA_NAME_ATTRIBUTES, "Get_Name_Attributes", &A::Get_Name_Attributes);
    k.route(G::DATA_CHAR_PART, "Get_Data_Char_Part", &A::Get_Data_Char_Part);
    // Two kinds share one handler, so both bodies are parsed alike and stored under the same name;
    // whichever comes last is the stored one.
    k.route(G::DATA_PART_IMAGE_NEW, "Get_Data_Char_Part", &A::Get_Data_Char_Part);
    k.route(G::DATA_NAME_MAP, "Get_Data_Name_Map", &A::Get_Data_Name_Map);
    k.route(G::DATA_NAME_POTION_QUEST, "Get_Data_Name_Potion_Quest", &A::Get_Data_Name_Potion_Quest);
    k.route(G::DATA_ITEM_MAP, "Get_Data_Item_Map", &A::Get_Data_Item_Map);
    k.route(G::DATA_UPGRADE, "Get_Data_Upgrade", &A::Get_Data_Upgrade);
    k.route(G::DATA_MONSTER, "Get_Monster_Tem", &A::Get_Monster_Tem);
    // The crew kinds go to their own wrappers although the shown names match the plain ones;
    // swapping the two would parse a table into the other category.
    k.route(G::DATA_POTION_CLAN, "Get_Potion_Tem", &crewPotions);
    k.route(G::DATA_POTION, "Get_Potion_Tem", &potions);
    k.route(G::UPDATE_DATA_POTION, "Update_Potion_Tem", &potionUpdate);
    k.route(G::UP_DATE_DATA_POTION_CLAN, "Update_Potion_Tem", &crewPotionUpdate);
    // Small tables of no one subsystem.
    k.route(G::DATA_CLOCK_SERVER, "serverClock", &serverClock);
    k.route(G::UP_DATE_DATA_SKILL, "effectTexts", &effectTexts);
}

void AccountMessages::dataListServer(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t list = dis.readByte();
    const int16_t n = dis.readShort();
    // An empty or negative count ends here, before checkCount and before the cast to an unsigned
    // size.
    if (n <= 0) return;
    // An unknown list is dropped before its ids are read, so no memory is reserved for it.
    if (list != AccountRequests::DATA_LIST_POTION_OPEN && list != AccountRequests::DATA_LIST_MONSTER_CRITTER) return;
    dis.checkCount(n, 2, "data list");
    std::vector<int16_t> ids(static_cast<size_t>(n));
    for (auto& id : ids) id = dis.readShort();
    if (list == AccountRequests::DATA_LIST_POTION_OPEN) {
        // Ids are added behind those already held, here and in the other list. The same list sent
        // twice is therefore held twice; neither branch clears or looks for duplicates.
        for (int16_t id : ids) GameScreen::vecQuickOpenPotion.addElement(std::make_shared<ItemQuickOpen>(id));
    } else {
        GameScreen::listMonsterCritter.insert(GameScreen::listMonsterCritter.end(), ids.begin(), ids.end());
    }
}

void AccountMessages::getTemplate(const std::shared_ptr<Message>& msg) {
    const int8_t kind = msg->dis->readByte();
    sbyteArray data = msg->dis->readRest();
    DataInputStream dis{ByteArrayInputStream(data)};
    // Template handlers get a stream over the remaining bytes and not the message, so they have no
    // access to the command or the kind. An unknown kind is dropped without a log line.
    if (const auto handler = DataKinds::gI().templates.handlerOf(kind)) handler(dis);
}

namespace {

// The form of -58 and -81; null when the caption count is negative.
std::shared_ptr<InputDialog> readInputForm(const std::shared_ptr<Message>& msg, const char* what) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const std::string title = dis.readUTF();
    // The count is a signed byte, so 0 to 127 captions pass; a byte of 200 reads as -56 and drops
    // the form. A count larger than the body holds ends in the reads below, before a dialog is
    // made.
    const int n = dis.readByte();
    if (n < 0) {
        ClientDiagnostics::LogDropped(std::string(what) + ": negative caption count " + std::to_string(n) +
                                      ", form dropped");
        return nullptr;
    }
    std::vector<std::string> captions(static_cast<size_t>(n));
    for (auto& c : captions) c = dis.readUTF();
    // The id goes into the dialog so that the answer can name the form it belongs to.
    return CanvasScreens::Start_Input_Dialog_Server(captions, title, id);
}

using CommandList = mVector<std::shared_ptr<iCommand>>;

// The spare menu of the canvas, made when nothing made it yet.
std::shared_ptr<Menu> spareMenu() {
    // Created on first use and then shared, so each server menu fills the same object and replaces
    // the content of the one before.
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    return CanvasScreens::menu;
}

// The item kind of materials.
constexpr int8_t kMaterialKind = 7;

// An item of that kind with that icon, shown before a command's caption.
void showItemIcon(iCommand& cmd, int8_t kind, int16_t icon, int16_t id) {
    cmd.setItem(std::make_shared<MainItem>(kind, icon, id));
}

}  // namespace

void AccountMessages::Input_server(const std::shared_ptr<Message>& msg) {
    // Shown as the sub dialog, while the password form below becomes the current dialog. A dropped
    // form leaves the dialog that is already there.
    if (auto form = readInputForm(msg, "Input_server")) CanvasScreens::subDialog = form;
}

void AccountMessages::Input_password(const std::shared_ptr<Message>& msg) {
    auto form = readInputForm(msg, "Input_password");
    // Checked before use, as readInputForm gives null for a negative count and the next step works
    // on the dialog itself.
    if (!form) return;
    // A password form never shows what is typed.
    form->setPasswordFields();
    CanvasScreens::currentDialog = form;
}
void AccountMessages::Dialog_More_server(const std::shared_ptr<Message>& msg) {
    mSystem::outz("Dialog server tra kq");
    const auto download = CanvasScreens::updateImageAndroidScr;
    // While the download screen is up, a server dialog closes both open dialogs and is itself not
    // shown. The body stays unread and IdDialog keeps its value.
    if (download && CanvasScreens::currentScreen == download) {
        CanvasScreens::currentDialog.reset();
        CanvasScreens::subDialog.reset();
        return;
    }
    // The whole message is read before anything changes: a cut one leaves the dialog shown
    // and the id its choices send as they were.
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const std::string textA = dis.readUTF();
    const std::string textB = dis.readUTF();
    // The least a choice can take is 4 bytes: 2 for the caption's length, 1 for the value and 1
    // for the icon. Ten choices need at least 40 bytes.
    const int n = dis.checkCount(dis.readByte(), 4, "server dialog choices");
    CommandList cmds;
    for (int i = 0; i < n; ++i) {
        const std::string caption = dis.readUTF();
        // The value byte is what a chosen command carries to ReaderListener; the caption is only
        // shown. Two choices may therefore look alike and still answer differently.
        const int8_t value = dis.readByte();
        const int8_t icon = dis.readByte();
        auto cmd = std::make_shared<iCommand>(caption, ReadMessenge::CMD_DIALOG_SERVER, value, &ReaderListener::gI());
        // A negative icon means none. Its byte is on the wire all the same, so it is read before
        // this test.
        if (icon >= 0) showItemIcon(*cmd, 100, icon, static_cast<int16_t>(i));
        cmds.addElement(cmd);
    }
    // The trailing fields exist only for their own kind: an int of seconds for DIALOG_TIME, the
    // rewards for DIALOG_RUBY. Reading them for another kind would run past its body. Negative
    // seconds become 0.
    int seconds = 0;
    if (kind == ReadMessenge::DIALOG_TIME) seconds = std::max(0, dis.readInt());
    std::vector<MsgShowGift::Reward> rewards;
    if (kind == ReadMessenge::DIALOG_RUBY) rewards = MsgShowGift::readRewards(dis);
    // Read in full: from here the dialog id is the one the choices answer, whatever the kind.
    ReadMessenge::IdDialog = id;
    // Called for every kind, even one that shows nothing below, with the main text as the reason.
    LoginScreen::MarkLoginFailed(textB);
    switch (kind) {
        case ReadMessenge::DIALOG_CLOSE: CanvasScreens::Start_Normal_DiaLog(textB, cmds, true); break;
        case ReadMessenge::DIALOG_DOWNLOAD: {
            // The link opens only when the player takes the download command.
            auto dialog = std::make_shared<MsgDialog>();
            dialog->setinfoDownload(textB, textA);
            CanvasScreens::currentDialog = dialog;
            break;
        }
        case ReadMessenge::DIALOG_NORMAL: CanvasScreens::Start_Normal_DiaLog(textB, cmds, false); break;
        case ReadMessenge::DIALOG_TIME: CanvasScreens::Start_Time_DiaLog(textB, false, seconds, cmds); break;
        case ReadMessenge::DIALOG_RUBY: {
            auto dialog = std::make_shared<MsgShowGift>();
            // Of the two texts, textB is the message in the other kinds; here textA comes first
            // and both are passed on, with the rewards read earlier.
            dialog->setinfoShow_Gift(MsgShowGift::OPEN_BOX, textA, textB, rewards, -1);
            dialog->setCmdList(cmds);
            CanvasScreens::currentDialog = dialog;
            break;
        }
        // Other kinds show nothing.
        default: break;
    }
}

void AccountMessages::Dynamic_Menu(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const int16_t idNpc = dis.readShort();
    const int8_t idMenu = dis.readByte();
    const std::string title = dis.readUTF();
    // Only the caption's two length bytes are counted per entry. The further fields depend on the
    // kind and are bounded by their own reads in the loop.
    const int n = dis.checkCount(dis.readByte(), 2, "dynamic menu entries");
    auto entries = std::make_shared<CommandList>();
    for (int i = 0; i < n; ++i) {
        auto cmd = std::make_shared<iCommand>(dis.readUTF());
        // The kind belongs to the whole menu, not to one entry, and decides which fields follow
        // each caption. Every case must read exactly its own fields, or the next caption starts at
        // the wrong byte.
        switch (kind) {
            case 1: {
                const int8_t frame = dis.readByte();
                const int8_t color = dis.readByte();
                const auto strip = AvMain::fraCheck;
                // Both bytes are read before this test, so a missing strip or a frame outside it
                // costs the mark and not the alignment. With an nFrame of 3, frames 0 to 2 are
                // shown.
                if (frame >= 0 && strip && frame < strip->nFrame) cmd->setFraCaption(strip, 1, frame, 0);
                cmd->fontCmd = AvMain::setTextColorName(color);
                break;
            }
            case 3: {
                const int16_t templateId = dis.readShort();
                const int8_t itemKind = dis.readByte();
                // Template id and item kind are already read here, so an unknown template only
                // leaves the entry without an icon.
                if (itemKind == MainObject::CAT_POTION) {
                    const auto potion = Potion::getTemplatePotion(templateId);
                    // The template must exist and be marked as updated; otherwise its icon id is
                    // not used.
                    if (potion && potion->isUpdateTem) showItemIcon(*cmd, itemKind, potion->idIcon, templateId);
                } else if (itemKind == kMaterialKind) {
                    const auto material = MainItem::hashMaterialTem.get(std::to_string(templateId));
                    if (material) showItemIcon(*cmd, itemKind, material->idIcon, templateId);
                }
                break;
            }
            // Kinds 4 and 5 have the same layout, one short for the icon, and differ only in the
            // item kind given to the icon. The entry's place in the list serves as the item id.
            case 4: showItemIcon(*cmd, 104, dis.readShort(), static_cast<int16_t>(i)); break;
            case 5: showItemIcon(*cmd, 100, dis.readShort(), static_cast<int16_t>(i)); break;
            // The layout of kind 5 with a colour byte behind the icon.
            case 6: {
                const int16_t icon = dis.readShort();
                const int8_t color = dis.readByte();
                showItemIcon(*cmd, 100, icon, static_cast<int16_t>(i));
                cmd->fontCmd = AvMain::setTextColorName(color);
                break;
            }
            default: break;
        }
        entries->addElement(cmd);
    }
    // Taken only after all entries were read: a cut message throws in the loop and leaves the
    // shared menu as it was.
    auto menu = spareMenu();
    if (kind == 1) {
        menu->setinfoDynamic(entries, 4, idMenu, idNpc, title);
    } else if (kind == 2) {
        menu->startAt_NPC(entries, "", idNpc, 2, false, 0, true);
        // startAt_NPC is not given the menu id, unlike setinfoDynamic, so it is set by hand, and
        // after the call, so that the set-up cannot overwrite it.
        menu->IdMenu = idMenu;
    } else {
        menu->setinfoDynamic(entries, 2, idMenu, idNpc, title);
    }
}

void AccountMessages::NewDialog(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const std::string text = dis.readUTF();
    switch (kind) {
        case 0: {
            CommandList cmds;
            // The two sell commands may not have been made yet; each is added only when it exists,
            // and the dialog opens without them too.
            if (TabInventory::cmdSellWhite) cmds.addElement(TabInventory::cmdSellWhite);
            if (TabInventory::cmdSell_W_G) cmds.addElement(TabInventory::cmdSell_W_G);
            CanvasScreens::Start_Normal_DiaLog(text, cmds, true);
            break;
        }
        case 1: {
            // An item takes at least 5 bytes: 1 for its kind, 2 for the name's length and 2 for
            // the icon.
            const int n = dis.checkCount(dis.readByte(), 5, "dialog items");
            mVector<std::shared_ptr<MainItem>> items;
            for (int i = 0; i < n; ++i) {
                const int8_t itemKind = dis.readByte();
                const std::string name = dis.readUTF();
                const int16_t icon = dis.readShort();
                // The item's id is its place in this list, not a number from the server.
                auto item = std::make_shared<MainItem>(itemKind, icon, static_cast<int16_t>(i));
                item->name = name;
                items.addElement(item);
            }
            auto dialog = std::make_shared<MsgDialog>();
            dialog->setinfoItem(text, items, CommandList(), true);
            CanvasScreens::currentDialog = dialog;
            break;
        }
        case 2: {
            const auto game = CanvasScreens::gameScr;
            // The game screen is brought to the front before the dialog opens, and only when
            // another screen is shown, so that a running game is not shown anew.
            if (game && CanvasScreens::currentScreen != game) game->Show();
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text);
            break;
        }
        default: break;
    }
}

void AccountMessages::Diaolog_time(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const std::string text = dis.readUTF();
    // A negative short becomes 0, so neither the reconnect delay nor the countdown below gets a
    // negative time.
    const int seconds = std::max<int>(0, dis.readShort());
    LoginScreen::MarkLoginAborted("login-after-time");
    // The reconnect loop gets the same number of seconds as the countdown shows, so both follow
    // the wait the server asked for.
    ReconnectController::ExtendNextAttempt(seconds);
    CanvasScreens::Start_Time_DiaLog(text, true, seconds, CommandList());
}

// Account messages.

void AccountMessages::login_Ok(const std::shared_ptr<Message>&) {
    LoginScreen::MarkLoginSucceeded();
    // Skill data is asked for only with a character already chosen, as when logging in again
    // during play. logOut sets the index to -1, so a login after it skips this.
    if (ListChar_Screen::IndexCharSelected >= 0) AccountRequests::get_DATA(AccountRequests::DATA_SKILL);
    MsgDialog::isAuroReconect = false;
}

void AccountMessages::Register(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // Only a first byte of 0 is handled; for any other the text is left unread and the form stays
    // as it is.
    if (dis.readByte() != 0) return;
    const std::string text = dis.readUTF();
    if (const auto login = CanvasScreens::loginScr) {
        // The login screen goes back to its login mode and gets that mode's commands. Without the
        // screen the answer is still shown.
        login->type = LoginScreen::LOGIN;
        login->setCmd();
    }
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text);
}

void AccountMessages::Frist_Login(const std::shared_ptr<Message>& msg) {
    std::string token = msg->dis->readUTF();
    // Made right after the read and ahead of the early return below, so its scope covers every way
    // out of the method, a thrown exception included.
    platform::Crypto::Wipe wipeToken(token);
    // Without the new record the old account is the only way back in: it stays.
    if (!SaveRms::current().saveFristLogin(token)) return;
    Rms::deleteShared(SaveRms::USER_PASS_RMS);
    if (const auto fields = ILoginFields::get()) {
        // Clears the typed account in memory to match the store. The reconnect credentials in
        // AccountHooks.cpp are read from these fields, so from here they count as not held.
        fields->setUserText("");
        fields->setPassText("");
    }
    Rms::deleteShared(SaveRms::USER_LAST_RMS);
    SaveRms::userLast.clear();
}

void AccountMessages::Update_User_Ok(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // The mirror image of Frist_Login: there the token record replaces the account, here the
    // account replaces the token record. In both the new record is written before the old one is
    // deleted.
    std::string user = dis.readUTF();
    platform::Crypto::Wipe wipeUser(user);
    std::string pass = dis.readUTF();
    platform::Crypto::Wipe wipePass(pass);
    // The quick-play record goes only once the named account is stored in its place.
    if (SaveRms::current().saveUserPass(user, pass)) Rms::deleteShared(SaveRms::FRIST_LOGIN_RMS);
    // Shown whether or not the store took the account. The text names the user and leaves the
    // password out.
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::registerOk + "\n" + T::username + ": " + user);
}

void AccountMessages::registerNew(const std::shared_ptr<Message>& msg) {
    const int8_t kind = msg->dis->readByte();
    // The command gets the screen as a plain pointer, which does not keep it alive; the screen has
    // to live as long as this static command can be performed.
    FristLoginScreen::cmdRegister = std::make_shared<iCommand>(T::register_, 3, CanvasScreens::fristLoginScr.get());
    auto input = std::make_shared<InputDialog>();
    input->setinfo(T::registerNew, T::info, 0, FristLoginScreen::cmdRegister, T::registerCaution);
    // Kind 1 differs only in the name filled in beforehand; the dialog and its command are the
    // same for the others.
    if (kind == 1) input->setNameDefaul(T::registerDefaul);
    // The same dialog is held twice: by the login screen's code, to read what was typed, and by
    // the canvas, to show it.
    FristLoginScreen::input = input;
    CanvasScreens::subDialog = input;
}

void AccountMessages::Thanh_Toan(const std::shared_ptr<Message>& msg) {
    GameMidlet::CheckThanhToan(msg->dis->readUTF());
}

// Server-kept settings.

void AccountMessages::Save_RMS_Server(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // Read unsigned, so ids run from 0 to 255; a signed read would turn 200 into -56.
    const int id = dis.readUnsignedByte();
    const int length = dis.readShort();
    sbyteArray blob;
    if (length > 0) {
        // Compared with what is left before the array is made. A length of 500 with 20 bytes left
        // logs a line and changes no setting.
        if (length > dis.available()) {
            ClientDiagnostics::LogDropped("Server setting " + std::to_string(id) + ": length " +
                                          std::to_string(length) + " beyond the " + std::to_string(dis.available()) +
                                          " bytes left; dropped");
            return;
        }
        blob = newSbyteArray(static_cast<size_t>(length));
        dis.read(blob);
    }
    // For a length of 0 or less, blob is still null here, and it is passed on like that: the call
    // is made for an empty setting too.
    SaveRms::current().setLoadRMSServer(id, blob);
}

// Image and effect data.

namespace imagesync {

// One category of the global image ids: the ids first..last go into table under the decimal
// text of id - keyOffset.
struct ImageRow {
    // Both ends belong to the row: an id equal to last still matches.
    int first;
    int last;
    ObjectData::ImageTable* table;
    // Subtracted from the global id to form the key. It is a field apart from first because two
    // rows do not count from their own start.
    int keyOffset;
};

using OD = ObjectData;

// The rows are in rising order and each ends one below the start of the next, so an id matches at
// most one row. A new category has to be put in its place, and the last of the row before it
// changed with it.
const std::array<ImageRow, 20> kImageRows{{
    {OD::ITEMMAP, OD::MONSTER - 1, &OD::HashImageItemMap, OD::ITEMMAP},
    {OD::MONSTER, OD::POTION - 1, &OD::HashImageMonster, OD::MONSTER},
    {OD::POTION, OD::ITEM - 1, &OD::hashImagePotion, OD::POTION},
    {OD::ITEM, OD::SKILL - 1, &OD::hashImageItem, OD::ITEM},
    {OD::SKILL, OD::SKILL_SMALL - 1, &OD::hashImageSkill, OD::SKILL},
    {OD::SKILL_SMALL, OD::NPC - 1, &OD::hashImageSkillSmall, OD::SKILL_SMALL},
    {OD::NPC, OD::QUEST_POTION - 1, &OD::hashImageNPC, OD::NPC},
    {OD::QUEST_POTION, OD::MATERIAL_POTION - 1, &OD::hashImageQuestPotion, OD::QUEST_POTION},
    {OD::MATERIAL_POTION, OD::ICON_CLAN - 1, &OD::hashImageMaterialPotion, OD::MATERIAL_POTION},
    {OD::ICON_CLAN, OD::BOAT - 1, &OD::hashImageIconClan, OD::ICON_CLAN},
    {OD::BOAT, OD::ITEM_OTHER - 1, &OD::hashImageBoat, OD::BOAT},
    {OD::ITEM_OTHER, OD::CHAR_PART - 1, &OD::hashImageItemOther, OD::ITEM_OTHER},
    {OD::CHAR_PART, OD::FASHION - 1, &OD::HashImageCharPart, OD::CHAR_PART},
    {OD::FASHION, OD::SKILL_COMBO - 1, &OD::HashImageFashion, OD::FASHION},
    // Combo icons keep their whole id, beside the plain skill icons 0..499.
    {OD::SKILL_COMBO, OD::ICON_CLAN_BIG - 1, &OD::hashImageSkill, 0},
    {OD::ICON_CLAN_BIG, OD::IMAGE_OTHER_NEW - 1, &OD::hashImageIconClanBig, OD::ICON_CLAN_BIG},
    {OD::IMAGE_OTHER_NEW, OD::IMAGE_EFF_CLIENT - 1, &OD::HashImageOtherNew, OD::IMAGE_OTHER_NEW},
    {OD::IMAGE_EFF_CLIENT, OD::IMAGE_EFF_CLIENT_LOW - 1, &OD::HashImageEffClient, OD::IMAGE_EFF_CLIENT},
    {OD::IMAGE_EFF_CLIENT_LOW, OD::CHAR_PART_VER2 - 1, &OD::HashImageEffClientLow, OD::IMAGE_EFF_CLIENT_LOW},
    // The second run of character parts: 26000 is part 10000.
    {OD::CHAR_PART_VER2, INT16_MAX, &OD::HashImageCharPart, OD::CHAR_PART_VER2 - OD::CHAR_PART},
}};

// Null for an id below the first row, which covers negative ones. The result points into the
// constant table, so callers may keep it.
const ImageRow* rowOf(int id) {
    for (const ImageRow& row : kImageRows) {
        if (id >= row.first && id <= row.last) return &row;
    }
    return nullptr;
}

// The global id under which the character-part cache asks for and reads back the picture of
// part number n; none when n has no place among the ids.
std::optional<int16_t> charPartGlobalId(int n) {
    if (n < 0) return std::nullopt;
    // The reverse of the table's key rule for both runs of parts. With CHAR_PART at 10000 and the
    // second run at 26000, part 0 has id 10000 and part 10000 has 16000 + 10000 = 26000.
    const int global = n < OD::FASHION - OD::CHAR_PART ? OD::CHAR_PART + n : OD::CHAR_PART_VER2 - OD::CHAR_PART + n;
    // The sum is an int and is tested before the cast. Part 16767 gives 32767 and still fits; part
    // 16768 gives 32768 and has no id.
    if (global > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(global);
}

// A picture body is never larger than the largest frame the session takes.
constexpr size_t kMaxPictureBytes = FrameDecoder::MAX_LARGE_PACKET_SIZE;

// The picture of the bytes; null, with a log line, when they are refused or do not decode
// (the decoder bounds the picture's sides). Bodies that are no PNG at all never reach it.
std::shared_ptr<mImage> decodePicture(const sbyteArray& bytes, const std::string& what) {
    // The cheap tests come first: size, then the PNG signature, and the decoder last. The array
    // itself must not be null, as it is used without a test.
    if (bytes->empty() || bytes->size() > kMaxPictureBytes) {
        ClientDiagnostics::LogDropped(what + ": picture of " + std::to_string(bytes->size()) + " bytes refused");
        return nullptr;
    }
    if (!mImage::isPng(bytes)) {
        ClientDiagnostics::LogDropped(what + ": not a PNG picture; dropped");
        return nullptr;
    }
    std::shared_ptr<mImage> picture = mImage::createImage(bytes, 0, 0);
    // A failed decode shows as an object without an image, not as a null object, so the inner
    // pointer is the one to test.
    if (!picture->image) {
        ClientDiagnostics::LogDropped(what + ": picture does not decode; dropped");
        return nullptr;
    }
    return picture;
}

// Stored pictures are read back by their global id alone, so only pictures that decoded and
// belong to that id are queued.
void queueForStore(int16_t globalId, const sbyteArray& bytes) {
    if (!ObjectData::setIdOK(globalId)) return;
    // The bytes as received are queued, not the decoded picture, so what is read back later is the
    // same PNG.
    SaveImageRMS::queueImage(globalId, bytes);
}

// One list of message 72: a count, then that many shorts; none for a negative count. A count
// the body cannot hold drops the message.
std::optional<std::vector<int16_t>> readIdList(myReader& dis) {
    const int16_t n = dis.readShort();
    // No list differs from an empty list: a count of -1 gives none, while 0 gives a list without
    // ids. The callers treat the two differently.
    if (n < 0) return std::nullopt;
    dis.checkCount(n, 2, "appearance list");
    std::vector<int16_t> ids(static_cast<size_t>(n));
    for (auto& id : ids) id = dis.readShort();
    return ids;
}

// Every list of one sub-command, read before any is applied; false, with a log line, when
// one has a negative count.
template <size_t N>
bool readAllLists(myReader& dis, std::array<std::vector<int16_t>, N>& lists, int sub) {
    // The array's size N sets how many lists are read, so the caller's declaration must match the
    // wire: two for sub-command 1, three for sub-command 2. An empty list is accepted here and
    // will empty its target.
    for (auto& list : lists) {
        auto read = readIdList(dis);
        if (!read) {
            ClientDiagnostics::LogDropped("Appearance lists " + std::to_string(sub) +
                                          ": negative count; nothing applied");
            return false;
        }
        list = std::move(*read);
    }
    return true;
}

// Sub-commands 0 and 3: an empty or negative list keeps the old one.
void replaceUnlessEmpty(myReader& dis, std::vector<int16_t>& target) {
    auto read = readIdList(dis);
    // Moved over in one step once the list is complete. A cut list throws in readIdList and leaves
    // the target as it was.
    if (read && !read->empty()) target = std::move(*read);
}

}  // namespace imagesync

bool AccountMessages::SetImage(const std::shared_ptr<mImage>& picture, int16_t id) {
    const imagesync::ImageRow* row = imagesync::rowOf(id);
    if (!row || !picture || !picture->image) return false;
    // The key is the decimal text of the difference: id 26000 in the last row, with an offset of
    // 16000, goes in under 10000.
    ObjectData::putPicture(*row->table, std::to_string(id - row->keyOffset), std::make_shared<MainImage>(picture));
    return true;
}

bool AccountMessages::SetImage(const std::shared_ptr<mImage>& picture, int8_t type, int16_t id) {
    // The number is tested with the same rule that gives the stored id, so a part that could not
    // be stored is not shown for this run only.
    if (type != ObjectData::T_CHAR_PART || !imagesync::charPartGlobalId(id)) return false;
    if (!picture || !picture->image) return false;
    ObjectData::putPicture(ObjectData::HashImageCharPart, std::to_string(id), std::make_shared<MainImage>(picture));
    return true;
}

void AccountMessages::loadImage(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const std::string what = "Image " + std::to_string(id);
    // A negative id is never asked for; taking it would fill another category's key.
    if (!imagesync::rowOf(id)) {
        ClientDiagnostics::LogDropped(what + ": id of no image category; dropped");
        return;
    }
    // Read only once the id is known to belong to a category, so a refused picture is not copied
    // out of the body.
    const sbyteArray bytes = dis.readRest();
    const std::shared_ptr<mImage> picture = imagesync::decodePicture(bytes, what);
    if (!picture) return;
    // The store gets the encoded bytes and the table gets the decoded picture, both under the same
    // global id.
    imagesync::queueForStore(id, bytes);
    SetImage(picture, id);
}

void AccountMessages::LoadImageNew(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t type = dis.readByte();
    const int16_t id = dis.readShort();
    const std::string what = "Image of kind " + std::to_string(type) + " number " + std::to_string(id);
    // Under its bare number a picture of another kind would replace the stored picture of
    // whatever category owns that global id.
    if (type != ObjectData::T_CHAR_PART) {
        ClientDiagnostics::LogDropped(what + ": kind not shown; dropped");
        return;
    }
    // A part's number is not its global id: number 10000 is global id 26000. The store works by
    // the global id, the picture table by the number.
    const std::optional<int16_t> global = imagesync::charPartGlobalId(id);
    if (!global) {
        ClientDiagnostics::LogDropped(what + ": number outside the character parts; dropped");
        return;
    }
    const sbyteArray bytes = dis.readRest();
    const std::shared_ptr<mImage> picture = imagesync::decodePicture(bytes, what);
    if (!picture) return;
    // Stored under the global id but shown under the bare number. For part 10000 that is store id
    // 26000 and table key 10000, the same pair that loadImage gives for id 26000.
    imagesync::queueForStore(*global, bytes);
    SetImage(picture, type, id);
}

void AccountMessages::ReadPartNew(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t idPart = dis.readShort();
    const int8_t type = dis.readByte();
    // The number of pictures is not in the message; it follows from the kind, so both sides must
    // agree on it. A negative result marks an unknown kind.
    const int n = mPart::imageCount(type);
    if (n < 0) {
        ClientDiagnostics::LogDropped("Character part " + std::to_string(idPart) + ": kind " + std::to_string(type) +
                                      " has no pictures; dropped");
        return;
    }
    // Each picture takes 4 bytes: a short for its id and one signed byte for each offset.
    dis.checkCount(n, 4, "character part pictures");
    auto part = std::make_shared<mPart>(type);
    for (PartImage& p : *part->pi) {
        p.id = dis.readShort();
        p.dx = dis.readByte();
        p.dy = dis.readByte();
    }
    // Entered only after all pictures were read, so a half-read part is not seen by others. A part
    // sent again takes the place of the one under the same number.
    CharPartInfo::hashMyPart.put(std::to_string(idPart), part);
}

void AccountMessages::getDataEff(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t sub = dis.readByte();
    switch (sub) {
        case 0: DataSkillEff::readData(dis.readRest(), true); break;
        case 1: {
            const int16_t idObj = dis.readShort();
            const int16_t idEff = dis.readShort();
            const int32_t time = dis.readInt();
            const int8_t typeMove = dis.readByte();
            const int8_t loop = dis.readByte();
            // All fields are read before the object is looked up; an effect for an object that is
            // not here is dropped without an error.
            if (auto obj = GameScreen::findObjByID(idObj)) obj->addDataEff(idEff, time, typeMove, loop);
            break;
        }
        case 2: {
            const int16_t idObj = dis.readShort();
            const int16_t idEff = dis.readShort();
            if (auto obj = GameScreen::findObjByID(idObj)) obj->removeDataEff(idEff);
            break;
        }
        default: break;
    }
}

void AccountMessages::loadDataEff(const std::shared_ptr<Message>& msg) {
    EffectAuto::readData(msg->dis->readRest(), true);
}

void AccountMessages::getDataInfoPotion(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t index = dis.readShort();
    const std::string text = dis.readUTF();
    // Kept under the index as text, and then handed on with the number itself to the potions that
    // still lack their description.
    Potion::hashInfoPotion.put(std::to_string(index), text);
    Potion::checkVecNonInfo(index, text);
}

void AccountMessages::infoFashion(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t sub = dis.readByte();
    switch (sub) {
        // Here an empty list means no change, while in sub-commands 1 and 2 it replaces the old
        // list with an empty one.
        case 0: imagesync::replaceUnlessEmpty(dis, MainObject::ListLechHEAD); break;
        case 1: {
            std::array<std::vector<int16_t>, 2> lists;
            // On a negative count the method returns with both targets untouched, even when the
            // first list was read without trouble; the lists are applied together or not at all.
            if (!imagesync::readAllLists(dis, lists, sub)) return;
            MainItem::ID_POTION_CAN_SELL = std::move(lists[0]);
            MainItem::ID_MATERIAL_CAN_SELL = std::move(lists[1]);
            break;
        }
        case 2: {
            std::array<std::vector<int16_t>, 3> lists;
            if (!imagesync::readAllLists(dis, lists, sub)) return;
            MainObject::idEffBody = std::move(lists[0]);
            MainObject::idPlayFrameHead = std::move(lists[1]);
            MainObject::idWeaponF = std::move(lists[2]);
            break;
        }
        case 3: imagesync::replaceUnlessEmpty(dis, MainObject::ListKoLechHEAD); break;
        default: break;
    }
}

// Image-pack download.

namespace {

// A game server has no say over the stored pack.
void requireDownloadConnection(int8_t command) {
    // Throwing ends the calling handler at its first statement, before it reads a field or counts
    // a picture.
    if (!GameCanvas::isLoadImage) {
        throw std::runtime_error("image pack command " + std::to_string(command) + " outside the download");
    }
}

}  // namespace

void AccountMessages::resetValueUpdateImage(const std::shared_ptr<Message>& msg) {
    requireDownloadConnection(msg->command);
    myReader& dis = *msg->dis;
    const std::string key = dis.readUTF();
    const std::vector<std::string>& names = T::mStringDownload;
    std::string shown = key;
    for (size_t i = 0; i < names.size(); ++i) {
        // Keys and shown names lie in one flat list, a name right behind its key. With the strings
        // a, Apples, b, Boats, the key b gives Boats. A key not in the list is shown as it came.
        if (names[i] != key) continue;
        // The last string has no name after it: the message is dropped as it stands.
        if (i + 1 >= names.size()) throw std::runtime_error("download folder key without a shown name");
        shown = names[i + 1];
        break;
    }
    UpdateImageScreen::strPaint = T::dangtai + shown;
    // The short is the number of pictures announced for this folder; the progress starts again
    // from 0 with it.
    UpdateImageScreen::setValueUpdate(0, dis.readShort());
}

void AccountMessages::SaveImageAndroid(const std::shared_ptr<Message>& msg) {
    requireDownloadConnection(msg->command);
    // Counts arrivals; the queue's progress slot in AccountHooks.cpp sets the same number anew as
    // maxNum less what still waits.
    UpdateImageScreen::curNum++;
    myReader& dis = *msg->dis;
    const std::string name = dis.readUTF();
    // The name comes first and the rest of the body is the picture, with no length field in
    // between; nothing can be added behind it on the wire.
    SaveImageRMS::vecSaveImageAndroid.addElement(std::make_shared<idSaveImage>(name, dis.readRest()));
    if (CanvasScreens::saveImage) CanvasScreens::saveImage->saveAndroid();
}

void AccountMessages::LoadImageAndroidOk(const std::shared_ptr<Message>& msg) {
    requireDownloadConnection(msg->command);
    UpdateImageScreen::strPaint = T::dangcai;
    UpdateImageScreen::statusUpdate = UpdateImageScreen::LOADING_OK;
    // The pictures were stored as they came: the pack is what was stored, refused or is
    // still queued.
    UpdateImageScreen::maxNum =
        SaveImageRMS::storedAndroid + SaveImageRMS::failedAndroid + SaveImageRMS::vecSaveImageAndroid.size();
    // The saver starts after maxNum has its new value, as the progress slot works from it: 180
    // stored, 5 failed and 15 queued make 200, and 15 waiting then shows as 185.
    if (CanvasScreens::saveImage) CanvasScreens::saveImage->start();
    UpdateImageScreen::curNum = UpdateImageScreen::maxNum;
}

void AccountMessages::registerRoutes(GlobalMessageHandler& d) {
    using A = AccountMessages;
    // Session messages.
    CORVESSA_ROUTE(d, DISCONNECT_WHY, A, disconnect_Why);
    CORVESSA_ROUTE(d, GPS_GIFTCODE, A, gps);
    CORVESSA_ROUTE(d, TEST_CMD, A, CMD_test);
    CORVESSA_ROUTE(d, DIALOG_TIME, A, Diaolog_time);
    // Server dialogs, menus and forms.
    CORVESSA_ROUTE(d, DIALOG_SERVER, A, Dialog_More_server);
    CORVESSA_ROUTE(d, DYNAMIC_MENU, A, Dynamic_Menu);
    CORVESSA_ROUTE(d, NEW_DIALOG, A, NewDialog);
    CORVESSA_ROUTE(d, INPUT_SERVER, A, Input_server);
    CORVESSA_ROUTE(d, INPUT_PASSWORD, A, Input_password);
    // Data tables.
    CORVESSA_ROUTE(d, CHECK_DATA_VERSION, A, Check_Data_Ver);
    CORVESSA_ROUTE(d, GET_DATA, A, getData);
    CORVESSA_ROUTE(d, CMD_GET_TEMPLATE, A, getTemplate);
    CORVESSA_ROUTE(d, DATA_LIST_SERVER, A, dataListServer);
    // Account answers.
    CORVESSA_ROUTE(d, LOGIN, A, login_Ok);
    CORVESSA_ROUTE(d, REGISTER, A, Register);
    CORVESSA_ROUTE(d, FRIST_LOGIN, A, Frist_Login);
    CORVESSA_ROUTE(d, UPDATE_CREATE_USER_OK, A, Update_User_Ok);
    CORVESSA_ROUTE(d, REGISTER_NEW, A, registerNew);
    CORVESSA_ROUTE(d, STORE_CMD, A, Thanh_Toan);
    // Server-kept settings.
    CORVESSA_ROUTE(d, SAVE_RMS, A, Save_RMS_Server);
    // Pictures and effect data; three handlers take a large-payload twin as well.
    CORVESSA_ROUTE(d, LOAD_IMAGE, A, loadImage);
    // The large twin has the same layout as the plain command, so one handler serves both; the
    // size limits that matter are tested in decodePicture.
    CORVESSA_ROUTE(d, LOAD_IMAGE_BIG, A, loadImage);
    CORVESSA_ROUTE(d, LOAD_IMAGE_NEW, A, LoadImageNew);
    CORVESSA_ROUTE(d, LOAD_IMAGE_BIG_NEW, A, LoadImageNew);
    CORVESSA_ROUTE(d, GET_DATA_PART, A, ReadPartNew);
    CORVESSA_ROUTE(d, GET_BYTE_DATA_EFF, A, getDataEff);
    CORVESSA_ROUTE(d, GET_BYTE_DATA_EFF_BIG, A, getDataEff);
    CORVESSA_ROUTE(d, EFF_AUTO, A, loadDataEff);
    CORVESSA_ROUTE(d, GET_DATA_INFO_POTION, A, getDataInfoPotion);
    CORVESSA_ROUTE(d, INFO_BODY_FASHION, A, infoFashion);
    // Image-pack download.
    CORVESSA_ROUTE(d, SET_SHOW_IMAGE_ANDROID, A, resetValueUpdateImage);
    // These three routes exist on every connection, not only during the download, which is why
    // their handlers test for it themselves.
    CORVESSA_ROUTE(d, SAVE_IMAGE_ANDROID, A, SaveImageAndroid);
    CORVESSA_ROUTE(d, OK_IMAGE_ANDROID, A, LoadImageAndroidOk);
}
