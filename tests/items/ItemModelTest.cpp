/*
 * Checks MainItem's formatting, rescaling and list helpers, and the information lines an item
 * collects. The fixture fills two pieces of shared state before a test body runs: the
 * attribute-name table, which turns an attribute id into name, colour and format, and the owner
 * hook, through which MainItem asks for the player's level, class and worn items. Tests build
 * items by hand, add lines and read back text, colour and box size. The attribute table test goes
 * through the message dispatcher instead and replaces the shared table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemTestSupport.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "engine/mFont.h"
#include "items/Item.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"

namespace {

using itemtest::FakeOwner;

class ItemModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        itemtest::defaultAttributes();
        T::loadT();
    }
    std::shared_ptr<FakeOwner> own = std::make_shared<FakeOwner>();
    // Declared after own because members are initialised in declaration order and the hook is
    // filled from own.
    testsupport::HookFill<MainItem::Owner> fill{MainItem::owner, own};
};

// The kind picks divisor and suffix: kind 1 reads tenths of a percent (125 is 12,5%), kind 2
// hundredths (1234 is 12,34%), kind 10 tenths of a second, kind 0 the bare number. Kind 3 gives
// empty text.
TEST_F(ItemModelTest, ValueFormatsAndTimes) {
    struct Case {
        int value;
        int kind;
        const char* want;
    };
    const std::vector<Case> cases = {
        {125, 1, "12,5%"},
        {1234, 2, "12,34%"},
        {35, 10, "3,5s"},
        {40, 0, "40"},
        {77, 3, ""},
        // Hundredths keep their leading zero and small negatives their sign.
        {1205, 2, "12,05%"},
        {-5, 1, "-0,5%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainItem::strGetPercent(c.value, static_cast<int8_t>(c.kind)), c.want)
            << c.value << " kind " << c.kind;
    }
    EXPECT_EQ(MainItem::getTimeDelay(2500), "2,5s");
    EXPECT_EQ(MainItem::getTimeDelay(800), "0,8s");
}

TEST_F(ItemModelTest, UpgradeRescalingStaysInsideItsTable) {
    // The arguments are the value, the level it holds at and the level wanted: 130 at +9 becomes
    // 140 at +10, and equal levels leave it alone.
    EXPECT_EQ(MainItem::valueSameUpgrade(130, 9, 10), 140);
    EXPECT_EQ(MainItem::valueSameUpgrade(130, 7, 7), 130);
    // Levels beyond the table read its last row; below it its first.
    EXPECT_EQ(MainItem::valueSameUpgrade(250, 16, 90), 250);
    EXPECT_EQ(MainItem::valueSameUpgrade(100, -3, 1), 110);
    // Here the wanted level comes before the present one, the reverse of valueSameUpgrade: 130
    // goes from +9 to +10, gives 140, and Keel prints that in tenths of a percent.
    EXPECT_EQ(MainItem::getInfoAttriSS(1, 130, 10, 9), "Keel 14,0%");
    EXPECT_EQ(MainItem::getInfoAttriSS(40, 130, 10, 9), "null");
}

TEST_F(ItemModelTest, LinesOutsideTheAttributeTableReadNull) {
    EXPECT_EQ(MainItem::getInfoEveryWhere(MainInfoItem(3, 12)), "Gust 12");
    EXPECT_EQ(MainItem::getInfoEveryWhere(MainInfoItem(9, 12)), "null");
    EXPECT_EQ(MainItem::getInfoEveryWhere(MainInfoItem(-2, 12)), "null");
    EXPECT_EQ(MainItem::getInfoEveryWhere(std::shared_ptr<MainInfoItem>()), "null");
    MainItem item;
    item.addInfo(9, 5, 100);
    ASSERT_EQ(item.vecInfo.size(), 1);
    EXPECT_EQ(item.vecInfo.elementAt(0)->strShow, "null");
}

TEST_F(ItemModelTest, AttributeLineColoursAndTheBoxWidth) {
    MainItem item;
    // The third argument is the marker. It is kept in colorMain, and either sends the line to the
    // table for its colour (100 gives Keel's 6) or names the colour itself (3).
    item.addInfo(1, 10, 100);
    item.addInfo(1, 10, 3);
    item.addInfo(0, 10, -1);
    EXPECT_EQ(item.vecInfo.elementAt(0)->color, 6) << "marker 100 takes the table's colour";
    EXPECT_EQ(item.vecInfo.elementAt(1)->color, 3) << "a colour marker is the colour";
    EXPECT_EQ(item.vecInfo.elementAt(2)->color, 4);
    EXPECT_EQ(item.vecInfo.elementAt(0)->colorMain, 100);

    mFont::loadmFont();
    // Sixty wide letters push the measured line past the 140-pixel minimum, which would otherwise
    // hide the extra widths added below.
    const std::string longName(60, 'W');
    itemtest::attributes({{longName, 0, 0}});
    MainItem plain;
    plain.addInfo(longName + " text line", 0);
    EXPECT_EQ(plain.wInfo, 140) << "text lines do not widen the box";
    MainItem dressed;
    // Set before addInfo, because the width is read right after it. The box comes out 16 + 12 + 16
    // = 44 pixels wider than the text.
    dressed.typelock = 1;
    dressed.charClass = 2;
    dressed.LvUpgrade = 3;
    dressed.addInfo(0, 7, 100);
    const int text = mFont::tahoma_7b_black->getWidth(longName + " 7");
    ASSERT_GT(text + 44, 140);
    EXPECT_EQ(dressed.wInfo, text + 16 + 12 + 16);
}

TEST_F(ItemModelTest, BoxHeightCountsLinesSocketsAndThePerfectMark) {
    // Fixed metrics make the sums below exact: the box is 11 * 12 + 36 = 168 high, and the run is
    // what exceeds hTab - 30, so 168 - 70 = 98. A box that fits has a run of 0, not a negative
    // one.
    CanvasDisplay::hText = 12;
    CanvasDisplay::hCommand = 20;
    MainTab::hTab = 100;
    MainItem item;
    item.numLoKham = 2;
    item.isHoanMy = 1;
    for (int i = 0; i < 10; ++i) item.addInfo("line", 0);
    EXPECT_EQ(item.hInfo, 11 * 12 + 36);
    EXPECT_EQ(item.hRunInfo, 11 * 12 + 36 - (100 - 30));
    MainItem small;
    small.addInfo("one", 0);
    EXPECT_EQ(small.hRunInfo, 0);
}

TEST_F(ItemModelTest, DescriptionsCountLineUnlessASingleShopItem) {
    struct Case {
        bool shop;
        int count;
        bool countLine;
    };
    for (const Case c : {Case{true, 1, false}, Case{true, 5, true}, Case{false, 1, true}}) {
        MainItem item;
        item.isShop = c.shop;
        item.numPotion = static_cast<int16_t>(c.count);
        item.setInfoPotion("Smells of low tide");
        const auto lines = itemtest::texts(item);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Smells of low tide");
        EXPECT_EQ(lines.back() == T::soluong + ": " + std::to_string(c.count), c.countLine) << c.count;
    }
    MainItem none;
    // An empty description adds nothing, not even the count line.
    none.setInfoPotion("");
    EXPECT_EQ(none.vecInfo.size(), 0);
}

TEST_F(ItemModelTest, SortingPutsPotionsFirstByIdThenMaterialsQuestItemsAndEquipment) {
    auto vec = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
    auto equip = std::make_shared<Item>(3, 1, 1, "Cutlass", 0);
    auto stone = std::make_shared<MainMaterial>(7, 2, "Flint", 0, 1, 1, 0, 0, 0);
    auto p20 = std::make_shared<Potion>(4, 20, 1, "Brine", 0);
    auto quest = std::make_shared<Quest_Potion>(9, "Gull feather");
    auto p5 = std::make_shared<Potion>(4, 5, 1, "Kelp", 0);
    for (const auto& i : std::vector<std::shared_ptr<MainItem>>{equip, stone, p20, quest, p5}) vec->addElement(i);
    const auto sorted = MainItem::SortVecItem(vec);
    const std::vector<std::shared_ptr<MainItem>> want = {p5, p20, stone, quest, equip};
    // Pointers are compared, so the result must hold the same item objects and not copies.
    EXPECT_EQ(sorted->a, want);
    EXPECT_EQ(vec->elementAt(0), equip) << "the bag keeps its own order";
}

TEST_F(ItemModelTest, ListsFindRemoveAndSwap) {
    mVector<std::shared_ptr<MainItem>> vec;
    vec.addElement(std::make_shared<MainItem>(4, 1, 7));
    vec.addElement(std::make_shared<MainItem>(3, 1, 7));
    vec.addElement(std::make_shared<MainItem>(4, 1, 8));
    EXPECT_EQ(MainItem::getItemVec(3, 7, vec), vec.elementAt(1));
    EXPECT_EQ(MainItem::getItemVec(3, 8, vec), nullptr);
    MainItem::swapItem(vec, 0, 2);
    EXPECT_EQ(vec.elementAt(0)->ID, 8);
    // Index 9 is past the three elements, and the swap must leave the list usable. The removal
    // after it takes out both items of type 4.
    MainItem::swapItem(vec, 0, 9);
    MainItem::removeUpdateItemVec(4, vec);
    ASSERT_EQ(vec.size(), 1);
    EXPECT_EQ(vec.elementAt(0)->typeObject, 3);
}

// The comparison runs parallel to the item's lines: basic lines against the worn item's line
// of the same attribute, every other line empty.
TEST_F(ItemModelTest, ComparisonWithTheWornItem) {
    auto worn = std::make_shared<MainItem>();
    worn->typeObject = 3;
    worn->addInfo(0, 30, 100);
    worn->addInfo(1, 50, 100);
    // The worn item is looked up by slot, so the 2 here has to equal the offered item's typeEquip.
    own->wearing = {{2, worn}};
    auto offered = std::make_shared<MainItem>();
    offered->typeObject = 3;
    offered->typeEquip = 2;
    offered->addInfo("heading", 5, infoShow::HARDCODE_PAINT_CENTER);
    offered->addInfo(0, 42, 100);
    offered->addInfo(1, 35, 100);
    offered->addInfo(3, 9, 100);
    offered->addInfo(0, 99, 4);
    const auto cmp = MainItem::getInfoSS(offered);
    ASSERT_TRUE(cmp);
    ASSERT_EQ(cmp->size(), 5u);
    // Differences are offered minus worn: 42 - 30 = 12 in colour 1 for a gain, 35 - 50 = -15
    // tenths in colour 6 for a loss. Attribute 3 is not on the worn item, and marker 4 makes the
    // last line no basic line although attribute 0 is worn.
    const std::vector<std::pair<std::string, int>> want = {{"", 0}, {"+12", 1}, {"-1,5%", 6}, {"", 0}, {"", 0}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ((*cmp)[i]->strShow, want[i].first) << i;
        EXPECT_EQ((*cmp)[i]->color, want[i].second) << i;
    }
    // At a previewed level the offered values are rescaled first: 42 at +0 reads 46 at +1.
    const auto up = MainItem::getInfoSS(offered, 1);
    // The worn value is not rescaled, so the difference is 46 - 30 = 16.
    EXPECT_EQ((*up)[1]->strShow, "+16");

    offered->charClass = 3;
    EXPECT_FALSE(MainItem::getInfoSS(offered)) << "bound to another class";
    offered->charClass = 1;
    offered->typeEquip = 5;
    EXPECT_FALSE(MainItem::getInfoSS(offered)) << "nothing worn in that slot";
    offered->typeEquip = 2;
    offered->typeObject = 4;
    EXPECT_FALSE(MainItem::getInfoSS(offered)) << "the one-argument form compares equipment only";
    EXPECT_TRUE(MainItem::getInfoSS(offered, 0));
}

// The attribute-name table arrives as data kind 2: count, then name, colour and format kind.
TEST_F(ItemModelTest, TheAttributeTableFromTheServer) {
    requests::Wire w;
    w.b(GlobalService::DATA_NAME_ATTRIBUTES).s(2).t("Reach").b(5).b(0).t("Spray").b(1).b(2).s(17);
    requests::deliver(Cmd_Message::GET_DATA, w.bytes);
    ASSERT_EQ(MainItem::mNameAttributes.size(), 2u);
    EXPECT_EQ(MainItem::mNameAttributes[1]->name, "Spray");
    EXPECT_EQ(MainItem::mNameAttributes[1]->color, 1);
    EXPECT_EQ(MainItem::mNameAttributes[1]->colorMain, -1);
    EXPECT_EQ(GlobalService::VerNameAtribute, 17);
    EXPECT_EQ(MainItem::getInfoEveryWhere(MainInfoItem(1, 250)), "Spray 2,50%");
    // A table cut inside an entry keeps the entries before it and takes no version.
    requests::Wire cut;
    // The count promises three entries, but the body ends after the second name, before its
    // colour. The version stands behind the entries and is not reached, so 17 stays.
    cut.b(GlobalService::DATA_NAME_ATTRIBUTES).s(3).t("Haul").b(0).b(0).t("Sp");
    requests::deliver(Cmd_Message::GET_DATA, cut.bytes);
    ASSERT_EQ(MainItem::mNameAttributes.size(), 1u);
    EXPECT_EQ(MainItem::mNameAttributes[0]->name, "Haul");
    EXPECT_EQ(GlobalService::VerNameAtribute, 17);
}

TEST_F(ItemModelTest, ConstructorsAndDefaults) {
    MainItem plain;
    EXPECT_EQ(plain.numInt, 1);
    EXPECT_EQ(plain.idIcon, -1);
    EXPECT_EQ(plain.numPotion, 1);
    EXPECT_EQ(plain.indexUniform, -1);
    EXPECT_EQ(plain.wInfo, 140);
    EXPECT_EQ(plain.hInfo, 40);
    EXPECT_TRUE(plain.isPaint);
    EXPECT_TRUE(plain.isQuickOpen);
    MainItem slot(3, 12, 40, 1, 2, 5);
    // The level becomes a suffix to the name, which is empty here; level 0 adds none.
    EXPECT_EQ(slot.namepaint, " +5");
    EXPECT_EQ(slot.colorName, 2);
    EXPECT_EQ(MainItem(3, 12, 40, 1, 2, 0).namepaint, "");
    MainItem wheel(100, 9, 3, 25);
    EXPECT_EQ(wheel.numInt, 25);
    EXPECT_EQ(wheel.numPotion, 0);
}

}  // namespace
