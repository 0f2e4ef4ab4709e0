/*
 * Drives a single shop page through the calls its interface makes and checks the dialogs it opens,
 * the requests it sends and the look it gives the model. A test opens a page with goods of its
 * choice, selects a cell and then calls commandPointer with an index, which picks the action, and
 * a sub index, which refines it. Selecting comes first because the questions and purchases act on
 * the selected item. Requests are recorded over a whole test, so most checks compare against a
 * count taken just before the action. The last test goes the other way and lets server messages
 * update a page on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/ItemFashion.h"
#include "items/ItemHair.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/TabShop.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "ui/MainDialog.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using requests::Bytes;
using requests::hexOf;
using requests::Wire;
using C = Cmd_Message;

constexpr int16_t kSabre = 71;
constexpr int16_t kTonic = 33;
// The own hair and head differ from the looks on sale, so the model shows whose look it wears; a
// test that wants a worn item passes kOwnHair as its icon.
constexpr int16_t kOwnHair = 410;
constexpr int16_t kOwnHead = 12;

using tabtest::squeezed;

// The two names differ on purpose: the exchange question uses namepaint with its +2, the buy
// question the plain name.
std::shared_ptr<MainItem> sabre(int gold, int ruby) {
    auto s = std::make_shared<Item>(3, kSabre, 5, "Gullwing sabre", 0);
    s->namepaint = "Gullwing sabre +2";
    s->price = gold;
    s->priceRuby = static_cast<int16_t>(ruby);
    return s;
}

// Both names are the same here, so the stack dialog's text does not show which one it uses.
std::shared_ptr<MainItem> tonic(int gold, int ruby) {
    auto t = std::make_shared<Potion>(MainObject::CAT_POTION, kTonic, 1, true);
    t->name = t->namepaint = "Brine tonic";
    t->price = gold;
    t->priceRuby = static_cast<int16_t>(ruby);
    return t;
}

// The id and the icon play different parts: a purchase finds the item by id, while the worn check
// compares the icon with the player's hair.
std::shared_ptr<MainItem> hair(int id, int icon, int gold) {
    auto h = std::make_shared<ItemHair>(static_cast<int16_t>(id), static_cast<int16_t>(icon), "Tidal braid", 103);
    h->price = gold;
    return h;
}

// The wear list is indexed by the MainObject::WEAR_ slots.
std::shared_ptr<MainItem> costume(int id, std::vector<int16_t> wear, int gold) {
    auto f = std::make_shared<ItemFashion>(static_cast<int16_t>(id), 3, "Lantern coat", "", wear);
    f->price = gold;
    return f;
}

class ShopTabTest : public tabtest::TabFixture {
protected:
    // The look and the player are set before any page is opened, because the shop's model and its
    // worn marks are checked against them.
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        me = std::make_shared<Player>();
        me->hair = kOwnHair;
        me->head = kOwnHead;
        me->body = 20;
        me->leg = 21;
        me->clazz = 2;
        GameScreenState::player = me;
        Player::vecInventory = std::make_shared<MainTab::Items>();
    }
    // The static reference goes first; the fixture's own member still keeps the player alive
    // through the base class's clean-up.
    void TearDown() override {
        GameScreenState::player.reset();
        TabFixture::TearDown();
    }
    // Replaces the fixture's page. Shared commands such as TabShop::cmdBuyItem point at the newest
    // page, so a test works on one page at a time. The goods are not copied: a test can keep its
    // pointer and watch the item change.
    std::shared_ptr<TabShop> open(int8_t kind, std::vector<std::shared_ptr<MainItem>> goods) {
        auto items = std::make_shared<MainTab::Items>();
        for (auto& g : goods) items->addElement(g);
        page = std::make_shared<TabShop>("Wares", items, kind, MainTab::xTab);
        return page;
    }
    // Setting IdSelect alone is not enough; asking for the menu actions is what makes the page
    // take up the item. A cell beyond the goods deselects, as select(5) does on a page with two.
    void select(int cell) {
        page->IdSelect = cell;
        page->getMenuActionItem();
    }
    // Null when no dialog is open and also when the open one is of another type.
    std::shared_ptr<MsgDialog> dialog() const {
        return std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    }
    // Expected texts go through the same squeezed function, so both sides of a comparison have the
    // same form.
    std::string dialogText() const { return dialog() ? squeezed(dialog()->strinfo) : std::string(); }
    // The dialog's command with that index.
    std::shared_ptr<iCommand> dialogCommand(int index) const {
        // Null entries in the list are skipped and the first match is returned.
        if (!dialog()) return nullptr;
        for (const auto& c : dialog()->cmdList) {
            if (c && c->indexMenu == index) return c;
        }
        return nullptr;
    }
    // Keeps the order of sending, so back() is the latest request of that command.
    std::vector<requests::Sent> sentOf(int8_t command) const {
        std::vector<requests::Sent> out;
        for (const auto& s : requests.sent()) {
            if (s.command == command) out.push_back(s);
        }
        return out;
    }

    std::shared_ptr<Player> me;
    std::shared_ptr<TabShop> page;
};

TEST_F(ShopTabTest, ExchangeShopsAskTheExchangeQuestionAndSendTheCategory) {
    struct Case {
        int8_t kind;
        int index, sub;
        std::function<std::shared_ptr<MainItem>()> goods;
        int category;
    };
    // Index 3 asks about a single piece and index 4 about a stack. The category is the byte
    // expected at the end of the request: 3 for the sabre and 4 for the tonic.
    const std::vector<Case> cases = {
        {116, 3, 0, [] { return sabre(10, 0); }, 3},
        {118, 3, 0, [] { return sabre(10, 0); }, 3},
        {116, 4, -1, [] { return tonic(10, 0); }, 4},
        {118, 4, -1, [] { return tonic(0, 3); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " index " + std::to_string(c.index));
        const auto item = c.goods();
        open(c.kind, {item});
        select(0);
        page->commandPointer(c.index, c.sub);
        EXPECT_EQ(dialogText(), squeezed(T::banmuonchon + item->namepaint + "."));
        const auto confirm = dialogCommand(5);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->caption, T::doiqua);
        const size_t before = sentOf(C::BUY_ITEM_POTION).size();
        // Replays the numbers stored in the confirm command, so the test presses what the dialog
        // really offers.
        page->commandPointer(confirm->indexMenu, confirm->subIndex);
        const auto sent = sentOf(C::BUY_ITEM_POTION);
        ASSERT_EQ(sent.size(), before + 1);
        // For the sabre in shop 116 this is 116, 71, 1, 3: the kind, the id, an amount of 1 and
        // the category.
        EXPECT_EQ(hexOf(sent.back().body), hexOf(Wire().b(c.kind).s(item->ID).s(1).b(c.category)));
        CanvasScreens::end_Dialog();
    }
    // A plain shop sends no category.
    open(0, {sabre(10, 0)});
    select(0);
    // Index 5 is the confirm target and its sub index 1 the amount. The body stops after that
    // amount, one byte shorter than in the exchange shops.
    page->commandPointer(5, 1);
    EXPECT_EQ(hexOf(sentOf(C::BUY_ITEM_POTION).back().body), hexOf(Wire().b(0).s(kSabre).s(1)));
}

TEST_F(ShopTabTest, TheBuyQuestionFollowsTheSubIndexAndThePrice) {
    struct Case {
        const char* name;
        int sub, gold, ruby;
        std::string text;
        std::string caption;
    };
    const std::string n = "Gullwing sabre";
    // Gold takes precedence: with 40 gold and 9 ruby only the gold is named, and ruby appears when
    // gold is 0. Sub index 0 names the amount and leaves the price out even though the sabre costs
    // 40. Sub index 2 adds a price only if there is one.
    const std::vector<Case> cases = {
        {"choose", 3, 10, 0, T::banmuonchon + n + "?", T::select},
        {"flag priced", 2, 0, 9, T::banmuonchon + n + T::lamcohieu + " " + T::price + " 9 " + T::ruby + ".", T::select},
        {"flag free", 2, 0, 0, T::banmuonchon + n + T::lamcohieu, T::select},
        {"gold first", 1, 40, 9, T::hoiMuaItem + n + "?\n" + T::price + " 40 " + T::goldcoin + ".", T::cmdBuy},
        {"ruby only", 1, 0, 9, T::hoiMuaItem + n + "?\n" + T::price + " 9 " + T::ruby + ".", T::cmdBuy},
        {"no price", 1, 0, 0, T::hoiMuaItem + n + "?\n", T::cmdBuy},
        {"one", 0, 40, 0, T::hoiMuaItem + "1 " + n + "?", T::cmdBuy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(0, {sabre(c.gold, c.ruby)});
        select(0);
        page->commandPointer(3, c.sub);
        EXPECT_EQ(dialogText(), squeezed(c.text));
        const auto confirm = dialogCommand(5);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->caption, c.caption);
        EXPECT_EQ(confirm->subIndex, 1);
        // Without this the next case could read the question of the one before.
        CanvasScreens::end_Dialog();
    }
    // Nothing selected: no question.
    open(0, {});
    page->commandPointer(3, 0);
    EXPECT_FALSE(dialog());
}

TEST_F(ShopTabTest, StacksAreBoughtInFixedAmountsAndARepeatedTapIsDropped) {
    open(0, {tonic(0, 7)});
    select(0);
    page->commandPointer(4, -1);
    EXPECT_EQ(dialogText(), squeezed("Brine tonic\n" + T::hoiMua + "\n(7 " + T::ruby + " / 1 " + T::mon + ")"));
    std::vector<std::string> captions;
    // The list can hold other buttons too, so only those with index 14, the amounts, are
    // collected. Their sub index is the amount itself.
    for (const auto& c : dialog()->cmdList) {
        if (c && c->indexMenu == 14) {
            captions.push_back(c->caption);
            EXPECT_EQ(c->caption, "x" + std::to_string(c->subIndex));
            EXPECT_EQ(c->levelSmall, 3) << "touch buttons are narrowed";
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"x1", "x5", "x20", "x100", "x499", "x999"}));
    const auto x499 = dialogCommand(14);
    // This first tap is sent and starts the wait.
    page->commandPointer(14, 499);
    // Within five updates a second tap goes nowhere; then it goes again.
    for (int i = 0; i < 4; ++i) {
        page->commandPointer(14, 5);
        page->update();
    }
    // Four updates have passed, so this tap is still dropped. The update after it is the fifth,
    // and the tap after that goes out: of seven taps, two become requests.
    page->commandPointer(14, 5);
    page->update();
    page->commandPointer(14, 5);
    const auto sent = sentOf(C::BUY_ITEM_POTION);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(hexOf(sent[0].body), hexOf(Wire().b(0).s(kTonic).s(499)));
    EXPECT_EQ(hexOf(sent[1].body), hexOf(Wire().b(0).s(kTonic).s(5)));
    EXPECT_TRUE(dialog()) << "the amount dialog stays";
}

TEST_F(ShopTabTest, EachPlainTargetSendsItsRequest) {
    struct Case {
        const char* name;
        std::function<void(TabShop&)> act;
        int8_t command;
        Bytes body;
    };
    // Index 15 is one target with three outcomes, chosen by the static ScreenUpgrade::curTypeShop:
    // 18 goes to the compass, 15 to the super item and 3 to the plain item workshop. That is why
    // those actions set it just before the call. For index 17 the sub index becomes the first
    // byte.
    const std::vector<Case> cases = {
        {"start cargo", [](TabShop& p) { p.commandPointer(11, -1); }, C::SHIP, Wire().b(1)},
        {"exchange cargo", [](TabShop& p) { p.commandPointer(12, -1); }, C::SHIP, Wire().b(0)},
        {"wear", [](TabShop& p) { p.commandPointer(13, -1); }, C::USE_ITEM, Wire().s(kSabre).b(3)},
        // clang-format off
        {"compass workshop", [](TabShop& p) { ScreenUpgrade::curTypeShop = 18; p.commandPointer(15, -1); }, C::UPGRADE_COMPASS,
         Wire().b(7).s(0).b(0).b(0)},
        {"super workshop", [](TabShop& p) { ScreenUpgrade::curTypeShop = 15; p.commandPointer(15, -1); },
         // clang-format on
         C::UPGRADE_SUPER_ITEM, Wire().b(7).s(0).b(0).b(0)},
        {"item workshop",
         [](TabShop& p) {
             ScreenUpgrade::curTypeShop = 3;
             p.commandPointer(15, -1);
         },
         C::UPGRADE_ITEM, Wire().b(7).s(0).b(0)},
        {"drill", [](TabShop& p) { p.commandPointer(17, 10); }, C::UPGRADE_ITEM, Wire().b(10).s(0).b(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(0, {sabre(10, 0)});
        select(0);
        // Counts requests of any command, so an action that sends something extra fails as well.
        const size_t before = requests.sent().size();
        c.act(*page);
        const auto all = requests.sent();
        ASSERT_EQ(all.size(), before + 1);
        EXPECT_EQ(all.back().command, c.command);
        EXPECT_EQ(hexOf(all.back().body), hexOf(c.body));
    }
    // Wearing without a selection sends nothing.
    open(0, {});
    const size_t before = requests.sent().size();
    // Buying an amount is tried here too; like wearing, it has no item to name.
    page->commandPointer(13, -1);
    page->commandPointer(14, 5);
    EXPECT_EQ(requests.sent().size(), before);
}

TEST_F(ShopTabTest, TheGemMenuAndTheExtraCommandFollowTheKind) {
    open(111, {sabre(10, 0)});
    EXPECT_EQ(page->getCmdLeft(), TabShop::cmdOpenMenuDaKham);
    page->commandPointer(16, -1);
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems);
    // Caption and sub index are compared together, in menu order. The 10 is the sub index with
    // which the drill request is made in the test above.
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& c : *CanvasScreens::menuCur->menuItems) entries.emplace_back(c->caption, c->subIndex);
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{
                           {T::tabkhamda, 9}, {T::tabupgradeDa, 12}, {T::tabdutlo, 10}, {T::tablayda, 13}}));
    open(6, {sabre(10, 0)});
    EXPECT_EQ(page->indexIconTab, 8);
    EXPECT_EQ(page->getCmdLeft(), TabShop::cmdOpenRebuildItem);
    open(0, {sabre(10, 0)});
    EXPECT_EQ(page->indexIconTab, 1);
    EXPECT_EQ(page->getCmdLeft(), nullptr);
    // The item kinds pick the newest page's commands.
    select(0);
    const auto actions = page->getMenuActionItem();
    ASSERT_TRUE(actions && actions->size() > 0);
    EXPECT_EQ(actions->elementAt(0), TabShop::cmdBuyItem);
    // This is the third page opened here. A command still pointing at an earlier one would act on
    // a page that has been replaced.
    EXPECT_EQ(actions->elementAt(0)->Pointer, page.get());
}

TEST_F(ShopTabTest, AViewOnlyPageShowsTheItemButOffersNoCommands) {
    open(0, {sabre(10, 0)});
    page->isSelect = false;
    page->IdSelect = 0;
    EXPECT_EQ(page->getMenuActionItem(), nullptr);
    // The item is still taken up by the very call that returned no commands, so the page can show
    // it.
    EXPECT_EQ(page->itemCur, page->vecShop->elementAt(0));
}

TEST_F(ShopTabTest, TheAnimatedHairCyclesEverySixtyTicksUntilAnotherHairIsChosen) {
    // Icon 772 is the animated hair and 500 an ordinary one.
    open(103, {hair(1, 772, 50), hair(2, 500, 50)});
    select(0);
    std::vector<int> seen;
    for (int t = 1; t <= 240; ++t) {
        MotherCanvas::gameTick = t;
        page->updateInshop();
        // Sampled at ticks 60, 120, 180 and 240. The sequence 772, 773, 774, 772 shows a cycle of
        // three that starts over.
        if (t % 60 == 0) seen.push_back(TabShop::model().hair);
    }
    EXPECT_EQ(seen, (std::vector<int>{772, 773, 774, 772}));
    select(1);
    // 120 more ticks would be time for two further steps, so a cycle still running would show in
    // the hair.
    for (int t = 241; t <= 360; ++t) {
        MotherCanvas::gameTick = t;
        page->updateInshop();
    }
    EXPECT_EQ(TabShop::model().hair, 500);
    // Deselecting puts the own hair back.
    select(5);
    EXPECT_EQ(TabShop::model().hair, kOwnHair);
}

TEST_F(ShopTabTest, DeselectingKeepsTheLastCostumeOnlyInTheChoiceShops) {
    // Only the body changes; the other slots keep the own look.
    std::vector<int16_t> wear(10, -1);
    wear[MainObject::WEAR_BODY] = 77;
    for (const int8_t kind : {int8_t{105}, int8_t{113}}) {
        SCOPED_TRACE(kind);
        open(kind, {costume(9, wear, 30)});
        // Read from the model after opening, before anything is tried on.
        const int own = TabShop::model().body;
        select(0);
        const int tried = TabShop::model().body;
        // If trying the costume on changed nothing, the last check would hold for both kinds and
        // prove nothing.
        ASSERT_NE(tried, own) << "the set changes the look";
        // The page has one item, so cell 3 deselects. Shop 113 keeps body 77's look on the model,
        // shop 105 returns to the own one.
        select(3);
        EXPECT_EQ(TabShop::model().body, kind == 113 ? tried : own);
    }
}

TEST_F(ShopTabTest, ABoughtItemAndTheOwnLookMarkTheGoods) {
    auto owned = hair(1, kOwnHair, 0);
    auto other = hair(2, 600, 0);
    auto priced = hair(3, 601, 80);
    open(103, {owned, other, priced});
    // An icon equal to the player's hair means worn, colour 4. A price of 0 without that match
    // means owned, colour 1. The third hair costs 80 and stays at colour 0.
    page->updateTrangBi();
    EXPECT_EQ(owned->colorName, 4);
    EXPECT_EQ(owned->vecInfo.elementAt(0)->strShow, T::daTrangBi);
    EXPECT_EQ(other->colorName, 1);
    EXPECT_EQ(other->vecInfo.elementAt(0)->strShow, T::dasuhuu);
    EXPECT_EQ(priced->colorName, 0) << "priced goods keep their lines";
    // The purchase is reported by item id and shop kind. It sets the price to 0, and the hair then
    // carries the same mark as the owned one.
    page->updateBuyItem(3, 103);
    EXPECT_EQ(priced->price, 0);
    EXPECT_EQ(priced->colorName, 1);
    ASSERT_GT(priced->vecInfo.size(), 0);
    EXPECT_EQ(priced->vecInfo.elementAt(0)->strShow, T::dasuhuu);
    EXPECT_TRUE(priced->isShop);
}

// The shop shown while the server re-dresses the own player or changes its boat marks
// again what is worn.
TEST_F(ShopTabTest, AWearOrBoatUpdateWhileTheShopIsShownMarksTheGoodsAgain) {
    // The messages below name the player by id 7, so the player needs that id and a place in
    // vecPlayers.
    me->ID = 7;
    GameScreenState::vecPlayers.addElement(me);
    auto braid = hair(1, 600, 0);
    auto own = hair(2, kOwnHair, 0);
    open(103, {braid, own});
    auto screen = std::make_shared<TabScreen>(MainTab::xTab, 0);
    mVector<std::shared_ptr<MainTab>> pages;
    pages.addElement(page);
    screen->addVecTab(pages);
    // The page has to sit in a screen that is both the shop screen and the current one; the end of
    // the test takes away only the second condition.
    CanvasScreens::tabShopScr = screen;
    CanvasScreens::currentScreen = screen;
    // The own player now wears hair 600.
    requests::deliver(C::CHAR_WEARING, Wire().s(7).b(0).s(kOwnHead).s(600).b(0).bytes);
    ASSERT_GT(braid->vecInfo.size(), 0);
    EXPECT_EQ(braid->vecInfo.elementAt(0)->strShow, T::daTrangBi);
    ASSERT_GT(own->vecInfo.size(), 0);
    EXPECT_EQ(own->vecInfo.elementAt(0)->strShow, T::dasuhuu);

    // A boat-part update marks again too; the shop not shown is left alone.
    me->hair = kOwnHair;
    requests::deliver(C::UPDATE_PART_BOAT, Wire().s(7).b(0).b(0).bytes);
    EXPECT_EQ(own->vecInfo.elementAt(0)->strShow, T::daTrangBi);
    CanvasScreens::currentScreen = nullptr;
    // Marking again would now take the worn line away from this item, because its icon is 410 and
    // the player wears 600. The unchanged line shows that the hidden shop was skipped.
    me->hair = 600;
    requests::deliver(C::UPDATE_PART_BOAT, Wire().s(7).b(0).b(0).bytes);
    EXPECT_EQ(own->vecInfo.elementAt(0)->strShow, T::daTrangBi);
    // These statics are set by this test alone, and the class's TearDown does not reset them.
    CanvasScreens::tabShopScr = nullptr;
    GameScreenState::vecPlayers.removeAllElements();
}

}  // namespace
