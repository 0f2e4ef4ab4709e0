/*
 * Feeds hand-built byte messages to the client's handlers and checks what becomes of the bag,
 * chest, money, hotkeys and gift dialogs. For bag and chest the command picks the target and the
 * first byte the operation, so the same bytes can change either one. The handlers write to shared
 * static state, which the assertions read back. Messages act on what earlier ones left, so their
 * order within a test matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "base/myReader.h"
#include "effects/EffectNum.h"
#include "events/MsgShowGift.h"
#include "items/BagMessages.h"
#include "items/Item.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"
#include "ui/GameCanvas.h"
#include "world/Hotkey.h"
#include "world/Item_Drop.h"
#include "workshop/AuctionScreen.h"
#include "world/Player.h"

namespace {

using requests::deliver;
using requests::RequestCapture;
using requests::Wire;
using Items = mVector<std::shared_ptr<MainItem>>;
using B = BagMessages;

constexpr int8_t kQuest = 5;

// A 64-bit field, high word first.
Wire& withLong(Wire& w, int64_t v) {
    // 5000000000 goes out as 1 and 705032704, since 1 * 4294967296 + 705032704 gives it back. The
    // same Wire is returned, so callers can chain the next fields.
    return w.i(static_cast<int>(v >> 32)).i(static_cast<int>(static_cast<uint32_t>(v & 0xFFFFFFFF)));
}

// The (category, id, count) of a list, in order.
std::vector<std::tuple<int, int, int>> contents(const Items& list) {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& it : list) out.emplace_back(it->typeObject, it->ID, it->numPotion);
    return out;
}

// Potion records are an id and a count.
Wire potions(int op, const std::vector<std::pair<int, int>>& stacks) {
    Wire w;
    w.b(op).b(MainObject::CAT_POTION);
    // Only a list has a count byte. An add carries one bare record, so callers pass a single stack
    // with OP_ADD.
    if (op == B::OP_LIST) w.b(static_cast<int>(stacks.size()));
    for (auto [id, n] : stacks) w.s(id).s(n);
    return w;
}

Wire questItem(int op, int id, const std::string& name, int n) {
    Wire w;
    w.b(op).b(kQuest);
    if (op == B::OP_LIST) w.b(1);
    // The name sits between id and count, so this record cannot be read with the potion layout.
    w.s(id).t(name).s(n);
    return w;
}

std::shared_ptr<Hotkey> slotWith(const std::shared_ptr<MainItem>& item) {
    auto slot = std::make_shared<Hotkey>();
    slot->setPotion(item);
    return slot;
}

// Gives each test a new player and an empty bag. The fixture's player is the same object as
// GameScreenState::player, so a test reads the outcome from it directly.
class BagUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        T::loadT();
        me = std::make_shared<Player>();
        me->coin = 1000;
        me->gem = 40;
        GameScreenState::player = me;
        Player::vecInventory = std::make_shared<Items>();
        Player::maxInventory = 30;
    }
    Items& bag() { return *Player::vecInventory; }
    std::shared_ptr<Player> me;
    RequestCapture cap;
};

TEST_F(BagUpdateTest, AListReplacesItsCategoryAloneAndKeepsTheServersOrder) {
    deliver(Cmd_Message::UPDATE_INVENTORY, questItem(B::OP_LIST, 3, "Gull feather", 2).bytes);
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_LIST, {{20, 1}, {7, 4}}).bytes);
    // This list drops 20 and 7, which it does not name, and the quest item stays in front. 31
    // stays ahead of 12: a list is not sorted by id.
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_LIST, {{31, 9}, {12, 2}}).bytes);
    EXPECT_EQ(contents(bag()), (std::vector<std::tuple<int, int, int>>{{kQuest, 3, 2}, {4, 31, 9}, {4, 12, 2}}));
    EXPECT_TRUE(TabScreen::isRefresh);

    // A list cut inside its second record changes nothing.
    Wire cut = potions(B::OP_LIST, {{40, 1}});
    // Bytes 0 and 1 are operation and category, byte 2 the count. It now promises two records
    // where one follows.
    cut.bytes[2] = 2;
    deliver(Cmd_Message::UPDATE_INVENTORY, cut.bytes);
    EXPECT_EQ(contents(bag()).size(), 3u);
    // Still 31 and not 40: the complete first record of the cut list was not applied either.
    EXPECT_EQ(std::get<1>(contents(bag())[1]), 31);
}

TEST_F(BagUpdateTest, AddOrReplaceKeepsTheIndexAndAppendsNewItems) {
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_LIST, {{31, 9}, {12, 2}}).bytes);
    MainTabShop::isSortInven = false;
    // The sent count replaces the old one: 9 becomes 5, not 14, and the stack stays at index 0.
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_ADD, {{31, 5}}).bytes);
    deliver(Cmd_Message::UPDATE_INVENTORY, questItem(B::OP_ADD, 31, "Kelp knot", 1).bytes);
    EXPECT_EQ(contents(bag()), (std::vector<std::tuple<int, int, int>>{{4, 31, 5}, {4, 12, 2}, {kQuest, 31, 1}}))
        << "a quest item may share a potion's id";
    EXPECT_TRUE(MainTabShop::isSortInven) << "no tab screen is current: the sort waits";

    // A crew potion record whose crew table has not come makes a waiting stack, never a loss.
    Wire crew;
    crew.b(B::OP_ADD).b(MainObject::CAT_POTION_CLAN).s(2).s(1);
    deliver(Cmd_Message::UPDATE_INVENTORY, crew.bytes);
    EXPECT_EQ(contents(bag()).size(), 4u);
}

TEST_F(BagUpdateTest, AnAddSortsAtOnceOnlyWhileATabScreenShowsTheList) {
    // The tab screen exists but is not the current one, so the first add is only appended.
    CanvasScreens::tabAllScr = std::make_shared<TabScreen>(0, 0);
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_LIST, {{31, 1}, {12, 1}}).bytes);
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_ADD, {{20, 1}}).bytes);
    EXPECT_EQ(std::get<1>(contents(bag()).back()), 20) << "no tab screen is current: appended, sort pending";
    EXPECT_TRUE(MainTabShop::isSortInven);

    CanvasScreens::currentScreen = CanvasScreens::tabAllScr;
    // The sort covers the whole list, not just the new stack: 31, 12, 20 plus 5 becomes 5, 12, 20,
    // 31. That settles the pending sort too, so the flag is cleared.
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_ADD, {{5, 1}}).bytes);
    std::vector<int> ids;
    for (const auto& [cat, id, n] : contents(bag())) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{5, 12, 20, 31}));
    EXPECT_FALSE(MainTabShop::isSortInven);
}

TEST_F(BagUpdateTest, DeletesEmptyTheHotkeysOfThatCategoryAndIdInTheBagOnly) {
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_LIST, {{31, 9}}).bytes);
    auto sword = std::make_shared<Item>(3, 31, 5, "Reef cutter", 0);
    const auto potion = bag().elementAt(0);
    // One potion object is shared by the bag and two keys in different rows. The sword has the
    // same id 31 but another category, so matching by id alone would empty its key.
    Player::hotkeyPlayer = {{slotWith(potion), slotWith(sword)}, {slotWith(potion)}};
    Player::vecChest.addElement(std::make_shared<Potion>(4, 31, 3, false));

    Wire chestDelete;
    chestDelete.b(B::OP_DELETE).b(MainObject::CAT_POTION).s(31);
    deliver(Cmd_Message::CHEST, chestDelete.bytes);
    EXPECT_EQ(Player::vecChest.size(), 0);
    EXPECT_TRUE(Player::hotkeyPlayer[0][0]->itemcur) << "a chest delete leaves the hotkeys";

    Wire bagDelete;
    bagDelete.b(B::OP_DELETE).b(MainObject::CAT_POTION).s(31);
    deliver(Cmd_Message::UPDATE_INVENTORY, bagDelete.bytes);
    EXPECT_EQ(bag().size(), 0);
    // The bag has let go of the stack, but the local pointer keeps it alive, so the flag and zero
    // count set on it can still be read.
    EXPECT_TRUE(potion->isRemove);
    EXPECT_EQ(potion->numPotion, 0);
    EXPECT_FALSE(Player::hotkeyPlayer[0][0]->itemcur);
    EXPECT_FALSE(Player::hotkeyPlayer[1][0]->itemcur);
    EXPECT_EQ(Player::hotkeyPlayer[0][1]->itemcur, sword) << "equipment of the same id stays on its key";
}

TEST_F(BagUpdateTest, MoneyAndCapacityByTarget) {
    Player::PvPticket = 2;
    Wire bagMoney;
    // After the 64-bit coin come gem, ticket and maxTicket, then four single bytes, the last three
    // checked as maxPvPticket, keyBoss and maxKeyboss, then vnd. The coin exceeds 32 bits, so it
    // comes out right only if both words are read.
    withLong(bagMoney.b(B::OP_MONEY).b(0), 5000000000LL).i(55).s(6).s(10).b(2).b(5).b(-1).b(3).i(70).i(8).i(9);
    deliver(Cmd_Message::UPDATE_INVENTORY, bagMoney.bytes);
    EXPECT_EQ(me->coin, 5000000000LL);
    EXPECT_EQ(me->gem, 55);
    EXPECT_EQ(Player::ticket, 6);
    EXPECT_EQ(Player::maxTicket, 10);
    EXPECT_EQ(Player::maxPvPticket, 5);
    EXPECT_EQ(Player::keyBoss, -1) << "bytes keep their sign";
    EXPECT_EQ(Player::maxKeyboss, 3);
    EXPECT_EQ(me->vnd, 70);

    Wire chestMoney;
    // The chest's record has no tickets or keys: vnd follows the gem at once. Coin and gem are the
    // chest's own, but vnd is the player's and moves from 70 to 71.
    withLong(chestMoney.b(B::OP_MONEY).b(0), 12).i(3).i(71).i(8).i(9);
    deliver(Cmd_Message::CHEST, chestMoney.bytes);
    EXPECT_EQ(Player::Chestcoin, 12);
    EXPECT_EQ(Player::Chestgem, 3);
    EXPECT_EQ(me->coin, 5000000000LL);
    EXPECT_EQ(me->vnd, 71);

    Wire crewMoney;
    withLong(crewMoney.b(B::OP_MONEY).b(0), 1).i(1).i(72).i(20).i(30);
    // The crew handler is called directly, with a reader over a copy of the bytes. The last two
    // numbers land in bua and diemNap.
    myReader crew(std::make_shared<std::vector<int8_t>>(crewMoney.bytes.begin(), crewMoney.bytes.end()));
    B::update_Inven_Clan(crew);
    EXPECT_EQ(me->gem, 55) << "the crew's money is not the player's";
    EXPECT_EQ(me->bua, 20);
    EXPECT_EQ(me->diemNap, 30);

    Wire room;
    room.b(B::OP_CAPACITY).b(0).s(48);
    deliver(Cmd_Message::CHEST, room.bytes);
    EXPECT_EQ(Player::maxChest, 48);
    deliver(Cmd_Message::UPDATE_INVENTORY, room.bytes);
    EXPECT_EQ(Player::maxInventory, 48);

    // Ops the client does not know read only op and category and still refresh the pages.
    TabScreen::isRefresh = false;
    deliver(Cmd_Message::UPDATE_INVENTORY, Wire().b(5).b(4).bytes);
    EXPECT_TRUE(TabScreen::isRefresh);
}

TEST_F(BagUpdateTest, TokenAndTopUpChangesRiseOnTheAuctionListWhileItIsCurrent) {
    auto texts = [](const mVector<std::shared_ptr<EffectView>>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) {
            if (auto n = std::dynamic_pointer_cast<EffectNum>(e)) out.push_back(n->strContent);
        }
        return out;
    };
    me->bua = 20;
    me->diemNap = 30;
    auto money = [](int bua, int diemNap) {
        Wire w;
        withLong(w.b(B::OP_MONEY).b(0), 12).i(3).i(0).i(bua).i(diemNap);
        return w.bytes;
    };
    // Moves bua from 20 to 25 and diemNap from 30 to 26; the next message is compared with these
    // values.
    deliver(Cmd_Message::CHEST, money(25, 26));
    EXPECT_TRUE(texts(AuctionScreen::vecEffNum).empty()) << "no auction list is open";

    AuctionScreen::instance = std::make_shared<AuctionScreen>(std::make_shared<PaintListScreen::Rows>(), "Auction");
    CanvasScreens::currentScreen = AuctionScreen::instance;
    // 40 - 25 gives +15 and 20 - 26 gives -6. The bua change goes to the auction screen's list,
    // the diemNap change to TabScreen's.
    deliver(Cmd_Message::CHEST, money(40, 20));
    EXPECT_EQ(texts(AuctionScreen::vecEffNum), std::vector<std::string>{"+15"});
    EXPECT_EQ(texts(TabScreen::vecEff), std::vector<std::string>{"-6"});
    EXPECT_EQ(me->bua, 40);
    EXPECT_EQ(me->diemNap, 20);
}

TEST_F(BagUpdateTest, AnEmptiedStackLeavesAndUnsetsBothAutomaticPotions) {
    deliver(Cmd_Message::UPDATE_INVENTORY, potions(B::OP_LIST, {{12, 2}, {13, 4}}).bytes);
    const auto hp = bag().elementAt(0);
    const auto mp = bag().elementAt(1);
    me->hpPoi = hp;
    me->mpPoi = mp;
    Player::isFullInven = true;
    Player::maxInventory = 2;
    // The second number is the count left, not the count drunk: 4 becomes 3, where subtracting
    // would give 1.
    deliver(Cmd_Message::USE_POTION, Wire().s(13).s(3).bytes);
    EXPECT_EQ(mp->numPotion, 3);
    EXPECT_EQ(bag().size(), 2);
    EXPECT_EQ(me->hpPoi, hp) << "a count left changes only the count";
    EXPECT_EQ(me->mpPoi, mp);
    // Zero left removes stack 12. mpPoi is emptied too, although its stack 13 is still in the bag
    // with 3.
    deliver(Cmd_Message::USE_POTION, Wire().s(12).s(0).bytes);
    EXPECT_EQ(contents(bag()), (std::vector<std::tuple<int, int, int>>{{4, 13, 3}}));
    EXPECT_FALSE(me->hpPoi);
    EXPECT_FALSE(me->mpPoi) << "the other automatic potion is chosen again too";
    EXPECT_FALSE(Player::isFullInven);
    deliver(Cmd_Message::USE_POTION, Wire().s(99).s(0).bytes);
    EXPECT_EQ(bag().size(), 1) << "a potion the bag does not hold is ignored";
}

TEST_F(BagUpdateTest, GiftsShowTheirDialogOrAPrizeChestAtTheCharactersFeet) {
    auto gift = [](int kind, int chest) {
        Wire w;
        w.b(kind);
        // Only this kind carries the chest field. Otherwise the argument is dropped, which is why
        // OPEN_BOX is given 6 below and shows -1.
        if (kind == MsgShowGift::OPEN_BOX_VIP) w.s(chest);
        w.t("Tide's bounty").t("The crate creaks open.").b(2);
        w.b(4).t("Brine tonic").s(90).i(3).b(1);
        w.b(7).t("Salt iron").s(14).i(12).b(0);
        return w.bytes;
    };
    struct Case {
        int kind;
        int16_t chestSent, chestShown;
    };
    for (const Case c : {Case{MsgShowGift::OPEN_BOX_VIP, 6, 6}, Case{MsgShowGift::OPEN_BOX, 6, -1}}) {
        CanvasScreens::currentDialog = nullptr;
        deliver(Cmd_Message::SHOW_GIFT, gift(c.kind, c.chestSent));
        auto dialog = std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::currentDialog);
        ASSERT_TRUE(dialog) << c.kind;
        EXPECT_EQ(dialog->idChest, c.chestShown) << c.kind;
        EXPECT_EQ(dialog->mItemgift.size(), 2u);
    }

    me->x = 140;
    me->y = 220;
    CanvasScreens::currentDialog = nullptr;
    deliver(Cmd_Message::SHOW_GIFT, gift(24, 0));
    EXPECT_FALSE(CanvasScreens::currentDialog) << "a prize chest opens no dialog";
    std::shared_ptr<Item_Drop> chest;
    for (const auto& o : GameScreenState::vecPlayers) {
        if (auto d = std::dynamic_pointer_cast<Item_Drop>(o); d && d->ID == -1) chest = d;
    }
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->IdIcon, 326);
    EXPECT_EQ(chest->name, T::ruongqua);
    ASSERT_EQ(chest->mItemDrop.size(), 2u);
    // 12 is the number in the second record, so the first one was read to its exact end.
    EXPECT_EQ(chest->mItemDrop[1]->num, 12);
}

}  // namespace
