#pragma once

#include <cstdint>
#include <memory>

#include "net/DataKinds.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class mImage;

// The handlers of the connection, account and data-sync messages: the server's dialogs and
// menus, the session's small messages, the account answers, the data tables, the server-kept
// settings, pictures and effect data, and the image-pack download.
// A handler need not guard its reads: a failure drops the rest of that message and is logged
// by the dispatcher without any body bytes.
class AccountMessages {
public:
    // Routes every command of this family (start-up, through the shell's module list).
    static void registerRoutes(GlobalMessageHandler& dispatcher);
    // Routes the data kinds of the stored tables and the kinds of no one subsystem.
    static void registerDataKinds(DataKinds& kinds);

    // -11: a dialog the server defines; each choice is sent back with IdDialog.
    static void Dialog_More_server(const std::shared_ptr<Message>& msg);
    // -20: a menu the server defines; the chosen entry's position goes back to it.
    static void Dynamic_Menu(const std::shared_ptr<Message>& msg);
    // 40: a dialog with the inventory's sell commands, an item list, or a plain notice.
    static void NewDialog(const std::shared_ptr<Message>& msg);
    // -69: wait before logging in again; a count-down dialog.
    static void Diaolog_time(const std::shared_ptr<Message>& msg);

    // -84: the server's reason for ending the connection, kept for the next connection
    // dialog, then acknowledged.
    static void disconnect_Why(const std::shared_ptr<Message>& msg);
    // 61: the location request, answered with empty texts (no location on the desktop).
    static void gps(const std::shared_ptr<Message>& msg);
    // -100: a test message; its body is skipped.
    static void CMD_test(const std::shared_ptr<Message>& msg);

    // Data-table sync (ReadMessenge::loginFlow goes on with the login once the versions
    // are compared).
    // -6: the ten server versions; stale tables are asked for, matching ones read from the
    // store (a stored copy that cannot be read is dropped and asked for again).
    static void Check_Data_Ver(const std::shared_ptr<Message>& msg);
    // -7: one data kind and its body, to the kind's handler (DataKinds).
    static void getData(const std::shared_ptr<Message>& msg);
    // -107: a list the login set-up asked for (quick-open potions, critter monsters).
    static void dataListServer(const std::shared_ptr<Message>& msg);
    // 48: one template on demand, to the template kind's handler (DataKinds).
    static void getTemplate(const std::shared_ptr<Message>& msg);
    // Table blobs of getData: the rest of the message is parsed and, when it reads, kept.
    static void Get_Monster_Tem(const std::shared_ptr<Message>& msg);
    static void Get_Potion_Tem(const std::shared_ptr<Message>& msg, int typePotion);
    static void Update_Potion_Tem(const std::shared_ptr<Message>& msg, int typePotion);
    static void Get_Name_Attributes(const std::shared_ptr<Message>& msg);
    static void Get_Data_Char_Part(const std::shared_ptr<Message>& msg);
    static void Get_Data_Name_Map(const std::shared_ptr<Message>& msg);
    static void Get_Data_Name_Potion_Quest(const std::shared_ptr<Message>& msg);
    static void Get_Data_Item_Map(const std::shared_ptr<Message>& msg);
    static void Get_Data_Upgrade(const std::shared_ptr<Message>& msg);

    // -58: a server form (form id, title, the field captions), shown as the sub-dialog.
    static void Input_server(const std::shared_ptr<Message>& msg);
    // -81: the same form for passwords, masked, shown as the current dialog.
    static void Input_password(const std::shared_ptr<Message>& msg);

    // Account messages.
    // Names, passwords and tokens of these messages never reach a log.

    // -2: the server took the login: the attempt and the reconnect loop are over; with a
    // preselected character its skill data is asked for.
    static void login_Ok(const std::shared_ptr<Message>& msg);
    // -26: the registration answer; result 0 carries a text, shown, and the login screen
    // returns to its login mode. Any other result does nothing.
    static void Register(const std::shared_ptr<Message>& msg);
    // -57: the token of the quick-play account in use. Once its record is stored, the account
    // record, the login fields and the last character name are dropped.
    static void Frist_Login(const std::shared_ptr<Message>& msg);
    // -59: the quick-play account now has a name and a password. Once the account record
    // holds them, the quick-play record is dropped.
    static void Update_User_Ok(const std::shared_ptr<Message>& msg);
    // -103: the personal-information form as the sub-dialog, empty (kind 0) or filled with
    // example values (kind 1); its confirm is the first screen's register command.
    static void registerNew(const std::shared_ptr<Message>& msg);
    // 99: a store notice, handed to the purchase hook.
    static void Thanh_Toan(const std::shared_ptr<Message>& msg);

    // Server-kept settings.

    // -33: one setting (id, length, blob) applied through CanvasScreens::saveRms. A length of 0
    // or less is no blob; one beyond the body drops the message with a log line.
    static void Save_RMS_Server(const std::shared_ptr<Message>& msg);

    // Image and effect data.

    // -51 and -101: a picture by its global id (short id, the rest PNG). It is decoded
    // first; a picture that decodes goes into the cache of its id's category and, on a device
    // that keeps pictures, is queued to be stored as "SUB_image" + id. A body that does not
    // decode, or an id of no category, is logged and dropped.
    static void loadImage(const std::shared_ptr<Message>& msg);
    // -92 and -93: a picture by kind and number (byte kind, short number, the rest PNG). Only
    // character-part pictures are taken: cached under the number and queued under the global
    // id the character-part cache reads back; other kinds have no record of their own and
    // are dropped.
    static void LoadImageNew(const std::shared_ptr<Message>& msg);
    // -82: the pictures of one character part; a kind without a picture count stores nothing.
    static void ReadPartNew(const std::shared_ptr<Message>& msg);
    // 74 and 76: 0 a sprite-effect package; 1 an effect put on a world object; 2 one taken off.
    static void getDataEff(const std::shared_ptr<Message>& msg);
    // -44: a map-decoration template package.
    static void loadDataEff(const std::shared_ptr<Message>& msg);
    // -105: a potion description text.
    static void getDataInfoPotion(const std::shared_ptr<Message>& msg);
    // 72: the appearance and buy-back lists. A list with a negative count keeps the old one
    // (sub-commands 0 and 3) or drops the whole message (1 and 2).
    static void infoFashion(const std::shared_ptr<Message>& msg);
    // Puts a decoded picture into the cache of the id's category under the category's key,
    // replacing the entry there. False, and nothing changes, for an id of no category (any
    // negative id) or a picture that is missing.
    static bool SetImage(const std::shared_ptr<mImage>& picture, int16_t id);
    // The same for a picture by kind: only character parts (ObjectData::T_CHAR_PART) are
    // cached, under the number; false for other kinds and numbers outside the id space.
    static bool SetImage(const std::shared_ptr<mImage>& picture, int8_t type, int16_t id);

    // Image-pack download.

    // They are handled only on the download connection; anywhere else they are dropped.
    // -41: a folder of the pack begins: its key (shown by its name) and its picture count.
    static void resetValueUpdateImage(const std::shared_ptr<Message>& msg);
    // -39: one picture of the pack, its name and PNG bytes; stored as it arrives.
    static void SaveImageAndroid(const std::shared_ptr<Message>& msg);
    // -40: the pack is complete.
    static void LoadImageAndroidOk(const std::shared_ptr<Message>& msg);
};
