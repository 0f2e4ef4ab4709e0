/*
 * Drives a World directly: requests go in through handle() for player 0, and the returned messages
 * are filtered by command and read field by field. Reads whose result is dropped still matter,
 * because they move the reader on to the next field. The bag is handed out by tick(), so the cases
 * enter the harbour and tick until it arrives before they use anything successfully. Counts, worn
 * pieces and hit points carry over between requests within a case, which makes the order of the
 * calls part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's bag without a client: the starting bag goes out once the map is loaded,
// a use request drinks a potion or puts a piece on, anything else is refused.
namespace {

using namespace worldserver;
using worldbodies::of;

class BagWorldTest : public ::testing::Test {
protected:
    BagWorldTest() : world(makeContent(), 7, pictures) {}
    void enter() { worldbodies::enterHarbour(world); }
    // The body is the item's id as a short and then its category as a byte; an empty result means
    // that the request was refused.
    std::vector<Outgoing> use(int16_t id, int8_t category) {
        return world.handle(0, cmd::USE_ITEM, BodyWriter().shortv(id).byte(category).take());
    }
    // Returns everything sent in the tick that brought the bag, not just the inventory messages,
    // so that a caller can also look at what came along with them. Gives up with an empty list
    // after 20 ticks.
    std::vector<Outgoing> tickUntilBag() {
        for (int i = 0; i < 20; ++i) {
            auto out = world.tick();
            if (!of(out, cmd::UPDATE_INVENTORY).empty()) return out;
        }
        return {};
    }
    // Must stay above world: members are built in the order of declaration, and the world's
    // constructor is handed this object.
    Pictures pictures;
    World world;
};

TEST_F(BagWorldTest, TheStartingBagComesOnceWithPotionsEquipmentAndMaterials) {
    enter();
    const auto first = tickUntilBag();
    auto lists = of(first, cmd::UPDATE_INVENTORY);
    // The lists, then the money (gold, gems) and the bag's size.
    ASSERT_EQ(lists.size(), 5u);
    BodyReader money(lists[3].body);
    EXPECT_EQ(money.byte(), 3);
    // Two fields are skipped to reach the gold, which is split into a short for the high part and
    // an int for the low part. 12500 fits in the low part, so the high one is 0.
    money.byte();
    money.shortv();
    EXPECT_EQ(money.shortv(), 0) << "the high half of the gold";
    EXPECT_EQ(money.intv(), 12500);
    EXPECT_EQ(money.intv(), 40);
    BodyReader size(lists[4].body);
    EXPECT_EQ(size.byte(), 6);
    size.byte();
    EXPECT_EQ(size.shortv(), 40);
    // Drops the money and size messages, leaving the three item lists for the loop.
    lists.resize(3);
    std::vector<int> categories;
    for (const auto& l : lists) {
        BodyReader r(l.body);
        EXPECT_EQ(r.byte(), 0) << "a whole list";
        categories.push_back(r.byte());
        EXPECT_GT(r.byte(), 0) << "not empty";
    }
    // Potions, equipment and materials, under the same category numbers that use() sends.
    EXPECT_EQ(categories, (std::vector<int>{4, 3, 7}));
    // The bars come again with the first potion on the fourth key, after the first skill.
    const auto bars = of(first, cmd::SAVE_RMS);
    ASSERT_EQ(bars.size(), 1u);
    // Each key begins with a kind: 1 for a skill or 0 for an item, both followed by a short id,
    // and -1 for an empty key with nothing after it. The reads therefore pass a skill, two empty
    // keys and then potion 0 on the fourth.
    BodyReader b(bars[0].body);
    EXPECT_EQ(b.byte(), 0);
    b.shortv();
    EXPECT_EQ(b.byte(), 1) << "a skill first";
    b.shortv();
    EXPECT_EQ(b.byte(), -1);
    EXPECT_EQ(b.byte(), -1);
    EXPECT_EQ(b.byte(), 0) << "an item";
    EXPECT_EQ(b.shortv(), 0);
    // Twenty further ticks without an inventory message show that the bag is not sent again.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(of(world.tick(), cmd::UPDATE_INVENTORY).empty());
}

TEST_F(BagWorldTest, APotionIsDrunkOneAtATimeUntilNoneIsLeft) {
    enter();
    tickUntilBag();
    // The bag starts with five of potion 0, so five uses answer with 4 down to 0 left and the
    // sixth gets no answer.
    for (int left = 4; left >= 0; --left) {
        const auto out = of(use(0, 4), cmd::USE_POTION);
        ASSERT_EQ(out.size(), 1u);
        BodyReader r(out[0].body);
        EXPECT_EQ(r.shortv(), 0);
        EXPECT_EQ(r.shortv(), left);
    }
    EXPECT_TRUE(use(0, 4).empty()) << "none left";
}

TEST_F(BagWorldTest, AHealthPotionGivesBackItsValueToAHurtCharacterAndNothingAtFullHealth) {
    enter();
    tickUntilBag();
    const int16_t me = world.characterOf(0);
    Character c;
    ASSERT_TRUE(world.character(me, c));
    // Healing at rest is off so that the potions alone change the hit points: 10 + 40 = 50, then
    // 50 + 40 = 90.
    world.setRestHeals(false);
    ASSERT_TRUE(world.setHitPoints(me, 10));
    // Through the item use of the hotkeys and the bare potion request of the bag page alike.
    const std::vector<Bytes> uses = {BodyWriter().shortv(0).byte(4).take(), BodyWriter().shortv(0).take()};
    // Paired by index with the bodies above: USE_ITEM needs the category byte, USE_POTION takes
    // the id alone.
    const int8_t commands[] = {cmd::USE_ITEM, cmd::USE_POTION};
    int32_t hp = 10;
    for (size_t i = 0; i < uses.size(); ++i) {
        const auto out = world.handle(0, commands[i], uses[i]);
        const auto healed = of(out, cmd::UPDATE_MP_HP_NEW);
        ASSERT_EQ(healed.size(), 1u) << i;
        BodyReader r(healed[0].body);
        EXPECT_EQ(r.shortv(), me);
        r.byte();
        EXPECT_EQ(r.intv(), c.maxHp);
        EXPECT_EQ(r.intv(), hp + 40) << "the tonic's value";
        EXPECT_EQ(r.intv(), 40) << "floats over the player";
        hp += 40;
    }
    ASSERT_TRUE(world.setHitPoints(me, c.maxHp));
    // At full health the use is still answered with USE_POTION; just the health update is left
    // out.
    const auto full = world.handle(0, cmd::USE_ITEM, uses[0]);
    EXPECT_EQ(of(full, cmd::USE_POTION).size(), 1u);
    EXPECT_TRUE(of(full, cmd::UPDATE_MP_HP_NEW).empty());
}

TEST_F(BagWorldTest, ASkillSpendsManaAndAnEnergyPotionGivesItBackWithTheChangeToFloat) {
    // Keeps the monsters from walking about during the ticks, so that the shot does not depend on
    // where they have got to.
    world.setMonstersWander(false);
    enter();
    tickUntilBag();
    world.setRestHeals(false);
    const int16_t me = world.characterOf(0);
    Character before;
    ASSERT_TRUE(world.character(me, before));
    const auto fired =
        of(world.handle(0, cmd::PLAYER_FIRE, BodyWriter().shortv(1).byte(1).byte(1).shortv(101).take()), cmd::FIRE_NEW);
    ASSERT_EQ(fired.size(), 1u);
    BodyReader f(fired[0].body);
    f.shortv();
    f.byte();
    f.intv();
    const int32_t mpAfterSkill = f.intv();
    EXPECT_LT(mpAfterSkill, before.maxMp) << "the skill's mana is spent";
    // The squid-ink draught (an energy potion): the answer carries the MP it gave back.
    const auto out = world.handle(0, cmd::USE_POTION, BodyWriter().shortv(1).take());
    EXPECT_EQ(of(out, cmd::USE_POTION).size(), 1u);
    const auto restored = of(out, cmd::UPDATE_MP_HP_NEW);
    ASSERT_EQ(restored.size(), 1u);
    // After the id and one byte come maximum, current value and change for the hit points, then
    // the same three for mana.
    BodyReader r(restored[0].body);
    EXPECT_EQ(r.shortv(), me);
    r.byte();
    r.intv();
    r.intv();
    EXPECT_EQ(r.intv(), 0) << "no HP change";
    EXPECT_EQ(r.intv(), before.maxMp);
    const int32_t mp = r.intv();
    const int32_t change = r.intv();
    EXPECT_GT(change, 0) << "floats over the player";
    EXPECT_EQ(mp, mpAfterSkill + change);
}

TEST_F(BagWorldTest, APieceIsPutOnAndTheOneWornBeforeGoesBackToTheBag) {
    enter();
    tickUntilBag();
    auto out = use(301, 3);
    ASSERT_EQ(of(out, cmd::CHAR_WEARING).size(), 1u);
    const auto updates = of(out, cmd::UPDATE_INVENTORY);
    ASSERT_FALSE(updates.empty());
    // Kind 2 takes a single item out of the bag, here 301 of category 3, unlike the whole lists of
    // kind 0.
    BodyReader r(updates[0].body);
    EXPECT_EQ(r.byte(), 2);
    EXPECT_EQ(r.byte(), 3);
    EXPECT_EQ(r.shortv(), 301);
    EXPECT_TRUE(use(301, 3).empty()) << "worn, no longer in the bag";
    // Putting on 302 displaces 301, and using 301 once more succeeds only because it has returned
    // to the bag.
    out = use(302, 3);
    ASSERT_EQ(of(out, cmd::CHAR_WEARING).size(), 1u);
    EXPECT_FALSE(use(301, 3).empty()) << "back in the bag";
}

TEST_F(BagWorldTest, CutUnknownAndOutsiderRequestsChangeNothing) {
    EXPECT_TRUE(use(0, 4).empty()) << "not in the game";
    enter();
    tickUntilBag();
    // The body ends after the id, without its category byte.
    EXPECT_TRUE(world.handle(0, cmd::USE_ITEM, BodyWriter().shortv(0).take()).empty());
    EXPECT_TRUE(use(999, 3).empty());
    EXPECT_TRUE(use(2, 7).empty()) << "materials are not used";
    // A proper request after the refused ones is still answered, so they have not upset the world.
    EXPECT_EQ(of(use(0, 4), cmd::USE_POTION).size(), 1u);
}

}  // namespace
