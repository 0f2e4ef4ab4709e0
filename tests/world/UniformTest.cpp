/*
 * Stores, marks, puts on, swaps and deletes saved sets of equipment and checks the outcome. The
 * input is shared state: the bag in Player::vecInventory, the worn items in the player's hashEquip
 * and the sets in Player::vecUniform. Results are read from the items' indexUniform, the sets'
 * isSet, the notice on screen and the requests caught by a RequestCapture, which a test opens just
 * before the step it measures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "world/SaveRms.h"
#include "items/MainItem.h"
#include "items/TabEquip.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "ui/MainDialog.h"
#include "platform/DataFolder.h"
#include "scene/Interface_Game.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/InfoShowNotify.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"
#include "world/Uniform.h"

namespace {

using requests::RequestCapture;
using requests::Wire;
using requests::hexOf;
using worldtest::WorldFixture;

// The kind given to the equipment in these tests, and the same 3 that ends the expected use-item
// bodies. Potions with equal ids are added to show that the kind is compared too.
constexpr int8_t kItem = 3;

class UniformTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The folder is redirected before the settings object is made, so that object starts out
        // with the test's own directory. TearDown undoes this in reverse.
        platform::DataFolder::setOverride(dir_.path());
        T::loadT();
        CanvasScreens::saveRms = std::make_shared<SaveRms>();
        // Has to come after the base SetUp, which sets the player to null.
        GameScreenState::player = std::make_shared<Player>();
    }
    void TearDown() override {
        CanvasScreens::saveRms.reset();
        platform::DataFolder::clearOverride();
        WorldFixture::TearDown();
    }

    // The second constructor argument is id + 1 and so differs from the item's id. A set matched
    // against the wrong one of the two numbers would fail the tests.
    static std::shared_ptr<MainItem> inBag(int8_t kind, int16_t id) {
        auto item = std::make_shared<MainItem>(kind, static_cast<int16_t>(id + 1), id);
        Player::vecInventory->addElement(item);
        return item;
    }
    // Worn items are keyed by the slot number as text. Slot n corresponds to position n in a set's
    // id list.
    static std::shared_ptr<MainItem> wear(int slot, int16_t id) {
        auto item = std::make_shared<MainItem>(kItem, static_cast<int16_t>(id + 1), id);
        GameScreenState::player->hashEquip.put(std::to_string(slot), item);
        return item;
    }
    // The ids stand for the eight slots in order, with -1 for an empty one. The index is the set's
    // own number, which can differ from its position in the list; isSet 1 marks the set used last.
    static std::shared_ptr<Uniform> set(int8_t index, int8_t isSet, std::vector<int16_t> ids) {
        auto u = std::make_shared<Uniform>();
        u->index = index;
        u->isSet = isSet;
        u->mIdUniform = std::move(ids);
        Player::vecUniform.addElement(u);
        return u;
    }
    static std::string notice() { return Interface_Game::infoPlayer ? Interface_Game::infoPlayer->strShow : ""; }
    // The item ids of the use-item requests sent.
    static std::vector<std::string> uses(const RequestCapture& c) {
        std::vector<std::string> out;
        for (const auto& s : c.sent()) {
            // Requests of other commands are skipped, so the tests can compare the exact list of
            // items put on even if something else is sent as well.
            if (s.command == Cmd_Message::USE_ITEM) out.push_back(hexOf(s.body));
        }
        return out;
    }

    testsupport::TempDir dir_;
};

TEST_F(UniformTest, StoringTakesWhatIsWornAndMarksOnlyThisSetAsLast) {
    wear(0, 301);
    wear(3, 302);
    auto first = set(0, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    RequestCapture capture;
    // No set has index 1 yet, so a new one is appended behind the first and takes over the
    // last-used mark.
    TabEquip::chooseUniform(1);
    ASSERT_EQ(Player::vecUniform.size(), 2);
    const auto second = Player::vecUniform.elementAt(1);
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(second->isSet, 1);
    EXPECT_EQ(first->isSet, 0);
    // Items were worn in slots 0 and 3, so just those two positions are filled.
    EXPECT_EQ(second->mIdUniform, (std::vector<int16_t>{301, -1, -1, 302, -1, -1, -1, -1}));
    EXPECT_EQ(notice(), T::mColorUniform[1] + T::settingEquipOk);
    // Saved as setting 6: both sets, in list order.
    ASSERT_EQ(capture.sent().size(), 1u);
    // In the body, 6 is the setting and 37 the length of the data after it: one byte for the
    // number of sets, then two sets of two bytes and eight shorts, 1 + 2 × 18 = 37.
    EXPECT_EQ(capture.sent()[0].command, Cmd_Message::SAVE_RMS);
    // clang-format off
    EXPECT_EQ(hexOf(capture.sent()[0].body),
              hexOf(Wire().b(1).b(6).s(37).b(2).b(0).b(0).s(1).s(2).s(3).s(4).s(5).s(6).s(7).s(8).b(1).b(1)
                        .s(301).s(-1).s(-1).s(302).s(-1).s(-1).s(-1).s(-1)));
    // clang-format on
    // Storing set 1 again reuses it.
    TabEquip::chooseUniform(1);
    EXPECT_EQ(Player::vecUniform.size(), 2);
}

TEST_F(UniformTest, MarksFollowTheSetsOfEachWornKindItem) {
    auto both = inBag(kItem, 10);
    auto second = inBag(kItem, 11);
    auto potion = inBag(MainObject::CAT_POTION, 10);
    auto none = inBag(kItem, 12);
    auto worn = wear(2, 11);
    set(0, 0, {10, -1, -1, -1, -1, -1, -1, -1});
    set(1, 1, {10, 11, -1, -1, -1, -1, -1, -1});
    // The mark is the index of the one set that holds the item, 2 if both do and -1 if none does.
    // Item 10 is in both sets and gets 2, item 11 is in set 1 and gets 1, worn or in the bag. The
    // potion shares id 10 but is of another kind and stays at -1.
    Uniform::checkIndexItem(false);
    EXPECT_EQ(both->indexUniform, 2);
    EXPECT_EQ(second->indexUniform, 1);
    EXPECT_EQ(potion->indexUniform, -1);
    EXPECT_EQ(none->indexUniform, -1);
    EXPECT_EQ(worn->indexUniform, 1);
    Uniform::checkIndexItem(true);
    for (const auto& item : {both, second, potion, none, worn}) EXPECT_EQ(item->indexUniform, -1);
}

TEST_F(UniformTest, WithoutSetsMarksStayUnlessCleared) {
    auto item = inBag(kItem, 10);
    auto worn = wear(0, 11);
    item->indexUniform = 1;
    worn->indexUniform = 0;
    // With no sets the call returns with the old marks in place; the argument true is what resets
    // them to -1. Emptying the list is therefore not enough to unmark an item.
    Uniform::checkIndexItem(false);
    EXPECT_EQ(item->indexUniform, 1);
    EXPECT_EQ(worn->indexUniform, 0);
    Uniform::checkIndexItem(true);
    EXPECT_EQ(item->indexUniform, -1);
    EXPECT_EQ(worn->indexUniform, -1);
}

TEST_F(UniformTest, PuttingOnSendsOneUseRequestPerItemInTheBag) {
    inBag(MainObject::CAT_POTION, 20);
    inBag(kItem, 21);
    inBag(kItem, 22);
    // Slot 4 empty, 20 only a potion in the bag, 99 gone.
    auto u = set(0, 0, {21, 20, -1, 99, -1, -1, -1, 22});
    RequestCapture capture;
    // The result is true although 20 and 99 cannot be put on: the two items that were found are
    // sent in slot order, and the set counts as changed.
    EXPECT_TRUE(u->getUniform());
    EXPECT_EQ(uses(capture), (std::vector<std::string>{hexOf(Wire().s(21).b(3)), hexOf(Wire().s(22).b(3))}));
    EXPECT_EQ(u->isSet, 1);
    EXPECT_EQ(notice(), T::mColorUniform[0] + T::changeEquipOk);
}

TEST_F(UniformTest, ASetAlreadyWornIsCompleteAndOneWhoseItemsAreGoneSaysSo) {
    wear(0, 21);
    auto worn = set(1, 0, {21, -1, -1, -1, -1, -1, -1, -1});
    {
        RequestCapture capture;
        // Item 21 is already worn, so there is nothing to send, and a set with nothing missing
        // still succeeds and becomes the last one used.
        EXPECT_TRUE(worn->getUniform());
        EXPECT_TRUE(capture.sent().empty());
        EXPECT_EQ(worn->isSet, 1);
        EXPECT_EQ(notice(), T::mColorUniform[1] + T::changeEquipOk);
    }
    // Item 99 is neither in the bag nor worn.
    auto gone = set(0, 0, {21, -1, -1, 99, -1, -1, -1, -1});
    RequestCapture capture;
    // Here 99 is missing and no item is left to send, so the call fails and isSet stays 0. In the
    // test before, 99 was missing too, but other items could be sent.
    EXPECT_FALSE(gone->getUniform());
    EXPECT_TRUE(capture.sent().empty());
    EXPECT_EQ(gone->isSet, 0);
    EXPECT_EQ(notice(), T::nullChangeItem);
}

TEST_F(UniformTest, OneCommandSwapsToTheSetNotWornLast) {
    RequestCapture none;
    Uniform::changeUniform();
    ASSERT_TRUE(CanvasScreens::currentDialog) << "no set: a dialog says so";
    // The dialog holds its text as separate lines. They are joined, and just the first ten bytes
    // of the message are looked for, so a break further on does not matter.
    std::string shown;
    for (const auto& line : CanvasScreens::currentDialog->strinfo) shown += line;
    EXPECT_NE(shown.find(T::noneUniform.substr(0, 10)), std::string::npos) << shown;
    CanvasScreens::currentDialog = nullptr;
    EXPECT_TRUE(none.sent().empty());

    inBag(kItem, 31);
    inBag(kItem, 41);
    // Gold is marked as used last, so the first swap must choose red, and the second must come
    // back to gold.
    auto gold = set(0, 1, {31, -1, -1, -1, -1, -1, -1, -1});
    auto red = set(1, 0, {41, -1, -1, -1, -1, -1, -1, -1});
    {
        RequestCapture capture;
        Uniform::changeUniform();
        EXPECT_EQ(uses(capture), (std::vector<std::string>{hexOf(Wire().s(41).b(3))}));
        EXPECT_EQ(gold->isSet, 0);
        EXPECT_EQ(red->isSet, 1);
    }
    {
        RequestCapture capture;
        // Nothing answers the first request, so item 31 is still in the bag and is asked for
        // again.
        Uniform::changeUniform();
        EXPECT_EQ(uses(capture), (std::vector<std::string>{hexOf(Wire().s(31).b(3))}));
        EXPECT_EQ(gold->isSet, 1);
        EXPECT_EQ(red->isSet, 0);
    }
}

TEST_F(UniformTest, DeletingEmptiesSavesAndClearsTheMarks) {
    auto item = inBag(kItem, 10);
    set(0, 1, {10, -1, -1, -1, -1, -1, -1, -1});
    Uniform::checkIndexItem(false);
    // The item must really be marked first; otherwise the -1 after deleting would prove nothing.
    ASSERT_EQ(item->indexUniform, 0);
    RequestCapture capture;
    TabEquip::deleteUniform();
    EXPECT_EQ(Player::vecUniform.size(), 0);
    EXPECT_EQ(item->indexUniform, -1);
    ASSERT_EQ(capture.sent().size(), 1u);
    // The setting 06, a data length of 00 01, and that one byte is the number of sets, 0.
    EXPECT_EQ(hexOf(capture.sent()[0].body), "01 06 00 01 00");
}

TEST_F(UniformTest, SetMenuStoresAndDeletesTheSets) {
    wear(0, 301);
    auto tab = std::make_shared<TabEquip>("Trang bị");
    tab->openMenuUniform();
    ASSERT_TRUE(CanvasScreens::menu);
    // Holds its own reference to the entries, so they can still be performed if the first one
    // closes or replaces the menu.
    const auto entries = CanvasScreens::menu->menuItems;
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3);
    EXPECT_EQ(entries->elementAt(0)->caption, T::mColorUniform[0]);
    EXPECT_EQ(entries->elementAt(1)->caption, T::mColorUniform[1]);
    EXPECT_EQ(entries->elementAt(2)->caption, T::delUniorm);
    RequestCapture capture;
    entries->elementAt(1)->perform();
    ASSERT_EQ(Player::vecUniform.size(), 1);
    // Storing set 1 does not need a set 0: it lands at position 0 of the list but keeps index 1.
    EXPECT_EQ(Player::vecUniform.elementAt(0)->index, 1);
    EXPECT_EQ(Player::vecUniform.elementAt(0)->mIdUniform[0], 301);
    entries->elementAt(2)->perform();
    EXPECT_EQ(Player::vecUniform.size(), 0);
    // One save for storing and one for deleting; the second carries an empty list.
    ASSERT_EQ(capture.sent().size(), 2u);
    EXPECT_EQ(hexOf(capture.sent()[1].body), "01 06 00 01 00");
}

}  // namespace
