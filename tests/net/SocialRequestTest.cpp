/*
 * Pins the exact bytes that the chat, friend, party, clan and related requests put on the wire,
 * and the inputs for which they send nothing. Two tables drive most of it: rows of RequestCase go
 * to expectSingleMessage and rows of DropCase to expectDropped. Requests that need more than one
 * message or a closer look use RequestCapture directly: it is created first, the request is
 * called, and sent() is then read. CheckEmotion sends nothing and is tested by its return value
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "social/SocialRequests.h"
#include "RequestCapture.h"

namespace {

using namespace requests;
using GS = SocialRequests;
using Ids = std::vector<int>;

// A row holds a label, the call, the expected command and the expected body. Numbers go out high
// byte first, in a width that depends on the request: Friend writes 123456 as the four bytes 00 01
// E2 40, Party writes 77 as the two bytes 00 4D. Party adds the id only for types 0, 2, 4 and 6.
// For type 1 the id is never written, so even 70000 is accepted there. The chatPopup rows show
// that neither "super" with hair 771 nor "Super" with hair 773 triggers a hair change.
TEST(SocialRequestTest, EverySocialRequest) {
    // For Clan_CMD and Sudo_CMD the first argument decides which of the others are written.
    // Clan_CMD 0 to 3 and 5 send the text and the last argument as a byte, 7 and 16 the text and a
    // four-byte id, 10 to 12 the id alone, and 14 a two-byte id and a byte. Type 6 swaps the
    // order: arguments 1, 2 become 06 02 01. The remaining types tested send just the type byte,
    // and -3 becomes FD. Room_Wanted gives FF for both -1 and 255, because their low eight bits
    // are equal.
    const RequestCase cases[] = {
        {"chatPopup", [] { GS::chatPopup("xin chào", 771); }, Cmd_Message::CHAT_POPUP, Wire().t("xin chào")},
        {"chatPopup super with another hair", [] { GS::chatPopup("super", 771); }, Cmd_Message::CHAT_POPUP,
         Wire().t("super")},
        {"chatPopup Super with the hair", [] { GS::chatPopup("Super", 773); }, Cmd_Message::CHAT_POPUP,
         Wire().t("Super")},
        {"checkChangeHair", [] { GS::checkChangeHair(); }, Cmd_Message::CHANGE_HAIR, {}},
        {"chatTab", [] { GS::chatTab("Bob", "hi"); }, Cmd_Message::CHAT_TAB, Wire().t("Bob").t("hi")},
        {"World_Chanel", [] { GS::World_Chanel(1, "all hands"); }, Cmd_Message::WORLD_CHANEL,
         Wire().b(1).t("all hands")},
        {"Friend list", [] { GS::Friend(GS::FRIEND_LIST, 0); }, Cmd_Message::FRIEND, hex("02 00 00 00 00")},
        {"Friend request", [] { GS::Friend(GS::FRIEND_REQUEST, 123456); }, Cmd_Message::FRIEND, hex("00 00 01 E2 40")},
        {"Party invite", [] { GS::Party(0, 77); }, Cmd_Message::PARTY, hex("00 00 4D")},
        {"Party type 1", [] { GS::Party(1, 77); }, Cmd_Message::PARTY, hex("01")},
        {"Party remove", [] { GS::Party(2, 78); }, Cmd_Message::PARTY, hex("02 00 4E")},
        {"Party type 3", [] { GS::Party(3, 77); }, Cmd_Message::PARTY, hex("03")},
        {"Party accept", [] { GS::Party(4, 79); }, Cmd_Message::PARTY, hex("04 00 4F")},
        {"Party type 5", [] { GS::Party(5, 77); }, Cmd_Message::PARTY, hex("05")},
        {"Party accept join", [] { GS::Party(6, 80); }, Cmd_Message::PARTY, hex("06 00 50")},
        {"Party type 7", [] { GS::Party(7, 77); }, Cmd_Message::PARTY, hex("07")},
        {"Party type 1 ignores an id beyond a short", [] { GS::Party(1, 70000); }, Cmd_Message::PARTY, hex("01")},
        {"ListFromServer", [] { GS::ListFromServer(3, 2, 5); }, Cmd_Message::LIST_FROM_SERVER, hex("03 02 05")},
        {"Show_Player_Info", [] { GS::Show_Player_Info("Bob"); }, Cmd_Message::SHOW_PLAYER_INFO, Wire().t("Bob")},
        {"Move_To_Player drops the type", [] { GS::Move_To_Player(9, 77); }, Cmd_Message::MOVE_TO_PLAYER,
         hex("00 00 00 4D")},
        {"Giaotiep_FormServer", [] { GS::Giaotiep_FormServer(2, 77, 0); }, Cmd_Message::GIAOTIEP_FORMSERVER,
         hex("02 00 4D 00")},
        {"Fight", [] { GS::Fight(GS::FIGHT_REQUEST, 77, GS::TYPE_FIGHT_BATTLE); }, Cmd_Message::FIGHT,
         hex("00 00 4D 01")},
        {"Clan_CMD chat", [] { GS::Clan_CMD(0, "hi", 0, 0); }, Cmd_Message::CLAN, Wire().b(0).t("hi").b(0)},
        {"Clan_CMD kick", [] { GS::Clan_CMD(1, "Bob", 77, 0); }, Cmd_Message::CLAN, Wire().b(1).t("Bob").b(0)},
        {"Clan_CMD donate", [] { GS::Clan_CMD(2, "Bob", 77, 0); }, Cmd_Message::CLAN, Wire().b(2).t("Bob").b(0)},
        {"Clan_CMD rank", [] { GS::Clan_CMD(3, "Bob", 77, 2); }, Cmd_Message::CLAN, Wire().b(3).t("Bob").b(2)},
        {"Clan_CMD leave", [] { GS::Clan_CMD(4, std::nullopt, 77, 0); }, Cmd_Message::CLAN, hex("04")},
        {"Clan_CMD notice", [] { GS::Clan_CMD(5, "notice", 0, 0); }, Cmd_Message::CLAN, Wire().b(5).t("notice").b(0)},
        {"Clan_CMD attribute", [] { GS::Clan_CMD(6, std::nullopt, 1, 2); }, Cmd_Message::CLAN, hex("06 02 01")},
        {"Clan_CMD accept join", [] { GS::Clan_CMD(7, "Bob", 12345, 0); }, Cmd_Message::CLAN,
         Wire().b(7).t("Bob").i(12345)},
        {"Clan_CMD 8", [] { GS::Clan_CMD(8, "x", 1, 1); }, Cmd_Message::CLAN, hex("08")},
        {"Clan_CMD fetch", [] { GS::Clan_CMD(9, "x", 1, 1); }, Cmd_Message::CLAN, hex("09")},
        {"Clan_CMD invite, member id sign-extended", [] { GS::Clan_CMD(10, std::nullopt, -5, 0); }, Cmd_Message::CLAN,
         hex("0A FF FF FF FB")},
        {"Clan_CMD ask to join", [] { GS::Clan_CMD(11, std::nullopt, 300, 0); }, Cmd_Message::CLAN,
         hex("0B 00 00 01 2C")},
        {"Clan_CMD accept invitation", [] { GS::Clan_CMD(12, std::nullopt, 1, 0); }, Cmd_Message::CLAN,
         hex("0C 00 00 00 01")},
        {"Clan_CMD level-up", [] { GS::Clan_CMD(13, "x", 1, 1); }, Cmd_Message::CLAN, hex("0D")},
        {"Clan_CMD crew potion", [] { GS::Clan_CMD(14, std::nullopt, 300, 8); }, Cmd_Message::CLAN, hex("0E 01 2C 08")},
        {"Clan_CMD deposit", [] { GS::Clan_CMD(15, "x", 1, 1); }, Cmd_Message::CLAN, hex("0F")},
        {"Clan_CMD refuse join", [] { GS::Clan_CMD(16, "Bob", 9, 0); }, Cmd_Message::CLAN, Wire().b(16).t("Bob").i(9)},
        {"Clan_CMD refresh members", [] { GS::Clan_CMD(17, "x", 1, 1); }, Cmd_Message::CLAN, hex("11")},
        {"Clan_CMD above 17", [] { GS::Clan_CMD(18, "x", 1, 1); }, Cmd_Message::CLAN, hex("12")},
        {"Clan_CMD negative", [] { GS::Clan_CMD(-3, "x", 1, 1); }, Cmd_Message::CLAN, hex("FD")},
        {"Clan_Fight", [] { GS::Clan_Fight(GS::CLAN_FIGHT_REQUEST_FIGHT_CLAN, 12, 0); }, Cmd_Message::CLAN_FIGHT,
         hex("05 00 0C 00")},
        {"Clan_Fight_List_Mem",
         [] {
             // The body is the type, a count byte and two bytes per id, so 6 with {1, 2} becomes
             // 06 02 00 01 00 02. An empty list is still sent, with count 00; that differs from an
             // absent list, which is dropped.
             GS::Clan_Fight_List_Mem(6, Ids{1, 2});
         },
         Cmd_Message::CLAN_FIGHT, hex("06 02 00 01 00 02")},
        {"Clan_Fight_List_Mem empty", [] { GS::Clan_Fight_List_Mem(6, Ids{}); }, Cmd_Message::CLAN_FIGHT, hex("06 00")},
        {"Sudo_CMD 2", [] { GS::Sudo_CMD(2, "a", 0, 1); }, Cmd_Message::SUDO, Wire().b(2).t("a").b(1)},
        {"Sudo_CMD 6", [] { GS::Sudo_CMD(6, std::nullopt, 3, 2); }, Cmd_Message::SUDO, hex("06 02 03")},
        {"Sudo_CMD 10", [] { GS::Sudo_CMD(10, std::nullopt, 42, 0); }, Cmd_Message::SUDO, hex("0A 00 00 00 2A")},
        {"Sudo_CMD 14", [] { GS::Sudo_CMD(14, std::nullopt, 300, 1); }, Cmd_Message::SUDO, hex("0E 01 2C 01")},
        {"Sudo_CMD chat", [] { GS::Sudo_CMD(15, "hi", 0, 0); }, Cmd_Message::SUDO, Wire().b(15).t("hi").b(0)},
        {"Sudo_CMD kick", [] { GS::Sudo_CMD(16, "Bob", 5, 1); }, Cmd_Message::SUDO, Wire().b(16).t("Bob").b(1)},
        {"Sudo_CMD leave", [] { GS::Sudo_CMD(17, "Bob", 5, 1); }, Cmd_Message::SUDO, hex("11")},
        {"Sudo_CMD accept", [] { GS::Sudo_CMD(18, "Bob", 300, 0); }, Cmd_Message::SUDO, Wire().b(18).t("Bob").i(300)},
        {"Sudo_CMD ask", [] { GS::Sudo_CMD(19, std::nullopt, 42, 0); }, Cmd_Message::SUDO, hex("13 00 00 00 2A")},
        {"Sudo_CMD refuse", [] { GS::Sudo_CMD(20, "Bob", 1, 0); }, Cmd_Message::SUDO, Wire().b(20).t("Bob").i(1)},
        {"Sudo_CMD other", [] { GS::Sudo_CMD(4, "Bob", 1, 0); }, Cmd_Message::SUDO, hex("04")},
        {"Send_Type badge store", [] { GS::Send_Type(Cmd_Message::HUY_HIEU_CLAN_VIP, 1); },
         Cmd_Message::HUY_HIEU_CLAN_VIP, hex("01")},
        {"Send_Sudo", [] { GS::Send_Sudo(2); }, Cmd_Message::SUDO, hex("02")},
        {"get_Info_Clan_Dao", [] { GS::get_Info_Clan_Dao(); }, Cmd_Message::GET_INFO_CLAN_DAO, {}},
        {"PvP", [] { GS::PvP(4); }, Cmd_Message::PVP, hex("04")},
        {"Quick_Chat_Tower", [] { GS::Quick_Chat_Tower(2, 3, 4, "Me"); }, Cmd_Message::UPDATE_TOWER,
         Wire().b(2).b(3).b(4).t("Me")},
        {"Room_Wanted closed", [] { GS::Room_Wanted(-1); }, Cmd_Message::ROOM_WANTED, hex("FF")},
        {"Room_Wanted closed as 255", [] { GS::Room_Wanted(255); }, Cmd_Message::ROOM_WANTED, hex("FF")},
        {"Chest_Wanted", [] { GS::Chest_Wanted(0, 55); }, Cmd_Message::CHEST_WANTED, hex("00 00 37")},
        {"Send_Wanted_Poster", [] { GS::Send_Wanted_Poster(0, -1); }, Cmd_Message::LENH_TRUY_NA, hex("00 FF FF")},
        {"Send_Wanted_Poster_Action", [] { GS::Send_Wanted_Poster_Action(5, 300, 3); }, Cmd_Message::LENH_TRUY_NA,
         hex("05 01 2C 03")},
    };
    // Each row stands for one call and one message. A call that sends two, such as "super" with a
    // matching hair, cannot be a row here and has its own test.
    for (const auto& c : cases) expectSingleMessage(c);
}

// The word "super" in lower case together with hair 772, 773 or 774 sends two messages:
// CHANGE_HAIR with no body, then the chat text itself. The order matters to the test, which checks
// the messages by position.
TEST(SocialRequestTest, SuperWithTheChangingHairAsksForTheHairFirst) {
    // Covers the whole run of matching hairs; 771, the value just below it, is in the table above
    // and sends the chat text alone.
    for (int hair : {772, 773, 774}) {
        SCOPED_TRACE(hair);
        // A new capture for each hair, so the count of two below belongs to this call and not to
        // earlier passes.
        RequestCapture capture;
        GS::chatPopup("super", hair);
        auto sent = capture.sent();
        // Has to be an ASSERT: with fewer than two messages, the indexing below would read past
        // the end of the vector.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].command, Cmd_Message::CHANGE_HAIR);
        EXPECT_TRUE(sent[0].body.empty());
        EXPECT_EQ(sent[1].command, Cmd_Message::CHAT_POPUP);
        // The word is still sent as ordinary chat; the hair request is added to it and does not
        // replace it. Both sides are turned into hex text, so a mismatch prints as readable bytes.
        EXPECT_EQ(hexOf(sent[1].body), hexOf(Wire().t("super")));
    }
}

// Lines that look like commands get no special handling in the client: each leaves as one
// CHAT_POPUP with its text unchanged, including the leading "/" or "ops".
TEST(SocialRequestTest, ModeratorCommandsAreOnlyText) {
    // The last line ends in "super" and is sent with a matching hair below, which shows that the
    // whole text must equal the word; containing it is not enough.
    const char* lines[] = {"ops lockchat Bob", "/kick Bob", "ops unlock all", "admin super"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        RequestCapture capture;
        // Hair 773 would bring a CHANGE_HAIR message first if the text were taken for "super", and
        // the size check would then see two messages.
        GS::chatPopup(line, 773);
        auto sent = capture.sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, Cmd_Message::CHAT_POPUP);
        EXPECT_EQ(hexOf(sent[0].body), hexOf(Wire().t(line)));
    }
}

// Maps a chat text that starts with "et" and a digit to an emotion id of 20 plus the number: "et0"
// gives 20, "et9" 29 and "et14" 34. Text after the number is ignored, so "et12abc" gives 32 and
// "et5 hi" gives 25.
TEST(SocialRequestTest, CheckEmotion) {
    struct Case {
        const char* text;
        // Expected id, or -1 when the text names no emotion.
        int id;
    };
    // The upper edge lies between "et14" and "et15": 14 is read as two digits, while "et15" gives
    // 21, the same as "et1". The prefix must be in lower case and at the very start, so "ET12" and
    // "xet12" give -1. A minus sign, a letter or a non-ASCII character in place of the first digit
    // gives -1 too.
    const Case cases[] = {
        {"et14", 34}, {"et15", 21}, {"et12abc", 32}, {"et10", 30},   {"et13!", 33}, {"et1a", 21},
        {"et1", 21},  {"et0", 20},  {"et9", 29},     {"et5 hi", 25}, {"et", -1},    {"e", -1},
        {"", -1},     {"etx", -1},  {"xet12", -1},   {"ET12", -1},   {"et-1", -1},  {"etá", -1},
    };
    // The text is added to the failure message because all cases share this one line and the loop
    // goes on after a mismatch.
    for (const auto& c : cases) EXPECT_EQ(GS::CheckEmotion(c.text), c.id) << c.text;
}

// A value that does not fit its field must stop the request, since cutting it down would name
// something else: 40000 as a signed two-byte id would read as -25536, and 200 as a signed byte as
// -56. The last string of a row names the request and the argument, so a row also tells which
// check stopped the call, as with the two Giaotiep_FormServer rows.
TEST(SocialRequestTest, RequestsThatDoNotFitAreDropped) {
    // Limits follow the width used for that type, not the argument's position. Sudo_CMD refuses
    // 128 as the id of type 6, where it is one byte, yet sends 300 for type 14, where it is two.
    // Clan_CMD likewise refuses id 40000 for type 14, while types 7 and 10 to 12 write four bytes.
    // An absent text is refused only by types that write it: Clan_CMD 0 and 7 need one, 4 and 10
    // do not. Rows at 128, -129 and 32768 sit one step outside the signed ranges.
    const DropCase cases[] = {
        {"chatPopup without text", [] { GS::chatPopup(std::nullopt, 773); }, "chatPopup: text is absent"},
        {"chatPopup too long", [] { GS::chatPopup(std::string(40000, 'a'), 0); }, "chatPopup: text is too long"},
        {"chatTab without receiver", [] { GS::chatTab(std::nullopt, "hi"); }, "chatTab: receiver name is absent"},
        {"chatTab without message", [] { GS::chatTab("Bob", std::nullopt); }, "chatTab: text is absent"},
        {"World_Chanel", [] { GS::World_Chanel(0, std::nullopt); }, "World_Chanel: text is absent"},
        {"Party id", [] { GS::Party(0, 40000); }, "Party: player id"},
        {"ListFromServer list id", [] { GS::ListFromServer(3, 200, 0); }, "ListFromServer: list id"},
        {"ListFromServer page", [] { GS::ListFromServer(3, 2, 128); }, "ListFromServer: page"},
        {"ListFromServer page before the first", [] { GS::ListFromServer(3, 2, -129); }, "ListFromServer: page"},
        {"Show_Player_Info", [] { GS::Show_Player_Info(std::nullopt); }, "Show_Player_Info: player name is absent"},
        {"Giaotiep_FormServer id", [] { GS::Giaotiep_FormServer(2, 40000, 0); }, "Giaotiep_FormServer: object id"},
        {"Giaotiep_FormServer category", [] { GS::Giaotiep_FormServer(2, 1, 128); },
         "Giaotiep_FormServer: object category"},
        {"Fight", [] { GS::Fight(0, 32768, 0); }, "Fight: player id"},
        {"Clan_CMD without text", [] { GS::Clan_CMD(0, std::nullopt, 0, 0); }, "Clan_CMD: text is absent"},
        {"Clan_CMD rank", [] { GS::Clan_CMD(3, "Bob", 0, 200); }, "Clan_CMD: rank"},
        {"Clan_CMD attribute points", [] { GS::Clan_CMD(6, std::nullopt, 300, 1); }, "Clan_CMD: points"},
        {"Clan_CMD attribute index", [] { GS::Clan_CMD(6, std::nullopt, 1, 300); }, "Clan_CMD: attribute index"},
        {"Clan_CMD potion id", [] { GS::Clan_CMD(14, std::nullopt, 40000, 8); }, "Clan_CMD: id"},
        {"Clan_CMD join without name", [] { GS::Clan_CMD(7, std::nullopt, 1, 0); }, "Clan_CMD: text is absent"},
        {"Clan_Fight crew id", [] { GS::Clan_Fight(5, 40000, 0); }, "Clan_Fight: crew id"},
        {"Clan_Fight_List_Mem without list", [] { GS::Clan_Fight_List_Mem(6, std::nullopt); },
         "Clan_Fight_List_Mem: member list"},
        {"Clan_Fight_List_Mem of 128", [] { GS::Clan_Fight_List_Mem(6, Ids(128, 1)); },
         "Clan_Fight_List_Mem: member count"},
        {"Clan_Fight_List_Mem member id", [] { GS::Clan_Fight_List_Mem(6, Ids{40000}); },
         "Clan_Fight_List_Mem: member id"},
        {"Sudo_CMD without name", [] { GS::Sudo_CMD(18, std::nullopt, 1, 0); }, "Sudo_CMD: text is absent"},
        {"Sudo_CMD rank", [] { GS::Sudo_CMD(16, "Bob", 1, 128); }, "Sudo_CMD: rank"},
        {"Sudo_CMD id byte", [] { GS::Sudo_CMD(6, std::nullopt, 128, 1); }, "Sudo_CMD: id"},
        {"Quick_Chat_Tower name", [] { GS::Quick_Chat_Tower(2, 1, 3, std::nullopt); },
         "Quick_Chat_Tower: own name is absent"},
        {"Quick_Chat_Tower phrase", [] { GS::Quick_Chat_Tower(2, 200, 3, "Me"); }, "Quick_Chat_Tower: phrase index"},
        {"Chest_Wanted", [] { GS::Chest_Wanted(0, 40000); }, "Chest_Wanted: item id"},
        {"Send_Wanted_Poster", [] { GS::Send_Wanted_Poster(2, 40000); }, "Send_Wanted_Poster: id"},
        {"Send_Wanted_Poster_Action", [] { GS::Send_Wanted_Poster_Action(1, -40000, 0); },
         "Send_Wanted_Poster_Action: id"},
    };
    // In the list rows the bad value is found in the count or in an id, after the type is already
    // known, and still no partial message may go out.
    for (const auto& c : cases) expectDropped(c);
}

}  // namespace
