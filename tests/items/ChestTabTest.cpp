/*
 * Drives the chest page by commands, taps and server messages, and compares the CHEST requests it
 * sends with bytes built in the test. The page shows Player::vecChest itself, so a change to that
 * vector changes what it lists. Taking something out only sends a request and leaves the list as
 * it is. Typed amounts pass through an input dialog that must be confirmed before anything is
 * sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/TabChest.h"
#include "net/Cmd_Message.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"

namespace {

using requests::hexOf;
using requests::Wire;
using C = Cmd_Message;

constexpr int16_t kHelm = 610;
constexpr int16_t kPearl = 50;  // a socket gem
constexpr int16_t kLamp = 90;
constexpr int16_t kTar = 8;

class ChestTabTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        Player::vecInventory = std::make_shared<MainTab::Items>();
        Player::vecChest.removeAllElements();
        Player::maxChest = 20;
        // The cell numbers in the tests follow this order: 0 the helm, 1 forty pearls, 2 a single
        // lamp, 3 and 4 the materials.
        auto helm = std::make_shared<Item>(3, kHelm, 3, "Coral helm", 0);
        Player::vecChest.addElement(helm);
        auto pearl = std::make_shared<Potion>(MainObject::CAT_POTION, kPearl, 40, false);
        pearl->name = pearl->namepaint = "Storm pearl";
        Player::vecChest.addElement(pearl);
        auto lamp = std::make_shared<Potion>(MainObject::CAT_POTION, kLamp, 1, false);
        Player::vecChest.addElement(lamp);
        Player::vecChest.addElement(std::make_shared<MainMaterial>(kTar, 12));
        Player::vecChest.addElement(std::make_shared<MainMaterial>(static_cast<int16_t>(kTar + 1), 3));
        page = std::make_shared<TabChest>("Chest", TabChest::chestList(), MainTab::xTab);
        page->initCmd();
    }
    void select(int cell) {
        page->IdSelect = cell;
        page->getMenuActionItem();
    }
    std::vector<std::string> chestBodies() const {
        std::vector<std::string> out;
        for (const auto& s : requests.sent()) {
            if (s.command == C::CHEST) out.push_back(hexOf(s.body));
        }
        return out;
    }
    // The request is action, id, category, count: take(2, 50, 4, 40) asks for forty pearls. Action
    // 5 with zeros asks for an extension.
    static std::string take(int action, int id, int kind, int count) {
        return hexOf(Wire().b(action).s(id).b(kind).i(count));
    }

    std::shared_ptr<TabChest> page;
};

TEST_F(ChestTabTest, ShowsTheChestAndItsCapacity) {
    EXPECT_EQ(page->indexIconTab, 7);
    EXPECT_EQ(page->maxSize, 20);
    EXPECT_EQ(page->itemCount(), 5);
    EXPECT_EQ(page->setCmdEndInfo(), TabChest::cmdUpgrade);
    // The same vector the chest update rewrites.
    Player::vecChest.removeElementAt(0);
    EXPECT_EQ(page->itemCount(), 4);
}

// Tapped through: the stack's take button, "a number", the typed count. It never sends more
// than the chest holds; 0 goes as 0 for the server to judge, and a negative number or a text
// that is no number as 1.
TEST_F(ChestTabTest, TakesAStackByAllOrByATypedNumberCutToWhatTheChestHolds) {
    CanvasDisplay::isTouch = true;
    windowOf(page);
    struct Case {
        const char* typed;
        int count;
    };
    for (const Case& c : std::vector<Case>{{"250", 40}, {"-3", 1}, {"letters", 1}, {"0", 0}, {"12", 12}}) {
        SCOPED_TRACE(c.typed);
        // Requests pile up across the cases, so each case is measured by the one body it adds.
        const size_t before = chestBodies().size();
        // A second tap on the selected cell would open its menu.
        if (page->IdSelect != 1) tapGridCell(*page, 1);
        ASSERT_EQ(page->itemCur, Player::vecChest.elementAt(1));
        tapCommand(TabChest::cmdGetPotion);
        ASSERT_TRUE(CanvasScreens::currentDialog) << "all of it or a number";
        // Button 5 leads to the typed amount; button 12, used after the loop, sends the whole
        // stack at once.
        tapDialogButton(5);
        ASSERT_TRUE(page->input);
        ASSERT_EQ(CanvasScreens::subDialog, page->input);
        answerAmount(c.typed);
        const auto bodies = chestBodies();
        ASSERT_EQ(bodies.size(), before + 1);
        EXPECT_EQ(bodies.back(), take(2, kPearl, 4, c.count));
        EXPECT_FALSE(CanvasScreens::subDialog);
    }
    // The whole stack.
    tapCommand(TabChest::cmdGetPotion);
    tapDialogButton(12);
    EXPECT_EQ(chestBodies().back(), take(2, kPearl, 4, 40));
}

TEST_F(ChestTabTest, ASingleStackAndEquipmentAreTakenAtOnceOneAtATime) {
    select(2);
    // A stack of one needs no choice of amount, so the request goes out without a dialog.
    page->commandPointer(11, -1);
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
    select(0);
    const auto menu = page->getMenuActionItem();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->elementAt(0), TabChest::cmdGetItem);
    page->commandPointer(4, -1);
    EXPECT_EQ(chestBodies(), (std::vector<std::string>{take(2, kLamp, 4, 1), take(2, kHelm, 3, 1)}));
}

TEST_F(ChestTabTest, AStackThatLeftBeforeTheAmountIsConfirmedSendsNothing) {
    select(1);
    page->commandPointer(5, 0);
    page->input->tfInput->setText("5");
    // The lamp moves up to cell 1, so a confirmation that went by the cell number alone would ask
    // for lamps.
    Player::vecChest.removeElementAt(1);
    page->commandPointer(6, 0);
    EXPECT_TRUE(chestBodies().empty());
    EXPECT_EQ(CanvasScreens::subDialog, page->input) << "the dialog stays";
}

TEST_F(ChestTabTest, TheGemMenuExtendsTheChestAndTakesAllMaterialsOut) {
    select(1);
    const auto menu = page->getMenuActionItem();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->size(), 2);
    EXPECT_EQ(menu->elementAt(1), TabChest::cmdChucnang);
    // Command 9 opens a further menu of three, whose entries are then run by their own indexMenu.
    page->commandPointer(9, -1);
    ASSERT_TRUE(CanvasScreens::menu && CanvasScreens::menu->menuItems);
    ASSERT_EQ(CanvasScreens::menu->menuItems->size(), 3);
    EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(0), TabChest::cmdUpgrade);
    page->commandPointer(TabChest::cmdUpgrade->indexMenu, -1);
    page->commandPointer(TabChest::cmdGetAllMaterial->indexMenu, -1);
    // Taking the materials out sends one request per stack with its full count, 12 and 3, and
    // passes over the helm, pearls and lamp.
    EXPECT_EQ(chestBodies(),
              (std::vector<std::string>{take(5, 0, 0, 0), take(2, kTar, 7, 12), take(2, kTar + 1, 7, 3)}));
}

// An extension arrives while the chest is open: the grid takes the new rows and scrolls to them.
TEST_F(ChestTabTest, AnExtensionRebuildsTheOpenChestsGrid) {
    // The page sits in a screen that is both registered as tabShopScr and shown, so the message
    // finds an open chest to rebuild.
    auto shop = std::make_shared<TabScreen>(MainTab::xTab, 0);
    mVector<std::shared_ptr<MainTab>> pages;
    pages.addElement(page);
    shop->addVecTab(pages);
    CanvasScreens::tabShopScr = shop;
    CanvasScreens::gameScr->Show();
    shop->Show(CanvasScreens::gameScr);
    // The scroll limit is the height of the rows beyond the visible part, or 0 when they fit.
    EXPECT_EQ(page->list.cmxLim, std::max(0, page->miniItem + MainTab::wItem * page->rowCount() - page->hCur));
    requests::deliver(C::CHEST, Wire().b(6).b(0).s(80).bytes);
    EXPECT_EQ(Player::maxChest, 80);
    EXPECT_EQ(page->maxSize, 80);
    // There is no floor at 0 here: with 80 places the rows must be taller than the view.
    EXPECT_EQ(page->list.cmxLim, page->miniItem + MainTab::wItem * page->rowCount() - page->hCur);
    EXPECT_GT(page->list.cmxLim, 0);
}

TEST_F(ChestTabTest, PaintsAtASmallAndALargeScreen) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{320, 240}, Size{800, 480}}) {
        SCOPED_TRACE(s.w);
        // Order counts: the screen size is set first, then a frame of that size is made, and the
        // page is built last.
        canvasfake::setScreen(s.w, s.h);
        frame = std::make_unique<testsupport::HeadlessFrame>(s.w, s.h);
        measure();
        // The items' colours lie 0x400 apart: 0x30A050, 0x30A450 and 0x30A850, so each cell has
        // its own expected colour.
        auto items = tabtest::colourItems(3, 0x30A050);
        Player::vecChest = *items;
        auto chest = std::make_shared<TabChest>("Chest", TabChest::chestList(), MainTab::xTab);
        chest->initCmd();
        windowOf(chest);
        paint();
        for (int i = 0; i < 3; ++i) {
            // The middle of the cell is sampled; for i = 2 that is two and a half cells from the
            // grid's left edge.
            const int x = chest->xCurBegin + i * MainTab::wItem + MainTab::wItem / 2;
            const int y = chest->yCurBegin + MainTab::wItem / 2;
            EXPECT_TRUE(shows(x, y, 0x30A050 + i * 0x000400)) << "cell " << i;
        }
    }
}

}  // namespace
