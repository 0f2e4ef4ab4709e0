/*
 * Drives the bag page through its command numbers, simulated taps and server messages, and checks
 * the requests it records, the dialogs it raises and the pixels it paints. The usual path is a
 * fixture that fills a small bag, a page opened over that bag in one of its forms, a cell
 * selected, a command run, and the recorded bytes compared with a body built by hand. The bag, its
 * capacity, the current dialog and the bulk-open counters are static state shared by client and
 * tests, so the set-up refills the bag and loops over cases close their dialogs between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/MsgShowGift.h"
#include "base/Rms.h"
#include "items/BagMessages.h"
#include "items/Item.h"
#include "items/ItemQuickOpen.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "net/Cmd_Message.h"
#include "scene/Interface_Game.h"
#include "world/Hotkey.h"
#include "skills/DelaySkill.h"
#include "ui/GameCommands.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/TabTestSupport.h"
#include "support/HookFill.h"
#include "ui/text/T.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::hexOf;
using requests::Wire;
using C = Cmd_Message;
using Items = MainTab::Items;

// These ids go out as shorts. In the expected chest, sale and market bodies a category byte
// follows each of them: 3 for the sword, 4 for tonic and crate, 7 for the rope.
constexpr int16_t kSword = 501;
constexpr int16_t kTonic = 12;
constexpr int16_t kCrate = 40;
constexpr int16_t kRope = 4;

using tabtest::squeezed;

// The defaults matter to other tests: colour 2 keeps the sword out of the white and green mass
// sale, slot 1 is among the slots that sale accepts, and level 25 enters the price. The
// constructor's 7 is what the badge requests send, while the pet requests send kSword.
std::shared_ptr<Item> sword(int colour = 2, int level = 25, int slot = 1) {
    auto s = std::make_shared<Item>(3, kSword, 7, "Reef cutlass", 0);
    s->colorName = static_cast<int8_t>(colour);
    s->Lv_RQ = static_cast<int16_t>(level);
    s->typeEquip = static_cast<int8_t>(slot);
    s->namepaint = s->name;
    return s;
}

// The name follows the id alone, so a crate gets its own name whatever its kind. The kind has to
// be passed separately: the crate of the bulk-open tests asks for POTION_RUONG, the tonic keeps
// the default.
std::shared_ptr<Potion> potion(int16_t id, int16_t count, int8_t kind = Potion::POTION_HP) {
    auto p = std::make_shared<Potion>(MainObject::CAT_POTION, id, count, false);
    p->name = p->namepaint = id == kCrate ? "Barnacle crate" : "Brine tonic";
    p->Hp_Mp_Other = kind;
    return p;
}

// Gives each test a bag with fixed cells: 0 is the sword, 1 a stack of 20 tonics, 2 a stack of 9
// ropes. Tests address items by these numbers, so a new item belongs at the end.
class BagTabTest : public tabtest::TabFixture {
protected:
    // The base set-up runs first. The bag is a new list for each test, so items added or removed
    // by one test do not reach the next, and the capacity returns to 30 after tests that change
    // it.
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        me = std::make_shared<Player>();
        me->Hp = 10;
        me->maxHp = 100;
        GameScreenState::player = me;
        Player::vecInventory = std::make_shared<Items>();
        Player::maxInventory = 30;
        bag().addElement(sword());
        bag().addElement(potion(kTonic, 20));
        bag().addElement(std::make_shared<MainMaterial>(kRope, 9));
        bag().elementAt(2)->name = bag().elementAt(2)->namepaint = "Tarred rope";
    }
    // Looks the list up at each call, so it follows a test that puts another list into
    // Player::vecInventory.
    Items& bag() { return *Player::vecInventory; }

    // The page takes the list that Player::vecInventory holds at this moment, so a test that
    // replaces the bag must do so before opening. Commands are created before the window is made,
    // and the window is kept in tab, replacing the one of an earlier call.
    std::shared_ptr<TabInventory> open(int8_t form = MainTabShop::INVENTORY) {
        auto page = std::make_shared<TabInventory>(T::tabInven, Player::vecInventory, form, MainTab::xTab);
        page->initCmd();
        tab = windowOf(page);
        return page;
    }
    // Selects the bag's cell as a tap would and clears what the set-up sent.
    void select(TabInventory& page, int cell) {
        // Requests already recorded stay in the record, so a caller that counts them takes the
        // size after this call. The menu returned by the second line is dropped; the call is made
        // for what it leaves on the page.
        page.IdSelect = cell;
        page.getMenuActionItem();
    }

public:
    // Public because the case lambdas call it through a BagTabTest reference, which C++ refuses
    // for a protected member when the caller is the derived test class. A failed assertion leaves
    // only this method; the calling test goes on.
    void type(TabInventory& page, const std::string& text) {
        ASSERT_TRUE(page.input && page.input->tfInput);
        page.input->tfInput->setText(text);
    }

protected:
    // Works on a copy of the record. The start is capped at the record's size, so a mark past the
    // end gives an empty list instead of an invalid range.
    std::vector<requests::Sent> sentSince(size_t from) const {
        auto all = requests.sent();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
    // Gives an empty string when no dialog is up, so a missing dialog shows as a failed comparison
    // and not as a null access. The text is squeezed, and expected texts must be squeezed too.
    std::string dialogText() const {
        return CanvasScreens::currentDialog ? squeezed(CanvasScreens::currentDialog->strinfo) : std::string();
    }

    std::shared_ptr<Player> me;
    // Holds the window of the page opened last, so that a test can close it, show it again or
    // compare it with the current screen.
    std::shared_ptr<TabScreen> tab;
};

// What each command of the bag sends, byte for byte, with the dialog steps before it.
TEST_F(BagTabTest, EveryCommandSendsItsRequest) {
    struct Case {
        const char* name;
        int8_t form;
        int cell;
        // Receives the fixture as well as the page, because some commands need an amount typed
        // between two steps.
        std::function<void(BagTabTest&, TabInventory&)> act;
        int8_t command;
        Bytes body;
    };
    // Sale and market bodies carry the amount as a short, chest bodies as an int. The first byte
    // of a sale body tells selling (0) from destroying (1). "Every material" runs with the sword's
    // cell selected and still sends the rope: command 28 searches the bag and does not look at the
    // selection.
    const std::vector<Case> cases = {
        {"use equipment", 0, 0, [](auto&, auto& p) { p.commandPointer(7, -1); }, C::USE_ITEM, Wire().s(kSword).b(3)},
        {"sell equipment after the question", 1, 0,
         [](auto&, auto& p) {
             // A single piece needs no amount: 26 leads straight to the question and 9 confirms
             // it, with 1 as the count in the body.
             p.commandPointer(26, 0);
             p.commandPointer(9, 0);
         },
         C::SELL_ITEM, Wire().b(0).s(kSword).b(3).s(1)},
        {"destroy 7 tonics", 0, 1,
         [](auto& t, auto& p) {
             // A stack takes one step more: 26 asks for the amount, 8 accepts the typed 7 and
             // raises the question, 9 sends. The sub-index 1 goes through all three and comes out
             // as the body's first byte.
             p.commandPointer(26, 1);
             t.type(p, "7");
             p.commandPointer(8, 1);
             p.commandPointer(9, 1);
         },
         C::SELL_ITEM, Wire().b(1).s(kTonic).b(4).s(7)},
        {"one into the chest", 2, 1, [](auto&, auto& p) { p.commandPointer(11, 0); }, C::CHEST,
         Wire().b(1).s(kTonic).b(4).i(1)},
        {"a whole stack into the chest", 2, 2, [](auto&, auto& p) { p.commandPointer(22, 0); }, C::CHEST,
         Wire().b(1).s(kRope).b(7).i(9)},
        {"a number into the chest", 2, 1,
         [](auto& t, auto& p) {
             // 12 opens the input and 13 sends what was typed, with no question after it, unlike a
             // sale.
             p.commandPointer(12, 0);
             t.type(p, "6");
             p.commandPointer(13, 0);
         },
         C::CHEST, Wire().b(1).s(kTonic).b(4).i(6)},
        {"every material into the chest", 0, 0, [](auto&, auto& p) { p.commandPointer(28, 0); }, C::CHEST,
         Wire().b(1).s(kRope).b(7).i(9)},
        {"upgrade", 0, 0, [](auto&, auto& p) { p.commandPointer(18, -1); }, C::UPGRADE_ITEM,
         Wire().b(1).s(kSword).b(0)},
        {"market: equipment", 5, 0, [](auto&, auto& p) { p.commandPointer(27, -1); }, C::MARKET,
         Wire().b(10).b(-1).s(kSword).b(3).s(1)},
        {"market: 5 tonics", 5, 1,
         [](auto& t, auto& p) {
             // The same command 27 sends equipment at once with a count of 1, but asks for an
             // amount when a stack is selected. Sub-index 1 of command 30 means the goods, 0 means
             // gold.
             p.commandPointer(27, -1);
             t.type(p, "5");
             p.commandPointer(30, 1);
         },
         C::MARKET, Wire().b(10).b(-1).s(kTonic).b(4).s(5)},
        {"market: gold", 5, 0,
         [](auto& t, auto& p) {
             // The selected sword plays no part here: gold goes out as id 0 with category 4, and
             // the typed 300 takes the place of the count.
             p.commandPointer(29, -1);
             t.type(p, "300");
             p.commandPointer(30, 0);
         },
         C::MARKET, Wire().b(10).b(-1).s(0).b(4).s(300)},
        {"wear a badge", 6, 0, [](auto&, auto& p) { p.commandPointer(32, -1); }, C::HUY_HIEU_CLAN_VIP,
         Wire().b(2).b(1).s(7)},
        {"take a badge off", 6, 0, [](auto&, auto& p) { p.commandPointer(33, -1); }, C::HUY_HIEU_CLAN_VIP,
         Wire().b(2).b(0).s(7)},
        {"send a pet out", 7, 0, [](auto&, auto& p) { p.commandPointer(34, -1); }, C::PET, Wire().b(4).b(1).s(kSword)},
        {"call a pet back", 7, 0, [](auto&, auto& p) { p.commandPointer(35, -1); }, C::PET, Wire().b(4).b(0).s(kSword)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = open(c.form);
        select(*page, c.cell);
        // Taken after opening and selecting, so that a request sent by those steps is not counted
        // as the command's.
        const size_t before = requests.sent().size();
        c.act(*this, *page);
        const auto sent = sentSince(before);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
        EXPECT_EQ(hexOf(sent[0].body), hexOf(c.body));
        // Commands may leave a dialog up; closing it lets the next case start without one.
        CanvasScreens::end_Dialog();
    }
}

// Amounts typed on the bag's way into the chest, to the sale and onto the market, each reached
// by taps: 0 goes as 0 (the server decides), a negative number or a text that is no number as
// 1, and never more than the stack.
TEST_F(BagTabTest, TypedAmountsGoAsThePlayerMeantThem) {
    CanvasDisplay::isTouch = true;
    struct Case {
        const char* typed;
        int tonics;  // of the 20 tonics into the chest
        int ropes;   // of the 9 ropes sold or put on the market
    };
    // "50" is cut to the stack, so 20 tonics or 9 ropes. "99999999999" does not fit an int and so
    // counts as no number: it gives 1, not the whole stack.
    const std::vector<Case> cases = {{"50", 20, 9},   {"-3", 1, 1}, {"0", 0, 0},          {"7", 7, 7},
                                     {"seven", 1, 1}, {"", 1, 1},   {"99999999999", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        {
            auto page = open(MainTabShop::INVENTORY_CHEST);
            tapGridCell(*page, 1);
            // The chest form offers one button for a stack; the choice of how many comes in the
            // dialog behind it.
            ASSERT_EQ(page->vecCmd.size(), 1);
            tapCommand(page->vecCmd.elementAt(0));
            tapDialogButton(12);  // a number of them
            const size_t before = requests.sent().size();
            answerAmount(c.typed);
            const auto sent = sentSince(before);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].command, C::CHEST);
            EXPECT_EQ(hexOf(sent[0].body), hexOf(Wire().b(1).s(kTonic).b(4).i(c.tonics)));
            // The amount was typed in a dialog on top of another, and both have to be gone once
            // the request is out.
            EXPECT_FALSE(CanvasScreens::currentDialog);
            EXPECT_FALSE(CanvasScreens::subDialog);
        }
        {
            auto page = open(MainTabShop::INVENTORY_SHOP);
            tapGridCell(*page, 2);
            ASSERT_EQ(page->vecCmd.size(), 1);
            tapCommand(page->vecCmd.elementAt(0));
            answerAmount(c.typed);
            EXPECT_TRUE(tabtest::dialogSays(
                GameMidlet::format(T::HoiSellENG, {std::to_string(c.ropes), "Tarred rope", "0", T::goldcoin})));
            // Marked only now because the amount merely raises the question; the request leaves
            // with button 9.
            const size_t before = requests.sent().size();
            tapDialogButton(9);
            const auto sent = sentSince(before);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].command, C::SELL_ITEM);
            EXPECT_EQ(hexOf(sent[0].body), hexOf(Wire().b(0).s(kRope).b(7).s(c.ropes)));
            CanvasScreens::end_Dialog();
        }
        {
            auto page = open(MainTabShop::INVENTORY_MARKET);
            tapGridCell(*page, 2);
            // One button sells the selected item, the other sells gold.
            ASSERT_EQ(page->vecCmd.size(), 2);
            tapCommand(page->cmdSellMarket);
            size_t before = requests.sent().size();
            answerAmount(c.typed);
            auto sent = sentSince(before);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(hexOf(sent[0].body), hexOf(Wire().b(10).b(-1).s(kRope).b(7).s(c.ropes)));
            // Gold has no stack: what was typed, up to the wire's range.
            tapCommand(page->cmdSellGold);
            before = requests.sent().size();
            answerAmount(c.typed);
            sent = sentSince(before);
            ASSERT_EQ(sent.size(), 1u);
            // A rope count of 9 comes only from the typed "50", which was cut to the stack. Gold
            // is not cut, so 50 is expected there; in the other rows both amounts agree.
            const int gold = c.ropes == 9 ? 50 : c.ropes;
            EXPECT_EQ(hexOf(sent[0].body), hexOf(Wire().b(10).b(-1).s(0).b(4).s(gold)));
            CanvasScreens::end_Dialog();
        }
    }
}

TEST_F(BagTabTest, AStackOfOneGoesToTheChestWithoutAsking) {
    // Changed before the page opens, so that the page meets a stack of one from the start.
    bag().elementAt(1)->numPotion = 1;
    auto page = open(MainTabShop::INVENTORY_CHEST);
    select(*page, 1);
    page->commandPointer(21, 0);
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
    // Counts the whole record and not a difference, so the test also requires that opening the
    // page and selecting the cell send nothing.
    ASSERT_EQ(requests.sent().size(), 1u);
    EXPECT_EQ(hexOf(requests.sent()[0].body), hexOf(Wire().b(1).s(kTonic).b(4).i(1)));
}

TEST_F(BagTabTest, TheSellQuestionShowsThePriceTheFactorsGive) {
    struct Case {
        int maxPrice;
        std::string price;
    };
    // Price factors and the cap below are static, shared by every page, and are set here so that
    // the expected prices do not depend on other values.
    TabInventory::priceItemSell = 10;
    TabInventory::pricePotionSell = 3;
    // With the cap at 500 the sword's price is 100, the uncapped result; with the cap at 80 the
    // same sword shows 80.
    for (const Case& c : std::vector<Case>{{500, "100"}, {80, "80"}}) {
        TabInventory::maxPriceItemSell = static_cast<int16_t>(c.maxPrice);
        auto page = open(MainTabShop::INVENTORY_SHOP);
        select(*page, 0);
        page->commandPointer(26, 0);
        EXPECT_EQ(dialogText(),
                  squeezed(GameMidlet::format(T::HoiSellENG, {"1", "Reef cutlass", c.price, T::goldcoin})));
        CanvasScreens::end_Dialog();
    }
    // A stack sells at its count times the stack price.
    auto page = open(MainTabShop::INVENTORY_SHOP);
    select(*page, 1);
    page->commandPointer(26, 0);
    type(*page, "4");
    page->commandPointer(8, 0);
    // 4 tonics at the stack price 3 make 12. Command 8 stops at the question, and the test does
    // not confirm it.
    EXPECT_EQ(dialogText(), squeezed(GameMidlet::format(T::HoiSellENG, {"4", "Brine tonic", "12", T::goldcoin})));
}

TEST_F(BagTabTest, AMassSellTakesWhiteEquipmentOfTheFirstSixSlotsOnly) {
    bag().removeAllElements();
    // Gives each piece its own id, since sword() uses the same one for all and the sent bodies
    // could not be told apart.
    auto add = [this](int16_t id, int colour, int slot) {
        auto s = sword(colour, 1, slot);
        s->ID = id;
        bag().addElement(s);
    };
    // Ids 1 and 2 are white in slots 0 and 5, the two ends of the accepted range. Id 3 is white
    // but in slot 6, and id 4 is in a valid slot but green.
    add(1, 0, 0);
    add(2, 0, 5);
    add(3, 0, 6);
    add(4, 1, 2);
    bag().addElement(potion(kTonic, 3));
    auto page = open();
    page->commandPointer(14, -1);
    ASSERT_EQ(TabInventory::vecsell.size(), 2);
    // Command 14 only gathers the pieces; 16 sends one request for each, in bag order.
    page->commandPointer(16, -1);
    const auto sent = requests.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(hexOf(sent[0].body), hexOf(Wire().b(0).s(1).b(3).s(1)));
    EXPECT_EQ(hexOf(sent[1].body), hexOf(Wire().b(0).s(2).b(3).s(1)));
    page->commandPointer(15, -1);
    // The sold pieces are still in the bag, as no server answer removed them. The count is 3 and
    // not 5, so the second choice starts a new list instead of adding to the first one.
    EXPECT_EQ(TabInventory::vecsell.size(), 3) << "white and green";

    // Empties the same list object the page already shows, so the page need not be opened again.
    bag().removeAllElements();
    bag().addElement(potion(kTonic, 3));
    page->commandPointer(14, -1);
    EXPECT_EQ(dialogText(), squeezed(T::noItemWhite));
}

TEST_F(BagTabTest, TheHotkeyChoiceOffersTwoSlotsAndPutsTheTonicThere) {
    auto page = open();
    select(*page, 1);
    page->commandPointer(1, -1);
    ASSERT_TRUE(CanvasScreens::menu && CanvasScreens::menu->menuItems);
    ASSERT_EQ(CanvasScreens::menu->menuItems->size(), 2);
    EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(0)->caption, T::keys + " 4");
    // Sub-indexes count from 0 while captions count from 1: the entry for key 5 carries 4, and
    // slot 3 used below belongs to key 4.
    EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(1)->subIndex, 4);
    // The slots have to exist before the command runs, because it writes into the row of the
    // current tab. One row of five is enough for index 3.
    Player::hotkeyPlayer.assign(1, {});
    for (int k = 0; k < 5; ++k) Player::hotkeyPlayer[0].push_back(std::make_shared<Hotkey>());
    Player::currentTab = 0;
    page->commandPointer(2, 3);
    // The slot holds the bag's own object, not a copy.
    EXPECT_EQ(Player::hotkeyPlayer[0][3]->itemcur, bag().elementAt(1));
    EXPECT_EQ(Interface_Game::timePaintIconSkill, 100);
}

TEST_F(BagTabTest, UseMarksExactlyTheWornBadgeOrPet) {
    auto items = std::make_shared<Items>();
    for (int16_t i = 0; i < 3; ++i) {
        // Both kinds of id are set apart on purpose: badges are found by the second argument (30
        // to 32), pets by the third (1 to 3). Pet 2 and badge 31 therefore both name the item at
        // index 1.
        auto it = std::make_shared<MainItem>(110, static_cast<int16_t>(30 + i), static_cast<int16_t>(i + 1));
        items->addElement(it);
    }
    struct Case {
        int8_t form;
        int16_t id;
        int marked;  // -1 none
    };
    for (const Case& c : std::vector<Case>{{MainTabShop::INVENTORY_PET, 2, 1},
                                           {MainTabShop::INVENTORY_HUYHIEU, 31, 1},
                                           {MainTabShop::INVENTORY_HUYHIEU, 99, -1}}) {
        SCOPED_TRACE(c.id);
        // Built directly because open() would take the player's bag as its list.
        auto page = std::make_shared<TabInventory>("Store", items, 3, MainTab::xTab, c.form);
        page->initCmd();
        page->Use(c.id);
        // colorName serves as the mark here. All cases share the items, so the unknown id 99 also
        // proves that the mark left by the case before is cleared, even when nothing new is
        // marked.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(items->elementAt(i)->colorName, i == c.marked ? 1 : 0);
        if (c.marked >= 0) {
            EXPECT_EQ(page->IdSelect, c.marked);
        }
    }
}

TEST_F(BagTabTest, OnTheMarketEveryMenuEndsWithTheGoldSale) {
    // Lands in cell 3 as a plain item that is neither equipment, potion nor material, so the gold
    // sale cannot depend on the kind of item.
    bag().addElement(std::make_shared<MainItem>(100, 77, 5));
    auto page = open(MainTabShop::INVENTORY_MARKET);
    page->IdSelect = 3;
    const auto actions = page->getMenuActionItem();
    ASSERT_TRUE(actions);
    ASSERT_GE(actions->size(), 1);
    EXPECT_EQ(actions->elementAt(actions->size() - 1), page->cmdSellGold);
}

// Adds a stack of 5 crates in cell 3, lists the crate as one that can be opened in bulk, and
// replaces the page's clock by a number the tests move by hand.
class BulkOpenTest : public BagTabTest {
protected:
    void SetUp() override {
        BagTabTest::SetUp();
        CanvasDisplay::isTouch = true;
        now = 1000;
        TabInventory::clock = [] { return now; };
        // The crate and its entry in the list are in place before the page opens. The page is then
        // made the current bag page.
        bag().addElement(potion(kCrate, 5, Potion::POTION_RUONG));
        GameScreen::vecQuickOpenPotion.addElement(std::make_shared<ItemQuickOpen>(kCrate));
        page = open();
        CanvasScreens::tabInven = page;
    }
    // Taps the crate, its bulk-open button, and answers the count.
    void start(const std::string& amount) {
        // A second tap on the selected cell would open its menu.
        if (page->IdSelect != 3) tapGridCell(*page, 3);
        ASSERT_EQ(page->itemCur, bag().elementAt(3));
        bool offered = false;
        // Compares pointers: the page's own command object must be among the buttons now shown,
        // not merely one with the same caption.
        for (const auto& c : page->vecCmd) offered |= c == page->cmdUseFastPotion;
        ASSERT_TRUE(offered) << "the crate offers the bulk open";
        tapCommand(page->cmdUseFastPotion);
        answerAmount(amount);
    }
    // Counts over the whole test, not since the last start. A test that starts several runs has to
    // subtract or add up.
    int opens() const {
        int n = 0;
        for (const auto& s : requests.sent()) n += s.command == C::USE_POTION && s.body == Bytes(Wire().s(kCrate));
        return n;
    }

    // Static because the clock's lambda captures nothing; SetUp puts it back to 1000 for each
    // test.
    static inline int64_t now = 0;
    std::shared_ptr<TabInventory> page;
};

// The opens follow each other 300 ms apart on the canvas's updates, whatever the crate's own
// cool-down says, and go on under the gift dialog each of them brings.
TEST_F(BulkOpenTest, OpensOneCrateEvery300MsWithoutTheCoolDown) {
    start("5");
    // numPotionInput keeps the amount asked for, while numPotionTemp is the count still to open.
    EXPECT_EQ(TabInventory::numPotionInput, 5);
    const auto coolDown = DelaySkill::getDelay(static_cast<int16_t>(Potion::INDEX_POTION + Potion::POTION_RUONG));
    std::vector<int> seen;
    for (int step = 0; step < 12; ++step) {
        coolDown->value = 100000;  // the crate's own cool-down never ends here
        tick();
        seen.push_back(opens());
        if (step == 1) {
            deliver(C::SHOW_GIFT, Wire().b(MsgShowGift::OPEN_BOX).t("Crate").t("").b(0).bytes);
            ASSERT_TRUE(CanvasScreens::currentDialog) << "the gift dialog is up";
        }
        now += TabInventory::QUICK_OPEN_STEP_MS / 2;
    }
    // Two ticks make one step: opens fall on ticks 0, 2, 4, 6 and 8, at 0, 300, 600, 900 and 1200
    // ms. The gift dialog arrives after tick 1, so four of the five opens happen beneath it. The
    // last three ticks show that the run stops at 5.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5}));
    EXPECT_EQ(TabInventory::numPotionTemp, 0);
}

TEST_F(BulkOpenTest, StopsWhenTheBagIsNearlyFullOrTheCountIsCleared) {
    // Four stacks and a capacity of 6 leave two free cells, which is too few: the run ends before
    // its first open.
    Player::maxInventory = bag().size() + 2;
    start("5");
    tick();
    EXPECT_EQ(opens(), 0);
    EXPECT_EQ(dialogText(), squeezed(T::fullItemQuickOpen));
    EXPECT_EQ(TabInventory::numPotionTemp, 0);

    CanvasScreens::end_Dialog();
    Player::maxInventory = 30;
    start("5");
    tick();
    TabInventory::numPotionTemp = 0;  // the gift dialog's stop mark
    // Well past the 300 ms step, so the next open would be due if the count had not been cleared.
    now += 1000;
    tick();
    EXPECT_EQ(opens(), 1);
}

// A run lives only while its page stays current: the window closed and opened again, the bag
// sends no further request, and the gift dialog offers no stop mark.
TEST_F(BulkOpenTest, ARunEndsWhenItsPageIsLeft) {
    start("5");
    tick();
    ASSERT_EQ(opens(), 1);
    tapCommand(tab->cmdClose);
    ASSERT_NE(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(tab)) << "the window closed";
    tab->Show(CanvasScreens::gameScr);
    // Eight full steps would be time enough for the four opens that were left.
    for (int k = 0; k < 8; ++k) {
        now += TabInventory::QUICK_OPEN_STEP_MS;
        tick();
    }
    EXPECT_EQ(opens(), 1);
    EXPECT_FALSE(TabInventory::quickOpenRunning());
    EXPECT_EQ(TabInventory::numPotionTemp, 0);

    // A new start on the same page runs again.
    start("2");
    for (int k = 0; k < 4; ++k) {
        now += TabInventory::QUICK_OPEN_STEP_MS;
        tick();
    }
    // One from the ended run and two from the new one; the four that were left over are not made
    // up.
    EXPECT_EQ(opens(), 3);
}

// A count of 0 ends at once; a negative count or a text that is no number asks again; a count
// larger than the stack opens the stack.
TEST_F(BulkOpenTest, TheCountDecidesHowManyOpen) {
    struct Case {
        const char* typed;
        bool askedAgain;
        int opened;
    };
    // "9" is cut to the 5 crates in the stack. The page and its selected cell stay the same
    // through all cases.
    for (const Case c : {Case{"0", false, 0}, Case{"-2", true, 0}, Case{"many", true, 0}, Case{"9", false, 5}}) {
        SCOPED_TRACE(c.typed);
        const int before = opens();
        start(c.typed);
        if (c.askedAgain) {
            EXPECT_EQ(dialogText(), squeezed(T::checkNumber));
            EXPECT_EQ(CanvasScreens::subDialog, page->input) << "asked again";
        }
        // Ten steps exceed the 9 asked for, so a count that was not cut to the stack would show.
        for (int k = 0; k < 10; ++k) {
            tick();
            now += TabInventory::QUICK_OPEN_STEP_MS;
        }
        EXPECT_EQ(opens() - before, c.opened);
        EXPECT_EQ(TabInventory::numPotionTemp, 0);
        CanvasScreens::end_Dialog();
    }
}

TEST_F(BulkOpenTest, OnlyStacksTheServerListsOfferIt) {
    // The page was opened while the crate was still listed. Emptying the list afterwards shows
    // that the offer is decided when the menu is built, not when the page opens.
    GameScreen::vecQuickOpenPotion.removeAllElements();
    EXPECT_FALSE(page->getMenuActionItem() && page->itemCur->isQuickOpen);
    page->IdSelect = 3;
    const auto actions = page->getMenuActionItem();
    ASSERT_TRUE(actions);
    for (const auto& c : *actions) EXPECT_NE(c, page->cmdUseFastPotion);
}

// A capacity update while the bag is the character screen's page rebuilds its grid.
TEST_F(BagTabTest, ACapacityUpdateRebuildsTheGrid) {
    auto page = open();
    // The message handler reaches the page through this pointer.
    CanvasScreens::tabInven = page;
    EXPECT_EQ(page->maxSize, 30);
    deliver(C::UPDATE_INVENTORY, Wire().b(BagMessages::OP_CAPACITY).b(0).s(60).bytes);
    EXPECT_EQ(Player::maxInventory, 60);
    EXPECT_EQ(page->maxSize, 60);
    // The scroll limit is the height of all rows plus the margin, less the visible height, so it
    // has to grow with the capacity.
    EXPECT_EQ(page->list.cmxLim, page->miniItem + MainTab::wItem * page->rowCount() - page->hCur);
}

// A pending sort puts the character sheet's own list in order; the page keeps showing it.
TEST_F(BagTabTest, APendingSortKeepsThePageOnTheBagsOwnList) {
    auto page = open();
    // The flag only asks for the sort; beginFocus carries it out and clears it.
    MainTabShop::isSortInven = true;
    page->beginFocus();
    EXPECT_FALSE(MainTabShop::isSortInven);
    EXPECT_EQ(page->vecShop, Player::vecInventory);
    deliver(C::UPDATE_INVENTORY, Wire().b(BagMessages::OP_DELETE).b(MainObject::CAT_POTION).s(kTonic).bytes);
    // The server's deletion of the tonics changes the player's list. The page sees 2 items only
    // because it shares that list; a sorted copy would still count 3.
    EXPECT_EQ(page->itemCount(), 2);
}

// The bag painted headless at a small and a large screen: each item's cell shows its colour.
TEST_F(BagTabTest, PaintsItsGridAtASmallAndALargeScreen) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{320, 240}, Size{800, 480}}) {
        SCOPED_TRACE(s.w);
        // Order matters: screen size, frame and measures come first, then the new bag, then the
        // page, whose grid position and list are fixed on opening.
        canvasfake::setScreen(s.w, s.h);
        frame = std::make_unique<testsupport::HeadlessFrame>(s.w, s.h);
        measure();
        Player::vecInventory = tabtest::colourItems(4, 0x206090);
        auto page = open();
        paint();
        for (int i = 0; i < 4; ++i) {
            // The middle of cell i: its column is i modulo the cells per row, its row the
            // quotient, and half a cell is added to each.
            const int x = page->xCurBegin + (i % MainTabShop::maxNumItemW) * MainTab::wItem + MainTab::wItem / 2;
            const int y = page->yCurBegin + (i / MainTabShop::maxNumItemW) * MainTab::wItem + MainTab::wItem / 2;
            // Each item is one shade further on: item 3 is looked for as 0x206C90.
            EXPECT_TRUE(shows(x, y, 0x206090 + i * 0x000400)) << "cell " << i;
        }
    }
}

}  // namespace

namespace {

// The crew message's bag update (sub-command 19) reaches the crew bag, not the own bag.
TEST_F(BagTabTest, TheCrewMessageUpdatesTheCrewBag) {
    Player::vecInvenClan.removeAllElements();
    Wire w;
    // After the category comes the number of entries, 2, then pairs of id and count: 12 with 3 and
    // 31 with 1.
    w.b(19).b(BagMessages::OP_LIST).b(MainObject::CAT_POTION).b(2).s(kTonic).s(3).s(31).s(1);
    deliver(C::CLAN, w.bytes);
    ASSERT_EQ(Player::vecInvenClan.size(), 2);
    EXPECT_EQ(Player::vecInvenClan.elementAt(0)->ID, kTonic);
    EXPECT_EQ(Player::vecInvenClan.elementAt(1)->numPotion, 1);
    EXPECT_EQ(bag().size(), 3) << "the own bag is left alone";
}

}  // namespace

namespace {

// The server names the pet that is out; the open pet store marks it.
TEST_F(BagTabTest, ThePetMessageMarksThePetThatIsOut) {
    auto pets = std::make_shared<Items>();
    // The third argument is the id that pets are known by, here equal to the index, so the
    // message's 2 means the last item.
    for (int16_t i = 0; i < 3; ++i) pets->addElement(std::make_shared<MainItem>(110, static_cast<int16_t>(60 + i), i));
    auto store = std::make_shared<TabInventory>(T::khoPet, pets, 3, MainTab::xTab, MainTabShop::INVENTORY_PET);
    store->initCmd();
    // The handler looks for an open store here and not in the bag's own pointer.
    CanvasScreens::tabInvenClan = store;
    deliver(C::PET, Wire().b(4).s(2).bytes);
    EXPECT_EQ(store->IdSelect, 2);
    EXPECT_EQ(pets->elementAt(2)->colorName, 1);
    EXPECT_EQ(pets->elementAt(0)->colorName, 0);
}

// Opening the character screen puts the bag back in its own form.
TEST_F(BagTabTest, TheCharacterScreenTakesTheBagBackFromTheChest) {
    auto page = open(MainTabShop::INVENTORY_CHEST);
    CanvasScreens::tabInven = page;
    // Runs the game's own command for the character screen, so the change of form is tested where
    // the player would cause it.
    GameCommands::gI().run(6, 0);
    EXPECT_EQ(page->typeInventory, MainTabShop::INVENTORY);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(tab));
}

// The gift dialog's stop mark ends a running bulk open; without one, a tap there is the dialog's.
TEST_F(BagTabTest, TheGiftDialogsStopMarkEndsTheBulkOpen) {
    struct Case {
        int running;
        int x, y;
        int after;  // the count left
    };
    // The first tap hits the mark near its middle, the next two lie towards opposite corners, and
    // the last, at x 260, is just outside and leaves the 4 untouched.
    for (const Case c : {Case{4, 243, 76, 0}, Case{4, 233, 66, 0}, Case{4, 258, 91, 0}, Case{4, 260, 76, 4}}) {
        SCOPED_TRACE(c.x);
        auto dialog = std::make_shared<MsgShowGift>();
        dialog->setinfoShow_Gift(MsgShowGift::OPEN_BOX, "Crate", "", {}, -1);
        CanvasScreens::currentDialog = dialog;
        // No run is started; the count alone stands for one, as it is what the stop mark clears.
        TabInventory::numPotionTemp = c.running;
        tap(c.x, c.y);
        EXPECT_EQ(TabInventory::numPotionTemp, c.after);
        CanvasScreens::currentDialog.reset();
    }
}

}  // namespace

namespace {

// The automatic-storing choice moves what it names at once and sends the setting.
TEST_F(BagTabTest, TheStoringChoiceMovesWhatItNamesAndSavesTheSetting) {
    struct Case {
        int sub;
        int8_t setting;
        int chestMoves;
    };
    // Choices 1 and 3 include materials, so the rope stack moves; 2 finds nothing in this bag.
    // Choice 4 is stored as 0 and moves nothing.
    for (const Case c : {Case{1, 1, 1}, Case{2, 2, 0}, Case{3, 3, 1}, Case{4, 0, 0}}) {
        SCOPED_TRACE(c.sub);
        auto page = open();
        page->commandPointer(19, -1);
        ASSERT_TRUE(CanvasScreens::currentDialog);
        const size_t before = requests.sent().size();
        page->commandPointer(20, c.sub);
        EXPECT_EQ(Player::isAutoMaterial, c.setting);
        int moves = 0;
        int others = 0;
        // The conditional picks one of the two counters and the increment applies to the one
        // picked: chest requests go to moves, all else to others.
        for (const auto& s : sentSince(before)) (s.command == C::CHEST ? moves : others)++;
        EXPECT_EQ(moves, c.chestMoves) << "the bag holds one material stack and no gem";
        EXPECT_EQ(others, 1) << "the setting goes to the server";
        EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
    }
}

// The compare button shows the worn item's level; the first use explains it once and keeps
// that it did in a record.
TEST_F(BagTabTest, TheCompareStepExplainsItselfOnceAndSwitchesTheLevel) {
    struct Owner final : MainItem::Owner {
        std::shared_ptr<MainItem> wornSword;
        bool present() override { return true; }
        int level() override { return 30; }
        int8_t charClass() override { return 0; }
        std::shared_ptr<MainItem> worn(int8_t) override { return wornSword; }
    };
    auto owner = std::make_shared<Owner>();
    owner->wornSword = sword();
    // The worn sword is at 6 and the bag's own at 0, which gives the button something to offer.
    // The test keeps the pointer so that it can change the level later.
    owner->wornSword->LvUpgrade = 6;
    testsupport::HookFill<MainItem::Owner> fill(MainItem::owner, owner);
    CanvasDisplay::isTouch = true;
    auto page = open();
    select(*page, 0);
    page->addButtonPlus();
    ASSERT_TRUE(page->cmdPlusItem);
    EXPECT_EQ(page->cmdPlusItem->caption, "  +6");

    page->commandPointer(31, 0);
    EXPECT_EQ(dialogText(), squeezed(T::huongdanss));
    const auto record = Rms::loadShared("SUB_SSITEM");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, std::vector<int8_t>{1});
    // The first press switches to level 6. The button then offers the way back, caption +0, and
    // its sub-index 1 is what the next press passes in.
    EXPECT_EQ(TabInventory::LvUpgradeSS, 6);
    EXPECT_EQ(page->cmdPlusItem->caption, "  +0");
    EXPECT_EQ(page->cmdPlusItem->subIndex, 1);

    CanvasScreens::end_Dialog();
    page->commandPointer(31, 1);
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr) << "explained once";
    EXPECT_EQ(TabInventory::LvUpgradeSS, 0);
    EXPECT_EQ(page->cmdPlusItem->caption, "  +6");

    // The same level: no button.
    owner->wornSword->LvUpgrade = 0;
    page->addButtonPlus();
    // With both at level 0 the command object remains but is moved off the screen and loses its
    // caption, so it is not null even when there is nothing to compare.
    EXPECT_EQ(page->cmdPlusItem->xCmd, -50);
    EXPECT_EQ(page->cmdPlusItem->caption, "");
}

}  // namespace
