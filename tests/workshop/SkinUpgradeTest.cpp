/*
 * Drives the costume upgrade workshop from both ends: server messages built byte by byte go in
 * through deliver, and the tests check the slots, rate, costs, painted output and dialogs, and the
 * bytes the client sends back. Slots, lists and flags are statics, so the fixture resets them
 * around each test, and table rows that need a fresh start call resetWorkshop. The usual order is
 * to open the workshop, place items as server replies, clear the sent mark, act, then compare the
 * requests. Time comes from a clock the test sets, and animation advances by explicit ticks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/CRes.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "support/CanvasFakes.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/MainDialog.h"
#include "ui/MsgDialog.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/SkinMessages.h"
#include "workshop/SkinUpgradeScreen.h"
#include "world/Player.h"
#include "workshop/WorkshopTestSupport.h"

namespace {

using requests::deliver;
using requests::hexOf;
using requests::Wire;
using SK = SkinUpgradeScreen;
using SM = SkinMessages;
using SU = ScreenUpgrade;

// The command number shared by both directions: the tests deliver under it, and sent() filters the
// client's requests by it.
constexpr int8_t kSkin = Cmd_Message::UPGRADE_SKIN;
// Two costumes: the one worn and one only owned.
constexpr int16_t kTidecoat = 700;
// Ids travel as two bytes, high byte first, so in the expected byte strings 700 reads 02 BC and
// 701 reads 02 BD.
constexpr int16_t kGullCloak = 701;
// Luck chips (potions) and the doubling dust (a material with a template).
constexpr int16_t kEmber = 44;
constexpr int16_t kMoss = 45;
constexpr int16_t kBrine = 46;
constexpr int16_t kAsh = 47;
constexpr int16_t kCoral = 48;
constexpr int16_t kDust = SK::ID_DOUBLE_MATERIAL;
// The categories show up in the expected byte strings as 04 for a potion, 07 for a material and 69
// for a costume.
constexpr int8_t P = MainObject::CAT_POTION;
constexpr int8_t M = MainObject::CAT_POTION_MATERIAL;
constexpr int8_t F = MainObject::CAT_ITEM_FASHION;

// Appends one costume record in the order the message needs: id, name, description, a short
// derived from the id (700 gives 300, 701 gives 301) and the upgrade level. Returns the same Wire
// so that calls can be chained.
Wire& costume(Wire& w, int id, const std::string& name, int level) {
    return w.s(id).t(name).t("Sewn from sailcloth").s(300 + id % 100).b(level);
}
// Appends one stone record. Unlike a costume it starts with its category, because chips and
// materials share one list; the last short follows from the id, so 44 gives 104.
Wire& stone(Wire& w, int cat, int id, int count, const std::string& name) {
    return w.b(cat).s(id).s(count).t(name).s(60 + id % 100);
}

// The opening message: both costumes, the five chips, the dust, a material without a template
// and an item of another category.
Wire openingBody(int8_t op = SM::ACTION_OPEN_MENU) {
    Wire w;
    // After the action byte come a zero and the number of costumes, then their records, then the
    // number of stones and theirs. Each count must match the records after it, since the reader
    // has no other way to find where a list ends.
    w.b(op).b(0).b(2);
    costume(w, kTidecoat, "Tidecoat", 2);
    costume(w, kGullCloak, "Gullwing Cloak", 10);
    w.b(8);
    stone(w, P, kEmber, 3, "Ember Chip");
    stone(w, P, kMoss, 2, "Moss Chip");
    stone(w, P, kBrine, 5, "Brine Chip");
    stone(w, P, kAsh, 1, "Ash Chip");
    stone(w, P, kCoral, 4, "Coral Chip");
    stone(w, M, kDust, 6, "ignored, the template names it");
    stone(w, M, 90, 1, "Unknown Grit");
    stone(w, 3, 91, 1, "A Sword");
    return w;
}

// An opening of n numbered costumes and m numbered chips.
Wire numberedOpening(int n, int m) {
    Wire w;
    // Costume ids start at 800 and chip ids at 200, so with eight of each (800 to 807 and 200 to
    // 207) a selection in the wrong grid cannot pass for the right one.
    w.b(SM::ACTION_OPEN_MENU).b(0).b(n);
    for (int i = 0; i < n; ++i) costume(w, 800 + i, "Coat " + std::to_string(i), 0);
    w.b(m);
    for (int i = 0; i < m; ++i) stone(w, P, 200 + i, 1, "Chip " + std::to_string(i));
    return w;
}

// Places an item as the server's op 1 does.
void place(int cat, int id, int rate, int at, int placed = 1, int c1 = 0, int c2 = 0, int c3 = 0) {
    // The fields are category, id, rate share, slot, placed flag (1 puts in, 0 takes out) and the
    // three costs, whose widths are int, short and int. With the default costs of 0 the workshop
    // keeps the costs it already has.
    deliver(kSkin, Wire().b(SM::ACTION_SET_ITEM).b(cat).s(id).b(rate).b(at).b(placed).i(c1).s(c2).i(c3));
}

// Gives each test a known player, bag, dust template and clock, and puts the shared statics back
// afterwards. Helpers here send the replies a server would send, so that tests go through the
// message path instead of setting slots by hand unless they need to.
class SkinUpgradeTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        CRes::loadSinCos();
        testsupport::installMessageModules();
        CanvasDisplay::isTouch = true;
        CanvasDisplay::percent = 0;
        SU::resetStatics();
        SK::resetStatics();
        ReadMessenge::resetStatics();
        // The player's own values are saved before they are overwritten; TearDown writes them back
        // so that later tests in the same process see what they had.
        savedCapacity_ = Player::maxInventory;
        savedFashion_ = Player::idFashion;
        Player::maxInventory = 20;
        // Wearing the Tidecoat is what makes the two listed costumes differ: one shows as worn,
        // the other as merely owned.
        Player::idFashion = kTidecoat;
        dust = std::make_shared<MainMaterial>(kDust, "Twinning Dust", MainMaterial::MATERIAL_UPGRADE,
                                              static_cast<int16_t>(77), 50, static_cast<int16_t>(2),
                                              static_cast<int8_t>(1));
        // The template must be registered before an opening message is read: a material without
        // one is left out of the stone list, as the grit with id 90 is.
        MainItem::hashMaterialTem.put(std::to_string(kDust), dust);
        Player::vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
        // The bag is separate from the counts in the opening message. The automatic mode looks
        // here to see whether a stone is left, so tests change these stacks to make it stop.
        for (int16_t id : {kEmber, kMoss, kBrine, kAsh, kCoral}) bagAdd(P, id, 2);
        bagAdd(M, kDust, 6);
        // The lambda reads the member at each call, so adding to now moves the workshop's time at
        // once, without sleeping. It captures this and must not outlive the fixture.
        SU::clock = [this] { return now; };
    }
    void TearDown() override {
        // Done before resetStatics, while the instance can still be reached, to drop the screen's
        // reference to the one it was shown over.
        if (SK::instance) SK::instance->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        CanvasDisplay::percent = 0;
        SK::resetStatics();
        SU::resetStatics();
        ReadMessenge::resetStatics();
        MainItem::hashMaterialTem = {};
        Player::vecInventory = nullptr;
        Player::maxInventory = savedCapacity_;
        Player::idFashion = savedFashion_;
        TabFixture::TearDown();
    }

    static void bagAdd(int8_t cat, int16_t id, int16_t count) {
        auto stack = std::make_shared<MainItem>(cat, id, static_cast<int16_t>(60), count, static_cast<int8_t>(0),
                                                static_cast<int8_t>(0));
        Player::vecInventory->addElement(stack);
    }
    // Removes the whole stack, not one piece. If the bag holds no such stack, nothing happens.
    static void bagDrop(int8_t cat, int16_t id) {
        if (auto held = MainItem::getItemVec(cat, id, *Player::vecInventory)) Player::vecInventory->removeElement(held);
    }

    // The workshop statics back to their start, with the test's clock.
    void resetWorkshop() {
        // The reset also takes the clock away, so it has to be set again straight after; a bare
        // resetStatics in the middle of a test would lose control of time.
        SU::resetStatics();
        SU::clock = [this] { return now; };
    }
    static SK& screen() { return *SK::instance; }
    void open() {
        deliver(kSkin, openingBody());
        ASSERT_TRUE(SK::instance);
    }
    // The costume of level 2 and the chips of rate 10 and 15 in slots 0, 2 and 3.
    void openWithTwoChips() {
        // The resulting rate is 10 + 15 less 4 for each of the costume's 2 levels, which is 17.
        open();
        place(F, kTidecoat, 0, 0);
        place(P, kEmber, 10, 2);
        place(P, kMoss, 15, 3);
    }
    // Returns just the requests sent after the last clearSent, as hex strings in sending order.
    std::vector<std::string> sent() const { return workshoptest::sentSince(requests, mark_, kSkin); }
    // Nothing is erased; the mark moves to the end of the capture, and sent() starts from there.
    void clearSent() { mark_ = requests.sent().size(); }
    static std::string dialogText() { return workshoptest::dialogText(); }
    // Frames until the running sequence is back at step 0; -1 when it never gets there.
    int runToRest() {
        // A frame runs before the step is looked at, so the result is at least 1 even when the
        // screen is already at rest. The limit of 400 turns a sequence that hangs into a failed
        // check instead of an endless loop.
        for (int frames = 1; frames <= 400; ++frames) {
            tick();
            if (screen().Step == 0) return frames;
        }
        return -1;
    }
    static std::vector<int> slotIds() {
        std::vector<int> out;
        // An empty slot becomes -1, so a ring with nothing in it compares equal to six times -1.
        for (int i = 0; i < SK::SLOT_COUNT; ++i) out.push_back(SU::slot(i) ? SU::slot(i)->ID : -1);
        return out;
    }

    std::shared_ptr<MainMaterial> dust;
    // Moves only when a test adds to it. Ticks leave it alone, so delays can be checked to the
    // millisecond however many frames have run.
    int64_t now = 5'000'000;

private:
    int savedCapacity_ = 0;
    int16_t savedFashion_ = -1;
    size_t mark_ = 0;
};

TEST_F(SkinUpgradeTest, OpeningListsTheCostumesAndTheStonesTheWorkshopCanUse) {
    open();
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SK::instance));
    EXPECT_EQ(screen().typeRebuild, SU::KIND_SKIN);
    EXPECT_EQ(screen().nameScreen, T::cuongHoaSkin);
    EXPECT_EQ(SU::mItemUpgrade.size(), 6u);

    ASSERT_EQ(SK::vecSkin.size(), 2);
    struct Want {
        int16_t id;
        int8_t level, colour;
        std::string firstLine;
    };
    // The first info line and its colour tell the state: 4 for the costume that is worn, 1 for one
    // that is owned but not worn. The name takes the same colour.
    const std::vector<Want> costumes = {{kTidecoat, 2, 4, T::daTrangBi}, {kGullCloak, 10, 1, T::dasuhuu}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto c = SK::vecSkin.elementAt(i);
        EXPECT_EQ(c->typeObject, F);
        EXPECT_EQ(c->ID, costumes[i].id);
        EXPECT_EQ(c->LvUpgrade, costumes[i].level);
        EXPECT_EQ(c->colorName, costumes[i].colour);
        EXPECT_FALSE(c->isShop);
        ASSERT_GT(c->vecInfo.size(), 1);
        EXPECT_EQ(c->vecInfo.elementAt(0)->strShow, costumes[i].firstLine);
        EXPECT_EQ(c->vecInfo.elementAt(0)->color, costumes[i].colour);
        EXPECT_EQ(c->vecInfo.elementAt(1)->strShow, "Sewn from sailcloth");
    }
    // The five chips and the dust; the unknown material and the sword are dropped.
    ASSERT_EQ(SK::vecDa.size(), 6);
    EXPECT_EQ(SK::vecDa.elementAt(0)->typeObject, P);
    EXPECT_EQ(SK::vecDa.elementAt(0)->name, "Ember Chip");
    EXPECT_EQ(SK::vecDa.elementAt(0)->numPotion, 3);
    const auto d = SK::vecDa.elementAt(5);
    EXPECT_EQ(d->typeObject, M);
    // The name in the message was different; for a material the template's name wins, while the
    // count of 6 still comes from the message.
    EXPECT_EQ(d->name, "Twinning Dust");
    EXPECT_EQ(d->numPotion, 6);
    EXPECT_EQ(d->idIcon, 77);
    EXPECT_EQ(d->priceRuby, 2);
    EXPECT_EQ(d->isTrade, 1);
    // The first costume is selected and offered with put in.
    EXPECT_EQ(screen().IdSelect, 0);
    EXPECT_EQ(screen().idSelect2, -1);
    ASSERT_TRUE(screen().itemCur);
    EXPECT_EQ(screen().itemCur->ID, kTidecoat);
    EXPECT_EQ(screen().cmdBovao->caption, T::bovao);
}

TEST_F(SkinUpgradeTest, ListMessagesReplaceOrKeepWhatIsThere) {
    open();
    const auto first = SK::instance;
    struct Case {
        const char* name;
        Wire body;
        bool newScreen;
        int costumes, stones;
    };
    // An update with one costume and a stone count of 0: a valid message that empties the stone
    // list.
    Wire oneCostume;
    oneCostume.b(SM::ACTION_UPDATE_LIST).b(0).b(1);
    costume(oneCostume, kGullCloak, "Gullwing Cloak", 11);
    oneCostume.b(0);
    Wire negative;
    negative.b(SM::ACTION_UPDATE_LIST).b(0).b(-3);
    Wire cut = openingBody(SM::ACTION_UPDATE_LIST);
    // Cutting three bytes leaves the last record incomplete although everything before it can be
    // read. The lists must change only once the whole body has been read, or this row would leave
    // them half replaced.
    cut.bytes.resize(cut.bytes.size() - 3);
    Wire tooMany;
    // Announces 40 costumes but carries one, and as an opening it would replace the screen if it
    // were accepted.
    tooMany.b(SM::ACTION_OPEN_MENU).b(0).b(40);
    costume(tooMany, kTidecoat, "Tidecoat", 1);
    // The rows run in order on the same state. The first leaves one costume and no stones, which
    // is why the four dropped messages after it all expect 1 and 0; the opening at the end brings
    // back 2 and 6.
    const std::vector<Case> cases = {
        {"an update replaces the lists, not the screen", oneCostume, false, 1, 0},
        {"a negative count is dropped", negative, false, 1, 0},
        {"a cut list changes nothing", cut, false, 1, 0},
        {"a count the body cannot hold opens nothing", tooMany, false, 1, 0},
        {"the request type and unknown actions are ignored", Wire().b(SM::ACTION_CUONG_HOA).b(7), false, 1, 0},
        {"an opening replaces the screen", openingBody(), true, 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = SK::instance;
        deliver(kSkin, c.body);
        EXPECT_EQ(SK::instance != before, c.newScreen);
        EXPECT_EQ(SK::vecSkin.size(), c.costumes);
        EXPECT_EQ(SK::vecDa.size(), c.stones);
    }
    EXPECT_NE(SK::instance, first);
    EXPECT_EQ(SK::vecSkin.elementAt(0)->ID, kTidecoat);
}

TEST_F(SkinUpgradeTest, TheRateAddsTheSharesLessFourPerLevelAndTheDustDoublesIt) {
    struct Placement {
        int8_t cat;
        int16_t id;
        int rate, at;
    };
    struct Case {
        const char* name;
        std::vector<Placement> placed;
        int rate;
    };
    // Worked through: (10 + 15 - 2 * 4) * 2 = 34 with the dust; 25 - 10 * 4 is below zero and
    // becomes 0; 10 - 8 = 2 whatever share the costume carries; 30 - 5 - 8 = 17. The dust only
    // doubles: its own share of 50 is not added.
    const std::vector<Case> cases = {
        {"dust with chips of 10 and 15 on level 2",
         {{F, kTidecoat, 0, 0}, {M, kDust, 50, 1}, {P, kEmber, 10, 2}, {P, kMoss, 15, 3}},
         34},
        {"chips of 10 and 15 on level 10", {{F, kGullCloak, 0, 0}, {P, kEmber, 10, 2}, {P, kMoss, 15, 3}}, 0},
        {"the costume's own share counts for nothing", {{F, kTidecoat, 90, 0}, {P, kEmber, 10, 2}}, 2},
        {"a negative share lowers it", {{F, kTidecoat, 0, 0}, {P, kEmber, 30, 2}, {P, kMoss, -5, 3}}, 17},
        {"an item not listed leaves its slot empty", {{F, kTidecoat, 0, 0}, {P, 99, 40, 2}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Slots and rate are static and survive a new opening message's row, so each row starts
        // from a reset; otherwise chips of the previous row could count again.
        resetWorkshop();
        open();
        for (const auto& p : c.placed) place(p.cat, p.id, p.rate, p.at);
        EXPECT_EQ(SU::valueTile, c.rate);
    }
}

TEST_F(SkinUpgradeTest, ACostumeTakenOutLeavesTheRateOfLevelZeroAndTheButtonsCurrent) {
    openWithTwoChips();
    // The dust is placed with a share of 0 here and the rate still doubles from 17 to 34, so its
    // presence matters and not its share.
    place(M, kDust, 0, 1);
    EXPECT_EQ(SU::valueTile, 34);
    place(F, kTidecoat, 0, 0, 0, 900, 7, 30);
    EXPECT_FALSE(SU::slot(0));
    EXPECT_EQ(SU::valueTile, 50) << "(10 + 15) doubled, with no level to take off";
    EXPECT_EQ(SU::valueMonney_1, 900);
    EXPECT_EQ(SU::valueMonney_2, 7);
    EXPECT_EQ(SU::valueMonney_3, 30);
    // The chip in slot 2 is selected; taking it out with no costume still refreshes its
    // button, and costs of 0, 0 and 0 keep the last ones.
    screen().IdSelect = -1;
    // Selections are exclusive: -1 in one index and a position in the other. Since the indices are
    // written directly, getItemCurNew has to be called to bring itemCur and the button in line.
    screen().idSelect2 = 0;
    screen().getItemCurNew();
    EXPECT_EQ(screen().cmdBovao->caption, T::layra);
    place(P, kEmber, 0, 2, 0);
    // Only the Moss Chip is left, so the rate is 15 * 2 = 30.
    EXPECT_EQ(SU::valueTile, 30);
    EXPECT_EQ(screen().cmdBovao->caption, T::bovao);
    EXPECT_EQ(SU::valueMonney_1, 900);
}

TEST_F(SkinUpgradeTest, SlotsOutsideTheRingAndActionsWithoutAScreenAreDropped) {
    {
        testsupport::LogCapture log;
        clearSent();
        // No opening has been delivered yet, so the three messages of this block each have to be
        // dropped with a log line instead of reaching for a screen.
        place(F, kTidecoat, 0, 0);
        deliver(kSkin, Wire().b(SM::ACTION_HE_SO_AN).b(9));
        deliver(kSkin, Wire().b(SM::ACTION_HOI_NANG_CAP).t("Go?").s(kTidecoat));
        EXPECT_FALSE(CanvasScreens::currentDialog);
        EXPECT_GE(log.count("without a costume workshop"), 3) << log.text();
    }
    openWithTwoChips();
    place(F, kTidecoat, 0, 0, 1, 100, 2, 3);
    const auto before = slotIds();
    const int rate = SU::valueTile;
    // The ring has slots 0 to 5. 6 is the first one past it, and 127 and -128 are the ends of a
    // signed byte.
    for (int at : {6, 7, 127, -1, -128}) {
        SCOPED_TRACE(at);
        // Each slot its own lines: the limit on lines of a kind has tests of its own.
        ClientDiagnostics::ResetDroppedForTests();
        testsupport::LogCapture log;
        // Putting in and taking out are both tried with new costs. The message is dropped as a
        // whole, so the cost stays 100 and does not become 555.
        place(P, kBrine, 20, at, 1, 555, 5, 55);
        place(P, kBrine, 20, at, 0, 555, 5, 55);
        EXPECT_EQ(slotIds(), before);
        EXPECT_EQ(SU::valueTile, rate);
        EXPECT_EQ(SU::valueMonney_1, 100);
        EXPECT_EQ(log.count("outside the costume ring"), 2) << log.text();
    }
}

TEST_F(SkinUpgradeTest, FourLuckChipsAskForTheirBonusWhichShowsWhileTheLastSlotIsFilled) {
    loadFonts();
    openWithTwoChips();
    clearSent();
    place(P, kBrine, 5, 4);
    EXPECT_TRUE(sent().empty()) << "three chips ask nothing";
    EXPECT_EQ(screen().valueMayMan, 0);
    place(P, kAsh, 5, 5);
    // Action 06, the costume's id, a count of 4, then the four chip ids in slot order: 2C, 2D, 2E,
    // 2F are 44 to 47.
    EXPECT_EQ(sent(), std::vector<std::string>{"06 02 BC 04 00 2C 00 2D 00 2E 00 2F"});
    deliver(kSkin, Wire().b(SM::ACTION_HE_SO_AN).b(12));
    EXPECT_EQ(screen().valueMayMan, 12);

    // Paints the rate alone into a recorder and returns its first text, or an empty string when
    // nothing was drawn.
    auto rateLine = [] {
        testsupport::RecordingGraphics g;
        screen().paintTiLe(g);
        const auto texts = g.textList();
        return texts.empty() ? std::string() : texts.front();
    };
    // The base rate is 10 + 15 + 5 + 5 - 8 = 27. The bonus is shown beside it, not added to it.
    EXPECT_EQ(rateLine(), T::tile + "27% + 12%");
    // The server's bonus may come while the last slot is empty: it is not shown then.
    SU::mItemUpgrade[5] = nullptr;
    // The slot was cleared directly, without a message, so the rate is not worked out again and
    // stays at 27; just the bonus part disappears.
    EXPECT_EQ(rateLine(), T::tile + "27%");
    // Taking a chip out leaves three: the bonus goes.
    place(P, kAsh, 5, 5);
    // The bonus is set once more so that the 0 after the next removal is known to come from that
    // removal. Without the chip of 10 the rate is 15 + 5 + 5 - 8 = 17.
    deliver(kSkin, Wire().b(SM::ACTION_HE_SO_AN).b(12));
    place(P, kEmber, 0, 2, 0);
    EXPECT_EQ(screen().valueMayMan, 0);
    EXPECT_EQ(rateLine(), T::tile + "17%");
}

TEST_F(SkinUpgradeTest, EveryCommandSendsItsBytes) {
    // One row sets the ring, the current item and the command, and names the exact requests and
    // dialog text expected. An empty byte list means the command must send nothing.
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::shared_ptr<MainItem>>> slots;
        // A function instead of an item, because the table is built before the workshop opens and
        // the lists it picks from are still empty then.
        std::function<std::shared_ptr<MainItem>()> current;
        int index, subIndex;
        std::vector<std::string> bytes;
        std::string dialog;
    };
    auto listed = [](bool costumes, int i) {
        return [costumes, i] { return (costumes ? SK::vecSkin : SK::vecDa).elementAt(i); };
    };
    auto light = [](int8_t cat, int16_t id) { return std::make_shared<MainItem>(cat, id, 1, 1, 0, 0); };
    const auto coat = light(F, kTidecoat);
    // A move request reads action 01, category, id, slot, and 01 to put in or 00 to take out. The
    // attempt reads action 02, the number of filled slots, then id before category for each. Luck
    // chips use slots 2 to 5, so with 2 and 3 taken the next goes to 4.
    const std::vector<Case> cases = {
        {"a costume goes to the centre", {}, listed(true, 1), 13, 1, {"01 69 02 BD 00 01"}, ""},
        {"the dust goes to slot 1", {{0, coat}}, listed(false, 5), 13, 1, {"01 07 00 11 01 01"}, ""},
        {"a chip goes to the first free luck slot",
         {{0, coat}, {2, light(P, kBrine)}, {3, light(P, kAsh)}},
         listed(false, 0),
         13,
         1,
         {"01 04 00 2C 04 01"},
         ""},
        {"a fifth chip goes nowhere",
         {{0, coat}, {2, light(P, kMoss)}, {3, light(P, kBrine)}, {4, light(P, kAsh)}, {5, light(P, kCoral)}},
         listed(false, 0),
         13,
         1,
         {},
         ""},
        {"a chip before the costume", {}, listed(false, 0), 13, 1, {}, T::nullItemUpgrade},
        {"take out from the slot that holds it",
         {{0, coat}, {3, light(P, kEmber)}},
         listed(false, 0),
         13,
         0,
         {"01 04 00 2C 03 00"},
         ""},
        {"take out what no slot holds", {{0, coat}}, listed(false, 0), 13, 0, {}, ""},
        {"put in with nothing current", {{0, coat}}, [] { return nullptr; }, 13, 1, {}, ""},
        {"upgrade without a costume", {}, [] { return nullptr; }, 14, 0, {}, T::nullItemUpgrade},
        {"upgrade asks about the costume", {{0, coat}}, [] { return nullptr; }, 14, 0, {"04 02 BC"}, ""},
        {"the confirmation sends the filled slots in order",
         {{0, coat}, {1, light(M, kDust)}, {4, light(P, kBrine)}},
         [] { return nullptr; },
         15,
         0,
         {"02 03 02 BC 69 00 11 07 00 2E 04"},
         ""},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The slots are written directly, so no reply handling runs and the row's ring is exactly
        // what the command sees.
        std::fill(SU::mItemUpgrade.begin(), SU::mItemUpgrade.end(), nullptr);
        for (const auto& [at, item] : c.slots) SU::mItemUpgrade[static_cast<size_t>(at)] = item;
        screen().itemCur = c.current();
        CanvasScreens::currentDialog = nullptr;
        clearSent();
        screen().commandPointer(c.index, c.subIndex);
        EXPECT_EQ(sent(), c.bytes);
        EXPECT_EQ(dialogText(), c.dialog);
    }
}

TEST_F(SkinUpgradeTest, TheQuestionOffersAcceptWhichSendsTheAttemptAndCloseWhichOnlyCloses) {
    openWithTwoChips();
    // The question is delivered anew for each button, since pressing either one closes the dialog.
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        deliver(kSkin, Wire().b(SM::ACTION_HOI_NANG_CAP).t("Spend 900 gold?").s(kTidecoat));
        EXPECT_EQ(ReadMessenge::idItemUpgrade, kTidecoat);
        auto d = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        ASSERT_TRUE(d);
        EXPECT_EQ(dialogText(), "Spend 900 gold?");
        ASSERT_EQ(d->cmdList.size(), 2);
        EXPECT_EQ(d->cmdList.elementAt(0)->caption, T::chapnhan);
        EXPECT_EQ(d->cmdList.elementAt(1)->caption, T::close);
        clearSent();
        d->cmdList.elementAt(accept ? 0 : 1)->perform();
        // Three filled slots: the costume 700 in category 69, then chips 44 and 45 in category 04.
        // The text of the question plays no part in the bytes.
        EXPECT_EQ(sent(),
                  accept ? std::vector<std::string>{"02 03 02 BC 69 00 2C 04 00 2D 04"} : std::vector<std::string>{});
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }
}

TEST_F(SkinUpgradeTest, EachResultFliesTheStonesThenShowsTheTextAndAsksForTheCostumeBack) {
    struct Case {
        const char* name;
        int8_t code;
        // Ticks the automatic box before the result arrives. The manual rows leave it off, so the
        // third row is the one that shows a success clearing it.
        bool autoOn;
    };
    for (const Case& c :
         std::vector<Case>{{"success", 0, false}, {"failure", 1, false}, {"automatic success", 0, true}}) {
        SCOPED_TRACE(c.name);
        resetWorkshop();
        openWithTwoChips();
        SU::isClickUpgradeSkinToSucess = c.autoOn;
        deliver(kSkin, Wire().b(SM::ACTION_SUCC).b(c.code).s(0).b(0).t("The forge has spoken"));
        // Code 0 starts step 1 and code 1 starts step 2; both run back to step 0.
        EXPECT_EQ(screen().Step, c.code == 0 ? 1 : 2);
        EXPECT_FALSE(SU::isClickUpgradeSkinToSucess) << "a success ends the automatic mode";
        clearSent();
        // The stones leave one after another. Five frames are enough for the chip in slot 2 to be
        // marked as removed, but not for the one in slot 3.
        tick(5);
        EXPECT_TRUE(SU::slot(2)->isRemove) << "the first chip flew";
        EXPECT_FALSE(SU::slot(3)->isRemove);
        const int frames = runToRest();
        EXPECT_GT(frames, 20);
        EXPECT_EQ(screen().Step, 0);
        EXPECT_EQ(screen().indexStep, 1);
        EXPECT_EQ(dialogText(), "The forge has spoken");
        // Only the costume is asked for again after a manual attempt; the chips are not.
        EXPECT_EQ(sent(), std::vector<std::string>{"01 69 02 BC 00 01"});
        EXPECT_EQ(slotIds(), std::vector<int>(6, -1)) << "the server's replies fill the slots again";
        CanvasScreens::currentDialog = nullptr;
    }
}

TEST_F(SkinUpgradeTest, TheAutomaticModeRepeatsAfterTheDelayUntilASuccess) {
    struct Delay {
        int percent, ms;
    };
    // The delay shrinks as percent grows, in line with 800 * 100 / (100 + percent): 50 gives 80000
    // / 150 = 533 with the fraction cut off.
    for (const Delay d : {Delay{0, 800}, Delay{100, 400}, Delay{300, 200}, Delay{50, 533}}) {
        CanvasDisplay::percent = d.percent;
        EXPECT_EQ(SK::repeatDelay(), d.ms) << d.percent;
    }
    CanvasDisplay::percent = 0;

    openWithTwoChips();
    SU::isClickUpgradeSkinToSucess = true;
    // The first failure has to contain the T::upgradeFail text for the automatic mode to carry on,
    // so the message is built from that constant to match in whichever language is loaded.
    const std::string missed = "The seams " + T::upgradeFail;
    deliver(kSkin, Wire().b(SM::ACTION_SUCC).b(1).s(0).b(0).t(missed));
    EXPECT_TRUE(SU::isContinueUpgradeSkin);
    clearSent();
    ASSERT_GT(runToRest(), 0);
    EXPECT_FALSE(CanvasScreens::currentDialog) << "the mode goes on without the text";
    // In automatic mode the saved chips are asked for as well as the costume, each for the slot it
    // had before: 44 for slot 2, 45 for slot 3.
    EXPECT_EQ(sent(), (std::vector<std::string>{"01 69 02 BC 00 01", "01 04 00 2C 02 01", "01 04 00 2D 03 01"}));
    EXPECT_TRUE(SU::isNextStepUpgradeSkin);
    // The server puts them back.
    place(F, kTidecoat, 0, 0);
    place(P, kEmber, 10, 2);
    place(P, kMoss, 15, 3);
    clearSent();
    // One millisecond short of the 800 that apply at percent 0, so nothing may go out yet; the
    // next millisecond reaches the limit and sends the attempt.
    now += 799;
    tick();
    EXPECT_TRUE(sent().empty());
    now += 1;
    tick();
    EXPECT_EQ(sent(), std::vector<std::string>{"02 03 02 BC 69 00 2C 04 00 2D 04"});
    EXPECT_FALSE(SU::isNextStepUpgradeSkin);
    clearSent();
    tick(3);
    EXPECT_TRUE(sent().empty()) << "one repeat per failure";

    // A later failure keeps going even without the word; a success stops and shows its text.
    deliver(kSkin, Wire().b(SM::ACTION_SUCC).b(1).s(0).b(0).t("Torn"));
    ASSERT_GT(runToRest(), 0);
    EXPECT_TRUE(SU::isNextStepUpgradeSkin);
    now += 800;
    tick();
    deliver(kSkin, Wire().b(SM::ACTION_SUCC).b(0).s(0).b(0).t("Gleaming"));
    ASSERT_GT(runToRest(), 0);
    EXPECT_FALSE(SU::isClickUpgradeSkinToSucess);
    EXPECT_FALSE(SU::isNextStepUpgradeSkin);
    EXPECT_EQ(dialogText(), "Gleaming");
}

TEST_F(SkinUpgradeTest, TheAutomaticModeStops) {
    // Each act starts with the box ticked and two chips placed, and ends with the sequence at
    // rest. boxTicked is the state of the box expected afterwards.
    struct Case {
        const char* name;
        std::function<void()> act;
        bool boxTicked;
        std::string dialog;
    };
    const std::string missed = "The seams " + T::upgradeFail;
    auto fail = [this](const std::string& text) {
        deliver(kSkin, Wire().b(SM::ACTION_SUCC).b(1).s(0).b(0).t(text));
        ASSERT_GT(runToRest(), 0);
    };
    const std::vector<Case> cases = {
        {"the second chip ran out",
         [&] {
             // The chip still lies in its slot and in the workshop's list; taking it from the bag
             // alone is enough to stop the mode and name it in the dialog.
             bagDrop(P, kMoss);
             fail(missed);
         },
         false, "Moss Chip" + T::notEnoughItemUpgradeSkin},
        {"a stack of none is run out too",
         [&] {
             // The stack stays in the bag with a count of 0, so finding a stack is not enough: its
             // count has to be looked at too.
             MainItem::getItemVec(P, kEmber, *Player::vecInventory)->numPotion = 0;
             fail(missed);
         },
         false, "Ember Chip" + T::notEnoughItemUpgradeSkin},
        {"a potion of the dust's id does not stand in for the dust",
         [&] {
             // The bag then holds nine potions with the dust's id but no dust. The search must
             // match the category as well as the id, or the mode would carry on.
             place(M, kDust, 0, 1);
             bagDrop(M, kDust);
             bagAdd(P, kDust, 9);
             fail(missed);
         },
         false, "Twinning Dust" + T::notEnoughItemUpgradeSkin},
        {"a first failure without the word ends like a manual one", [&] { fail("Torn"); }, true, "Torn"},
        {"the box tapped during the flights",
         [&] {
             // The result has already set the mode to continue when the box is tapped three frames
             // later, so the box must be looked at again when the sequence ends.
             deliver(kSkin, Wire().b(SM::ACTION_SUCC).b(1).s(0).b(0).t(missed));
             tick(3);
             tap(screen().xCheckBoxSkin, screen().yCheckBoxSkin - 5);
             EXPECT_FALSE(SU::isClickUpgradeSkinToSucess);
             ASSERT_GT(runToRest(), 0);
         },
         false, missed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetWorkshop();
        CanvasScreens::currentDialog = nullptr;
        // Rows drop or empty stacks, so the bag is rebuilt for each one; resetWorkshop does not
        // touch it.
        Player::vecInventory->removeAllElements();
        for (int16_t id : {kEmber, kMoss, kBrine, kAsh, kCoral}) bagAdd(P, id, 2);
        bagAdd(M, kDust, 6);
        openWithTwoChips();
        // The box's place is known once painted.
        testsupport::RecordingGraphics g;
        screen().paint(g);
        SU::isClickUpgradeSkinToSucess = true;
        clearSent();
        c.act();
        EXPECT_EQ(SU::isClickUpgradeSkinToSucess, c.boxTicked);
        EXPECT_FALSE(SU::isContinueUpgradeSkin);
        EXPECT_FALSE(SU::isNextStepUpgradeSkin);
        EXPECT_EQ(dialogText(), c.dialog);
        EXPECT_EQ(slotIds(), std::vector<int>(6, -1));
        EXPECT_EQ(sent(), std::vector<std::string>{"01 69 02 BC 00 01"}) << "only the costume is asked back";
        // Leftover saved slots could be asked for again by a later run, so every way of stopping
        // must also clear them.
        for (const auto& saved : SU::mItemUpgradeSaveTemp) EXPECT_FALSE(saved);
    }
}

TEST_F(SkinUpgradeTest, ClosingStopsTheAutomaticModeAndReturnsToTheGame) {
    openWithTwoChips();
    SU::isClickUpgradeSkinToSucess = true;
    SU::isContinueUpgradeSkin = true;
    SU::isNextStepUpgradeSkin = true;
    SU::mItemUpgradeSaveTemp[2] = SU::slot(2);
    screen().cmdClose->perform();
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_FALSE(SU::isClickUpgradeSkinToSucess || SU::isContinueUpgradeSkin || SU::isNextStepUpgradeSkin);
    EXPECT_FALSE(SU::mItemUpgradeSaveTemp[2]);
    EXPECT_TRUE(SK::instance) << "the workshop stays for the server's next message";

    // With the box unticked closing stops nothing: the saved slots stay.
    screen().Show(CanvasScreens::gameScr);
    // The first close cleared this entry, so it is filled again to give the second close something
    // it could wrongly remove.
    SU::mItemUpgradeSaveTemp[2] = SU::slot(2);
    ASSERT_TRUE(SU::mItemUpgradeSaveTemp[2]);
    screen().cmdClose->perform();
    EXPECT_TRUE(SU::mItemUpgradeSaveTemp[2]);
}

TEST_F(SkinUpgradeTest, TapsSelectInEitherGridThenPutIn) {
    open();
    auto& s = screen();
    // The middle of the second cell in the upper grid's first row; the lower point is the middle
    // of the first cell in the lower grid.
    const int upperX = s.xInven + s.wItem + s.wItem / 2, upperY = s.yInven + s.wItem / 2;
    const int lowerX = s.xInven + s.wItem / 2, lowerY = s.yInven2 + s.wItem / 2;
    clearSent();
    tap(upperX, upperY);
    EXPECT_EQ(s.IdSelect, 1);
    EXPECT_EQ(s.itemCur->ID, kGullCloak);
    EXPECT_TRUE(sent().empty());
    // The first tap changed the selection and sent nothing. A second tap on the same cell runs its
    // command, here putting costume 701 into slot 0.
    tap(upperX, upperY);
    EXPECT_EQ(sent(), std::vector<std::string>{"01 69 02 BD 00 01"});

    place(F, kGullCloak, 0, 0);
    tap(lowerX, lowerY);
    EXPECT_EQ(s.IdSelect, -1);
    EXPECT_EQ(s.idSelect2, 0);
    EXPECT_EQ(s.itemCur->ID, kEmber);
    place(P, kEmber, 10, 2);
    // Nothing was tapped in between: the server's reply alone has to turn the button from put in
    // to take out, or the next tap would send the wrong request.
    EXPECT_EQ(s.cmdBovao->caption, T::layra) << "a chip in a slot is offered for taking out";
    clearSent();
    tap(lowerX, lowerY);
    EXPECT_EQ(sent(), std::vector<std::string>{"01 04 00 2C 02 00"});

    // Past the listed costumes: nothing is selected.
    tap(s.xInven + s.wInven - 2, s.yInven + s.hInven - 2);
    // The point lies inside the upper grid but in a cell beyond the two costumes, so it clears the
    // selection in both grids and the current item.
    EXPECT_EQ(s.IdSelect, -1);
    EXPECT_EQ(s.idSelect2, -1);
    EXPECT_FALSE(s.itemCur);

    // While a step runs only the box takes taps.
    s.Step = 2;
    tap(upperX, upperY);
    EXPECT_EQ(s.IdSelect, -1);
}

TEST_F(SkinUpgradeTest, KeysWalkBothGridsAsOne) {
    // Set before the opening is delivered, so that the screen is built for keys.
    CanvasDisplay::isTouch = false;
    // Eight of each: with six a row, both grids have a full row and a short one.
    deliver(kSkin, numberedOpening(8, 8));
    ASSERT_TRUE(SK::instance);
    auto& s = screen();
    ASSERT_EQ(s.maxNumItemW, 6);
    struct Case {
        const char* name;
        // Start and end are given as a pair of costume index and chip index, of which exactly one
        // is -1.
        int from, from2;
        int dir;  // 0 left, 1 up, 2 right, 3 down
        int to, to2;
    };
    // With six a row, items 0 to 5 fill the first row and 6 and 7 the second. Down from costume 1
    // gives 1 + 6 = 7, and down again enters the chips at 0. Going up from chip 2 lands on the
    // last costume, 7, whatever the column.
    const std::vector<Case> cases = {
        {"right along the costumes", 0, -1, 2, 1, -1},
        {"right stops at the last costume", 7, -1, 2, 7, -1},
        {"left stops at the first", 0, -1, 0, 0, -1},
        {"down a row of costumes", 1, -1, 3, 7, -1},
        {"down from the costumes' last row to the first chip", 7, -1, 3, -1, 0},
        {"down a row of chips", -1, 0, 3, -1, 6},
        {"down stops at the chips' last row", -1, 6, 3, -1, 6},
        {"up a row of chips", -1, 6, 1, -1, 0},
        {"up from the chips' first row to the last costume", -1, 2, 1, 7, -1},
        {"up a row of costumes", 7, -1, 1, 1, -1},
        {"up from the costumes' first row stays", 1, -1, 1, 1, -1},
        {"right along the chips stops at the last", -1, 7, 2, -1, 7},
        {"left along the chips", -1, 3, 0, -1, 2},
    };
    // Maps the table's direction to its key slot, so 3, down, presses key 8.
    constexpr int kDirSlot[4] = {4, 2, 6, 8};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        s.IdSelect = k.from;
        s.idSelect2 = k.from2;
        MotherCanvas::keyMyHold[kDirSlot[k.dir]] = true;
        s.updatekey();
        // Keys count as held until cleared. Releasing all four keeps one row's press from moving
        // the selection in the next.
        for (int slotKey : kDirSlot) MotherCanvas::keyMyHold[slotKey] = false;
        EXPECT_EQ(s.IdSelect, k.to);
        EXPECT_EQ(s.idSelect2, k.to2);
        const auto want = k.to >= 0 ? SK::vecSkin.elementAt(k.to) : SK::vecDa.elementAt(k.to2);
        EXPECT_EQ(s.itemCur, want);
        EXPECT_EQ(s.center, s.cmdBovao) << "the put-in command is the centre key";
        EXPECT_EQ(s.left, s.cmdUpgrade);
        EXPECT_EQ(s.right, s.cmdMenu);
    }
}

TEST_F(SkinUpgradeTest, TheGridsAndTheRingFitThePanelAtEachSize) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{320, 240}, Size{640, 360}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        // The screen size must be set before measure and before the screen object is built,
        // because the layout checked below depends on it.
        canvasfake::setScreen(size.w, size.h);
        measure();
        frame = std::make_unique<tabtest::HeadlessFrame>(size.w, size.h);
        SK::ItemList skins, stones;
        // Items that paint one plain colour each, so that boxOf can find where a cell's content
        // was drawn by looking for that colour.
        skins.addElement(std::make_shared<tabtest::ColourItem>(0x20C040, 1));
        stones.addElement(std::make_shared<tabtest::ColourItem>(0xC02080, 2));
        // Built directly instead of by a message, as these test items cannot come from message
        // bytes; instance is then set by hand.
        auto s = std::make_shared<SK>(SU::KIND_SKIN, -1, skins, stones);
        SK::instance = s;
        s->Show(CanvasScreens::gameScr);
        // Slot 1 straight above the centre, all six inside the panel right of the grids.
        EXPECT_EQ(s->posUp[1][0], s->posUp[0][0]);
        EXPECT_LT(s->posUp[1][1], s->posUp[0][1]);
        for (const auto& p : s->posUp) {
            EXPECT_GE(p[0], s->xInven + s->wInven);
            EXPECT_LE(p[0] + s->wItem, s->x + s->w);
        }
        EXPECT_GT(s->yInven2, s->yInven + s->hInven) << "the lower grid starts below the upper one";
        // Both grids have the height hInven, so the lower one must end inside the panel.
        EXPECT_LE(s->yInven2 + s->hInven, s->y + s->h);

        paint();
        const auto costumeBox = boxOf(0x20C040);
        const auto stoneBox = boxOf(0xC02080);
        ASSERT_FALSE(costumeBox.empty());
        ASSERT_FALSE(stoneBox.empty());
        // An item's picture starts three pixels inside its cell, in both directions and in both
        // grids.
        EXPECT_EQ(costumeBox.x0, s->xInven + 3);
        EXPECT_EQ(costumeBox.y0, s->yInven + 3);
        EXPECT_EQ(stoneBox.x0, s->xInven + 3);
        EXPECT_EQ(stoneBox.y0, s->yInven2 + 3);
        // The selected costume's white frame, inset by one.
        EXPECT_TRUE(shows(s->xInven + 1, s->yInven + s->wItem / 2, 0xFFFFFF));

        // While a step runs the grids are covered.
        s->Step = 1;
        // The items are still in the lists; their colours must vanish because the grids are
        // covered while a step runs.
        paint();
        EXPECT_TRUE(boxOf(0x20C040).empty());
        EXPECT_TRUE(boxOf(0xC02080).empty());
        // The screen is let go before the next size is set, so that the second round lays out a
        // new one instead of reusing this layout.
        s->lastScreen.reset();
        SK::instance = nullptr;
        CanvasScreens::gameScr->Show();
    }
    // Puts back the fixture's usual size, which the loop changed for the whole process.
    canvasfake::setScreen(kW, kH);
}

}  // namespace
