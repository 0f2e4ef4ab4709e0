/*
 * Checks the bounty ranking, a screen that shows one card at a time with sheets at its sides for
 * the cards before and after it. The tests deliver a ranking message, which puts its rows in
 * vecList and starts idSelect at 0, and then browse with keys or with presses on either half of
 * the screen. sheetKind() and the painted pixels must follow idSelect. The drawing of the bounty
 * figure is tested apart from any message, by calling the static paintInfo() with a row made by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "effects/NumberDam.h"
#include "engine/FrameImage.h"
#include "social/SocialPictures.h"
#include "social/WantedScreen.h"
#include "support/CanvasFakes.h"
#include "support/RecordingGraphics.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

constexpr int kCard = 0x7A4A20;
constexpr int kLeft = -3;
constexpr int kRight = -4;
constexpr int kSoftRight = -7;

// Six shorts for the figure come before the rank and the bounty. A row that ends among them gets
// no charShow.
Wire wantedRow(int id, const std::string& name, int rank, int bounty) {
    return Wire().i(id).t(name).s(1).s(2).s(3).s(4).s(5).s(6).i(rank).i(bounty);
}

Wire ranking(const std::vector<Wire>& rows) {
    // The count is the last byte before the rows, and the test of the cut row relies on that place
    // to change it.
    Wire w = Wire().b(PaintListScreen::PLAYER_LIST_WANTED).t("Most Wanted").b(0).b(static_cast<int>(rows.size()));
    for (const auto& r : rows) w.bytes.insert(w.bytes.end(), r.bytes.begin(), r.bytes.end());
    return w;
}

class BountyRankingTest : public SocialFixture {
protected:
    void TearDown() override {
        if (auto s = WantedScreen::instance) s->lastScreen.reset();
        SocialFixture::TearDown();
    }
    static WantedScreen& screen() { return *WantedScreen::instance; }
    // Sets the pointer state directly and calls the screen's handler, 5 pixels in from the left or
    // right edge at half height. The flag must be down afterwards, or the same press could be
    // handled again.
    void tapHalf(bool rightHalf) {
        GameCanvas::px = rightHalf ? MotherCanvas::w - 5 : 5;
        GameCanvas::py = MotherCanvas::hh;
        GameCanvas::isPointerSelect = true;
        screen().updatePointer();
        EXPECT_FALSE(GameCanvas::isPointerSelect) << "the press is consumed";
    }
};

TEST_F(BountyRankingTest, RowsCarryTheFigureRankAndBountyAndACutRowKeepsWhatWasRead) {
    // With one row in the message, the count byte lies just in front of that row: total size, less
    // the row's size, less 1. Raising it to 2 promises a row that the bytes below only begin.
    Wire w = ranking({wantedRow(41, "Salt Annick", 3, 25)});
    // A second row announced and cut after its name.
    w.bytes[w.bytes.size() - wantedRow(41, "Salt Annick", 3, 25).bytes.size() - 1] = 2;
    const Wire cut = Wire().i(42).t("Dredge Ostrel").s(7);
    w.bytes.insert(w.bytes.end(), cut.bytes.begin(), cut.bytes.end());
    deliver(Cmd_Message::LIST_FROM_SERVER, w);
    ASSERT_TRUE(WantedScreen::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(WantedScreen::instance));
    ASSERT_EQ(screen().vecList.size(), 2);
    const auto& first = *screen().vecList.elementAt(0);
    EXPECT_EQ(first.id, 41);
    EXPECT_EQ(first.name, "Salt Annick");
    ASSERT_TRUE(first.charShow);
    EXPECT_EQ(first.charShow->rankWanted, 3);
    EXPECT_EQ(first.charShow->wanted, 25);
    const auto& second = *screen().vecList.elementAt(1);
    EXPECT_EQ(second.name, "Dredge Ostrel");
    // The cut row stays in the list with its name, so code that walks vecList has to expect a null
    // charShow.
    EXPECT_FALSE(second.charShow);
}

TEST_F(BountyRankingTest, SheetsShowWhereMoreCardsLieAndPressesStopAtTheEnds) {
    struct Case {
        int rows;
        std::vector<int> kinds;  // after 0, 1 and 2 presses on the right half
    };
    // With three rows idSelect goes 0, 1, 2 and the sheets go right, centre, left. With two rows
    // the second press has nowhere to go, so left comes twice. An empty list reports the same kind
    // as a first card with more to come, while a single card has the separate value 3.
    for (const Case& c :
         {Case{0, {AvMain::TYPE_RIGHT_WANTED, AvMain::TYPE_RIGHT_WANTED, AvMain::TYPE_RIGHT_WANTED}},
          Case{1, {3, 3, 3}}, Case{2, {AvMain::TYPE_RIGHT_WANTED, AvMain::TYPE_LEFT_WANTED, AvMain::TYPE_LEFT_WANTED}},
          Case{3, {AvMain::TYPE_RIGHT_WANTED, AvMain::TYPE_CENTER_WANTED, AvMain::TYPE_LEFT_WANTED}}}) {
        SCOPED_TRACE(c.rows);
        std::vector<Wire> rows;
        for (int i = 0; i < c.rows; ++i) rows.push_back(wantedRow(50 + i, "Row " + std::to_string(i), i, 10));
        deliver(Cmd_Message::LIST_FROM_SERVER, ranking(rows));
        ASSERT_TRUE(WantedScreen::instance);
        EXPECT_EQ(screen().idSelect, 0);
        for (size_t step = 0; step < c.kinds.size(); ++step) {
            if (step > 0) tapHalf(true);
            EXPECT_EQ(screen().sheetKind(), c.kinds[step]) << "step " << step;
        }
        const int last = screen().idSelect;
        // Two presses move at most two cards: 0 or 1 rows end at 0, 2 rows at 1 and 3 rows at 2.
        // The max keeps the empty list from giving -1.
        EXPECT_EQ(last, std::max(0, std::min(2, c.rows - 1)));
        tapHalf(false);
        EXPECT_EQ(screen().idSelect, std::max(0, last - 1));
    }
}

TEST_F(BountyRankingTest, KeysBrowseAndCloseGoesBack) {
    deliver(Cmd_Message::LIST_FROM_SERVER, ranking({wantedRow(1, "Ash Corra", 0, 9), wantedRow(2, "Fenn Loe", 1, 8)}));
    ASSERT_TRUE(WantedScreen::instance);
    // Left on the first card stays at 0, and the second of the two right keys below stays at 1, so
    // browsing does not wrap round.
    key(kLeft);
    EXPECT_EQ(screen().idSelect, 0);
    key(kRight);
    key(kRight);
    EXPECT_EQ(screen().idSelect, 1);
    key(kLeft);
    EXPECT_EQ(screen().idSelect, 0);
    // A new ranking starts again at its first card.
    key(kRight);
    deliver(Cmd_Message::LIST_FROM_SERVER, ranking({wantedRow(3, "Ivo Brack", 0, 7), wantedRow(4, "Pim Tarry", 1, 6)}));
    EXPECT_EQ(screen().idSelect, 0);
    key(kSoftRight);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
}

TEST_F(BountyRankingTest, TheBountyShowsAHundredfoldWithTheSeparatorAfterTheThousands) {
    // One column of twelve 7 x 11 digit frames: the frame drawn is the source y / 11.
    NumberDam::fraImgWanted = std::make_shared<FrameImage>(tabtest::solid(7, 11 * 12, tabtest::opaque(0)), 7, 11, 12);
    auto row = std::make_shared<InfoMemList>(8);
    row->name = "Salt Annick";
    row->updateChar(1, 2, 3, 4, 5, 6);
    // A stored bounty of 25 is shown as 2500, with the separator between the 2 and the 500.
    row->charShow->wanted = 25;
    testsupport::RecordingGraphics g;
    // Naming the digit sheet lets the loop below pick its draws out of everything else paintInfo()
    // records.
    g.name(NumberDam::fraImgWanted->imgFrame, "digits");
    WantedScreen::paintInfo(g, row, 0, 0, AvMain::wWanted, AvMain::hWanted);
    std::vector<int> frames;
    for (const auto& c : g.calls) {
        // The source y gives the frame: a draw from y 55 is frame 5, and one from y 110 is frame
        // 10, the separator.
        if (c.image == "digits") frames.push_back(c.sy / 11);
    }
    // Drawn right to left: 0, 0, 5, the separator, 2.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 5, 10, 2}));
    // Clearing drops the calls of the first card, so the empty lists below belong to the null row
    // alone.
    g.clear();
    WantedScreen::paintInfo(g, nullptr, 0, 0, AvMain::wWanted, AvMain::hWanted);
    EXPECT_TRUE(g.calls.empty());
    EXPECT_TRUE(g.texts.empty());
}

TEST_F(BountyRankingTest, TheCardAndItsSheetsArePaintedAtTwoSizes) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        SocialPictures::gI().need();
        // The plain card is assigned after need(), because a picture loaded by that call could
        // otherwise take its place.
        AvMain::imgWanted = tabtest::solid(AvMain::wWanted, AvMain::hWanted, tabtest::opaque(kCard));
        deliver(Cmd_Message::LIST_FROM_SERVER,
                ranking({wantedRow(1, "Ash Corra", 0, 9), wantedRow(2, "Fenn Loe", 1, 8)}));
        ASSERT_TRUE(WantedScreen::instance);
        auto& s = screen();
        EXPECT_EQ(s.x, MotherCanvas::hw - AvMain::wWanted / 2);
        EXPECT_EQ(s.y, MotherCanvas::hh - AvMain::hWanted / 2);
        paint();
        EXPECT_TRUE(shows(s.x + 2, s.y + 2, kCard)) << "the card";
        // The probe is 2 pixels outside the card's edge, where only a sheet can show the card
        // colour. With two cards, one press to the right moves the sheets from the right side to
        // the left.
        EXPECT_TRUE(shows(s.x + s.w + 2, s.y + 10, kCard)) << "sheets on the right";
        EXPECT_FALSE(shows(s.x - 2, s.y + 10, kCard)) << "none on the left";
        tapHalf(true);
        paint();
        EXPECT_TRUE(shows(s.x - 2, s.y + 10, kCard)) << "sheets on the left";
        EXPECT_FALSE(shows(s.x + s.w + 2, s.y + 10, kCard)) << "none on the right";
        s.lastScreen.reset();
    }
}

// The name on the card is white in a brown outline.
TEST_F(BountyRankingTest, TheNameIsWhiteOutlinedInBrown) {
    // The fonts must be loaded before painting, since the expected colours are compared with the
    // mFont objects.
    loadFonts();
    deliver(Cmd_Message::LIST_FROM_SERVER, ranking({wantedRow(1, "Ash Corra", 0, 9)}));
    ASSERT_TRUE(WantedScreen::instance);
    tick();
    testsupport::RecordingGraphics g;
    paintInto(g);
    EXPECT_EQ(g.coloursOf("Ash Corra"), testsupport::outlined(mFont::tahoma_7b_white, mFont::tahoma_7b_brown));
}

}  // namespace
