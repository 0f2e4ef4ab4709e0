/*
 * Drives the workshop from the server's side: encoded message bodies are delivered, and the tests
 * read back the slots, the step counter, the dialogs and the current screen. An opening builds or
 * replaces one shared workshop instance, and later messages change it. A result message sets a
 * non-zero step, and frame ticks then carry the sequence back to step 0. Slots, instance and
 * current dialog are static, so tables that reuse them reopen the workshop or clear the dialog
 * between rows, unless their rows build on each other on purpose.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "ui/iCommand.h"
#include "workshop/SplitTestSupport.h"

namespace {

using namespace splittest;

class SplitMessagesTest : public SplitFixture {
protected:
    static void rebuildOp(const Wire& w) { deliver(Cmd_Message::REBUILD_ITEM, w); }
    // What a slot holds, as "id/category/count/colour/level" with "h" for hidden; "-" empty.
    static std::string slotText(int i) {
        // One string per slot lets a single expectation cover five fields and the hidden flag: a
        // visible sword reads 501/3/1/2/4, and the same sword while hidden reads 501/3/1/2/4h.
        const auto s = SS::slot(i);
        if (!s) return "-";
        return std::to_string(s->ID) + "/" + std::to_string(s->typeObject) + "/" + std::to_string(s->numPotion) + "/" +
               std::to_string(s->colorName) + "/" + std::to_string(s->LvUpgrade) + (s->isRemove ? "h" : "");
    }
    // Asks for slot 1 as well as slot 0, so it suits two-slot layouts; tests on one-slot kinds
    // read slotText(0) alone.
    static std::string slots() { return slotText(0) + " " + slotText(1); }
};

// Runs each row in a freshly opened workshop, so a slot or step left by one row cannot satisfy the
// next. The lines after the loop check values the table has no column for: the rate and the id of
// the joined item.
TEST_F(SplitMessagesTest, RebuildOpsFillTheSlotsTheyName) {
    struct Case {
        const char* name;
        int8_t kind;
        // Delivered in order to the same workshop, which is how the removal rows first fill slot 1
        // and then try to empty it.
        std::vector<Bytes> bodies;
        std::string slots;
        // The step right after delivery, before a frame has run. In these rows it is 0 when no
        // sequence starts, 1 for a success and 3 for a failure.
        int step;
        std::string shown;  // showServer
    };
    const std::string swordSlot = "501/3/1/2/4";
    // A placed potion gets colour 5: the fixture's jade has colour 0, as the move test's slots
    // show, yet here it reads 226/4/2/5/0. Equipment keeps its own colour 2 and level 4. The
    // result of a stone upgrade keeps its own colour as well and carries the hidden mark at first.
    // A removal has to match both id and category: sending jade with category 3 leaves 226/4/1/5/0
    // in place.
    const std::vector<Case> cases = {
        // clang-format off
        {"a potion in the socket kind goes right", SS::RE_KHAM,
         {Wire().b(SM::RE_ITEM_SET).s(kJade).b(4).s(2)}, "- 226/4/2/5/0", 0, ""},
        {"the same potion in take-out goes left", SS::RE_LAY,
         {Wire().b(SM::RE_ITEM_SET).s(kJade).b(4).s(2)}, "226/4/2/5/0 -", 0, ""},
        {"equipment goes left with its own colour", SS::RE_KHAM,
         {Wire().b(SM::RE_ITEM_SET).s(kSword).b(3).s(1)}, swordSlot + " -", 0, ""},
        {"an item the bag lacks places nothing", SS::RE_KHAM,
         {Wire().b(SM::RE_ITEM_SET).s(999).b(3).s(1)}, "- -", 0, ""},
        {"a negative count is none", SS::RE_KHAM,
         {Wire().b(SM::RE_ITEM_SET).s(kJade).b(4).s(-5)}, "- 226/4/0/5/0", 0, ""},
        {"removal empties slot 1 while slot 0 is empty", SS::RE_KHAM,
         {Wire().b(SM::RE_ITEM_SET).s(kJade).b(4).s(1), Wire().b(SM::RE_ITEM_REMOVE).s(kJade).b(4)}, "- -", 0, ""},
        {"removal needs the category too", SS::RE_KHAM,
         {Wire().b(SM::RE_ITEM_SET).s(kJade).b(4).s(1), Wire().b(SM::RE_ITEM_REMOVE).s(kJade).b(3)}, "- 226/4/1/5/0",
         0, ""},
        // clang-format on
        {"socket result", SS::RE_KHAM, {Wire().b(SM::RE_ITEM_OK_KHAM).t("Set fast")}, "- -", 1, "Set fast"},
        {"perfecting failed", SS::RE_HOAN_MY, {Wire().b(SM::RE_ITEM_FAIL_HOAN_MY).t("Cracked")}, "- -", 3, "Cracked"},
        {"special attack failed", SS::RE_KICH_AN, {Wire().b(SM::RE_ITEM_FAIL_KICH_AN).t("Dull")}, "- -", 3, "Dull"},
        {"super stone failed", SS::RE_DA_SIEU_CAP, {Wire().b(SM::RE_DA_SIEU_CAP_FAIL).t("Dust")}, "- -", 3, "Dust"},
        {"forged", SS::RE_CONG_CHE_TAC, {Wire().b(SM::RE_CHE_TAC_CONG_OK).t("Tempered")}, "-", 1, "Tempered"},
        // clang-format off
        {"stones upgraded: the made stone waits hidden in its own colour", SS::RE_NANGCAPDA,
         {Wire().b(SM::RE_ITEM_OK_UPGRADE_DA).t("Fused").s(9).s(kSword).s(2).b(3)}, "- 501/3/2/2/4h", 1, "Fused"},
        {"stones upgraded with count 0: nothing placed, the sequence still starts", SS::RE_NANGCAPDA,
         {Wire().b(SM::RE_ITEM_OK_UPGRADE_DA).t("Fused").s(9).s(kStone).s(0).b(4)}, "- -", 1, "Fused"},
        {"super stone set for an item the bag lacks", SS::RE_DA_SIEU_CAP,
         {Wire().b(SM::RE_DA_SIEU_SET_DA_SC).s(999).b(4).s(1).b(33)}, "- -", 0, ""},
        {"material stone into slot 1", SS::RE_DA_SIEU_CAP,
         {Wire().b(SM::RE_DA_SIEU_SET_DA_NL).s(kStone).b(4).s(3).b(40)}, "- 45/4/3/5/0", 0, ""},
        {"unknown ops and request-only ops are ignored", SS::RE_KHAM,
         {Wire().b(SM::RE_CHE_TAC_CONG_DAP).t("x"), Wire().b(15), Wire().b(99)}, "- -", 0, ""},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.kind);
        for (const auto& b : c.bodies) deliver(Cmd_Message::REBUILD_ITEM, b);
        // The forge kind has one slot, so its row expects "-" where two-slot kinds give "- -"; the
        // vector's size decides which text is built.
        const std::string got = SS::mItemUpgrade.size() == 1 ? slotText(0) : slots();
        EXPECT_EQ(got, c.slots);
        EXPECT_EQ(screen().Step, c.step);
        EXPECT_EQ(screen().showServer, c.shown);
    }

    // Id 999 is not in the bag, so the slots stay empty and cannot show that the message was read
    // to its last byte, the rate 33.
    open(SS::RE_DA_SIEU_CAP);
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_DA_SIEU_SET_DA_SC).s(999).b(4).s(1).b(33));
    EXPECT_EQ(screen().tile, 33) << "the rate comes with or without the stone";
    open(SS::RE_DO_9X);
    // The join result names the made item by id. The screen keeps that id on arrival, and the item
    // itself enters slot 1 later, when step 1 ends.
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_GHEP_DO_OK).t("Joined").s(kCrown));
    EXPECT_EQ(screen().idItem9x, kCrown);
    EXPECT_EQ(screen().Step, 1);
}

// Without a workshop, the placing and result ops do not build one and an error shows no dialog.
// The same error is then sent with a workshop open, so the two halves differ in that one
// condition.
TEST_F(SplitMessagesTest, RebuildNeedsAWorkshopAndErrorsShowAsTheyCome) {
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_SET).s(kSword).b(3).s(1));
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_OK_KHAM).t("x"));
    EXPECT_FALSE(SS::instance);
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_ERROR).t("No holes left"));
    EXPECT_FALSE(CanvasScreens::currentDialog) << "an error with no workshop is ignored";

    auto& first = open(SS::RE_KHAM);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SS::instance));
    EXPECT_EQ(first.lastScreen, CanvasScreens::gameScr);
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_ERROR).t("No holes left"));
    EXPECT_EQ(dialogText(), "No holes left");
    auto d = dialog();
    // The dialog is asserted before its command list is read, because a null pointer there would
    // crash the run instead of failing this test.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->cmdList.size(), 1);
    // A second reference keeps the old workshop alive across the next opening. Without it the new
    // object could be allocated at the same address, and the inequality below could fail by
    // chance.
    const auto before = SS::instance;
    open(SS::RE_DUT);
    EXPECT_NE(SS::instance, before) << "an opening replaces the workshop";
    EXPECT_EQ(screen().typeRebuild, SS::RE_DUT);
}

// The flag for the extra cell depends on the holes of the item in slot 0: with three it is off and
// a chosen charm is cleared, with four it is on and the charm stays. A new placement runs the
// check again, so swapping the sword for the ring turns the flag on.
TEST_F(SplitMessagesTest, TheDrillCellFollowsTheHolesOfThePlacedItem) {
    auto& s = open(SS::RE_DUT);
    s.potionBua = copyOf(vip);
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_SET).s(kSword).b(3).s(1));
    EXPECT_FALSE(s.isPaintrectPlus) << "three holes";
    EXPECT_FALSE(s.potionBua) << "the charm is dropped";
    ASSERT_TRUE(SS::slot(0));
    EXPECT_EQ(SS::slot(0)->numLoKham, 3);
    // The three-hole sword cleared the charm, so it is set again; otherwise the check after the
    // ring could not show that four holes keep it.
    s.potionBua = copyOf(vip);
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_SET).s(kRing).b(3).s(1));
    EXPECT_TRUE(s.isPaintrectPlus) << "four holes";
    EXPECT_TRUE(s.potionBua);

    // This opening replaces the workshop that s refers to, so s is not used beyond this point.
    auto& hammerKind = open(SS::RE_SIEU_NANGCAPITEM);
    EXPECT_FALSE(hammerKind.isPaintrectPlus);
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_SET).s(kRing).b(3).s(1));
    EXPECT_TRUE(hammerKind.isPaintrectPlus);
    // The slot is emptied before id 999 is sent, so the check that follows the failed placement
    // finds no item whose holes it could count.
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_REMOVE).s(kRing).b(3));
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_SET).s(999).b(3).s(1));
    EXPECT_FALSE(hammerKind.isPaintrectPlus) << "runs also when nothing was placed";
}

// Aims messages at slot 1 in kinds that have just slot 0. The bad index must not grow the vector
// or spill into slot 0, and the step a result would start has to stay 0.
TEST_F(SplitMessagesTest, ASlotTheLayoutLacksEndsTheMessage) {
    struct Case {
        const char* name;
        int8_t kind;
        int8_t command;
        Bytes body;
    };
    const std::vector<Case> cases = {
        {"material stone into the forge's only slot", SS::RE_CONG_CHE_TAC, Cmd_Message::REBUILD_ITEM,
         Wire().b(SM::RE_DA_SIEU_SET_DA_NL).s(kStone).b(4).s(3).b(40)},
        {"made stone into the forge's only slot", SS::RE_CONG_CHE_TAC, Cmd_Message::REBUILD_ITEM,
         Wire().b(SM::RE_ITEM_OK_UPGRADE_DA).t("Fused").s(9).s(kStone).s(2).b(4)},
        {"a split result into the journey's only slot", SS::RE_HANH_TRINH, Cmd_Message::SPLIT_ITEM,
         Wire().b(SM::SPLIT_TYPE_SPLIT).b(SM::SPLIT_ACTION_XONG).t("Split").s(kStone).b(4).s(6)},
        {"a transfer's right side into the forge", SS::RE_CONG_CHE_TAC, Cmd_Message::CHUYEN_HOA,
         Wire().b(SM::CHUYENHOA_IMPORT_ITEM).b(1).s(kSword)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows deliver REBUILD_ITEM, so the handler's report state is reset per row and the
        // second one starts from the same state as the first.
        GlobalMessageHandler::gI().resetReportsForTests();
        open(c.kind);
        // The capture has to exist before the delivery, since the line it looks for is written
        // while the message is handled.
        testsupport::LogCapture log(data.path());
        deliver(c.command, c.body);
        EXPECT_EQ(SS::mItemUpgrade.size(), 1u);
        EXPECT_EQ(slotText(0), "-");
        // The made-stone row is the telling one: in the stones kind the same op moves the step to
        // 1, so 0 here means that handling stopped at the slot.
        EXPECT_EQ(screen().Step, 0) << "the message ended before its step";
        EXPECT_TRUE(log.contains("Dropped server command " + std::to_string(c.command)));
    }
}

// Follows one split from a hidden workshop to the finished result. The order matters, since later
// messages use the workshop and the stack of 12 that earlier ones put in place.
TEST_F(SplitMessagesTest, SplitOpsAndTheirSequence) {
    // Op 4 builds a hidden workshop of kind 0 and does nothing more.
    deliver(Cmd_Message::SPLIT_ITEM, Wire().b(SM::SPLIT_TYPE_SPLIT).b(SM::SPLIT_ACTION_OPEN_MENU_SPLIT));
    ASSERT_TRUE(SS::instance);
    EXPECT_EQ(screen().typeRebuild, SS::RE_SPLIT);
    EXPECT_NE(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SS::instance));
    EXPECT_EQ(slots(), "- -");
    // Other types are ignored; the join type goes to the join reader.
    const auto hidden = SS::instance;
    deliver(Cmd_Message::SPLIT_ITEM, Wire().b(5).b(SM::SPLIT_ACTION_OPEN_SPLIT));
    EXPECT_EQ(SS::instance, hidden);
    deliver(Cmd_Message::SPLIT_ITEM, Wire().b(SM::SPLIT_TYPE_JOIN).b(SM::SPLIT_ACTION_OPEN_SPLIT));
    EXPECT_EQ(SS::instance, hidden) << "the join half is not the split reader's";

    deliver(Cmd_Message::SPLIT_ITEM, Wire().b(SM::SPLIT_TYPE_SPLIT).b(SM::SPLIT_ACTION_OPEN_SPLIT));
    // The real opening builds a new workshop instead of showing the hidden one. The local pointer
    // still holds the old object, so the two addresses cannot coincide.
    ASSERT_NE(SS::instance, hidden);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SS::instance));
    deliver(Cmd_Message::SPLIT_ITEM, Wire().b(SM::SPLIT_TYPE_SPLIT).b(SM::SPLIT_ACTION_BO_VAO).s(kStone).b(4).s(12));
    EXPECT_EQ(slots(), "45/4/12/5/0 -");
    deliver(Cmd_Message::SPLIT_ITEM, Wire().b(SM::SPLIT_TYPE_SPLIT).b(SM::SPLIT_ACTION_LOI).t("Too few"));
    EXPECT_EQ(dialogText(), "Too few");
    // The error box is dropped by hand, because this test ends by checking that no dialog is
    // present.
    CanvasScreens::currentDialog = nullptr;
    // A result about an item the bag no longer holds: the text, no sequence.
    deliver(Cmd_Message::SPLIT_ITEM,
            Wire().b(SM::SPLIT_TYPE_SPLIT).b(SM::SPLIT_ACTION_XONG).t("Gone").s(999).b(4).s(6));
    // The text is stored although the item was not found, while the step stays 0 and slot 0 keeps
    // its stack for the next message.
    EXPECT_EQ(screen().showServer, "Gone");
    EXPECT_EQ(screen().Step, 0);

    deliver(Cmd_Message::SPLIT_ITEM,
            Wire().b(SM::SPLIT_TYPE_SPLIT).b(SM::SPLIT_ACTION_XONG).t("Halved").s(kStone).b(4).s(6));
    // Right after the result both slots are filled: slot 0 still shows the full 12, and slot 1
    // holds the 6 from the message, hidden for now. The 12 is not reduced on screen; slot 0 is
    // simply empty once the sequence has ended.
    EXPECT_EQ(slots(), "45/4/12/5/0 45/4/6/5/0h");
    EXPECT_EQ(screen().Step, 1);
    tick(5);
    EXPECT_TRUE(SS::slot(0)->isRemove) << "the stack flies off on the first acting frame";
    ASSERT_TRUE(runToIdle());
    EXPECT_EQ(slots(), "- 45/4/6/5/0");
    EXPECT_FALSE(CanvasScreens::currentDialog) << "the split ends without a dialog";
}

// Opening, the two items, the price question, the answer and the result share one test because
// each stage needs the state left by the one before.
TEST_F(SplitMessagesTest, TransferOpsAndTheRubyConfirmation) {
    // Values other than -1 are put in first, so the checks after the opening show that it resets
    // both ids and not merely that they were never set.
    ReadMessenge::idLvthap = 12;
    ReadMessenge::idLvCao = 13;
    deliver(Cmd_Message::CHUYEN_HOA, Wire().b(SM::CHUYENHOA_OPEN));
    EXPECT_EQ(ReadMessenge::idLvthap, -1);
    EXPECT_EQ(ReadMessenge::idLvCao, -1);
    EXPECT_EQ(screen().typeRebuild, SS::RE_CHUYEN_HOA);

    struct Case {
        const char* name;
        Bytes body;
        std::string slots;
        int16_t low, high;
    };
    // The rows build on each other, since the loop does not reopen the workshop: the last row
    // expects the third row's sword still in slot 0 beside the new ring. Side 0 fills slot 0 and
    // the low id, side 1 fills slot 1 and the high id, and the two refused rows leave both ids at
    // -1.
    const std::vector<Case> cases = {
        {"side 2 changes nothing", Wire().b(SM::CHUYENHOA_IMPORT_ITEM).b(2).s(kSword), "- -", -1, -1},
        {"a potion is no transfer item", Wire().b(SM::CHUYENHOA_IMPORT_ITEM).b(0).s(kStone), "- -", -1, -1},
        {"the low item", Wire().b(SM::CHUYENHOA_IMPORT_ITEM).b(0).s(kSword), "501/3/1/2/4 -", kSword, -1},
        {"the high item", Wire().b(SM::CHUYENHOA_IMPORT_ITEM).b(1).s(kRing), "501/3/1/2/4 502/3/1/1/0", kSword, kRing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(Cmd_Message::CHUYEN_HOA, c.body);
        EXPECT_EQ(slots(), c.slots);
        EXPECT_EQ(ReadMessenge::idLvthap, c.low);
        EXPECT_EQ(ReadMessenge::idLvCao, c.high);
    }

    deliver(Cmd_Message::CHUYEN_HOA, Wire().b(SM::CHUYENHOA_UPDATE_PRICE).s(150));
    EXPECT_EQ(screen().PriceChuyenHoa, 150);
    EXPECT_EQ(dialogText(), T::textchuyenhoa + "150 " + T::ruby + "?");
    auto d = dialog();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->cmdList.size(), 2) << "no extra close button";
    EXPECT_EQ(d->cmdList.elementAt(0)->caption, "150");
    EXPECT_EQ(d->cmdList.elementAt(1)->caption, T::close);
    // Cleared here so that the zero count below speaks for the close button alone.
    clearSent();
    d->cmdList.elementAt(1)->perform();
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // Closing removed the question, so the price is sent again to get a new dialog whose first
    // button can be tried.
    deliver(Cmd_Message::CHUYEN_HOA, Wire().b(SM::CHUYENHOA_UPDATE_PRICE).s(150));
    dialog()->cmdList.elementAt(0)->perform();
    // The confirmation is the byte 3 followed by the low item's id and then the high item's id.
    EXPECT_EQ(sentOn(Cmd_Message::CHUYEN_HOA), std::vector<std::string>{hexOf(Wire().b(3).s(kSword).s(kRing))});
    EXPECT_FALSE(CanvasScreens::currentDialog);

    // The result: the low item at level 0 from the first frame, the high one at the new
    // level once the flight lands, then the text.
    deliver(Cmd_Message::CHUYEN_HOA, Wire().b(SM::CHUYENHOA_END).t("Moved").b(4));
    EXPECT_EQ(ReadMessenge::numCuonghoa, 4);
    EXPECT_EQ(screen().Step, 1);
    // One frame is enough to take the low item from its level 4 to 0, while the ring still has its
    // own level 0. The ring gets the message's level 4, and the matching painted suffix, by the
    // time step 1 is over.
    tick();
    EXPECT_EQ(SS::slot(0)->LvUpgrade, 0);
    EXPECT_FALSE(SS::slot(0)->isRemove);
    EXPECT_EQ(SS::slot(1)->LvUpgrade, 0);
    while (screen().Step == 1) tick();
    EXPECT_EQ(SS::slot(1)->LvUpgrade, 4);
    EXPECT_EQ(SS::slot(1)->namepaint, " +4");
    ASSERT_TRUE(runToIdle());
    EXPECT_EQ(dialogText(), "Moved");

    // Without a workshop the later ops build a hidden one of kind 7.
    SS::instance = nullptr;
    // The game screen is made current so that the last check can tell a workshop built quietly
    // from one that was shown.
    CanvasScreens::gameScr->Show();
    deliver(Cmd_Message::CHUYEN_HOA, Wire().b(SM::CHUYENHOA_UPDATE_PRICE).s(9));
    ASSERT_TRUE(SS::instance);
    EXPECT_EQ(screen().typeRebuild, SS::RE_CHUYEN_HOA);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
}

// The journey kind keeps its stones in a list of its own. One stone is walked through it: opened
// with 301 and 302, inlaying 301 leaves one entry, and taking it out brings the list back to two.
TEST_F(SplitMessagesTest, JourneyOpsKeepToTheirOwnList) {
    // No stones: an empty list and no selection.
    deliver(Cmd_Message::HANH_TRINH, Wire().b(SM::ACTION_OPEN).s(70).t("Saltspire Badge").b(0));
    ASSERT_TRUE(SS::instance);
    EXPECT_EQ(screen().typeRebuild, SS::RE_HANH_TRINH);
    EXPECT_EQ(screen().vecInventory->size(), 0);
    // With no stones there is nothing to select, so the index is -1; the second opening, with two
    // stones, selects entry 0 at once.
    EXPECT_EQ(screen().IdSelect, -1);
    EXPECT_EQ(screen().nameMinimap, "Saltspire Badge");
    EXPECT_EQ(screen().idMinimap, 70);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SS::instance));

    // A stone is written here as name, category, id, one more byte, icon and information text. The
    // info message further down leaves that extra byte out, so the two layouts must not be mixed.
    Wire opening;
    opening.b(SM::ACTION_OPEN).s(71).t("Fogmoor Badge").b(2);
    opening.t("Ember stone").b(4).s(301).b(9).s(81).t("Warm to the touch");
    opening.t("Brine stone").b(4).s(302).b(9).s(82).t("Tastes of sea");
    deliver(Cmd_Message::HANH_TRINH, opening);
    auto& s = screen();
    ASSERT_EQ(s.vecInventory->size(), 2);
    EXPECT_NE(s.vecInventory, Player::vecInventory);
    const auto first = s.vecInventory->elementAt(0);
    EXPECT_EQ(first->ID, 301);
    EXPECT_EQ(first->namepaint, "Ember stone");
    EXPECT_EQ(first->info, "Warm to the touch");
    EXPECT_EQ(first->idIcon, 81);
    EXPECT_EQ(s.IdSelect, 0);
    EXPECT_EQ(s.itemCur, first);

    Wire inlaid;
    inlaid.b(SM::ACTION_SEND_INFO_EQUI).b(1).t("Ember stone").b(4).s(301).s(81).t("Warm to the touch");
    deliver(Cmd_Message::HANH_TRINH, inlaid);
    ASSERT_EQ(s.vecDaKhamHanhTrinh.size(), 1);
    ASSERT_TRUE(SS::slot(0));
    EXPECT_EQ(SS::slot(0)->ID, 301);
    // There is one button for both directions: a filled slot turns its caption and command index
    // to take-out, and taking the stone out turns it back to inlay.
    EXPECT_EQ(s.cmdUpgrade->caption, T::laydara);
    EXPECT_EQ(s.cmdUpgrade->indexMenu, SS::CMD_HT_LAY);

    deliver(Cmd_Message::HANH_TRINH, Wire().b(SM::ACTION_KHAM_DA).s(301));
    ASSERT_EQ(s.vecInventory->size(), 1);
    // The stone is removed by its id, so 302 moves up to index 0.
    EXPECT_EQ(s.vecInventory->elementAt(0)->ID, 302);
    deliver(Cmd_Message::HANH_TRINH, Wire().b(SM::ACTION_TACH_DA).t("Ember stone").b(4).s(301).b(0).s(81).t("Warm"));
    EXPECT_EQ(s.vecInventory->size(), 2);
    EXPECT_FALSE(SS::slot(0));
    EXPECT_EQ(s.cmdUpgrade->indexMenu, SS::CMD_HT_KHAM);
    deliver(Cmd_Message::HANH_TRINH, Wire().b(SM::ACTION_SEND_INFO_EQUI).b(0));
    EXPECT_EQ(s.vecDaKhamHanhTrinh.size(), 0);

    // The stone ops never touch another workshop's list, which is the player's bag.
    open(SS::RE_KHAM);
    const int bagSize = Player::vecInventory->size();
    deliver(Cmd_Message::HANH_TRINH, Wire().b(SM::ACTION_TACH_DA).t("Ember stone").b(4).s(301).b(0).s(81).t("Warm"));
    deliver(Cmd_Message::HANH_TRINH, Wire().b(SM::ACTION_KHAM_DA).s(kSword));
    EXPECT_EQ(Player::vecInventory->size(), bagSize);
}

// Sends bodies whose counts or fields do not fit their length. Nothing may be left half done:
// neither screen exists afterwards, the game screen stays current and the log names the dropped
// command.
TEST_F(SplitMessagesTest, HostileJourneyCountsChangeNothing) {
    struct Case {
        const char* name;
        Bytes body;
    };
    // The counts claim more than follows: 100 stones with one present, 120 villages with one
    // present, or one stone that ends after its id. A count of -2 with no stones behind it is
    // refused as well.
    const std::vector<Case> cases = {
        {"more stones than the body holds",
         Wire().b(SM::ACTION_OPEN).s(1).t("B").b(100).t("x").b(4).s(1).b(0).s(1).t("")},
        {"a negative stone count", Wire().b(SM::ACTION_OPEN).s(1).t("B").b(-2)},
        {"a stone cut short", Wire().b(SM::ACTION_OPEN).s(1).t("B").b(1).t("x").b(4).s(1)},
        {"more villages than the body holds", Wire().b(SM::ACTION_HANH_TRINH).t("Route").b(120).t("Lowtide").s(3)},
    };
    CanvasScreens::gameScr->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalMessageHandler::gI().resetReportsForTests();
        testsupport::LogCapture log(data.path());
        deliver(Cmd_Message::HANH_TRINH, c.body);
        // The loop does not clear either instance, so a row that did build a screen would also
        // fail the rows after it.
        EXPECT_FALSE(SS::instance);
        EXPECT_FALSE(HanhTrinhScreen::instance);
        EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
        EXPECT_TRUE(log.contains("Dropped server command 79"));
    }
}

// Villages arrive as name and icon pairs and land in two parallel vectors, so an index in one
// belongs to the same index in the other. An icon of -1 is stored as it comes; dropping it would
// shift the icons behind it.
TEST_F(SplitMessagesTest, TheJourneyMapIsBuiltAndShownOverTheGameScreen) {
    Wire w;
    w.b(SM::ACTION_HANH_TRINH).t("Eastern Route").b(3).t("Lowtide").s(11).t("Cinder Quay").s(-1).t("Gullrest").s(13);
    deliver(Cmd_Message::HANH_TRINH, w);
    ASSERT_TRUE(HanhTrinhScreen::instance);
    const auto& map = *HanhTrinhScreen::instance;
    EXPECT_EQ(map.nameList, "Eastern Route");
    EXPECT_EQ(map.mTenLang, (std::vector<std::string>{"Lowtide", "Cinder Quay", "Gullrest"}));
    EXPECT_EQ(map.mIcon, (std::vector<int16_t>{11, -1, 13}));
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(HanhTrinhScreen::instance));
    EXPECT_EQ(map.lastScreen, CanvasScreens::gameScr);
    // Other ops need the inlay workshop and are ignored without one.
    deliver(Cmd_Message::HANH_TRINH, Wire().b(SM::ACTION_KHAM_DA).s(1));
    deliver(Cmd_Message::HANH_TRINH, Wire().b(9));
    EXPECT_FALSE(SS::instance);
}

// Items are put straight into the slots, so the rows need no put-in messages. Each result must
// then leave step 0 and come back to it; a sequence that never ended is reported with the step it
// hangs in.
TEST_F(SplitMessagesTest, EveryResultSequenceEndsInStepZero) {
    struct Case {
        const char* name;
        int8_t kind;
        Bytes result;
        bool dialog;  // the server's text shows at the end
    };
    // Some rows pair an op with a kind that has no sequence for it, such as kind 16 or a
    // perfecting failure in the split kind. Those must end in step 0 too, with the text shown.
    const std::vector<Case> cases = {
        {"socket", SS::RE_KHAM, Wire().b(SM::RE_ITEM_OK_KHAM).t("Done"), true},
        {"drill", SS::RE_DUT, Wire().b(SM::RE_ITEM_OK_DUC_LO).t("Done"), true},
        {"take out", SS::RE_LAY, Wire().b(SM::RE_ITEM_OK_TACH_DA).t("Done"), true},
        {"stones", SS::RE_NANGCAPDA, Wire().b(SM::RE_ITEM_OK_UPGRADE_DA).t("Done").s(0).s(kStone).s(2).b(4), true},
        {"fruit chest", SS::RE_FRUIT_CHEST, Wire().b(SM::RE_ITEM_OK_KHAM).t("Done"), true},
        {"a failure in the fruit chest", SS::RE_FRUIT_CHEST, Wire().b(SM::RE_GHEP_DO_FAIL).t("Done"), true},
        {"perfect", SS::RE_HOAN_MY, Wire().b(SM::RE_ITEM_OK_HOAN_MY).t("Done"), true},
        {"perfect failed", SS::RE_HOAN_MY, Wire().b(SM::RE_ITEM_FAIL_HOAN_MY).t("Done"), true},
        {"special attack failed", SS::RE_KICH_AN, Wire().b(SM::RE_ITEM_FAIL_KICH_AN).t("Done"), true},
        {"forge", SS::RE_CONG_CHE_TAC, Wire().b(SM::RE_CHE_TAC_CONG_OK).t("Done"), true},
        {"a failure in the forge", SS::RE_CONG_CHE_TAC, Wire().b(SM::RE_GHEP_DO_FAIL).t("Done"), true},
        {"super stone", SS::RE_DA_SIEU_CAP, Wire().b(SM::RE_DA_SIEU_CAP_OK).t("Done"), true},
        {"super stone failed", SS::RE_DA_SIEU_CAP, Wire().b(SM::RE_DA_SIEU_CAP_FAIL).t("Done"), true},
        {"9x join", SS::RE_DO_9X, Wire().b(SM::RE_GHEP_DO_OK).t("Done").s(kCrown), true},
        {"9x join failed", SS::RE_DO_9X, Wire().b(SM::RE_GHEP_DO_FAIL).t("Done"), true},
        {"hammer drill", SS::RE_SIEU_NANGCAPITEM, Wire().b(SM::RE_ITEM_OK_DUC_LO).t("Done"), true},
        {"compass drill", SS::RE_DUC_LO_COMPASS, Wire().b(SM::RE_ITEM_OK_DUC_LO).t("Done"), true},
        {"a kind with no sequence", 16, Wire().b(SM::RE_ITEM_OK_KHAM).t("Done"), true},
        {"a failure in the split kind", SS::RE_SPLIT, Wire().b(SM::RE_ITEM_FAIL_HOAN_MY).t("Done"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.kind);
        SS::mItemUpgrade[0] = copyOf(sword);
        // The forge has a single slot, and writing index 1 there would run past the end of the
        // vector.
        if (SS::mItemUpgrade.size() > 1) SS::mItemUpgrade[1] = copyOf(jade);
        // The rows share the text "Done", so a dialog left over from the previous row could
        // satisfy this row's check in place of its own.
        CanvasScreens::currentDialog = nullptr;
        deliver(Cmd_Message::REBUILD_ITEM, c.result);
        EXPECT_NE(screen().Step, 0);
        ASSERT_TRUE(runToIdle()) << "stuck in step " << screen().Step;
        EXPECT_EQ(dialogText(), c.dialog ? "Done" : "");
        EXPECT_EQ(screen().tickStep, 0);
        // Taps reach the bag again.
        CanvasScreens::currentDialog = nullptr;
        // Starting from -1 makes the selected 0 proof that the tap landed. The point lies half a
        // cell in from the bag's corner, which is the middle of the first cell.
        screen().IdSelect = -1;
        tap(screen().xInven + screen().wItem / 2, screen().yInven + screen().wItem / 2);
        EXPECT_EQ(screen().IdSelect, 0);
    }
}

// Looks into the sequence at two points: after the first frame, when slot 0 is hidden for the
// flight, and right after step 1 ends, when the handover has taken place.
TEST_F(SplitMessagesTest, TheMoveSequenceHandsTheItemOverByKind) {
    struct Case {
        const char* name;
        int8_t kind;
        Bytes result;
        std::string before;  // slots when the flight starts
        std::string after;
    };
    // What ends up in slot 1 depends on the kind. The drill puts the sword there in place of the
    // jade. The stone upgrade already has the made stone there, hidden, and shows it. The join
    // replaces the jade with the bag's item 777, whose count reads 0 while colour 4 and level 9
    // are its own.
    const std::vector<Case> cases = {
        {"drill: the item moves right", SS::RE_DUT, Wire().b(SM::RE_ITEM_OK_DUC_LO).t("Done"),
         "501/3/1/2/4h 226/4/1/0/0", "- 501/3/1/2/4"},
        {"stones: the made stone shows", SS::RE_NANGCAPDA,
         Wire().b(SM::RE_ITEM_OK_UPGRADE_DA).t("Done").s(0).s(kStone).s(2).b(4), "501/3/1/2/4h 45/4/2/0/0h",
         "- 45/4/2/0/0"},
        {"9x join: the bag's made item with count 0", SS::RE_DO_9X, Wire().b(SM::RE_GHEP_DO_OK).t("Done").s(kCrown),
         "501/3/1/2/4h 226/4/1/0/0", "- 777/3/0/4/9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = open(c.kind);
        SS::mItemUpgrade[0] = copyOf(sword);
        SS::mItemUpgrade[1] = copyOf(jade);
        s.potionBua = copyOf(plain);
        deliver(Cmd_Message::REBUILD_ITEM, c.result);
        tick();
        EXPECT_EQ(slots(), c.before);
        EXPECT_FALSE(s.potionBua) << "the charm flies with the item";
        while (s.Step == 1) tick();
        EXPECT_EQ(slots(), c.after);
        ASSERT_TRUE(runToIdle());
    }
}

TEST_F(SplitMessagesTest, TheJoinFailureEndsWithTheFailureMarkAndTheText) {
    auto& s = open(SS::RE_DO_9X);
    SS::mItemUpgrade[0] = copyOf(sword);
    SS::mItemUpgrade[1] = copyOf(crown);
    s.commandPointer(SS::CMD_GHEP_DO, 0);
    // The button itself hides slot 1, before a reply has arrived. The check at the end is that the
    // failure sequence undoes this mark.
    EXPECT_TRUE(SS::slot(1)->isRemove);
    deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_GHEP_DO_FAIL).t("The seams split"));
    EXPECT_EQ(s.Step, 3);
    // Counted after the result but before the frame, so the growth by at least two belongs to that
    // one tick.
    const int effects = s.vecEff.size();
    tick();
    EXPECT_EQ(s.Step, 2) << "the failure mark, then the closing pause";
    EXPECT_GE(s.vecEff.size(), effects + 2);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    ASSERT_TRUE(runToIdle());
    EXPECT_EQ(dialogText(), "The seams split");
    EXPECT_FALSE(SS::slot(1)->isRemove) << "the slot shows again";
}

}  // namespace
