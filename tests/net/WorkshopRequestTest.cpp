/*
 * Pins the wire bytes of the upgrade, rebuild, split, skin, trade and auction requests, and checks
 * that arguments too large for their fields, or absent where needed, stop a request. Each test is
 * a table of small lambdas run through one helper: expectSingleMessage compares command and body,
 * and expectDropped looks for the named complaint. Overloads of rebuild_Item and Upgrade_Skin are
 * chosen by the argument list, so the form of a call in a row is part of what it tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/Cmd_Message.h"
#include "workshop/WorkshopRequests.h"
#include "RequestCapture.h"

namespace {

using namespace requests;
using GS = WorkshopRequests;
using Ids = std::vector<int>;
using Items = std::vector<GS::ObjectKey>;

// Item ids take two bytes, high byte first: 1300 is 05 14, and -1 is FF FF, which stands for no
// charm or no hammer in the rebuild rows. The width of a count depends on the request:
// Upgrade_Super_Item writes 12 as 0C, while Split_Item writes 10 as 00 0A. rebuild_Item with five
// values adds FF FF itself, so its body is as long as the one with a charm.
TEST(WorkshopRequestTest, EveryWorkshopTradeAndAuctionRequest) {
    // Trade picks its fields by type. Types 1 and 6 send a two-byte id, a category byte and a
    // four-byte amount, so 2000000 becomes 00 1E 84 80. Type 2 sends only the text, as a two-byte
    // length and its bytes: "ok" is 00 02 6F 6B. Types 3, 4 and 5 send the type alone, whatever
    // else is passed. ChuyenHoa type 1 leaves out the right item, types 2 and 3 send both. The
    // list forms of Upgrade_Skin put a count byte before the entries.
    const RequestCase cases[] = {
        {"Upgrade_Item start", [] { GS::Upgrade_Item(1, 1300, 0); }, Cmd_Message::UPGRADE_ITEM, hex("01 05 14 00")},
        {"Upgrade_Item heart", [] { GS::Upgrade_Item(15, -1, 0); }, Cmd_Message::UPGRADE_ITEM, hex("0F FF FF 00")},
        {"Upgrade_Super_Item", [] { GS::Upgrade_Super_Item(6, 900, 1, 12); }, Cmd_Message::UPGRADE_SUPER_ITEM,
         hex("06 03 84 01 0C")},
        {"Upgrade_Compass", [] { GS::Upgrade_Compass(14, 901, 2, 1); }, Cmd_Message::UPGRADE_COMPASS,
         hex("0E 03 85 02 01")},
        {"Fruit_Upgrade skill", [] { GS::Fruit_Upgrade(9, 55, 104, 0); }, Cmd_Message::FRUIT_UPGRADE,
         hex("09 00 37 68 00 00")},
        {"rebuild_Item five values ends without a charm", [] { GS::rebuild_Item(1, 1, 1300, 3, 2); },
         Cmd_Message::REBUILD_ITEM, hex("01 01 05 14 03 00 02 FF FF")},
        {"rebuild_Item with a charm", [] { GS::rebuild_Item(1, 7, 1300, 3, 1, 620); }, Cmd_Message::REBUILD_ITEM,
         hex("01 07 05 14 03 00 01 02 6C")},
        {"rebuild_Item_COMPASS with a hammer", [] { GS::rebuild_Item_COMPASS(19, 7, 40, 3, 1, 41); },
         Cmd_Message::REBUILD_ITEM, hex("13 07 00 28 03 00 01 00 29")},
        {"rebuild_Item_COMPASS without", [] { GS::rebuild_Item_COMPASS(19, 7, 40, 3, 1, -1); },
         Cmd_Message::REBUILD_ITEM, hex("13 07 00 28 03 00 01 FF FF")},
        {"Split_Item join", [] { GS::Split_Item(1, 1, 800, 4, 10); }, Cmd_Message::SPLIT_ITEM,
         hex("01 01 03 20 04 00 0A")},
        {"ChuyenHoa type 1, left only", [] { GS::ChuyenHoa(1, 10, 11); }, Cmd_Message::CHUYEN_HOA, hex("01 00 0A")},
        {"ChuyenHoa type 2", [] { GS::ChuyenHoa(2, 10, 11); }, Cmd_Message::CHUYEN_HOA, hex("02 00 0A 00 0B")},
        {"ChuyenHoa type 3", [] { GS::ChuyenHoa(3, 10, 11); }, Cmd_Message::CHUYEN_HOA, hex("03 00 0A 00 0B")},
        {"Hanh_Trinh", [] { GS::Hanh_Trinh(2, 1500); }, Cmd_Message::HANH_TRINH, hex("02 05 DC")},
        {"Upgrade_Skin put in", [] { GS::Upgrade_Skin(1, 3, 700, 0, 1); }, Cmd_Message::UPGRADE_SKIN,
         hex("01 03 02 BC 00 01")},
        {"Upgrade_Skin question", [] { GS::Upgrade_Skin(4, 700); }, Cmd_Message::UPGRADE_SKIN, hex("04 02 BC")},
        // clang-format off
        {"Upgrade_Skin item list", [] { GS::Upgrade_Skin(2, Items{{700, 3}, {12, 4}}); }, Cmd_Message::UPGRADE_SKIN,
         hex("02 02 02 BC 03 00 0C 04")},
        {"Upgrade_Skin costume and luck materials", [] { GS::Upgrade_Skin(6, 700, Ids{1, 2, 3, 4}); },
         // clang-format on
         Cmd_Message::UPGRADE_SKIN, hex("06 02 BC 04 00 01 00 02 00 03 00 04")},
        {"Trade item", [] { GS::Trade(1, 1300, 3, 1, std::nullopt); }, Cmd_Message::TRADE,
         hex("01 05 14 03 00 00 00 01")},
        {"Trade money", [] { GS::Trade(1, 0, 6, 2000000, std::nullopt); }, Cmd_Message::TRADE,
         hex("01 00 00 06 00 1E 84 80")},
        {"Trade chat", [] { GS::Trade(2, 0, 0, 0, "ok"); }, Cmd_Message::TRADE, hex("02 00 02 6F 6B")},
        {"Trade lock", [] { GS::Trade(3, 99, 9, 9, "ignored"); }, Cmd_Message::TRADE, hex("03")},
        {"Trade accept", [] { GS::Trade(4, 0, 0, 0, std::nullopt); }, Cmd_Message::TRADE, hex("04")},
        {"Trade cancel", [] { GS::Trade(5, 0, 0, 0, std::nullopt); }, Cmd_Message::TRADE, hex("05")},
        {"Trade invite", [] { GS::Trade(6, 77, 0, 0, std::nullopt); }, Cmd_Message::TRADE,
         hex("06 00 4D 00 00 00 00 00")},
        {"Send_Type opens the auction", [] { GS::Send_Type(Cmd_Message::DAU_GIA, 0); }, Cmd_Message::DAU_GIA,
         hex("00")},
        {"Send_Type badge store", [] { GS::Send_Type(Cmd_Message::HUY_HIEU_CLAN_VIP, 1); },
         Cmd_Message::HUY_HIEU_CLAN_VIP, hex("01")},
        {"Send_Type_ID bid", [] { GS::Send_Type_ID(Cmd_Message::DAU_GIA, 1, 44); }, Cmd_Message::DAU_GIA, hex("01 2C")},
    };
    for (const auto& c : cases) expectSingleMessage(c);
}

// GS::ObjectList{} and GS::IdList{} mean that no list was given, which is refused; their types
// also select the Upgrade_Skin overload under test.
TEST(WorkshopRequestTest, RequestsThatDoNotFitAreDropped) {
    const DropCase cases[] = {
        {"Upgrade_Item", [] { GS::Upgrade_Item(2, 40000, 1); }, "Upgrade_Item: item id"},
        {"Upgrade_Super_Item typed count", [] { GS::Upgrade_Super_Item(6, 1, 1, 300); }, "Upgrade_Super_Item: count"},
        {"Upgrade_Compass typed count", [] { GS::Upgrade_Compass(5, 1, 1, 128); }, "Upgrade_Compass: count"},
        {"Fruit_Upgrade stack count", [] { GS::Fruit_Upgrade(17, 1, 3, 40000); }, "Fruit_Upgrade: count"},
        {"rebuild_Item item id", [] { GS::rebuild_Item(1, 1, 32768, 3, 1); }, "rebuild_Item: item id"},
        {"rebuild_Item typed count", [] { GS::rebuild_Item(1, 1, 1, 3, 70000); }, "rebuild_Item: count"},
        {"rebuild_Item charm", [] { GS::rebuild_Item(1, 7, 1, 3, 1, 40000); }, "rebuild_Item: charm id"},
        {"rebuild_Item_COMPASS hammer", [] { GS::rebuild_Item_COMPASS(19, 7, 1, 3, 1, -40000); },
         "rebuild_Item_COMPASS: hammer id"},
        {"Split_Item count", [] { GS::Split_Item(1, 1, 1, 4, 32768); }, "Split_Item: count"},
        {"ChuyenHoa right id", [] { GS::ChuyenHoa(2, 1, 40000); }, "ChuyenHoa: right item id"},
        {"Hanh_Trinh", [] { GS::Hanh_Trinh(2, 40000); }, "Hanh_Trinh: item id"},
        {"Upgrade_Skin slot", [] { GS::Upgrade_Skin(1, 3, 1, 200, 1); }, "Upgrade_Skin: slot"},
        {"Upgrade_Skin without list", [] { GS::Upgrade_Skin(2, GS::ObjectList{}); }, "Upgrade_Skin: item list"},
        {"Upgrade_Skin of 128 items",
         [] {
             // One more than the 127 that a signed count byte can hold. The entry {1, 3} fits its
             // fields, so the count is the only reason to refuse.
             GS::Upgrade_Skin(2, Items(128, GS::ObjectKey{1, 3}));
         },
         "Upgrade_Skin: item count"},
        {"Upgrade_Skin without ids", [] { GS::Upgrade_Skin(6, 1, GS::IdList{}); }, "Upgrade_Skin: item list"},
        {"Upgrade_Skin item id",
         [] {
             // The first id is valid, so the row passes only if later ids are checked as well. Cut
             // to two bytes, 70000 would become 4464, another item's id.
             GS::Upgrade_Skin(6, 1, Ids{1, 70000});
         },
         "Upgrade_Skin: item id"},
        {"Trade chat without text", [] { GS::Trade(2, 0, 0, 0, std::nullopt); }, "Trade: text is absent"},
        {"Trade id", [] { GS::Trade(1, 40000, 3, 1, std::nullopt); }, "Trade: id"},
        {"Trade category", [] { GS::Trade(6, 1, 300, 0, std::nullopt); }, "Trade: category"},
        // A wrapped row id would bid on, buy out or claim another row.
        {"Send_Type_ID row 300", [] { GS::Send_Type_ID(Cmd_Message::DAU_GIA, 1, 300); }, "Send_Type_ID: row id"},
        {"Send_Type_ID row 128", [] { GS::Send_Type_ID(Cmd_Message::DAU_GIA, 3, 128); }, "Send_Type_ID: row id"},
        {"Send_Type_ID negative row", [] { GS::Send_Type_ID(Cmd_Message::DAU_GIA, 2, -129); }, "Send_Type_ID: row id"},
    };
    // The auction rows show the cost of cutting a value down: row 300 in one byte is 2C, exactly
    // what the bid on row 44 sends in the test above. Rows 128 and -129 are the first values
    // outside a signed byte on either side.
    for (const auto& c : cases) expectDropped(c);
}

}  // namespace
