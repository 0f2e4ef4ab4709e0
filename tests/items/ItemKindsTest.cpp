/*
 * Checks the items that draw themselves differently from plain equipment: costumes, badges, hair
 * and head parts, reward rows and skill marks. Each looks up its picture in its own table of
 * ObjectData, or asks the ItemHair::parts hook to draw, and most cases compare only the names of
 * the pictures in the order drawn. A picture that is not in the table gives the spinner instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "items/ItemFashion.h"
#include "items/ItemHair.h"
#include "items/ItemHuyHieu.h"
#include "items/ItemQuaNT.h"
#include "items/Item_Skill_Eff.h"
#include "support/HeadlessFrame.h"
#include "support/HookFill.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "../engine/DrawingTestSupport.h"

namespace {

using testsupport::DrawCall;

// Records the character parts asked for.
struct PartLog final : ItemHair::Parts {
    // One entry per call, as part, slot, x, y, in the order the calls were made.
    std::vector<std::vector<int>> parts;
    void paintOnePart(mGraphics&, int part, int slot, int x, int y) override { parts.push_back({part, slot, x, y}); }
};

// Installs the pictures shared by all kinds: spinner, rarity strip, frame and count plate. The
// tables of ObjectData are left to the tests, which thereby decide what counts as loaded.
class ItemKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mGraphics::zoomLevel = 1;
        MotherCanvas::gameTick = 0;
        MainTab::wItem = 24;
        AvMain::imgLoadImage = std::make_shared<FrameImage>(picture("spinner", 16, 16 * 4), 16, 16);
        // Ten rows of 32, so the colours used here have a row to draw.
        MainItem::imgColorItem = picture("rarity", 32, 320);
        AvMain::imgKhungItem = picture("frame", 28, 28);
        AvMain::imgBgnum = picture("plate", 30, 12);
    }
    std::shared_ptr<mImage> picture(const std::string& name, int w, int h) {
        auto img = drawtest::makeImage(frame.renderer(), w, h, [](int, int) { return 0xFF705030u; });
        g.name(img, name);
        return img;
    }
    // Picture names in drawing order, so a comparison also checks which one lies on top.
    std::vector<std::string> images() const {
        std::vector<std::string> out;
        for (const auto& c : g.calls) out.push_back(c.image);
        return out;
    }
    testsupport::HeadlessFrame frame{32, 32};
    testsupport::RecordingGraphics g;
};

TEST_F(ItemKindsTest, EachKindDrawsItsOwnPictureOrTheSpinner) {
    // Each table is keyed by the icon id as text. Costume 7, badge 3 and skill mark 411 get no
    // entry on purpose, which makes them fall back to the spinner.
    ObjectData::HashImageFashion.put("8", std::make_shared<MainImage>(picture("coat", 20, 20)));
    ObjectData::hashImageIconClan.put("9", std::make_shared<MainImage>(picture("emblem", 16, 16)));
    ObjectData::hashImageSkillSmall.put("410", std::make_shared<MainImage>(picture("mark", 14, 14)));
    ObjectData::hashImageItemOther.put("12", std::make_shared<MainImage>(picture("goods", 20, 20)));
    struct Case {
        const char* what;
        std::shared_ptr<MainItem> item;
        std::vector<std::string> want;
    };
    auto row = std::make_shared<ItemQuaNT>("Three gulls", 100, 12, 3, 1);
    // Costumes and badges lie on a rarity square, with the spinner replacing only the picture on
    // top. The reward row has the frame under it instead and a count plate over it.
    const std::vector<Case> cases = {
        {"costume", std::make_shared<ItemFashion>(1, 8, "Coat", "", std::vector<int16_t>{}), {"rarity", "coat"}},
        {"costume not loaded",
         std::make_shared<ItemFashion>(1, 7, "Coat", "", std::vector<int16_t>{}),
         {"rarity", "spinner"}},
        {"badge", std::make_shared<ItemHuyHieu>(1, 9, "Anchor", ""), {"rarity", "emblem"}},
        {"badge not loaded", std::make_shared<ItemHuyHieu>(1, 3, "Anchor", ""), {"rarity", "spinner"}},
        {"reward row", row, {"frame", "goods", "plate"}},
    };
    for (const Case& c : cases) {
        g.clear();
        c.item->paint(g, 50, 50, 24);
        EXPECT_EQ(images(), c.want) << c.what;
    }
    Item_Skill_Eff mark(410, 10, Item_Skill_Eff::INDEX_KICH_AN);
    Item_Skill_Eff missing(411, 10, Item_Skill_Eff::INDEX_BUFF);
    g.clear();
    mark.paintHotkey(g, 50, 50, 20, 0);
    missing.paintHotkey(g, 50, 50, 20, 0);
    // Both marks were painted into the same recording, so the first name belongs to 410 and the
    // second to 411.
    EXPECT_EQ(images(), (std::vector<std::string>{"mark", "spinner"}));
    EXPECT_EQ(mark.indexHotKey, 1510);
    // The starting colour follows from the type given to the constructor: 6 for INDEX_KICH_AN and
    // 0 for INDEX_BUFF. setColorKickAn() then replaces the 6 with 1.
    EXPECT_EQ(mark.colorName, 6);
    EXPECT_EQ(missing.colorName, 0);
    mark.setColorKickAn();
    EXPECT_EQ(mark.colorName, 1);
}

TEST_F(ItemKindsTest, CostumeLevelsShowAsText) {
    mFont::loadmFont();
    ItemFashion coat(1, 8, "Coat", "", {});
    coat.paint(g, 50, 50, 24);
    EXPECT_TRUE(g.texts.empty());
    // The same costume showed no text at level 0, so the text that appears now is due to the level
    // alone.
    coat.LvUpgrade = 3;
    coat.paint(g, 50, 50, 24);
    ASSERT_FALSE(g.texts.empty());
    EXPECT_EQ(g.texts.back().text, "+3");
}

TEST_F(ItemKindsTest, HairAndHeadPartsDrawTheCharacterPart) {
    auto log = std::make_shared<PartLog>();
    // Hair and head items do not draw a picture of their own but call this hook, so the log takes
    // the place of the character drawing.
    testsupport::HookFill<ItemHair::Parts> fill{ItemHair::parts, log};
    ItemHair hair(1, -1, "Braid", 103);
    ItemHair head(2, 44, "Round", 108);
    hair.paint(g, 30, 40, 24);
    head.paint(g, 30, 40, 24);
    // Type 103 draws in slot 5 and type 108 in slot 0. The icon id is the part number, except that
    // -1 becomes part 0.
    EXPECT_EQ(log->parts, (std::vector<std::vector<int>>{{0, 5, 30, 40}, {44, 0, 30, 40}}));
    EXPECT_EQ(hair.value, 0) << "no icon draws part 0";
}

TEST_F(ItemKindsTest, RewardRowDetails) {
    mFont::loadmFont();
    ObjectData::hashImageItemOther.put("12", std::make_shared<MainImage>(picture("goods", 20, 20)));
    ItemQuaNT row("Three gulls", 100, 12, 3, 1);
    row.paintInfo(g, 10, 20);
    ASSERT_EQ(g.calls.size(), 1u);
    // The icon's top left corner lies 4 in from the given point both ways: 10 + 4 and 20 + 4.
    EXPECT_EQ(g.calls[0], (DrawCall{"goods", 0, 0, 20, 20, 14, 24, 0, 0}));
    EXPECT_TRUE(g.texts.empty()) << "no lines: only the icon";
    row.strShow = {"3 Three gulls"};
    g.clear();
    row.paintInfo(g, 10, 20);
    ASSERT_FALSE(g.texts.empty());
    EXPECT_EQ(g.texts.back().text, "3 Three gulls");
    row.setDauGia(500, 60, 900);
    // The first argument lands in priceDauGia and the third in giaChot.
    EXPECT_EQ(row.priceDauGia, 500);
    EXPECT_EQ(row.giaChot, 900);
}

}  // namespace
