#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/Commands.h"
#include "worldserver/Pictures.h"
#include "worldserver/Wire.h"
#include "worldserver/World.h"

// The local world's chandler without a client: her quest is sent with the map, taken once, and
// her shop sells only its salve; a body that does not read is answered by nothing.
namespace {

using namespace worldserver;
using worldbodies::loginBody;

std::vector<int8_t> commands(const std::vector<Outgoing>& out) {
    std::vector<int8_t> c;
    for (const auto& o : out) c.push_back(o.command);
    return c;
}

class ChandlerWorldTest : public ::testing::Test {
protected:
    ChandlerWorldTest() : world(makeContent(), 7, pictures) {}
    std::vector<Outgoing> ask(int8_t command, const Bytes& body) { return world.handle(0, command, body); }
    // In the game on the harbour; what showing the map sent.
    std::vector<Outgoing> enter() {
        ask(cmd::LOGIN, loginBody("mira", "seabird7"));
        ask(cmd::CHANGE_MAP, worldbodies::mapReadyBody());
        world.takeNotes();
        return ask(cmd::CHANGE_MAP, worldbodies::mapReadyBody());
    }
    Pictures pictures;
    World world;
};

TEST_F(ChandlerWorldTest, TheQuestIsOfferedWithTheMapTakenOnceAndThenUnderWay) {
    auto shown = enter();
    bool offered = false;
    for (const auto& o : shown) {
        if (o.command != cmd::QUEST) continue;
        BodyReader r(o.body);
        EXPECT_EQ(r.byte(), 0);
        EXPECT_EQ(r.byte(), 1) << "one quest to take";
        EXPECT_EQ(r.shortv(), 21);
        offered = true;
    }
    EXPECT_TRUE(offered);

    struct Case {
        const char* name;
        Bytes body;
        std::vector<int8_t> answer;
        std::string note;
    };
    const std::vector<Case> cases = {
        {"taken", BodyWriter().byte(1).shortv(21).take(), {cmd::QUEST, cmd::QUEST}, "quest action=1 id=21 taken"},
        {"taken again", BodyWriter().byte(1).shortv(21).take(), {}, "quest action=1 id=21 refused: not now"},
        {"another quest", BodyWriter().byte(1).shortv(22).take(), {}, "quest action=1 id=22 refused: no such quest"},
        {"cut short", BodyWriter().byte(1).take(), {}, ""},
        {"given up", BodyWriter().byte(2).shortv(21).take(), {cmd::QUEST}, "quest action=2 id=21 given up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commands(ask(cmd::QUEST, c.body)), c.answer);
        const auto notes = world.takeNotes();
        if (!c.note.empty()) {
            EXPECT_NE(std::find(notes.begin(), notes.end(), c.note), notes.end());
        }
    }
}

TEST_F(ChandlerWorldTest, TheShopSellsItsPotionsForGoldIntoTheBagAndNothingElse) {
    enter();
    auto shop = ask(cmd::SHOP_NPC, BodyWriter().shortv(4).take());
    ASSERT_EQ(commands(shop), std::vector<int8_t>{cmd::SHOP_NPC});
    struct Case {
        const char* name;
        Bytes body;
        std::vector<int8_t> answer;
    };
    // A purchase answers with the potions of the bag, its money and the floating text.
    const std::vector<int8_t> bought = {cmd::UPDATE_INVENTORY, cmd::UPDATE_INVENTORY, cmd::BUY_POTION_OK};
    const std::vector<Case> cases = {
        {"one salve", BodyWriter().byte(0).shortv(2).shortv(1).take(), bought},
        {"a potion she does not sell", BodyWriter().byte(0).shortv(1).shortv(1).take(), {}},
        {"another shop", BodyWriter().byte(3).shortv(2).shortv(1).take(), {}},
        {"no amount", BodyWriter().byte(0).shortv(2).shortv(0).take(), {}},
        {"cut short", BodyWriter().byte(0).shortv(2).take(), {}},
        {"more than the gold pays", BodyWriter().byte(0).shortv(3).shortv(999).take(), {cmd::DIALOG_SERVER}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commands(ask(cmd::BUY_ITEM_POTION, c.body)), c.answer);
    }
    Character sailor;
    ASSERT_TRUE(world.character(world.characterOf(0), sailor));
    int salves = 0;
    for (const auto& b : sailor.bag) salves += b.category == 4 && b.id == 2 ? b.count : 0;
    EXPECT_EQ(salves, 1);
    EXPECT_EQ(sailor.gold, 12500 - 10) << "one salve paid";
}

}  // namespace
