/*
 * Pins the exact command number and body bytes that each event request puts on the wire, using
 * tables of lambdas that are run one at a time by shared helpers. Further tests cover the trace
 * lines and the requests that are refused because an argument is absent or does not fit its field.
 * Card serials and codes get a test of their own, since they must stay out of the log whether the
 * request is sent or dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/Cmd_Message.h"
#include "events/EventRequests.h"
#include "RequestCapture.h"

namespace {

using namespace requests;
using Level = testsupport::LogCapture::Level;
using GS = EventRequests;

// Numbers go high byte first and in the width of their field: 1500 is the short 05 DC, and
// 20000000 is the int 01 31 2D 00. Argument order is not always wire order, as Archi_Daily(5, 1)
// sends 01 05. TaiXiu without a bet sends just its two leading bytes.
TEST(EventRequestTest, EveryEventRewardAndMiniGameRequest) {
    const RequestCase cases[] = {
        {"Daily_Login", [] { GS::Daily_Login(2); }, Cmd_Message::DAILY_LOGIN, hex("02")},
        {"Archi_Daily writes the type first", [] { GS::Archi_Daily(5, 1); }, Cmd_Message::ARCHI_DAILY, hex("01 05")},
        {"cmd_Event", [] { GS::cmd_Event(1); }, Cmd_Message::CMD_EVENT, hex("01")},
        {"cmd_TrangTri", [] { GS::cmd_TrangTri(3, GS::ACTION_DOI_QUA); }, Cmd_Message::TRANG_TRI, hex("03 01")},
        {"Quayso contents", [] { GS::Quayso(GS::QUAY_REQUEST); }, Cmd_Message::QUAY_SO, hex("03")},
        {"QuayWC buy", [] { GS::QuayWC(GS::QUAY_BUY); }, Cmd_Message::QUAY_WC, hex("04")},
        {"Quay_oc_sen", [] { GS::Quay_oc_sen(4); }, Cmd_Message::QUAY_OC_SEN, hex("04")},
        {"Huy_hieu", [] { GS::Huy_hieu(3, 1, 1500); }, Cmd_Message::HUY_HIEU_CLAN_VIP, hex("03 01 05 DC")},
        {"TaiXiu preset bet", [] { GS::TaiXiu(0, 1, 20000000, 0, 1); }, Cmd_Message::EVENT,
         hex("00 01 01 31 2D 00 00 01")},
        {"TaiXiu typed bet", [] { GS::TaiXiu(0, 1, 123456789, 1, 0); }, Cmd_Message::EVENT,
         hex("00 01 07 5B CD 15 01 00")},
        {"TaiXiu totals", [] { GS::TaiXiu(0, 3); }, Cmd_Message::EVENT, hex("00 03")},
        {"VotBanhChung", [] { GS::VotBanhChung(1, 1, 2); }, Cmd_Message::EVENT, hex("01 01 02")},
        {"Buy_Gem", [] { GS::Buy_Gem("SER123", "9876543210"); }, Cmd_Message::BUY_GEM,
         Wire().t("SER123").t("9876543210")},
        {"Send_Nhan_NapTheScr", [] { GS::Send_Nhan_NapTheScr(1, 7); }, Cmd_Message::TICH_LUY_NAP_THE, hex("01 07")},
        {"Send_Nhan_TichTieuScr", [] { GS::Send_Nhan_TichTieuScr(1, 127); }, Cmd_Message::TICH_TIEU, hex("01 7F")},
        {"Send_Nhan_TichLuyCongDon", [] { GS::Send_Nhan_TichLuyCongDon(1, 5000); }, Cmd_Message::TICH_LUY_CONG_DON,
         hex("01 13 88")},
    };
    for (const auto& c : cases) expectSingleMessage(c);
}

TEST(EventRequestTest, TraceLines) {
    testsupport::LogCapture log;
    RequestCapture capture;
    GS::cmd_Event(0);
    GS::QuayWC(2);
    GS::Huy_hieu(2, 0, 17);
    GS::TaiXiu(0, 1, 1000000, 1, 1);
    GS::TaiXiu(0, 2);
    GS::VotBanhChung(1, 1, 3);
    // All six requests must really go out, so a trace line cannot stand for a request that was
    // dropped.
    EXPECT_EQ(capture.sent().size(), 6u);
    EXPECT_TRUE(log.has(Level::Info, "Send event=0"));
    EXPECT_TRUE(log.has(Level::Info, "vao nao>>>>>>>>>>> goilen=2"));
    EXPECT_TRUE(log.has(Level::Info, "QUAY_HUY_HIEU>>>>>>>>>>> goilen=2 type = 0 id = 17"));
    // goilen is the second argument of TaiXiu; the leading 0 does not appear in the trace.
    EXPECT_TRUE(log.has(Level::Info, "Tai Xiu >>>>>>>>>>> goilen=1 tienDatCuoc = 1000000 cua = 1"));
    EXPECT_TRUE(log.has(Level::Info, "Tai Xiu >>>>>>>>>>> goilen=2"));
    EXPECT_TRUE(log.has(Level::Info, "Vot banh >>>>>>>>>>> action=1 status=3"));
}

TEST(EventRequestTest, CardCodesAreNeverLogged) {
    testsupport::LogCapture log;
    RequestCapture capture;
    GS::Buy_Gem("SER-4711", "CODE-0815");
    GS::Buy_Gem("SER-4712", std::nullopt);
    GS::Buy_Gem(std::nullopt, "CODE-0816");
    GS::Buy_Gem("SER-4713", std::string(40000, '7'));
    // Only the first call has both texts at an acceptable length; the other three are dropped,
    // each with its own warning.
    EXPECT_EQ(capture.sent().size(), 1u);
    EXPECT_EQ(log.count(Level::Warning, "Buy_Gem: card code is absent"), 1);
    EXPECT_EQ(log.count(Level::Warning, "Buy_Gem: card serial is absent"), 1);
    EXPECT_EQ(log.count(Level::Warning, "Buy_Gem: card code is too long"), 1);
    // Common beginnings cover all serials and both short codes at once, and a run of sevens would
    // also show up if the long code were logged cut short.
    for (const char* secret : {"SER-47", "CODE-08", "7777777"}) EXPECT_FALSE(log.contains(secret)) << secret;
}

// Each value lies just outside or well outside its field: 128, 300 and -200 do not fit a signed
// byte, 40000 and 50000 do not fit a signed short. Plain narrowing would send another
// valid-looking value, for example 300 as 44.
TEST(EventRequestTest, RequestsThatDoNotFitAreDropped) {
    const DropCase cases[] = {
        {"Archi_Daily", [] { GS::Archi_Daily(128, 1); }, "Archi_Daily: achievement index"},
        {"Huy_hieu", [] { GS::Huy_hieu(3, 1, 40000); }, "Huy_hieu: id"},
        {"Send_Nhan_NapTheScr", [] { GS::Send_Nhan_NapTheScr(1, 300); }, "Send_Nhan_NapTheScr: tier id"},
        {"Send_Nhan_TichTieuScr", [] { GS::Send_Nhan_TichTieuScr(1, -200); }, "Send_Nhan_TichTieuScr: tier id"},
        {"Send_Nhan_TichLuyCongDon", [] { GS::Send_Nhan_TichLuyCongDon(1, 50000); },
         "Send_Nhan_TichLuyCongDon: tier cost"},
    };
    for (const auto& c : cases) expectDropped(c);
}

}  // namespace
