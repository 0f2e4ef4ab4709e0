/*
 * Checks the item join screen from recipe to result: parsing, counts, layout, buttons, keys,
 * animation and painting. The helpers build message bodies, and the fixture registers material
 * templates that the screen looks up by id. A recipe's first entry is the result and the others
 * are its ingredients, an order shared by mItem and posItem. The screen moves from STEP_CHOOSE
 * through STEP_FLY to STEP_DONE, and the next recipe returns it to choosing. The screen instance,
 * the template table and the current dialog are static, so teardown clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "effects/Effect_End.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "support/CanvasFakes.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/TField.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/JoinMessages.h"
#include "workshop/ScreenJoinItem.h"
#include "workshop/WorkshopSubsystem.h"
#include "workshop/WorkshopTestSupport.h"

// The item join screen driven through the real dispatcher: the split message's join type
// opens a recipe, the player sets the count and joins, the result plays the ingredients'
// flight into it.
namespace {

using requests::Bytes;
using requests::deliver;
using requests::hexOf;
using requests::Wire;
using SJ = ScreenJoinItem;
using JM = JoinMessages;

// First byte of the split message's body in both directions; the byte after it selects the
// operation.
constexpr int kJoin = 1;
// Key codes of the canvas: left, right and fire.
constexpr int kLeft = -3;
constexpr int kRight = -4;
constexpr int kFire = -5;
// Materials with templates: the counted result (id 8), a second result, two ingredients.
constexpr int16_t kPearl = 8;
constexpr int16_t kLantern = 9;
constexpr int16_t kShell = 11;
constexpr int16_t kKelp = 12;
// Has no entry in the template table filled by SetUp, so it plays the material the client does not
// know.
constexpr int16_t kUnknown = 40;
constexpr int8_t kMat = 7;

struct Entry {
    int16_t id;
    int8_t category;
    int16_t count;
};

// Each entry takes five bytes: a short id, a byte category and a short count. The number of
// entries goes before them as a single byte.
Bytes recipe(const std::string& text, const std::vector<Entry>& entries) {
    Wire w;
    w.b(kJoin).b(JM::JOIN_ACTION_LIST).t(text).b(static_cast<int>(entries.size()));
    for (const auto& e : entries) w.s(e.id).b(e.category).s(e.count);
    return w;
}

// Unlike a recipe, a result carries no number of entries: exactly one item follows the text.
Bytes result(int16_t id, int8_t category, int16_t count) {
    return Wire().b(kJoin).b(JM::JOIN_ACTION_DONE).t("made").s(id).b(category).s(count);
}

class JoinItemTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        CanvasDisplay::isTouch = true;
        SJ::resetStatics();
        for (const auto& [id, icon, level] : {std::tuple{kPearl, 50, 0}, std::tuple{kLantern, 51, 2},
                                              std::tuple{kShell, 52, 0}, std::tuple{kKelp, 53, 0}}) {
            auto m = std::make_shared<MainMaterial>(static_cast<int8_t>(id), "m" + std::to_string(id), 0,
                                                    static_cast<int8_t>(icon), 10, static_cast<int16_t>(0),
                                                    static_cast<int8_t>(0));
            m->LvUpgrade = static_cast<int8_t>(level);
            // The table is keyed by the id written as decimal text, so id 8 is stored under "8".
            MainItem::hashMaterialTem.put(std::to_string(id), m);
        }
    }
    void TearDown() override {
        // Done before resetStatics, while the instance is still there to release the screen it was
        // opened over.
        if (SJ::instance) SJ::instance->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        SJ::resetStatics();
        MainItem::hashMaterialTem = {};
        TabFixture::TearDown();
    }

    static SJ& screen() { return *SJ::instance; }
    // The pearl from three shells and two kelp.
    static void openPearl() {
        deliver(Cmd_Message::SPLIT_ITEM, recipe("Three shells and two kelp make a pearl",
                                                {{kPearl, kMat, 1}, {kShell, kMat, 3}, {kKelp, kMat, 2}}));
    }
    // Join requests travel under the split command, so this filter gives them in the order sent,
    // and back() is the latest one.
    std::vector<std::string> sentJoins() const {
        std::vector<std::string> out;
        for (const auto& s : requests.sent()) {
            if (s.command == Cmd_Message::SPLIT_ITEM) out.push_back(hexOf(s.body));
        }
        return out;
    }
    static std::string dialogText() { return workshoptest::dialogText(); }
    static std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (const auto& c : screen().cmdList) out.push_back(c->caption);
        return out;
    }
    // Position 0 is the result and the ingredients follow in recipe order, so the pearl recipe
    // reads 1, 3, 2.
    static std::vector<int> counts() {
        std::vector<int> out;
        for (const auto& it : screen().mItem) out.push_back(it->numPotion);
        return out;
    }
    // Types text into the count dialog and confirms it.
    static void typeCount(const std::string& text) {
        screen().cmdInputNum->perform();
        // The assertion below returns from this helper only, not from the calling test, so a
        // missing dialog is reported here and the test runs on.
        auto in = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::currentDialog);
        ASSERT_TRUE(in && in->tfInput);
        in->tfInput->setText(text);
        SJ::instance->commandPointer(SJ::CMD_CONFIRM_COUNT, 0);
    }
    // The frames from the result to the end of the flight: the flight starts on the tenth,
    // the result shows wDia / 16 + 11 frames later.
    int flightFrames() const { return 10 + screen().wDia / 16 + 11; }
};

TEST_F(JoinItemTest, ARecipeOpensTheScreenOverTheGameScreenWithItsEntries) {
    deliver(Cmd_Message::SPLIT_ITEM,
            recipe("A lantern",
                   {{kLantern, kMat, 1}, {kShell, kMat, 3}, {kUnknown, kMat, 4}, {kShell, MainObject::CAT_POTION, 2}}));
    ASSERT_TRUE(SJ::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SJ::instance));
    EXPECT_EQ(screen().lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    ASSERT_EQ(screen().mItem.size(), 4u);
    // Icon 51 and level 2 come from the template registered in SetUp; the message itself carries
    // only id, category and count.
    const auto& lantern = *screen().mItem[0];
    EXPECT_EQ(lantern.ID, kLantern);
    EXPECT_EQ(lantern.typeObject, kMat);
    EXPECT_EQ(lantern.idIcon, 51);
    EXPECT_EQ(lantern.colorName, 5);
    EXPECT_EQ(lantern.LvUpgrade, 2) << "the template's level";
    EXPECT_EQ(screen().mItem[1]->numPotion, 3);
    // A material the client has no template for, and a potion, stay empty items.
    for (size_t i : {2u, 3u}) {
        SCOPED_TRACE(i);
        // Unusable entries still take their place in mItem. Dropping them would shift later
        // ingredients against posItem.
        EXPECT_NE(screen().mItem[i]->typeObject, kMat);
        EXPECT_EQ(screen().mItem[i]->ID, MainItem().ID);
    }
    EXPECT_EQ(captions(), (std::vector<std::string>{T::soluong, T::join, ""})) << "the close icon has no caption";
    EXPECT_EQ(screen().Step, SJ::STEP_CHOOSE);
    EXPECT_EQ(screen().numJoin, 1);
    // The ingredients stand in a column left of the result, the result at the column's middle.
    const auto& pos = screen().posItem;
    // With three ingredients the middle one is index 2, which is why the result's height is
    // compared with pos[2].
    EXPECT_EQ(pos[1][0], pos[3][0]);
    EXPECT_LT(pos[1][0], pos[0][0]);
    EXPECT_EQ(pos[0][1], pos[2][1]);
}

TEST_F(JoinItemTest, ABrokenOrEmptyRecipeLeavesTheScreenAsItWas) {
    struct Case {
        const char* name;
        Bytes body;
    };
    const std::vector<Case> cases = {
        {"the body ends inside the third entry",
         [] {
             Bytes b = recipe("cut", {{kPearl, kMat, 1}, {kShell, kMat, 3}, {kKelp, kMat, 2}});
             // Three bytes less removes the last entry's category and count but leaves its id, so
             // reading fails in the middle of an entry after two good ones.
             b.resize(b.size() - 3);
             return b;
         }()},
        {"a negative count of entries", Wire().b(kJoin).b(JM::JOIN_ACTION_LIST).t("neg").b(-2).s(kPearl).b(kMat).s(1)},
        {"no entries", recipe("nothing", {})},
        {"no text", Wire().b(kJoin).b(JM::JOIN_ACTION_LIST)},
    };
    // Each body is tried twice: first with no recipe loaded, where nothing may open, then over the
    // pearl recipe, which must survive unchanged. The second half catches a parser that clears or
    // fills the screen before it has read the whole message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SJ::resetStatics();
        CanvasScreens::gameScr->Show();
        deliver(Cmd_Message::SPLIT_ITEM, c.body);
        EXPECT_FALSE(SJ::instance && SJ::instance->hasRecipe());
        EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr))
            << "a screen without a recipe has no way out: it is not shown";
        // Over a recipe already shown, the same messages keep it.
        openPearl();
        deliver(Cmd_Message::SPLIT_ITEM, c.body);
        ASSERT_TRUE(SJ::instance);
        EXPECT_EQ(counts(), (std::vector<int>{1, 3, 2}));
        // The text is kept as wrapped lines, so only the first 12 characters, the length of "Three
        // shells", are compared.
        EXPECT_EQ(screen().strinfo.front().substr(0, 12), "Three shells");
    }
}

TEST_F(JoinItemTest, TheResultMultipliesTheIngredientsAndStartsTheFlight) {
    struct Case {
        const char* name;
        int16_t id;
        int16_t madeCount;
        std::string typed;
        std::vector<int> after;
    };
    // The recipe needs 3 shells and 2 kelp. For the pearl, the typed 6 gives 18 and 12; for the
    // lantern, the result's 4 gives 12 and 8 and the typed 6 plays no part. With 20000 the
    // products 60000 and 40000 both exceed 32767. The result's own count is the message's in all
    // three cases.
    const std::vector<Case> cases = {
        {"the pearl: by the typed count", kPearl, 4, "6", {4, 18, 12}},
        {"another result: by the result's count", kLantern, 4, "6", {4, 12, 8}},
        {"a count past a short is held at the largest", kPearl, 1, "20000", {1, 32767, 32767}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SJ::resetStatics();
        openPearl();
        typeCount(c.typed);
        // Stands in for the dialog that pressing join would open, since this test delivers the
        // result without pressing the button.
        CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, true);
        deliver(Cmd_Message::SPLIT_ITEM, result(c.id, kMat, c.madeCount));
        EXPECT_FALSE(CanvasScreens::currentDialog) << "the waiting dialog closes";
        EXPECT_EQ(counts(), c.after);
        EXPECT_EQ(screen().mItem[0]->ID, c.id);
        EXPECT_TRUE(screen().mItem[0]->isRemove) << "hidden until the flight ends";
        EXPECT_EQ(screen().Step, SJ::STEP_FLY);
    }
}

TEST_F(JoinItemTest, AResultThatIsNoKnownMaterialStartsNothing) {
    struct Case {
        const char* name;
        int16_t id;
        int8_t category;
    };
    for (const Case c :
         {Case{"a potion", kPearl, MainObject::CAT_POTION}, Case{"a material without a template", kUnknown, kMat}}) {
        SCOPED_TRACE(c.name);
        SJ::resetStatics();
        openPearl();
        deliver(Cmd_Message::SPLIT_ITEM, result(c.id, c.category, 2));
        EXPECT_EQ(screen().Step, SJ::STEP_CHOOSE);
        // The old result item must stay too: a handler that replaced it before checking category
        // and template would fail here.
        EXPECT_EQ(screen().mItem[0]->ID, kPearl);
        EXPECT_EQ(counts(), (std::vector<int>{1, 3, 2}));
    }
    // A result with no recipe on the screen: the screen is made, hidden, and waits.
    SJ::resetStatics();
    // The game screen is shown again because the pearl recipe opened by the loop is still the
    // current screen, even after the statics are reset.
    CanvasScreens::gameScr->Show();
    deliver(Cmd_Message::SPLIT_ITEM, result(kPearl, kMat, 1));
    ASSERT_TRUE(SJ::instance);
    EXPECT_EQ(screen().Step, SJ::STEP_CHOOSE);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
}

TEST_F(JoinItemTest, ErrorsShowInACloseOnlyDialogAndOtherOpsAreIgnored) {
    openPearl();
    deliver(Cmd_Message::SPLIT_ITEM, Wire().b(kJoin).b(JM::JOIN_ACTION_ERROR).t("The kelp is too wet"));
    EXPECT_EQ(dialogText(), "The kelp is too wet");
    CanvasScreens::currentDialog = nullptr;
    // Operation 9 carries a text as an error does, so if it were handled like one a dialog would
    // appear.
    deliver(Cmd_Message::SPLIT_ITEM, Wire().b(kJoin).b(9).t("odd"));
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_EQ(counts(), (std::vector<int>{1, 3, 2}));
}

TEST_F(JoinItemTest, TheFlightRunsFrameByFrameAndTheNextRecipeReturnsToChoosing) {
    openPearl();
    typeCount("2");
    screen().cmdOk->perform();
    deliver(Cmd_Message::SPLIT_ITEM, result(kPearl, kMat, 2));
    // Read after the recipe is open, because the length depends on the dialog's width. With a wDia
    // of 210 the division gives 13, so the total is 10 + 13 + 11 = 34 frames.
    const int frames = flightFrames();
    // Nine frames stop just before the flight: the step is already STEP_FLY and the buttons are
    // gone, yet the ingredients still show and no effect exists.
    tick(9);
    EXPECT_TRUE(screen().cmdList.size() == 0) << "no buttons while the ingredients fly";
    EXPECT_TRUE(screen().vecEff.size() == 0);
    EXPECT_FALSE(screen().mItem[1]->isRemove);
    tick();
    // One effect for each of the two ingredients, which are hidden in the same frame so that they
    // are not seen twice.
    ASSERT_EQ(screen().vecEff.size(), 2);
    for (const auto& e : screen().vecEff) {
        const auto end = std::dynamic_pointer_cast<Effect_End>(e);
        ASSERT_TRUE(end);
        EXPECT_EQ(end->typeEffect, 78);
    }
    EXPECT_TRUE(screen().mItem[1]->isRemove && screen().mItem[2]->isRemove);
    // Ten frames have passed, so this reaches the last frame before the end: at 34 in total, 9 + 1
    // + 23 = 33. The single tick after it must finish the flight.
    tick(frames - 11);
    EXPECT_EQ(screen().Step, SJ::STEP_FLY);
    EXPECT_TRUE(screen().mItem[0]->isRemove);
    tick();
    EXPECT_EQ(screen().Step, SJ::STEP_DONE);
    EXPECT_FALSE(screen().mItem[0]->isRemove) << "the result shows";
    // The typed 2 is gone: finishing puts the count back to 1, so the next join does not inherit
    // it.
    EXPECT_EQ(screen().numJoin, 1);
    EXPECT_EQ(captions(), (std::vector<std::string>{T::gheptiep, ""}));
    // Input is taken again: join again asks for the list, and the old result stays until it comes.
    screen().cmdAgain->perform();
    // Operation 4 fills the id, category and count fields with zeros, keeping the same seven-byte
    // layout as a join request.
    EXPECT_EQ(sentJoins().back(), "01 04 00 00 00 00 00");
    EXPECT_EQ(screen().Step, SJ::STEP_DONE);
    EXPECT_EQ(screen().mItem[0]->ID, kPearl);
    deliver(Cmd_Message::SPLIT_ITEM, recipe("Again", {{kLantern, kMat, 1}, {kKelp, kMat, 5}}));
    EXPECT_EQ(screen().Step, SJ::STEP_CHOOSE);
    EXPECT_EQ(captions(), (std::vector<std::string>{T::soluong, T::join, ""}));
}

TEST_F(JoinItemTest, EveryButtonSendsItsBytesOrSaysWhyNot) {
    openPearl();
    screen().cmdOk->perform();
    // Type 1, operation 1, then id 00 08, category 07 and count 00 01. The item sent is the
    // recipe's result, not its ingredients.
    EXPECT_EQ(sentJoins(), std::vector<std::string>{"01 01 00 08 07 00 01"});
    EXPECT_EQ(dialogText(), T::pleaseWaiting);
    CanvasScreens::currentDialog = nullptr;
    typeCount("300");
    screen().cmdOk->perform();
    // 300 is 1 * 256 + 44, hence 01 2C with the high byte first. A count sent as one byte would
    // lose the 01.
    EXPECT_EQ(sentJoins().back(), "01 01 00 08 07 01 2C");
    CanvasScreens::currentDialog = nullptr;
    // A count that is not above 0 sends nothing.
    screen().numJoin = 0;
    screen().cmdOk->perform();
    EXPECT_EQ(sentJoins().size(), 2u);
    EXPECT_EQ(dialogText(), T::chuanhapsoluong);
    CanvasScreens::currentDialog = nullptr;
    screen().cmdAgain->perform();
    EXPECT_EQ(sentJoins().back(), "01 04 00 00 00 00 00");
    // Close goes back to the game screen.
    screen().cmdClose->perform();
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
}

TEST_F(JoinItemTest, TheCountDialogKeepsEveryNumberInsideAShort) {
    struct Case {
        std::string typed;
        int count;
    };
    // Only text made entirely of digits counts as a number, so "12a" and " 5" fall back to 1
    // rather than being read in part. Zero is raised to 1, and the 23-digit entry shows that
    // numbers too long for any built-in integer are held at 32767 as well.
    const std::vector<Case> cases = {
        {"0", 1},
        {"1", 1},
        {"12", 12},
        {"0007", 7},
        {"32767", 32767},
        // Cut to 16 bits these would be 4464, 0 and -31072: held at the largest instead.
        {"70000", 32767},
        {"65536", 32767},
        {"100000", 32767},
        {"99999999999999999999999", 32767},
        {"", 1},
        {"abc", 1},
        {"-4", 1},
        {"12a", 1},
        {" 5", 1},
    };
    openPearl();
    for (const auto& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        typeCount(c.typed);
        EXPECT_EQ(screen().numJoin, c.count);
        EXPECT_FALSE(CanvasScreens::currentDialog) << "confirming closes the dialog";
    }
    // The dialog the count button opens.
    screen().cmdInputNum->perform();
    auto in = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(in);
    // The dialog on show is the one the screen keeps in its input member, which confirming reads
    // the text from.
    EXPECT_EQ(in, screen().input);
    EXPECT_EQ(in->name, T::joinItem);
}

TEST_F(JoinItemTest, TheDialogFollowsTheScreenWidthAndCountsOneRowPerIngredient) {
    struct Case {
        int width;
        int wDia;
        int wItem;
    };
    // Width 180 gives a dialog of 190, wider than the screen, so xDia is 90 - 95 = -5. At 320 it
    // is 160 - 105 = 55, and at 640 the dialog stays at 210.
    for (const Case c : {Case{180, 190, 20}, Case{200, 200, 20}, Case{320, 210, 28}, Case{640, 210, 28}}) {
        for (const bool touch : {true, false}) {
            SCOPED_TRACE(std::to_string(c.width) + (touch ? " touch" : " keys"));
            canvasfake::setScreen(c.width, 240);
            CanvasDisplay::isTouch = touch;
            // A local screen filled through setInfoJoin, so the layout is computed afresh for each
            // width and input mode, without a message or the shared instance.
            SJ s;
            s.setInfoJoin("one", {JM::entryOf(kPearl, kMat, 1)});
            EXPECT_EQ(s.wDia, c.wDia);
            EXPECT_EQ(s.wItem, c.wItem);
            EXPECT_EQ(s.xDia, c.width / 2 - c.wDia / 2);
            const int onlyResult = s.hDia;
            s.setInfoJoin("one",
                          {JM::entryOf(kPearl, kMat, 1), JM::entryOf(kShell, kMat, 1), JM::entryOf(kKelp, kMat, 1)});
            // Three entries are one result and two ingredients, so the height must grow by two
            // rows, not three.
            EXPECT_EQ(s.hDia - onlyResult, 2 * s.hItem) << "a recipe of the result alone counts no rows";
            // Every cell and button inside the dialog.
            for (const auto& p : s.posItem) {
                EXPECT_GE(p[0], s.xDia);
                EXPECT_LE(p[0] + s.wItem, s.xDia + s.wDia);
                EXPECT_GE(p[1], s.yDia);
                EXPECT_LE(p[1] + s.wItem, s.yDia + s.hDia);
            }
            for (const auto& b : s.cmdList) {
                EXPECT_GT(b->xCmd, s.xDia);
                EXPECT_LT(b->xCmd, s.xDia + s.wDia);
                EXPECT_GT(b->yCmd, s.yDia);
                EXPECT_LT(b->yCmd, s.yDia + s.hDia);
            }
            EXPECT_EQ(s.backCMD, touch ? nullptr : s.cmdClose) << "keys: back closes";
        }
    }
    // The fake screen size outlives the loop, so the fixture's own size is put back.
    canvasfake::setScreen(kW, kH);
}

TEST_F(JoinItemTest, NoTwoButtonsCoverEachOtherBeforeOrAfterAJoin) {
    // The drawn buttons, centred on their positions.
    const auto overlap = [](const iCommand& a, const iCommand& b) {
        // Two centred boxes overlap only when their centres are closer than half the summed sizes
        // on both axes. Widths of 60 and 40 collide below a distance of 50; at exactly 50 they
        // merely touch, which is allowed.
        return std::abs(a.xCmd - b.xCmd) < (a.wimgCmd + b.wimgCmd) / 2 &&
               std::abs(a.yCmd - b.yCmd) < (a.himgCmd + b.himgCmd) / 2;
    };
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch" : "keys");
        CanvasDisplay::isTouch = touch;
        SJ::resetStatics();
        openPearl();
        for (const bool done : {false, true}) {
            SCOPED_TRACE(done ? "done" : "choosing");
            if (done) {
                deliver(Cmd_Message::SPLIT_ITEM, result(kPearl, kMat, 1));
                // The full flight has to pass first, because the button list is empty until the
                // result shows and an empty list would pass the check without testing anything.
                tick(flightFrames());
                ASSERT_EQ(screen().Step, SJ::STEP_DONE);
            }
            const auto& list = screen().cmdList;
            for (int i = 0; i < list.size(); ++i) {
                for (int j = i + 1; j < list.size(); ++j)
                    EXPECT_FALSE(overlap(*list.elementAt(i), *list.elementAt(j))) << i << " " << j;
            }
        }
    }
}

TEST_F(JoinItemTest, KeysStepOverTheButtonsAndFireTheChosenOne) {
    CanvasDisplay::isTouch = false;
    openPearl();
    // With keys the first button starts out selected, so one press to the right lands on join at
    // index 1.
    ASSERT_TRUE(screen().cmdInputNum->isSelect);
    key(kRight);
    EXPECT_EQ(screen().idCommand, 1);
    EXPECT_TRUE(screen().cmdOk->isSelect);
    EXPECT_FALSE(screen().cmdInputNum->isSelect);
    // Four more presses would reach index 5 if nothing stopped them; the selection has to stay on
    // the last of three buttons and not wrap round to the first.
    for (int i = 0; i < 4; ++i) key(kRight);
    EXPECT_EQ(screen().idCommand, 2) << "kept inside the list";
    // One step back from index 2 is the join button, so firing sends the join request with the
    // default count of 1.
    key(kLeft);
    key(kFire);
    EXPECT_EQ(sentJoins(), std::vector<std::string>{"01 01 00 08 07 00 01"}) << "one request for one press";
}

TEST_F(JoinItemTest, WhileTheIngredientsFlyTapsAndKeysDoNothing) {
    openPearl();
    deliver(Cmd_Message::SPLIT_ITEM, result(kPearl, kMat, 1));
    tick();
    // The button is out of the list during the flight but its object still holds a position, so
    // the tap lands exactly where join was drawn before.
    const auto ok = screen().cmdOk;
    tap(ok->xCmd, ok->yCmd);
    EXPECT_TRUE(sentJoins().empty());
    EXPECT_EQ(screen().Step, SJ::STEP_FLY);
}

TEST_F(JoinItemTest, AMapChangeDropsTheScreen) {
    openPearl();
    ASSERT_TRUE(SJ::instance);
    // Called directly in place of a real map change; afterwards the static instance must be empty,
    // not just hidden.
    workshopSubsystem().dropMapScreens();
    EXPECT_FALSE(SJ::instance);
}

TEST_F(JoinItemTest, TheScreenPaintsItsTitleTextAndCountsAtTwoSizes) {
    loadFonts();
    for (const int width : {200, 320}) {
        SCOPED_TRACE(width);
        canvasfake::setScreen(width, 240);
        SJ::resetStatics();
        openPearl();
        // With a count of 2 the three shells are painted as 6 and the two kelp as 4, numbers that
        // appear nowhere in the recipe message.
        typeCount("2");
        testsupport::RecordingGraphics g;
        screen().paint(g);
        const auto texts = g.textList();
        const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_TRUE(has(T::joinItem));
        EXPECT_TRUE(has(T::soluong));
        // The shells and the kelp shown times the count.
        EXPECT_TRUE(has("6"));
        EXPECT_TRUE(has("4"));
        // Wrapping depends on the dialog's width, so the lines are joined before searching and the
        // word may sit on any of them.
        std::string text;
        for (const auto& l : screen().strinfo) text += l;
        EXPECT_NE(text.find("pearl"), std::string::npos);
        // Each line within the dialog.
        for (const auto& t : g.texts) {
            EXPECT_GE(t.y, screen().yDia);
            EXPECT_LE(t.y, screen().yDia + screen().hDia);
        }
    }
    canvasfake::setScreen(kW, kH);
    // On the real renderer: the title band under the title.
    SJ::resetStatics();
    openPearl();
    paint();
    // Samples a pixel 14 in from the dialog's top left corner, relative to xDia and yDia, so the
    // check follows the dialog wherever the screen size puts it.
    EXPECT_TRUE(shows(screen().xDia + 14, screen().yDia + 14, 0xD8BA89));
}

}  // namespace
