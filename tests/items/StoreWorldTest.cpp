/*
 * Sends request bodies straight into a World and checks both the commands that come back and what
 * the player's character then holds. The fixture brings one player into the harbour. Tests then
 * open a store with choose() or send a command with ask(), and compare the order of the answers as
 * well as their contents. State lasts through a test, so later steps build on earlier purchases
 * and moves. Refused requests are checked by an empty answer or a server dialog.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldModel.h"

// The storekeeper's stores without a client: her menu opens each store, purchases are paid in
// gold and bagged, the chest moves goods both ways and the market buys, takes back and puts up.
namespace {

using namespace worldserver;
using worldbodies::of;

constexpr int16_t kStorekeeper = 24;
// Commands are int8_t, so byte values above 127 appear as negative numbers: -32 is the byte 224.
constexpr int8_t CHEST = -32;
constexpr int8_t MARKET = 44;
constexpr int8_t BADGES = -95;
constexpr int8_t BUY_ITEM_SHOP = -60;

// Keeps the order of the messages, so a comparison with its result also checks which answer comes
// first.
std::vector<int8_t> commands(const std::vector<Outgoing>& out) {
    std::vector<int8_t> c;
    for (const auto& o : out) c.push_back(o.command);
    return c;
}

class StoreWorldTest : public ::testing::Test {
protected:
    StoreWorldTest() : world(makeContent(), 7, pictures) {
        world.setCompanyCalls(false);
        worldbodies::enterHarbour(world);
        // The starting bag comes with the first ticks on the map.
        worldbodies::tickUntil(world, cmd::UPDATE_INVENTORY, 20);
        world.takeNotes();
    }
    std::vector<Outgoing> ask(int8_t command, const Bytes& body) { return world.handle(0, command, body); }
    // The storekeeper's id is written twice, as a short and as a byte, and the chosen entry comes
    // last. A body that ends before the entry gets no answer.
    std::vector<Outgoing> choose(int8_t entry) {
        return ask(cmd::DYNAMIC_MENU, BodyWriter().shortv(kStorekeeper).byte(kStorekeeper).byte(entry).take());
    }
    // Each market request has this one layout, whatever its sub-command, so fields without a use
    // still have to be filled. The meaning of id changes with sub: an item's id when putting up,
    // the offer's or slot's number when buying, fetching or stopping a sale.
    Bytes market(int8_t sub, int8_t page, int16_t id, int8_t category, int16_t value) {
        return BodyWriter().byte(sub).byte(page).shortv(id).byte(category).shortv(value).take();
    }
    // Returns a copy, so a character kept before a request still shows the old state afterwards.
    // Call it again to see the change.
    Character sailor() {
        Character c;
        EXPECT_TRUE(world.character(1, c));
        return c;
    }
    // Adds the counts of all matching entries, so goods split over several cells are counted
    // together, and goods not held give 0. Id and category must both match, as ids repeat between
    // categories.
    static int held(const std::vector<BagItem>& in, int8_t category, int16_t id) {
        int n = 0;
        for (const auto& b : in) n += b.category == category && b.id == id ? b.count : 0;
        return n;
    }
    // Must stay above world, whose constructor takes it: members are built in the order they are
    // declared and destroyed in reverse.
    Pictures pictures;
    World world;
};

TEST_F(StoreWorldTest, HerTalkOffersEveryStoreAndEachEntryOpensIts) {
    const auto menu = ask(cmd::SHOP_NPC, BodyWriter().shortv(kStorekeeper).take());
    ASSERT_EQ(commands(menu), std::vector<int8_t>{cmd::DYNAMIC_MENU});
    BodyReader r(menu[0].body);
    // Fields have to be read in the order they were written, so the bytes that are not checked are
    // still read to reach the next one.
    r.byte();
    EXPECT_EQ(r.shortv(), kStorekeeper);
    r.byte();
    EXPECT_EQ(r.utf(), "Bà Kho");
    EXPECT_EQ(r.byte(), 7) << "seven stores";
    struct Case {
        int8_t entry;
        std::vector<int8_t> answer;
        int shopKind;
    } cases[] = {
        {0, {cmd::SHOP_NPC}, 1},
        {1, {cmd::SHOP_NPC}, 111},
        {2, {cmd::SHOP_NPC, CHEST, CHEST, CHEST, CHEST, CHEST}, 99},
        {3, {MARKET}, -1},
        // The crew's stores come with the crew's funds for their money box.
        {4, {cmd::CLAN, cmd::SHOP_NPC}, 110},
        {5, {cmd::CLAN, BADGES}, -1},
        {6, {cmd::CLAN, BADGES}, -1},
        {7, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto out = choose(c.entry);
        EXPECT_EQ(commands(out), c.answer);
        if (c.shopKind >= 0 && !out.empty()) {
            // The comparison serves as the index: 1 when the crew's funds come first in a pair of
            // messages, otherwise 0. The shop's kind is the first byte of that message.
            EXPECT_EQ(static_cast<uint8_t>(out[out.size() == 2 && out[0].command == cmd::CLAN].body[0]), c.shopKind);
        }
    }
    EXPECT_TRUE(ask(cmd::DYNAMIC_MENU, BodyWriter().shortv(kStorekeeper).byte(0).take()).empty()) << "cut short";
}

// The worn marks of the badge store's list, by icon id.
std::vector<int> wornIcons(const Bytes& list) {
    BodyReader r(list);
    std::vector<int> worn;
    // The value -100 stands for a list that could not be read. An empty result is different: it is
    // a sound list with no badge worn.
    if (r.byte() != 1) return {-100};
    const int n = r.shortv();
    for (int i = 0; i < n && r.ok(); ++i) {
        // Each badge is a short, two texts, its icon, the worn mark and a count, followed by that
        // many pairs of a byte and a short. The pairs must be read too, or the next badge would
        // start in the wrong place.
        r.shortv(), r.utf(), r.utf();
        const int icon = r.shortv();
        if (r.byte() == 1) worn.push_back(icon);
        const int k = r.byte();
        for (int j = 0; j < k; ++j) r.byte(), r.shortv();
    }
    // Bytes left over count as a failure as well, so the layout has to fit exactly.
    return r.ok() && r.remaining() == 0 ? worn : std::vector<int>{-100};
}

// The badge store's wear and take-off commands and the crew's badge command share the badge
// wheel's command.
TEST_F(StoreWorldTest, ABadgeIsWornAndTakenOffInTheBadgeStore) {
    // With action 2, type 1 wears the badge of that icon and type 0 takes it off; other types are
    // refused.
    const auto badge = [&](int action, int type, int16_t icon) {
        return ask(BADGES, BodyWriter().byte(action).byte(type).shortv(icon).take());
    };
    const auto opened = choose(5);
    ASSERT_EQ(commands(opened), (std::vector<int8_t>{cmd::CLAN, BADGES}));
    EXPECT_EQ(wornIcons(opened[1].body), std::vector<int>{0}) << "the first is worn at first";

    // Wearing 3 replaces the badge worn at first, icon 0. The refreshed list comes before the
    // selection message.
    const auto worn = badge(2, 1, 3);
    ASSERT_EQ(commands(worn), (std::vector<int8_t>{BADGES, BADGES}));
    EXPECT_EQ(wornIcons(worn[0].body), std::vector<int>{3});
    EXPECT_EQ(worn[1].body, BodyWriter().byte(2).shortv(3).take()) << "the badge selected";
    // Icon 0 is no longer worn by now, so the request changes nothing, yet it is still answered
    // with a list.
    EXPECT_EQ(wornIcons(badge(2, 0, 0)[0].body), std::vector<int>{3}) << "taking off one not worn";
    const auto off = badge(2, 0, 3);
    ASSERT_EQ(commands(off), (std::vector<int8_t>{BADGES}))
        << "no selection, which would mark the badge taken off worn again";
    EXPECT_EQ(wornIcons(off[0].body), std::vector<int>{});
    const auto crew = ask(BADGES, BodyWriter().byte(1).take());
    ASSERT_EQ(commands(crew), (std::vector<int8_t>{cmd::CLAN, BADGES})) << "the crew's badge command opens the store";
    EXPECT_EQ(wornIcons(crew[1].body), std::vector<int>{});

    EXPECT_TRUE(badge(2, 1, 77).empty()) << "no badge of that icon";
    EXPECT_TRUE(badge(2, 5, 3).empty()) << "no such type";
    EXPECT_TRUE(ask(BADGES, BodyWriter().byte(2).byte(1).take()).empty()) << "cut short";
    EXPECT_TRUE(ask(BADGES, BodyWriter().byte(4).take()).empty());
}

// Each purchase also says in the notice band what it brought and cost: the shop's floating
// text shows only while a dialog is up.
TEST_F(StoreWorldTest, PurchasesArePaidInGoldAndBagged) {
    const int8_t N = cmd::NOTIFY_SERVER;
    struct Case {
        const char* name;
        int8_t shop;
        int16_t id;
        int16_t amount;
        std::vector<int8_t> answer;
        int64_t paid;
        std::string notice;
    } cases[] = {
        {"a sabre",
         1,
         311,
         1,
         {cmd::UPDATE_INVENTORY, cmd::UPDATE_INVENTORY, BUY_ITEM_SHOP, N},
         800,
         "Đã mua 1 Kiếm Sóng Bạc với 800 vàng."},
        {"three sapphires",
         111,
         470,
         3,
         {cmd::UPDATE_INVENTORY, cmd::UPDATE_INVENTORY, cmd::BUY_POTION_OK, N},
         900,
         "Đã mua 3 Ngọc Lam Biển với 900 vàng."},
        {"a piece she does not sell", 1, 399, 1, {}, 0, ""},
        {"a gem the stall does not sell", 111, 20, 1, {}, 0, ""},
        {"no amount", 111, 470, 0, {}, 0, ""},
        {"more than the gold pays", 111, 472, 999, {cmd::DIALOG_SERVER}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world and the gold keeps falling, by 800 and then 900, so each case
        // measures from its own start.
        const int64_t before = sailor().gold;
        const auto out = ask(cmd::BUY_ITEM_POTION, BodyWriter().byte(c.shop).shortv(c.id).shortv(c.amount).take());
        EXPECT_EQ(commands(out), c.answer);
        EXPECT_EQ(before - sailor().gold, c.paid);
        std::string notice;
        for (const auto& o : out) {
            // The other answers are skipped; a case without a notice leaves the text empty, which
            // is what the refused cases expect.
            if (o.command != N) continue;
            BodyReader r(o.body);
            EXPECT_EQ(r.byte(), 0) << "a notice-band line";
            notice = r.utf();
        }
        EXPECT_EQ(notice, c.notice);
    }
    // Checked after all the cases, so the refused requests must not have added to these goods
    // either.
    const Character c = sailor();
    EXPECT_EQ(held(c.bag, 3, 311), 1);
    EXPECT_EQ(held(c.bag, 4, 470), 3) << "a gem is a potion, as the socket benches take it";
}

// The crew's funds as a crew message carries them (ruby, then gold); -1 when the message is not one.
std::pair<int, int> crewFunds(const Outgoing& o) {
    BodyReader r(o.body);
    // The body is read only once the command is known to fit, as the test stops at the first part
    // that is true. After the byte 17 come two ints, ruby first, and nothing may follow them.
    if (o.command != cmd::CLAN || r.byte() != 17) return {-1, -1};
    const int ruby = r.intv();
    const int gold = r.intv();
    return r.ok() && r.remaining() == 0 ? std::pair{ruby, gold} : std::pair{-1, -1};
}

// The crew store's money box shows the crew's funds, and its wares are paid from them.
TEST_F(StoreWorldTest, TheCrewStoreSpendsTheCrewsFunds) {
    const auto opened = choose(4);
    ASSERT_FALSE(opened.empty());
    // The funds come ahead of the shop message, so they are the first answer.
    const auto [ruby, gold] = crewFunds(opened[0]);
    EXPECT_GT(gold, 0);
    EXPECT_GT(ruby, 0);

    const int64_t own = sailor().gold;
    const auto buy = [&](int16_t id, int16_t amount) {
        return ask(cmd::BUY_ITEM_POTION, BodyWriter().byte(110).shortv(id).shortv(amount).take());
    };
    const auto bought = buy(4, 2);
    ASSERT_EQ(commands(bought),
              (std::vector<int8_t>{cmd::UPDATE_INVENTORY, cmd::CLAN, cmd::BUY_POTION_OK, cmd::NOTIFY_SERVER}));
    // The inventory comes first and the funds second. Two at 45 take 90 from the gold, and the
    // ruby stays as it was.
    EXPECT_EQ(crewFunds(bought[1]), std::pair(ruby, gold - 90)) << "two flasks at 45 from the crew's gold";
    EXPECT_EQ(sailor().gold, own) << "the player's own gold is untouched";
    EXPECT_EQ(held(sailor().bag, 4, 4), 2);
    EXPECT_EQ(crewFunds(choose(4)[0]), std::pair(ruby, gold - 90)) << "the store opens with what is left";

    // 999 * 45 = 44955 is beyond the crew's gold, and the player's own purse must not make up the
    // difference.
    const auto refused = buy(4, 999);
    ASSERT_EQ(commands(refused), (std::vector<int8_t>{cmd::DIALOG_SERVER})) << "more than the crew's gold pays";
    EXPECT_EQ(sailor().gold, own);
}

TEST_F(StoreWorldTest, TheChestTakesAndGivesBackGoods) {
    // Opening the chest is what puts the first goods in it, so this has to come before the
    // character is read.
    choose(2);
    const Character first = sailor();
    ASSERT_EQ(held(first.chest, 7, 2), 4) << "a little put by on the first visit";
    // The body holds the action, the item's id, its category and the count as an int. Action 2
    // takes out and action 1 puts in.
    const Bytes twineOut = BodyWriter().byte(2).shortv(2).byte(7).intv(4).take();
    // The side the goods leave is sent first: the chest, then the bag. Putting in answers the
    // other way round.
    EXPECT_EQ(commands(ask(CHEST, twineOut)), (std::vector<int8_t>{CHEST, cmd::UPDATE_INVENTORY}));
    EXPECT_EQ(held(sailor().chest, 7, 2), 0);
    // The four from the chest join the eight already in the bag, which makes 12.
    EXPECT_EQ(held(sailor().bag, 7, 2), 12);
    // Two potions in, the piece in; then a move of what is not there is refused.
    EXPECT_EQ(commands(ask(CHEST, BodyWriter().byte(1).shortv(0).byte(4).intv(2).take())),
              (std::vector<int8_t>{cmd::UPDATE_INVENTORY, CHEST}));
    EXPECT_EQ(commands(ask(CHEST, BodyWriter().byte(1).shortv(301).byte(3).intv(1).take())),
              (std::vector<int8_t>{cmd::UPDATE_INVENTORY, CHEST}));
    // The same move again: the bag no longer holds piece 301, so there is no answer and the chest
    // keeps just one.
    EXPECT_TRUE(ask(CHEST, BodyWriter().byte(1).shortv(301).byte(3).intv(1).take()).empty());
    EXPECT_TRUE(ask(CHEST, BodyWriter().byte(2).shortv(99).byte(4).intv(1).take()).empty());
    EXPECT_TRUE(ask(CHEST, BodyWriter().byte(5).shortv(0).byte(0).intv(0).take()).empty()) << "no chest upgrades";
    const Character after = sailor();
    EXPECT_EQ(held(after.chest, 4, 0), 2);
    // Two of the five potions went into the chest, which leaves 3.
    EXPECT_EQ(held(after.bag, 4, 0), 3);
    EXPECT_EQ(held(after.chest, 3, 301), 1);
    EXPECT_EQ(held(after.bag, 3, 301), 0);
}

TEST_F(StoreWorldTest, TheMarketListsSellsTakesBackAndPutsUp) {
    choose(3);
    // The weapons page lists the scripted sellers' offers; the page chooser has pages.
    const auto rows = ask(MARKET, market(9, 0, 0, 0, 1));
    ASSERT_EQ(commands(rows), std::vector<int8_t>{MARKET});
    BodyReader r(rows[0].body);
    EXPECT_EQ(r.byte(), 9);
    EXPECT_EQ(r.byte(), 0);
    // The body starts with the sub-command and the page asked for, followed by the number of rows
    // as a short.
    EXPECT_EQ(r.shortv(), 2) << "two offers";
    EXPECT_EQ(ask(MARKET, market(8, 0, 0, 0, 1))[0].body, BodyWriter().byte(8).byte(3).take());
    // Buying pays the price; the goods wait on the own page until taken to the bag.
    const int64_t before = sailor().gold;
    EXPECT_EQ(commands(ask(MARKET, market(0, 0, 501, 3, 1))), (std::vector<int8_t>{cmd::UPDATE_INVENTORY, MARKET}));
    // 501 is the number of the offer; the piece it sells is item 311, which turns up in the bag
    // once it is fetched.
    EXPECT_EQ(before - sailor().gold, 700);
    EXPECT_TRUE(ask(MARKET, market(0, 0, 501, 3, 1)).empty()) << "sold once";
    // Sub-command 5 on page 3, the own page, moves the goods into the bag and empties the slot.
    EXPECT_EQ(commands(ask(MARKET, market(5, 3, 501, 3, 1))), (std::vector<int8_t>{cmd::UPDATE_INVENTORY, MARKET}));
    EXPECT_EQ(held(sailor().bag, 3, 311), 1);
    EXPECT_TRUE(sailor().market.empty());
    // A piece from the bag goes up for sale; its sale stopped, it comes back.
    EXPECT_EQ(commands(ask(MARKET, market(10, 4, 302, 3, 1))), (std::vector<int8_t>{cmd::UPDATE_INVENTORY, MARKET}));
    ASSERT_EQ(sailor().market.size(), 1u);
    EXPECT_EQ(sailor().market[0].state, 1) << "on sale";
    EXPECT_EQ(held(sailor().bag, 3, 302), 0);
    // Stopping a sale names the slot by its marketId, not by the item's id 302.
    EXPECT_EQ(commands(ask(MARKET, market(6, 3, sailor().market[0].marketId, 3, 1))),
              (std::vector<int8_t>{cmd::UPDATE_INVENTORY, MARKET}));
    EXPECT_EQ(held(sailor().bag, 3, 302), 1);
    // Slots put up after one is taken back keep numbers of their own.
    ask(MARKET, market(10, 4, 302, 3, 1));
    ask(MARKET, market(10, 4, 301, 3, 1));
    // With 302 and 301 up, the first is taken back and 311, bought above, is put up. A number made
    // from the count of slots could then repeat the one the remaining slot holds.
    ask(MARKET, market(6, 3, sailor().market[0].marketId, 3, 1));
    ask(MARKET, market(10, 4, 311, 3, 1));
    ASSERT_EQ(sailor().market.size(), 2u);
    EXPECT_NE(sailor().market[0].marketId, sailor().market[1].marketId);
    // Gold sales, goods not in the bag and unknown offers are refused.
    EXPECT_EQ(commands(ask(MARKET, market(10, 4, 0, 4, 500))), std::vector<int8_t>{cmd::DIALOG_SERVER});
    // Item 399 is not in the bag and 999 is no offer, so both get no answer at all, while the gold
    // sale above is refused with a dialog.
    EXPECT_TRUE(ask(MARKET, market(10, 4, 399, 3, 1)).empty());
    EXPECT_TRUE(ask(MARKET, market(0, 0, 999, 3, 1)).empty());
    EXPECT_TRUE(ask(MARKET, BodyWriter().byte(9).byte(0).take()).empty()) << "cut short";
}

}  // namespace
