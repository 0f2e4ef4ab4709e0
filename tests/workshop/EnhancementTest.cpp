/*
 * Drives the enhancement workshop the way a client session does: tests deliver server messages,
 * tap the screen or run commands, then compare the workshop's slots, dialogs and sent bytes. Most
 * state lives in statics of the workshop and the player, so the fixture fills it before a test and
 * clears it afterwards. A typical run opens a workshop by message, fills slots by item and support
 * messages, answers the price question and ticks frames until the merge step ends. The automatic
 * loop also needs the fixture's own clock, which moves when a test adds to it. Layout and
 * drop-rate tests build a workshop directly instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "items/Item.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "net/Cmd_Message.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "support/CanvasFakes.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/UpgradeMessages.h"
#include "world/Player.h"
#include "workshop/WorkshopTestSupport.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::hex;
using requests::hexOf;
using requests::Wire;
using SU = ScreenUpgrade;
using UM = UpgradeMessages;

// The ids come back as two big-endian bytes in the expected bodies: 501 is 01 F5, 30 is 00 1E, 31
// is 00 1F and 32 is 00 20. Changing an id means changing those strings too.
constexpr int16_t kSword = 501;
constexpr int16_t kStar = 30;
constexpr int16_t kShell = 31;
constexpr int16_t kWard = 32;
constexpr int16_t kOre = 33;

class EnhancementTest : public tabtest::TabFixture {
protected:
    // The base fixture goes first, and the workshop's statics are reset before anything here is
    // stored in them. The bag order matters: tests use the indexes 0 sword, 1 star, 2 shell, 3
    // ward and 4 ore.
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        // The ring's trigonometry, as the client loads it at start.
        CRes::loadSinCos();
        testsupport::installMessageModules();
        CanvasDisplay::isTouch = true;
        SU::resetStatics();
        ReadMessenge::resetStatics();
        // Saved before the next line overwrites it, so TearDown can give later tests the old
        // capacity.
        savedCapacity_ = Player::maxInventory;
        Player::maxInventory = 20;
        sword = std::make_shared<Item>(3, kSword, 10, "Cutlass", 0);
        sword->LvUpgrade = 2;
        star = material(kStar, MainMaterial::MATERIAL_LUCKY, 3);
        shell = material(kShell, MainMaterial::MATERIAL_PROTECT, 6);
        ward = material(kWard, MainMaterial::MATERIAL_PROTECT_VER_2, 1);
        ore = material(kOre, MainMaterial::MATERIAL_UPGRADE, 9);
        Player::vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
        for (const auto& i : std::vector<std::shared_ptr<MainItem>>{sword, star, shell, ward, ore})
            Player::vecInventory->addElement(i);
        // The materials are also registered under their id as text, for example "30" for the star.
        // The map shares the objects in the bag, so a test that removes one from the bag leaves it
        // registered here.
        for (const auto& m : {star, shell, ward, ore}) MainItem::hashMaterialTem.put(std::to_string(m->ID), m);
        // Set after resetStatics, as the loop test further down also does, so that the repay delay
        // is measured on now and not on real time. The lambda holds this, so it must not outlive
        // the fixture.
        SU::clock = [this] { return now; };
    }
    // The workshop's link to the screen before it is dropped while the instance can still be
    // reached; a test may end with no instance, hence the check. The base TearDown comes last,
    // mirroring SetUp.
    void TearDown() override {
        if (SU::instance) SU::instance->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        SU::resetStatics();
        ReadMessenge::resetStatics();
        MainItem::hashMaterialTem = {};
        Player::vecInventory = nullptr;
        Player::maxInventory = savedCapacity_;
        TabFixture::TearDown();
    }

    // Name and icon-like number are derived from the id so that materials differ: id 30 gives
    // "m30" and 70.
    static std::shared_ptr<MainMaterial> material(int16_t id, int8_t kind, int16_t count) {
        return std::make_shared<MainMaterial>(7, id, "m" + std::to_string(id), kind, static_cast<int16_t>(40 + id),
                                              count, 0, static_cast<int16_t>(0), static_cast<int8_t>(0));
    }

    // Dereferences the current instance, so a workshop must be open. Opening another one replaces
    // the instance, and a reference kept from before then no longer means the current workshop.
    static SU& screen() { return *SU::instance; }
    // Selects bag index i as a tap would, and performs the put-in command offered for it.
    static void putIn(int i) {
        auto& s = screen();
        s.IdSelect = i;
        s.setPosCmd(s.getMenuActionItem());
        // A failed ASSERT leaves only this helper, not the test that called it; it also requires
        // the helper to return void.
        ASSERT_TRUE(s.cmdBovao);
        s.cmdBovao->perform();
    }
    // The bodies sent on that command since the last clear.
    std::vector<std::string> sentOn(int8_t command) const { return workshoptest::sentSince(requests, mark_, command); }
    // Nothing is erased from the capture: the mark moves to its end, and sentOn looks at what
    // follows. Until the first call the mark is 0, so sentOn covers everything captured.
    void clearSent() { mark_ = requests.sent().size(); }
    static std::string dialogText() { return workshoptest::dialogText(); }
    static std::shared_ptr<MsgDialog> dialog() {
        return std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    }

    // The frames a merge step takes with slots 1 to 4 filled: one slot flies every 5 frames,
    // the result waits for the last flight, then the end step takes 20.
    int mergeFrames() const {
        // Worked example with 150 pixels free: (75 - 15) / 5 is 12, so the last flight stops at
        // frame 20 + 12 + 11 = 43. Rounding up to the next multiple of 5 gives 45, and the 20
        // frames of the end step make 65. The divisions are integer divisions, so their order
        // matters. It reads the open workshop's layout and needs an instance.
        const auto& s = screen();
        const int free = s.w - s.wInven - 3 * s.lech;
        const int lastStop = 20 + (free / 2 - 15) / 5 + 11;
        return (lastStop + 4) / 5 * 5 + 20;
    }

    // Opens normal enhancement with the sword, the star and the shell in their slots.
    void openNormalWithSupport() {
        // The opening message must come first because it starts with empty slots. The leading 1 in
        // the two support messages means put in; a 0 takes the support out.
        deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
        deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_ITEM).s(kSword));
        deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_LUCKY).b(1).s(kStar));
        deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_BAOHIEM).b(1).s(kShell));
    }
    // The price question and a pay in gold through the dialog's first button.
    void askAndPayGold() {
        // The question carries a gold price of 700 and a ruby price of 0. With no ruby price the
        // dialog has two commands, gold at index 0 and the closing one after it, which is why the
        // size is checked before index 0 is performed.
        deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_HOI).t("Pay?").i(700).s(0).s(kSword));
        auto d = dialog();
        ASSERT_TRUE(d);
        ASSERT_EQ(d->cmdList.size(), 2);
        d->cmdList.elementAt(0)->perform();
    }

    std::shared_ptr<Item> sword;
    std::shared_ptr<MainMaterial> star, shell, ward, ore;
    // Milliseconds, advanced by hand. The start value is arbitrary; only differences such as the
    // 800 of the repay delay count.
    int64_t now = 1'000'000;

private:
    int savedCapacity_ = 0;
    // Index into the captured requests from which sentOn starts looking.
    size_t mark_ = 0;
};

TEST_F(EnhancementTest, ANormalEnhancementRunsFromOpeningToTheRefreshFrameByFrame) {
    MainDataUpgrade::table.clear();
    auto cost = std::make_shared<MainDataUpgrade>();
    // Each row names a material and the amount needed: 4 ore against 9 in the bag, and 1 ward
    // against exactly 1.
    cost->mMaterial = {{kOre, 4, -1}, {kWard, 1, -1}};
    // Fills indexes 0 to 2 with the same cost object, so the sword's level 2 is still inside the
    // table.
    MainDataUpgrade::table.assign(3, cost);

    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    ASSERT_TRUE(SU::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SU::instance));
    EXPECT_EQ(screen().typeRebuild, SU::KIND_UPGRADE);
    EXPECT_EQ(SU::mItemUpgrade.size(), 5u);

    putIn(0);
    // No clearSent ran before this, so the exact match also shows that opening sent nothing on
    // this command. The put-in is only a request; the slot is checked after the server's item
    // message below.
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_ITEM), std::vector<std::string>{"04 01 F5 00"});
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_ITEM).s(kSword));
    ASSERT_TRUE(SU::slot(0));
    EXPECT_EQ(SU::slot(0)->ID, kSword);
    // The cost table's two rows: enough ore (colour 5), and the one ward the bag holds.
    ASSERT_TRUE(SU::slot(3) && SU::slot(4));
    EXPECT_EQ(SU::slot(3)->ID, kOre);
    EXPECT_EQ(SU::slot(3)->colorName, 5);
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_LUCKY).b(1).s(kStar));
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_BAOHIEM).b(1).s(kShell));
    // The lucky star set this divisor; the slot test below shows it going back to 1 when slot 1 is
    // emptied.
    EXPECT_EQ(SU::valueLucky, 20);

    clearSent();
    screen().cmdUpgrade->perform();
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_ITEM), std::vector<std::string>{"01 01 F5 00"});
    askAndPayGold();
    // back() is used because the price request 01 is still in the list after the last clearSent.
    // In the pay body the final 01 is gold; ruby would be 02.
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_ITEM).back(), "02 01 F5 01");
    EXPECT_FALSE(CanvasScreens::currentDialog);

    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_THANH_CONG).t("Plus three"));
    EXPECT_EQ(screen().Step, 1);
    clearSent();
    // Computed after the result message, when the slots are filled and the layout is fixed.
    // Checking one frame before the end and then the end itself pins the exact length, so a change
    // to the flight timing must be matched in mergeFrames.
    const int frames = mergeFrames();
    tick(frames - 1);
    EXPECT_NE(screen().Step, 0);
    // During the merge neither the refresh nor the support requests may leave; they belong to the
    // frame in which Step returns to 0.
    EXPECT_TRUE(sentOn(Cmd_Message::UPGRADE_ITEM).empty());
    EXPECT_TRUE(SU::slot(1)->isRemove) << "the slots flew into the centre";
    tick();
    EXPECT_EQ(screen().Step, 0);
    EXPECT_EQ(dialogText(), "Plus three");
    // The refresh, then the star and the shell put in again.
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_ITEM),
              (std::vector<std::string>{"04 01 F5 00", "05 00 1E 01", "06 00 1F 01"}));
}

TEST_F(EnhancementTest, TheAutomaticLoopRepaysAfterTheDelayUntilTheResultCodeSaysSuccess) {
    openNormalWithSupport();
    // Switched on before paying, so the payment also records the currency the loop will use again:
    // goldOrRuby becomes 1.
    SU::isClickUpgradeItemToSucess = true;
    askAndPayGold();
    EXPECT_EQ(SU::goldOrRuby, 1);

    // A failure whose wording reads like a success: the code decides.
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_THAT_BAI).t("Success eludes you"));
    while (screen().Step != 0) tick();
    EXPECT_FALSE(CanvasScreens::currentDialog) << "the loop goes on without the text";
    EXPECT_TRUE(SU::isContinueUpgradeItem);
    clearSent();
    // One millisecond short of the 800 delay, which pins the lower edge: nothing may be sent yet.
    now += 799;
    tick();
    EXPECT_TRUE(sentOn(Cmd_Message::UPGRADE_ITEM).empty());
    now += 1;
    // Three ticks past the deadline still have to give exactly one payment. The continue flag is
    // cleared by the repay, which keeps later frames from paying again.
    tick(3);
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_ITEM), std::vector<std::string>{"02 01 F5 01"});
    EXPECT_FALSE(SU::isContinueUpgradeItem);

    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_THANH_CONG).t("At last"));
    while (screen().Step != 0) tick();
    EXPECT_FALSE(SU::isClickUpgradeItemToSucess);
    // With success the remembered currency goes back to -1, meaning none, so the loop has nothing
    // left to repay with.
    EXPECT_EQ(SU::goldOrRuby, -1);
    EXPECT_EQ(dialogText(), "At last");
}

// Each case starts a paid automatic loop and then breaks it in a different way. Both flags must
// drop and the dialog must give the reason. The expected texts are built inside the test because
// SetUp loads the T strings first.
TEST_F(EnhancementTest, TheAutomaticLoopStops) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string dialog;
    };
    const std::vector<Case> cases = {
        {"an error step", [] { deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_LOI).t("No gold")); },
         "No gold"},
        {"the star ran out",
         [this] {
             // Removed after the payment and before the failure, so the shortage is found when the
             // merge step ends. The error case above needs no ticks: its message stops the loop at
             // once.
             Player::vecInventory->removeElement(star);
             deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_THAT_BAI).t("Missed"));
             while (screen().Step != 0) tick();
         },
         T::luckyStar + T::notEnoughItemUpgrade},
        {"both supports ran out",
         [this] {
             Player::vecInventory->removeElement(star);
             Player::vecInventory->removeElement(shell);
             deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_THAT_BAI).t("Missed"));
             while (screen().Step != 0) tick();
         },
         T::luckyStar + " và " + T::tortoiseshell + T::notEnoughItemUpgrade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each one rebuilds what the one before may have changed:
        // the statics, the clock, and a bag from which the star or the shell may have been taken.
        SU::resetStatics();
        SU::clock = [this] { return now; };
        Player::vecInventory->removeAllElements();
        for (const auto& i : std::vector<std::shared_ptr<MainItem>>{sword, star, shell})
            Player::vecInventory->addElement(i);
        openNormalWithSupport();
        SU::isClickUpgradeItemToSucess = true;
        askAndPayGold();
        c.act();
        EXPECT_FALSE(SU::isClickUpgradeItemToSucess);
        EXPECT_FALSE(SU::isContinueUpgradeItem);
        EXPECT_EQ(dialogText(), c.dialog);
        // Without this the next case could read the old dialog and pass or fail on its text.
        CanvasScreens::currentDialog = nullptr;
    }
}

TEST_F(EnhancementTest, StepMessagesFillTheSlotsTheyName) {
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    // An item the bag does not hold leaves slot 0 as it was.
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_ITEM).s(999));
    EXPECT_FALSE(SU::slot(0));
    // A material of another kind than the stars goes in and keeps the divisor.
    SU::valueLucky = 10;
    // The lucky step does not insist on a lucky star: the ore lands in slot 1, and the divisor
    // keeps the 10 set by hand above. Taking it out with a leading 0 then empties the slot and
    // sets the divisor to 1.
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_LUCKY).b(1).s(kOre));
    ASSERT_TRUE(SU::slot(1));
    EXPECT_EQ(SU::slot(1)->ID, kOre);
    EXPECT_EQ(SU::valueLucky, 10);
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_LUCKY).b(0).s(kOre));
    EXPECT_FALSE(SU::slot(1));
    EXPECT_EQ(SU::valueLucky, 1);

    // Super: step 4 sets the two materials even without the equipment.
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    // After the equipment id come two pairs of material id and count, here 4 ore and 2 wards. Id
    // 999 is not in the bag, so slot 0 stays empty while the pairs still go to slots 4 and 5.
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_ITEM).s(999).s(kOre).s(4).s(kWard).s(2));
    EXPECT_FALSE(SU::slot(0));
    ASSERT_TRUE(SU::slot(4) && SU::slot(5));
    EXPECT_EQ(SU::slot(5)->ID, kWard);
    EXPECT_EQ(SU::slot(5)->numPotion, 2);
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_BAOHIEM).b(1).s(kShell).b(3));
    ASSERT_TRUE(SU::slot(2));
    EXPECT_EQ(SU::slot(2)->numPotion, 3);
    // Supports are also kept in a second list, which the automatic super loop uses to put them in
    // again after the slots have been emptied.
    ASSERT_TRUE(SU::mItemUpgradeSaveTemp[2]);
    // Starts from 80 and takes off 15 for each shell: three shells leave 35.
    EXPECT_EQ(screen().valueRotCap, 80 - 45);

    // Step 7 replaces an open workshop by an empty one; steps 8 to 13 build a hidden one.
    const auto before = SU::instance;
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    // The old workshop is still held by before, so its address cannot be reused and the comparison
    // really means a new object.
    EXPECT_NE(SU::instance, before);
    EXPECT_FALSE(SU::slot(2));
    SU::instance = nullptr;
    // With the instance gone and the game screen in front, the next message has to create the
    // workshop itself and must leave the current screen alone.
    CanvasScreens::gameScr->Show();
    deliver(Cmd_Message::UPGRADE_COMPASS, Wire().b(UM::UPGRADE_STEP_OPEN_TACH_DA));
    ASSERT_TRUE(SU::instance);
    EXPECT_EQ(screen().typeRebuild, SU::KIND_COMPASS);
    EXPECT_NE(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SU::instance));
}

TEST_F(EnhancementTest, TheCompassesMaterialsFillTheSlotsFromTheLast) {
    deliver(Cmd_Message::UPGRADE_COMPASS, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    // In the compass form the star and the shell carry a count and then a value: 2 stars worth 15,
    // 4 shells worth 25. The second insurance has an id only.
    deliver(Cmd_Message::UPGRADE_COMPASS, Wire().b(UM::UPGRADE_STEP_LUCKY).b(1).s(kStar).b(2).b(15));
    deliver(Cmd_Message::UPGRADE_COMPASS, Wire().b(UM::UPGRADE_STEP_BAOHIEM).b(1).s(kShell).b(4).b(25));
    deliver(Cmd_Message::UPGRADE_COMPASS, Wire().b(UM::UPGRADE_STEP_BAO_HIEM_2).b(1).s(kWard));
    EXPECT_EQ(screen().valueMayMan, 15);
    EXPECT_EQ(screen().valueBaoHiem, 25);
    // Three entries fill slots 6, 5 and 4; the supports stay.
    Wire three;
    three.b(UM::UPGRADE_STEP_ITEM).s(kSword).b(3);
    // Entry i goes to slot 6 - i. Ids 100, 101 and 102 with counts 1, 2 and 3 end up in slots 6, 5
    // and 4, so slot 4 holds id 102 with count 3. That is the formula checked below.
    for (int i = 0; i < 3; ++i) three.s(100 + i).s(i + 1);
    three.i(1000).i(20).i(3).b(40);
    deliver(Cmd_Message::UPGRADE_COMPASS, three);
    ASSERT_EQ(SU::mItemUpgrade.size(), 7u);
    EXPECT_EQ(SU::slot(0)->ID, kSword);
    EXPECT_EQ(SU::slot(1)->ID, kStar);
    EXPECT_EQ(SU::slot(2)->ID, kShell);
    EXPECT_EQ(SU::slot(3)->ID, kWard);
    for (int s = 4; s <= 6; ++s) {
        ASSERT_TRUE(SU::slot(s));
        EXPECT_EQ(SU::slot(s)->ID, 100 + 6 - s);
        EXPECT_EQ(SU::slot(s)->numPotion, 7 - s);
    }
    // Nine entries: the seventh lands in slot 0, the last two have no slot and are read and
    // dropped.
    Wire w;
    w.b(UM::UPGRADE_STEP_ITEM).s(kSword).b(9);
    // Entry 6, id 106, overwrites the sword in slot 0, and entries 3 to 5 overwrite the three
    // supports. Entries 7 and 8 would need slots -1 and -2; their bytes must still be consumed or
    // the prices after them would be misread.
    for (int i = 0; i < 9; ++i) w.s(100 + i).s(i + 1);
    w.i(1000).i(20).i(3).b(40);
    deliver(Cmd_Message::UPGRADE_COMPASS, w);
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(SU::slot(s)->ID, 100 + 6 - s) << s;
    // The prices after the dropped entries were read where they stand.
    EXPECT_EQ(SU::valueMonney_1, 1000);
    EXPECT_EQ(SU::valueMonney_2, 20);
    EXPECT_EQ(SU::valueMonney_3, 3);
    EXPECT_EQ(screen().valueTileRotCap, 40);
    // The 25 that came with the shell no longer applies, because slot 2 now holds entry 104.
    EXPECT_EQ(screen().valueBaoHiem, 0);

    // A count the body cannot hold ends the message after the equipment was put back.
    deliver(Cmd_Message::UPGRADE_COMPASS, Wire().b(UM::UPGRADE_STEP_ITEM).s(kSword).b(90).s(1).s(1));
    EXPECT_EQ(SU::slot(0)->ID, kSword);
    EXPECT_EQ(SU::slot(6)->ID, 100);
}

TEST_F(EnhancementTest, PriceQuestionsOfferTheCurrenciesThatHaveAPrice) {
    struct Case {
        int gold, ruby;
        std::vector<int> subIndexes;
    };
    // Sub-index 1 is gold, 2 is ruby and 0 closes. A price of 0 removes its currency, so 0/0
    // leaves the closing command alone, and the closing command is always last.
    for (const Case& c : std::vector<Case>{{700, 9, {1, 2, 0}}, {700, 0, {1, 0}}, {0, 9, {2, 0}}, {0, 0, {0}}}) {
        SCOPED_TRACE(std::to_string(c.gold) + "/" + std::to_string(c.ruby));
        deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_HOI).t("Pay?").i(c.gold).s(c.ruby).s(kSword));
        auto d = dialog();
        ASSERT_TRUE(d);
        std::vector<int> subs;
        for (const auto& cmd : d->cmdList) subs.push_back(cmd->subIndex);
        EXPECT_EQ(subs, c.subIndexes);
        // The item id is kept outside the dialog, since the command that pays has to name it
        // later.
        EXPECT_EQ(ReadMessenge::idItemUpgrade, kSword);
        CanvasScreens::currentDialog = nullptr;
    }
}

// Calls commandPointer directly and compares whole bodies. A body is the step, the item id in two
// bytes and an in/out byte; super and compass bodies add a count. The equipment's in/out byte is
// 00 even for sub-index 1. Putting a shell into super or a star into the compass has no row here,
// because those open the count dialog tested below.
TEST_F(EnhancementTest, EveryCommandOfEachKindSendsItsBytes) {
    struct Case {
        int8_t kind;
        int index;
        int subIndex;
        int bagIndex;  // -1: no current item
        bool mainFilled;
        int8_t command;
        std::string body;  // "" nothing sent
    };
    const int8_t N = Cmd_Message::UPGRADE_ITEM, S = Cmd_Message::UPGRADE_SUPER_ITEM, D = Cmd_Message::UPGRADE_COMPASS;
    const std::vector<Case> cases = {
        {SU::KIND_UPGRADE, SU::CMD_BOVAO, 1, 0, false, N, "04 01 F5 00"},
        {SU::KIND_UPGRADE, SU::CMD_BOVAO, 1, 1, false, N, "05 00 1E 01"},
        {SU::KIND_UPGRADE, SU::CMD_BOVAO, 0, 2, false, N, "06 00 1F 00"},
        {SU::KIND_UPGRADE, SU::CMD_BOVAO, 1, 4, false, N, ""},
        {SU::KIND_UPGRADE, SU::CMD_BOVAO, 1, -1, false, N, ""},
        {SU::KIND_UPGRADE, SU::CMD_UPGRADE, 0, -1, true, N, "01 01 F5 00"},
        {SU::KIND_UPGRADE, SU::CMD_UPGRADE, 0, -1, false, N, ""},
        {SU::KIND_UPGRADE, SU::CMD_SHOP, 0, -1, false, N, "08 00 00 00"},
        {SU::KIND_SUPER, SU::CMD_SUPER_BOVAO, 1, 0, false, S, "04 01 F5 00 00"},
        {SU::KIND_SUPER, SU::CMD_SUPER_BOVAO, 1, 1, false, S, "05 00 1E 01 01"},
        {SU::KIND_SUPER, SU::CMD_SUPER_BOVAO, 0, 3, false, S, "0E 00 20 00 01"},
        {SU::KIND_SUPER, SU::CMD_SUPER_BOVAO, 0, 2, false, S, "06 00 1F 00 00"},
        {SU::KIND_SUPER, SU::CMD_SUPER_UPGRADE, 0, -1, true, S, "01 01 F5 00 00"},
        {SU::KIND_COMPASS, SU::CMD_COMPASS_BOVAO, 1, 0, false, D, "04 01 F5 00 00"},
        {SU::KIND_COMPASS, SU::CMD_COMPASS_BOVAO, 0, 1, false, D, "05 00 1E 00 00"},
        {SU::KIND_COMPASS, SU::CMD_COMPASS_BOVAO, 0, 2, false, D, "06 00 1F 00 00"},
        {SU::KIND_COMPASS, SU::CMD_COMPASS_BOVAO, 1, 3, false, D, "0E 00 20 01 01"},
        {SU::KIND_COMPASS, SU::CMD_COMPASS_UPGRADE, 0, -1, true, D, "01 01 F5 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " command " + std::to_string(c.index) + " bag " +
                     std::to_string(c.bagIndex));
        const int8_t opener = c.kind == SU::KIND_UPGRADE ? N : c.kind == SU::KIND_SUPER ? S : D;
        // Opening comes before the lines that follow because it replaces the workshop and empties
        // the slots; a sword placed earlier would be lost.
        deliver(opener, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
        auto& s = screen();
        s.itemCur = c.bagIndex >= 0 ? Player::vecInventory->elementAt(c.bagIndex) : nullptr;
        if (c.mainFilled) SU::mItemUpgrade[0] = sword;
        CanvasScreens::currentDialog = nullptr;
        // Cleared after the opening so that the comparison covers this one command, and the exact
        // match allows one message and no more.
        clearSent();
        s.commandPointer(c.index, c.subIndex);
        const auto sent = sentOn(c.command);
        if (c.body.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            EXPECT_EQ(sent, std::vector<std::string>{c.body});
        }
        // An empty main slot must be answered with a dialog as well as with silence on the wire.
        if (c.index == SU::CMD_UPGRADE && !c.mainFilled) {
            EXPECT_EQ(dialogText(), T::nullItemUpgrade);
        }
    }
}

// The count travels in one signed byte, hence the ceiling of 127, even for a text too large for 32
// bits. Blanks around the number and a leading sign are accepted; text that is not a whole number,
// and a negative one, give 1. Zero is kept as 0, so "-0" is 0 while "-5" is 1.
TEST_F(EnhancementTest, TheCountDialogReadsAWholeNumberAndSendsItUpTo127) {
    struct Case {
        const char* text;
        int8_t count;
    };
    // clang-format off
    for (const Case& c : std::vector<Case>{
             {"", 1}, {"abc", 1}, {"0", 0}, {"-5", 1}, {"-0", 0}, {"5", 5}, {"0005", 5}, {" 7", 7}, {"+5", 5},
             {"8 ", 8}, {"+", 1}, {"5 5", 1}, {"127", 127}, {"128", 127}, {"300", 127}, {"99999999999", 127},
             {"1e3", 1}}) {
        // clang-format on
        EXPECT_EQ(SU::countOfText(c.text), c.count) << '"' << c.text << '"';
    }

    // Through taps: the shell selected in the bag, tapped again, the count typed and confirmed.
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    auto& s = screen();
    // Turns a bag index into the middle of its cell: the column is the remainder and the row the
    // quotient by the cells per row. With 5 cells per row, index 7 is column 2, row 1. The scroll
    // offset is taken off so the tap hits where the cell is drawn.
    const auto tapBag = [&](int i) {
        tap(s.xInven + (i % s.maxNumItemW) * s.wItem + s.wItem / 2,
            s.yInven + (i / s.maxNumItemW) * s.wItem + s.wItem / 2 - s.list.cmx);
    };
    struct Typed {
        const char* text;
        const char* body;
    };
    for (const Typed t : {Typed{"300", "06 00 1F 01 7F"}, Typed{"four", "06 00 1F 01 01"}, Typed{"4", "06 00 1F 01 04"},
                          Typed{"0", "06 00 1F 01 00"}}) {
        SCOPED_TRACE(t.text);
        // The first round has to select the shell; in later rounds it is still selected, and an
        // extra tap would already open the dialog.
        if (s.IdSelect != 2) tapBag(2);
        ASSERT_EQ(s.itemCur, shell);
        tapBag(2);
        auto input = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::currentDialog);
        ASSERT_TRUE(input && input->tfInput);
        EXPECT_EQ(input->tfInput->inputType, TField::INPUT_TYPE_ANY) << "letters can be typed";
        input->tfInput->setText(t.text);
        clearSent();
        tapCommand(input->left);
        // The typed text goes through the same rules as countOfText: 300 is sent as 7F, "four" as
        // 01, and 0 is still sent, as 00.
        EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_SUPER_ITEM), std::vector<std::string>{t.body});
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }

    deliver(Cmd_Message::UPGRADE_COMPASS, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    // Uses screen() from here on, because the opening above replaced the workshop that s refers
    // to.
    screen().itemCur = star;
    screen().commandPointer(SU::CMD_COMPASS_BOVAO, 1);
    auto input = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(input);
    input->tfInput->setText("12");
    clearSent();
    // Runs the confirming command itself instead of tapping it; it reads the count from the open
    // input dialog, and 12 becomes 0C.
    screen().commandPointer(SU::CMD_COMPASS_LUCK_COUNT, 0);
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_COMPASS), std::vector<std::string>{"05 00 1E 01 0C"});
}

TEST_F(EnhancementTest, RingsPutSlotOneWhereEachKindWantsIt) {
    struct Case {
        int8_t kind;
        int dx, dy;  // sign of slot 1 against the centre
    };
    // Only signs are compared, so the check holds for any panel size. Index 0 of posUp is the
    // centre, and y grows downwards, so -1 in dy is above it.
    for (const Case& c : std::vector<Case>{
             {SU::KIND_UPGRADE, 0, -1}, {SU::KIND_SUPER, 0, -1}, {SU::KIND_SKIN, 0, -1}, {SU::KIND_COMPASS, -1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SU s(c.kind, -1);
        auto sign = [](int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
        EXPECT_EQ(sign(s.posUp[1][0] - s.posUp[0][0]), c.dx);
        EXPECT_EQ(sign(s.posUp[1][1] - s.posUp[0][1]), c.dy);
    }
    // Normal enhancement's four outer slots: above, right, below, left.
    SU s(SU::KIND_UPGRADE, -1);
    const auto& p = s.posUp;
    EXPECT_LT(p[1][1], p[0][1]);
    EXPECT_GT(p[2][0], p[0][0]);
    EXPECT_GT(p[3][1], p[0][1]);
    EXPECT_LT(p[4][0], p[0][0]);
}

// Super takes 15 per shell from 80, floored at 0: six shells would give -10 and count as 0, and
// two shells leave 50, which the ward brings to 30. The compass row with 50 and 10 would be 40 and
// is 20 with the second insurance. At level 10, and for the compass at level 0, the rate is 0
// whatever the supports.
TEST_F(EnhancementTest, LevelDropRates) {
    struct Case {
        const char* name;
        int8_t kind;
        int8_t level;
        int shells;  // count in slot 2, 0 empty
        bool second;
        int rotBase, insurance;
        int want;
    };
    const std::vector<Case> cases = {
        {"compass, level 0", SU::KIND_COMPASS, 0, 0, true, 50, 10, 0},
        {"compass, level 10", SU::KIND_COMPASS, 10, 0, false, 50, 10, 0},
        {"compass with a second insurance", SU::KIND_COMPASS, 3, 0, true, 50, 10, 20},
        {"super, six shells", SU::KIND_SUPER, 3, 6, false, 0, 0, 0},
        {"super, two shells and a ward", SU::KIND_SUPER, 3, 2, true, 0, 0, 30},
        {"super, level 10", SU::KIND_SUPER, 10, 2, false, 0, 0, 0},
        {"super, a count below 0 is none", SU::KIND_SUPER, 3, -3, false, 0, 0, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built before the slots are assigned: they are static, and their number depends on the
        // kind, five for normal enhancement and seven for the compass.
        SU s(c.kind, -1);
        auto main = std::make_shared<MainItem>(3, kSword, 10, 1, 0, c.level);
        SU::mItemUpgrade[0] = main;
        // Zero means no item at all, while -3 makes a real item with a negative count. That row
        // shows that such a count must not raise the rate above 80.
        SU::mItemUpgrade[2] = c.shells ? std::make_shared<MainItem>(7, kShell, 41, c.shells, 0, 0) : nullptr;
        SU::mItemUpgrade[3] = c.second ? std::make_shared<MainItem>(7, kWard, 42, 1, 0, 0) : nullptr;
        s.valueTileRotCap = c.rotBase;
        s.valueBaoHiem = c.insurance;
        s.setRotCap();
        EXPECT_EQ(SU::valueRotCap, c.want);
    }
}

TEST_F(EnhancementTest, TheAutoBoxFlipsOnATapEvenDuringAStep) {
    loadFonts();
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    testsupport::RecordingGraphics g;
    screen().paint(g);
    const auto texts = g.textList();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Auto"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), T::cuonghoa), texts.end());
    // Stands for a merge in progress, to show that the box still reacts then.
    screen().Step = 2;
    const int bx = screen().xCheckBoxItem, by = screen().yCheckBoxItem;
    tap(bx, by - 4);
    EXPECT_TRUE(SU::isClickUpgradeItemToSucess);
    // Pretends ruby was paid, so that switching the box off can be seen to forget the currency as
    // well.
    SU::goldOrRuby = 2;
    tap(bx, by - 4);
    EXPECT_FALSE(SU::isClickUpgradeItemToSucess);
    EXPECT_EQ(SU::goldOrRuby, -1);
}

TEST_F(EnhancementTest, BagTapsSelectThenPutIn) {
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    auto& s = screen();
    // Clears the selection first; with cell 0 already selected, the first tap would count as the
    // second and send the request.
    s.IdSelect = -1;
    const int cx = s.xInven + s.wItem / 2, cy = s.yInven + s.wItem / 2;
    clearSent();
    tap(cx, cy);
    EXPECT_EQ(s.IdSelect, 0);
    EXPECT_TRUE(sentOn(Cmd_Message::UPGRADE_ITEM).empty());
    tap(cx, cy);
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_ITEM), std::vector<std::string>{"04 01 F5 00"});
    // Past the bag's items: nothing selected.
    tap(s.xInven + s.wInven - 2, s.yInven + s.hInven - 2);
    EXPECT_EQ(s.IdSelect, -1);
}

TEST_F(EnhancementTest, SuperEnhancementRepaysWithItsSavedSupportsUntilOneRunsOut) {
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_UPGRADE));
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_ITEM).s(kSword).s(kOre).s(2).s(kOre).s(1));
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_LUCKY).b(1).s(kStar));
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_BAOHIEM).b(1).s(kShell).b(2));
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_BAO_HIEM_2).b(1).s(kWard));
    SU::isClickUpgradeSuperItemToSucess = true;
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_HOI).t("Pay?").i(900).s(4).s(kSword));
    auto d = dialog();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->cmdList.size(), 3);
    clearSent();
    // Both prices are set, so index 1 is ruby, between gold and the closing command. The loop then
    // repays in ruby, seen as the 02 in the last body below.
    d->cmdList.elementAt(1)->perform();
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_SUPER_ITEM), std::vector<std::string>{"02 01 F5 02 00"});
    EXPECT_EQ(SU::goldOrRuby, 2);

    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_THAT_BAI).t("Missed"));
    // The mark is moved before the merge runs, so the refresh of the sword is seen and must be the
    // only message: the supports have to wait for the delay.
    clearSent();
    while (screen().Step != 0) tick();
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_SUPER_ITEM), std::vector<std::string>{"04 01 F5 00 00"});
    for (const auto& slotItem : SU::mItemUpgrade) EXPECT_FALSE(slotItem) << "every slot is emptied";
    clearSent();
    now += 800;
    tick();
    // The order is part of the check: the supports must be in place before the payment goes out.
    // They come from the saved slots, with the shell count of 2 from its own message, as the live
    // slots were emptied above.
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_SUPER_ITEM),
              (std::vector<std::string>{"05 00 1E 01 01", "06 00 1F 01 02", "0E 00 20 01 01", "02 01 F5 02 00"}));

    // The ward is gone before the next try: the loop stops and names it.
    Player::vecInventory->removeElement(ward);
    // No supports were delivered again since the first repay, so this round depends on the saved
    // slots having survived it.
    deliver(Cmd_Message::UPGRADE_SUPER_ITEM, Wire().b(UM::UPGRADE_STEP_THAT_BAI).t("Missed again"));
    while (screen().Step != 0) tick();
    clearSent();
    now += 800;
    tick();
    // The star and the shell are still in the bag, yet nothing is sent for them: the supports are
    // checked before the first request leaves.
    EXPECT_TRUE(sentOn(Cmd_Message::UPGRADE_SUPER_ITEM).empty());
    EXPECT_FALSE(SU::isClickUpgradeSuperItemToSucess);
    EXPECT_EQ(dialogText(), T::superShield + T::notEnoughItemUpgrade);
    EXPECT_FALSE(SU::mItemUpgradeSaveTemp[1]) << "the saved slots are cleared";
}

TEST_F(EnhancementTest, EveryKindLaysItsSlotsInsideThePanelOnSmallAndLargeScreens) {
    struct Size {
        int w, h;
    };
    // A smaller screen, a medium one and a wide one, each with touch and with keys, since the
    // layout may depend on either.
    for (const Size size : {Size{240, 160}, Size{320, 240}, Size{640, 360}}) {
        canvasfake::setScreen(size.w, size.h);
        for (const bool touch : {true, false}) {
            CanvasDisplay::isTouch = touch;
            for (const int8_t kind : {SU::KIND_UPGRADE, SU::KIND_SUPER, SU::KIND_COMPASS}) {
                SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + (touch ? " touch" : " keys") +
                             " kind " + std::to_string(kind));
                SU s(kind, -1);
                EXPECT_LE(s.w, size.w);
                EXPECT_GE(s.x, 0);
                for (const auto& p : s.posUp) {
                    // Slot positions are top left corners, so the slot's width is added for the
                    // right and lower limits. The spacing lech is allowed on those sides, and 17
                    // pixels above the panel.
                    EXPECT_GE(p[0], s.xInven + s.wInven) << "right of the bag";
                    EXPECT_LE(p[0] + s.wItem, s.x + s.w + s.lech);
                    EXPECT_GE(p[1], s.y - 17);
                    EXPECT_LE(p[1] + s.wItem, s.y + s.h + s.lech);
                }
                testsupport::RecordingGraphics g;
                // The drawing is not inspected; painting just has to run through at this size.
                s.paint(g);
            }
        }
    }
    // The screen size is shared, so it is put back to the fixture's own for the tests that follow.
    canvasfake::setScreen(kW, kH);
}

}  // namespace

namespace {

TEST_F(EnhancementTest, TheSuperBenchsLevelDropLineEndsBeforeItsAutoBox) {
    loadFonts();
    for (const int w : {480, 640}) {
        SCOPED_TRACE(w);
        // Keeps a fixed window ratio with integer division: 480 gives a height of 284 and 640
        // gives 378.
        canvasfake::setScreen(w, w * 355 / 600);
        SU s(SU::KIND_SUPER, -1);
        testsupport::RecordingGraphics g;
        s.paint(g);
        const auto& font = mFont::tahoma_7b_black;
        ASSERT_TRUE(font);
        // 80% is the rate without any shell, the highest the super bench shows, so the line is
        // measured at that value.
        const int lineEnd = s.xTiLe + font->getWidth(T::tilerot + "80%");
        // Overlap matters only when text and box share some height. With the box at y 50 and a
        // font 12 high, that is a text top from 27 to 49; otherwise the line may pass above or
        // below the box.
        const bool sameBand = s.yInven < s.yCheckBoxItem && s.yInven + font->getHeight() > s.yCheckBoxItem - 12;
        if (sameBand) {
            EXPECT_LT(lineEnd, s.xCheckBoxItem - 10);
        }
    }
    canvasfake::setScreen(kW, kH);
}

}  // namespace
