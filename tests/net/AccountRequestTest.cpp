/*
 * Checks each request builder by running it and comparing what reaches the session with a
 * hand-written body, byte for byte. RequestCase entries go to expectSingleMessage, which takes a
 * name, a call, the expected command and the body; DropCase entries go to expectDropped, which
 * takes the text that names the refused field. Calls made outside those tables are watched through
 * RequestCapture and LogCapture objects living in the test's scope. The builders read static state
 * such as device, zoom, graphics mode and preselected character, so a test sets what it depends on
 * before it calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/ListChar_Screen.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "account/AccountRequests.h"
#include "net/Session_ME.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "base/ClientConfig.h"
#include "base/ClientDiagnostics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "support/CanvasFakes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "RequestCapture.h"

namespace {

using namespace requests;
using Level = platform::EngineLog::Level;
using GS = AccountRequests;

// The device, zoom and preselection that the login and image-pack requests read.
class AccountRequestTest : public ::testing::Test {
protected:
    // Zoom 2 is the baseline behind the 02 zoom bytes expected below; a test that needs another
    // zoom overwrites it before its first call.
    void SetUp() override { mGraphics::zoomLevel = 2; }

    static Bytes loginTail() { return Wire().t("1.2.9"); }
};

TEST_F(AccountRequestTest, LoginCarriesTheFieldsInTheServersOrder) {
    // Type 0, user "abc", a six-letter password, zoom 2, no preselected character.
    Bytes body = hex("00  00 03 61 62 63  00 06 70 61 73 73 77 64  02  00 05 31 2E 32 2E 39  02  FF  00 00");
    // The identification is appended from the constant instead of being spelled in hex, so
    // changing the constant does not break this test. A text travels as a two-byte big-endian
    // length and then its bytes: "abc" is 00 03 61 62 63, and the empty text just before the
    // identification is 00 00. The FF byte is the preselected character -1.
    Wire ident;
    ident.t(GS::CLIENT_IDENTIFICATION);
    body.insert(body.end(), ident.bytes.begin(), ident.bytes.end());
    expectSingleMessage({"login example", [] { GS::Login("abc", "passwd", 0); }, Cmd_Message::LOGIN, body});
}

TEST_F(AccountRequestTest, LoginEndsWithTheConfiguredIdentification) {
    // The configuration is read from the command line at reload, so set and reload must come as a
    // pair. The second pair, without the option, shows the fallback to the constant and also
    // leaves the default in place for later tests.
    platform::CommandLine::set(std::vector<std::string>{"corvessa", "--set", "client_identification=Test Build 7"});
    ClientConfig::reload();
    EXPECT_EQ(GS::clientIdentification(), "Test Build 7");
    platform::CommandLine::set(std::vector<std::string>{"corvessa"});
    ClientConfig::reload();
    EXPECT_EQ(GS::clientIdentification(), GS::CLIENT_IDENTIFICATION);
}

TEST_F(AccountRequestTest, LoginZoomDeviceAndPreselection) {
    struct Case {
        const char* name;
        int8_t device;
        bool superLow;
        int zoom;
        int8_t preselected;
        int zoomByte;
    };
    // The last column is the zoom byte expected on the wire. Super-low graphics gives 0 even on
    // iOS, both iOS devices give 4 whatever the drawing zoom is, and the other devices send the
    // drawing zoom itself. In the first row drawing zoom 3 gives 3; in the second iOS with drawing
    // zoom 1 still gives 4.
    const Case cases[] = {
        {"desktop zoom 3", GameMidlet::PC, false, 3, 2, 3},
        {"iOS sends its own zoom", GameMidlet::IOS, false, 1, 0, 4},
        {"iOS store too", GameMidlet::IOS_STORE, false, 2, -1, 4},
        {"super-low graphics wins", GameMidlet::IOS, true, 2, -1, 0},
        {"android uses the drawing zoom", GameMidlet::ANDROID, false, 4, 5, 4},
    };
    // All four statics are assigned on each pass, so no row inherits a value from the row before
    // it.
    for (const auto& c : cases) {
        GameMidlet::DEVICE = c.device;
        CanvasDisplay::isSuperLowGraphic = c.superLow;
        mGraphics::zoomLevel = c.zoom;
        ListChar_Screen::IndexCharSelected = c.preselected;
        // Field order is the contract here, since nothing in the body labels its fields: type,
        // user, password, zoom, version text, device, preselected character, an empty text,
        // identification. The password in this case is empty and is sent as a zero-length text; an
        // empty password is valid, unlike an absent one.
        Bytes body = Wire()
                         .b(1)
                         .t("quick")
                         .t("")
                         .b(c.zoomByte)
                         .t("1.2.9")
                         .b(c.device)
                         .b(c.preselected)
                         .t("")
                         .t(GS::CLIENT_IDENTIFICATION);
        expectSingleMessage({c.name, [] { GS::Login("quick", "", 1); }, Cmd_Message::LOGIN, body});
    }
}

TEST_F(AccountRequestTest, LoginTraceNamesTheTypeAndLengthOnly) {
    testsupport::LogCapture log;
    RequestCapture capture;
    // The logged length counts characters, not bytes: "Thảo" is 4 characters but 6 bytes in UTF-8,
    // and the trace must say 4.
    GS::Login("Thảo", "hunter22", 0);
    ASSERT_EQ(capture.sent().size(), 1u);
    EXPECT_TRUE(log.has(Level::Info, "login request type=0 userLength=4"));
    EXPECT_FALSE(log.contains("Thảo"));
    EXPECT_FALSE(log.contains("hunter22"));
}

TEST_F(AccountRequestTest, LoginThatCannotBeBuiltIsReportedAndNotSent) {
    // The folder must exist and be set as the override before anything is reported, because both
    // captures below are opened on it. The override is cleared last, after the captures have gone
    // out of scope.
    testsupport::TempDir dir;
    platform::DataFolder::setOverride(dir.path());
    ClientDiagnostics::ResetForTests();
    {
        testsupport::LogCapture log(dir.path());
        RequestCapture capture;
        // std::nullopt stands for a password that was not supplied. The builder has to report it
        // by field name and send nothing, and the user name given in the same call must stay out
        // of the log.
        GS::Login("someone", std::nullopt, 0);
        EXPECT_TRUE(capture.sent().empty());
        EXPECT_TRUE(log.contains("EXCEPTION Build login request"));
        EXPECT_TRUE(log.contains("Login: password is absent"));
        EXPECT_FALSE(log.contains("someone"));
    }
    // Resetting between the two blocks keeps the reports of the first failure from influencing
    // what the second one logs.
    ClientDiagnostics::ResetForTests();
    {
        testsupport::LogCapture log(dir.path());
        RequestCapture capture;
        // A text length has to fit a signed short, at most 32767, so 40000 characters cannot be
        // written. Looking for a run of eight letters also catches a log line that quotes just a
        // part of the password.
        const std::string secret(40000, 'k');
        GS::Login("someone", secret, 0);
        EXPECT_TRUE(capture.sent().empty());
        EXPECT_TRUE(log.contains("Login: password is too long"));
        EXPECT_FALSE(log.contains("kkkkkkkk"));
    }
    ClientDiagnostics::ResetForTests();
    platform::DataFolder::clearOverride();
}

TEST_F(AccountRequestTest, EveryAccountConnectionAndDataRequest) {
    // send_GPS takes no arguments and reads these two statics, which are sent as texts and not as
    // numbers.
    GameMidlet::LONG = "105.85";
    GameMidlet::LAT = "21.03";
    // This replaces the zoom from SetUp and is the source of the 03 expected from
    // Request_Image_Android in the table.
    mGraphics::zoomLevel = 3;
    // The load_image rows pin down how id and base become one short. Normally they are added: 15 +
    // 1000 = 1015. With base 10000, ids up to 9999 are added as usual (9999 gives 19999), while
    // ids from 10000 up get 16000 added instead, so 10000 gives 26000 and 10005 gives 26005. The
    // highest sum that fits is 767 + 32000 = 32767, sent as 7F FF. Negative values go out in two's
    // complement, so effect id -2 is FF FE.
    const RequestCase cases[] = {
        {"CheckVersion", [] { GS::CheckVersion(); }, Cmd_Message::CHECK_DATA_VERSION, {}},
        {"Register", [] { GS::Register("user1", "pw"); }, Cmd_Message::REGISTER, Wire().t("user1").t("pw")},
        {"RegisterNew, no count",
         [] {
             // RegisterNew writes its texts one after another with no count in front, so the
             // receiver has to know how many to expect. An empty text still takes its two length
             // bytes, and an empty list gives an empty body.
             GS::RegisterNew(std::vector<std::string>{"an", "", "Nguyễn"});
         },
         Cmd_Message::REGISTER_NEW, Wire().t("an").t("").t("Nguyễn")},
        {"RegisterNew of no fields",
         [] { GS::RegisterNew(std::vector<std::string>{}); },
         Cmd_Message::REGISTER_NEW,
         {}},
        {"Select_Char", [] { GS::Select_Char(513, 1, 513); }, Cmd_Message::SELECT_CHAR, Wire().s(513).b(1).s(513)},
        {"Create_Char", [] { GS::Create_Char("Hải", 2, 14, 771); }, Cmd_Message::CREATE_CHAR,
         Wire().t("Hải").b(2).s(14).s(771)},
        {"Del_Char restores", [] { GS::Del_Char(1, 700); }, Cmd_Message::DEL_CHAR, Wire().b(1).s(700)},
        {"BeginGame", [] { GS::BeginGame(); }, Cmd_Message::BEGIN_GAME, {}},
        {"get_DATA skills", [] { GS::get_DATA(GS::DATA_SKILL); }, Cmd_Message::GET_DATA, hex("03")},
        {"get_DATA hair effects", [] { GS::get_DATA(GS::DATA_EFF_HAIR); }, Cmd_Message::GET_DATA, hex("1F")},
        {"Send_Data_List_Server", [] { GS::Send_Data_List_Server(GS::DATA_LIST_MONSTER_CRITTER); },
         Cmd_Message::DATA_LIST_SERVER, hex("02")},
        {"Send_Data_List_Server negative kind", [] { GS::Send_Data_List_Server(GS::DATA_LIST_POTION_KHAM); },
         Cmd_Message::DATA_LIST_SERVER, hex("F9")},
        {"GetTemplate special attack", [] { GS::GetTemplate(96, 1234); }, Cmd_Message::CMD_GET_TEMPLATE,
         hex("60 04 D2")},
        {"load_image part", [] { GS::load_image(5, 10000); }, Cmd_Message::LOAD_IMAGE, Wire().s(10005)},
        {"load_image second part range", [] { GS::load_image(10005, 10000); }, Cmd_Message::LOAD_IMAGE,
         Wire().s(26005)},
        {"load_image monster", [] { GS::load_image(15, 1000); }, Cmd_Message::LOAD_IMAGE, Wire().s(1015)},
        {"load_image last first-range part", [] { GS::load_image(9999, 10000); }, Cmd_Message::LOAD_IMAGE,
         Wire().s(19999)},
        {"load_image first second-range part", [] { GS::load_image(10000, 10000); }, Cmd_Message::LOAD_IMAGE,
         Wire().s(26000)},
        {"load_image highest id", [] { GS::load_image(767, 32000); }, Cmd_Message::LOAD_IMAGE, hex("7F FF")},
        {"getDataPart", [] { GS::getDataPart(300); }, Cmd_Message::GET_DATA_PART, hex("01 2C")},
        {"getDataInfoPotion", [] { GS::getDataInfoPotion(7); }, Cmd_Message::GET_DATA_INFO_POTION, hex("00 07")},
        {"getDataEffAuto", [] { GS::getDataEffAuto(-2); }, Cmd_Message::EFF_AUTO, hex("FF FE")},
        {"getDataSkillEFf", [] { GS::getDataSkillEFf(0, 512); }, Cmd_Message::GET_BYTE_DATA_EFF, hex("00 02 00")},
        {"Request_Image_Android", [] { GS::Request_Image_Android(); }, Cmd_Message::REQUEST_IMAGE_ANDROID, hex("03")},
        {"Save_RMS_Server ask", [] { GS::Save_RMS_Server(0, 3, nullptr); }, Cmd_Message::SAVE_RMS, hex("00 03")},
        {"Save_RMS_Server store", [] { GS::Save_RMS_Server(1, 8, std::make_shared<std::vector<int8_t>>(1, 2)); },
         Cmd_Message::SAVE_RMS, hex("01 08 00 01 02")},
        {"Save_RMS_Server empty data", [] { GS::Save_RMS_Server(1, 8, std::make_shared<std::vector<int8_t>>()); },
         Cmd_Message::SAVE_RMS, hex("01 08 00 00")},
        {"Save_RMS_Server signed data",
         [] {
             // The inner vector is spelled out because make_shared cannot deduce its argument from
             // a braced list. The body is the store flag 01, setting 06, a two-byte count 00 03
             // and the raw values: -1 is FF, 127 is 7F, -128 is 80. In the ask case above, with no
             // data at all, the count is left out too.
             GS::Save_RMS_Server(1, 6, std::make_shared<std::vector<int8_t>>(std::vector<int8_t>{-1, 127, -128}));
         },
         Cmd_Message::SAVE_RMS, hex("01 06 00 03 FF 7F 80")},
        {"reDisconectWhy", [] { GS::reDisconectWhy(); }, Cmd_Message::DISCONNECT_WHY, {}},
        {"send_GPS", [] { GS::send_GPS(); }, Cmd_Message::GPS_GIFTCODE, Wire().t("105.85").t("21.03")},
        {"Choice_Dialog_server", [] { GS::Choice_Dialog_server(300, 2); }, Cmd_Message::DIALOG_SERVER, hex("01 2C 02")},
        {"Dynamic_Menu", [] { GS::Dynamic_Menu(12, 3, 1); }, Cmd_Message::DYNAMIC_MENU, hex("00 0C 03 01")},
        {"InputServer example",
         [] {
             // Unlike RegisterNew, this request carries a count: form id 00 07, count 02, then "a"
             // as 00 01 61 and the empty text as 00 00.
             GS::InputServer(7, std::vector<std::string>{"a", ""});
         },
         Cmd_Message::INPUT_SERVER, hex("00 07 02 00 01 61 00 00")},
        {"InputServer of no fields", [] { GS::InputServer(7, std::vector<std::string>{}); }, Cmd_Message::INPUT_SERVER,
         hex("00 07 00")},
    };
    for (const auto& c : cases) expectSingleMessage(c);
}

TEST_F(AccountRequestTest, TheImagePackZoomIgnoresSuperLowGraphics) {
    // The same flag makes a login send zoom 0. The image pack request must ignore it and still ask
    // for real pictures: 02 from the drawing zoom, then 04 once the device is iOS.
    CanvasDisplay::isSuperLowGraphic = true;
    mGraphics::zoomLevel = 2;
    expectSingleMessage(
        {"desktop", [] { GS::Request_Image_Android(); }, Cmd_Message::REQUEST_IMAGE_ANDROID, hex("02")});
    GameMidlet::DEVICE = GameMidlet::IOS;
    expectSingleMessage({"iOS", [] { GS::Request_Image_Android(); }, Cmd_Message::REQUEST_IMAGE_ANDROID, hex("04")});
}

TEST_F(AccountRequestTest, RequestsThatDoNotFitAreDropped) {
    // Most numbers lie just outside the range of their wire type, such as 32768 and -32769 for a
    // short or 128 and -129 for a byte. Others would turn into a plausible wrong value if cut down
    // silently: 65536 + 5 would become template 5, and class 300 would become 44. In the last row
    // each text of 30000 fits by itself, but the whole body would be 2 + 1 + 3 * 30002 = 90009
    // bytes, more than a frame can carry.
    const DropCase cases[] = {
        {"Register without password", [] { GS::Register("u", std::nullopt); }, "Register: password is absent"},
        {"Register without user", [] { GS::Register(std::nullopt, "p"); }, "Register: user is absent"},
        {"RegisterNew without values", [] { GS::RegisterNew(std::nullopt); }, "RegisterNew: values are absent"},
        {"Select_Char id beyond a short", [] { GS::Select_Char(40000, 1, 1); }, "Select_Char: character id"},
        {"Select_Char second id", [] { GS::Select_Char(1, 1, -32769); }, "Select_Char: second character id"},
        {"Create_Char without name", [] { GS::Create_Char(std::nullopt, 1, 1, 1); }, "Create_Char: name is absent"},
        {"Create_Char class beyond a byte", [] { GS::Create_Char("a", 300, 1, 1); }, "Create_Char: class"},
        {"Create_Char hair beyond a short", [] { GS::Create_Char("a", 1, 1, 70000); }, "Create_Char: hair"},
        {"Del_Char", [] { GS::Del_Char(1, 32768); }, "Del_Char: character id"},
        {"GetTemplate", [] { GS::GetTemplate(1, 65536 + 5); }, "GetTemplate: id"},
        {"getDataPart", [] { GS::getDataPart(-40000); }, "getDataPart: part id"},
        {"getDataInfoPotion", [] { GS::getDataInfoPotion(33000); }, "getDataInfoPotion: text index"},
        {"getDataEffAuto", [] { GS::getDataEffAuto(99999); }, "getDataEffAuto: effect id"},
        {"getDataSkillEFf", [] { GS::getDataSkillEFf(0, 32768); }, "getDataSkillEFf: effect id"},
        {"load_image beyond a short", [] { GS::load_image(32767, 24000); }, "load_image: image id"},
        {"load_image second part range", [] { GS::load_image(22768, 10000); }, "load_image: image id"},
        {"load_image far below", [] { GS::load_image(-40000, 0); }, "load_image: image id"},
        {"Save_RMS_Server setting id", [] { GS::Save_RMS_Server(1, 200, nullptr); }, "Save_RMS_Server: setting id"},
        {"Save_RMS_Server data beyond a short count",
         [] { GS::Save_RMS_Server(1, 6, std::make_shared<std::vector<int8_t>>(40000, 1)); },
         "Save_RMS_Server: data length"},
        {"Choice_Dialog_server dialog id", [] { GS::Choice_Dialog_server(40000, 1); },
         "Choice_Dialog_server: dialog id"},
        {"Choice_Dialog_server entry beyond a byte", [] { GS::Choice_Dialog_server(1, 200); },
         "Choice_Dialog_server: chosen entry"},
        {"Dynamic_Menu NPC", [] { GS::Dynamic_Menu(70000, 1, 1); }, "Dynamic_Menu: NPC id"},
        {"Dynamic_Menu menu id", [] { GS::Dynamic_Menu(1, 128, 1); }, "Dynamic_Menu: menu id"},
        {"Dynamic_Menu entry", [] { GS::Dynamic_Menu(1, 1, -129); }, "Dynamic_Menu: chosen entry"},
        {"InputServer without values", [] { GS::InputServer(7, std::nullopt); }, "InputServer: values are absent"},
        {"InputServer form id", [] { GS::InputServer(32768, std::vector<std::string>{"a"}); }, "InputServer: form id"},
        {"InputServer of 128 values", [] { GS::InputServer(7, std::vector<std::string>(128, "x")); },
         "InputServer: value count"},
        {"InputServer too long a value", [] { GS::InputServer(7, std::vector<std::string>{std::string(32768, 'x')}); },
         "InputServer: value is too long"},
        {"InputServer beyond one frame",
         [] { GS::InputServer(7, std::vector<std::string>(3, std::string(30000, 'x'))); }, "InputServer: body"},
    };
    for (const auto& c : cases) expectDropped(c);
}

TEST_F(AccountRequestTest, DroppedRequestsNeverLogTheirTexts) {
    testsupport::LogCapture log;
    RequestCapture capture;
    // Each of the three calls mixes harmless-looking texts with one that is too long. The short
    // ones are accepted before the long one is refused, so this is where they could slip into the
    // warning. One warning is expected per dropped call.
    GS::Register("visible-user", std::string(40000, 's'));
    GS::InputServer(3, std::vector<std::string>{"my secret answer", std::string(40000, 'q')});
    GS::RegisterNew(std::vector<std::string>{"Đào Thị Mơ", "0912345678", std::string(40000, 'r')});
    EXPECT_TRUE(capture.sent().empty());
    EXPECT_EQ(log.count(Level::Warning, ""), 3);
    EXPECT_FALSE(log.contains("visible-user"));
    EXPECT_FALSE(log.contains("sssss"));
    EXPECT_FALSE(log.contains("my secret answer"));
    EXPECT_FALSE(log.contains("0912345678"));
}

TEST_F(AccountRequestTest, SelectionWaitsOutItsGuard) {
    GameCanvas canvas;
    // The guard counts canvas ticks, which run only with a screen to update.
    canvasfake::CallLog log;
    // canvasfake::Screen stands in for a real screen so that update() has something to run. The
    // screen pointer is static and is cleared at the end, so that the fake does not stay current
    // for the next test.
    auto screen = std::make_shared<canvasfake::Screen>(log, "screen");
    CanvasScreens::currentScreen = screen;
    RequestCapture capture;
    // A choice that is sent sets the counter to 100. While the counter is above 0, another
    // Select_Char is swallowed without a message, so one tap cannot turn into two selections.
    GS::Select_Char(9, 1, 9);
    EXPECT_EQ(GameCanvas::tickSelectChar, 100);
    GS::Select_Char(9, 0, 9);  // the landing of the jump, right after the choice
    EXPECT_EQ(capture.sent().size(), 1u);
    // After 99 ticks the counter stands at 1, so the guard still holds and the sent count stays at
    // 1. The next tick brings it to 0 and opens it.
    for (int i = 0; i < 99; ++i) canvas.update();
    GS::Select_Char(9, 0, 9);
    EXPECT_EQ(capture.sent().size(), 1u);
    canvas.update();
    EXPECT_EQ(GameCanvas::tickSelectChar, 0);
    // One tick more than needed shows that the counter stops at 0 instead of going on to -1.
    canvas.update();
    EXPECT_EQ(GameCanvas::tickSelectChar, 0);
    GS::Select_Char(9, 0, 9);
    auto sent = capture.sent();
    ASSERT_EQ(sent.size(), 2u);
    // Two-byte id, one-byte action, two-byte second id: 00 09, 00, 00 09. The second message is
    // the last call, made after the guard had run out.
    EXPECT_EQ(hexOf(sent[1].body), "00 09 00 00 09");
    CanvasScreens::currentScreen.reset();
}

TEST_F(AccountRequestTest, ADroppedSelectionDoesNotArmTheGuard) {
    testsupport::LogCapture log;
    RequestCapture capture;
    // 50000 does not fit a short, so nothing is sent. Arming the guard anyway would block the
    // player's next valid choice for 100 ticks.
    GS::Select_Char(50000, 1, 50000);
    EXPECT_EQ(GameCanvas::tickSelectChar, 0);
    GS::Select_Char(5, 1, 5);
    EXPECT_EQ(capture.sent().size(), 1u);
}

TEST_F(AccountRequestTest, TraceLines) {
    testsupport::LogCapture log;
    RequestCapture capture;
    GS::get_DATA(GS::DATA_MONSTER);
    GS::Register("u", "p");
    // The trace shows the id after the base has been added, 15 + 3000 = 3015, which is the number
    // the server sees.
    GS::load_image(15, 3000);
    EXPECT_TRUE(log.has(Level::Info, "getdata=15"));
    EXPECT_TRUE(log.has(Level::Info, "đang ky day"));
    EXPECT_TRUE(log.has(Level::Info, "REQUEST LOAD_IMAGE 3015"));
    EXPECT_EQ(capture.sent().size(), 3u);
}

TEST_F(AccountRequestTest, TheBuilderIsOneObjectOnTheSession) {
    EXPECT_EQ(&GS::gI(), &GS::gI());
    // The cast gives the session's address as an ISession, so both sides of the comparison have
    // the same pointer type.
    EXPECT_EQ(GS::gI().session, static_cast<ISession*>(&Session_ME::gI()));
    // Calls through the singleton reach the same requests.
    RequestCapture capture;
    GS::CheckVersion();
    // Calling through the instance and calling by class name must lead to the same function and
    // the same session; 1 + 2000 = 2001 is 07 D1.
    GS::gI().load_image(1, 2000);
    auto sent = capture.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, Cmd_Message::CHECK_DATA_VERSION);
    EXPECT_EQ(hexOf(sent[1].body), "07 D1");
}

}  // namespace
