/*
 * Plays both ends of a trade: deliver() feeds in the server's messages, while taps, keys and
 * commands on the window send requests that trades() reads back. Offers, coins and lock states
 * change when a message reports them, not when the player asks, so the tests check the request and
 * the later state separately. The builders at the top write message bodies, and the fixture
 * supplies a bag of three pieces with ids 301, 2 and 302. The opening message has to arrive before
 * screen() is used, since that dereferences the current window. Other cases check layout,
 * painting, key movement, tapping and scrolling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../social/SocialFixture.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "scene/LoadMapScreen.h"
#include "support/CanvasFakes.h"
#include "support/RecordingGraphics.h"
#include "engine/MotherCanvas.h"
#include "ui/InputDialog.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "workshop/TradeScreen.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

// Joins the raw bytes, so a record built on its own can follow a header built on its own.
void append(Wire& w, const Wire& more) { w.bytes.insert(w.bytes.end(), more.bytes.begin(), more.bytes.end()); }

// One piece of equipment as an offer message carries it. Only the id and the name vary; the order
// and width of the fixed fields must match what the message reader takes, or everything after them
// is misread.
Wire equipment(int id, const std::string& name) {
    Wire w;
    w.s(id).t(name).b(0).b(0).s(33).s(12).b(0).b(1).b(0).b(0).b(0);
    w.i(0).s(7).b(0).b(-1);
    w.b(1).b(0).s(30);
    w.b(0).b(0).b(0);
    return w;
}

// Side 0 is the player's own offer and side 1 the partner's. The last header byte, 1, means add,
// and the item's record follows; for a potion that record is just two shorts, as in s(2).s(4).
Wire offered(int side, const Wire& record, int category) {
    Wire w = Wire().b(1).b(side).b(category).b(1);
    append(w, record);
    return w;
}

// The same header as an addition with 0 in place of the final 1, followed by the id alone instead
// of a full record.
Wire removal(int side, int category, int id) { return Wire().b(1).b(side).b(category).b(0).s(id); }
// Category 6 stands where an item category would, and the amount follows at once with no add or
// remove byte.
Wire money(int side, int amount) { return Wire().b(1).b(side).b(6).i(amount); }

class TradeTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        loadFonts();
        bag = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
        bag->addElement(std::make_shared<MainItem>(MainObject::CAT_ITEM, 301, 5, "Brinewood Cudgel", 0));
        bag->addElement(std::make_shared<MainItem>(MainObject::CAT_POTION, 2, 6, "Kelp Tonic", 0));
        // The final 1 is what makes this piece untradable, where the others have 0. The greying
        // test expects its overlay on this cell, index 2.
        bag->addElement(std::make_shared<MainItem>(MainObject::CAT_ITEM, 302, 5, "Bound Hook", 1));
        Player::vecInventory = bag;
        // The game screen has to be current before a trade opens, since tests expect to be back on
        // it when the trade ends.
        CanvasScreens::gameScr->Show();
    }
    void TearDown() override {
        if (TradeScreen::window()) TradeScreen::window()->lastScreen.reset();
        // window() hands out the static pointer itself by reference, so this assignment really
        // drops the window.
        TradeScreen::window() = nullptr;
        CanvasScreens::currentDialog = nullptr;
        Player::vecInventory = nullptr;
        CanvasDisplay::isTouch = wasTouch;
        SocialFixture::TearDown();
    }
    // Bodies of all trade requests since the test began, oldest first. Nothing clears them, so
    // tests compare the whole list, its last entry or its growth.
    std::vector<requests::Bytes> trades() const {
        std::vector<requests::Bytes> out;
        for (const auto& s : sentOf(Cmd_Message::TRADE)) out.push_back(s.body);
        return out;
    }
    static TradeScreen& screen() { return *TradeScreen::window(); }
    // Sets the text directly instead of typing it, then fires the confirm command. The sub value
    // tells what was asked: 1 for an item's count, 0 for money. A failed ASSERT leaves this helper
    // only, and the calling test goes on.
    static void typeAndConfirm(const std::string& text, int sub) {
        ASSERT_TRUE(screen().input && screen().input->tfInput);
        EXPECT_EQ(CanvasScreens::currentDialog, screen().input);
        screen().input->tfInput->setText(text);
        screen().commandPointer(TradeScreen::CMD_CONFIRM_INPUT, sub);
    }
    static std::vector<std::string> offerNames(int side) {
        std::vector<std::string> out;
        for (const auto& i : side == 0 ? screen().objMain->vecTrade : screen().objTrade->vecTrade)
            out.push_back(i->name);
        return out;
    }
    std::shared_ptr<mVector<std::shared_ptr<MainItem>>> bag;
    // Read when the fixture is constructed, before any test body changes it, so TearDown restores
    // the value from before the test.
    bool wasTouch = CanvasDisplay::isTouch;
};

TEST_F(TradeTest, AnInvitationMakesAHiddenWindowAndTheOpeningAFreshOne) {
    deliver(Cmd_Message::TRADE, Wire().b(6).b(0).s(71).t("Corin Saltmarsh"));
    ASSERT_TRUE(TradeScreen::window());
    // Holding the pointer keeps the old window alive, so the later inequality cannot be fooled by
    // a new window placed at the same address.
    const auto hidden = TradeScreen::window();
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr) << "an invitation shows no window";
    ASSERT_EQ(Player::vecEvent.size(), 1);
    EXPECT_EQ(Player::vecEvent.elementAt(0)->typeEvent, InfoMemList::ADD_TRADE);
    EXPECT_EQ(Player::vecEvent.elementAt(0)->name, "Corin Saltmarsh");

    // Puts 500 coins into the hidden window. The 0 found after the opening then proves that the
    // window was replaced and not reused.
    deliver(Cmd_Message::TRADE, money(1, 500));
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    ASSERT_TRUE(TradeScreen::window());
    EXPECT_NE(TradeScreen::window(), hidden);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(TradeScreen::window()));
    EXPECT_EQ(screen().objTrade->name, "Corin Saltmarsh");
    EXPECT_EQ(screen().objTrade->coin, 0) << "a fresh window starts empty";
    EXPECT_EQ(screen().nameScreen, T::trade);
    EXPECT_EQ(ScreenUpgrade::mItemUpgrade.size(), 8u);

    // A map change drops the window.
    LoadMapScreen::checkDelInstance();
    EXPECT_FALSE(TradeScreen::window());
}

TEST_F(TradeTest, PuttingInSendsCountsAndTheServerFillsBothOffers) {
    CanvasDisplay::isTouch = true;
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    auto& s = screen();
    // Equipment goes at once with count 1.
    s.indexAreaSellect = 0;
    s.IdSelect = 0;
    // The index was set by hand, so this call is needed to bring the current item and the button's
    // caption in line with it.
    s.getItemCurNew();
    EXPECT_EQ(s.cmdBovao->caption, T::bovao);
    s.cmdBovao->perform();
    // A potion asks for its count; what does not parse, or is negative, is 0.
    s.IdSelect = 1;
    s.getItemCurNew();
    s.cmdBovao->perform();
    typeAndConfirm("7", 1);
    s.cmdBovao->perform();
    typeAndConfirm("-5", 1);
    s.cmdBovao->perform();
    typeAndConfirm("3 jars", 1);
    s.cmdTradeMoney->perform();
    typeAndConfirm("1500", 0);
    s.cmdTradeMoney->perform();
    // This is larger than a 32-bit integer can hold (2147483647 at most), and it must go out as 0
    // instead of a wrapped amount.
    typeAndConfirm("99999999999", 0);
    // Six requests in the order of asking: the cudgel with count 1, then the tonic with 7, with 0
    // for "-5" and with 0 for "3 jars", whose leading digit does not count, then money 1500 and 0.
    // Money travels with id 0 and category 6.
    EXPECT_EQ(trades(), (std::vector<requests::Bytes>{Wire().b(1).s(301).b(3).i(1), Wire().b(1).s(2).b(4).i(7),
                                                      Wire().b(1).s(2).b(4).i(0), Wire().b(1).s(2).b(4).i(0),
                                                      Wire().b(1).s(0).b(6).i(1500), Wire().b(1).s(0).b(6).i(0)}));
    EXPECT_FALSE(CanvasScreens::currentDialog);

    // Nothing changed until the server reports it; then an offered bag item takes out at once.
    EXPECT_TRUE(offerNames(0).empty());
    deliver(Cmd_Message::TRADE, offered(0, equipment(301, "Brinewood Cudgel"), MainObject::CAT_ITEM));
    EXPECT_EQ(offerNames(0), (std::vector<std::string>{"Brinewood Cudgel"}));
    s.IdSelect = 0;
    s.getItemCurNew();
    EXPECT_EQ(s.cmdBovao->caption, T::layra);
    s.cmdBovao->perform();
    // Taking out sends the very same bytes as putting in. The request does not say which is meant;
    // that depends on whether the piece is already in the offer.
    EXPECT_EQ(trades().back(), Wire().b(1).s(301).b(3).i(1).bytes);

    // The partner's offer: an item twice shows twice; a removal takes every entry of it.
    deliver(Cmd_Message::TRADE, offered(1, equipment(410, "Coral Cutlass"), MainObject::CAT_ITEM));
    deliver(Cmd_Message::TRADE, offered(1, equipment(410, "Coral Cutlass"), MainObject::CAT_ITEM));
    deliver(Cmd_Message::TRADE, offered(1, Wire().s(2).s(4), MainObject::CAT_POTION));
    EXPECT_EQ(offerNames(1).size(), 3u);
    deliver(Cmd_Message::TRADE, removal(1, MainObject::CAT_ITEM, 410));
    EXPECT_EQ(offerNames(1).size(), 1u);
    // Another category or action is ignored.
    deliver(Cmd_Message::TRADE, offered(1, Wire().s(9).s(1), 5));
    // The fourth byte is 4, where an addition has 1 and a removal 0.
    deliver(Cmd_Message::TRADE, Wire().b(1).b(1).b(3).b(4).s(410));
    EXPECT_EQ(offerNames(1).size(), 1u);

    // A server that keeps adding to one side is cut off at the cap.
    for (int i = 0; i < TradeScreen::MAX_OFFERED + 5; ++i)
        deliver(Cmd_Message::TRADE, offered(0, Wire().s(2).s(1), MainObject::CAT_POTION));
    // The cudgel was already on this side, so the loop brings the number of additions to the cap
    // plus six, and the list still stops at the cap.
    EXPECT_EQ(s.objMain->vecTrade.size(), TradeScreen::MAX_OFFERED);

    // Money replaces; side 2 changes neither amount.
    for (const auto& [w, own, theirs] : {std::tuple{money(0, 250), 250, 0}, std::tuple{money(1, 900), 250, 900},
                                         std::tuple{money(0, 100), 100, 900}, std::tuple{money(2, 77), 100, 900}}) {
        deliver(Cmd_Message::TRADE, w);
        // The rows build on each other: after 250 for the own side, the partner's 900 must leave
        // the 250 alone, and the next own amount of 100 gives 100 and not 350.
        EXPECT_EQ(s.objMain->coin, own);
        EXPECT_EQ(s.objTrade->coin, theirs);
    }
}

TEST_F(TradeTest, LockConfirmAndAnOfferChangedAfterTheLock) {
    CanvasDisplay::isTouch = true;
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    auto& s = screen();
    deliver(Cmd_Message::TRADE, offered(1, equipment(410, "Coral Cutlass"), MainObject::CAT_ITEM));
    s.cmdLock->perform();
    EXPECT_EQ(trades().back(), Wire().b(3).bytes);
    deliver(Cmd_Message::TRADE, Wire().b(3).b(1));
    EXPECT_EQ(s.isTrade[1], TradeScreen::LOCKED);
    // The lock button has been pressed by now, yet the own side is still open: pressing only sends
    // the request, and the message for side 0 below changes the state.
    EXPECT_EQ(s.isTrade[0], TradeScreen::OPEN);
    deliver(Cmd_Message::TRADE, Wire().b(3).b(0));
    EXPECT_EQ(s.isTrade[0], TradeScreen::LOCKED);
    // With the own side locked, the trade button takes the second place and cancel the third.
    EXPECT_EQ(s.vecCmd.size(), 4);
    EXPECT_EQ(s.vecCmd.elementAt(1), s.cmdTrade);
    EXPECT_EQ(s.vecCmd.elementAt(2), s.cmdCancel);

    // The partner swaps his goods after both locked: the states are the server's, so both
    // rows keep their red frames.
    deliver(Cmd_Message::TRADE, removal(1, MainObject::CAT_ITEM, 410));
    deliver(Cmd_Message::TRADE, money(0, 40));
    EXPECT_EQ(s.isTrade[0], TradeScreen::LOCKED);
    EXPECT_EQ(s.isTrade[1], TradeScreen::LOCKED);
    paint();
    // The point lies on the left edge of the frame, two pixels outside the cells and a little way
    // down. The partner's row is the cell size plus 30 lower: with 28-pixel cells the two points
    // are at ytest + 18 and ytest + 76.
    EXPECT_TRUE(shows(s.xtest - 2, s.ytest + 13 + 5, 0xFF0000)) << "own row";
    EXPECT_TRUE(shows(s.xtest - 2, s.ytest + s.wItem + 43 + 5, 0xFF0000)) << "partner's row";

    s.cmdTrade->perform();
    EXPECT_EQ(trades().back(), Wire().b(4).bytes);
    deliver(Cmd_Message::TRADE, Wire().b(4).b(0));
    EXPECT_EQ(s.isTrade[0], TradeScreen::CONFIRMED);
    // Once confirmed, the trade button is gone and cancel moves up into its place.
    EXPECT_EQ(s.vecCmd.size(), 3);
    EXPECT_EQ(s.vecCmd.elementAt(1), s.cmdCancel);

    // The server ends the trade: the game screen and its text in a dialog.
    deliver(Cmd_Message::TRADE, Wire().b(5).b(0).t("The goods changed hands."));
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
    ASSERT_TRUE(CanvasScreens::currentDialog);
    EXPECT_TRUE(TradeScreen::window()) << "the window stays until the map changes";
}

TEST_F(TradeTest, LocksAreFramedRedAndConfirmationsBlue) {
    CanvasDisplay::isTouch = true;
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    auto& s = screen();
    paint();
    // Painted once before any lock, so that the red found later must come from the lock and not
    // from the window's own art.
    EXPECT_FALSE(shows(s.xtest - 2, s.ytest + 13 + 5, 0xFF0000));
    deliver(Cmd_Message::TRADE, Wire().b(3).b(0));
    // The partner confirms with no lock message before it, and the red frame is still expected on
    // his row, so a confirmed side counts as locked for painting.
    deliver(Cmd_Message::TRADE, Wire().b(4).b(1));
    paint();
    EXPECT_TRUE(shows(s.xtest - 2, s.ytest + 13 + 5, 0xFF0000)) << "own row locked";
    EXPECT_TRUE(shows(s.xtest - 2, s.ytest + s.wItem + 43 + 5, 0xFF0000)) << "partner's row";
    // The blue frame is drawn one pixel outside the red one, to the left and above, which is why
    // both can be seen on the same row.
    EXPECT_TRUE(shows(s.xtest - 3, s.ytest + s.wItem + 42 + 5, 0x0000FF)) << "partner confirmed";
    EXPECT_FALSE(shows(s.xtest - 3, s.ytest + 12 + 5, 0x0000FF));
}

TEST_F(TradeTest, TheBackKeySendsOneCancel) {
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch);
        CanvasDisplay::isTouch = touch;
        // The second pass needs the game screen current again, so that leaving the new window
        // leads back to it.
        CanvasScreens::gameScr->Show();
        deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
        tick();
        // Requests pile up over both passes, so the cancel is checked as growth by one and not as
        // a total.
        const size_t before = trades().size();
        key(-7);
        // Ticks beyond the first would expose a key that stayed pressed and sent a second cancel.
        tick(3);
        const auto after = trades();
        ASSERT_EQ(after.size(), before + 1);
        EXPECT_EQ(after.back(), Wire().b(5).bytes);
        EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
    }
}

TEST_F(TradeTest, ChatGoesOutAndShowsAtOnceButAnEmptyLineDoesNot) {
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    auto& s = screen();
    s.cmdChat->perform();
    ASSERT_TRUE(s.input && s.input->tfInput);
    s.input->tfInput->setText("");
    s.commandPointer(TradeScreen::CMD_SEND_CHAT, 0);
    EXPECT_TRUE(trades().empty());
    // The chat question is opened afresh, since the empty line was already submitted through the
    // first one.
    s.cmdChat->perform();
    s.input->tfInput->setText("Fair price?");
    s.commandPointer(TradeScreen::CMD_SEND_CHAT, 0);
    EXPECT_EQ(trades(), (std::vector<requests::Bytes>{Wire().b(2).t("Fair price?")}));
    deliver(Cmd_Message::TRADE, Wire().b(2).b(1).t("Make it two."));
    // Side 3 is neither the player nor the partner, and the message must do no harm to the two
    // real bubbles.
    deliver(Cmd_Message::TRADE, Wire().b(2).b(3).t("lost"));
    // The own line was waiting in strChatPopup. After one update both sides have a chat and that
    // text is empty, so the line is not shown again.
    s.update();
    ASSERT_TRUE(s.objMain->chat);
    ASSERT_TRUE(s.objTrade->chat);
    EXPECT_TRUE(s.objMain->strChatPopup.empty());
}

TEST_F(TradeTest, NamesAreCutByCharactersAndTheCellsFitTheWorkshopFrameOnSmallScreens) {
    struct Case {
        std::string name, shown;
    };
    for (const auto& c : {Case{"Ysolde", "Ysolde"}, Case{"Abcdefghijkl", "Abcdefghijkl"},
                          Case{"Abcdefghijklm", "Abcdefgh..."}, Case{"Åsa Ørnbjørg Ùx", "Åsa Ørnb..."}}) {
        // Twelve characters are still shown whole; the thirteenth cuts the name to eight and three
        // dots. In UTF-8 the accented letters take two bytes each, so cutting at eight bytes would
        // stop at "Åsa Ør" instead of "Åsa Ørnb".
        EXPECT_EQ(TradeScreen::shownName(c.name), c.shown) << c.name;
    }
    GameScreenState::player->name = "Ysolde Brightwater";
    for (auto [touch, width, cell] :
         {std::tuple{true, 240, 26}, std::tuple{true, 480, 28}, std::tuple{false, 480, 24}}) {
        SCOPED_TRACE(width);
        CanvasDisplay::isTouch = touch;
        // The constructor works out the layout from the screen size and the touch flag, so both
        // must be set before the window is made.
        canvasfake::setScreen(width, 320);
        TradeScreen t(TradeScreen::KIND_TRADE, 1);
        EXPECT_EQ(t.wItem, cell);
        EXPECT_EQ(t.objMain->name, "Ysolde B...");
        // The bag's width is a whole number of cells, so no column is cut. Cell 7 ends the
        // partner's row, and its right edge must stay within the window.
        EXPECT_EQ(t.wInven % t.wItem, 0);
        EXPECT_LE(t.posUp[7][0] + t.wItem, t.x + t.w);
    }
    // The offer cells lie over the workshop's own frame and bag, which a short screen shortens.
    for (int height : {320, 220}) {
        SCOPED_TRACE(height);
        canvasfake::setScreen(480, height);
        const TradeScreen t(TradeScreen::KIND_TRADE, 1);
        const ScreenUpgrade workshop(ScreenUpgrade::KIND_UPGRADE, -1);
        // Tied tuples compare all seven measures at once, with both windows built for the same
        // screen size.
        EXPECT_EQ(std::tie(t.x, t.y, t.w, t.h, t.xInven, t.yInven, t.hInven),
                  std::tie(workshop.x, workshop.y, workshop.w, workshop.h, workshop.xInven, workshop.yInven,
                           workshop.hInven));
        EXPECT_EQ(t.ytest, t.yInven);
    }
}

TEST_F(TradeTest, TheWindowPaintsBothSidesAtTwoSizes) {
    for (auto size : {std::pair{320, 240}, std::pair{480, 320}}) {
        // The size is set before the opening message, because the window it creates is laid out
        // then. Each pass opens a new one.
        canvasfake::setScreen(size.first, size.second);
        deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
        deliver(Cmd_Message::TRADE, money(1, 1234567));
        testsupport::RecordingGraphics g;
        screen().paint(g);
        const auto texts = g.textList();
        for (const std::string& want :
             {T::trade, std::string("Corin Saltmarsh"), std::string("Ysolde"), AvMain::getDotNumber(1234567)}) {
            // The search is for whole strings, so a shortened name or an amount without its
            // grouping would not be found.
            EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want << " at " << size.first;
        }
        EXPECT_GE(screen().x, 0);
        EXPECT_LE(screen().x + screen().w, size.first);
    }
}

// On touch screens the window's buttons are drawn small; each caption fits its button.
TEST_F(TradeTest, TheSmallButtonsHoldTheirCaptions) {
    CanvasDisplay::isTouch = true;
    loadFonts();
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    const auto& s = screen();
    int captions = 0;
    for (const auto& cmd : s.vecCmd) {
        // The chat button is an icon.
        if (!cmd || cmd == s.cmdChat || cmd->fraImageCmd || cmd->caption.empty()) continue;
        // Counted so that the loop cannot pass merely because every button was skipped.
        ++captions;
        // The usable width is the full button less 6 pixels per small level and 2 more: a button
        // at level 2 loses 14.
        const int inside = iCommand::wButtonCmd - 6 * cmd->levelSmall - 2;
        EXPECT_LE(mFont::tahoma_7b_white->getWidth(cmd->caption), inside) << cmd->caption;
    }
    EXPECT_GE(captions, 2) << "the lock and the money buttons";
}

TEST_F(TradeTest, KeysWalkFromTheBagIntoTheOfferCellsAndBack) {
    CanvasDisplay::isTouch = false;
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    auto& s = screen();
    ASSERT_EQ(s.indexAreaSellect, 0);
    ASSERT_EQ(s.IdSelect, 0) << "key devices start on the first bag cell";
    EXPECT_EQ(s.center, s.cmdBovao);
    // Slots: 4 left, 6 right, 2 up, 8 down. The bag holds three items in its first row.
    const struct {
        int slot, area, select;
    } steps[] = {{6, 0, 1}, {6, 0, 2}, {6, 1, 0}, {6, 1, 1}, {6, 1, 2}, {6, 1, 3}, {6, 1, 3}, {8, 1, 7},
                 {8, 1, 7}, {2, 1, 3}, {4, 1, 2}, {4, 1, 1}, {4, 1, 0}, {4, 0, 0}, {4, 0, 0}, {2, 0, 0}};
    // Right from the last filled bag cell enters the own row at 0 and stops at its end, 3. Down
    // adds four, to the partner's cell 7, and stops there too. Left from offer cell 0 returns to
    // bag cell 0, not to cell 2 where the walk left the bag.
    for (const auto& st : steps) {
        // The key counts as held for exactly one update, so each row of the table is one step.
        MotherCanvas::keyMyHold[st.slot] = true;
        s.updatekey();
        MotherCanvas::keyMyHold[st.slot] = false;
        EXPECT_EQ(s.indexAreaSellect, st.area) << st.slot;
        EXPECT_EQ(s.IdSelect, st.select) << st.slot;
    }
    // The menu offers chat and the own state's actions.
    s.cmdMenu->perform();
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems);
    std::vector<std::string> menu;
    for (const auto& c : *CanvasScreens::menuCur->menuItems) menu.push_back(c->caption);
    EXPECT_EQ(menu.front(), T::TroChuyen);
    EXPECT_EQ(menu[1], T::tradeMoney);
    EXPECT_EQ(menu[2], T::strlock);
}

TEST_F(TradeTest, ASecondTapOnABagPiecePutsItIn) {
    CanvasDisplay::isTouch = true;
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    auto& s = screen();
    const int cx = s.xInven + s.wItem / 2, cy = s.yInven + s.wItem / 2;
    tap(cx, cy);
    EXPECT_EQ(s.IdSelect, 0);
    // Cell 0 may have been selected before the tap, yet the first tap must still send nothing.
    EXPECT_TRUE(trades().empty());
    tap(cx, cy);
    EXPECT_EQ(trades(), (std::vector<requests::Bytes>{Wire().b(1).s(301).b(3).i(1)}));
    // The selected item's details come after the shared delay, inside the screen; choosing
    // again starts the wait over.
    s.getItemCurNew();
    EXPECT_FALSE(s.isShowInfo);
    // One update short of the limit the details are still hidden, and the next one shows them.
    // This pins the exact length of the delay.
    for (int i = 0; i < MainTab::limitTimeShow - 1; ++i) s.update();
    EXPECT_FALSE(s.isShowInfo);
    s.update();
    EXPECT_TRUE(s.isShowInfo);
    EXPECT_GE(s.xInfo, 8);
    EXPECT_GE(s.yInfo, 8);
    // An offer cell selects the partner's item, with no item command.
    deliver(Cmd_Message::TRADE, offered(1, equipment(410, "Coral Cutlass"), MainObject::CAT_ITEM));
    tap(s.posUp[4][0] + 3, s.posUp[4][1] + 3);
    EXPECT_EQ(s.indexAreaSellect, 1);
    // Offer cells are numbered through both rows, 0 to 3 for the player and 4 to 7 for the
    // partner, so the partner's first item sits under index 4.
    EXPECT_EQ(s.IdSelect, 4);
    ASSERT_TRUE(s.itemCur);
    EXPECT_EQ(s.itemCur->name, "Coral Cutlass");
    EXPECT_FALSE(s.isShowInfo) << "a new choice hides the details";
    for (int i = 0; i < MainTab::limitTimeShow; ++i) s.update();
    ASSERT_TRUE(s.isShowInfo);
    // An offer cell's details end at the bag's right edge.
    const int bw = s.itemCur->wInfo > 0 ? s.itemCur->wInfo : 100;
    EXPECT_EQ(s.xInfo + bw, s.xInven + s.wInven);
    EXPECT_EQ(s.yInfo, s.yInven + s.wItem + 30 + 19);
}

// A tap on the partner's cell 4 and then on bag cell 4: the bag's first tap only selects its
// own piece, the second puts that piece in; the partner's item is never sent back.
TEST_F(TradeTest, FromAnOfferCellTheBagsFirstTapOnlySelects) {
    CanvasDisplay::isTouch = true;
    // Two more pieces make the bag five long, so that bag cell 4 exists and holds id 304, under
    // the same index as the partner's first cell.
    bag->addElement(std::make_shared<MainItem>(MainObject::CAT_ITEM, 303, 5, "Gull Hook", 0));
    bag->addElement(std::make_shared<MainItem>(MainObject::CAT_ITEM, 304, 5, "Tar Club", 0));
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    deliver(Cmd_Message::TRADE, offered(1, equipment(410, "Coral Cutlass"), MainObject::CAT_ITEM));
    auto& s = screen();
    tap(s.posUp[4][0] + s.wItem / 2, s.posUp[4][1] + s.wItem / 2);
    ASSERT_EQ(s.indexAreaSellect, 1);
    ASSERT_EQ(s.IdSelect, 4);
    ASSERT_TRUE(s.itemCur);
    ASSERT_EQ(s.itemCur->ID, 410);
    // The remainder gives the column and the quotient the row; half a cell more hits the middle,
    // and the scroll offset is taken off the height.
    const int cx = s.xInven + (4 % s.maxNumItemW) * s.wItem + s.wItem / 2;
    const int cy = s.yInven + (4 / s.maxNumItemW) * s.wItem + s.wItem / 2 - s.list.cmx;
    tap(cx, cy);
    // The index is 4 before and after this tap, and only the area differs. A check for a second
    // tap that compared the index alone would send a request here.
    EXPECT_EQ(s.indexAreaSellect, 0);
    EXPECT_EQ(s.IdSelect, 4);
    ASSERT_TRUE(s.itemCur);
    EXPECT_EQ(s.itemCur->ID, 304);
    EXPECT_TRUE(trades().empty()) << "a first tap sends nothing";
    tap(cx, cy);
    EXPECT_EQ(trades(), (std::vector<requests::Bytes>{Wire().b(1).s(304).b(3).i(1)}));
}

// A bag piece that may not be traded lies under the grey overlay, the others stay clear.
TEST_F(TradeTest, AnUntradablePieceIsGreyed) {
    CanvasDisplay::isTouch = true;
    AvMain::imgDelay = tabtest::solid(40, 40, tabtest::opaque(0x505050));
    testsupport::RecordingGraphics g;
    g.name(AvMain::imgDelay, "grey");
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    tick();
    paintInto(g);
    const auto& s = screen();
    const auto greys = g.callsOf("grey");
    ASSERT_EQ(greys.size(), 1u) << "only the bound hook";
    // The position is the cell's middle measured from the bag's own corner, not from the screen:
    // with 28-pixel cells the third cell gives 70 and 14.
    EXPECT_EQ(greys[0].x, 2 * s.wItem + s.wItem / 2);
    EXPECT_EQ(greys[0].y, s.wItem / 2);
    EXPECT_EQ(greys[0].w, s.wItem);
    // The image is static and would otherwise be painted in later tests as well.
    AvMain::imgDelay = nullptr;
}

// The window is a workshop: the base paints its frame, bag and buttons, so the HUD's message
// button and the currency strip show, and its buttons step aside for an open dialog.
TEST_F(TradeTest, TheWindowPaintsAsAWorkshopUnderDialogs) {
    CanvasDisplay::isTouch = true;
    AvMain::imgMess = tabtest::solid(22, 32, tabtest::opaque(0x3060C0));
    const auto recording = std::make_shared<testsupport::RecordingGraphics>();
    recording->name(AvMain::imgMess, "mess");
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    tick();
    const auto paintRecorded = [&] {
        // The recorder replaces the canvas's own graphics as well as being passed in, so drawing
        // by either route is caught. The real one is put back before the texts are returned, and
        // clear() drops the previous frame.
        const auto real = canvas->g;
        canvas->g = recording;
        recording->clear();
        canvas->paint(*recording);
        canvas->g = real;
        return recording->textList();
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::count(texts.begin(), texts.end(), t);
    };
    auto texts = paintRecorded();
    EXPECT_EQ(recording->callsOf("mess").size(), 1u) << "the message button";
    EXPECT_GT(has(texts, T::strlock), 0) << "the lock button";
    EXPECT_GT(has(texts, T::trade), 0) << "the title";
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Hold on");
    // The dialog gets a tick before the frame is painted again, and the recorder then holds that
    // new frame alone.
    tick();
    texts = paintRecorded();
    EXPECT_EQ(has(texts, T::strlock), 0) << "no button over the dialog";
    EXPECT_GT(has(texts, T::trade), 0) << "the window is still behind";
}

}  // namespace

namespace {

// The bag scrolls by drags and flings as every workshop's, and a second tap puts in what the
// workshops take on a second tap: equipment at once, luck and insurance materials and the
// potions 323, 339 and 457 through the count question; any other potion waits for its button.
TEST_F(TradeTest, TheBagScrollsAndASecondTapPutsInMaterialsAndTheNamedPotions) {
    CanvasDisplay::isTouch = true;
    Player::maxInventory = 60;
    // The list is emptied in place, because the player's inventory points to this same object; a
    // new list would not be seen by the window.
    bag->removeAllElements();
    const auto material = [](int16_t id, int8_t kind) {
        return std::make_shared<MainMaterial>(7, id, "Tide shard " + std::to_string(id), kind, int16_t{40}, int16_t{5},
                                              0, int16_t{0}, int8_t{0});
    };
    // These seven fill bag cells 0 to 6 and the tonic cell 7. With the 40 hooks the bag holds 48
    // pieces in 60 cells.
    const std::vector<std::shared_ptr<MainItem>> asks = {
        material(31, MainMaterial::MATERIAL_LUCKY),
        material(32, MainMaterial::MATERIAL_LUCKY_VIP),
        material(33, MainMaterial::MATERIAL_PROTECT),
        material(34, MainMaterial::MATERIAL_PROTECT_VER_2),
        std::make_shared<MainItem>(MainObject::CAT_POTION, 323, 6, "Glint draught", 0),
        std::make_shared<MainItem>(MainObject::CAT_POTION, 339, 6, "Reef draught", 0),
        std::make_shared<MainItem>(MainObject::CAT_POTION, 457, 6, "Squall draught", 0)};
    for (const auto& item : asks) bag->addElement(item);
    const auto tonic = std::make_shared<MainItem>(MainObject::CAT_POTION, 2, 6, "Kelp Tonic", 0);
    bag->addElement(tonic);
    for (int i = 0; i < 40; ++i)
        bag->addElement(std::make_shared<MainItem>(MainObject::CAT_ITEM, 500 + i, 5, "Hook", 0));
    deliver(Cmd_Message::TRADE, Wire().b(0).b(0).t("Corin Saltmarsh"));
    auto& s = screen();
    ASSERT_GT(s.list.cmxLim, 0) << "sixty cells are more than the box shows";
    // The scroll offset is read at each call, so the same helper gives the right point both before
    // and after the bag has moved.
    const auto cell = [&s](int i) {
        return std::pair{s.xInven + (i % s.maxNumItemW) * s.wItem + s.wItem / 2,
                         s.yInven + (i / s.maxNumItemW) * s.wItem + s.wItem / 2 - s.list.cmx};
    };
    // The loop runs one past the list on purpose: index 7 is the tonic, for which the second tap
    // must open no question.
    for (size_t i = 0; i <= asks.size(); ++i) {
        SCOPED_TRACE(i);
        // The previous round left its question open, and it would stand between the next taps and
        // the bag.
        CanvasScreens::currentDialog = nullptr;
        const auto [cx, cy] = cell(static_cast<int>(i));
        tap(cx, cy);
        ASSERT_EQ(s.IdSelect, static_cast<int>(i));
        tap(cx, cy);
        const auto input = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::currentDialog);
        EXPECT_EQ(input != nullptr, i < asks.size()) << "the count question";
    }
    // Seven questions were opened but none was confirmed, so nothing may have been sent.
    EXPECT_TRUE(trades().empty());

    // A drag up the bag moves it; a quick one goes on by itself.
    CanvasScreens::currentDialog = nullptr;
    const int x = s.xInven + s.wInven / 2, y0 = s.yInven + s.hInven - 10;
    press(x, y0);
    // Four steps of 20 pixels upward, released at the last point, so the finger is still moving
    // when it lets go.
    for (int k = 1; k <= 4; ++k) drag(x, y0 - 20 * k);
    release(x, y0 - 80);
    // Taken right at the release, so any growth during the ticks that follow comes from the fling
    // alone.
    const int afterDrag = s.list.cmx;
    EXPECT_GT(afterDrag, 0);
    tick(30);
    EXPECT_GT(s.list.cmx, afterDrag) << "the fling carries on";
    // A tap on a scrolled cell takes the piece drawn there.
    const int row = (s.list.cmx + s.wItem) / s.wItem;
    const int at = row * s.maxNumItemW;
    // The cell has to hold a piece, or the comparison with the bag's entry below would read past
    // its end.
    ASSERT_LT(at, bag->size());
    const auto [tx, ty] = cell(at);
    tap(tx, ty);
    EXPECT_EQ(s.IdSelect, at);
    EXPECT_EQ(s.itemCur, bag->elementAt(at));
}

}  // namespace
