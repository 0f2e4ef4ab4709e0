#include "world/SaveRms.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountRequests.h"
#include "account/ListChar_Screen.h"
#include "base/ByteArrayInputStream.h"
#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/DataInputStream.h"
#include "base/Rms.h"
#include "base/ServerList.h"
#include "base/TextUtil.h"
#include "base/myReader.h"
#include "base/myWriter.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "net/FrameDecoder.h"
#include "net/GlobalService.h"
#include "platform/Crypto.h"
#include "platform/DeviceIdentity.h"
#include "platform/FileSystem.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/text/T.h"
#include "world/Hotkey.h"
#include "world/ILoginFields.h"
#include "world/LocalCredentialProtector.h"
#include "world/MsgAutoFire.h"
#include "world/MsgAutoGetItem.h"
#include "world/MsgAutoMPHP.h"
#include "world/Player.h"
#include "world/Uniform.h"
#include "world/MainObject.h"

using platform::Crypto;

// A table blob is what one ordinary message brought.
static_assert(SaveRms::MAX_TABLE_BYTES == FrameDecoder::MAX_PACKET_SIZE);

bool SaveRms::autoLoginEnabled = true;
std::string SaveRms::userLast;
bool SaveRms::fristLoginUnreadable = false;

namespace {

// The plain content of a protected record: texts in the stream text form (as myWriter
// writes them), then single bytes. Built in one buffer of its final size, so that no grown
// or re-encoded copy of a password or token is left behind unwiped. The caller wipes it.
sbyteArray plainContent(std::initializer_list<const std::string*> texts, std::initializer_list<int> bytes) {
    std::vector<std::string> utf;
    utf.reserve(texts.size());
    struct WipeAll {
        std::vector<std::string>& v;
        ~WipeAll() {
            for (auto& s : v) Crypto::cleanse(s);
        }
    } wipe{utf};
    size_t total = bytes.size();
    for (const std::string* text : texts) {
        utf.push_back(myReader::decodeUTF8(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
        if (utf.back().size() > static_cast<size_t>(myWriter::MAX_UTF_BYTES)) {
            throw std::length_error("record text exceeds 32767 UTF-8 bytes");
        }
        total += 2 + utf.back().size();
    }
    auto out = newSbyteArray(total);
    auto* p = out->data();
    for (const auto& u : utf) {
        *p++ = static_cast<int8_t>(u.size() >> 8);
        *p++ = static_cast<int8_t>(u.size() & 0xff);
        std::memcpy(p, u.data(), u.size());
        p += u.size();
    }
    for (int b : bytes) *p++ = static_cast<int8_t>(b);
    return out;
}

// The one text of a plain record; false when it cannot be read.
bool readText(const sbyteArray& record, std::string& out) {
    try {
        myReader r(record);
        out = r.readUTF();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

SaveRms& SaveRms::current() {
    if (!CanvasScreens::saveRms) CanvasScreens::saveRms = std::make_shared<SaveRms>();
    return *CanvasScreens::saveRms;
}

int SaveRms::serverGroupSize() {
    const auto& groups = ServerList::serverInfos;
    const int lang = MotherCanvas::language;
    if (lang >= 0 && static_cast<size_t>(lang) < groups.size() && !groups[static_cast<size_t>(lang)].empty()) {
        return static_cast<int>(groups[static_cast<size_t>(lang)].size());
    }
    return groups.empty() ? 0 : static_cast<int>(groups[0].size());
}

void SaveRms::saveProtected(const char* name, const sbyteArray& plain) {
    Rms::saveShared(name, LocalCredentialProtector::Protect(plain));
    protectOtherZoomLevels(name);
}

size_t SaveRms::maxBytesOf(const char* name) {
    return std::strcmp(name, USER_PASS_RMS) == 0 ? MAX_USER_PASS_BYTES : MAX_FRIST_LOGIN_BYTES;
}

void SaveRms::protectOtherZoomLevels(const char* name) {
    // The record is kept once for every level now; a plain copy an older version left at
    // some level is not left readable.
    for (int zoom = 1; zoom <= 4; ++zoom) {
        const std::string file = "x" + std::to_string(zoom) + name;
        sbyteArray stored = Rms::loadRMS2(file, maxBytesOf(name));
        if (!stored || LocalCredentialProtector::HasMagic(stored)) continue;
        Crypto::Wipe wipe(*stored);
        try {
            Rms::saveRMS2(file, LocalCredentialProtector::Protect(stored));
            ClientDiagnostics::Log("Plain record " + file + " stored protected");
        } catch (...) {
            ClientDiagnostics::Report(std::current_exception(), "SaveRms protect " + file);
            Rms::DeleteStorage(file);
            ClientDiagnostics::Log("Plain record " + file + " deleted");
        }
    }
}

namespace {

constexpr const char* kUntilSaved = "; treated as absent until the next login saves it again";

}  // namespace

void SaveRms::noteUnreadable(const char* name, const char* context) {
    const std::exception_ptr failure = std::current_exception();
    const std::string record = std::string("Record ") + name;
    const std::string cutShort =
        record + " is cut short (a write did not finish or the file was damaged)" + kUntilSaved;
    try {
        std::rethrow_exception(failure);
    } catch (const LocalCredentialProtector::Damaged&) {
        ClientDiagnostics::Log(record +
                               " fails its integrity check: it was damaged or altered, or saved under another "
                               "device secret (" +
                               platform::DeviceIdentity::SECRET_FILE_NAME + ")" + kUntilSaved);
    } catch (const Crypto::Error&) {
        ClientDiagnostics::Log(record + " does not decrypt: the device secret (" +
                               platform::DeviceIdentity::SECRET_FILE_NAME +
                               ") does not match the one it was saved under (the secret was replaced, damaged or "
                               "copied from elsewhere) or the record is damaged" +
                               kUntilSaved);
    } catch (const std::out_of_range&) {
        // A number or a text past the end of the record.
        ClientDiagnostics::Log(cutShort);
    } catch (const std::length_error&) {
        ClientDiagnostics::Log(record + " is damaged: a text in it has a length it cannot have" + kUntilSaved);
    } catch (const std::exception& e) {
        const std::string_view what = e.what();
        if (what == LocalCredentialProtector::TRUNCATED || what == myReader::EOF_MESSAGE) {
            ClientDiagnostics::Log(cutShort);
        } else {
            ClientDiagnostics::Report(failure, context);
        }
    } catch (...) {
        ClientDiagnostics::Report(failure, context);
    }
}

bool SaveRms::saveUserPass(const std::string& user, const std::string& pass) {
    return saveUserPassInternal(user, pass, true);
}

bool SaveRms::saveUserPassInternal(const std::string& user, const std::string& pass, bool enableAutoLogin) {
    if (user.empty() || pass.empty()) return false;
    try {
        sbyteArray plain = plainContent(
            {&user, &pass}, {ListChar_Screen::IndexCharSelected, ServerList::IndexServer, enableAutoLogin ? 1 : 0});
        Crypto::Wipe wipe(*plain);
        saveProtected(USER_PASS_RMS, plain);
        autoLoginEnabled = enableAutoLogin;
        return true;
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "SaveRms.saveUserPassInternal");
        return false;
    }
}

void SaveRms::disableAutoLoginAndForgetCharacter() {
    ListChar_Screen::IndexCharSelected = -1;
    ListChar_Screen::IDChar = 0;
    autoLoginEnabled = false;
    if (auto fields = ILoginFields::get()) {
        std::string user = fields->getUserText();
        std::string pass = fields->getPassText();
        Crypto::Wipe wipeUser(user);
        Crypto::Wipe wipePass(pass);
        saveUserPassInternal(user, pass, false);
    }
}

bool SaveRms::loadUserPass() {
    autoLoginEnabled = true;
    const int groupSize = serverGroupSize();
    sbyteArray stored = Rms::loadShared(USER_PASS_RMS, MAX_USER_PASS_BYTES);
    if (!stored) {
        if (ServerList::IndexServer < 0 || ServerList::IndexServer >= groupSize) ServerList::IndexServer = 0;
        return false;
    }
    std::string user;
    std::string pass;
    Crypto::Wipe wipeUser(user);
    Crypto::Wipe wipePass(pass);
    try {
        using Form = LocalCredentialProtector::Form;
        Form form = Form::Plain;
        // A record that fails its check is refused whole, before anything of it is read.
        sbyteArray plain = LocalCredentialProtector::Unprotect(stored, form);
        Crypto::Wipe wipePlain(*plain);
        myReader r(plain);
        auto fields = ILoginFields::get();
        // Each field as soon as it is read: a record that ends early keeps what came before.
        user = r.readUTF();
        if (fields) fields->setUserText(user);
        pass = r.readUTF();
        if (fields) fields->setPassText(pass);
        ListChar_Screen::IndexCharSelected = r.readByte();
        if (r.available() <= 0) {
            // A record of user, password and character only: the newest server.
            ServerList::IndexServer = groupSize > 0 ? groupSize - 1 : 0;
        } else {
            const int server = r.readByte();
            ServerList::IndexServer = server < 0 || server >= groupSize ? 0 : server;
        }
        if (r.available() > 0) autoLoginEnabled = r.readByte() == 1;
        // A plain record, or one of the older form without a check, is stored in the current form.
        if (form != Form::Current) saveUserPassInternal(user, pass, autoLoginEnabled);
    } catch (...) {
        ListChar_Screen::IndexCharSelected = -1;
        autoLoginEnabled = false;
        if (ServerList::IndexServer < 0 || ServerList::IndexServer >= groupSize) ServerList::IndexServer = 0;
        noteUnreadable(USER_PASS_RMS, "SaveRms.loadUserPass");
    }
    return true;
}

bool SaveRms::saveFristLogin(const std::string& token) {
    // An empty token is no account; saved, it would replace the one the record holds.
    if (token.empty()) {
        ClientDiagnostics::Log("Quick-play token is empty; record not saved");
        return false;
    }
    try {
        sbyteArray plain = plainContent({&token}, {ServerList::IndexServer});
        Crypto::Wipe wipe(*plain);
        saveProtected(FRIST_LOGIN_RMS, plain);
        fristLoginUnreadable = false;
        return true;
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "SaveRms.saveFristLogin");
        return false;
    }
}

SaveRms::FristLogin SaveRms::loadFristLogin(std::string& token) {
    Crypto::cleanse(token);
    token.clear();
    sbyteArray stored = Rms::loadShared(FRIST_LOGIN_RMS, MAX_FRIST_LOGIN_BYTES);
    if (!stored) return FristLogin::Missing;
    try {
        using Form = LocalCredentialProtector::Form;
        Form form = Form::Plain;
        sbyteArray plain = LocalCredentialProtector::Unprotect(stored, form);
        Crypto::Wipe wipePlain(*plain);
        myReader r(plain);
        std::string read = r.readUTF();
        Crypto::Wipe wipeRead(read);
        const bool hasServer = r.available() > 0;
        const int server = hasServer ? r.readByte() : 0;
        if (form != Form::Current) {
            // The same content, from now on in the current form. Reading goes on when saving fails.
            try {
                saveProtected(FRIST_LOGIN_RMS, plain);
            } catch (...) {
                ClientDiagnostics::Report(std::current_exception(), "SaveRms.saveFristLogin");
            }
        }
        if (hasServer) ServerList::IndexServer = server < 0 || server >= serverGroupSize() ? 0 : server;
        token.swap(read);
        fristLoginUnreadable = false;
        return FristLogin::Read;
    } catch (...) {
        fristLoginUnreadable = true;
        noteUnreadable(FRIST_LOGIN_RMS, "SaveRms.loadFristLogin");
        return FristLogin::Unreadable;
    }
}

void SaveRms::saveUserLast(const std::string& user) {
    if (user.empty()) return;
    try {
        myWriter w;
        w.writeUTF(user);
        CRes::saveShared(USER_LAST_RMS, w.getData());
    } catch (const std::exception&) {
        // Only a name for display; the next character to enter writes it again.
    }
}

void SaveRms::loadUserLast() {
    sbyteArray record = Rms::loadShared(USER_LAST_RMS, MAX_TEXT_RECORD_BYTES);
    std::string name;
    // SubStr keeps end - 1 characters.
    if (record && readText(record, name)) userLast = GameMidlet::SubStr(name, 0, USER_LAST_SHOWN + 1);
}

std::string SaveRms::loadIpLast() {
    std::string text;
    sbyteArray record = Rms::loadShared(IP_LAST_RMS, MAX_TEXT_RECORD_BYTES);
    if (!record || !readText(record, text)) return "";
    return text;
}

void SaveRms::loadCustomServer() {
    if (sbyteArray last = Rms::loadShared(IP_LAST_RMS, MAX_TEXT_RECORD_BYTES)) {
        std::string text;
        readText(last, text);
        GameCanvas::strIP = TextUtil::trim(text);
    }
    sbyteArray record = Rms::loadShared(IP_NEW_RMS, MAX_TEXT_RECORD_BYTES);
    if (!record) return;
    try {
        myReader r(record);
        GameCanvas::strIP = r.readUTF();
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "LoginScreen load custom server");
    }
}

void SaveRms::loadBeginGame() {
    loadUserPass();
    GlobalService::VerCharPar = loadVer("VerdataCharPart");
    GlobalService::VerMonster = loadVer("VerdataMon");
    GlobalService::VerNameAtribute = loadVer("VerdataAttri");
    GlobalService::VerPotion = loadVer("VerdataPotion");
    GlobalService::VerNameMap = loadVer("VerdataNameMap");
    GlobalService::VerItemMap = loadVer("VerdataItemMap");
    GlobalService::VerImageSave = loadVer("VerdataImageSave");
    GlobalService::VerNamePotionQuest = loadVer("VerdataNamePotionquest");
    GlobalService::VerDataUpgrade = loadVer("VerdataUpgradeSave");
    GlobalService::verPotionClan = loadVer("VerdataPotionClan");
}

int16_t SaveRms::loadVer(const std::string& name) {
    sbyteArray record = Rms::loadRMS(TABLE_PREFIX + name);
    if (!record || record->size() < 2) return -1;
    myReader r(record);
    return r.readShort();
}

void SaveRms::saveVer(int16_t version, const std::string& name) { TableBlob::saveVersion(version, name); }

void SaveRms::saveData(const sbyteArray& bytes, const std::string& name) {
    try {
        Rms::saveRMS(TABLE_PREFIX + name, bytes ? bytes : newSbyteArray());
    } catch (const std::exception& e) {
        ClientDiagnostics::LogDropped("Table " + name + " not saved: " + e.what());
    }
}

std::unique_ptr<DataInputStream> SaveRms::loadData(const std::string& name) {
    sbyteArray record = Rms::loadRMS(TABLE_PREFIX + name, MAX_TABLE_BYTES);
    if (!record) return nullptr;
    return std::make_unique<DataInputStream>(ByteArrayInputStream(record));
}

void SaveRms::deleteTable(const std::string& verName, const std::string& blobName) {
    GameMidlet::delRMS(TABLE_PREFIX + verName);
    GameMidlet::delRMS(TABLE_PREFIX + blobName);
}

int SaveRms::deleteStoredImages() {
    // Only this zoom level's pictures: the image-set version is kept per zoom level too.
    const std::string prefix = "x" + std::to_string(mGraphics::zoomLevel) + "SUB_image";
    int deleted = 0;
    for (const std::string& name : platform::FileSystem::listFiles(Rms::GetiPhoneDocumentsPath())) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string id = name.substr(prefix.size());
        if (id.find_first_not_of("0123456789") != std::string::npos) continue;
        Rms::DeleteStorage(name);
        ++deleted;
    }
    return deleted;
}

// ---- Settings the server keeps ----

sbyteArray SaveRms::datahotKeySkill;

namespace {

// Only the first two bars are kept on the server.
constexpr size_t kKeptBars = 2;
// The slot that always holds the first learned skill.
constexpr size_t kFirstSkillSlot = 2;

size_t keptBars() { return std::min(kKeptBars, Player::hotkeyPlayer.size()); }

// Reads one setting's blob; one that ends early keeps what was read before the end.
void readSetting(int id, const sbyteArray& data, const std::function<void(myReader&)>& read) {
    if (!data) return;
    myReader r(data);
    try {
        read(r);
    } catch (const std::exception& e) {
        ClientDiagnostics::LogDropped("Server setting " + std::to_string(id) + " unreadable at byte " +
                                      std::to_string(r.posRead) + " of " + std::to_string(data->size()) + " (" +
                                      myReader::describeFailure(e) + "); the rest is ignored");
    }
}

// A count that goes out as one signed byte.
int8_t countByte(size_t n) {
    if (n > 127) throw std::length_error(std::to_string(n) + " entries do not fit a count byte");
    return static_cast<int8_t>(n);
}

// Builds a setting's blob and sends it to be stored; a blob that cannot be built is not sent.
sbyteArray sendSetting(int id, const std::function<void(myWriter&)>& build) {
    try {
        myWriter w;
        build(w);
        sbyteArray blob = w.getData();
        if (!blob) blob = newSbyteArray();
        AccountRequests::Save_RMS_Server(1, id, blob);
        return blob;
    } catch (const std::exception& e) {
        ClientDiagnostics::LogDropped("Server setting " + std::to_string(id) + " not sent: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<MainSkill> skillOf(const Skill_Info& learned) {
    auto skill = std::make_shared<MainSkill>(learned.ID, learned.typeEffSkill);
    skill->indexHotKey = learned.indexHotKey;
    return skill;
}

void applyHotKey(Hotkey& slot, int8_t kind, int16_t id) {
    if (kind == Hotkey::TYPE_ITEM) {
        if (!Player::vecInventory) return;
        if (auto potion = MainItem::getItemVec(MainObject::CAT_POTION, id, *Player::vecInventory))
            slot.setPotion(potion);
    } else if (kind == Hotkey::TYPE_SKILL) {
        if (auto learned = Skill_Info::getSkillFromID(id)) slot.setSkill(skillOf(*learned), learned->idIcon);
    }
}

// The first learned skill goes into slot 2 of both bars unless it is there already.
void placeFirstSkill() {
    const auto first = Player::vecListSkill.elementAt(0);
    if (!first) return;
    for (size_t b = 0; b < keptBars(); ++b) {
        auto& bar = Player::hotkeyPlayer[b];
        if (bar.size() <= kFirstSkillSlot || !bar[kFirstSkillSlot]) continue;
        Hotkey& slot = *bar[kFirstSkillSlot];
        if (slot.skill && slot.skill->ID == first->ID) continue;
        slot.setSkill(skillOf(*first), first->idIcon);
    }
}

// The first byte of a switch blob: on for 1.
void readSwitch(int id, const sbyteArray& data, bool& value) {
    readSetting(id, data, [&value](myReader& r) { value = r.readByte() == 1; });
}

}  // namespace

void SaveRms::setLoadRMSServer(int id, const sbyteArray& data) {
    const sbyteArray blob = data && !data->empty() ? data : nullptr;
    switch (static_cast<uint8_t>(id)) {
        case RMS_SER_SKILL:
            datahotKeySkill = blob;
            loadHotKey(blob);
            break;
        case RMS_SER_AUTO_MP_HP: loadAutoMp_Hp(blob); break;
        case RMS_SER_AUTO_GET_ITEM: loadAutoGetItem(blob); break;
        case RMS_SER_AUTO_MATERIAL: loadAutoMaterial(blob); break;
        case RMS_SER_INDEX_HELP:
            if (!blob) {
                GameScreenState::indexHelp = 0;
                break;
            }
            readSetting(RMS_SER_INDEX_HELP, blob, [](myReader& r) { GameScreenState::indexHelp = r.readShort(); });
            break;
        case RMS_SER_AUTO_FIRE: loadAutoFire(blob); break;
        case RMS_SER_UNIFORM: loadUniform(blob); break;
        case RMS_SER_SKILL_BUFF: readSwitch(RMS_SER_SKILL_BUFF, blob, GameScreen::isShowSkillBuff); break;
        case RMS_SER_INDEX_LANG:
            readSetting(RMS_SER_INDEX_LANG, blob, [](myReader& r) { GameScreen::indexHDVaoLang = r.readByte(); });
            break;
        case RMS_SER_SKILL_PLAYER: readSwitch(RMS_SER_SKILL_PLAYER, blob, GameScreen::isShowSkillPlayer); break;
        case RMS_SER_NHAN_VAT: readSwitch(RMS_SER_NHAN_VAT, blob, GameScreen::isShowNhanVat); break;
        default: break;
    }
}

void SaveRms::loadHotKey(const sbyteArray& data) {
    readSetting(RMS_SER_SKILL, data, [](myReader& r) {
        for (size_t b = 0; b < keptBars(); ++b) {
            for (const auto& slot : Player::hotkeyPlayer[b]) {
                const int8_t kind = r.readByte();
                if (kind == Hotkey::TYPE_EMPTY) continue;
                const int16_t id = r.readShort();
                if (slot) applyHotKey(*slot, kind, id);
            }
        }
    });
    placeFirstSkill();
}

void SaveRms::saveHotKey() {
    sbyteArray sent = sendSetting(RMS_SER_SKILL, [](myWriter& w) {
        for (size_t b = 0; b < keptBars(); ++b) {
            for (const auto& slot : Player::hotkeyPlayer[b]) {
                const int8_t kind = slot ? slot->getTypeHotKey() : Hotkey::TYPE_EMPTY;
                w.writeByte(kind);
                if (kind == Hotkey::TYPE_ITEM) w.writeShort(slot->itemcur->ID);
                if (kind == Hotkey::TYPE_SKILL) w.writeShort(slot->skill->ID);
            }
        }
    });
    // What the server now holds is what a map without kept hotkeys restores.
    if (sent) datahotKeySkill = sent;
}

void SaveRms::loadAutoMp_Hp(const sbyteArray& data) {
    readSetting(RMS_SER_AUTO_MP_HP, data, [](myReader& r) {
        Player::isMPHP = r.readByte() == 1;
        if (!Player::isMPHP) return;
        MsgAutoMPHP::mp = r.readByte();
        MsgAutoMPHP::hp = r.readByte();
        MsgAutoMPHP::typeUu = r.readByte();
    });
}

void SaveRms::SaveAutoMp_Hp() {
    sendSetting(RMS_SER_AUTO_MP_HP, [](myWriter& w) {
        w.writeByte(Player::isMPHP ? 1 : 0);
        if (!Player::isMPHP) return;
        w.writeByte(MsgAutoMPHP::mp);
        w.writeByte(MsgAutoMPHP::hp);
        w.writeByte(MsgAutoMPHP::typeUu);
    });
}

void SaveRms::loadAutoGetItem(const sbyteArray& data) {
    readSetting(RMS_SER_AUTO_GET_ITEM, data, [](myReader& r) {
        Player::isGetItem = r.readByte() == 1;
        if (!Player::isGetItem) return;
        for (int& v : MsgAutoGetItem::mValue) v = r.readByte();
    });
}

void SaveRms::SaveAutoGetItem() {
    sendSetting(RMS_SER_AUTO_GET_ITEM, [](myWriter& w) {
        w.writeByte(Player::isGetItem ? 1 : 0);
        if (!Player::isGetItem) return;
        for (int v : MsgAutoGetItem::mValue) w.writeByte(v);
    });
}

void SaveRms::loadAutoMaterial(const sbyteArray& data) {
    readSetting(RMS_SER_AUTO_MATERIAL, data, [](myReader& r) { Player::isAutoMaterial = r.readByte(); });
}

void SaveRms::SaveAutoMaterial() {
    sendSetting(RMS_SER_AUTO_MATERIAL, [](myWriter& w) { w.writeByte(Player::isAutoMaterial); });
}

void SaveRms::SaveIndexHelp() {
    sendSetting(RMS_SER_INDEX_HELP, [](myWriter& w) { w.writeShort(GameScreenState::indexHelp); });
}

void SaveRms::loadAutoFire(const sbyteArray& data) {
    if (!data) return;
    readSetting(RMS_SER_AUTO_FIRE, data, [](myReader& r) {
        Player::typeAutoFireMain = r.readByte();
        if (Player::typeAutoFireMain == -1) Player::AutoFireCur = -1;
        Player::typeAutoBuff = 0;
        const int n = r.readByte();
        if (n >= 1) {
            // Each row: a short skill id and a byte kind.
            r.checkCount(n, 3, "attack rows");
            auto rows = std::make_shared<MsgAutoFire::Rows>(static_cast<size_t>(n));
            for (auto& row : *rows) {
                row[0] = r.readShort();
                row[1] = r.readByte();
                if (row[1] == 1) Player::typeAutoBuff = 1;
            }
            MsgAutoFire::value = rows;
        }
        Player::AutoRevice = r.readByte();
    });
    if (Player::AutoRevice == 1) Interface_Game::addInfoPlayerNormal(T::dangbatauto, mFont::tahoma_7_yellow);
}

void SaveRms::SaveAutoFire() {
    sendSetting(RMS_SER_AUTO_FIRE, [](myWriter& w) {
        w.writeByte(Player::typeAutoFireMain);
        if (const auto rows = MsgAutoFire::value) {
            w.writeByte(countByte(rows->size()));
            for (const auto& row : *rows) {
                w.writeShort(row[0]);
                w.writeByte(row[1]);
            }
        } else {
            w.writeByte(0);
        }
        w.writeByte(Player::AutoRevice);
    });
}

void SaveRms::loadUniform(const sbyteArray& data) {
    readSetting(RMS_SER_UNIFORM, data, [](myReader& r) {
        // Each set: index, flag and the item ids of the eight slots. A cut or negative count
        // leaves the held sets as they are.
        const int n = r.checkCount(r.readByte(), 2 + 2 * Uniform::SLOTS, "equipment sets");
        mVector<std::shared_ptr<Uniform>> sets("Player.vecUniform");
        for (int i = 0; i < n; ++i) {
            auto set = std::make_shared<Uniform>();
            set->index = r.readByte();
            set->isSet = r.readByte();
            set->mIdUniform.resize(Uniform::SLOTS);
            for (auto& id : set->mIdUniform) id = r.readShort();
            sets.addElement(set);
        }
        // The reply is the whole list: appended, every login would add the sets once more.
        Player::vecUniform = std::move(sets);
        Uniform::checkIndexItem(Player::vecUniform.size() == 0);
    });
}

void SaveRms::SaveUniform() {
    sendSetting(RMS_SER_UNIFORM, [](myWriter& w) {
        std::vector<std::shared_ptr<Uniform>> sets;
        for (const auto& set : Player::vecUniform) {
            if (set) sets.push_back(set);
        }
        w.writeByte(countByte(sets.size()));
        for (const auto& set : sets) {
            w.writeByte(set->index);
            w.writeByte(set->isSet);
            for (size_t i = 0; i < Uniform::SLOTS; ++i) {
                w.writeShort(i < set->mIdUniform.size() ? set->mIdUniform[i] : static_cast<int16_t>(-1));
            }
        }
    });
}

void SaveRms::SaveShowSkillBuff() {
    sendSetting(RMS_SER_SKILL_BUFF, [](myWriter& w) { w.writeByte(GameScreen::isShowSkillBuff ? 1 : 0); });
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const bool startAutoLoginEnabled = SaveRms::autoLoginEnabled;

}  // namespace

void SaveRms::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    autoLoginEnabled = startAutoLoginEnabled;
    userLast = {};
    fristLoginUnreadable = {};
    datahotKeySkill = {};
}

CORVESSA_STATIC_RESET(SaveRms);
