/*
 * Pins the wire bytes of the movement, combat, map and character requests and the inputs that stop
 * them. Most cases are table rows passed to expectSingleMessage or expectDropped. An attack
 * without targets and the dungeon list have tests of their own: the first must stay silent in the
 * log too, and the second depends on the static ReadMessenge::IDDialogPhoBang, which a test has to
 * set before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/Cmd_Message.h"
#include "world/WorldRequests.h"
#include "net/ReadMessenge.h"
#include "RequestCapture.h"

namespace {

using namespace requests;
using GS = WorldRequests;
using Ids = std::vector<int>;

// Most ids take two bytes, high byte first, and may be negative: char_info(-5) sends FF FB.
// Requests without arguments send an empty body, written {} in the rows.
TEST(WorldRequestTest, EveryWorldMovementCombatAndCharacterRequest) {
    // Check_List_Pho_Bang takes this id from the static, not from its caller. 515 is 02 03 in hex,
    // which gives the two different bytes after the type in its row, so a swapped byte order would
    // show.
    ReadMessenge::IDDialogPhoBang = 515;
    const RequestCase cases[] = {
        {"Obj_Move", [] { GS::Obj_Move(1200, 345); }, Cmd_Message::OBJ_MOVE, hex("04 B0 01 59")},
        {"Player_Fire one target", [] { GS::Player_Fire(42, 1, Ids{7}); }, Cmd_Message::PLAYER_FIRE,
         hex("00 2A 01 01 00 07")},
        {"Player_Fire three targets",
         [] {
             // The body is the skill id, the category, the target count and then two bytes per
             // target: 300 is 01 2C, and -2 and 32767 become FF FE and 7F FF.
             GS::Player_Fire(300, 0, Ids{1, -2, 32767});
         },
         Cmd_Message::PLAYER_FIRE, hex("01 2C 00 03 00 01 FF FE 7F FF")},
        {"Player_Fire of 127 targets", [] { GS::Player_Fire(1, 1, Ids(127, 9)); }, Cmd_Message::PLAYER_FIRE,
         [] {
             // Builds the expected body in a lambda called on the spot: two bytes of skill id, one
             // of category, one of count and 127 two-byte targets, 258 bytes in all. 127 is the
             // largest count that is sent; 128 is refused in the drop test.
             Wire w;
             w.s(1).b(1).b(127);
             for (int i = 0; i < 127; ++i) w.s(9);
             return w.bytes;
         }()},
        {"Buff with no target", [] { GS::Buff(55, 0, Ids{}); }, Cmd_Message::BUFF, hex("00 37 00 00")},
        {"Buff with targets",
         [] {
             // Buff uses the same layout as Player_Fire, but an empty target list is still sent,
             // with count 00, where Player_Fire sends nothing.
             GS::Buff(55, 0, Ids{3, 4});
         },
         Cmd_Message::BUFF, hex("00 37 00 02 00 03 00 04")},
        {"monster_info", [] { GS::monster_info(1001); }, Cmd_Message::MONSTER_INFO, hex("03 E9")},
        {"char_info", [] { GS::char_info(-5); }, Cmd_Message::CHAR_INFO, hex("FF FB")},
        {"Player_Revice", [] { GS::Player_Revice(1); }, Cmd_Message::PLAYER_REVICE, hex("01")},
        {"Auto_revice", [] { GS::Auto_revice(1); }, Cmd_Message::AUTO_REVICE, hex("01")},
        {"ghost", [] { GS::ghost(3); }, Cmd_Message::GHOST, hex("03")},
        {"Get_Item_Map", [] { GS::Get_Item_Map(2222, 3); }, Cmd_Message::GET_ITEM_MAP, hex("08 AE 03")},
        {"Set_PK toggle off", [] { GS::Set_PK(-1, 0); }, Cmd_Message::PK, hex("FF 00")},
        {"Set_PK answer", [] { GS::Set_PK(4, 1); }, Cmd_Message::PK, hex("04 01")},
        {"Update_Pk_Point", [] { GS::Update_Pk_Point(); }, Cmd_Message::UPDATE_PK_POINT, {}},
        {"changeMapOk", [] { GS::changeMapOk(81, 2); }, Cmd_Message::CHANGE_MAP, hex("00 51 02")},
        {"OkChangeMapLink", [] { GS::OkChangeMapLink(); }, Cmd_Message::OK_CHANGE_MAP_LINK, {}},
        {"NextMap", [] { GS::NextMap(400); }, Cmd_Message::NEXT_MAP, hex("01 90")},
        {"Select_Area", [] { GS::Select_Area(0, 5); }, Cmd_Message::STATUS_AREA, hex("00 05")},
        {"Update_Num_Player_Map", [] { GS::Update_Num_Player_Map(); }, Cmd_Message::NUM_PLAYER_MAP, {}},
        {"checkPlayInMap keeps only players",
         [] {
             // The second number of a key is its category, and only category 0 passes the filter,
             // so {7, 0} alone remains and gives 00 07. The body has no count, just the ids.
             GS::checkPlayInMap(std::vector<GS::ObjectKey>{{3, 1}, {7, 0}, {9, 2}});
         },
         Cmd_Message::CHECK_PLAYER_IN_MAP, hex("00 07")},
        {"checkPlayInMap in list order",
         [] {
             // Kept ids stay in list order: 300 gives 01 2C, {4, 10} is skipped and -1 gives FF
             // FF. When no key passes, the message still goes out with an empty body, as the next
             // two rows show.
             GS::checkPlayInMap(std::vector<GS::ObjectKey>{{300, 0}, {4, 10}, {-1, 0}});
         },
         Cmd_Message::CHECK_PLAYER_IN_MAP, hex("01 2C FF FF")},
        // clang-format off
        {"checkPlayInMap without players", [] { GS::checkPlayInMap(std::vector<GS::ObjectKey>{{3, 1}}); },
         Cmd_Message::CHECK_PLAYER_IN_MAP, {}},
        {"checkPlayInMap of no objects", [] { GS::checkPlayInMap(std::vector<GS::ObjectKey>{}); },
         Cmd_Message::CHECK_PLAYER_IN_MAP, {}},
        // clang-format on
        {"Exit_View", [] { GS::Exit_View(); }, Cmd_Message::EXIT_VIEW, {}},
        {"Get_Xp_Map_Train", [] { GS::Get_Xp_Map_Train(2); }, Cmd_Message::GET_XP_MAP_TRAIN, hex("02")},
        {"List_Skill_Map_Train", [] { GS::List_Skill_Map_Train(77); }, Cmd_Message::SKILL_PLAYER_MAP_TRAIN,
         hex("00 4D")},
        {"Rampart key", [] { GS::Rampart(0, 3); }, Cmd_Message::RAMPART, hex("00 03")},
        {"Rampart timeout key", [] { GS::Rampart(0, 10); }, Cmd_Message::RAMPART, hex("00 0A")},
        {"Check_List_Pho_Bang", [] { GS::Check_List_Pho_Bang(2); }, Cmd_Message::CHECK_LIST_PHO_BANG, hex("02 02 03")},
        {"Paint_Client", [] { GS::Paint_Client(GS::PAINT_WEAPON_FASHION, 1); }, Cmd_Message::PAINT_CLIENT,
         hex("01 01")},
        {"Learn_Skill", [] { GS::Learn_Skill(0, 19); }, Cmd_Message::LEARN_SKILL, hex("00 00 13")},
        {"Add_Point_Attribute", [] { GS::Add_Point_Attribute(2, 150); }, Cmd_Message::ADD_POINT_ATTRIBUTE,
         hex("02 00 96")},
        {"Add_Point_Skill", [] { GS::Add_Point_Skill(4, 1); }, Cmd_Message::ADD_POINT_SKILL, hex("00 04 00 01")},
        {"One_Point_Max_Level", [] { GS::One_Point_Max_Level(0, 6); }, Cmd_Message::ONE_POINT_MAX_LEVEL,
         hex("00 00 06")},
    };
    for (const auto& c : cases) expectSingleMessage(c);
}

// An empty target list is a normal outcome and ends quietly, unlike std::nullopt, which counts as
// a missing argument and is refused with a complaint in the test below.
TEST(WorldRequestTest, AnAttackOnNobodyIsNotSent) {
    // Both captures have to exist before the call, or a warning or message it produced would go
    // unseen.
    testsupport::LogCapture log;
    RequestCapture capture;
    GS::Player_Fire(42, 1, Ids{});
    EXPECT_TRUE(capture.sent().empty());
    // Not a fault: no target, no attack.
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, ""), 0);
}

// Without these checks a value would be cut to its low bits and name something else: item id 65540
// would become 4, zone 256 would become 0, and -32769 as a player id would become 32767.
TEST(WorldRequestTest, RequestsThatDoNotFitAreDropped) {
    const DropCase cases[] = {
        {"Obj_Move x", [] { GS::Obj_Move(40000, 1); }, "Obj_Move: x"},
        {"Obj_Move y", [] { GS::Obj_Move(1, -40000); }, "Obj_Move: y"},
        {"Player_Fire without list", [] { GS::Player_Fire(1, 1, std::nullopt); }, "Player_Fire: target list"},
        {"Player_Fire of 128 targets", [] { GS::Player_Fire(1, 1, Ids(128, 1)); }, "Player_Fire: target count"},
        // 256 targets would wrap to a count of 0, 257 to 1 with 257 ids behind it.
        {"Player_Fire of 257 targets", [] { GS::Player_Fire(1, 1, Ids(257, 1)); }, "Player_Fire: target count"},
        {"Player_Fire target id",
         [] {
             // The bad id comes second, so checking only the first target would let this row
             // through.
             GS::Player_Fire(1, 1, Ids{1, 70000});
         },
         "Player_Fire: target id"},
        {"Player_Fire skill id", [] { GS::Player_Fire(32768, 1, Ids{1}); }, "Player_Fire: skill id"},
        {"Player_Fire category", [] { GS::Player_Fire(1, 255, Ids{1}); }, "Player_Fire: target category"},
        {"Buff without list", [] { GS::Buff(1, 1, std::nullopt); }, "Buff: target list"},
        {"Buff of 200 targets", [] { GS::Buff(1, 1, Ids(200, 1)); }, "Buff: target count"},
        {"monster_info", [] { GS::monster_info(32768); }, "monster_info: monster id"},
        {"char_info", [] { GS::char_info(-32769); }, "char_info: player id"},
        {"ghost", [] { GS::ghost(130); }, "ghost: hotkey index"},
        {"Get_Item_Map id", [] { GS::Get_Item_Map(65540, 1); }, "Get_Item_Map: item id"},
        {"Get_Item_Map category", [] { GS::Get_Item_Map(1, 128); }, "Get_Item_Map: item category"},
        {"changeMapOk", [] { GS::changeMapOk(33000, 0); }, "changeMapOk: map id"},
        {"NextMap", [] { GS::NextMap(-33000); }, "NextMap: map id"},
        {"Select_Area", [] { GS::Select_Area(0, 256); }, "Select_Area: zone"},
        {"checkPlayInMap without list", [] { GS::checkPlayInMap(std::nullopt); }, "checkPlayInMap: object list"},
        {"checkPlayInMap player id",
         [] {
             // The bad key has category 0, so it passes the player filter and its id does get
             // checked; the valid {1, 0} before it must not be sent alone.
             GS::checkPlayInMap(std::vector<GS::ObjectKey>{{1, 0}, {40000, 0}});
         },
         "checkPlayInMap: player id"},
        {"List_Skill_Map_Train", [] { GS::List_Skill_Map_Train(1 << 20); }, "List_Skill_Map_Train: player id"},
        {"Paint_Client", [] { GS::Paint_Client(0, 999); }, "Paint_Client: chosen value"},
        {"Learn_Skill", [] { GS::Learn_Skill(0, 40000); }, "Learn_Skill: skill index"},
        {"Add_Point_Attribute index", [] { GS::Add_Point_Attribute(128, 1); }, "Add_Point_Attribute: attribute index"},
        {"Add_Point_Attribute typed points", [] { GS::Add_Point_Attribute(1, 100000); }, "Add_Point_Attribute: points"},
        {"Add_Point_Skill", [] { GS::Add_Point_Skill(1, 70000); }, "Add_Point_Skill: points"},
        {"One_Point_Max_Level", [] { GS::One_Point_Max_Level(0, 32768); }, "One_Point_Max_Level: attribute id"},
    };
    for (const auto& c : cases) expectDropped(c);
}

// The dialog id is read at the moment of each call: changing the static between two calls changes
// the second body.
TEST(WorldRequestTest, CheckListPhoBangSendsTheLastDungeonDialog) {
    RequestCapture capture;
    // -1 is not treated as a reason to hold the request back; it is sent as FF FF.
    ReadMessenge::IDDialogPhoBang = -1;
    GS::Check_List_Pho_Bang(1);
    ReadMessenge::IDDialogPhoBang = 12;
    GS::Check_List_Pho_Bang(2);
    auto sent = capture.sent();
    // Stops the test here if a message is missing, because the lines below index both.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(hexOf(sent[0].body), "01 FF FF");
    // 12 takes two bytes like the other ids, so the body is the type 02 and then 00 0C.
    EXPECT_EQ(hexOf(sent[1].body), "02 00 0C");
}

}  // namespace
