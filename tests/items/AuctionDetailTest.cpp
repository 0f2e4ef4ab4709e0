/*
 * Calls the client's screens and record readers directly and checks the shared statics they
 * change, such as the current screen and the wheel's effects. The first fixture shows an auction
 * list over a game screen and opens an item's box from a row, following the box from its layout to
 * the way back. The second sets a player's money and tickets, then hands ItemRecords new values as
 * an update would. The statics outlive a single test, so each SetUp builds its screens or player
 * anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/myReader.h"
#include "effects/EffectNum.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "events/LuckyScreen.h"
#include "events/QuayOcSenScreen.h"
#include "items/ItemInfo.h"
#include "items/ItemQuaNT.h"
#include "items/ItemRecords.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "social/InfoMemList.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/text/T.h"
#include "workshop/AuctionScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using requests::RequestCapture;
using requests::Wire;

// The box shows the count in front of the name, so a count of 5 gives a text that starts with "5
// ".
std::shared_ptr<InfoMemList> auctionRow(int16_t count, const std::string& name) {
    auto row = std::make_shared<InfoMemList>();
    row->name = "Marla Quaywright";
    row->item = std::make_shared<ItemQuaNT>(name, 4, 12, count, 2);
    return row;
}

class AuctionDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        T::loadT();
        mFont::loadmFont();
        // Has to be in place before the list's Show, because the list is expected to keep it as
        // lastScreen and return to it.
        CanvasScreens::gameScr = std::make_shared<GameScreen>();
        auto rows = std::make_shared<PaintListScreen::Rows>();
        AuctionScreen::instance = std::make_shared<AuctionScreen>(rows, "Harbour auction");
        AuctionScreen::instance->Show();
    }
    // Opens the detail box of row through the list's command.
    std::shared_ptr<ItemInfo> open(const std::shared_ptr<InfoMemList>& row) {
        // The command takes no row; it works on memCur, which may be null here. The result is the
        // shared instance, so null means both that nothing opened and that no earlier box is left.
        AuctionScreen::instance->memCur = row;
        AuctionScreen::instance->commandPointer(AuctionScreen::CMD_INFO_ITEM, 0);
        return ItemInfo::instance;
    }
};

TEST_F(AuctionDetailTest, TheBoxOpensCentredOverTheListAndFireClosesItBack) {
    EXPECT_EQ(CanvasScreens::currentScreen, AuctionScreen::instance);
    EXPECT_EQ(AuctionScreen::instance->lastScreen, CanvasScreens::gameScr) << "the list stands over the game screen";
    const auto row = auctionRow(5, "Barnacle-scraped spyglass of the northern shoals");
    const auto box = open(row);
    ASSERT_TRUE(box);
    EXPECT_EQ(CanvasScreens::currentScreen, box);
    EXPECT_EQ(box->lastScreen, AuctionScreen::instance);
    // A corner 80 left of the middle and 60 above it centres a box 160 wide and 120 high.
    EXPECT_EQ(box->xSub, MotherCanvas::hw - 80);
    EXPECT_EQ(box->ySub, MotherCanvas::hh - 60);
    EXPECT_EQ(box->mem, row);

    const auto& lines = row->item->strShow;
    ASSERT_GT(lines.size(), 1u) << "the text wraps";
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(mFont::tahoma_7_white->getWidth(l), 93) << l;
        // Joining the lines with single spaces must give the whole text back, so a word lost or
        // split by the wrapping shows up below.
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, "5 Barnacle-scraped spyglass of the northern shoals");

    testsupport::RecordingGraphics g;
    box->paint(g);
    const auto texts = g.textList();
    for (const std::string& want : {T::info, lines.front(), T::close}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
    }

    // Keys move within the one command and stay on it; fire performs it.
    MotherCanvas::keyMyHold[5] = true;
    box->updatekey();
    // The box must lower the key itself, or the same press would still be held when the list
    // becomes current again.
    EXPECT_FALSE(MotherCanvas::keyMyHold[5]);
    EXPECT_EQ(box->idCommand, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, AuctionScreen::instance) << "closing returns to the list";
    EXPECT_EQ(AuctionScreen::instance->lastScreen, CanvasScreens::gameScr);
}

// Covers a row whose item is null and then no row at all; both must leave the list current.
TEST_F(AuctionDetailTest, ARowWithoutGoodsOpensNothing) {
    auto row = std::make_shared<InfoMemList>();
    row->name = "Marla Quaywright";
    EXPECT_FALSE(open(row));
    EXPECT_FALSE(open(nullptr));
    EXPECT_EQ(CanvasScreens::currentScreen, AuctionScreen::instance);
}

// The shell prize wheel: gem changes rise on it, and reading a wheel-ticket stack tells it to
// count its tickets again.
class WheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        T::loadT();
        me = std::make_shared<MainObject>();
        // The starting values from which updateMoney's changes are measured: 900 coins, 20 gems, 3
        // tickets.
        me->coin = 900;
        me->gem = 20;
        GameScreenState::player = me;
        Player::ticket = 3;
    }
    std::shared_ptr<MainObject> me;
    RequestCapture cap;
};

// Gives the text and position of the number effects on the wheel; entries of another type fail the
// cast and are left out.
std::vector<std::pair<std::string, std::pair<int, int>>> wheelTexts() {
    std::vector<std::pair<std::string, std::pair<int, int>>> out;
    for (const auto& e : LuckyScreen::vecEffNum) {
        if (auto n = std::dynamic_pointer_cast<EffectNum>(e)) out.push_back({n->strContent, {n->x, n->y}});
    }
    return out;
}

TEST_F(WheelTest, GemChangesRiseOnTheWheelWhileItIsCurrent) {
    QuayOcSenScreen::instance = std::make_shared<QuayOcSenScreen>();
    CanvasScreens::currentScreen = QuayOcSenScreen::instance;
    ItemRecords::updateMoney(900, 20, 3);
    EXPECT_TRUE(wheelTexts().empty()) << "nothing changed";
    // All three values fall, yet only the gems may show: 12 - 20 gives "-8", while the 200 coins
    // and 2 tickets stay silent.
    ItemRecords::updateMoney(700, 12, 1);
    const auto shown = wheelTexts();
    ASSERT_EQ(shown.size(), 1u) << "coin and tickets show nothing on the wheel";
    EXPECT_EQ(shown[0].first, "-8");
    EXPECT_EQ(shown[0].second.first, MainTab::xMoney - 10);

    // Removes the "-8" so that an empty list below can only mean that no new text was added. The
    // wheel's instance stays set and only currentScreen changes, which singles out being current
    // as the condition; the gems do change, from 12 to 30.
    LuckyScreen::vecEffNum = {};
    CanvasScreens::currentScreen = nullptr;
    ItemRecords::updateMoney(900, 30, 3);
    EXPECT_TRUE(wheelTexts().empty()) << "an open wheel that is not current shows nothing";
}

TEST_F(WheelTest, WheelTicketStacksMarkTheTicketsForRecounting) {
    struct Case {
        int id;
        bool ticket;
    };
    // 232 and 441 both count as wheel tickets, while 233 shows that a neighbouring id does not.
    for (const Case c : {Case{232, true}, Case{441, true}, Case{233, false}, Case{12, false}}) {
        // The flag is static and stays true after a ticket case, so without this reset 233 would
        // seem to set it after 441.
        LuckyScreen::isUpdateVe = false;
        Wire w;
        // The stack is sent as two shorts, the id and then a count of 4.
        w.s(c.id).s(4);
        myReader dis(std::make_shared<std::vector<int8_t>>(w.bytes.begin(), w.bytes.end()));
        ASSERT_TRUE(ItemRecords::readUpdatePotion(dis, false, 4));
        EXPECT_EQ(LuckyScreen::isUpdateVe, c.ticket) << c.id;
    }
}

}  // namespace
