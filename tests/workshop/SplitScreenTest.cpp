/*
 * Drives the workshop from the player's side: buttons, bag choices, menus and the count dialog are
 * used, and the exact bytes sent or the refusal shown are checked. Another group of tests paints
 * the screen into a recorder and compares texts, images and positions. Input is mostly set by
 * hand, by filling slots or the current item and calling commandPointer, while the journey tests
 * begin with a delivered opening. Slots, dialogs and the touch flag are static, so the tables
 * build a new screen per row and clear the sent messages before a press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/CanvasFakes.h"
#include "support/RecordingGraphics.h"
#include "ui/InputDialog.h"
#include "items/ItemMenu.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "workshop/SplitTestSupport.h"

namespace {

using namespace splittest;

class SplitScreenTest : public SplitFixture {};

// Each row fills the slots, presses one button and expects one of three outcomes: a message, a
// refusal dialog, or neither. Body and refusal are both checked, so a row with both empty demands
// silence, as for the transfer with one side filled.
TEST_F(SplitScreenTest, EveryButtonSendsItsBytesOrNamesTheMissingItem) {
    // Names a slot's content in the table; the fill lambda turns it into a new item inside the
    // loop, after the workshop is open.
    enum Fill { NONE, SWORD, STONE, JADE };
    struct Case {
        const char* name;
        int8_t kind;
        int index;
        int subIndex;
        Fill slot0, slot1;
        int16_t charm;  // 0 none
        int8_t command;
        std::string body;     // "" nothing sent
        std::string refusal;  // the dialog's text, "" none
    };
    const int8_t R = Cmd_Message::REBUILD_ITEM;
    const int8_t X = Cmd_Message::SPLIT_ITEM, C = Cmd_Message::CHUYEN_HOA, F = Cmd_Message::FRUIT_UPGRADE;
    const int8_t H = Cmd_Message::HANH_TRINH;
    // In the drill row rebuild(2, 7, kSword, 3, 1) reads as kind 2, op 7, item id, category 3 and
    // count 1. The op follows the charm: none gives 7, 323 gives 34, 339 gives 33, and 457 sends
    // nothing. In the compass kind 457 is the fitting stone, so op 7 stays and the id is added at
    // the end. The hammer drill adds the same field, with -1 when no hammer is chosen. Socketing
    // sends zeros for id, category and count.
    const std::vector<Case> cases = {
        {"split", SS::RE_SPLIT, SS::CMD_TACH, 0, STONE, NONE, 0, X, hexOf(Wire().b(0).b(1).s(kStone).b(4).s(1)), ""},
        {"split, empty", SS::RE_SPLIT, SS::CMD_TACH, 0, NONE, NONE, 0, X, "", T::nullItemSplit},
        {"socket", SS::RE_KHAM, SS::CMD_KHAM_DA, 0, SWORD, STONE, 0, R, rebuild(1, 4, 0, 0, 0), ""},
        {"socket, no item", SS::RE_KHAM, SS::CMD_KHAM_DA, 0, NONE, STONE, 0, R, "", T::nullItem},
        {"socket, no stone", SS::RE_KHAM, SS::CMD_KHAM_DA, 0, SWORD, NONE, 0, R, "", T::nulldakham},
        {"drill", SS::RE_DUT, SS::CMD_DUC_LO, 0, SWORD, NONE, 0, R, rebuild(2, 7, kSword, 3, 1), ""},
        {"drill with 323", SS::RE_DUT, SS::CMD_DUC_LO, 0, SWORD, NONE, 323, R, rebuild(2, 34, kSword, 3, 1), ""},
        {"drill with 339", SS::RE_DUT, SS::CMD_DUC_LO, 0, SWORD, NONE, 339, R, rebuild(2, 33, kSword, 3, 1), ""},
        {"drill with another charm", SS::RE_DUT, SS::CMD_DUC_LO, 0, SWORD, NONE, 457, R, "", ""},
        {"compass drill with its stone", SS::RE_DUC_LO_COMPASS, SS::CMD_DUC_LO, 0, SWORD, NONE, 457, R,
         rebuild(19, 7, kSword, 3, 1, 457), ""},
        {"compass drill, no item", SS::RE_DUC_LO_COMPASS, SS::CMD_DUC_LO, 0, NONE, NONE, 0, R, "", T::nullItem},
        {"take out", SS::RE_LAY, SS::CMD_LAY_DA, 0, SWORD, STONE, 0, R, rebuild(3, 6, kSword, 3, 1), ""},
        {"upgrade stones", SS::RE_NANGCAPDA, SS::CMD_GHEP_DA, 0, STONE, NONE, 0, R, rebuild(4, 5, kStone, 4, 12), ""},
        {"upgrade stones, empty", SS::RE_NANGCAPDA, SS::CMD_GHEP_DA, 0, NONE, NONE, 0, R, "", T::nullItem},
        {"transfer price", SS::RE_CHUYEN_HOA, SS::CMD_CHUYEN, 0, SWORD, STONE, 0, C,
         hexOf(Wire().b(2).s(kSword).s(kStone)), ""},
        {"transfer, one side", SS::RE_CHUYEN_HOA, SS::CMD_CHUYEN, 0, SWORD, NONE, 0, C, "", ""},
        {"workshop menu entry", SS::RE_KHAM, SS::CMD_MENU_ENTRY, 13, NONE, NONE, 0, Cmd_Message::UPGRADE_ITEM,
         hexOf(Wire().b(13).s(0).b(0)), ""},
        {"fruit chest", SS::RE_FRUIT_CHEST, SS::CMD_FRUIT_UP, 0, STONE, JADE, 0, F,
         hexOf(Wire().b(17).s(kStone).b(4).s(12)), ""},
        {"fruit chest, one slot", SS::RE_FRUIT_CHEST, SS::CMD_FRUIT_UP, 0, STONE, NONE, 0, F, "", ""},
        {"perfect", SS::RE_HOAN_MY, SS::CMD_HOAN_MY, 0, SWORD, JADE, 0, R, rebuild(10, 20, 0, 0, 0), ""},
        {"perfect, no stone", SS::RE_HOAN_MY, SS::CMD_HOAN_MY, 0, SWORD, NONE, 0, R, "", T::nullHaiThach},
        {"special attack", SS::RE_KICH_AN, SS::CMD_KICH_AN, 0, SWORD, JADE, 0, R, rebuild(11, 22, 0, 0, 0), ""},
        {"forge", SS::RE_CONG_CHE_TAC, SS::CMD_CHE_TAC, 0, SWORD, NONE, 0, R, rebuild(12, 24, 0, 0, 0), ""},
        {"forge, empty", SS::RE_CONG_CHE_TAC, SS::CMD_CHE_TAC, 0, NONE, NONE, 0, R, "", T::nullItem},
        {"super stone", SS::RE_DA_SIEU_CAP, SS::CMD_SIEU_CAP, 0, STONE, JADE, 0, R, rebuild(13, 26, 0, 0, 0), ""},
        {"super stone, one slot", SS::RE_DA_SIEU_CAP, SS::CMD_SIEU_CAP, 0, STONE, NONE, 0, R, "", T::nullDaSieuCap},
        {"9x join", SS::RE_DO_9X, SS::CMD_GHEP_DO, 0, SWORD, NONE, 0, R, rebuild(14, 31, 0, 0, 0), ""},
        {"9x join, empty", SS::RE_DO_9X, SS::CMD_GHEP_DO, 0, NONE, NONE, 0, R, "", T::nullDaSieuCap},
        {"hammer drill without a hammer", SS::RE_SIEU_NANGCAPITEM, SS::CMD_DUC_LO_BUA, 0, SWORD, NONE, 0, R,
         rebuild(15, 7, kSword, 3, 1, -1), ""},
        {"hammer drill", SS::RE_SIEU_NANGCAPITEM, SS::CMD_DUC_LO_BUA, 0, SWORD, NONE, kHammer, R,
         rebuild(15, 7, kSword, 3, 1, kHammer), ""},
        {"inlay", SS::RE_HANH_TRINH, SS::CMD_HT_KHAM, 0, STONE, NONE, 0, H, hexOf(Wire().b(2).s(kStone)), ""},
        {"inlay, empty", SS::RE_HANH_TRINH, SS::CMD_HT_KHAM, 0, NONE, NONE, 0, H, "", T::nullItem},
        {"take the inlay out", SS::RE_HANH_TRINH, SS::CMD_HT_LAY, 0, STONE, NONE, 0, H, hexOf(Wire().b(3).s(kStone)),
         ""},
        {"inlay outside the journey kind", SS::RE_KHAM, SS::CMD_HT_KHAM, 0, STONE, NONE, 0, H, "", ""},
    };
    // Returns copies, so a handler that changes a slot's item leaves the fixture's items as they
    // were. The stack of 12 matters: the stone upgrade sends the slot's full count, 12, while the
    // split button sends 1 from the same stack.
    auto fill = [this](Fill f) -> std::shared_ptr<MainItem> {
        switch (f) {
            case SWORD: return copyOf(sword);
            case STONE: return copyOf(stone, 12);
            case JADE: return copyOf(jade, 1);
            default: return nullptr;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = open(c.kind);
        SS::mItemUpgrade[0] = fill(c.slot0);
        // The forge and journey kinds have one slot. Their rows leave slot1 at NONE, and the size
        // check keeps index 1 from being written.
        if (SS::mItemUpgrade.size() > 1) SS::mItemUpgrade[1] = fill(c.slot1);
        s.potionBua = nullptr;
        if (c.charm == kHammer) s.potionBua = hammer;
        // The hammer row uses the fixture's own item, while other ids get a potion made for the
        // row. With 0 neither line runs and the charm stays null.
        if (c.charm > 0 && c.charm != kHammer) s.potionBua = potion(c.charm, 1);
        CanvasScreens::currentDialog = nullptr;
        // Clearing directly before the press ties the messages counted below to this button.
        clearSent();
        s.commandPointer(c.index, c.subIndex);
        if (c.body.empty()) {
            EXPECT_EQ(sentCount(), 0u);
        } else {
            // Comparing the whole vector also rejects a second message on the same command.
            EXPECT_EQ(sentOn(c.command), std::vector<std::string>{c.body});
        }
        EXPECT_EQ(dialogText(), c.refusal);
    }
}

// Put-in ends in one of three ways, depending on kind and item: a request to the server, a charm
// kept on the screen with nothing sent, or nothing at all. The drill kind shows all three with the
// sword, charm 339 and the feather.
TEST_F(SplitScreenTest, PutInFollowsTheKind) {
    struct Case {
        const char* name;
        int8_t kind;
        // A function instead of an item, so the value is fetched in the loop, after the workshop
        // has been opened.
        std::function<std::shared_ptr<MainItem>()> current;
        int8_t command;
        std::string body;    // "" nothing sent
        int16_t charmAfter;  // 0 none
    };
    const int8_t R = Cmd_Message::REBUILD_ITEM;
    // Where a request carries a count it is 1, even for the stone, which lies in the bag as a
    // stack of 12. The stones kind, which asks for a count, has its own test.
    const std::vector<Case> cases = {
        {"split", SS::RE_SPLIT, [this] { return stone; }, Cmd_Message::SPLIT_ITEM,
         hexOf(Wire().b(0).b(0).s(kStone).b(4).s(1)), 0},
        {"socket", SS::RE_KHAM, [this] { return jade; }, R, rebuild(1, 1, kJade, 4, 1), 0},
        {"drill, equipment", SS::RE_DUT, [this] { return sword; }, R, rebuild(2, 1, kSword, 3, 1), 0},
        {"drill, charm 339", SS::RE_DUT, [this] { return plain; }, R, "", SS::ID_BUA_THUONG},
        {"drill, another potion", SS::RE_DUT, [this] { return feather; }, R, "", 0},
        {"take out", SS::RE_LAY, [this] { return sword; }, R, rebuild(3, 1, kSword, 3, 1), 0},
        {"transfer", SS::RE_CHUYEN_HOA, [this] { return sword; }, Cmd_Message::CHUYEN_HOA, hexOf(Wire().b(1).s(kSword)),
         0},
        {"fruit chest", SS::RE_FRUIT_CHEST, [this] { return stone; }, Cmd_Message::FRUIT_UPGRADE,
         hexOf(Wire().b(14).s(kStone).b(4).s(1)), 0},
        {"hammer drill, the hammer", SS::RE_SIEU_NANGCAPITEM, [this] { return hammer; }, R, "", kHammer},
        {"hammer drill, a potion", SS::RE_SIEU_NANGCAPITEM, [this] { return feather; }, R, "", 0},
        {"hammer drill, equipment", SS::RE_SIEU_NANGCAPITEM, [this] { return ring; }, R, rebuild(15, 1, kRing, 3, 1),
         0},
        {"compass drill, its stone", SS::RE_DUC_LO_COMPASS, [this] { return compass; }, R, "", SS::ID_BUA_COMPASS},
        {"compass drill, charm 323", SS::RE_DUC_LO_COMPASS, [this] { return vip; }, R, "", 0},
        {"compass drill, equipment", SS::RE_DUC_LO_COMPASS, [this] { return sword; }, R, rebuild(19, 1, kSword, 3, 1),
         0},
        {"another kind", 16, [this] { return feather; }, R, rebuild(16, 1, kFeather, 4, 1), 0},
        {"no current item", SS::RE_KHAM, [] { return std::shared_ptr<MainItem>(); }, R, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = open(c.kind);
        // Slot 1 is filled in advance so that the check for the take-out kind can see it being
        // emptied.
        SS::mItemUpgrade[1] = copyOf(jade);
        s.itemCur = c.current();
        clearSent();
        s.commandPointer(SS::CMD_BOVAO, 1);
        if (c.body.empty()) {
            EXPECT_EQ(sentCount(), 0u);
        } else {
            EXPECT_EQ(sentOn(c.command), std::vector<std::string>{c.body});
        }
        // A null charm is mapped to 0, so one comparison covers both a kept charm and an absent
        // one.
        EXPECT_EQ(s.potionBua ? s.potionBua->ID : 0, c.charmAfter);
        if (c.kind == SS::RE_LAY) {
            EXPECT_FALSE(SS::slot(1)) << "taking out empties the stone slot";
        }
    }
}

// Three presses on the same charm set it, clear it and set it again. The fourth uses a different
// charm while one is chosen, and that replaces it in a single press without clearing first.
TEST_F(SplitScreenTest, ChoosingTheCurrentCharmAgainClearsIt) {
    auto& s = open(SS::RE_DUT);
    s.itemCur = vip;
    s.commandPointer(SS::CMD_BOVAO, 1);
    ASSERT_TRUE(s.potionBua);
    EXPECT_EQ(s.potionBua->ID, SS::ID_BUA_VIP);
    s.commandPointer(SS::CMD_BOVAO, 1);
    EXPECT_FALSE(s.potionBua);
    // Another charm replaces the one chosen.
    s.commandPointer(SS::CMD_BOVAO, 1);
    s.itemCur = plain;
    s.commandPointer(SS::CMD_BOVAO, 1);
    ASSERT_TRUE(s.potionBua);
    EXPECT_EQ(s.potionBua->ID, SS::ID_BUA_THUONG);
}

// In the journey kind put-in works on the screen alone: the slot is filled from the screen's own
// list, and no request goes out until the inlay button is pressed.
TEST_F(SplitScreenTest, TheJourneyPutInOnlyFillsTheSlotAndTheInlayPlaysAtOnce) {
    deliver(
        Cmd_Message::HANH_TRINH,
        Wire().b(SM::ACTION_OPEN).s(70).t("Saltspire Badge").b(1).t("Ember stone").b(4).s(kStone).b(0).s(81).t("Warm"));
    auto& s = screen();
    ASSERT_EQ(s.vecInventory->size(), 1);
    s.itemCur = s.vecInventory->elementAt(0);
    clearSent();
    s.commandPointer(SS::CMD_BOVAO, 1);
    EXPECT_EQ(sentCount(), 0u);
    ASSERT_TRUE(SS::slot(0));
    EXPECT_EQ(SS::slot(0)->ID, kStone);
    EXPECT_EQ(s.cmdUpgrade->indexMenu, SS::CMD_HT_KHAM) << "the inlay button stays";
    // Taken just before the press, so the growth by exactly one is what the button starts by
    // itself.
    const int effects = s.vecEff.size();
    s.cmdUpgrade->perform();
    EXPECT_EQ(sentOn(Cmd_Message::HANH_TRINH), std::vector<std::string>{hexOf(Wire().b(2).s(kStone))});
    EXPECT_EQ(s.vecEff.size(), effects + 1) << "the inlay's flash, before any reply";
    // The press plays its flash without starting a step sequence, so the screen is still idle
    // here.
    EXPECT_EQ(s.Step, 0);
}

TEST_F(SplitScreenTest, TheStoneCountDialogSendsTheTypedCountWithinTheStack) {
    // An empty field, letters, a sign or a leading space all give 1, not an error. Plain digits
    // keep their value, with 00012 read as 12 and 0 staying 0. Values above 32767, the largest
    // signed 16-bit number, are held there however many digits were typed.
    struct Count {
        const char* text;
        int count;
    };
    // clang-format off
    for (const Count& c : std::vector<Count>{{"", 1}, {"abc", 1}, {"-4", 1}, {"-", 1}, {"0", 0}, {"7", 7},
                                            {"999", 999}, {"00012", 12}, {"32767", 32767}, {"70000", 32767},
                                            {"99999999999999", 32767}, {"1e3", 1}, {" 5", 1}}) {
        // clang-format on
        EXPECT_EQ(SS::countOfSplitText(c.text), c.count) << '"' << c.text << '"';
    }

    // A second limit follows the text rules: the stack holds 12, so 70000 becomes 32767 and then
    // 12. Zero is not raised to 1 and goes out as 0, while -3 has already become 1.
    struct Case {
        const char* typed;
        int sent;
    };
    for (const Case& c : std::vector<Case>{{"-3", 1}, {"lots", 1}, {"999", 12}, {"70000", 12}, {"0", 0}, {"5", 5}}) {
        SCOPED_TRACE(c.typed);
        auto& s = open(SS::RE_NANGCAPDA);
        s.itemCur = stone;
        s.commandPointer(SS::CMD_BOVAO, 1);
        // The stones kind asks before it sends. Command 0 is the screen's put-all button, and
        // command 1 opens the number field, which lies in subDialog over this question.
        auto question = dialog();
        ASSERT_TRUE(question);
        EXPECT_EQ(dialogText(), T::nhapsoluong);
        ASSERT_GE(question->cmdList.size(), 2);
        EXPECT_EQ(question->cmdList.elementAt(0), s.cmdBoVaoAll);
        question->cmdList.elementAt(1)->perform();
        auto input = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::subDialog);
        ASSERT_TRUE(input && input->tfInput);
        // The dialog on show and the one the workshop holds have to be the same object, or the
        // text typed here would not be what the command below reads.
        EXPECT_EQ(input, s.input);
        input->tfInput->setText(c.typed);
        clearSent();
        s.commandPointer(SS::CMD_NHAP_SO, 0);
        EXPECT_EQ(sentOn(Cmd_Message::REBUILD_ITEM), std::vector<std::string>{rebuild(4, 1, kStone, 4, c.sent)});
        EXPECT_FALSE(CanvasScreens::currentDialog);
        EXPECT_FALSE(CanvasScreens::subDialog);
    }

    // The whole stack at once.
    auto& s = open(SS::RE_NANGCAPDA);
    s.itemCur = stone;
    s.commandPointer(SS::CMD_BOVAO, 1);
    clearSent();
    s.cmdBoVaoAll->perform();
    // The put-all button takes the count from the stack, 12, and needs no number field.
    EXPECT_EQ(sentOn(Cmd_Message::REBUILD_ITEM), std::vector<std::string>{rebuild(4, 1, kStone, 4, 12)});
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

// Put-in alone opens a menu. Both choices send the same stone with count 0 and differ in the op:
// 28 for the first entry and 29 for the second.
TEST_F(SplitScreenTest, TheSuperStonePutInAsksWhichSlot) {
    auto& s = open(SS::RE_DA_SIEU_CAP);
    s.itemCur = jade;
    s.commandPointer(SS::CMD_BOVAO, 1);
    // The menu and its list are both tested for null before a reference to the list is taken.
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems);
    const auto& entries = *CanvasScreens::menuCur->menuItems;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.elementAt(0)->caption, T::daSieuCap);
    clearSent();
    for (const auto& e : entries) e->perform();
    EXPECT_EQ(sentOn(Cmd_Message::REBUILD_ITEM),
              (std::vector<std::string>{rebuild(13, 28, kJade, 4, 0), rebuild(13, 29, kJade, 4, 0)}));
}

// Each listed kind misses its own number: socketing 9, drilling 10, take-out 13 and stone upgrade
// 12. The split kind has none of the five as its own and lists them all, and 11 appears in each
// row. The vectors are compared whole, so the order of the entries is fixed too.
TEST_F(SplitScreenTest, TheWorkshopMenuLeavesOutTheOpenKind) {
    struct Case {
        int8_t kind;
        std::vector<int> subIndexes;
    };
    for (const Case& c : std::vector<Case>{{SS::RE_KHAM, {12, 10, 13, 11}},
                                           {SS::RE_DUT, {9, 12, 13, 11}},
                                           {SS::RE_LAY, {9, 12, 10, 11}},
                                           {SS::RE_NANGCAPDA, {9, 10, 13, 11}},
                                           {SS::RE_SPLIT, {9, 12, 10, 13, 11}}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto& s = open(c.kind);
        std::vector<int> subs;
        const auto menu = s.getMenu();
        for (const auto& e : *menu) {
            EXPECT_EQ(e->indexMenu, SS::CMD_MENU_ENTRY);
            subs.push_back(e->subIndex);
        }
        EXPECT_EQ(subs, c.subIndexes);
    }
    // Key devices lead with the close entry.
    CanvasDisplay::isTouch = false;
    // The screen is opened again after the touch flag changed, so its buttons and its menu are
    // both made for keys.
    auto& s = open(SS::RE_KHAM);
    EXPECT_EQ(s.getMenu()->elementAt(0), s.cmdClose);
}

// Covers kinds with and without the workshop menu, once for touch and once for keys. On touch the
// buttons are looked up in vecCmd; on keys they sit in left and right, with backCMD and okCMD
// pointing at close and upgrade.
TEST_F(SplitScreenTest, ButtonsAreThisScreensOwnOnTouchAndKeys) {
    struct Case {
        int8_t kind;
        bool touch;
        bool menu;
    };
    for (const Case& c : std::vector<Case>{{SS::RE_KHAM, true, true},
                                           {SS::RE_DUC_LO_COMPASS, true, false},
                                           {SS::RE_HANH_TRINH, true, false},
                                           {SS::RE_KHAM, false, true},
                                           {SS::RE_DUC_LO_COMPASS, false, false},
                                           {SS::RE_HANH_TRINH, false, false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.touch ? " touch" : " keys"));
        // Set before the screen is built, because the constructor already places the buttons
        // according to this flag.
        CanvasDisplay::isTouch = c.touch;
        Player::vecInventory->removeAllElements();
        SS s(c.kind, -1);
        // The base's shop and menu buttons would run this screen's socketing and drilling.
        for (const auto& cmd : s.vecCmd) {
            EXPECT_TRUE(cmd == s.cmdClose || cmd == s.cmdMenu || cmd == s.cmdUpgrade) << cmd->caption;
        }
        EXPECT_NE(s.right, s.cmdShop);
        const bool menuListed = std::find(s.vecCmd.begin(), s.vecCmd.end(), s.cmdMenu) != s.vecCmd.end();
        if (c.touch) {
            EXPECT_EQ(menuListed, c.menu);
            EXPECT_NE(std::find(s.vecCmd.begin(), s.vecCmd.end(), s.cmdUpgrade), s.vecCmd.end());
        } else {
            // A kind without the workshop menu leaves the right key null and does not fall back to
            // another button.
            EXPECT_EQ(s.right, c.menu ? s.cmdMenu : nullptr);
            EXPECT_EQ(s.left, s.cmdUpgrade);
            EXPECT_EQ(s.cmdClose->caption, T::close + " " + T::hientai);
            EXPECT_EQ(s.backCMD, s.cmdClose);
            EXPECT_EQ(s.okCMD, s.cmdUpgrade);
        }
        // Constructing the screen also sizes the static slot vector: one slot for the journey kind
        // and two for the others tried here.
        EXPECT_EQ(SS::mItemUpgrade.size(), c.kind == SS::RE_HANH_TRINH ? 1u : 2u);
    }
}

// Selects the item's cell and searches the action list for the put-in command object itself, so
// another button with the same caption would not count.
TEST_F(SplitScreenTest, TheBagCellOffersPutInOnlyForWhatTheKindTakes) {
    struct Offer {
        int8_t kind;
        std::function<std::shared_ptr<MainItem>()> item;
        bool offered;
    };
    // What is accepted depends on the kind: socketing takes the sword and the jade, drilling takes
    // its charm but not the feather, the compass kind takes the compass stone but not charm 339,
    // and take-out takes the ring but not the jade.
    const std::vector<Offer> offers = {
        // clang-format off
        {SS::RE_KHAM, [this] { return sword; }, true},   {SS::RE_KHAM, [this] { return jade; }, true},
        {SS::RE_DUT, [this] { return vip; }, true},      {SS::RE_DUT, [this] { return feather; }, false},
        {SS::RE_DUC_LO_COMPASS, [this] { return compass; }, true}, {SS::RE_DUC_LO_COMPASS, [this] { return plain; }, false},
        {SS::RE_LAY, [this] { return jade; }, false},    {SS::RE_LAY, [this] { return ring; }, true},
        // clang-format on
    };
    for (const auto& o : offers) {
        SCOPED_TRACE(std::to_string(o.kind) + " item " + std::to_string(o.item()->ID));
        auto& s = open(o.kind);
        s.IdSelect = bagIndexOf(o.item());
        const auto actions = s.getMenuActionItem();
        // The list can be null as well as lack the button, so the pointer is tested before the
        // search and both cases count as not offered.
        const bool has = actions && std::find(actions->begin(), actions->end(), s.cmdBovao) != actions->end();
        EXPECT_EQ(has, o.offered);
        EXPECT_EQ(s.cmdBovao->caption, T::bovao);
        EXPECT_FALSE(s.isGetItemUpgrade(o.item()->ID, o.item()->typeObject)) << "never the take-out caption";
    }
    // Nothing of this screen stays in the items' menus after it asked.
    EXPECT_FALSE(ItemMenu::command(ItemMenu::SPLIT_BOVAO));
    // The item menu's command and kind are static, so values left there would outlive this screen.
    // Null and -1 are the states for none.
    EXPECT_EQ(ItemMenu::splitRebuildKind, -1);
}

// Builds 16 kinds at two screen sizes, with touch and with keys, which makes 64 screens. The slot
// positions are checked first and then the same screen is painted, so a layout that depends on the
// screen size is tried at both.
TEST_F(SplitScreenTest, EveryKindLaysItsSlotsInsideThePanelAndPaintsAtTwoSizes) {
    loadFonts();
    struct Size {
        int w, h;
    };
    // Kind 16 has no sequence of its own in the message tests, yet it still has to be laid out and
    // painted.
    const std::vector<int8_t> kinds = {0, 1, 2, 3, 4, 7, 8, 10, 11, 12, 13, 14, 15, 19, 21, 16};
    for (const Size size : {Size{320, 240}, Size{640, 360}}) {
        canvasfake::setScreen(size.w, size.h);
        for (const bool touch : {true, false}) {
            CanvasDisplay::isTouch = touch;
            for (const int8_t kind : kinds) {
                SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + (touch ? " touch" : " keys") +
                             " kind " + std::to_string(kind));
                SS s(kind, -1);
                for (const auto& p : s.posUp) {
                    EXPECT_GE(p[0], s.xInven + s.wInven) << "right of the bag";
                    EXPECT_LE(p[0] + s.wItem, s.x + s.w);
                    // A slot may start up to 17 pixels above the panel's y, whereas its lower edge
                    // has to stay within the panel.
                    EXPECT_GE(p[1], s.y - 17);
                    EXPECT_LE(p[1] + s.wItem, s.y + s.h);
                }
                // One-slot kinds have no second position to compare. Where there are two, the gap
                // has to be at least one pixel, since the comparison is strict.
                if (s.posUp.size() == 2) {
                    EXPECT_GT(s.posUp[1][0], s.posUp[0][0] + s.wItem) << "the result right of the item";
                }
                // Recorded, and drawn on the headless renderer as well.
                testsupport::RecordingGraphics g;
                g.forward = true;
                s.paint(g);
                const auto texts = g.textList();
                EXPECT_NE(std::find(texts.begin(), texts.end(), s.nameScreen), texts.end());
                if (touch) {
                    EXPECT_NE(std::find(texts.begin(), texts.end(), s.cmdUpgrade->caption), texts.end());
                }
            }
        }
    }
    // The screen size is global, so the fixture's size is put back for the tests that run later.
    canvasfake::setScreen(kW, kH);
}

TEST_F(SplitScreenTest, RateLinesFollowTheKindAndTheSlots) {
    loadFonts();
    // The stone upgrade looks its rate up in this table. Stone 45 reads entry 2, which is 80, and
    // stone 226 reads entry 6, which is 40. Id 40 lies below the first stone and paints no line.
    ScreenUpgrade::mTileGhepDa = {0, 90, 80, 70, 60, 50, 40};
    struct Case {
        const char* name;
        int8_t kind;
        int16_t slot0, slot1;  // stone ids, 0 empty
        int8_t tile;
        std::vector<std::string> lines;
    };
    // For perfecting and special attack the second line's index is the stone's distance from 221:
    // 226 gives 5 and 221 gives 0. Id 300 fits no entry, so it gets the "< 5%" text and no second
    // line. The fruit chest and the super stone paint the screen's tile value, but the chest needs
    // slot 0 filled and the super stone both slots.
    const std::vector<Case> cases = {
        {"stones, level 2", SS::RE_NANGCAPDA, 45, 0, 0, {T::tile + "80%"}},
        {"stones, high ids", SS::RE_NANGCAPDA, 226, 0, 0, {T::tile + "40%"}},
        {"stones, below the first stone", SS::RE_NANGCAPDA, 40, 0, 0, {}},
        {"stones, empty", SS::RE_NANGCAPDA, 0, 0, 0, {}},
        {"fruit chest", SS::RE_FRUIT_CHEST, 45, 0, 35, {T::tile + "35%"}},
        {"fruit chest, empty", SS::RE_FRUIT_CHEST, 0, 0, 35, {}},
        {"perfect, jade", SS::RE_HOAN_MY, 0, 226, 0, {T::tile + "25%", T::truCheTac + T::mTiLeKichAn[5]}},
        {"special attack, 221", SS::RE_KICH_AN, 0, 221, 0, {T::tile + "< 5%", T::truCheTac + T::mTiLeKichAn[0]}},
        {"special attack, another stone", SS::RE_KICH_AN, 0, 300, 0, {T::tile + "< 5%"}},
        {"super stone, both", SS::RE_DA_SIEU_CAP, 45, 226, 12, {T::tile + "12%"}},
        {"super stone, one", SS::RE_DA_SIEU_CAP, 45, 0, 12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SS s(c.kind, -1);
        s.tile = c.tile;
        // An id of 0 leaves the slot as the constructor made it, empty, even when the row before
        // had filled it.
        if (c.slot0) SS::mItemUpgrade[0] = std::make_shared<MainItem>(4, c.slot0, 1, 1, 5, 0);
        if (c.slot1) SS::mItemUpgrade[1] = std::make_shared<MainItem>(4, c.slot1, 1, 1, 5, 0);
        testsupport::RecordingGraphics g;
        s.paintTiLe(g);
        EXPECT_EQ(g.textList(), c.lines);
    }
}

TEST_F(SplitScreenTest, TheTransferArrowShowsOnlyWhileIdle) {
    SS s(SS::RE_CHUYEN_HOA, -1);
    testsupport::RecordingGraphics g;
    s.paintTiLe(g);
    // Asserted before index 0 is read; it also fixes that the arrow is the single thing drawn.
    ASSERT_EQ(g.calls.size(), 1u);
    const auto& arrow = g.calls[0];
    EXPECT_EQ(std::vector<int>({arrow.sx, arrow.sy, arrow.w, arrow.h}), std::vector<int>({20, 0, 33, 14}));
    // Centred on the part of the panel to the right of the bag, then moved two pixels left. With x
    // 0, w 200 and wInven 100 the result is 100 + 50 - 2 = 148.
    EXPECT_EQ(arrow.x, s.x + s.wInven + (s.w - s.wInven) / 2 - 2);
    EXPECT_EQ(arrow.y, s.posUp[0][1] + s.wItem);
    EXPECT_EQ(arrow.anchor, mGraphics::HCENTER | mGraphics::BOTTOM);
    // Setting the step by hand stands for a running sequence. The recorder is cleared so that the
    // first arrow is not counted again.
    s.Step = 1;
    g.clear();
    s.paintTiLe(g);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(SplitScreenTest, TheCharmCellAndTheTick) {
    SS s(SS::RE_DUC_LO_COMPASS, -1);
    AvMain::imgcheck = tabtest::solid(6, 6, tabtest::opaque(0x00FF00));
    testsupport::RecordingGraphics g;
    // Naming the image lets its draws be counted by name. The image is static, which is why it is
    // set back to null at the end.
    g.name(AvMain::imgcheck, "tick");
    // The compass's cell always shows, with its charm.
    s.potionBua = copyOf(compass);
    s.paintRectPlus(g);
    // The tick marks the bag cell of the slot's item only.
    SS::mItemUpgrade[0] = copyOf(sword);
    // The slot holds a copy of the sword, so the tick cannot depend on slot and bag sharing one
    // object. The ring is painted at the same place and must add no second tick.
    s.paintIconUpgrade(g, 10, 40, sword);
    s.paintIconUpgrade(g, 10, 40, ring);
    const auto ticks = std::count_if(g.calls.begin(), g.calls.end(), [](const auto& c) { return c.image == "tick"; });
    EXPECT_EQ(ticks, 1);
    const auto tick = std::find_if(g.calls.begin(), g.calls.end(), [](const auto& c) { return c.image == "tick"; });
    // The passed 40 less half a cell plus 2: with wItem 24 that is 40 - 12 + 2 = 30.
    EXPECT_EQ(tick->y, 40 - s.wItem / 2 + 2);
    AvMain::imgcheck = nullptr;
}

}  // namespace

namespace {

using namespace splittest;

class JourneyBadgeTest : public SplitFixture {};

TEST_F(JourneyBadgeTest, TheBadgeHangsOverTheSlotAndItsNameTurnsRedOnceStonesAreSet) {
    loadFonts();
    auto badge = tabtest::solid(30, 20, tabtest::opaque(0x3366CC));
    // The image cache is keyed by the badge id as text, so "71" has to match the id 71 in the
    // opening below for this image to be drawn.
    ObjectData::HashImageOtherNew.put("71", std::make_shared<MainImage>(badge));
    Wire opening;
    opening.b(SM::ACTION_OPEN).s(71).t("Fogmoor Badge").b(1).t("Ember stone").b(4).s(301).b(9).s(81).t("Warm");
    deliver(Cmd_Message::HANH_TRINH, opening);
    auto& s = screen();
    // Paints the background into the given recorder and returns the colour of the badge's name, or
    // -1 when the name was not drawn. The calls stay in the recorder, so the caller can read the
    // image's position from the same paint.
    auto nameColour = [&s, badge](testsupport::RecordingGraphics& g) {
        g.name(badge, "badge");
        s.paintBackGr(g);
        for (const auto& t : g.texts) {
            if (t.text == "Fogmoor Badge") return t.rgb;
        }
        return -1;
    };
    testsupport::RecordingGraphics g;
    const int before = nameColour(g);
    const auto drawn = std::find_if(g.calls.begin(), g.calls.end(), [](const auto& c) { return c.image == "badge"; });
    // Asserted, because reading through an end iterator would be undefined behaviour.
    ASSERT_NE(drawn, g.calls.end());
    EXPECT_EQ(drawn->x, s.posUp[0][0] + s.wItem / 2);
    // The anchor is the image's bottom centre, so its lower edge lies a sixth of a cell above the
    // slot: with wItem 24 that is 4 pixels.
    EXPECT_EQ(drawn->y, s.posUp[0][1] - s.wItem / 6);
    EXPECT_EQ(drawn->anchor, mGraphics::HCENTER | mGraphics::BOTTOM);

    deliver(Cmd_Message::HANH_TRINH,
            Wire().b(SM::ACTION_SEND_INFO_EQUI).b(1).t("Ember stone").b(4).s(301).s(81).t("Warm"));
    testsupport::RecordingGraphics after;
    const int red = nameColour(after);
    // Without this check, a name missing from the first paint would pass as a different colour.
    EXPECT_NE(before, -1);
    EXPECT_NE(red, before) << "black while empty, red with stones";
    // The shift takes the red byte and the mask takes the blue one, and red has to lead by more
    // than 64. For example 0xC03030 passes with 192 against 48 + 64 = 112, while a grey fails
    // because its bytes are equal.
    EXPECT_GT(red >> 16, (red & 0xFF) + 0x40);
    const auto texts = after.textList();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Warm"), texts.end()) << "the slot's stone's information";
    // The cache is static, so it is emptied to keep this badge out of later tests.
    ObjectData::HashImageOtherNew.clear();
}

// The stone in the journey slot tells about itself under the slot: its text split to 120
// pixels, one line centred a quarter cell below, or its first two lines 5 pixels either side.
TEST_F(JourneyBadgeTest, TheStonesTextStandsUnderTheSlotInOneOrTwoLines) {
    loadFonts();
    Wire opening;
    opening.b(SM::ACTION_OPEN).s(-1).t("Fogmoor Badge").b(0);
    deliver(Cmd_Message::HANH_TRINH, opening);
    auto& s = screen();
    tick();
    // Five quarters of a cell below the slot's top is one quarter below its bottom: with wItem 24
    // the line is asked for 30 pixels down, 6 under the slot.
    const int cx = s.posUp[0][0] + s.wItem / 2, cy = s.posUp[0][1] + s.wItem * 5 / 4;
    // Where the font puts a centred line asked for at (cx, y).
    const auto at = [&](const std::string& line, int y) {
        // For centred text the recorded position can differ from the point asked for. Drawing the
        // same line into a separate recorder gives the expected position without repeating the
        // font's width arithmetic here.
        testsupport::RecordingGraphics probe;
        mFont::tahoma_7_black->drawString(probe, line, cx, y, mFont::CENTER);
        return std::pair{probe.texts.at(0).x, probe.texts.at(0).y};
    };
    // Returns the first match, or the pair -1, -1 when the line was not drawn, which the last
    // check uses to show that a third line is left out.
    const auto drawnAt = [](const testsupport::RecordingGraphics& g, const std::string& line) {
        for (const auto& t : g.texts) {
            if (t.text == line) return std::pair{t.x, t.y};
        }
        return std::pair{-1, -1};
    };
    // A local item that hides the fixture member of the same name. The slot shares this object, so
    // the longer text set later reaches the slot without placing the item again.
    auto stone = std::make_shared<MainItem>(7, 81, 9, 1, 0, 0);
    stone->info = "Warm";
    SS::mItemUpgrade[0] = stone;
    testsupport::RecordingGraphics one;
    paintInto(one);
    EXPECT_EQ(drawnAt(one, "Warm"), at("Warm", cy));

    stone->info = "A stone that keeps the warmth of the southern reefs long after the sun has gone down";
    const auto lines = mFont::tahoma_7_black->splitFontArray(stone->info, 120);
    // At least three lines are needed, so that lines[2] exists and can be looked for as the one
    // not painted.
    ASSERT_GT(lines.size(), 2u);
    testsupport::RecordingGraphics two;
    paintInto(two);
    // Two lines straddle the point where a single line would stand, 5 pixels above and 5 below, so
    // the text block stays centred on the same height.
    EXPECT_EQ(drawnAt(two, lines[0]), at(lines[0], cy - 5));
    EXPECT_EQ(drawnAt(two, lines[1]), at(lines[1], cy + 5));
    EXPECT_EQ(drawnAt(two, lines[2]), (std::pair{-1, -1})) << "only the first two lines";
}

}  // namespace
