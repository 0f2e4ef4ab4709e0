/*
 * Delivers recipes with several ingredients to the client and checks the workshop they open: its
 * slots, prices, join request, flight and painting. A test builds a body with recipe, delivers it
 * and reads the singleton through screen() and the static list SU::mItemUpgrade, where the
 * ingredients come first and the result last. A result message starts the animation, and tick
 * drives it until Step is 0 again. The owned counts come from Player::vecInventory, which SetUp
 * fills with pearl and coral, so a test changes the bag by changing those two items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "engine/mFont.h"
#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "support/CanvasFakes.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/MainDialog.h"
#include "ui/Subsystem.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/FruitMessages.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/ScreenUpgradeSkillFruit.h"
#include "workshop/UpgradeMessages.h"
#include "workshop/WorkshopSubsystem.h"
#include "world/Player.h"
#include "workshop/WorkshopTestSupport.h"

namespace {

using requests::deliver;
using requests::hexOf;
using requests::Wire;
using FM = FruitMessages;
using SU = ScreenUpgrade;
using testsupport::LogCapture;

// Recipe, result and skill workshop messages all come under this command; the first byte of the
// body, the op, tells them apart.
constexpr int8_t kFruit = Cmd_Message::FRUIT_UPGRADE;
constexpr int16_t kPearl = 40;  // the bag holds 7
constexpr int16_t kCoral = 41;  // the bag holds 2
constexpr int16_t kAmber = 42;  // not in the bag
constexpr int16_t kResult = 200;

// There is no owned count in it, as the message does not carry one: the client has to take it from
// the bag.
struct Ingredient {
    int16_t id, need;
    int8_t category;
    int16_t icon;
};

// A recipe body after the op byte: title, ingredients, prices, result and rate.
Wire recipe(const std::string& title, const std::vector<Ingredient>& in, int rate = 35) {
    Wire w;
    w.b(FM::RE_GHEP_NHIEU_NGLIEU_THANH_1_OPEN).t(title).b(static_cast<int8_t>(in.size()));
    for (const auto& i : in) w.s(i.id).s(i.need).b(i.category).s(i.icon);
    // The prices differ in width: the first and third are ints, the second is a short. Then come
    // the result's id, count, category and icon, and the rate as the last byte.
    w.i(12'500'000).s(3000).i(450).s(kResult).s(1).b(7).s(90).b(static_cast<int8_t>(rate));
    return w;
}

// One ingredient for each state: pearls are enough with 7 of 5, corals fall short with 2 of 4, and
// amber is missing from the bag with 0 of 5.
const std::vector<Ingredient> kThree = {{kPearl, 5, 7, 80}, {kCoral, 4, 7, 81}, {kAmber, 5, 7, 82}};

class MultiMergeTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        CRes::loadSinCos();
        testsupport::installMessageModules();
        CanvasDisplay::isTouch = true;
        SU::resetStatics();
        ReadMessenge::resetStatics();
        // The capacity is static and outlives the test, so its old value is kept for TearDown.
        savedCapacity_ = Player::maxInventory;
        Player::maxInventory = 20;
        pearl = std::make_shared<MainItem>(7, kPearl, 80, 7, 0, 0);
        coral = std::make_shared<MainItem>(7, kCoral, 81, 2, 0, 0);
        Player::vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
        // The bag shares these objects with the fixture, so setting pearl->numPotion later changes
        // what the bag holds.
        for (const auto& i : {pearl, coral}) Player::vecInventory->addElement(i);
    }
    void TearDown() override {
        // A test may have opened either workshop or both, so each is released if it exists, before
        // the statics are reset.
        if (SU::instance) SU::instance->lastScreen.reset();
        if (ScreenUpgradeSkillFruit::instance) ScreenUpgradeSkillFruit::instance->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        SU::resetStatics();
        ScreenUpgradeSkillFruit::resetStatics();
        ReadMessenge::resetStatics();
        Player::vecInventory = nullptr;
        Player::maxInventory = savedCapacity_;
        TabFixture::TearDown();
    }
    static SU& screen() { return *SU::instance; }
    std::vector<std::string> sentOn(int8_t command) const {
        std::vector<std::string> out;
        for (const auto& s : requests.sent()) {
            if (s.command == command) out.push_back(hexOf(s.body));
        }
        return out;
    }
    static std::string dialogText() { return workshoptest::dialogText(); }
    // Tells for each ingredient whether it is drawn in its slot. The result in the last slot is
    // left out: four slots give three values. Writing i + 1 < size() also keeps an empty list from
    // wrapping below zero.
    static std::vector<bool> painted() {
        std::vector<bool> out;
        for (size_t i = 0; i + 1 < SU::mItemUpgrade.size(); ++i) out.push_back(SU::mItemUpgrade[i]->isPaint);
        return out;
    }

    std::shared_ptr<MainItem> pearl, coral;

private:
    int savedCapacity_ = 0;
};

TEST_F(MultiMergeTest, TheRecipeOpensAWorkshopOfKind20WithTheBagsCounts) {
    deliver(kFruit, recipe("Pearl Press", kThree));
    ASSERT_TRUE(SU::instance);
    auto& s = screen();
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(SU::instance));
    EXPECT_EQ(s.typeRebuild, SU::KIND_MULTI_MERGE);
    EXPECT_EQ(s.nameScreen, "Pearl Press");
    EXPECT_EQ(s.indexStep, 0);
    // Three ingredients and the result, with a position in posUp for each.
    ASSERT_EQ(SU::mItemUpgrade.size(), 4u);
    ASSERT_EQ(s.posUp.size(), 4u);
    struct Want {
        int16_t id, icon, owned, need;
    };
    // The owned counts 7, 2 and 0 are the bag's; an ingredient the bag lacks still gets its slot.
    // The result's 1 comes from the message, and nothing is needed of it.
    const std::vector<Want> want = {{kPearl, 80, 7, 5}, {kCoral, 81, 2, 4}, {kAmber, 82, 0, 5}, {kResult, 90, 1, 0}};
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& it = SU::mItemUpgrade[i];
        ASSERT_TRUE(it);
        EXPECT_EQ(it->ID, want[i].id);
        EXPECT_EQ(it->idIcon, want[i].icon);
        EXPECT_EQ(it->typeObject, 7);
        EXPECT_EQ(it->numPotion, want[i].owned);
        EXPECT_EQ(it->numPotionNeed, want[i].need);
    }
    EXPECT_EQ(SU::valueTile, 35);
    EXPECT_EQ(SU::valueMonney_1, 12'500'000);
    EXPECT_EQ(SU::valueMonney_2, 3000);
    EXPECT_EQ(SU::valueMonney_3, 450);
    // The join button is the left soft key; bag items offer nothing here.
    ASSERT_TRUE(s.cmdUpgrade);
    EXPECT_EQ(s.cmdUpgrade->caption, T::join);
    EXPECT_EQ(s.left, s.cmdUpgrade);
    s.IdSelect = 0;
    EXPECT_FALSE(s.getMenuActionItem());

    // The join sends the result's id and category.
    s.cmdUpgrade->perform();
    // In hex, 14 is 20, 00 C8 is the result's id 200 with the high byte first, and 07 is its
    // category; two zero bytes end the body.
    EXPECT_EQ(sentOn(kFruit), std::vector<std::string>{"14 00 C8 07 00 00"});
}

TEST_F(MultiMergeTest, ARecipeThatBreaksOpensNothing) {
    struct Case {
        const char* name;
        Wire body;
    };
    Wire cut = recipe("Pearl Press", kThree);
    // The last three bytes are the result's icon, a short, and the rate, so the ingredients and
    // prices can still be read in full before the body runs out.
    cut.bytes.resize(cut.bytes.size() - 3);
    Wire negative;
    negative.b(FM::RE_GHEP_NHIEU_NGLIEU_THANH_1_OPEN).t("Broken").b(-2);
    Wire tooMany;
    // Announces 100 ingredients and brings one.
    tooMany.b(FM::RE_GHEP_NHIEU_NGLIEU_THANH_1_OPEN).t("Broken").b(100).s(kPearl).s(1).b(7).s(80);
    for (const auto& c : std::vector<Case>{{"cut before the rate", cut},
                                           {"a negative count", negative},
                                           {"more ingredients than the body holds", tooMany}}) {
        SCOPED_TRACE(c.name);
        // A good recipe is opened first, so that a broken one has something to spoil: the
        // workshop, its slots and its title must all stay as they were.
        deliver(kFruit, recipe("Old Recipe", {{kPearl, 1, 7, 80}}));
        const auto before = SU::instance;
        const auto slots = SU::mItemUpgrade;
        deliver(kFruit, c.body);
        EXPECT_EQ(SU::instance, before);
        EXPECT_EQ(SU::mItemUpgrade, slots);
        EXPECT_EQ(screen().nameScreen, "Old Recipe");
        screen().lastScreen.reset();
    }
}

TEST_F(MultiMergeTest, AMergeResultPlaysTheFlightAndRefreshesTheCountsFromTheBag) {
    struct Case {
        int8_t result;
        int stepAfter;
        const char* text;
    };
    // Result 1 leads to step 1, the success. Both 0 and 5 lead to step 2, so failure is not tied
    // to a single value.
    for (const Case c : {Case{1, 1, "Three pearls became one"}, Case{0, 2, "The press jammed"},
                         Case{5, 2, "The press jammed again"}}) {
        SCOPED_TRACE(c.text);
        SU::resetStatics();
        CanvasScreens::currentDialog = nullptr;
        // The round before left 2 pearls in the bag, so the count is set back before the recipe
        // reads it.
        pearl->numPotion = 7;
        deliver(kFruit, recipe("Pearl Press", kThree));
        deliver(kFruit, Wire().b(FM::RE_GHEP_NHIEU_NGLIEU_THANH_1_OK).b(c.result).t(c.text));
        auto& s = screen();
        EXPECT_EQ(s.Step, c.stepAfter);
        EXPECT_EQ(s.showServer, c.text);
        // The server took the pearls while the flight plays.
        pearl->numPotion = 2;
        // The limit of 1000 frames turns an animation that does not end into a failed check
        // instead of an endless loop.
        int frames = 0;
        bool flew = false;
        while (s.Step != 0 && frames < 1000) {
            tick();
            ++frames;
            // Looks at the slots in the first frame of step 3, when the ingredients have arrived
            // and are hidden; flew keeps later frames of that step from being checked again.
            if (s.Step == 3 && !flew) {
                flew = true;
                EXPECT_EQ(painted(), (std::vector<bool>{false, false, false})) << "every ingredient flew in";
            }
        }
        ASSERT_EQ(s.Step, 0);
        EXPECT_TRUE(flew);
        EXPECT_EQ(dialogText(), c.text);
        EXPECT_EQ(s.indexStep, 0);
        // The ingredients are drawn in their slots again once the flight is over, after a failure
        // as well as a success.
        EXPECT_EQ(painted(), (std::vector<bool>{true, true, true}));
        // The count was 7 when the recipe opened; 2 shows that the bag was read again at the end.
        EXPECT_EQ(SU::slot(0)->numPotion, 2);
        EXPECT_EQ(SU::slot(1)->numPotion, 2);
        EXPECT_EQ(SU::slot(2)->numPotion, 0);
        EXPECT_TRUE(SU::slot(3)) << "the result stays";
        s.lastScreen.reset();
    }
}

TEST_F(MultiMergeTest, AtMostTenIngredientsFlyIn) {
    std::vector<Ingredient> twelve;
    // The same pearl twelve times: equal ids are not merged, so there are twelve slots and one for
    // the result.
    for (int i = 0; i < 12; ++i) twelve.push_back({kPearl, 1, 7, 80});
    deliver(kFruit, recipe("Long Press", twelve));
    ASSERT_EQ(SU::mItemUpgrade.size(), 13u);
    deliver(kFruit, Wire().b(FM::RE_GHEP_NHIEU_NGLIEU_THANH_1_OK).b(1).t("Done"));
    auto& s = screen();
    int frames = 0;
    while (s.Step != 3 && frames < 1000) {
        tick();
        ++frames;
    }
    ASSERT_EQ(s.Step, 3);
    // False means flown in and hidden. Slots 0 to 9 are the ten that fly, and 10 and 11 remain
    // drawn.
    std::vector<bool> want(12, false);
    want[10] = want[11] = true;
    EXPECT_EQ(painted(), want) << "the eleventh and twelfth stay in place";
    // The frame count runs on from the first loop, so 2000 is the limit for both together.
    while (s.Step != 0 && frames < 2000) {
        tick();
        ++frames;
    }
    EXPECT_EQ(painted(), std::vector<bool>(12, true));
}

TEST_F(MultiMergeTest, AResultWithoutAMultiMergeWorkshopIsDropped) {
    // Opens a workshop through another command: an instance exists, but not of the kind the result
    // belongs to.
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UpgradeMessages::UPGRADE_STEP_OPEN_UPGRADE));
    ASSERT_TRUE(SU::instance);
    LogCapture log;
    deliver(kFruit, Wire().b(FM::RE_GHEP_NHIEU_NGLIEU_THANH_1_OK).b(1).t("Stray"));
    EXPECT_EQ(screen().Step, 0);
    EXPECT_TRUE(screen().showServer.empty());
    // The stray result leaves one warning that names its op, 21, the one after the recipe's 20.
    EXPECT_EQ(log.count(LogCapture::Level::Warning, "Fruit message op 21"), 1);
    screen().lastScreen.reset();
    SU::setInstance(nullptr);
    // With no workshop at all the message must not create one.
    deliver(kFruit, Wire().b(FM::RE_GHEP_NHIEU_NGLIEU_THANH_1_OK).b(1).t("Stray"));
    EXPECT_FALSE(SU::instance);
}

TEST_F(MultiMergeTest, AMapChangeDropsTheMergeWorkshopButNotTheSkillWorkshop) {
    // The two workshops are separate singletons, so opening the second leaves the first in place,
    // and both exist when the map changes.
    deliver(kFruit, Wire().b(FM::RE_FRUIT_SKILL_OPEN));
    deliver(kFruit, recipe("Pearl Press", kThree));
    ASSERT_TRUE(SU::instance);
    ASSERT_TRUE(ScreenUpgradeSkillFruit::instance);
    screen().lastScreen.reset();
    workshopSubsystem().dropMapScreens();
    EXPECT_FALSE(SU::instance);
    EXPECT_TRUE(ScreenUpgradeSkillFruit::instance);
}

TEST_F(MultiMergeTest, TheMergeWorkshopPaintsCountsRateAndPricesAtTwoSizes) {
    loadFonts();
    testsupport::RecordingGraphics sample;
    // One letter is drawn in each font to learn the colour it is recorded with, so the colour
    // values need not be written down here.
    mFont::tahoma_7_red->drawString(sample, "r", 0, 0, mFont::LEFT);
    mFont::tahoma_7_yellow->drawString(sample, "y", 0, 0, mFont::LEFT);
    ASSERT_EQ(sample.texts.size(), 2u);
    const int red = sample.texts[0].rgb, yellow = sample.texts[1].rgb;
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{320, 240}, Size{640, 360}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        // The workshop is opened anew after the size has changed, so that its layout is worked out
        // for this screen and not carried over from the last one.
        SU::resetStatics();
        canvasfake::setScreen(size.w, size.h);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.w, size.h);
        deliver(kFruit, recipe("Pearl Press", kThree));
        auto& s = screen();
        for (const auto& p : s.posUp) {
            EXPECT_GE(p[0], s.xInven + s.wInven) << "right of the bag";
            EXPECT_LE(p[0] + s.wItem, s.x + s.w);
            // Slots may reach up to 17 above the panel's top; on the other sides they stay within
            // it.
            EXPECT_GE(p[1], s.y - 17);
            EXPECT_LE(p[1] + s.wItem, s.y + s.h);
        }
        paint();
        EXPECT_FALSE(frame->litBox().empty());

        testsupport::RecordingGraphics g;
        s.paint(g);
        // Gives the colour of the first text that matches exactly, or -1 if it was not drawn, so a
        // check against -1 asks whether the text is there at all.
        const auto colourOf = [&g](const std::string& t) {
            for (const auto& c : g.texts) {
                if (c.text == t) return c.rgb;
            }
            return -1;
        };
        // A count is yellow when the bag holds at least what is needed and red when it holds less:
        // 7 of 5 against 2 of 4.
        EXPECT_EQ(colourOf("7/5"), yellow) << "enough pearls";
        EXPECT_EQ(colourOf("2/4"), red);
        EXPECT_EQ(colourOf("0/5"), red) << "an ingredient the bag lacks";
        EXPECT_NE(colourOf(T::tile + "35%"), -1);
        EXPECT_NE(colourOf("Pearl Press"), -1);
        // Price 1 and 3 in the short money form, price 2 dotted.
        EXPECT_NE(colourOf(" 12,5M"), -1);
        // The second price is written out with a dot between the thousands; the third, 450, is
        // small enough to stay as it is.
        EXPECT_NE(colourOf(" 3.000"), -1);
        EXPECT_NE(colourOf(" 450"), -1);
        s.lastScreen.reset();
    }
    // Canvas and frame go back to the common size together, as their coordinates must agree.
    canvasfake::setScreen(kW, kH);
    frame = std::make_unique<tabtest::HeadlessFrame>(kW, kH);
}

}  // namespace
