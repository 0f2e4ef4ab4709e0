#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ActorTestSupport.h"
#include "items/MainQuest.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "base/ArrayCast.h"
#include "scene/LoadMap.h"
#include "world/NPC.h"
#include "world/Player.h"

// The NPC list keeps the map's NPCs until it is read whole, gives each new NPC its quest mark,
// and NPC footprints give their walk cells back when the NPC leaves or its footprint changes.
namespace {

using actortest::ActorFixture;
using actortest::Body;
using actortest::deliver;

// A strip NPC standing at (x, y) with a square footprint of that side.
Body& npcAt(Body& b, int id, int x, int y, int side, int person = NPC::NPC_PERSON) {
    return b.s(id).t("Oriel").t("Trade").t("Fair winds").s(x).s(y).b(person).b(-1).b(side).b(side).b(0).b(5).b(2);
}

class NpcFootprintTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        Player::vecQuest->removeAllElements();
    }
    void TearDown() override {
        Player::vecQuest->removeAllElements();
        ActorFixture::TearDown();
    }
    // The blocked cells of rows 2 and 3, columns 1 to 5, as "x" and ".".
    static std::string rows() {
        std::string out;
        for (int r = 2; r <= 3; ++r) {
            for (int c = 1; c <= 5; ++c) {
                out += LoadMap::mapType[static_cast<size_t>(r * LoadMap::mapW + c)] == LoadMap::T_MAP_STAND ? 'x' : '.';
            }
            out += r == 2 ? "|" : "";
        }
        return out;
    }
    static void list(const std::vector<std::pair<int, int>>& npcs) {
        Body b;
        b.b(static_cast<int>(npcs.size()));
        for (const auto& [id, x] : npcs) npcAt(b, id, x, 60, 48);
        deliver(Cmd_Message::LIST_NPC, b);
    }
};

TEST_F(NpcFootprintTest, CellsComeBackWhenTheirLastNpcLeavesAndWallsStay) {
    // The fixture's wall stands at column 4 of row 2.
    ASSERT_EQ(rows(), "...x.|.....");
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> npcs;
        std::string cells;
    };
    const std::vector<Case> cases = {
        {"two overlapping footprints", {{1, 60}, {2, 84}}, ".xxx.|.xxx."},
        {"the first leaves: the shared column stays", {{2, 84}}, "..xx.|..xx."},
        {"both gone: the wall stays", {}, "...x.|....."},
        {"one again", {{1, 60}}, ".xxx.|.xx.."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list(c.npcs);
        EXPECT_EQ(rows(), c.cells);
    }
}

TEST_F(NpcFootprintTest, ANewFootprintGivesBackTheCellsOfTheOldOne) {
    list({{1, 60}});
    ASSERT_EQ(rows(), ".xxx.|.xx..");
    deliver(Cmd_Message::GET_INFO_NPC, Body().s(1).s(40).t("Barter").b(24).b(24));
    EXPECT_EQ(rows(), ".x.x.|.....");
    deliver(Cmd_Message::GET_INFO_NPC, Body().s(1).s(40).t("Barter").b(48).b(48));
    EXPECT_EQ(rows(), ".xxx.|.xx..");
    // An id no NPC has changes nothing.
    deliver(Cmd_Message::GET_INFO_NPC, Body().s(9).s(40).t("Barter").b(0).b(0));
    EXPECT_EQ(rows(), ".xxx.|.xx..");
}

TEST_F(NpcFootprintTest, AListCutShortKeepsTheNpcsOfTheMap) {
    list({{1, 60}});
    Body next;
    next.b(2);
    npcAt(next, 5, 120, 60, 48);
    npcAt(next, 6, 150, 60, 48);
    for (size_t keep : {size_t{1}, next.bytes.size() / 2, next.bytes.size() - 1}) {
        SCOPED_TRACE(keep);
        deliver(Cmd_Message::LIST_NPC, next.cut(keep));
        EXPECT_TRUE(MainObject::get_Object(1, MainObject::CAT_NPC));
        EXPECT_FALSE(MainObject::get_Object(5, MainObject::CAT_NPC));
        EXPECT_EQ(rows(), ".xxx.|.xx..");
    }
}

TEST_F(NpcFootprintTest, EveryNewNpcShowsTheMarkItsQuestsGiveIt) {
    auto q = std::make_shared<MainQuest>(static_cast<int16_t>(3));
    q->idNPC = 2;
    q->statusQuest = MainQuest::STATUSQUEST_FINISH;
    Player::vecQuest->addElement(q);
    list({{1, 60}, {2, 150}});
    EXPECT_EQ(MainObject::get_Object(1, MainObject::CAT_NPC)->typeQuest, 0);
    EXPECT_EQ(MainObject::get_Object(2, MainObject::CAT_NPC)->typeQuest, 3);
}

TEST_F(NpcFootprintTest, AnNpcOfTheMapLeftFreesNothingOnTheNextMap) {
    list({{1, 60}});
    // The next map, of the same size, has a wall where the NPC stood and open ground elsewhere.
    LoadMap::mLockMap = {10, 20};
    auto next = newSbyteArray();
    for (int v : {10, 6, 0}) next->push_back(static_cast<int8_t>(v));
    for (int i = 0; i < 60; ++i) next->push_back(static_cast<int8_t>(i == 2 * 10 + 2 ? 25 : 1));
    ASSERT_TRUE(LoadMap::loadmap(next));
    ASSERT_EQ(rows(), ".x...|.....");
    // The NPC list of the new map takes the old NPC away.
    list({});
    EXPECT_EQ(rows(), ".x...|.....");
    LoadMap::mLockMap.clear();
}

TEST_F(NpcFootprintTest, PartFlagsSayWhichIdsFollowAndOneCrewRequestGoesPerList) {
    requests::RequestCapture capture;
    Body b;
    b.b(3);
    // Worn parts 1, 0, 1: two ids follow, the middle slot stays empty.
    b.s(1).t("Oriel").t("Trade").t("Fair winds").s(60).s(60).b(NPC::NPC_CLAN_DAO).b(-1).b(0).b(0).b(1);
    b.s(12).s(13).b(3).b(1).s(70).b(0).b(1).s(71);
    npcAt(b, 2, 150, 60, 0, NPC::NPC_CLAN_DAO);
    npcAt(b, 3, 200, 60, 0);
    deliver(Cmd_Message::LIST_NPC, b);
    const auto keeper = MainObject::get_Object(1, MainObject::CAT_NPC);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->weapon, 70);
    EXPECT_EQ(keeper->hat, -1);
    // The records after it are read where they start.
    const auto second = std::dynamic_pointer_cast<NPC>(MainObject::get_Object(2, MainObject::CAT_NPC));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->isPerson, NPC::NPC_CLAN_DAO);
    ASSERT_TRUE(MainObject::get_Object(3, MainObject::CAT_NPC));
    EXPECT_EQ(MainObject::get_Object(3, MainObject::CAT_NPC)->x, 200);
    int crew = 0;
    for (const auto& sent : capture.sent()) crew += sent.command == Cmd_Message::GET_INFO_CLAN_DAO;
    EXPECT_EQ(crew, 1) << "two island keepers, one request";
    // An empty list leaves the map without NPCs.
    deliver(Cmd_Message::LIST_NPC, Body().b(0));
    EXPECT_FALSE(MainObject::get_Object(1, MainObject::CAT_NPC));
    EXPECT_FALSE(MainObject::get_Object(3, MainObject::CAT_NPC));
}

}  // namespace
