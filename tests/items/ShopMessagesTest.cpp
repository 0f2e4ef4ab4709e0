/*
 * Feeds hand-built server messages to deliver and checks what the client makes of them: the shop
 * screen in CanvasScreens::tabShopScr, its pages, the info lines and name colours of the goods,
 * and dialogs. A body is written with Wire in the order the handler reads it, so the chained calls
 * are the layout of the message. Most of the results sit in static members that outlive a test,
 * which is why SetUp fills them and TearDown lets go of them. Tests about a purchase or cargo
 * first open a shop with plainShop, because those messages act on goods already on a page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/EffectNum.h"
#include "items/ItemTestSupport.h"
#include "items/MainTabShop.h"
#include "items/TabChest.h"
#include "items/TabInventory.h"
#include "items/TabShop.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "scene/GameScreen.h"
#include "support/LogCapture.h"
#include "ui/MainDialog.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/infoShow.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

using requests::deliver;
using requests::Wire;
using C = Cmd_Message;

// One costume record with its shop fields.
Wire& costume(Wire& w, int id, const std::string& name, int gold, int ruby) {
    // The body carries no field names, so leaving out or swapping one call shifts what is read
    // after it. Gold is written as an int and ruby as a short; gold may be negative, which the
    // ownership test uses.
    return w.s(id).t(name).t("Stitched from old sails").s(6).b(1).s(88).i(gold).s(ruby).b(0);
}

// Keeps the player and the bag page in place that a shop message expects to find, and offers
// lookups that read the screen afresh at each call.
class ShopMessagesTest : public tabtest::TabFixture {
protected:
    // The inventory vector is replaced before the bag page is built, because the page is handed
    // that very vector. Showing the game screen last gives each test the same current screen to
    // start from.
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        me = std::make_shared<Player>();
        GameScreenState::player = me;
        Player::vecInventory = std::make_shared<MainTab::Items>();
        Player::vecChest.removeAllElements();
        Player::vecInvenClan.removeAllElements();
        CanvasScreens::tabInven = std::make_shared<TabInventory>(T::tabInven, Player::vecInventory, 0, MainTab::xTab);
        CanvasScreens::tabInven->initCmd();
        CanvasScreens::gameScr->Show();
    }
    // These are statics, so without the resets the next test would begin with this test's pages
    // and player.
    void TearDown() override {
        CanvasScreens::tabInven.reset();
        CanvasScreens::tabInvenClan.reset();
        GameScreenState::player.reset();
        TabFixture::TearDown();
    }
    // Returns a shared pointer by value, so a caller that keeps the result still holds the old
    // screen after a message has put a new one in its place, and can compare the two by identity.
    static std::shared_ptr<TabScreen> screen() { return CanvasScreens::tabShopScr; }
    // Takes the first page that is a TabShop. It gives null both when no screen exists and when no
    // page matches, so callers assert it before reading goods.
    static std::shared_ptr<TabShop> shopPage() {
        if (!screen()) return nullptr;
        for (const auto& p : screen()->vecTabs) {
            if (auto s = std::dynamic_pointer_cast<TabShop>(p)) return s;
        }
        return nullptr;
    }
    // An item without lines gives an empty string, so the comparison fails with a readable message
    // and elementAt is not called on an empty vector.
    static std::string firstLine(const MainItem& item) {
        return item.vecInfo.size() > 0 ? item.vecInfo.elementAt(0)->strShow : std::string();
    }
    // The -1 stands for an item without lines and differs from the colours 5 and 6 expected below.
    static int firstColour(const MainItem& item) {
        return item.vecInfo.size() > 0 ? item.vecInfo.elementAt(0)->color : -1;
    }
    // A shop of that kind selling one plain item of kind 4 and id 21.
    static void plainShop(int kind) {
        // After the kind, the title and category 11 comes a count of 1 and one record. The record
        // opens with id 21 and kind 4, the pair by which later purchase messages name this item.
        deliver(C::SHOP_NPC,
                Wire().b(kind).t("Dock stall").b(11).s(1).s(21).b(4).t("Kelp rope").s(3).t("Strong").bytes);
    }

    std::shared_ptr<Player> me;
};

TEST_F(ShopMessagesTest, TheKindDecidesThePagesAndWhereTheKeysStart) {
    struct Case {
        const char* name;
        int kind, category;
        std::vector<std::string> pages;  // "bag", "crew", "chest", "shop"
        int selected;
        int8_t keys;
        int8_t bagMode;
        bool crewPanel;
    };
    // The selected column is an index into the pages column: with bag and shop, 1 means the shop
    // is in front. The cases run over one another's screens, so the plain shop, coming after two
    // crew shops, also shows that the crew flag does not stick.
    const std::vector<Case> cases = {
        {"chest", 99, 11, {"bag", "chest"}, 1, TabScreen::TAB, MainTabShop::INVENTORY_CHEST, false},
        {"crew shop", 110, 11, {"crew", "shop"}, 1, TabScreen::INFO, MainTabShop::INVENTORY_SHOP, true},
        {"crew flags", 7, 107, {"shop"}, 0, TabScreen::INFO, MainTabShop::INVENTORY_SHOP, true},
        {"plain", 0, 11, {"bag", "shop"}, 1, TabScreen::INFO, MainTabShop::INVENTORY_SHOP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the mode checked below is not one left by the case before.
        CanvasScreens::tabInven->typeInventory = 0;
        Wire w;
        w.b(c.kind).t("Harbour goods").b(c.category).s(1);
        // The category decides the record's layout. A 107 record has two shorts, two texts and a
        // price; its 30 comes back in the flag's first line as a ruby price.
        if (c.category == 107) {
            w.s(4).s(9).t("Gull banner").t("Flies high").s(30);
        } else {
            w.s(21).b(4).t("Kelp rope").s(3).t("Strong");
        }
        deliver(C::SHOP_NPC, w.bytes);
        ASSERT_TRUE(screen());
        std::vector<std::string> pages;
        for (const auto& p : screen()->vecTabs) {
            // The bag and crew pages are recognised by identity, since they are the shared static
            // pages; chest and shop pages are told by their type.
            if (p == CanvasScreens::tabInven) {
                pages.push_back("bag");
            } else if (p == CanvasScreens::tabInvenClan) {
                pages.push_back("crew");
            } else if (std::dynamic_pointer_cast<TabChest>(p)) {
                pages.push_back("chest");
            } else if (std::dynamic_pointer_cast<TabShop>(p)) {
                pages.push_back("shop");
            }
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(screen()->idSelect, c.selected);
        // The index and the current page record the same choice separately, so both are checked.
        EXPECT_EQ(screen()->tabCurrent, screen()->vecTabs.elementAt(c.selected));
        EXPECT_EQ(screen()->typeCurrent, c.keys);
        EXPECT_EQ(CanvasScreens::tabInven->typeInventory, c.bagMode) << "also when the bag is not shown";
        EXPECT_EQ(screen()->isShopClan, c.crewPanel);
        EXPECT_EQ(CanvasScreens::currentScreen, screen());
        if (c.category == 107) {
            ASSERT_TRUE(shopPage());
            const auto flag = shopPage()->vecShop->elementAt(0);
            ASSERT_TRUE(flag);
            EXPECT_EQ(firstLine(*flag), T::price + " 30 " + T::ruby);
        }
    }
}

TEST_F(ShopMessagesTest, AChestOpenedBeforeAnySizeCameHasTenCells) {
    // The item count of 0 ends the body, so nothing in this message gives the chest a size.
    deliver(C::SHOP_NPC, Wire().b(99).t("Sea chest").b(11).s(0).bytes);
    std::shared_ptr<TabChest> chest;
    ASSERT_TRUE(screen());
    for (const auto& p : screen()->vecTabs) {
        if (auto c = std::dynamic_pointer_cast<TabChest>(p)) chest = c;
    }
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->maxSize, 10);
}

TEST_F(ShopMessagesTest, PriceAndOwnershipLinesFollowTheRecord) {
    // A material without a template has no price at all: the ruby line still shows, with 0.
    deliver(C::SHOP_NPC, Wire().b(0).t("Stores").b(7).s(1).b(5).s(10).bytes);
    ASSERT_TRUE(shopPage());
    ASSERT_EQ(shopPage()->itemCount(), 1);
    const auto tar = shopPage()->vecShop->elementAt(0);
    EXPECT_EQ(firstLine(*tar), T::price + " 0 " + T::ruby);
    EXPECT_EQ(firstColour(*tar), 5);

    Player::idFashion = 40;
    // Both kinds get the same three records. The gold field doubles as a state: 0 with no ruby is
    // owned, -1 gives the T::chuaban line and -2 the gift line. Costume 40 equals idFashion, so
    // kind 105 shows it as worn with name colour 4, while kind 114 shows it only as owned with
    // colour 1.
    for (const int kind : {105, 114}) {
        SCOPED_TRACE(kind);
        Wire w;
        w.b(kind).t("Tailor").b(105).s(3);
        costume(w, 40, "Tide coat", 0, 0);
        costume(w, 41, "Storm coat", -1, 0);
        costume(w, 42, "Gift coat", -2, 0);
        deliver(C::SHOP_NPC, w.bytes);
        ASSERT_TRUE(shopPage());
        ASSERT_EQ(shopPage()->itemCount(), 3);
        const auto& goods = *shopPage()->vecShop;
        EXPECT_EQ(firstLine(*goods.elementAt(0)), kind == 114 ? T::dasuhuu : T::daTrangBi);
        EXPECT_EQ(goods.elementAt(0)->colorName, kind == 114 ? 1 : 4);
        EXPECT_EQ(firstLine(*goods.elementAt(1)), T::chuaban);
        EXPECT_EQ(firstColour(*goods.elementAt(1)), 6);
        EXPECT_EQ(goods.elementAt(1)->colorName, 6);
        EXPECT_EQ(firstLine(*goods.elementAt(2)), T::gift);
    }
    // A category without records builds an empty page.
    deliver(C::SHOP_NPC, Wire().b(0).t("Empty").b(55).s(4).bytes);
    ASSERT_TRUE(shopPage());
    EXPECT_EQ(shopPage()->itemCount(), 0);
}

TEST_F(ShopMessagesTest, AMessageCutShortOrOverCountedBuildsNoScreen) {
    plainShop(0);
    // A good shop is opened first, so that a rejected message has something it could wrongly
    // replace.
    const auto before = screen();
    testsupport::LogCapture log(data.path());
    struct Case {
        const char* name;
        requests::Bytes body;
    };
    // The first body promises two records and stops after the second one's id, so a complete first
    // record must not be enough. The second promises 30000 and holds one. The third announces a
    // title of 40 bytes and supplies one.
    const std::vector<Case> cases = {
        {"cut in a record", Wire().b(0).t("Stall").b(11).s(2).s(21).b(4).t("Kelp rope").s(3).t("Strong").s(22).bytes},
        {"count past the body", Wire().b(0).t("Stall").b(7).s(30000).b(5).s(1).bytes},
        {"cut in the title", Wire().b(0).s(40).b('A').bytes},
    };
    int dropped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reports are reset before each body because the log must gain a line each time. The
        // capture itself keeps growing, so the expected count runs 1, 2, 3.
        GlobalMessageHandler::gI().resetReportsForTests();
        deliver(C::SHOP_NPC, c.body);
        EXPECT_EQ(screen(), before);
        EXPECT_EQ(log.count("Dropped server command -19"), ++dropped) << log.text();
    }
}

TEST_F(ShopMessagesTest, ABoughtItemIsMarkedOnlyWhileTheShopIsShown) {
    plainShop(0);
    const auto rope = shopPage()->vecShop->elementAt(0);
    // Set by hand so that the drop to 0 at the end can be told from a price that was 0 from the
    // start.
    rope->price = 15;
    deliver(C::BUY_ITEM_SHOP, Wire().s(99).b(4).bytes);
    EXPECT_EQ(rope->price, 15) << "another id changes nothing";
    // This changes only the current screen; tabShopScr still holds the shop and its rope. The same
    // message that is ignored here takes effect once the shop is shown again.
    CanvasScreens::gameScr->Show();
    deliver(C::BUY_ITEM_SHOP, Wire().s(21).b(4).bytes);
    EXPECT_EQ(rope->price, 15) << "the shop is not shown";
    screen()->Show(CanvasScreens::gameScr);
    deliver(C::BUY_ITEM_SHOP, Wire().s(21).b(4).bytes);
    EXPECT_EQ(rope->price, 0);
    EXPECT_EQ(firstLine(*rope), T::dasuhuu);
    EXPECT_EQ(rope->colorName, 1);
}

TEST_F(ShopMessagesTest, CargoMarksTheCellStartsTheRunOrIsRefused) {
    plainShop(101);
    // The first byte selects the action: 0 marks the cargo by item id, 1 starts the run. The shop
    // was opened with item 21 so that the id has a cell to match.
    deliver(C::SHIP, Wire().b(0).t("Cargo loaded").s(21).bytes);
    ASSERT_TRUE(MainTabShop::itemShipCur);
    EXPECT_EQ(MainTabShop::itemShipCur->ID, 21);
    EXPECT_EQ(MainTabShop::itemShipCur->typeObject, 4);
    EXPECT_TRUE(MainTabShop::isUpdateItemShip);
    ASSERT_TRUE(CanvasScreens::currentDialog);
    // Closed so that the next dialog check can only be met by the message that follows.
    CanvasScreens::end_Dialog();
    // The chest uses the same screen: a started run closes it as well.
    Player::vecChest.removeAllElements();
    deliver(C::SHOP_NPC, Wire().b(99).t("Chest").b(11).s(0).bytes);
    ASSERT_EQ(CanvasScreens::currentScreen, screen());
    deliver(C::SHIP, Wire().b(1).t("Off you sail").bytes);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
    ASSERT_TRUE(CanvasScreens::currentDialog);
    CanvasScreens::end_Dialog();
    // 7 is neither action, so its text must not open a dialog.
    deliver(C::SHIP, Wire().b(7).t("unused").bytes);
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(ShopMessagesTest, TheCrewBadgeShopIsViewOnlyAndTheStoreMarksTheWornBadge) {
    // Done before any badge arrives, since badge records carry attribute entries and one is
    // expected to become an info line.
    itemtest::defaultAttributes();
    // A leading 0 opens the view-only shop. The last three values are one attribute entry: a count
    // of 1, then its id and its value.
    deliver(C::HUY_HIEU_CLAN_VIP, Wire()
                                      .b(0)
                                      .t("Crew banners")
                                      .s(1)
                                      .s(5)
                                      .t("Reef banner")
                                      .t("Woven kelp")
                                      .s(12)
                                      .t("Crews only")
                                      .b(1)
                                      .b(0)
                                      .s(7)
                                      .bytes);
    ASSERT_TRUE(screen());
    EXPECT_TRUE(screen()->isShopClan);
    ASSERT_EQ(screen()->vecTabs.size(), 1);
    const auto page = shopPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isSelect);
    EXPECT_EQ(page->typeNPCShop, 107);
    const auto banner = page->vecShop->elementAt(0);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->vecInfo.elementAt(banner->vecInfo.size() - 1)->strShow, "Crews only");
    // Cell 0 does hold the banner, so the null menu comes from the page being view-only and not
    // from an empty selection.
    page->IdSelect = 0;
    EXPECT_EQ(page->getMenuActionItem(), nullptr) << "no commands";

    // A leading 1 opens the store with two badges. After the price-like short comes the worn flag,
    // then the attribute count: the first badge has 1 and 0, the second 0 and 1 followed by an
    // entry.
    deliver(C::HUY_HIEU_CLAN_VIP, Wire()
                                      .b(1)
                                      .s(2)
                                      .s(8)
                                      .t("Gull badge")
                                      .t("Old")
                                      .s(30)
                                      .b(1)
                                      .b(0)
                                      .s(9)
                                      .t("Crab badge")
                                      .t("Older")
                                      .s(31)
                                      .b(0)
                                      .b(1)
                                      .b(3)
                                      .s(4)
                                      .bytes);
    ASSERT_TRUE(CanvasScreens::tabInvenClan);
    EXPECT_EQ(CanvasScreens::tabInvenClan->typeInventory, MainTabShop::INVENTORY_HUYHIEU);
    EXPECT_EQ(screen()->tabCurrent, CanvasScreens::tabInvenClan);
    // This reference is read again after the next message, so the test relies on the badges being
    // marked in place.
    const auto& badges = *CanvasScreens::tabInvenClan->vecShop;
    ASSERT_EQ(badges.size(), 2);
    EXPECT_EQ(firstLine(*badges.elementAt(0)), T::daTrangBi);
    EXPECT_EQ(badges.elementAt(0)->colorName, 1);
    EXPECT_EQ(badges.elementAt(1)->vecInfo.size(), 1) << "one attribute line";
    // A leading 2 changes the worn badge, and it is named by the short after its texts, not by its
    // id: 31 finds the second badge, whose id is 9. The mark moves there and the first badge
    // returns to colour 0.
    deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(2).s(31).bytes);
    EXPECT_EQ(CanvasScreens::tabInvenClan->IdSelect, 1);
    EXPECT_EQ(badges.elementAt(1)->colorName, 1);
    EXPECT_EQ(badges.elementAt(0)->colorName, 0);

    // A store cut inside a record builds nothing.
    const auto before = screen();
    deliver(C::HUY_HIEU_CLAN_VIP, Wire().b(1).s(1).s(8).t("Gull badge").bytes);
    EXPECT_EQ(screen(), before);
}

TEST_F(ShopMessagesTest, AStackPurchaseFloatsItsTextOverTheDialogs) {
    // The effect list is static, so it is emptied before the count is taken and again at the end.
    MsgDialog::vecEff.removeAllElements();
    MsgDialog::xEFF = 120;
    MsgDialog::yEFF = 64;
    deliver(C::BUY_POTION_OK, Wire().t("+5 Brine tonic").bytes);
    ASSERT_EQ(MsgDialog::vecEff.size(), 1);
    const auto effect = std::dynamic_pointer_cast<EffectNum>(MsgDialog::vecEff.elementAt(0));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->x, 120);
    EXPECT_EQ(effect->y, 64);
    MsgDialog::vecEff.removeAllElements();
}

}  // namespace
