#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "base/ArrayCast.h"
#include "world/TableBlob.h"

class DataInputStream;

// The largest protected record of that much content, in the current or the older form.
constexpr size_t protectedCredentialBytes(size_t plain) {
    const size_t current = plain + 32;
    const size_t older = 4 + 16 + (plain / 16 + 1) * 16;
    return current > older ? current : older;
}

// The saved records of the client (one instance, CanvasScreens::saveRms): the account records,
// the data tables and the settings the server keeps. The account record and the quick-play record can log in by themselves, so they
// are kept protected (LocalCredentialProtector); older plain ones are read and saved again
// protected. Nothing of a name, password or token is ever written to a log.
class SaveRms {
public:
    // Account record: user, password (texts), preselected character (signed byte), then
    // optionally the server (signed byte) and the automatic-login switch (byte).
    static constexpr const char* USER_PASS_RMS = "MAIN_user_pass";
    // Quick-play record: the quick-play account's token (text), optionally the server.
    static constexpr const char* FRIST_LOGIN_RMS = "MAIN_frist_login";
    // Plain records: the last character's name, two custom server texts.
    static constexpr const char* USER_LAST_RMS = "MAIN_user_last";
    static constexpr const char* IP_LAST_RMS = "MAIN_ip_last";
    static constexpr const char* IP_NEW_RMS = "Main_IPNEW";
    // Characters of the last character's name that are shown.
    static constexpr int USER_LAST_SHOWN = 9;
    // The largest each record can be: a text field holds at most 32767 bytes; the current
    // protected form adds 32 bytes, the older one its header and one to sixteen bytes of
    // padding. A longer file is not one the client wrote; it is not read (Rms logs it) and
    // counts as missing.
    static constexpr size_t MAX_TEXT_FIELD = 2 + 32767;
    static constexpr size_t MAX_USER_PASS_PLAIN = 2 * MAX_TEXT_FIELD + 3;
    static constexpr size_t MAX_USER_PASS_BYTES = protectedCredentialBytes(MAX_USER_PASS_PLAIN);
    static constexpr size_t MAX_FRIST_LOGIN_PLAIN = MAX_TEXT_FIELD + 1;
    static constexpr size_t MAX_FRIST_LOGIN_BYTES = protectedCredentialBytes(MAX_FRIST_LOGIN_PLAIN);
    static constexpr size_t MAX_TEXT_RECORD_BYTES = MAX_TEXT_FIELD;
    // A table blob is the rest of one ordinary message (-7), which is at most 65536 bytes.
    static constexpr size_t MAX_TABLE_BYTES = 65536;

    // The automatic-login switch as last read or written; true before any record is read.
    static bool autoLoginEnabled;
    // Last character name for display.
    static std::string userLast;
    // The quick-play record exists but cannot be read (for instance under another device
    // secret). It is kept as it is; the first screen tells the player and logs in with a
    // new quick-play account only when the player asks. Cleared when a token is saved.
    static bool fristLoginUnreadable;

    enum class FristLogin { Missing, Read, Unreadable };

    // The one saved-records object, CanvasScreens::saveRms, made when nothing made it yet.
    static SaveRms& current();

    // True when the record was written.
    bool saveUserPass(const std::string& user, const std::string& pass);
    // Nothing for an empty user or password. A failure is reported and leaves the old
    // record and the switch as they were. True when the record was written.
    bool saveUserPassInternal(const std::string& user, const std::string& pass, bool enableAutoLogin);
    // After a rejected login: no preselected character, automatic login off, saved again
    // with the login screen's texts.
    void disableAutoLoginAndForgetCharacter();
    // Reads the account record into the login screen, the character preselection, the
    // server choice and the switch; true when the record exists, even when unreadable.
    bool loadUserPass();

    // On a new quick-play account (its token as the server sent it) with the current server.
    // True when the record was written (never for an empty token).
    bool saveFristLogin(const std::string& token);
    // The token, and the server when the record holds one. Missing: an empty token.
    // Unreadable: an empty token, the record kept and fristLoginUnreadable set; the caller
    // must not log in with the empty token (that would make a new account).
    FristLogin loadFristLogin(std::string& token);

    // Nothing for an empty name; failures are ignored.
    void saveUserLast(const std::string& user);
    // userLast = the record's text cut to USER_LAST_SHOWN characters, when it exists.
    void loadUserLast();
    // The text of IP_LAST_RMS; empty when missing or unreadable.
    std::string loadIpLast();
    // GameCanvas::strIP from the custom server records (the login screen's construction).
    void loadCustomServer();

    // Data tables: a version record (one short) and a blob record (the table as received)
    // per table, both under "MAIN_" + name.
    static constexpr const char* TABLE_PREFIX = TableBlob::RECORD_PREFIX;
    // The account record, then every table version into its GlobalService static (-1 when
    // missing).
    void loadBeginGame();
    // -1 when the record is missing or shorter than two bytes.
    static int16_t loadVer(const std::string& name);
    // Failures are logged and ignored: a table that is not kept is asked for again.
    static void saveVer(int16_t version, const std::string& name);
    static void saveData(const sbyteArray& bytes, const std::string& name);
    // A stream over the blob record; null when the record is missing or too long to be one.
    static std::unique_ptr<DataInputStream> loadData(const std::string& name);
    // Drops a table's blob and version records (a stored copy that cannot be used).
    static void deleteTable(const std::string& verName, const std::string& blobName);
    // Deletes this zoom level's stored server pictures ("SUB_image" + id); their number.
    static int deleteStoredImages();

    // Settings the server keeps for the character, each an opaque blob under its id. The
    // reply applies them (setLoadRMSServer); each saver builds its blob from the current
    // values and sends it. Ids 8 to 10 are only read.
    static constexpr int RMS_SER_SKILL = 0;
    static constexpr int RMS_SER_AUTO_MP_HP = 1;
    static constexpr int RMS_SER_AUTO_GET_ITEM = 2;
    static constexpr int RMS_SER_AUTO_MATERIAL = 3;
    static constexpr int RMS_SER_INDEX_HELP = 4;
    static constexpr int RMS_SER_AUTO_FIRE = 5;
    static constexpr int RMS_SER_UNIFORM = 6;
    static constexpr int RMS_SER_SKILL_BUFF = 7;
    static constexpr int RMS_SER_INDEX_LANG = 8;
    static constexpr int RMS_SER_SKILL_PLAYER = 9;
    static constexpr int RMS_SER_NHAN_VAT = 10;

    // The hotkey blob last received or sent (null: none); applied again when the player
    // leaves a map whose hotkey changes are not kept.
    static sbyteArray datahotKeySkill;

    // Applies one setting; the id is taken as 0..255 and unknown ids do nothing. A null or
    // empty blob is no blob. A blob cut short is applied as far as it reads, with a log line.
    void setLoadRMSServer(int id, const sbyteArray& data);
    // Loaders: no blob leaves every value as it was, except that the hotkey loader always
    // puts the first learned skill into slot 2 of both bars.
    void loadHotKey(const sbyteArray& data);
    void loadAutoMp_Hp(const sbyteArray& data);
    void loadAutoGetItem(const sbyteArray& data);
    void loadAutoMaterial(const sbyteArray& data);
    void loadAutoFire(const sbyteArray& data);
    // The received sets replace the held ones.
    void loadUniform(const sbyteArray& data);
    // Savers: a blob that cannot be built is logged and nothing is sent.
    void saveHotKey();
    void SaveAutoMp_Hp();
    void SaveAutoGetItem();
    void SaveAutoMaterial();
    void SaveIndexHelp();
    void SaveAutoFire();
    void SaveUniform();
    void SaveShowSkillBuff();

private:
    // Protects and saves; throws on failure. Plain copies of the record that an older client
    // left at the other zoom levels are then protected too (protectOtherZoomLevels).
    static void saveProtected(const char* name, const sbyteArray& plain);
    // Every plain copy of the record under another zoom level's name is stored again
    // protected, its content byte for byte the same; a copy that cannot be is deleted, so no
    // password stays on the disk in the clear.
    static void protectOtherZoomLevels(const char* name);
    // The largest file the record can be.
    static size_t maxBytesOf(const char* name);
    // Inside the handler of a failure to read a record: one line in the diagnostics log,
    // saying that it fails its check (damaged, altered, or saved under another device
    // secret), does not decrypt, is cut short or is damaged; any other failure is reported
    // under the context.
    static void noteUnreadable(const char* name, const char* context);
    // The size of the current language's server group (group 0 when the language has none).
    static int serverGroupSize();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
