/*
 * Encodes match lists as wire messages, delivers them as TABLE_MATCH commands and inspects the
 * dialog that appears in CanvasScreens::subDialog. That shared pointer is the link between message
 * and checks, so a leftover dialog could pass for the result of the next message. The tests cover
 * size and scroll range, whole and cut rows, closing by a tap, and the colours and sides of
 * painted names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "social/MsgTableMatch.h"
#include "support/CanvasFakes.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class MatchTableTest : public SocialFixture {
protected:
    static void send(const Wire& w) { deliver(Cmd_Message::TABLE_MATCH, w); }
    // Writes a count byte, then for each row a kind byte, the names and a side byte. The number of
    // names must agree with the kind, since no length for them is written.
    static Wire rows(int n, int kind = 0, int side = 0) {
        Wire w;
        w.b(n);
        for (int i = 0; i < n; ++i) {
            w.b(kind);
            for (int k = 0; k < InfoMatch::nameCount(kind); ++k)
                w.t("Deck " + std::to_string(i) + "-" + std::to_string(k));
            w.b(side);
        }
        return w;
    }
    // Null both when no sub dialog is open and when the open one has another type.
    static std::shared_ptr<MsgTableMatch> table() {
        return std::dynamic_pointer_cast<MsgTableMatch>(CanvasScreens::subDialog);
    }
};

TEST_F(MatchTableTest, TheTableSizesItselfToItsRowsAndTheScreen) {
    struct Case {
        int w, h, rows;
        int wDia, hDia;
        int range;
    };
    // Three rows of 80 in a dialog 200 high scroll by 240 - 200 + 15 = 55. On a screen 200 high
    // the dialog shrinks to 174 and the range grows to 81.
    for (const auto& c : {Case{320, 240, 1, 190, 90, 0}, Case{320, 240, 3, 190, 200, 55}, Case{180, 240, 1, 180, 90, 0},
                          Case{320, 200, 3, 190, 174, 3 * 80 - 174 + 15}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " rows " + std::to_string(c.rows));
        canvasfake::setScreen(c.w, c.h);
        CanvasScreens::subDialog = nullptr;
        send(rows(c.rows));
        ASSERT_TRUE(table());
        EXPECT_EQ(table()->wDia, c.wDia);
        EXPECT_EQ(table()->hDia, c.hDia);
        EXPECT_EQ(table()->list.cmxLim, c.range);
        EXPECT_EQ(table()->xDia, c.w / 2 - c.wDia / 2);
        EXPECT_EQ(table()->yDia, c.h / 2 - c.hDia / 2 + 13);
    }
}

TEST_F(MatchTableTest, RowsCarryTheirKindsNamesAndACutMessageKeepsTheWholeRows) {
    Wire w;
    w.b(4);
    w.b(1).t("Ana").t("Bel").t("Cid").t("Dov").b(1);
    w.b(2).t("Salt Dogs").t("Reef Cats").b(0);
    // Kind 9 carries no names, so its side byte follows at once.
    w.b(9).b(-1);
    // The count promises four rows, but this one ends before its side byte and is dropped.
    w.b(0).t("Eda");
    send(w);
    ASSERT_TRUE(table());
    ASSERT_EQ(table()->vecMatch.size(), 3u);
    EXPECT_EQ(table()->vecMatch[0]->mname, (std::vector<std::string>{"Ana", "Bel", "Cid", "Dov"}));
    EXPECT_EQ(table()->vecMatch[0]->typeLeftRight, 1);
    EXPECT_EQ(table()->vecMatch[1]->mname, (std::vector<std::string>{"Salt Dogs", "Reef Cats"}));
    EXPECT_TRUE(table()->vecMatch[2]->mname.empty());

    // Without one whole row no dialog opens, be the count 0 or the first row cut short.
    CanvasScreens::subDialog = nullptr;
    send(Wire().b(0));
    EXPECT_FALSE(table());
    send(Wire().b(2).b(0).t("Eda"));
    EXPECT_FALSE(table());
}

TEST_F(MatchTableTest, ATapBesideTheTableClosesItWithoutReachingTheScreenBelow) {
    loadFonts();
    send(rows(2));
    ASSERT_TRUE(table());
    paint();
    tap(4, 4);
    EXPECT_FALSE(CanvasScreens::subDialog);
    EXPECT_TRUE(sentOf(Cmd_Message::TABLE_MATCH).empty());
}

TEST_F(MatchTableTest, NamesArePaintedBySideAndTheOutlinedSideStandsOut) {
    for (auto size : {std::pair{320, 240}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        loadFonts();
        send(rows(1, 1, 1));
        ASSERT_TRUE(table());
        paint();
        const auto& t = *table();
        const int a = t.xDia + 5;
        const auto left = frame->box([&](uint32_t p) { return tabtest::near(p, mFont::colorTable[6]); });
        ASSERT_FALSE(left.empty()) << "the left names in red";
        EXPECT_LT(left.x1, a + t.wDia / 2) << "left of the middle";
        // The right names are outlined in black, so blue shows only inside the outline.
        const auto right = frame->box([&](uint32_t p) { return tabtest::near(p, mFont::colorTable[4]); });
        ASSERT_FALSE(right.empty()) << "the right names";
        EXPECT_GT(right.x0, a + t.wDia / 2);
    }
}

}  // namespace
