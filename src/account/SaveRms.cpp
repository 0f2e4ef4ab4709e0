#include "account/SaveRms.h"

#include <cstring>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "account/ILoginFields.h"
#include "account/ListChar_Screen.h"
#include "account/LocalCredentialProtector.h"
#include "base/ByteArrayInputStream.h"
#include "base/CRes.h"
#include "base/DataInputStream.h"
#include "base/Rms.h"
#include "base/TextUtil.h"
#include "base/myReader.h"
#include "base/myWriter.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "platform/FileSystem.h"
#include "shell/ClientDiagnostics.h"
#include "shell/GameCanvas.h"
#include "shell/GameMidlet.h"

using platform::Crypto;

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

int SaveRms::serverGroupSize() {
    const auto& groups = GameCanvas::serverInfos;
    const int lang = GameCanvas::language;
    if (lang >= 0 && static_cast<size_t>(lang) < groups.size() && !groups[static_cast<size_t>(lang)].empty()) {
        return static_cast<int>(groups[static_cast<size_t>(lang)].size());
    }
    return groups.empty() ? 0 : static_cast<int>(groups[0].size());
}

void SaveRms::saveProtected(const char* name, const sbyteArray& plain) {
    Rms::saveRMS(name, LocalCredentialProtector::Protect(plain));
}

void SaveRms::saveUserPass(const std::string& user, const std::string& pass) {
    saveUserPassInternal(user, pass, true);
}

void SaveRms::saveUserPassInternal(const std::string& user, const std::string& pass, bool enableAutoLogin) {
    if (user.empty() || pass.empty()) return;
    try {
        sbyteArray plain = plainContent({&user, &pass}, {ListChar_Screen::IndexCharSelected, GameCanvas::IndexServer,
                                                         enableAutoLogin ? 1 : 0});
        Crypto::Wipe wipe(*plain);
        saveProtected(USER_PASS_RMS, plain);
        autoLoginEnabled = enableAutoLogin;
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "SaveRms.saveUserPassInternal");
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
    sbyteArray stored = Rms::loadRMS(USER_PASS_RMS);
    if (!stored) {
        if (GameCanvas::IndexServer < 0 || GameCanvas::IndexServer >= groupSize) GameCanvas::IndexServer = 0;
        return false;
    }
    std::string user;
    std::string pass;
    Crypto::Wipe wipeUser(user);
    Crypto::Wipe wipePass(pass);
    try {
        bool wasProtected = false;
        sbyteArray plain = LocalCredentialProtector::UnprotectOrLegacy(stored, wasProtected);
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
            GameCanvas::IndexServer = groupSize > 0 ? groupSize - 1 : 0;
        } else {
            const int server = r.readByte();
            GameCanvas::IndexServer = server < 0 || server >= groupSize ? 0 : server;
        }
        if (r.available() > 0) autoLoginEnabled = r.readByte() == 1;
        if (!wasProtected) saveUserPassInternal(user, pass, autoLoginEnabled);
    } catch (...) {
        ListChar_Screen::IndexCharSelected = -1;
        autoLoginEnabled = false;
        ClientDiagnostics::Report(std::current_exception(), "SaveRms.loadUserPass");
    }
    return true;
}

void SaveRms::saveFristLogin(const std::string& token) {
    // An empty token is no account; saved, it would replace the one the record holds.
    if (token.empty()) {
        ClientDiagnostics::Log("Quick-play token is empty; record not saved");
        return;
    }
    try {
        sbyteArray plain = plainContent({&token}, {GameCanvas::IndexServer});
        Crypto::Wipe wipe(*plain);
        saveProtected(FRIST_LOGIN_RMS, plain);
        fristLoginUnreadable = false;
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "SaveRms.saveFristLogin");
    }
}

SaveRms::FristLogin SaveRms::loadFristLogin(std::string& token) {
    Crypto::cleanse(token);
    token.clear();
    sbyteArray stored = Rms::loadRMS(FRIST_LOGIN_RMS);
    if (!stored) return FristLogin::Missing;
    try {
        bool wasProtected = false;
        sbyteArray plain = LocalCredentialProtector::UnprotectOrLegacy(stored, wasProtected);
        Crypto::Wipe wipePlain(*plain);
        myReader r(plain);
        std::string read = r.readUTF();
        Crypto::Wipe wipeRead(read);
        const bool hasServer = r.available() > 0;
        const int server = hasServer ? r.readByte() : 0;
        if (!wasProtected) {
            // The same content, from now on protected. Reading goes on when saving fails.
            try {
                saveProtected(FRIST_LOGIN_RMS, plain);
            } catch (...) {
                ClientDiagnostics::Report(std::current_exception(), "SaveRms.saveFristLogin");
            }
        }
        if (hasServer) GameCanvas::IndexServer = server < 0 || server >= serverGroupSize() ? 0 : server;
        token.swap(read);
        fristLoginUnreadable = false;
        return FristLogin::Read;
    } catch (...) {
        fristLoginUnreadable = true;
        ClientDiagnostics::Report(std::current_exception(), "SaveRms.loadFristLogin");
        return FristLogin::Unreadable;
    }
}

void SaveRms::saveUserLast(const std::string& user) {
    if (user.empty()) return;
    try {
        myWriter w;
        w.writeUTF(user);
        CRes::saveRMS(USER_LAST_RMS, w.getData());
    } catch (const std::exception&) {
        // Only a name for display; the next character to enter writes it again.
    }
}

void SaveRms::loadUserLast() {
    sbyteArray record = Rms::loadRMS(USER_LAST_RMS);
    std::string name;
    // SubStr keeps end - 1 characters.
    if (record && readText(record, name)) userLast = GameMidlet::SubStr(name, 0, USER_LAST_SHOWN + 1);
}

std::string SaveRms::loadIpLast() {
    std::string text;
    sbyteArray record = Rms::loadRMS(IP_LAST_RMS);
    if (!record || !readText(record, text)) return "";
    return text;
}

void SaveRms::loadCustomServer() {
    if (sbyteArray last = Rms::loadRMS(IP_LAST_RMS)) {
        std::string text;
        readText(last, text);
        GameCanvas::strIP = TextUtil::trim(text);
    }
    sbyteArray record = Rms::loadRMS(IP_NEW_RMS);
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

void SaveRms::saveVer(int16_t version, const std::string& name) {
    try {
        myWriter w;
        w.writeShort(version);
        Rms::saveRMS(TABLE_PREFIX + name, w.getData());
    } catch (const std::exception& e) {
        platform::EngineLog::warning("Table version " + name + " not saved: " + e.what());
    }
}

void SaveRms::saveData(const sbyteArray& bytes, const std::string& name) {
    try {
        Rms::saveRMS(TABLE_PREFIX + name, bytes ? bytes : newSbyteArray());
    } catch (const std::exception& e) {
        platform::EngineLog::warning("Table " + name + " not saved: " + e.what());
    }
}

std::unique_ptr<DataInputStream> SaveRms::loadData(const std::string& name) {
    sbyteArray record = Rms::loadRMS(TABLE_PREFIX + name);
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
