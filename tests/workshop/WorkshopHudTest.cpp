#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/SkinUpgradeScreen.h"
#include "workshop/SplitScreen.h"
#include "workshop/TradeScreen.h"
#include "world/Player.h"

namespace {

using SU = ScreenUpgrade;
using SS = SplitScreen;

// Every workshop painted by the canvas over the game screen, with the HUD's pictures named so
// the drawing can be read back.
class WorkshopHudTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        CRes::loadSinCos();
        loadFonts();
        CanvasDisplay::isTouch = true;
        SU::resetStatics();
        Player::maxInventory = 20;
        Player::vecInventory = std::make_shared<tabtest::Items>();
        AvMain::imgMess = tabtest::solid(22, 32, tabtest::opaque(0x3060C0));
        AvMain::fraMoney = std::make_shared<FrameImage>(tabtest::solid(14, 14 * 10, tabtest::opaque(0xC0A020)), 14, 14);
        AvMain::fratf1 = std::make_shared<FrameImage>(tabtest::solid(6, 6 * 8, tabtest::opaque(0xF0F0F0)), 6, 6);
        g.name(AvMain::imgMess, "mess");
        g.name(AvMain::fraMoney->imgFrame, "money");
        g.name(AvMain::fratf1->imgFrame, "corner");
    }
    void TearDown() override {
        if (CanvasScreens::currentScreen) CanvasScreens::currentScreen->lastScreen.reset();
        SU::resetStatics();
        SS::instance = nullptr;
        Player::vecInventory = nullptr;
        TabFixture::TearDown();
    }
    // The canvas's frame, drawn into the recording context.
    void paintRecorded() {
        const auto real = canvas->g;
        canvas->g = recording;
        g.clear();
        canvas->paint(g);
        canvas->g = real;
    }
    // The workshop shown over the game screen, one canvas update, then the canvas's frame.
    void paintShown(const std::shared_ptr<SU>& s) {
        s->Show(CanvasScreens::gameScr);
        tick();
        paintRecorded();
    }
    // The draws of that picture over the workshop's panel: after its title was written.
    std::vector<testsupport::DrawCall> overThePanel(const SU& s, const std::string& image) const {
        size_t from = g.calls.size();
        for (const auto& t : g.texts) {
            if (t.text == s.nameScreen) from = std::min(from, t.afterCalls);
        }
        std::vector<testsupport::DrawCall> out;
        for (size_t i = from; i < g.calls.size(); ++i) {
            if (g.calls[i].image == image) out.push_back(g.calls[i]);
        }
        return out;
    }

    std::shared_ptr<testsupport::RecordingGraphics> recording = std::make_shared<testsupport::RecordingGraphics>();
    testsupport::RecordingGraphics& g = *recording;
};

struct Workshop {
    const char* name;
    std::function<std::shared_ptr<SU>()> make;
};

const std::vector<Workshop>& workshops() {
    static const std::vector<Workshop> all = {
        {"enhancement", [] { return std::make_shared<SU>(SU::KIND_UPGRADE, -1); }},
        {"super enhancement", [] { return std::make_shared<SU>(SU::KIND_SUPER, -1); }},
        {"compass enhancement", [] { return std::make_shared<SU>(SU::KIND_COMPASS, -1); }},
        {"multi-merge", [] { return std::make_shared<SU>(SU::KIND_MULTI_MERGE, 4); }},
        {"split", [] { return std::make_shared<SS>(SS::RE_SPLIT, -1); }},
        {"inlay", [] { return std::make_shared<SS>(SS::RE_KHAM, -1); }},
        {"drill", [] { return std::make_shared<SS>(SS::RE_DUT, -1); }},
        {"take out", [] { return std::make_shared<SS>(SS::RE_LAY, -1); }},
        {"stone upgrade", [] { return std::make_shared<SS>(SS::RE_NANGCAPDA, -1); }},
        {"transfer", [] { return std::make_shared<SS>(SS::RE_CHUYEN_HOA, -1); }},
        {"perfect", [] { return std::make_shared<SS>(SS::RE_HOAN_MY, -1); }},
        {"awaken", [] { return std::make_shared<SS>(SS::RE_KICH_AN, -1); }},
        {"crafting", [] { return std::make_shared<SS>(SS::RE_CONG_CHE_TAC, -1); }},
        {"super stone", [] { return std::make_shared<SS>(SS::RE_DA_SIEU_CAP, -1); }},
        {"journey", [] { return std::make_shared<SS>(SS::RE_HANH_TRINH, -1); }},
        {"trade", [] { return std::make_shared<TradeScreen>(SU::KIND_TRADE, 1); }},
        {"costume",
         [] {
             return std::make_shared<SkinUpgradeScreen>(SU::KIND_SKIN, -1, SkinUpgradeScreen::ItemList(),
                                                        SkinUpgradeScreen::ItemList());
         }},
    };
    return all;
}

// The message button sits in the top-left corner and the currency strip stands centred at the
// top, its three money icons on the strip's middle line: in a workshop it stays down with no
// payment, where on the map it has slid away.
TEST_F(WorkshopHudTest, EveryWorkshopShowsTheMessageButtonAndTheCurrencyStrip) {
    for (const auto& w : workshops()) {
        SCOPED_TRACE(w.name);
        Interface_Game::yEffShowMoney = -25;  // slid away: no payment of late
        Interface_Game::tickeffShowMoney = 0;
        const auto s = w.make();
        // The grid kind has no title of its own; one marks where its panel is drawn.
        if (s->nameScreen.empty()) s->nameScreen = "Merge";
        paintShown(s);
        ASSERT_FALSE(s->nameScreen.empty());

        const auto mess = overThePanel(*s, "mess");
        ASSERT_EQ(mess.size(), 1u);
        EXPECT_EQ(mess[0].x, 8);
        EXPECT_EQ(mess[0].y, 3);
        const int stripX = MotherCanvas::hw - Interface_Game::wMoneyEff / 2;
        std::vector<testsupport::DrawCall> icons;
        for (const auto& c : overThePanel(*s, "money")) {
            if (c.y == GameScreenState::h12plus + 9) icons.push_back(c);
        }
        ASSERT_EQ(icons.size(), 3u);
        EXPECT_GE(icons.front().x, stripX);
        EXPECT_LE(icons.back().x, stripX + Interface_Game::wMoneyEff);
        SU::resetStatics();
        SS::instance = nullptr;
    }
}

// Every workshop's title stands on its plate in the outlined bold font: red inside a yellow
// outline, one copy on each of the eight neighbours.
TEST_F(WorkshopHudTest, EveryWorkshopTitleIsRedOutlinedInYellow) {
    testsupport::RecordingGraphics probe;
    mFont::tahoma_7b_red->drawString(probe, "a", 0, 0, mFont::LEFT);
    mFont::tahoma_7b_yellow->drawString(probe, "a", 0, 0, mFont::LEFT);
    ASSERT_EQ(probe.texts.size(), 2u);
    const int red = probe.texts[0].rgb, yellow = probe.texts[1].rgb;
    ASSERT_NE(red, yellow);
    for (const auto& w : workshops()) {
        SCOPED_TRACE(w.name);
        const auto s = w.make();
        if (s->nameScreen.empty()) s->nameScreen = "Merge";
        paintShown(s);
        // The title is the first text with its words on the panel (a button may say them too).
        std::vector<int> colours;
        for (const auto& t : g.texts) {
            if (t.text == s->nameScreen && colours.size() < 9) colours.push_back(t.rgb);
        }
        ASSERT_EQ(colours.size(), 9u);
        EXPECT_EQ(std::count(colours.begin(), colours.end(), yellow), 8);
        EXPECT_EQ(colours.back(), red);
        SU::resetStatics();
        SS::instance = nullptr;
    }
}

// The price panel of the compass and the multi-merge workshops is the currency strip's width less
// 50, and its texts stand past the money icons by the HUD's margin.
TEST_F(WorkshopHudTest, ThePricePanelFollowsTheStripAndTheMargin) {
    for (const int8_t kind : {SU::KIND_COMPASS, SU::KIND_MULTI_MERGE}) {
        SCOPED_TRACE(int(kind));
        SU::valueMonney_1 = 1200;
        SU::valueMonney_2 = 34;
        SU::valueMonney_3 = 560;
        const auto s = std::make_shared<SU>(kind, kind == SU::KIND_COMPASS ? -1 : 4);
        paintShown(s);
        const int px = s->xInven + s->wInven, py = s->yInven + s->hInven;
        const int w = Interface_Game::wMoneyEff - 50;
        bool rightCorner = false;
        for (const auto& c : g.callsOf("corner")) rightCorner |= c.x == px + 20 + w - 3 && c.y == py - 20 - 2;
        EXPECT_TRUE(rightCorner) << "the panel ends at the strip's width less 50";
        // Where the fonts put a text drawn at (0, 0), so positions compare as they were asked for.
        testsupport::RecordingGraphics probe;
        const std::string goldText = " " + AvMain::getMoneyShortText(1200), gemText = " " + AvMain::getDotNumber(34);
        mFont::tahoma_7_yellow->drawString(probe, goldText, 0, 0, mFont::LEFT);
        mFont::tahoma_7_red->drawString(probe, gemText, 0, 0, mFont::LEFT);
        ASSERT_EQ(probe.texts.size(), 2u);
        const int textX = px + Interface_Game::mini + AvMain::fraMoney->frameWidth + 16;
        bool gold = false, gem = false;
        for (const auto& t : g.texts) {
            gold |= t.text == goldText && t.x == textX + probe.texts[0].x && t.y == py - 16 + probe.texts[0].y;
            gem |= t.text == gemText && t.x == textX + 49 + probe.texts[1].x && t.y == py - 16 + probe.texts[1].y;
        }
        EXPECT_TRUE(gold);
        EXPECT_TRUE(gem);
    }
}

}  // namespace
