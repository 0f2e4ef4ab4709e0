/*
 * Exercises the card that the member tab opens for a crew row: which buttons, menu entries and
 * ranks it offers, what its actions send and how it is painted. Row 0 is another member and row 1
 * the player's own; the rank is set before opening where the buttons depend on it. Kicking and
 * leaving first put a question on the canvas, while giving, contributing and setting a rank send
 * at once. The card, its input dialog, the menu and the store hang on static canvas pointers, so
 * leftovers have to be cleared between steps and tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SocialFixture.h"
#include "engine/MotherCanvas.h"
#include "items/Item.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "social/Clan_Mem.h"
#include "social/Clan_Screen.h"
#include "social/MainClan.h"
#include "social/MsgInfoMemClan.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;
using M = MsgInfoMemClan;

class CrewMemberDialogTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        GameScreenState::player->clan = std::make_shared<MainClan>(int16_t{31}, "Saltmoor Band");
        for (const char* n : {"Orla Venn", "Ysolde"}) {
            auto row = std::make_shared<InfoMemList>(static_cast<int16_t>(60 + crew().vecMem.size()));
            row->name = n;
            crew().vecMem.addElement(row);
        }
        CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
    }
    void TearDown() override {
        if (CanvasScreens::ClanScr) CanvasScreens::ClanScr->lastScreen.reset();
        // The crew store keeps the window as its previous screen, so its link is cut as well
        // before the window is dropped.
        if (CanvasScreens::tabShopScr) CanvasScreens::tabShopScr->lastScreen.reset();
        CanvasScreens::ClanScr = nullptr;
        CanvasScreens::subDialog = nullptr;
        CanvasScreens::currentDialog = nullptr;
        SocialFixture::TearDown();
    }
    static MainClan& crew() { return *GameScreenState::player->clan; }
    static std::shared_ptr<InfoMemList> other() { return crew().vecMem.elementAt(0); }
    static std::shared_ptr<InfoMemList> own() { return crew().vecMem.elementAt(1); }
    // Opens the card the way the member tab does, for row r.
    static std::shared_ptr<M> open(int r) {
        auto& tab = *CanvasScreens::ClanScr->member;
        tab.idSelect = r;
        tab.doMenuTouchPlayer();
        // Null when the sub-dialog is empty or of another kind, so the result is asserted before
        // the card's buttons are checked.
        return std::dynamic_pointer_cast<M>(CanvasScreens::subDialog);
    }
    static std::vector<int> indexes(const Menu::CommandList& list) {
        std::vector<int> out;
        // A missing command is listed as -99, so it shows up as a mismatch at its own position
        // instead of being dereferenced.
        for (const auto& c : list) out.push_back(c ? c->indexMenu : -99);
        return out;
    }
    // Rank entries share CMD_SET_RANK and differ in subIndex, so the rank is listed for them;
    // other entries are listed by command. No menu and a menu without items both give an empty
    // list.
    static std::vector<int> menuEntries() {
        std::vector<int> out;
        if (CanvasScreens::menu && CanvasScreens::menu->menuItems) {
            for (const auto& c : *CanvasScreens::menu->menuItems)
                out.push_back(c->indexMenu == M::CMD_SET_RANK ? c->subIndex : c->indexMenu);
        }
        return out;
    }
    // Holds the bodies of the crew requests sent so far, so the counts within a test add up from
    // one action to the next.
    std::vector<requests::Bytes> crewSent() const {
        std::vector<requests::Bytes> out;
        for (const auto& s : sentOf(Cmd_Message::CLAN)) out.push_back(s.body);
        return out;
    }
};

TEST_F(CrewMemberDialogTest, TheButtonsFollowTheRowAndTheOwnRank) {
    // For another member's row the rank does not change the buttons. On the own row 0 and 1 have
    // lists of their own, and the other values, 7 and -1 included, fall back to leaving and
    // contributing.
    const struct {
        bool ownRow;
        int rank;
        bool touch;
        std::vector<int> want;
    } cases[] = {
        {false, 0, true, {M::CMD_DONATE, M::CMD_GIAOTIEP}},
        {false, 1, true, {M::CMD_DONATE, M::CMD_GIAOTIEP}},
        {false, 10, true, {M::CMD_DONATE, M::CMD_GIAOTIEP}},
        {true, 0, true, {M::CMD_INVEN, M::CMD_WORLD, M::CMD_ICON_CLAN, M::CMD_GOP_RUBY}},
        {true, 1, true, {M::CMD_INVEN, M::CMD_LEAVE, M::CMD_WORLD, M::CMD_GOP_RUBY}},
        {true, 2, true, {M::CMD_LEAVE, M::CMD_GOP_RUBY}},
        {true, 10, true, {M::CMD_LEAVE, M::CMD_GOP_RUBY}},
        {true, 7, true, {M::CMD_LEAVE, M::CMD_GOP_RUBY}},
        {true, -1, true, {M::CMD_LEAVE, M::CMD_GOP_RUBY}},
        // Without touch the close command follows as the last button.
        {true, 0, false, {M::CMD_INVEN, M::CMD_WORLD, M::CMD_ICON_CLAN, M::CMD_GOP_RUBY, M::CMD_CLOSE_MEM}},
        {false, 2, false, {M::CMD_DONATE, M::CMD_GIAOTIEP, M::CMD_CLOSE_MEM}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.ownRow << " rank " << c.rank << " touch " << c.touch);
        // Touch and rank are set before opening, because the card's button list is made for them.
        CanvasDisplay::isTouch = c.touch;
        Player::ChucInCLan = static_cast<int8_t>(c.rank);
        auto dialog = open(c.ownRow ? 1 : 0);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(indexes(dialog->cmdList), c.want);
        EXPECT_EQ(dialog->backCMD, dialog->cmdClose);
        // Officers and key devices get the taller card.
        const bool tall = c.rank == 0 || c.rank == 1 || !c.touch;
        // Rank 2, for example, gets 140 with touch and hCommand + 150 without; rank 0 gets the
        // taller card either way, on both kinds of row.
        EXPECT_EQ(dialog->hDia, tall ? CanvasDisplay::hCommand + 150 : 140);
    }
}

TEST_F(CrewMemberDialogTest, TheInteractionMenuAndTheRanksOfferedFollowTheOwnRank) {
    // The ranks offered are those below the own one, and a larger number is lower: 1 may give 2
    // and 10 but not 1. Ranks 2 and 10 may neither kick nor set ranks.
    const struct {
        int rank;
        std::vector<int> interactions;
        std::vector<int> ranks;
    } cases[] = {
        {0, {M::CMD_INFO, M::CMD_CHAT, M::CMD_ADD_FRIEND, M::CMD_PHONG_CHUC, M::CMD_KICK}, {1, 2, 10}},
        {1, {M::CMD_INFO, M::CMD_CHAT, M::CMD_ADD_FRIEND, M::CMD_PHONG_CHUC, M::CMD_KICK}, {2, 10}},
        {2, {M::CMD_INFO, M::CMD_CHAT, M::CMD_ADD_FRIEND}, {}},
        {10, {M::CMD_INFO, M::CMD_CHAT, M::CMD_ADD_FRIEND}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        Player::ChucInCLan = static_cast<int8_t>(c.rank);
        auto dialog = open(0);
        ASSERT_TRUE(dialog);
        if (CanvasScreens::menu) CanvasScreens::menu->menuItems = nullptr;
        dialog->commandPointer(M::CMD_GIAOTIEP, 0);
        EXPECT_EQ(menuEntries(), c.interactions);
        // Another member's profile entry names the member's information, not one's own.
        ASSERT_TRUE(CanvasScreens::menu && CanvasScreens::menu->menuItems);
        EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(0)->caption, T::infoMemClan);
        // Ranks 2 and 10 get no rank menu. Without this line the interaction entries would still
        // be there and be read as its contents.
        if (CanvasScreens::menu) CanvasScreens::menu->menuItems = nullptr;
        dialog->commandPointer(M::CMD_PHONG_CHUC, 0);
        EXPECT_EQ(menuEntries(), c.ranks);
    }
}

TEST_F(CrewMemberDialogTest, ARankTheOwnRankMayNotGiveIsNotSent) {
    Player::ChucInCLan = InfoMemList::CAPTION_PHO;
    auto dialog = open(0);
    ASSERT_TRUE(dialog);
    // The menu does not offer these two, the own rank and a higher one, so they go straight to
    // commandPointer to show that the command checks the rank itself.
    dialog->commandPointer(M::CMD_SET_RANK, InfoMemList::CAPTION_PHO);
    dialog->commandPointer(M::CMD_SET_RANK, InfoMemList::CAPTION_TRUONG);
    EXPECT_TRUE(crewSent().empty());
    dialog->commandPointer(M::CMD_SET_RANK, InfoMemList::CAPTION_HOATIEU);
    ASSERT_EQ(crewSent().size(), 1u);
    EXPECT_EQ(crewSent()[0], requests::Bytes(Wire().b(3).t("Orla Venn").b(2)));
    EXPECT_EQ(CanvasScreens::subDialog, dialog) << "setting a rank leaves the card open";
}

TEST_F(CrewMemberDialogTest, AGiftStaysOpenAndAKickAsksFirstThenEnds) {
    Player::ChucInCLan = InfoMemList::CAPTION_TRUONG;
    auto dialog = open(0);
    ASSERT_TRUE(dialog);
    dialog->cmdDonate->perform();
    ASSERT_EQ(crewSent().size(), 1u);
    EXPECT_EQ(crewSent()[0], requests::Bytes(Wire().b(2).t("Orla Venn").b(0)));
    EXPECT_EQ(CanvasScreens::subDialog, dialog);

    dialog->cmdKick->perform();
    EXPECT_EQ(crewSent().size(), 1u) << "nothing is sent before the confirmation";
    auto ask = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(ask);
    ASSERT_GT(ask->cmdList.size(), 0);
    // The question's first button is the confirming one; it carries CMD_KICK_SEND, whereas the
    // card's own kick button only asks.
    auto yes = ask->cmdList.elementAt(0);
    EXPECT_EQ(yes->indexMenu, M::CMD_KICK_SEND);
    // The test gives up its own reference before confirming, so the confirmation must not rely on
    // a caller keeping the card.
    dialog.reset();
    yes->perform();
    ASSERT_EQ(crewSent().size(), 2u);
    EXPECT_EQ(crewSent()[1], requests::Bytes(Wire().b(1).t("Orla Venn").b(0)));
    EXPECT_FALSE(CanvasScreens::subDialog);
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(CrewMemberDialogTest, OwnRowActionsSendTheirRequests) {
    Player::ChucInCLan = InfoMemList::CAPTION_MEM;
    auto dialog = open(1);
    ASSERT_TRUE(dialog);
    dialog->cmdGopRuby->perform();
    EXPECT_EQ(crewSent(), std::vector<requests::Bytes>{requests::Bytes(Wire().b(15))});
    EXPECT_FALSE(CanvasScreens::subDialog) << "contributing ends the card";

    // Contributing closed the card, so the next action needs a newly opened one.
    dialog = open(1);
    dialog->cmdLeave->perform();
    auto ask = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(ask);
    ask->cmdList.elementAt(0)->perform();
    ASSERT_EQ(crewSent().size(), 2u);
    EXPECT_EQ(crewSent()[1], requests::Bytes(Wire().b(4)));

    dialog = open(1);
    dialog->commandPointer(M::CMD_ICON_CLAN, 0);
    // The badge store has a message id of its own and is not a crew request, so it is looked up
    // outside crewSent.
    ASSERT_EQ(sentOf(static_cast<int8_t>(M::CMD_BADGE_STORE)).size(), 1u);
    EXPECT_EQ(sentOf(static_cast<int8_t>(M::CMD_BADGE_STORE))[0].body, requests::Bytes(Wire().b(1)));
}

TEST_F(CrewMemberDialogTest, TheWorldMessageKeepsOneInputAndGoesOutWhenSent) {
    Player::ChucInCLan = InfoMemList::CAPTION_TRUONG;
    auto dialog = open(1);
    ASSERT_TRUE(dialog);
    // From here the test reaches the card through the tab's memDialog, which keeps it alive once
    // the input takes its place as sub-dialog.
    dialog.reset();
    auto card = CanvasScreens::ClanScr->member->memDialog;
    card->cmdWorld->perform();
    auto input = card->input;
    ASSERT_TRUE(input && input->tfInput);
    EXPECT_EQ(CanvasScreens::subDialog, input);
    // Text left in the field gives the second opening something to clear.
    input->tfInput->setText("Crew muster at dusk");
    card->cmdWorld->perform();
    EXPECT_EQ(card->input, input) << "one input dialog";
    EXPECT_EQ(input->tfInput->text, "");

    card.reset();
    // The card is gone from the canvas but its input still reaches it: the typed line is
    // sent as it is confirmed, and both dialogs end.
    ASSERT_TRUE(CanvasScreens::ClanScr->member->memDialog);
    tick(8);
    answerAmount("Crew muster at dusk");
    // The line goes out as a world channel message, not as a crew request.
    ASSERT_EQ(sentOf(Cmd_Message::WORLD_CHANEL).size(), 1u);
    EXPECT_EQ(sentOf(Cmd_Message::WORLD_CHANEL)[0].body, requests::Bytes(Wire().b(1).t("Crew muster at dusk")));
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_FALSE(CanvasScreens::subDialog);
}

TEST_F(CrewMemberDialogTest, TheCrewStoreOpensOverTheWindowOnTheCrewBag) {
    Player::ChucInCLan = InfoMemList::CAPTION_TRUONG;
    auto dialog = open(1);
    ASSERT_TRUE(dialog);
    dialog->cmdInven->perform();
    EXPECT_FALSE(CanvasScreens::subDialog);
    ASSERT_TRUE(CanvasScreens::tabShopScr);
    EXPECT_TRUE(CanvasScreens::tabShopScr->isShopClan);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::tabShopScr));
    EXPECT_EQ(CanvasScreens::tabShopScr->lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::ClanScr));
    ASSERT_TRUE(CanvasScreens::tabInvenClan);
    EXPECT_EQ(CanvasScreens::tabInvenClan->vecShop.get(), &Player::vecInvenClan) << "the bag itself, not a copy";
}

// The store opened from the card's button is the crew's bag page: a crew potion there offers
// only the crew's use, which the crew answers; the player's own bag page keeps acting on the
// player's bag afterwards.
TEST_F(CrewMemberDialogTest, TheCrewStoreIsTheCrewsBagAndLeavesTheOwnBagItsActions) {
    // The test works by taps at the buttons' own coordinates, so layout, pointer handling and
    // command are covered together.
    CanvasDisplay::isTouch = true;
    Player::maxInventory = 20;
    Player::vecInventory = std::make_shared<tabtest::Items>();
    auto cutlass = std::make_shared<Item>(3, int16_t{501}, 7, "Reef cutlass", 0);
    Player::vecInventory->addElement(cutlass);
    auto own = std::make_shared<TabInventory>(T::tabInven, Player::vecInventory, MainTabShop::INVENTORY, MainTab::xTab);
    own->initCmd();
    CanvasScreens::tabInven = own;
    Player::vecInvenClan.removeAllElements();
    auto grog = std::make_shared<Potion>(MainObject::CAT_POTION_CLAN, int16_t{9}, int16_t{4}, false);
    Player::vecInvenClan.addElement(grog);

    Player::ChucInCLan = InfoMemList::CAPTION_TRUONG;
    auto card = open(1);
    ASSERT_TRUE(card && card->cmdInven);
    tap(card->cmdInven->xCmd, card->cmdInven->yCmd);
    const auto store = CanvasScreens::tabInvenClan;
    ASSERT_TRUE(store);
    ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::tabShopScr));
    EXPECT_EQ(store->typeInventory, MainTabShop::INVENTORY_CLAN);
    // Turns a cell index into the tap point at the cell's centre. With 6 columns, index 8 is
    // column 2 of row 1, so x lies 2.5 cells and y 1.5 cells from the start; cellY also takes off
    // the scroll offset.
    const auto cellX = [](const MainTabShop& p, int i) {
        return p.xCurBegin + (i % MainTabShop::maxNumItemW) * MainTab::wItem + MainTab::wItem / 2;
    };
    const auto cellY = [](const MainTabShop& p, int i) {
        return p.yCurBegin + (i / MainTabShop::maxNumItemW) * MainTab::wItem + MainTab::wItem / 2 - p.list.cmx;
    };
    tap(cellX(*store, 0), cellY(*store, 0));
    ASSERT_EQ(store->itemCur, grog);
    ASSERT_EQ(store->vecCmd.size(), 1) << "the crew's use alone";
    const auto use = store->vecCmd.elementAt(0);
    EXPECT_EQ(use, store->cmdUsePotion);
    tap(use->xCmd, use->yCmd);
    ASSERT_EQ(crewSent().size(), 1u);
    // Potion id 9 goes out with its category, and as a crew request rather than as USE_ITEM.
    EXPECT_EQ(crewSent()[0], requests::Bytes(Wire().b(14).s(9).b(MainObject::CAT_POTION_CLAN)));

    // Back on the character screen, the own bag wears its own cutlass.
    characterWindow([&] {
        // The page list is built inside a lambda that is called at once, so it can be passed as a
        // single argument.
        mVector<std::shared_ptr<MainTab>> pages;
        pages.addElement(own);
        return pages;
    }());
    tap(cellX(*own, 0), cellY(*own, 0));
    ASSERT_EQ(own->itemCur, cutlass);
    std::shared_ptr<iCommand> wear;
    for (const auto& c : own->vecCmd) {
        if (c && c->indexMenu == 7) wear = c;
    }
    ASSERT_TRUE(wear) << "the own bag offers to wear the cutlass";
    EXPECT_EQ(wear, own->cmdUseItem);
    tap(wear->xCmd, wear->yCmd);
    ASSERT_EQ(sentOf(Cmd_Message::USE_ITEM).size(), 1u);
    EXPECT_EQ(sentOf(Cmd_Message::USE_ITEM)[0].body, requests::Bytes(Wire().s(501).b(3)));
    // This class's TearDown does not touch these statics, so the pages and bags are let go here.
    CanvasScreens::tabInven = nullptr;
    CanvasScreens::tabInvenClan = nullptr;
    Player::vecInvenClan.removeAllElements();
    Player::vecInventory = nullptr;
}

// The questions before kicking and leaving read as one sentence, a single blank between words.
TEST_F(CrewMemberDialogTest, TheKickAndLeaveQuestionsHaveOneBlank) {
    Player::ChucInCLan = InfoMemList::CAPTION_PHO;
    auto card = open(0);
    ASSERT_TRUE(card && card->cmdGiaoTiep);
    tap(card->cmdGiaoTiep->xCmd, card->cmdGiaoTiep->yCmd);
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems);
    // -1 stands for not found. The position is searched for because it depends on the entries the
    // menu offers for the rank.
    int kick = -1;
    for (int i = 0; i < CanvasScreens::menuCur->menuItems->size(); ++i) {
        if (CanvasScreens::menuCur->menuItems->elementAt(i)->indexMenu == M::CMD_KICK) kick = i;
    }
    ASSERT_GE(kick, 0);
    tapMenuEntry(kick);

    auto ask = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(ask);
    std::string text;
    // One blank goes between lines and none before the first, so the result does not depend on how
    // many lines the dialog's width gives.
    for (const auto& l : ask->strinfo) text += (text.empty() ? "" : " ") + l;
    // T::banmuon is followed directly by the name, so it has to bring its own closing blank.
    EXPECT_EQ(text, T::banmuon + "Orla Venn " + T::khoibang);
    // Removed so that the next cast cannot pick up the kick question again.
    CanvasScreens::currentDialog = nullptr;

    card = open(1);
    ASSERT_TRUE(card && card->cmdLeave);
    tap(card->cmdLeave->xCmd, card->cmdLeave->yCmd);
    ask = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(ask);
    text.clear();
    for (const auto& l : ask->strinfo) text += (text.empty() ? "" : " ") + l;
    EXPECT_EQ(text, T::banmuon + T::khoibang);
}

TEST_F(CrewMemberDialogTest, ASelectionOutsideTheListOpensNothing) {
    auto& tab = *CanvasScreens::ClanScr->member;
    // With two members 0 and 1 are valid; 2 is the first index past the end.
    for (int r : {-1, 2, 40}) {
        tab.idSelect = r;
        tab.doMenuTouchPlayer();
        EXPECT_FALSE(CanvasScreens::subDialog) << r;
    }
}

TEST_F(CrewMemberDialogTest, TheCardIsPaintedWithItsTitleBandAtASmallAndALargeSize) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        // The window is rebuilt after the size change, so the card opened from it belongs to this
        // size.
        CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
        other()->Lv = 33;
        auto dialog = open(0);
        ASSERT_TRUE(dialog);
        CanvasScreens::currentScreen = CanvasScreens::ClanScr;
        paint();
        // The samples lie 14 and 8 pixels above the card's top edge, so the band has to stand out
        // over it.
        EXPECT_TRUE(shows(dialog->xDia + dialog->wDia / 2 - 50, dialog->yDia - 14, 0xF3B74E)) << "title band";
        EXPECT_TRUE(shows(dialog->xDia + dialog->wDia / 2 - 35, dialog->yDia - 8, 0xF3B74E)) << "title band";
        CanvasScreens::ClanScr->lastScreen.reset();
        CanvasScreens::subDialog = nullptr;
    }
}

// The card is paper with rolled edges: the roll runs along its top edge.
TEST_F(CrewMemberDialogTest, TheCardIsPaperWithRolledEdges) {
    AvMain::imgPaperDoc.clear();
    // The recorder reports a picture under the name given to it, so a separate picture for each
    // index lets index 1 alone count as the roll.
    for (int i = 0; i < 8; ++i) AvMain::imgPaperDoc.push_back(tabtest::solid(10, 10, tabtest::opaque(0x402000 + i)));
    testsupport::RecordingGraphics g;
    g.name(AvMain::imgPaperDoc[1], "roll");
    auto dialog = open(0);
    ASSERT_TRUE(dialog);
    CanvasScreens::currentScreen = CanvasScreens::ClanScr;
    tick();
    paintInto(g);
    const auto rolls = g.callsOf("roll");
    // Cleared before the assertion, which on failure would leave the test with these pictures
    // still in the static list.
    AvMain::imgPaperDoc.clear();
    ASSERT_FALSE(rolls.empty()) << "rolled edges";
    EXPECT_EQ(rolls.front().y, dialog->yDia - 32 + 9);
}

TEST_F(CrewMemberDialogTest, LeftAndRightWalkTheButtonsRoundAndFirePerformsTheFocusedOne) {
    // Without touch the close button joins the row, which makes three buttons and 2 the last
    // index.
    CanvasDisplay::isTouch = false;
    Player::ChucInCLan = InfoMemList::CAPTION_MEM;
    auto dialog = open(0);
    ASSERT_TRUE(dialog);
    // Donate, interact, close: left from the first goes to the last, right from the last to the first.
    const struct {
        int slot;
        int want;
    } steps[] = {{4, 2}, {6, 0}, {6, 1}, {4, 0}};
    // Focus starts at 0: left wraps to 2, right wraps to 0, right goes on to 1 and left returns to
    // 0.
    for (const auto& st : steps) {
        MotherCanvas::keyMyHold[st.slot] = true;
        dialog->updatekey();
        MotherCanvas::keyMyHold[st.slot] = false;
        EXPECT_EQ(dialog->idCommand, st.want) << st.slot;
        for (int i = 0; i < dialog->cmdList.size(); ++i)
            EXPECT_EQ(dialog->cmdList.elementAt(i)->isSelect, i == st.want);
    }
    // The walk ended on button 0, so fire sends the gift.
    MotherCanvas::keyMyHold[5] = true;
    dialog->updatekey();
    MotherCanvas::keyMyHold[5] = false;
    ASSERT_EQ(crewSent().size(), 1u);
    EXPECT_EQ(crewSent()[0], requests::Bytes(Wire().b(2).t("Orla Venn").b(0)));
}

}  // namespace
