/*
 * Lists which commands an item offers in each bag, shop, chest, workshop, split and trade screen.
 * ItemMenu keeps one shared command object per Cmd, and the getAction methods return lists that
 * point to those objects, which the fixture translates back into Cmd values. A null list and an
 * empty list are different answers: null means that the item has no menu there, while an empty one
 * is a menu whose commands do not apply or have been withdrawn. Building a menu can also change
 * the caption or subIndex of a shared command.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/ItemBoat.h"
#include "items/ItemFashion.h"
#include "items/ItemHair.h"
#include "items/ItemHuyHieu.h"
#include "items/ItemMenu.h"
#include "items/ItemQuaNT.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

using M = ItemMenu;

// Every command offered, named after its row so that a menu reads as a list of names.
class ItemMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        T::loadT();
        // The commands are held statically by ItemMenu, and some tests withdraw a few by offering
        // null. Offering them all again here brings those back for the next test.
        for (int c = M::NONE + 1; c < M::CMD_COUNT; ++c) offer(static_cast<M::Cmd>(c));
    }
    // Notes the address before handing the command over, so a menu entry can later be recognised
    // by its pointer.
    void offer(M::Cmd c) {
        auto cmd = std::make_shared<iCommand>("cmd" + std::to_string(c), c);
        names_[cmd.get()] = c;
        M::offer(c, cmd);
    }
    // The commands of a menu; "none" for no list.
    std::vector<int> of(const MainItem::CommandList& list) {
        // Keeps null apart from empty: null becomes {-1}, an empty list stays {}.
        if (!list) return {-1};
        std::vector<int> out;
        // at() throws for an unknown pointer, so a menu that held copies instead of the shared
        // commands would fail the test.
        for (const auto& c : *list) out.push_back(names_.at(c.get()));
        return out;
    }
    std::map<const iCommand*, int> names_;
};

// Has to equal the value that of() gives for a null list.
constexpr int NO_LIST = -1;

// The default use is the word "null", which counts as having no use text: the lantern below, built
// with it, gets no use command, whereas the potion with "Drink" does.
std::shared_ptr<Potion> potion(int16_t id, int8_t kind, const std::string& use = "null", bool quick = false) {
    auto p = std::make_shared<Potion>(4, id, 1, "Brine", 0);
    p->setdata(0, 0, 0, 0, 0, kind, use);
    p->isQuickOpen = quick;
    return p;
}

TEST_F(ItemMenuTest, BagMenusByKindAndBagForm) {
    auto equip = std::make_shared<Item>(3, 1, 1, "Cutlass", 0);
    auto stone = std::make_shared<MainMaterial>(7, 4, "Flint", 0, 1, 1, 0, 0, 0);
    auto other = std::make_shared<MainMaterial>(7, 5, "Flint", 0, 1, 1, 0, 0, 0);
    auto goods = std::make_shared<MainItem>(100, 1, 1);
    auto special = std::make_shared<MainItem>(110, 1, 1);
    auto specialOn = std::make_shared<MainItem>(110, 1, 1);
    // For goods 110 a colour of 1 marks the item as in use, which swaps the use command for the
    // take-off one.
    specialOn->colorName = 1;
    auto badge = std::make_shared<ItemHuyHieu>(1, 1, "Anchor", "");
    struct Case {
        const char* what;
        std::shared_ptr<MainItem> item;
        int form;
        std::vector<int> want;
    };
    // The form is the place the bag is opened beside: 0 own bag, 1 shop, 2 chest, 4 crew bag, 5
    // market. On the market the id decides, so material 4 can be sold and material 5 cannot. In
    // the crew bag equipment gives an empty menu but a material gives none.
    const std::vector<Case> cases = {
        {"equipment, own bag", equip, 0, {M::BAG_USE_ITEM, M::BAG_REMOVE_ITEM}},
        {"equipment beside a shop", equip, 1, {M::BAG_SELL_ITEM, M::BAG_SELL_ALL}},
        {"equipment beside the chest", equip, 2, {M::BAG_SET_CHEST_ITEM}},
        {"equipment on the market", equip, 5, {M::MARKET_SELL}},
        {"equipment in the crew bag", equip, 4, {}},
        {"material, own bag", stone, 0, {M::BAG_MENU_MATERIAL}},
        {"material beside a shop", stone, 1, {M::BAG_SELL_ITEM}},
        {"material beside the chest", stone, 2, {M::BAG_SET_CHEST_POTION, M::BAG_CHUC_NANG}},
        {"material 4 on the market", stone, 5, {M::MARKET_SELL}},
        {"material 5 on the market", other, 5, {NO_LIST}},
        {"material in the crew bag", stone, 4, {NO_LIST}},
        {"plain goods", goods, 0, {NO_LIST}},
        {"special goods", special, 6, {M::SPECIAL_USE}},
        {"special goods in use", specialOn, 7, {M::SPECIAL_DONOT_USE}},
        {"badge, any bag", badge, 3, {M::SPECIAL_USE}},
        {"hot-key potion with a use",
         potion(20, 1, "Drink", true),
         0,
         {M::BAG_USE_FAST_POTION, M::BAG_USE_POTION, M::BAG_SET_HOT_KEY, M::BAG_REMOVE_ITEM}},
        {"socket gem", potion(50, 12), 0, {M::BAG_MENU_MATERIAL}},
        {"lantern", potion(20, 84), 0, {M::BAG_SET_HOT_KEY, M::BAG_REMOVE_ITEM}},
        {"potion beside a shop", potion(20, 1), 1, {M::BAG_MENU_SELL_SHOP}},
        {"gem 44 beside the chest", potion(44, 12), 2, {M::BAG_SET_CHEST_POTION, M::BAG_CHUC_NANG}},
        {"potion 80 beside the chest", potion(80, 0), 2, {M::BAG_SET_CHEST_POTION}},
        {"potion in the crew bag", potion(80, 0), 4, {M::CREW_USE_POTION}},
        {"potion 312 on the market", potion(312, 0), 5, {M::MARKET_SELL}},
        {"potion 20 on the market", potion(20, 0), 5, {NO_LIST}},
        {"potion in the badge bag", potion(20, 0), 6, {NO_LIST}},
    };
    for (const Case& c : cases) EXPECT_EQ(of(c.item->getActionInven(static_cast<int8_t>(c.form))), c.want) << c.what;

    // Potion 20 had no market menu in the table above; being on this list is what gives it one.
    MainItem::ID_POTION_CAN_SELL = {20};
    EXPECT_EQ(of(potion(20, 0)->getActionInven(5)), std::vector<int>{M::MARKET_SELL});
    // The captions are set on the shared commands, per potion.
    potion(20, 1, "Gulp", true)->getActionInven(0);
    // The captions were written while the menu above was built. They fit only the potion whose
    // menu was built last, so a menu has to be built again before it is shown for another potion.
    EXPECT_EQ(M::command(M::BAG_USE_POTION)->caption, "Gulp");
    EXPECT_EQ(M::command(M::BAG_USE_FAST_POTION)->caption, T::cmdQuickOpen);
    // A bag with no take-off command (the crew bag) leaves it out.
    M::offer(M::SPECIAL_DONOT_USE, nullptr);
    // The item still gets a list, only without the withdrawn command: empty, not null.
    EXPECT_EQ(of(specialOn->getActionInven(4)), std::vector<int>{});
}

TEST_F(ItemMenuTest, ShopMenusByKindAndShop) {
    // Sets the price on the object it is given and returns the same pointer with its own type, so
    // it can wrap a make_shared call inside the table.
    auto priced = [](auto item) {
        item->price = 10;
        return item;
    };
    auto costumeOff = std::make_shared<ItemFashion>(1, 1, "Coat", "", std::vector<int16_t>{});
    // For costumes the worn mark is colour 4, unlike the 1 used by the special goods.
    costumeOff->colorName = 4;
    auto flag = std::make_shared<Potion>(3, 7, "Gull flag", "", 0);
    struct Case {
        const char* what;
        std::shared_ptr<MainItem> item;
        int shop;
        std::vector<int> want;
    };
    // For boat parts, hair and costumes the price chooses between buying and using. A free costume
    // offers use in shop 0, take-off when worn, and an empty menu in costume shop 114. The potion
    // in shop 101 gets the two cargo commands instead of buying.
    const std::vector<Case> cases = {
        {"equipment", std::make_shared<Item>(3, 1, 1, "Cutlass", 0), 0, {M::SHOP_BUY_ITEM}},
        {"goods", std::make_shared<MainItem>(100, 1, 1), 0, {M::SHOP_BUY_POTION}},
        {"reward row", std::make_shared<ItemQuaNT>("Row", 3, 1, 1, 0), 0, {M::SHOP_BUY_POTION}},
        {"material", std::make_shared<MainMaterial>(7, 4, "Flint", 0, 1, 1, 0, 0, 0), 0, {M::SHOP_BUY_POTION}},
        {"priced boat part", priced(std::make_shared<ItemBoat>(1, 1, 1, "Sail", 1)), 0, {M::SHOP_BUY_ITEM}},
        {"free boat part", std::make_shared<ItemBoat>(1, 1, 1, "Sail", 1), 0, {M::SHOP_USE}},
        {"priced hair", priced(std::make_shared<ItemHair>(1, 1, "Braid", 103)), 0, {M::SHOP_BUY_HAIR}},
        {"free hair", std::make_shared<ItemHair>(1, 1, "Braid", 103), 0, {M::SHOP_USE}},
        {"priced costume",
         priced(std::make_shared<ItemFashion>(1, 1, "Coat", "", std::vector<int16_t>{})),
         114,
         {M::SHOP_BUY_HAIR}},
        {"free costume, costume shop",
         std::make_shared<ItemFashion>(1, 1, "Coat", "", std::vector<int16_t>{}),
         114,
         {}},
        {"free costume worn", costumeOff, 0, {M::SHOP_DONOT_USE}},
        {"free costume", std::make_shared<ItemFashion>(1, 1, "Coat", "", std::vector<int16_t>{}), 0, {M::SHOP_USE}},
        {"potion in the cargo shop", potion(20, 0), 101, {M::SHOP_CHANGE_SHIP, M::SHOP_SHIP}},
        {"crew flag", flag, 0, {M::SHOP_BUY_ICON_CLAN}},
        {"potion", potion(20, 0), 0, {M::SHOP_BUY_POTION}},
    };
    for (const Case& c : cases) EXPECT_EQ(of(c.item->getActionShop(static_cast<int8_t>(c.shop))), c.want) << c.what;
    priced(std::make_shared<ItemHair>(1, 1, "Braid", 103))->getActionShop(113);
    // The shop is passed on through subIndex of the shared command: 113 gives 3, and shop 2 below
    // gives 1. Each call must write it again, or the second check would still find the 3.
    EXPECT_EQ(M::command(M::SHOP_BUY_HAIR)->subIndex, 3);
    priced(std::make_shared<ItemHair>(1, 1, "Braid", 103))->getActionShop(2);
    EXPECT_EQ(M::command(M::SHOP_BUY_HAIR)->subIndex, 1);
}

TEST_F(ItemMenuTest, ChestWorkshopSplitAndTradeMenus) {
    auto equip = std::make_shared<Item>(3, 1, 1, "Cutlass", 0);
    auto luck = std::make_shared<MainMaterial>(7, 4, "Charm", MainMaterial::MATERIAL_LUCKY, 1, 1, 0, 0, 0);
    auto guard = std::make_shared<MainMaterial>(7, 4, "Ward", MainMaterial::MATERIAL_PROTECT_VER_2, 1, 1, 0, 0, 0);
    auto grind = std::make_shared<MainMaterial>(7, 4, "Grit", MainMaterial::MATERIAL_UPGRADE, 1, 1, 0, 0, 0);
    // The first command depends on the class: equipment is taken out with CHEST_GET_ITEM, potions
    // and materials with CHEST_GET_POTION. The second varies even among potions, as gem 44 and
    // potion 80 show.
    EXPECT_EQ(of(equip->getActionChest()), (std::vector<int>{M::CHEST_GET_ITEM, M::CHEST_UPGRADE}));
    EXPECT_EQ(of(potion(44, 12)->getActionChest()), (std::vector<int>{M::CHEST_GET_POTION, M::CHEST_CHUC_NANG}));
    EXPECT_EQ(of(potion(80, 0)->getActionChest()), (std::vector<int>{M::CHEST_GET_POTION, M::CHEST_UPGRADE}));
    EXPECT_EQ(of(grind->getActionChest()), (std::vector<int>{M::CHEST_GET_POTION, M::CHEST_CHUC_NANG}));
    EXPECT_EQ(of(std::make_shared<MainItem>(100, 1, 1)->getActionChest()), std::vector<int>{NO_LIST});

    EXPECT_EQ(of(equip->getActionUpgrade()), std::vector<int>{M::UPGRADE_BOVAO});
    EXPECT_EQ(of(luck->getActionUpgrade()), std::vector<int>{M::UPGRADE_BOVAO});
    EXPECT_EQ(of(guard->getActionUpgrade()), std::vector<int>{M::UPGRADE_BOVAO}) << "a ward is no star but goes in";
    // getStar() does not decide on its own what may go into the workshop: the ward returns false
    // here and was still offered the put-in command above.
    EXPECT_TRUE(luck->getStar());
    EXPECT_FALSE(guard->getStar());
    EXPECT_EQ(of(grind->getActionUpgrade()), std::vector<int>{NO_LIST});
    EXPECT_EQ(of(std::make_shared<MainItem>(100, 1, 1)->getActionUpgrade()), std::vector<int>{NO_LIST});

    // The split screen takes potions by its rebuild kind.
    M::splitRebuildKind = 2;
    // Kind 2 accepts potion 323 but not 324. The refused potion gets an empty list, not null,
    // since the screen does deal with potions.
    EXPECT_EQ(of(potion(323, 0)->getActionSplit()), std::vector<int>{M::SPLIT_BOVAO});
    EXPECT_EQ(of(potion(324, 0)->getActionSplit()), std::vector<int>{});
    M::splitRebuildKind = 19;
    EXPECT_EQ(of(potion(457, 0)->getActionSplit()), std::vector<int>{M::SPLIT_BOVAO});
    M::splitRebuildKind = 13;
    EXPECT_EQ(of(potion(5, 0)->getActionSplit()), std::vector<int>{M::SPLIT_BOVAO});
    // Still under kind 13, which takes the equipment as well as potion 5.
    EXPECT_EQ(of(equip->getActionSplit()), std::vector<int>{M::SPLIT_BOVAO});
    EXPECT_EQ(of(grind->getActionSplit()), std::vector<int>{NO_LIST}) << "a material goes only to the split bench";
    // The split bench takes every stack: a potion and a material alike.
    M::splitRebuildKind = 0;
    // Rebuild kind 0 is the split bench. The same material had no list under kind 13 just above.
    EXPECT_EQ(of(potion(44, 12)->getActionSplit()), std::vector<int>{M::SPLIT_BOVAO});
    EXPECT_EQ(of(grind->getActionSplit()), std::vector<int>{M::SPLIT_BOVAO});

    EXPECT_EQ(of(grind->getActionTrade()), std::vector<int>{M::TRADE_BOVAO});

    // Screens that are closed have withdrawn their put-in commands: empty lists, not none.
    M::offer(M::UPGRADE_BOVAO, nullptr);
    M::offer(M::SPLIT_BOVAO, nullptr);
    M::offer(M::TRADE_BOVAO, nullptr);
    // With -1 no rebuild kind is active, so potion 5, accepted under 13, now gets an empty list.
    M::splitRebuildKind = -1;
    EXPECT_EQ(of(equip->getActionUpgrade()), std::vector<int>{});
    EXPECT_EQ(of(equip->getActionSplit()), std::vector<int>{});
    EXPECT_EQ(of(potion(5, 0)->getActionSplit()), std::vector<int>{});
    EXPECT_EQ(of(equip->getActionTrade()), std::vector<int>{});
    // Each call is a new list of the shared commands.
    EXPECT_NE(equip->getActionInven(0), equip->getActionInven(0));
}

}  // namespace
