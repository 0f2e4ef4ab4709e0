/*
 * Drives the local world directly with message bodies and checks the chandler's quest and shop
 * from the answers, the notes and the stored character. A test enters the game first, then sends
 * each command through ask() and compares the command bytes that come back. The world keeps its
 * state between messages, so the steps within a test depend on their order. Refusals matter as
 * much as successes: they must produce the expected answer and leave gold, bag and quest as they
 * were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldModel.h"

// The local world's chandler without a client: her quest is sent with the map, taken once, and
// her shop sells only its salve; a body that does not read is answered by nothing.
namespace {

using namespace worldserver;
using worldbodies::loginBody;

// Reduces the answers to their command bytes, so one comparison checks their number and order
// without looking into the bodies.
std::vector<int8_t> commands(const std::vector<Outgoing>& out) {
    std::vector<int8_t> c;
    for (const auto& o : out) c.push_back(o.command);
    return c;
}

class ChandlerWorldTest : public ::testing::Test {
protected:
    ChandlerWorldTest() : world(makeContent(), 7, pictures) {}
    // Sends as connection 0 throughout; characterOf(0) later finds the character that belongs to
    // it.
    std::vector<Outgoing> ask(int8_t command, const Bytes& body) { return world.handle(0, command, body); }
    // In the game on the harbour; what showing the map sent.
    std::vector<Outgoing> enter() {
        // Login comes first, then the map is reported ready twice. Only the answer to the second
        // report is returned, and the notes gathered until then are thrown away so that later
        // searches see just their own step.
        ask(cmd::LOGIN, loginBody("mira", "seabird7"));
        ask(cmd::CHANGE_MAP, worldbodies::mapReadyBody());
        world.takeNotes();
        return ask(cmd::CHANGE_MAP, worldbodies::mapReadyBody());
    }
    // Must stay declared before world: members are constructed in this order, and world's
    // constructor is given pictures.
    Pictures pictures;
    World world;
};

// Reads the offer as op 0, a count of one and the id 21, then walks that quest through taking,
// refusal and giving up.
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
    // One world serves all the cases, so they form a sequence: the second is refused because the
    // first took the quest, and giving up works because it is still held. In the bodies, byte 1
    // takes and byte 2 gives up, followed by the quest id.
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

// Just one of the purchases goes through, so the bag and the gold at the end also show that the
// refused ones cost and gave nothing.
TEST_F(ChandlerWorldTest, TheShopSellsItsPotionsForGoldIntoTheBagAndNothingElse) {
    enter();
    auto shop = ask(cmd::SHOP_NPC, BodyWriter().shortv(4).take());
    ASSERT_EQ(commands(shop), std::vector<int8_t>{cmd::SHOP_NPC});
    struct Case {
        const char* name;
        Bytes body;
        std::vector<int8_t> answer;
    };
    // A purchase answers with the potions of the bag, its money, the floating text and the
    // notice of what was bought.
    const std::vector<int8_t> bought = {cmd::UPDATE_INVENTORY, cmd::UPDATE_INVENTORY, cmd::BUY_POTION_OK,
                                        cmd::NOTIFY_SERVER};
    // A purchase body is the shop byte, the potion id and the amount, so 0, 2, 1 buys one salve.
    // Most bad requests get no answer; asking for more than the gold covers is a well-formed
    // request and gets a dialog.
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
    // Adds up the amounts over all matching bag entries, so the result does not depend on how the
    // potions are stacked.
    for (const auto& b : sailor.bag) salves += b.category == 4 && b.id == 2 ? b.count : 0;
    EXPECT_EQ(salves, 1);
    // The purse goes from 12500 to 12490; a charge for one of the refused requests would show
    // here.
    EXPECT_EQ(sailor.gold, 12500 - 10) << "one salve paid";
}

// The quest's records in a quest message: (status, id, NPC) of each, whatever the op.
struct QuestSeen {
    // Fields stay at -1 until they are read, a value the checks never expect, so a missing field
    // cannot look like a real one.
    int op = -1;
    int status = -1;
    int npc = -1;
    int counted = -1;
};
// The reader only moves forward, so the fields that are not kept must still be read, with the
// right type and in the right order, to reach the later ones. Ops other than 1 are laid out
// differently and stop after the first byte.
QuestSeen questIn(const Outgoing& o) {
    BodyReader r(o.body);
    QuestSeen q;
    q.op = r.byte();
    if (q.op != 1) return q;
    q.status = r.byte();
    r.shortv();
    r.byte();
    r.byte();
    r.utf();
    q.npc = r.shortv();
    // Only a quest under way carries this tail; the count is the third short in it. For a finished
    // quest, counted stays -1.
    if (q.status == 1) {
        r.utf();
        r.utf();
        r.byte();
        r.byte();
        r.shortv();
        r.shortv();
        q.counted = r.shortv();
    }
    // A body that ran out early gives the default result, so no half-read values reach the checks.
    return r.ok() ? q : QuestSeen{};
}

TEST_F(ChandlerWorldTest, EachCrabIsCountedAndTheDoneQuestIsHandedInForItsReward) {
    world.setMonsterKind(1, 1, 0);
    enter();
    ask(cmd::QUEST, BodyWriter().byte(1).shortv(21).take());
    // Byte 4 hands the quest in; before the three crabs are counted it must be answered by
    // nothing.
    EXPECT_TRUE(ask(cmd::QUEST, BodyWriter().byte(4).shortv(21).take()).empty()) << "not done yet";
    // Three crabs; the third finishes the quest, which goes back to the chandler.
    std::vector<QuestSeen> seen;
    // One shot at each crab must bring exactly one quest message, which is why three entries are
    // expected in seen.
    for (int16_t crab : {101, 102, 103}) {
        const auto out = ask(cmd::PLAYER_FIRE, BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(crab).take());
        for (const auto& q : worldbodies::of(out, cmd::QUEST)) seen.push_back(questIn(q));
        EXPECT_EQ(worldbodies::of(out, 25).size(), 1u) << "the count over the player's head";
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].counted, 1);
    EXPECT_EQ(seen[1].counted, 2);
    EXPECT_EQ(seen[2].status, 2) << "done";
    EXPECT_EQ(seen[2].npc, 4) << "handed in to the chandler";
    // Taken after the last crab, so whatever the fights themselves changed is not mistaken for
    // part of the 500 gold reward.
    Character before;
    ASSERT_TRUE(world.character(1, before));
    world.takeNotes();

    const auto handed = ask(cmd::QUEST, BodyWriter().byte(4).shortv(21).take());
    const auto quest = worldbodies::of(handed, cmd::QUEST);
    ASSERT_EQ(quest.size(), 1u);
    EXPECT_EQ(quest[0].body, BodyWriter().byte(2).shortv(21).take()) << "the quest leaves the list";
    EXPECT_EQ(worldbodies::of(handed, -34).size(), 1u) << "the reward's gift dialog";
    EXPECT_EQ(worldbodies::of(handed, cmd::UPDATE_XP).size(), 1u);
    Character after;
    ASSERT_TRUE(world.character(1, after));
    EXPECT_EQ(after.gold, before.gold + 500);
    int flasks = 0;
    for (const auto& b : after.bag) flasks += b.category == 4 && b.id == 3 ? b.count : 0;
    EXPECT_EQ(flasks, 2);
    // Either is enough: a reward that lifts the level may leave a smaller xp number than before.
    EXPECT_TRUE(after.xp > before.xp || after.level > before.level);
    EXPECT_TRUE(ask(cmd::QUEST, BodyWriter().byte(4).shortv(21).take()).empty()) << "handed in once";
    // It is offered no more: the next map shows no quest of hers.
    bool offered = false;
    for (const auto& o : worldbodies::of(ask(cmd::CHANGE_MAP, worldbodies::mapReadyBody()), cmd::QUEST)) {
        BodyReader r(o.body);
        r.byte();
        // The second byte is the number of quests on offer, the same one that read 1 when the
        // quest was first shown. No quest message at all also counts as not offered.
        offered = offered || r.byte() > 0;
    }
    EXPECT_FALSE(offered);
}

}  // namespace
