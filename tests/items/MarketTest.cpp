/*
 * Plays the server against the market screen: message bodies are put together with Wire, handed to
 * deliver, and the tests then check the pages' rows, buttons, painted texts and the requests that
 * go back. The fixture sets up one material and one potion template before it opens the market,
 * because stack rows carry a template id and take their name and description from the template.
 * Tests fill pages with fillChest or a body of their own, select a row by index, tap or key, and
 * compare captured requests as hex. Screens, templates, clock and key flags are static state, so
 * the fixture sets and clears them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/MotherCanvas.h"
#include "items/ItemTestSupport.h"
#include "items/MainMaterial.h"
#include "items/MarketMessages.h"
#include "items/Potion.h"
#include "items/ScreenMarket.h"
#include "items/TabInventory.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "scene/MsgArea.h"
#include "support/HookFill.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphics.h"
#include "ui/MsgDialog.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

using requests::deliver;
using requests::hexOf;
using requests::Wire;
using C = Cmd_Message;
using SM = ScreenMarket;
using GS = GlobalService;

// Serves as the template's key in hashMaterialTem, where it is the string "5", and as the template
// id written into tar rows, so both sides have to use this constant.
constexpr int kTarId = 5;
const std::string kTar = "Pine tar";

// One equipment record: no attribute lines, no sockets.
Wire& equip(Wire& w, int id, const std::string& name, int slot, int upgrade) {
    // The kind byte is not part of this record. Rows of an OP_ROWS_ANY list need it written first,
    // as in equip(w.b(3), ...), while rows of an OP_ROWS_EQUIP list start directly with the id.
    return w.s(id).t(name).b(0).b(slot).s(40).s(1).b(upgrade).b(0).b(0).b(0).b(0).i(0).s(0).b(0).b(0).b(0).b(0).b(0).b(
        0);
}
// The market fields after every record.
Wire& sale(Wire& w, int price, int seconds, int state) { return w.i(price).i(seconds).b(state); }

class MarketTest : public tabtest::TabFixture {
protected:
    // The templates have to be in their tables before any list with stack rows is delivered, and
    // the market has to be open, since lists are ignored without a market screen.
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        Player::vecInventory = std::make_shared<MainTab::Items>();
        auto tar =
            std::make_shared<MainMaterial>(int16_t{kTarId}, kTar, int8_t{0}, int16_t{61}, 0, int16_t{0}, int8_t{0});
        tar->info = "Seals a hull";
        MainItem::hashMaterialTem.put(std::to_string(kTarId), tar);
        auto grog = std::make_shared<Potion>(MainObject::CAT_POTION, int16_t{0}, int16_t{3}, "Grog", int8_t{0});
        grog->isUpdateTem = false;
        grog->info = "Warms the crew";
        MainItem::hashPotionTem.put("0", grog);
        // A fixed start time keeps countdowns repeatable; a test lets a sale run out by adding to
        // it.
        MotherCanvas::timeNow = 1'000'000;
        CanvasScreens::gameScr->Show();
        deliver(C::MARKET, Wire().b(MarketMessages::OP_OPEN).bytes);
    }
    // The template tables are static and would carry this fixture's tar and grog into later tests.
    // The base class goes last, mirroring SetUp.
    void TearDown() override {
        CanvasScreens::tabInvenMarket.reset();
        MainItem::hashMaterialTem.clear();
        MainItem::hashPotionTem.clear();
        TabFixture::TearDown();
    }
    static std::shared_ptr<TabScreen> screen() { return CanvasScreens::tabMarketScr; }
    // Looks a page up by its market index, not by its tab position, because the two differ from
    // the fourth tab on. The sale bag is also in vecTabs but is no ScreenMarket, so the cast gives
    // null and it is skipped. The result is null for an index that no page has.
    static std::shared_ptr<SM> page(int8_t market) {
        for (const auto& p : screen()->vecTabs) {
            auto m = std::dynamic_pointer_cast<SM>(p);
            if (m && m->indexMarket == market) return m;
        }
        return nullptr;
    }
    // Copies the commands into a plain vector, so that a test can compare the whole set by pointer
    // and in order with one EXPECT_EQ.
    static std::vector<std::shared_ptr<iCommand>> buttons(const SM& p) {
        std::vector<std::shared_ptr<iCommand>> out;
        for (const auto& c : p.vecCmd) out.push_back(c);
        return out;
    }
    // Leaves out requests of other commands, so back() is the latest market request and size() can
    // be compared before and after an action.
    std::vector<std::string> sentMarket() const {
        std::vector<std::string> out;
        for (const auto& s : requests.sent()) {
            if (s.command == C::MARKET) out.push_back(hexOf(s.body));
        }
        return out;
    }
    // The chest page with four rows: equipment on sale for 2 s, sold grog, waiting
    // equipment, waiting tar.
    void fillChest() {
        // A list starts with operation, page index and a short row count. The count must match the
        // rows written below, since a body that ends early is dropped as a whole.
        Wire w;
        w.b(MarketMessages::OP_ROWS_ANY).b(SM::INDEX_MARKET_CHEST).s(4);
        equip(w.b(3), 301, "Reef cutlass", 1, 2);
        sale(w, 1500, 2, MainItem::MARKET_SELLING);
        // A stack row is shorter than an equipment row: kind, row id, template id and count. Here
        // that is kind 4, row 302, template 0 and 3 pieces; the tar below uses kind 7.
        w.b(4).s(302).s(0).s(3);
        sale(w, 20, 0, MainItem::MARKET_SELLED);
        equip(w.b(3), 303, "Storm hook", 1, 0);
        sale(w, 9000, 0, MainItem::MARKET_NORMAL);
        w.b(7).s(304).s(kTarId).s(5);
        sale(w, 1234567, 0, MainItem::MARKET_NORMAL);
        deliver(C::MARKET, w.bytes);
    }
    // Setting the index alone is not enough: getItemCurNew takes up the item at that row, and the
    // tests read the buttons after it. Call this again when a row's state has changed.
    void select(SM& p, int row) {
        p.IdSelect = row;
        p.getItemCurNew();
    }
};

TEST_F(MarketTest, OpeningGivesSixEmptyPagesAndTheSaleBag) {
    ASSERT_TRUE(screen());
    EXPECT_EQ(CanvasScreens::currentScreen, screen());
    struct Want {
        int8_t market;
        int8_t icon;
    };
    // Pairs of market index and icon in tab order. The index is not the position: position 3 holds
    // market 5, position 4 holds market 6 and position 5 holds market 3, the chest. Tests that set
    // idSelect use the position, while messages carry the market index.
    const Want order[] = {{0, 9}, {1, 10}, {2, 11}, {5, 12}, {6, 13}, {3, 7}};
    ASSERT_EQ(screen()->vecTabs.size(), 7);
    EXPECT_EQ(screen()->tabCurrent, screen()->vecTabs.elementAt(0));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto p = std::dynamic_pointer_cast<SM>(screen()->vecTabs.elementAt(i));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->indexMarket, order[i].market);
        EXPECT_EQ(p->indexIconTab, order[i].icon);
        // A null list means that no rows have come yet, and such a page offers the refresh button
        // alone.
        EXPECT_FALSE(p->vecList);
        ASSERT_EQ(buttons(*p).size(), 1u);
        EXPECT_EQ(buttons(*p)[0], p->cmdUpdate);
        // Goes through the button itself, which shows that each page asks for its own market index
        // and not for that of the tab in view.
        p->cmdUpdate->perform();
        EXPECT_EQ(sentMarket().back(),
                  hexOf(Wire().b(GS::MARKET_UPDATE_SHOP_ANY_ITEM).b(order[i].market).s(0).b(0).s(1)));
    }
    auto bag = std::dynamic_pointer_cast<TabInventory>(screen()->vecTabs.elementAt(6));
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag, CanvasScreens::tabInvenMarket);
    EXPECT_EQ(bag->typeInventory, MainTabShop::INVENTORY_MARKET);

    // An empty page says so.
    loadFonts();
    // The page is painted into a recorder, so the test can look for the text without knowing where
    // it is drawn.
    testsupport::RecordingGraphics g;
    page(0)->paint(g);
    const auto texts = g.textList();
    EXPECT_NE(std::find(texts.begin(), texts.end(), T::nullData), texts.end());
}

TEST_F(MarketTest, StackRowsShowTheirCountAndName) {
    Wire w;
    // The two rows cover both stack kinds, 7 for material and 4 for potion, each with its own
    // template table.
    w.b(MarketMessages::OP_ROWS_ANY).b(SM::INDEX_MARKET_POTION).s(2);
    w.b(7).s(11).s(kTarId).s(5);
    sale(w, 1234567, 3700, MainItem::MARKET_SELLING);
    w.b(4).s(12).s(0).s(3);
    sale(w, 20, 59, MainItem::MARKET_SELLING);
    deliver(C::MARKET, w.bytes);
    const auto p = page(SM::INDEX_MARKET_POTION);
    ASSERT_TRUE(p->vecList);
    ASSERT_EQ(p->rowCount(), 2);
    EXPECT_EQ(p->vecList->elementAt(0)->IDMarket, 11);
    EXPECT_EQ(p->vecList->elementAt(1)->priceVND, 20);
    // The first description line is the template's info text, which proves that ids 5 and 0 were
    // resolved in the right tables.
    EXPECT_EQ(itemtest::texts(*p->vecList->elementAt(0)).front(), "Seals a hull");
    EXPECT_EQ(itemtest::texts(*p->vecList->elementAt(1)).front(), "Warms the crew");

    loadFonts();
    screen()->idSelect = 4;
    screen()->setTabSelect();
    testsupport::RecordingGraphics g;
    p->paint(g);
    const auto texts = g.textList();
    // Material and potion rows write their count differently, and the price is grouped by dots:
    // 1234567 becomes 1.234.567.
    for (const std::string& want : {std::string("5 x ") + kTar, std::string("3M x Grog"), T::price + " 1.234.567"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
    }
    // A row's icon is the plain item icon: the count is written beside it, never on it.
    for (const char* badge : {"3", "5"}) {
        // The search compares whole strings, so a lone "3" would be found, but the 3 inside "3M x
        // Grog" does not count.
        EXPECT_EQ(std::find(texts.begin(), texts.end(), badge), texts.end()) << badge;
    }
    // The description ends in the count the row holds.
    EXPECT_EQ(itemtest::texts(*p->vecList->elementAt(1)).back(), T::soluong + ": 3");
    EXPECT_EQ(itemtest::texts(*p->vecList->elementAt(0)).back(), T::soluong + ": 5");
}

TEST_F(MarketTest, ChestRowsOfferWhatTheirStateAllows) {
    fillChest();
    const auto p = page(SM::INDEX_MARKET_CHEST);
    ASSERT_EQ(p->rowCount(), 4);
    struct Case {
        int row;
        std::vector<std::shared_ptr<iCommand>> shown;
    };
    // Row by row: on sale can just be stopped, sold can just be taken, waiting equipment can be
    // taken or sold again, and waiting tar can just be taken because stacks are not resold from
    // here. The order of the commands matters to the comparison.
    const Case cases[] = {
        {0, {p->cmdCancleSell}},
        {1, {p->cmdGet}},
        {2, {p->cmdGet, p->cmdSell}},
        {3, {p->cmdGet}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        select(*p, c.row);
        EXPECT_EQ(buttons(*p), c.shown);
    }

    // A sale whose time runs out shows as expired and then may be taken back or sold again.
    loadFonts();
    screen()->idSelect = 5;
    screen()->setTabSelect();
    // Each call uses a new recorder; with a shared one, "00:02" from the first painting would
    // still be found after the sale has ended.
    auto painted = [&] {
        testsupport::RecordingGraphics g;
        p->paint(g);
        return g.textList();
    };
    auto shows = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    auto before = painted();
    EXPECT_TRUE(shows(before, "00:02")) << "a row on sale shows its time left";
    EXPECT_TRUE(shows(before, T::mtypeMarket[2]));
    EXPECT_TRUE(shows(before, T::mtypeMarket[0]));
    // Text 3 is the one for an expired sale, so it must be absent now and appear after the clock
    // has moved.
    EXPECT_FALSE(shows(before, T::mtypeMarket[3]));
    // The first row had 2 seconds left, so this step takes the clock past its end. update() then
    // has to run before the state is read as MARKET_SELL_END.
    MotherCanvas::timeNow += 3500;
    p->update();
    EXPECT_EQ(p->vecList->elementAt(0)->typeMarket, MainItem::MARKET_SELL_END);
    auto after = painted();
    EXPECT_TRUE(shows(after, T::mtypeMarket[3]));
    EXPECT_FALSE(shows(after, "00:02"));
    // Selecting the row again builds its buttons from the new state; until here they were those of
    // the row selected last, the waiting tar.
    select(*p, 0);
    EXPECT_EQ(buttons(*p), (std::vector<std::shared_ptr<iCommand>>{p->cmdGet, p->cmdSell}));
}

TEST_F(MarketTest, CommandsSendTheRowTheyActOn) {
    fillChest();
    Wire w;
    // This operation carries equipment rows without a kind byte, so equip is called on the bare
    // body.
    w.b(MarketMessages::OP_ROWS_EQUIP).b(SM::INDEX_MARKET_AO).s(1);
    equip(w, 4000, "Oilskin coat", 2, 1);
    sale(w, 700, 600, MainItem::MARKET_SELLING);
    deliver(C::MARKET, w.bytes);
    const auto chest = page(SM::INDEX_MARKET_CHEST);
    const auto coats = page(SM::INDEX_MARKET_AO);
    struct Case {
        const char* name;
        std::shared_ptr<SM> page;
        int row;
        int command;
        std::vector<uint8_t> body;
    };
    // Requests about a row hold operation, page index, row id, kind and a closing 1. Buying the
    // coat gives page 1, row 4000, kind 3; taking back the grog gives page 3, row 302, kind 4. The
    // two requests about a page have zeros in place of row id and kind.
    const Case cases[] = {
        {"buy", coats, 0, SM::CMD_BUY, Wire().b(GS::MARKET_BUY).b(1).s(4000).b(3).s(1)},
        {"choose a page", coats, 0, SM::CMD_SELECT_PAGE, Wire().b(GS::MARKET_REQUEST_PAGE).b(1).s(0).b(0).s(1)},
        {"refresh", coats, 0, SM::CMD_UPDATE, Wire().b(GS::MARKET_UPDATE_SHOP_ANY_ITEM).b(1).s(0).b(0).s(1)},
        {"take back", chest, 1, SM::CMD_GET, Wire().b(GS::MARKET_SEND_TO_INVEN).b(3).s(302).b(4).s(1)},
        {"stop a sale", chest, 0, SM::CMD_CANCLE_SELL, Wire().b(GS::MARKET_CANCLE_SELL).b(3).s(301).b(3).s(1)},
        {"sell again", chest, 2, SM::CMD_SELL, Wire().b(GS::MARKET_SELL_ANY_ITEM_FORM_CHEST).b(3).s(303).b(3).s(1)},
        {"sell from the chest", chest, 2, SM::CMD_SELL_CHEST, Wire().b(GS::MARKET_SELL_CHEST).b(3).s(303).b(3).s(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(*c.page, c.row);
        const size_t before = sentMarket().size();
        // The command is called by number and not through a button, so the request is tested apart
        // from which buttons the row shows.
        c.page->commandPointer(c.command, -1);
        const auto sent = sentMarket();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), hexOf(c.body));
    }

    // Stacks are not sold again from the client; nothing goes without a selected row.
    const size_t before = sentMarket().size();
    select(*chest, 3);
    // Row 3 is the tar. The refusal shows as a dialog, which is closed before the next check.
    chest->commandPointer(SM::CMD_SELL, -1);
    auto dialog = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(dialog);
    CanvasScreens::end_Dialog();
    // Index and item are cleared together, as the page holds the selection in both. The loop
    // leaves out refresh and page choice, which need no row.
    coats->IdSelect = -1;
    coats->itemCur.reset();
    for (int c : {SM::CMD_BUY, SM::CMD_GET, SM::CMD_CANCLE_SELL, SM::CMD_SELL}) coats->commandPointer(c, -1);
    EXPECT_EQ(sentMarket().size(), before);
}

TEST_F(MarketTest, ListsThatFitNoPageOrCannotBeReadChangeNothing) {
    fillChest();
    const auto chest = page(SM::INDEX_MARKET_CHEST);
    // Holds the list pointer, so the comparison below is by identity: a refused list must not put
    // even an equal new list in its place.
    const auto before = chest->vecList;
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
    };
    Wire badKind, noTemplate, tooMany, cut;
    // Each of these bodies is addressed to page 3, the chest, which already has rows to lose. This
    // one has a row of kind 5, which the reader does not know.
    badKind.b(9).b(3).s(1).b(5).s(1).s(1).s(1);
    sale(badKind, 1, 1, 0);
    // Template 99 is in no table; the fixture registers material 5 alone.
    noTemplate.b(9).b(3).s(1).b(7).s(1).s(99).s(1);
    sale(noTemplate, 1, 1, 0);
    // Announces 400 rows but holds one, so reading runs out of bytes at the second.
    tooMany.b(9).b(3).s(400).b(7).s(1).s(kTarId).s(1);
    sale(tooMany, 1, 1, 0);
    // Announces two rows, and the second breaks off after its id. The first is complete, yet it
    // must not be kept either.
    cut.b(9).b(3).s(2).b(7).s(1).s(kTarId).s(1);
    sale(cut, 1, 1, 0).b(7).s(2);
    const Case cases[] = {
        {"sale bag index", Wire().b(9).b(SM::INDEX_MARKET_INVEN).s(0).bytes},
        {"index past the pages", Wire().b(9).b(7).s(0).bytes},
        {"negative index", Wire().b(3).b(-1).s(0).bytes},
        {"row of an unknown kind", badKind.bytes},
        {"material without template", noTemplate.bytes},
        {"count past the body", tooMany.bytes},
        {"body cut short", cut.bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(C::MARKET, c.body);
        EXPECT_EQ(chest->vecList, before);
        for (const auto& p : screen()->vecTabs) {
            auto m = std::dynamic_pointer_cast<SM>(p);
            // The other pages have had no list, so theirs must still be null; this catches rows
            // that land on the wrong page.
            if (m && m != chest) {
                EXPECT_FALSE(m->vecList) << m->nameTab;
            }
        }
    }

    // Without a market screen a list is not read at all.
    CanvasScreens::tabMarketScr.reset();
    testsupport::LogCapture log;
    // Announces 30000 rows and holds none, so an attempt to read them would fail. No warning in
    // the log means that the body was left alone.
    deliver(C::MARKET, Wire().b(9).b(3).s(30000).bytes);
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, ""), 0) << log.text();
}

TEST_F(MarketTest, ATapBelowTheLastRowSelectsTheLastRow) {
    Wire w;
    w.b(MarketMessages::OP_ROWS_ANY).b(SM::INDEX_MARKET_CHEST).s(2);
    w.b(7).s(11).s(kTarId).s(5);
    sale(w, 10, 0, MainItem::MARKET_NORMAL);
    w.b(7).s(12).s(kTarId).s(6);
    sale(w, 10, 0, MainItem::MARKET_NORMAL);
    deliver(C::MARKET, w.bytes);
    // Position 5 is the chest's tab, although its market index is 3. The tab has to be in view for
    // the tap to reach the page.
    screen()->idSelect = 5;
    screen()->setTabSelect();
    const auto p = page(SM::INDEX_MARKET_CHEST);
    p->beginFocus();
    ASSERT_EQ(p->IdSelect, -1) << "touch devices start without a selection";
    // Makes sure that there is empty space below the two rows; otherwise the tap near the bottom
    // edge would hit a row and prove nothing about the limit.
    ASSERT_GT(p->hCur, 2 * SM::ROW_H + 8);
    // Four pixels above the bottom edge is still inside the list area but past row 1, so the index
    // is held at 1, the last row.
    tap(p->xCurBegin + 20, p->yCurBegin + p->hCur - 4);
    EXPECT_EQ(p->IdSelect, 1);
    EXPECT_EQ(p->itemCur, p->vecList->elementAt(1));
    tap(p->xCurBegin + 20, p->yCurBegin + 10);
    EXPECT_EQ(p->IdSelect, 0);
    EXPECT_EQ(p->itemCur, p->vecList->elementAt(0));
}

TEST_F(MarketTest, KeysStayInsideTheRows) {
    // beginFocus depends on this flag: key devices start on row 0, touch devices on -1.
    CanvasDisplay::isTouch = false;
    const auto empty = page(SM::INDEX_MARKET_WEA);
    // The hold flag is up for exactly one updatekey call, so each press moves the selection by one
    // step at most.
    auto press = [](SM& p, int slot) {
        MotherCanvas::keyMyHold[slot] = true;
        p.updatekey();
        MotherCanvas::keyMyHold[slot] = false;
    };
    press(*empty, 8);
    EXPECT_EQ(empty->IdSelect, -1) << "a page without rows selects nothing";

    fillChest();
    const auto p = page(SM::INDEX_MARKET_CHEST);
    p->beginFocus();
    ASSERT_EQ(p->IdSelect, 0) << "key devices start on the first row";
    EXPECT_EQ(p->center, nullptr) << "a row on sale offers only its left key";
    EXPECT_EQ(p->left, p->cmdCancleSell);
    struct Case {
        int slot;
        int selected;
    };
    // Slot 2 moves up and slot 8 down, without wrapping. From row 0, up stays at 0, three times
    // down gives 1, 2 and 3, a fourth stays at 3, and up gives 2.
    for (const Case& c : {Case{2, 0}, Case{8, 1}, Case{8, 2}, Case{8, 3}, Case{8, 3}, Case{2, 2}}) {
        press(*p, c.slot);
        EXPECT_EQ(p->IdSelect, c.selected);
        EXPECT_EQ(p->itemCur, p->vecList->elementAt(c.selected));
    }
    // The selection ended on row 2, waiting equipment with two commands: the first sits on the
    // centre key and the second on the left. A single command, as on row 0, takes the left key.
    EXPECT_EQ(p->center, p->cmdGet);
    EXPECT_EQ(p->left, p->cmdSell);
    // Slot 4 leaves the page's content and gives the keys back to the tab bar.
    screen()->typeCurrent = TabScreen::INFO;
    press(*p, 4);
    EXPECT_EQ(screen()->typeCurrent, TabScreen::TAB);
    // The flag is static, and the tap test relies on touch being on.
    CanvasDisplay::isTouch = true;
}

TEST_F(MarketTest, ThePageChooserNamesTheMarketPageInView) {
    // A count of 0 still opens the dialog, just without entries.
    deliver(C::MARKET, Wire().b(MarketMessages::OP_PAGES).b(0).bytes);
    auto none = std::dynamic_pointer_cast<MsgArea>(CanvasScreens::currentDialog);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->entryCount(), 0);

    deliver(C::MARKET, Wire().b(MarketMessages::OP_PAGES).b(4).bytes);
    auto chooser = std::dynamic_pointer_cast<MsgArea>(CanvasScreens::currentDialog);
    ASSERT_TRUE(chooser);
    ASSERT_EQ(chooser->entryCount(), 4);
    // The tab changes after the chooser has opened, so the request must take the page in view at
    // the moment of choosing. Position 3 is the material page, and entry 2 is sent as 2, counted
    // from zero.
    screen()->idSelect = 3;
    screen()->setTabSelect();
    chooser->idSelect = 2;
    chooser->commandPointer(MsgArea::CMD_SELECT, 0);
    EXPECT_EQ(sentMarket().back(), hexOf(Wire().b(GS::MARKET_PAGE).b(SM::INDEX_MARKET_NGUYEN_LIEU).s(2).b(0).s(1)));

    // With the market out of view the server hears "no page".
    deliver(C::MARKET, Wire().b(MarketMessages::OP_PAGES).b(4).bytes);
    chooser = std::dynamic_pointer_cast<MsgArea>(CanvasScreens::currentDialog);
    ASSERT_TRUE(chooser);
    // Sets the screen directly while the market screen still exists, which shows that being in
    // view is what counts. The chosen entry is sent all the same; just the page index becomes -1.
    CanvasScreens::currentScreen = CanvasScreens::gameScr;
    chooser->idSelect = 1;
    chooser->commandPointer(MsgArea::CMD_SELECT, 0);
    EXPECT_EQ(sentMarket().back(), hexOf(Wire().b(GS::MARKET_PAGE).b(-1).s(1).b(0).s(1)));
}

TEST_F(MarketTest, TheLevelButtonNeedsAWornItemOfAnotherLevel) {
    auto owner = std::make_shared<itemtest::FakeOwner>();
    // The owner supplies the worn items that the page compares with; the loop refills its list for
    // each case.
    testsupport::HookFill<MainItem::Owner> fill(MainItem::owner, owner);
    fillChest();
    const auto p = page(SM::INDEX_MARKET_CHEST);
    struct Case {
        const char* name;
        int wornLevel;  // -1: the slot is empty
        bool shown;
    };
    // Row 0 of the chest is the cutlass with upgrade level 2, so a worn level of 2 hides the
    // button and 5 shows it.
    const Case cases[] = {{"empty slot", -1, false}, {"same level", 2, false}, {"other level", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner->wearing.clear();
        if (c.wornLevel >= 0) {
            auto worn = std::make_shared<MainItem>();
            // Kind 3 and slot 1 match the cutlass, so this counts as the worn counterpart of row
            // 0.
            worn->typeObject = 3;
            worn->typeEquip = 1;
            worn->LvUpgrade = static_cast<int8_t>(c.wornLevel);
            owner->wearing.push_back({1, worn});
        }
        select(*p, 0);
        // The button object exists in all three cases; setPosInfo decides whether it shows, and a
        // negative xCmd means hidden. It runs after select because the answer depends on the
        // selected item.
        p->setPosInfo();
        ASSERT_TRUE(p->cmdPlusItem);
        EXPECT_EQ(p->cmdPlusItem->xCmd >= 0, c.shown);
        if (!c.shown) {
            if (c.wornLevel < 0) {
                p->commandPointer(SM::CMD_PLUS, 0);
                EXPECT_EQ(TabInventory::LvUpgradeSS, 0) << "nothing to compare with";
            }
            continue;
        }
        EXPECT_EQ(p->cmdPlusItem->caption, "  +5");
        // The button works as a switch. The first press compares at the worn level 5 and offers
        // the way back to the row's own "+2"; the second returns to 0 and offers "+5" again.
        // subIndex is read anew for each press, since it belongs to the button's present state.
        p->commandPointer(SM::CMD_PLUS, p->cmdPlusItem->subIndex);
        EXPECT_EQ(TabInventory::LvUpgradeSS, 5);
        EXPECT_EQ(p->cmdPlusItem->caption, "  +2");
        p->commandPointer(SM::CMD_PLUS, p->cmdPlusItem->subIndex);
        EXPECT_EQ(TabInventory::LvUpgradeSS, 0);
        EXPECT_EQ(p->cmdPlusItem->caption, "  +5");
    }
}

}  // namespace
