/*
 * Drives the two fruit workshops, one for skills and one for items, with server messages,
 * commands, taps and keys, and checks the slots, screens, texts and bytes that result. Incoming
 * messages share one command and begin with an op byte; they act on static state, namely the open
 * SF and SplitScreen instances, the slots reached through SU, and the Player's skill list and bag.
 * That state outlives a test, so the loops that open workshops reset the workshop part before each
 * round, and teardown clears it again. Requests are compared as hex from a movable mark, so a
 * check sees just what was sent since the last clear. A result message starts a step sequence,
 * which the tests tick frame by frame until the step is back at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "items/MainItem.h"
#include "items/Skill_Info.h"
#include "net/Cmd_Message.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "support/CanvasFakes.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/MainDialog.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/FruitMessages.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/ScreenUpgradeSkillFruit.h"
#include "workshop/SplitScreen.h"
#include "world/CharMessages.h"
#include "world/Player.h"
#include "workshop/WorkshopTestSupport.h"

namespace {

using requests::deliver;
using requests::hexOf;
using requests::Wire;
using FM = FruitMessages;
using SF = ScreenUpgradeSkillFruit;
using SU = ScreenUpgrade;
using testsupport::LogCapture;
using Level = LogCapture::Level;

// Replies are delivered and requests are read back under this same command; the first byte of the
// body is the op that tells them apart.
constexpr int8_t kFruit = Cmd_Message::FRUIT_UPGRADE;
constexpr int16_t kTide = 55;    // an active skill, fruit level 2
constexpr int16_t kChant = 56;   // a support skill: not listed
constexpr int16_t kLocked = 57;  // an active skill not learnt yet: not listed
constexpr int16_t kGull = 58;    // an active skill
constexpr int16_t kBlade = 501;  // equipment in the bag
constexpr int16_t kSeed = 30;    // a material in the bag
constexpr int16_t kBrine = 31;   // a material in the bag

// Builds a skill record with just the fields these tests read. The icon is derived from the id, so
// a slot check can tell the two apart: id 55 gets icon 7. A levelNeeded of -1 stands for a skill
// not learnt yet, while 0 and 1 both count as learnt.
std::shared_ptr<Skill_Info> skill(int16_t id, int8_t type, int8_t levelNeeded, const std::string& name) {
    auto s = std::make_shared<Skill_Info>();
    s->ID = id;
    s->idIcon = static_cast<int16_t>(id - 48);
    s->typeSkill = type;
    s->Lv_RQ = levelNeeded;
    s->name = name;
    return s;
}

// Gives each test a player with four skills and three bag items, no open workshop and the game
// screen in front. Player and the workshops are static, so what SetUp changes there has to be
// undone in TearDown or it would leak into the next test.
class FruitWorkshopTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        CRes::loadSinCos();
        testsupport::installMessageModules();
        CanvasDisplay::isTouch = true;
        resetWorkshops();
        savedCapacity_ = Player::maxInventory;
        Player::maxInventory = 20;
        tide = skill(kTide, Skill_Info::SKILL_ACTIVE, 1, "Tidebreaker");
        // These values come back in later checks: 2 and 15 as the painted "2 + 15%", and the
        // upgrade level 4 as the level of the filled slot.
        tide->LvFruitSkill = 2;
        tide->phanTramFruitSkill = 15;
        tide->LvUpgrade = 4;
        Player::vecListSkill.removeAllElements();
        // The support skill and the locked one sit between the two listed skills on purpose of the
        // row checks: Gullwing Cut is index 3 in the player's list but row 1 in the workshop, so
        // mixing up the two indexes shows.
        for (const auto& s : {tide, skill(kChant, Skill_Info::SKILL_BUFF, 1, "Harbour Chant"),
                              skill(kLocked, Skill_Info::SKILL_ACTIVE, -1, "Undertow"),
                              skill(kGull, Skill_Info::SKILL_ACTIVE, 0, "Gullwing Cut")})
            Player::vecListSkill.addElement(s);
        // The arguments are category, id, icon, count, colour and level, as the slot checks for
        // ops 9 and 14 read them back. The counts in the bag, 1, 9 and 3, differ from those the
        // messages send for the same items, so a slot that took its count from the bag would fail.
        blade = std::make_shared<MainItem>(3, kBlade, 10, 1, 4, 6);
        blade->name = "Reef Sabre";
        seed = std::make_shared<MainItem>(7, kSeed, 70, 9, 2, 0);
        brine = std::make_shared<MainItem>(7, kBrine, 71, 3, 2, 0);
        Player::vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
        for (const auto& i : {blade, seed, brine}) Player::vecInventory->addElement(i);
    }
    void TearDown() override {
        // The link to the screen underneath is released while the instances can still be reached;
        // resetWorkshops clears them just after.
        for (MainScreen* s :
             std::vector<MainScreen*>{SF::instance.get(), SU::instance.get(), SplitScreen::instance.get()})
            if (s) s->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        resetWorkshops();
        Player::vecListSkill.removeAllElements();
        Player::vecInventory = nullptr;
        Player::maxInventory = savedCapacity_;
        TabFixture::TearDown();
    }
    // Returns the workshop state to nothing open. The game screen is shown last so that a workshop
    // opened next finds it as the current screen and keeps it as lastScreen.
    static void resetWorkshops() {
        SF::resetStatics();
        SplitScreen::resetStatics();
        SU::resetStatics();
        ReadMessenge::resetStatics();
        CanvasScreens::currentDialog = nullptr;
        if (CanvasScreens::gameScr) CanvasScreens::gameScr->Show();
    }

    // Dereferences the static instance, so a workshop must be open. A reference kept from here
    // goes stale once op 8 or a reset replaces the instance.
    static SF& fruit() { return *SF::instance; }
    static void openFruit() { deliver(kFruit, Wire().b(FM::RE_FRUIT_SKILL_OPEN)); }
    std::vector<std::string> sentOn(int8_t command) const { return workshoptest::sentSince(requests, mark_, command); }
    // Nothing is erased from the capture; the mark moves to its end, and sentOn skips what lies
    // before it.
    void clearSent() { mark_ = requests.sent().size(); }
    static std::string dialogText() { return workshoptest::dialogText(); }
    // Frames until the step is back at 0; a sequence that never ends fails the case.
    int runToIdle(const ScreenUpgrade& s, std::vector<int>* steps = nullptr) {
        int frames = 0;
        // The limit of 1000 frames keeps a stuck sequence from hanging the run. If the step is
        // already 0, the loop does not run and steps stays empty, so a caller that reads its last
        // entry must have started a sequence first.
        while (s.Step != 0 && frames < 1000) {
            tick();
            ++frames;
            // Records a step only when it changes, after the tick. The step the sequence started
            // in is therefore listed only if it lasts past the first frame.
            if (steps && (steps->empty() || steps->back() != s.Step)) steps->push_back(s.Step);
        }
        EXPECT_EQ(s.Step, 0) << "the sequence never ended";
        return frames;
    }

    std::shared_ptr<Skill_Info> tide;
    std::shared_ptr<MainItem> blade, seed, brine;

private:
    int savedCapacity_ = 0;
    // Number of captured requests that sentOn leaves out.
    size_t mark_ = 0;
};

// Reduces a list to its ids in list order, so one comparison covers which skills are listed and
// how they are sorted.
std::vector<int16_t> ids(const mVector<std::shared_ptr<Skill_Info>>& skills) {
    std::vector<int16_t> out;
    for (const auto& s : skills) out.push_back(s->ID);
    return out;
}

// Runs one message per table row against a freshly reset state, then checks its effect and whether
// it logged a warning.
TEST_F(FruitWorkshopTest, EachOpOfTheFruitMessageDoesItsPart) {
    // One object fills both slots as a marker. The checks compare pointers, so even a slot
    // rewritten with equal values would count as changed.
    const auto marker = std::make_shared<MainItem>(7, 999, 1, 1, 0, 0);
    const auto withMarks = [marker] {
        // The workshop has to open first, because opening empties the slots and would wipe the
        // markers.
        openFruit();
        SU::mItemUpgrade = {marker, marker};
    };
    const auto openSplit = [] { deliver(kFruit, Wire().b(FM::RE_FRUIT_ITEM_OPEN)); };
    const auto slotsAreMarks = [marker] {
        // A failed ASSERT in these lambdas returns from the lambda alone, so the loop still goes
        // on to the remaining cases.
        ASSERT_EQ(SU::mItemUpgrade.size(), 2u);
        EXPECT_EQ(SU::slot(0), marker);
        EXPECT_EQ(SU::slot(1), marker);
    };
    const auto slotsEmpty = [] {
        // Emptying clears the contents but keeps the layout: two slots must still exist, each
        // holding null.
        ASSERT_EQ(SU::mItemUpgrade.size(), 2u);
        EXPECT_FALSE(SU::slot(0));
        EXPECT_FALSE(SU::slot(1));
    };
    const auto slotIs = [](int i, int8_t category, int16_t id, int16_t icon, int16_t count, int8_t colour,
                           int8_t level) {
        const auto s = SU::slot(i);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->typeObject, category);
        EXPECT_EQ(s->ID, id);
        EXPECT_EQ(s->idIcon, icon);
        EXPECT_EQ(s->numPotion, count);
        EXPECT_EQ(s->colorName, colour);
        EXPECT_EQ(s->LvUpgrade, level);
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        Wire body;
        std::function<void()> check;
        // True where the handler must log exactly one warning for the message; otherwise it must
        // log none. An id that is not found and a body cut short are both expected to pass without
        // this warning.
        bool warns = false;
    };
    // Keeps the replaced workshop alive until the comparison. If it were freed, the new one could
    // be allocated at the same address and the two pointers would compare equal.
    std::shared_ptr<SF> previous;
    const std::vector<Case> cases = {
        {"op 8 opens the skill workshop over the game screen", [] {}, Wire().b(FM::RE_FRUIT_SKILL_OPEN),
         [&] {
             ASSERT_TRUE(SF::instance);
             EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SF::instance));
             EXPECT_EQ(fruit().lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
             EXPECT_EQ(fruit().typeRebuild, SplitScreen::RE_FRUIT_SKILL);
             // The support skill and the one needing level -1 are filtered out, and the others
             // keep the player's order.
             EXPECT_EQ(ids(fruit().vecSkill), (std::vector<int16_t>{kTide, kGull}));
             slotsEmpty();
         }},
        {"a second op 8 replaces the open workshop with empty slots",
         [&] {
             withMarks();
             previous = SF::instance;
         },
         Wire().b(FM::RE_FRUIT_SKILL_OPEN),
         [&] {
             EXPECT_NE(SF::instance, previous);
             slotsEmpty();
         }},
        {"op 9 puts the player's skill in", withMarks, Wire().b(FM::RE_FRUIT_SKILL_SET).b(0).s(kTide).b(104).s(1),
         [&] { slotIs(0, 104, kTide, kTide - 48, 1, 0, 4); }},
        {"op 9 for a skill the player lacks leaves the slot", withMarks,
         Wire().b(FM::RE_FRUIT_SKILL_SET).b(0).s(77).b(104).s(1), slotsAreMarks},
        {"op 9 of a bag category copies the bag item", withMarks,
         Wire().b(FM::RE_FRUIT_SKILL_SET).b(1).s(kSeed).b(7).s(2), [&] { slotIs(1, 7, kSeed, 70, 2, 5, 0); }},
        {"op 9 naming a slot below 0 ends the message", withMarks,
         Wire().b(FM::RE_FRUIT_SKILL_SET).b(-1).s(kTide).b(104).s(1), slotsAreMarks, true},
        {"op 9 cut short changes nothing", withMarks, Wire().b(FM::RE_FRUIT_SKILL_SET).b(0).s(kTide), slotsAreMarks},
        {"op 14 copies equipment with its rarity colour and level", withMarks,
         Wire().b(FM::RE_FRUIT_ITEM_SET).b(1).s(kBlade).b(3).s(2), [&] { slotIs(1, 3, kBlade, 10, 2, 4, 6); }},
        {"op 14 shows other categories in colour 5", withMarks,
         Wire().b(FM::RE_FRUIT_ITEM_SET).b(0).s(kBrine).b(7).s(3), [&] { slotIs(0, 7, kBrine, 71, 3, 5, 0); }},
        {"op 14 for an item the bag lacks leaves the slot", withMarks,
         Wire().b(FM::RE_FRUIT_ITEM_SET).b(0).s(kBlade).b(7).s(1), slotsAreMarks},
        {"op 14 naming a slot past the layout ends the message", withMarks,
         Wire().b(FM::RE_FRUIT_ITEM_SET).b(2).s(kSeed).b(7).s(1), slotsAreMarks, true},
        {"op 14 naming slot 127 ends the message", withMarks, Wire().b(FM::RE_FRUIT_ITEM_SET).b(127).s(kSeed).b(7).s(1),
         slotsAreMarks, true},
        {"op 10 empties every slot", withMarks, Wire().b(FM::RE_FRUIT_SKILL_REMOVE), slotsEmpty},
        {"op 15 empties every slot", withMarks, Wire().b(FM::RE_FRUIT_ITEM_REMOVE), slotsEmpty},
        {"op 11 shows the error text", openFruit, Wire().b(FM::RE_FRUIT_SKILL_ERROR).t("The fruit resists"),
         [] { EXPECT_EQ(dialogText(), "The fruit resists"); }},
        {"op 16 shows the error text", openSplit, Wire().b(FM::RE_FRUIT_ITEM_ERROR).t("No seed to set"),
         [] { EXPECT_EQ(dialogText(), "No seed to set"); }},
        {"op 12 success starts the socket sequence at step 1", openFruit,
         Wire().b(FM::RE_FRUIT_SKILL_OK_KHAM).b(1).t("Ripened"),
         [] {
             // Success enters the sequence at step 1 and failure at step 3. The server's text is
             // stored now and appears in the dialog once the sequence has ended.
             EXPECT_EQ(fruit().Step, 1);
             EXPECT_EQ(fruit().showServer, "Ripened");
         }},
        {"op 12 failure starts it at step 3", openFruit, Wire().b(FM::RE_FRUIT_SKILL_OK_KHAM).b(0).t("Withered"),
         [] { EXPECT_EQ(fruit().Step, 3); }},
        {"op 12 without the skill workshop is dropped", [] {}, Wire().b(FM::RE_FRUIT_SKILL_OK_KHAM).b(1).t("Ripened"),
         [] {
             EXPECT_FALSE(SF::instance);
             EXPECT_FALSE(CanvasScreens::currentDialog);
         },
         true},
        {"op 13 opens the fruit-item workshop over the game screen", [] {}, Wire().b(FM::RE_FRUIT_ITEM_OPEN),
         [] {
             ASSERT_TRUE(SplitScreen::instance);
             EXPECT_EQ(SplitScreen::instance->typeRebuild, SplitScreen::RE_FRUIT_CHEST);
             EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SplitScreen::instance));
         }},
        {"op 17 success starts step 1", openSplit, Wire().b(FM::RE_FRUIT_ITEM_OK_KHAM).b(1).t("Set"),
         [] {
             // The item workshop follows the same rule. Its failure case sends 2 rather than 0, so
             // a result other than 1 must also lead to step 3.
             EXPECT_EQ(SplitScreen::instance->Step, 1);
             EXPECT_EQ(SplitScreen::instance->showServer, "Set");
         }},
        {"op 17 failure starts step 3", openSplit, Wire().b(FM::RE_FRUIT_ITEM_OK_KHAM).b(2).t("Cracked"),
         [] { EXPECT_EQ(SplitScreen::instance->Step, 3); }},
        {"op 17 with a split screen of another kind is dropped",
         [] { SplitScreen::instance = std::make_shared<SplitScreen>(SplitScreen::RE_SPLIT, -1); },
         Wire().b(FM::RE_FRUIT_ITEM_OK_KHAM).b(1).t("Set"),
         [] {
             // A SplitScreen does exist here, but of kind RE_SPLIT. The handler has to look at
             // typeRebuild as well as at the pointer, or another workshop would start playing a
             // fruit result.
             EXPECT_EQ(SplitScreen::instance->Step, 0);
             EXPECT_TRUE(SplitScreen::instance->showServer.empty());
         },
         true},
        {"op 19 sets the fruit-item rate", openSplit, Wire().b(FM::RE_FRUIT_ITEM_TI_LE).b(35),
         [] { EXPECT_EQ(SplitScreen::instance->tile, 35); }},
        {"op 19 without the fruit-item workshop is dropped", [] {}, Wire().b(FM::RE_FRUIT_ITEM_TI_LE).b(35),
         [] { EXPECT_FALSE(SplitScreen::instance); }, true},
        {"op 18 changes nothing", withMarks, Wire().b(FM::RE_FRUIT_SKILL_TI_LE).b(80), slotsAreMarks},
        {"op 7 changes nothing", withMarks, Wire().b(7).b(0).s(kTide).b(104).s(1), slotsAreMarks},
        {"op 22 changes nothing", withMarks, Wire().b(22).b(0).s(kTide).b(104).s(1), slotsAreMarks},
        {"op -9 changes nothing", withMarks, Wire().b(-9), slotsAreMarks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetWorkshops();
        c.before();
        // Created after the setup step, so that only warnings from the message under test are
        // counted.
        LogCapture log;
        deliver(kFruit, c.body);
        c.check();
        EXPECT_EQ(log.count(Level::Warning, "Fruit message op"), c.warns ? 1 : 0);
        // Releases the link to the screen underneath before the next round's reset drops the
        // instances.
        for (MainScreen* s : std::vector<MainScreen*>{SF::instance.get(), SplitScreen::instance.get()})
            if (s) s->lastScreen.reset();
    }
}

// Follows one whole round for success and for failure: put in, server fills the slots, start,
// result, closing pause, then the automatic put-in of the same skill.
TEST_F(FruitWorkshopTest, ASkillStepRunsFromPutInToTheRefreshedListAndEndsInStepZero) {
    struct Case {
        int8_t result;
        const char* text;
    };
    for (const Case c : {Case{1, "The fruit took"}, Case{0, "The fruit fell away"}}) {
        SCOPED_TRACE(c.text);
        resetWorkshops();
        // The list is rebuilt before opening because the second round would otherwise find the
        // fresh record left by the first. With one skill in it, row 0 is the one that put-in
        // sends.
        Player::vecListSkill.removeAllElements();
        Player::vecListSkill.addElement(tide);
        openFruit();
        clearSent();
        fruit().cmdBovao->perform();
        // Op 9, then id 55 as 00 37, then category 104 as 68. The last byte is 00 for a put-in by
        // the player.
        EXPECT_EQ(sentOn(kFruit), std::vector<std::string>{"09 00 37 68 00 00"});
        deliver(kFruit, Wire().b(FM::RE_FRUIT_SKILL_SET).b(0).s(kTide).b(104).s(1));
        deliver(kFruit, Wire().b(FM::RE_FRUIT_ITEM_SET).b(1).s(kSeed).b(7).s(1));
        clearSent();
        fruit().cmdUpgrade->perform();
        // The start request has the same layout under op 12, written 0C, and names the skill held
        // in slot 0.
        EXPECT_EQ(sentOn(kFruit), std::vector<std::string>{"0C 00 37 68 00 00"});

        // The server's fresh skill record carries the new fruit level before the answer.
        auto fresh = skill(kTide, Skill_Info::SKILL_ACTIVE, 1, "Tidebreaker");
        // Both outcomes differ from the old record of level 2 and 15%: success gives 3 and 0%,
        // failure 2 and 40%. A list still showing the old object would fail in either round.
        fresh->LvFruitSkill = c.result == 1 ? 3 : 2;
        fresh->phanTramFruitSkill = c.result == 1 ? 0 : 40;
        Player::vecListSkill.removeAllElements();
        Player::vecListSkill.addElement(fresh);

        deliver(kFruit, Wire().b(FM::RE_FRUIT_SKILL_OK_KHAM).b(c.result).t(c.text));
        // Cleared before the frames run, so the request checked below is the one the sequence
        // sends by itself.
        clearSent();
        std::vector<int> steps;
        runToIdle(fruit(), &steps);
        EXPECT_EQ(steps.back(), 0);
        EXPECT_NE(std::find(steps.begin(), steps.end(), 2), steps.end()) << "the closing pause ran";
        EXPECT_EQ(dialogText(), c.text);
        // The skill is put in again and both slots wait for the server.
        EXPECT_EQ(sentOn(kFruit), std::vector<std::string>{"09 00 37 68 00 01"});
        EXPECT_FALSE(SU::slot(0));
        EXPECT_FALSE(SU::slot(1));
        const auto& listed = fruit().vecSkill.elementAt(0);
        EXPECT_EQ(listed->LvFruitSkill, fresh->LvFruitSkill);
        EXPECT_EQ(listed->phanTramFruitSkill, fresh->phanTramFruitSkill);
        fruit().lastScreen.reset();
    }
}

// The item workshop's counterpart: for either result the sequence must come to rest and then show
// the text that came with it.
TEST_F(FruitWorkshopTest, TheFruitItemResultEndsInStepZeroWithTheServersText) {
    for (const int8_t result : {int8_t{1}, int8_t{0}}) {
        SCOPED_TRACE(static_cast<int>(result));
        resetWorkshops();
        deliver(kFruit, Wire().b(FM::RE_FRUIT_ITEM_OPEN));
        ASSERT_TRUE(SplitScreen::instance);
        deliver(kFruit, Wire().b(FM::RE_FRUIT_ITEM_SET).b(0).s(kBlade).b(3).s(1));
        deliver(kFruit, Wire().b(FM::RE_FRUIT_ITEM_SET).b(1).s(kSeed).b(7).s(1));
        deliver(kFruit, Wire().b(FM::RE_FRUIT_ITEM_OK_KHAM).b(result).t(result == 1 ? "Sealed" : "Spoilt"));
        runToIdle(*SplitScreen::instance);
        EXPECT_EQ(dialogText(), result == 1 ? "Sealed" : "Spoilt");
        SplitScreen::instance->lastScreen.reset();
    }
}

// Calls the commands by index and compares the bytes sent. An empty expected list means the
// command must send nothing, as when no row is selected, the list is empty or slot 0 is empty.
TEST_F(FruitWorkshopTest, TheSkillWorkshopsCommandsSendTheirBytes) {
    struct Case {
        const char* name;
        bool activeSkills;
        int select;
        bool slotFilled;
        int index;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"put in the selected second skill", true, 1, false, SF::CMD_FRUIT_BOVAO, {"09 00 3A 68 00 00"}},
        {"put in with no row selected", true, -1, false, SF::CMD_FRUIT_BOVAO, {}},
        {"put in with no active skills", false, 0, false, SF::CMD_FRUIT_BOVAO, {}},
        {"start with the skill in slot 0", true, 0, true, SF::CMD_FRUIT_UPGRADE, {"0C 00 37 68 00 00"}},
        {"start with slot 0 empty", true, 0, false, SF::CMD_FRUIT_UPGRADE, {}},
        {"close", true, 0, true, SF::CMD_FRUIT_CLOSE, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetWorkshops();
        Player::vecListSkill.removeAllElements();
        // The support skill is in the list in both variants, so "no active skills" means a player
        // who has skills but an empty workshop list.
        Player::vecListSkill.addElement(skill(kChant, Skill_Info::SKILL_BUFF, 1, "Harbour Chant"));
        if (c.activeSkills) {
            Player::vecListSkill.addElement(tide);
            Player::vecListSkill.addElement(skill(kGull, Skill_Info::SKILL_ACTIVE, 0, "Gullwing Cut"));
        }
        openFruit();
        EXPECT_EQ(fruit().vecSkill.size(), c.activeSkills ? 2 : 0);
        // Set after opening, since each opening creates a new workshop with its own selection.
        fruit().IdSelect = c.select;
        // Fills the slot as the server would, because the put-in command only sends a request and
        // start reads the slot.
        if (c.slotFilled) deliver(kFruit, Wire().b(FM::RE_FRUIT_SKILL_SET).b(0).s(kTide).b(104).s(1));
        clearSent();
        fruit().commandPointer(c.index, 0);
        EXPECT_EQ(sentOn(kFruit), c.sent);
        if (c.index == SF::CMD_FRUIT_CLOSE) {
            EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
        }
        fruit().lastScreen.reset();
    }
}

// A first tap on a row selects it and a second tap on the selected row puts the skill in. Keys
// move the selection without wrapping round.
TEST_F(FruitWorkshopTest, TapsAndKeysPickRowsAndAreIgnoredWhileAResultPlays) {
    openFruit();
    auto& s = fruit();
    s.IdSelect = -1;
    // Row i is painted from y + 25 + i x 34 on; a tap in its middle picks it.
    const int tx = s.x + 20;
    // Gives the middle of a row: with a row height of 34, row 1 spans y + 59 to y + 93 and its
    // middle is y + 76. Row 3 gives y + 144, below the two rows listed.
    const auto rowY = [&s](int i) { return s.y + 25 + i * s.wItemCur + s.wItemCur / 2; };
    clearSent();
    tap(tx, rowY(1));
    EXPECT_EQ(s.IdSelect, 1);
    EXPECT_TRUE(sentOn(kFruit).empty());
    tap(tx, rowY(1));
    EXPECT_EQ(sentOn(kFruit), std::vector<std::string>{"09 00 3A 68 00 00"});
    // Below the last row: nothing is selected; over the list's top edge is the first row.
    tap(tx, rowY(3));
    EXPECT_EQ(s.IdSelect, -1);
    tap(tx, s.y + 8);
    EXPECT_EQ(s.IdSelect, 0);

    struct KeyCase {
        int start;
        int key;
        int want;
    };
    // Key -2 moves down and -1 moves up. Row 1 is the last one, so going down from it or up from
    // row 0 must leave the selection in place.
    for (const KeyCase k : {KeyCase{0, -2, 1}, KeyCase{1, -2, 1}, KeyCase{1, -1, 0}, KeyCase{0, -1, 0}}) {
        SCOPED_TRACE(std::to_string(k.start) + " key " + std::to_string(k.key));
        s.IdSelect = k.start;
        key(k.key);
        EXPECT_EQ(s.IdSelect, k.want);
    }
    // The last key case ends on row 0, and the name shown has to follow the selection.
    EXPECT_EQ(s.marName.text, "Tidebreaker");

    // Sets the step by hand to a point inside a sequence, without playing a result. The final tap
    // hits the row already selected, which would send a put-in if the workshop were idle.
    s.Step = 2;
    s.IdSelect = 0;
    key(-2);
    tap(tx, rowY(1));
    EXPECT_EQ(s.IdSelect, 0);
    clearSent();
    tap(tx, rowY(0));
    EXPECT_TRUE(sentOn(kFruit).empty());
}

TEST_F(FruitWorkshopTest, TheSkillWorkshopPaintsItsListAndAFixedRateAtTwoSizes) {
    loadFonts();
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{320, 240}, Size{640, 360}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        resetWorkshops();
        // The screen size and the frame are set before the workshop opens, so the layout checked
        // below belongs to this size.
        canvasfake::setScreen(size.w, size.h);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.w, size.h);
        // Enough rows to run past the list box.
        for (int i = 0; i < 4; ++i)
            Player::vecListSkill.addElement(
                skill(static_cast<int16_t>(60 + i), Skill_Info::SKILL_ACTIVE, 0, "Spray " + std::to_string(i)));
        openFruit();
        // The rate the server sends does not reach the line.
        deliver(kFruit, Wire().b(FM::RE_FRUIT_SKILL_TI_LE).b(90));
        auto& s = fruit();
        EXPECT_LE(s.w, size.w);
        EXPECT_GE(s.x, 0);
        for (const auto& p : s.posUp) {
            EXPECT_GE(p[0], s.x + s.wInven) << "slots right of the list";
            EXPECT_LE(p[0] + s.wItem, s.x + s.w);
        }

        // The selected row's fill, inside the list's clip however far down the row lies.
        s.IdSelect = 4;
        paint();
        const auto fill = boxOf(0xE0C088);
        // The fill must not be empty: row 4 may be cut off by the clip but has to be partly
        // visible at both sizes, or the bounds below would prove nothing.
        ASSERT_FALSE(fill.empty());
        EXPECT_GE(fill.x0, s.x + s.miniItem + 2);
        EXPECT_GE(fill.y0, s.y + 25 + 4 * s.wItemCur + 2);
        EXPECT_LE(fill.y1, s.y + 22 + s.hInven - s.miniItem + 3 - 1) << "clipped at the list's foot";

        // A second paint into a recorder collects the drawn strings, which the pixel check above
        // cannot tell apart.
        testsupport::RecordingGraphics g;
        s.paint(g);
        const auto texts = g.textList();
        const auto has = [&texts](const std::string& t) {
            return std::find(texts.begin(), texts.end(), t) != texts.end();
        };
        // The line stays at 50% although the server has just sent 90. The match is on the whole
        // string, so a different number would not pass.
        EXPECT_TRUE(has(T::tile + "50%"));
        EXPECT_TRUE(has(T::upgradeFruitSkill));
        EXPECT_TRUE(has("Tidebreaker"));
        // Row 4 is selected, yet the level of Tidebreaker is expected, so this text belongs to its
        // row and does not depend on the selection.
        EXPECT_TRUE(has(T::lvFruit + "2 + 15%"));
        EXPECT_FALSE(has("Harbour Chant")) << "support skills are not listed";
        s.lastScreen.reset();
        // Takes the four extra skills off the end again, because resetWorkshops leaves the
        // player's list alone and the next size would start with them still there.
        for (int i = 0; i < 4; ++i) Player::vecListSkill.removeElementAt(Player::vecListSkill.size() - 1);
    }
    // Puts back the fixture's usual screen size and a frame to match, as the size set above is
    // shared state.
    canvasfake::setScreen(kW, kH);
    frame = std::make_unique<tabtest::HeadlessFrame>(kW, kH);
}

TEST_F(FruitWorkshopTest, ACharacterResetDropsTheSkillWorkshop) {
    openFruit();
    ASSERT_TRUE(SF::instance);
    // Has to come before the reset, since fruit() has no instance to reach afterwards.
    fruit().lastScreen.reset();
    CharMessages::resetPlayer();
    EXPECT_FALSE(SF::instance);
}

}  // namespace
