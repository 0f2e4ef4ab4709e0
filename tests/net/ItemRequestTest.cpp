/*
 * Pins the bytes that the item, shop, quest and NPC requests put on the wire. One table pairs
 * calls with the command and body they must produce, and another holds calls with an argument too
 * large or too small for its field, which must be dropped. The remaining tests cover what the
 * tables do not: a shop request that sends two messages in order, the refusal of both when either
 * is bad, and the trace text left in the log.
 */
#include <gtest/gtest.h>

#include "net/Cmd_Message.h"
#include "items/ItemRequests.h"
#include "RequestCapture.h"

namespace {

using namespace requests;
using Level = testsupport::LogCapture::Level;
using GS = ItemRequests;

TEST(ItemRequestTest, EveryItemShopQuestAndNpcRequest) {
    // Bodies list the fields in sending order, high byte first: Chest with 77, 4, 100000 gives 01,
    // 00 4D, 04 and a four-byte amount, 00 01 86 A0. Several rows pin special rules. EventMoon
    // writes 02 even when called with 7. Buy_Item_Potion appends its last argument for shops 116
    // and 118, but not for 117 or 3. Market writes FF for an index of either -1 or 255.
    const RequestCase cases[] = {
        {"shop_NPC without own character", [] { GS::shop_NPC(21); }, Cmd_Message::SHOP_NPC, hex("00 15")},
        {"EventMoon always sends 2", [] { GS::EventMoon(21, 7); }, Cmd_Message::TYPE_NPC_EVENT, hex("00 15 02")},
        {"Buy_Item_Potion ordinary shop", [] { GS::Buy_Item_Potion(3, 500, 10, 4); }, Cmd_Message::BUY_ITEM_POTION,
         hex("03 01 F4 00 0A")},
        {"Buy_Item_Potion shop 116", [] { GS::Buy_Item_Potion(116, 500, 1, 4); }, Cmd_Message::BUY_ITEM_POTION,
         hex("74 01 F4 00 01 04")},
        {"Buy_Item_Potion shop 118", [] { GS::Buy_Item_Potion(118, 2, 3, 7); }, Cmd_Message::BUY_ITEM_POTION,
         hex("76 00 02 00 03 07")},
        {"Buy_Item_Potion shop 117", [] { GS::Buy_Item_Potion(117, 2, 3, 7); }, Cmd_Message::BUY_ITEM_POTION,
         hex("75 00 02 00 03")},
        {"Use_Item", [] { GS::Use_Item(1300, 3); }, Cmd_Message::USE_ITEM, hex("05 14 03")},
        {"Use_Potion", [] { GS::Use_Potion(44); }, Cmd_Message::USE_POTION, hex("00 2C")},
        {"Use_Critter", [] { GS::Use_Critter(12, 900); }, Cmd_Message::EVENT_CRITTER, hex("00 0C 03 84")},
        {"Use_Item_BOX_CHOICE", [] { GS::Use_Item_BOX_CHOICE(88, 4, 2); }, Cmd_Message::USE_ITEM_SELECT_ONE_ON_MORE,
         hex("00 58 04 02")},
        {"Sell_Item", [] { GS::Sell_Item(1, 1300, 3, 25); }, Cmd_Message::SELL_ITEM, hex("01 05 14 03 00 19")},
        {"Chest to the chest", [] { GS::Chest(GS::SET_INVEN_TO_CHEST, 77, 4, 100000); }, Cmd_Message::CHEST,
         hex("01 00 4D 04 00 01 86 A0")},
        {"Chest upgrade", [] { GS::Chest(GS::UPGRADE_CHEST, 0, 0, 0); }, Cmd_Message::CHEST,
         hex("05 00 00 00 00 00 00 00")},
        {"Market buy", [] { GS::Market(GS::MARKET_BUY, 2, 4000, 3, 1); }, Cmd_Message::MARKET,
         hex("00 02 0F A0 03 00 01")},
        {"Market page with no market screen", [] { GS::Market(GS::MARKET_PAGE, -1, 12, 0, 1); }, Cmd_Message::MARKET,
         hex("01 FF 00 0C 00 00 01")},
        {"Market page, none written as 255", [] { GS::Market(GS::MARKET_PAGE, 255, 12, 0, 1); }, Cmd_Message::MARKET,
         hex("01 FF 00 0C 00 00 01")},
        {"Market coin sale", [] { GS::Market(GS::MARKET_SELL_ANY_ITEM_FORM_INVEN, 0, 0, 4, 500); }, Cmd_Message::MARKET,
         hex("0A 00 00 00 04 01 F4")},
        {"Ship", [] { GS::Ship(GS::SHIP_START); }, Cmd_Message::SHIP, hex("01")},
        {"Update_Part_Boat", [] { GS::Update_Part_Boat(); }, Cmd_Message::UPDATE_PART_BOAT, {}},
        {"Send_Pet three fields", [] { GS::Send_Pet(4, 1, 321); }, Cmd_Message::PET, hex("04 01 01 41")},
        {"Send_Pet one field", [] { GS::Send_Pet(3); }, Cmd_Message::PET, hex("03")},
        {"quest", [] { GS::quest(1, 205); }, Cmd_Message::QUEST, hex("01 00 CD")},
    };
    for (const auto& c : cases) expectSingleMessage(c);
}

// The three-argument call also carries a position, so it produces two messages, and the order
// matters: OBJ_MOVE with 640 as 02 80 and 96 as 00 60, then the same two-byte shop body as the
// short form.
TEST(ItemRequestTest, ShopWithOwnCharacterReportsThePositionFirst) {
    RequestCapture capture;
    GS::shop_NPC(21, 640, 96);
    auto sent = capture.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, Cmd_Message::OBJ_MOVE);
    EXPECT_EQ(hexOf(sent[0].body), "02 80 00 60");
    EXPECT_EQ(sent[1].command, Cmd_Message::SHOP_NPC);
    EXPECT_EQ(hexOf(sent[1].body), "00 15");
}

TEST(ItemRequestTest, ShopAndPositionGoTogetherOrNotAtAll) {
    testsupport::LogCapture log;
    RequestCapture capture;
    // Here the NPC id is fine and x is beyond a signed short; in the next call the position is
    // fine and the id is too big. Nothing may be sent in either case, so both messages have to be
    // checked before the first one leaves.
    GS::shop_NPC(21, 40000, 96);
    GS::shop_NPC(70000, 10, 10);
    EXPECT_TRUE(capture.sent().empty());
    // A count of exactly one shows that the second call, whose x is 10, adds no complaint about
    // the position.
    EXPECT_EQ(log.count(Level::Warning, "Obj_Move: x"), 1);
    EXPECT_EQ(log.count(Level::Warning, "shop_NPC: NPC id"), 1);
}

TEST(ItemRequestTest, TraceLines) {
    testsupport::LogCapture log;
    RequestCapture capture;
    GS::Buy_Item_Potion(3, 500, 1, 0);
    // The trace prints the action as its number, so GET_CHEST_TO_INVEN appears as 2, followed by
    // id, category and amount.
    GS::Chest(GS::GET_CHEST_TO_INVEN, 77, 4, 12);
    // The two forms of Send_Pet log differently: three arguments add type and id to the line, one
    // argument logs only the first value.
    GS::Send_Pet(4, 0, 321);
    GS::Send_Pet(3);
    EXPECT_EQ(capture.sent().size(), 4u);
    EXPECT_TRUE(log.has(Level::Info, "Buy_Item_Potion 500"));
    EXPECT_TRUE(log.has(Level::Info, "chestList 2 77 4 12"));
    EXPECT_TRUE(log.has(Level::Info, "Send_Pet>>>>>>>>>>> goilen=4 type = 0 id = 321"));
    EXPECT_TRUE(log.has(Level::Info, "Send_Pet>>>>>>>>>>> goilen=3"));
}

TEST(ItemRequestTest, RequestsThatDoNotFitAreDropped) {
    // Fields are signed, and several rows sit just outside the range: 32768 for a short, -129 and
    // 128 for a byte. Use_Potion(65535) is refused although it would fit an unsigned short. Market
    // index 200 is dropped too, so 255 is a special case and not a sign of an unsigned byte. The
    // last string names the request and the field at fault.
    const DropCase cases[] = {
        {"shop_NPC", [] { GS::shop_NPC(-40000); }, "shop_NPC: NPC id"},
        {"EventMoon", [] { GS::EventMoon(32768, 2); }, "EventMoon: NPC id"},
        {"Buy_Item_Potion id", [] { GS::Buy_Item_Potion(3, 40000, 1, 0); }, "Buy_Item_Potion: item id"},
        {"Buy_Item_Potion typed amount", [] { GS::Buy_Item_Potion(3, 1, 99999, 0); }, "Buy_Item_Potion: amount"},
        {"Buy_Item_Potion category in shop 116", [] { GS::Buy_Item_Potion(116, 1, 1, 300); },
         "Buy_Item_Potion: item category"},
        {"Use_Item", [] { GS::Use_Item(1, -129); }, "Use_Item: item category"},
        {"Use_Potion", [] { GS::Use_Potion(65535); }, "Use_Potion: potion id"},
        {"Use_Critter", [] { GS::Use_Critter(1, 32768); }, "Use_Critter: monster id"},
        {"Use_Item_BOX_CHOICE", [] { GS::Use_Item_BOX_CHOICE(1, 1, 128); }, "Use_Item_BOX_CHOICE: chosen entry"},
        {"Sell_Item count", [] { GS::Sell_Item(0, 1, 3, 40000); }, "Sell_Item: count"},
        {"Chest id", [] { GS::Chest(1, 33000, 4, 1); }, "Chest: item id"},
        {"Chest category", [] { GS::Chest(1, 3, 200, 1); }, "Chest: item category"},
        {"Market index", [] { GS::Market(1, 200, 1, 0, 1); }, "Market: market index"},
        {"Market id", [] { GS::Market(0, 1, 40000, 3, 1); }, "Market: id"},
        {"Market typed amount", [] { GS::Market(10, 0, 5, 3, 50000); }, "Market: value"},
        {"Send_Pet", [] { GS::Send_Pet(4, 1, 32768); }, "Send_Pet: item id"},
        {"quest", [] { GS::quest(1, 40000); }, "quest: quest id"},
    };
    for (const auto& c : cases) expectDropped(c);
}

}  // namespace
