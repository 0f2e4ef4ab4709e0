/*
 * Feeds hand-built LIST_FROM_SERVER messages through the installed message routes and checks the
 * PlayerListServer that results: its rows, its painted texts and pixels, and the requests its
 * commands send back. The builders below assemble a message as a header from listOf followed by
 * rows from playerRow or crewRow. The list lives in the static PlayerListServer::instance, so a
 * test has to deliver a message before it calls list(). A later delivery in the same test acts on
 * that shared state, and the requests sent so far stay recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "engine/FrameImage.h"
#include "social/PlayerListServer.h"
#include "social/ServerListMessages.h"
#include "social/SocialPictures.h"
#include "support/CanvasFakes.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphics.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

// Joins the raw bytes with no separator or length, so the reader finds the next row only by
// consuming the one before it exactly.
void append(Wire& w, const Wire& more) { w.bytes.insert(w.bytes.end(), more.bytes.begin(), more.bytes.end()); }

// The order and width of the fields are the wire format of a player row. The rank comes last and
// is zero-based, which lets a row cut short lose its rank while keeping its name.
Wire playerRow(int id, const std::string& name, int rank, int online = 1) {
    return Wire().i(id).t(name).s(30).s(1).s(2).s(3).b(online).t("Lv 30").s(rank);
}

// Differs from a player row from the first field on: the id is written with s instead of i, and
// the icon stands directly before the rank.
Wire crewRow(int id, const std::string& name, int icon, int rank) {
    return Wire().s(id).t(name).t("Level 4").s(icon).s(rank);
}

// The row count is taken from the vector, so it agrees with the rows that follow. Tests of a wrong
// or unfulfilled count write the header by hand.
Wire listOf(int kind, const std::string& title, int page, const std::vector<Wire>& rows) {
    Wire w = Wire().b(kind).t(title).b(page).b(static_cast<int>(rows.size()));
    for (const auto& r : rows) append(w, r);
    return w;
}

class ServerListsTest : public SocialFixture {
protected:
    // The static list holds a shared pointer to the screen it was opened over. That is let go
    // before the base fixture tears down; the check covers a test in which no list was created.
    void TearDown() override {
        if (auto list = PlayerListServer::instance) list->lastScreen.reset();
        SocialFixture::TearDown();
    }
    static PlayerListServer& list() { return *PlayerListServer::instance; }
    // Paints into a recorder instead of a frame, so texts can be compared as whole strings without
    // reading pixels.
    std::vector<std::string> textsOfList() {
        testsupport::RecordingGraphics g;
        list().paint(g);
        return g.textList();
    }
    static bool has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    // Returns the bodies in sending order and includes those of earlier steps in the test, so a
    // later check looks at back() for the newest one.
    std::vector<requests::Bytes> bodiesOf(int8_t command) const {
        std::vector<requests::Bytes> out;
        for (const auto& s : sentOf(command)) out.push_back(s.body);
        return out;
    }
};

TEST_F(ServerListsTest, APlayerRankingOpensOverTheGameScreenAndPagesBothWays) {
    loadFonts();
    deliver(Cmd_Message::LIST_FROM_SERVER,
            listOf(PaintListScreen::PLAYER_LIST_LV, "Top Sailors", 0,
                   {playerRow(71, "Brine Halloway", 0), playerRow(72, "Ysolde", 1), playerRow(73, "Cask Murrow", 12)}));
    ASSERT_TRUE(PlayerListServer::instance);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(PlayerListServer::instance));
    EXPECT_EQ(list().lastScreen, std::static_pointer_cast<MainScreen>(GameCanvas::gameScr));
    ASSERT_EQ(list().rowCount(), 3);
    // The row's id is 72 while the fixture's player has ID 5, so it is the name "Ysolde" that
    // marks the row as the player's own.
    EXPECT_TRUE(list().vecPlayer->elementAt(1)->isMe);
    EXPECT_EQ(list().vecPlayer->elementAt(2)->rank, 12);
    const auto texts = textsOfList();
    EXPECT_TRUE(has(texts, "Top Sailors"));
    EXPECT_TRUE(has(texts, T::page + " 1"));
    // Ranks past the medals show their number, one-based.
    EXPECT_TRUE(has(texts, "13"));
    // Rank 0 would read "1" as a number, but it is shown as a medal. The comparison is of whole
    // strings, so neither "13" nor the page line can match here.
    EXPECT_FALSE(has(texts, "1"));

    // Command 12 asks for the page after the current one and 13 for the page before it. The page
    // is the last byte of the request: from page 0 they send 1 and -1.
    list().commandPointer(12, 0);
    list().commandPointer(13, 0);
    // Before the first page the list asks for page -1; the server answers as it sees fit.
    EXPECT_EQ(bodiesOf(Cmd_Message::LIST_FROM_SERVER),
              (std::vector<requests::Bytes>{Wire().b(3).b(4).b(1).bytes, Wire().b(3).b(4).b(-1).bytes}));

    deliver(Cmd_Message::LIST_FROM_SERVER,
            listOf(PaintListScreen::PLAYER_LIST_LV, "Top Sailors", 4, {playerRow(81, "Wend Orrin", 40)}));
    EXPECT_TRUE(has(textsOfList(), T::page + " 5"));
    // Paging starts from the page the server last sent, not from the one last asked for: 4 - 1
    // gives 3.
    list().commandPointer(13, 0);
    EXPECT_EQ(bodiesOf(Cmd_Message::LIST_FROM_SERVER).back(), Wire().b(3).b(4).b(3).bytes);
}

TEST_F(ServerListsTest, RowMenusOfferInfoOnlyForOthersOnline) {
    // One row for each case: another player online, the own player online, and another player
    // offline.
    deliver(Cmd_Message::LIST_FROM_SERVER,
            listOf(PaintListScreen::PLAYER_LIST_PVP, "Arena", 0,
                   {playerRow(71, "Brine Halloway", 0), playerRow(72, "Ysolde", 1), playerRow(73, "Cask Murrow", 2, 0)}));
    ASSERT_TRUE(GameCanvas::menuCur);
    struct Case {
        int row;
        bool menu;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.row);
        // The first case opens the menu and sets memCur, so both are cleared each time; otherwise
        // the rows that must not open a menu would see what row 0 left behind.
        GameCanvas::menuCur->isShowMenu = false;
        list().memCur = nullptr;
        list().idSelect = c.row;
        list().doMenuTouchPlayer();
        EXPECT_EQ(GameCanvas::menuCur->isShowMenu, c.menu);
        EXPECT_EQ(list().memCur != nullptr, c.menu);
    }
}

TEST_F(ServerListsTest, CrewRankingsReadCrewRowsWithTheirIcon) {
    deliver(Cmd_Message::LIST_FROM_SERVER,
            listOf(PaintListScreen::TOP_CLAN_PVP, "Crews", 2,
                   {crewRow(9, "Gullstone Crew", 14, 0), crewRow(10, "Tidewrack Crew", 15, 1)}));
    ASSERT_TRUE(PlayerListServer::instance);
    ASSERT_EQ(list().rowCount(), 2);
    // The second row is the telling one: had the first been read with the field widths of a player
    // row, everything after it would be shifted. The icon arrives in idmap and the level text in
    // info.
    const auto& second = *list().vecPlayer->elementAt(1);
    EXPECT_EQ(second.id, 10);
    EXPECT_EQ(second.name, "Tidewrack Crew");
    EXPECT_EQ(second.info, "Level 4");
    EXPECT_EQ(second.idmap, 15);
    EXPECT_EQ(second.rank, 1);
    EXPECT_EQ(list().page, 2);
    for (int kind : {6, 11, 12, 13, 14}) EXPECT_TRUE(PlayerListServer::typeClan(kind)) << kind;
    for (int kind : {4, 7, 15, 16}) EXPECT_FALSE(PlayerListServer::typeClan(kind)) << kind;
}

TEST_F(ServerListsTest, TheCrewWarRosterIsReorderedAndSentInTheNewOrder) {
    deliver(Cmd_Message::LIST_FROM_SERVER,
            listOf(PaintListScreen::LIST_MEM_FIGHT_CLAN, "Roster", 0,
                   {playerRow(301, "Brine Halloway", 0), playerRow(302, "Ysolde", 1), playerRow(303, "Cask Murrow", 2),
                    playerRow(304, "Wend Orrin", 3)}));
    ASSERT_TRUE(PlayerListServer::instance);
    EXPECT_EQ(list().center, list().cmdPosFightClan);
    EXPECT_EQ(list().left, list().cmdSendListMem);
    // The selected row is the one that command 16 moves, so the selection is set before the menu
    // opens.
    list().idSelect = 0;
    ASSERT_TRUE(GameCanvas::menuCur);
    list().doMenuTouchPlayer();
    ASSERT_TRUE(GameCanvas::menuCur->isShowMenu);
    // Position 3 is sub-index 2: the first row takes rank 2, the row that had it rank 0.
    list().commandPointer(16, 2);
    // Only the ranks are swapped; the rows keep their places in vecPlayer. Row 0 is still 301, now
    // with rank 2, and row 2 is still 303, now with rank 0.
    EXPECT_EQ(list().vecPlayer->elementAt(0)->rank, 2);
    EXPECT_EQ(list().vecPlayer->elementAt(2)->rank, 0);
    list().commandPointer(17, 0);
    // The ids go out sorted by rank, not by row: 303 has rank 0, 302 rank 1, 301 rank 2 and 304
    // rank 3. Sending also returns to the game screen.
    EXPECT_EQ(bodiesOf(Cmd_Message::CLAN_FIGHT),
              (std::vector<requests::Bytes>{Wire().b(6).b(4).s(303).s(302).s(301).s(304).bytes}));
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(GameCanvas::gameScr));
}

TEST_F(ServerListsTest, EmptyCutAndRefusedLists) {
    loadFonts();
    // A count of zero is a valid list: it opens and paints a placeholder text instead of rows.
    deliver(Cmd_Message::LIST_FROM_SERVER, listOf(PaintListScreen::LIST_MEM_TOP_PHAO, "Cannons", 0, {}));
    ASSERT_TRUE(PlayerListServer::instance);
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(has(textsOfList(), T::textrong));

    // The second row stops after its name; a third never starts.
    Wire cut = Wire().b(PaintListScreen::PLAYER_LIST_LV).t("Cut").b(0).b(3);
    append(cut, playerRow(71, "Brine Halloway", 5));
    append(cut, Wire().i(72).t("Cask Murrow"));
    deliver(Cmd_Message::LIST_FROM_SERVER, cut);
    // Three rows were announced, but the message ends inside the second. The partly read row is
    // kept with its rank at 0, and no empty third row is added.
    ASSERT_EQ(list().rowCount(), 2);
    EXPECT_EQ(list().vecPlayer->elementAt(1)->name, "Cask Murrow");
    EXPECT_EQ(list().vecPlayer->elementAt(1)->rank, 0);

    // Holding the old list keeps its address in use, so the equality below cannot be met by a new
    // list allocated in the same place.
    const auto before = PlayerListServer::instance;
    testsupport::LogCapture log;
    // The values just outside the accepted range on either side; each is logged once and leaves
    // the shown list in place.
    for (int n : {-1, ServerListMessages::MAX_ROWS + 1}) {
        deliver(Cmd_Message::LIST_FROM_SERVER, Wire().b(PaintListScreen::PLAYER_LIST_LV).t("Bad").b(0).b(n));
    }
    EXPECT_EQ(PlayerListServer::instance, before);
    EXPECT_EQ(log.count("row count"), 2) << log.text();
}

TEST_F(ServerListsTest, ListsArePaintedWithMedalsCellsAndSelectionAtTwoSizes) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        // The logical screen and the frame must have the same size, and both are set before the
        // delivery that opens the list.
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        SocialPictures::gI().need();
        // Medal frames each a flat colour of their own.
        AvMain::fraIconTop = std::make_shared<FrameImage>(
            tabtest::picture(24, 24 * 4, [](int, int y) { return tabtest::opaque(0x1020F0 + 0x200000 * (y / 24)); }),
            24, 24);
        deliver(Cmd_Message::LIST_FROM_SERVER,
                listOf(PaintListScreen::PLAYER_LIST_LV, "Top Sailors", 0,
                       {playerRow(71, "Brine Halloway", 0), playerRow(72, "Cask Murrow", 1), playerRow(73, "Wend", 5)}));
        auto& l = list();
        l.idSelect = 1;
        l.timeShowFocus = 5;
        paint();
        const int x = l.xSub + 30;
        // Top edge of the first row; row n starts n * hItem below it.
        const int top = l.ySub + GameCanvas::hCommand + PaintListScreen::ROW_TOP;
        EXPECT_TRUE(shows(x + 14, top + 14, 0x1020F0)) << "gold medal";
        // Rank 5 uses the last of the four frames: 0x1020F0 + 3 * 0x200000 = 0x7020F0.
        EXPECT_TRUE(shows(x + 14, top + 2 * l.hItem + 14, 0x1020F0 + 0x600000)) << "badge of ranks 4 to 10";
        EXPECT_TRUE(shows(x + 36, top + 4, 0x8F7C5C)) << "inner cell of the first row";
        EXPECT_TRUE(shows(x + 31, top + l.hItem + 2, 0xB62222)) << "selection between the cells";
        // The name cell reaches 30 px inside the box's right edge, so that the names and
        // levels stand on it.
        const int right = l.xSub + l.wSub - 32;
        EXPECT_TRUE(shows(right, top + 25, 0x8F7C5C)) << "the first row's cell under its name";
        // The two probes straddle the cell's end, which is 30 px inside the box: the first lies 32
        // px inside and hits the cell, this one 28 px inside and misses it.
        EXPECT_FALSE(shows(right + 4, top + 25, 0x8F7C5C)) << "the cell ends inside the box";
        l.lastScreen.reset();
    }
}

}  // namespace
