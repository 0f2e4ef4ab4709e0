/*
 * Feeds lines into the chat window through addNewChat, opens it over the game screen and checks
 * its tabs, keys, taps and painted pixels. A line goes to the tab of its name, and a new name
 * makes a tab at the end, so the order of the adds fixes the indexes that getCurTab and idSelect
 * use later. Tests that change the screen size, the touch flag or the server index set it first,
 * then call remake, add lines and open the window. The paint tests read the result back from the
 * headless frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "SocialFixture.h"
#include "base/ServerList.h"
#include "ui/TField.h"

namespace {

using socialtest::SocialFixture;
using tabtest::Box;
using testsupport::HeadlessFrame;

// The fill of the selected tab, looked for at a point near the start of the strip.
constexpr int kSelected = 0xC8873A;

class ChatWindowTest : public SocialFixture {
protected:
    // The game screen is shown first and then handed to the chat window as the one beneath, which
    // is where the back key has to land.
    void openWindow() {
        CanvasScreens::gameScr->Show();
        chat().Show(CanvasScreens::gameScr);
    }
};

TEST_F(ChatWindowTest, ANewNameMakesATabAtTheEndAndTheStripScrollsOnlyWhenWide) {
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    chat().addNewChat("Ines", "Ines: ", "hi", 0, false);
    ASSERT_EQ(chat().vecTabChat.size(), 2);
    EXPECT_EQ(chat().vecTabChat.elementAt(1)->name, "Ines");
    EXPECT_EQ(chat().vecTabChat.elementAt(1)->typeChat, ChatDetail::TYPE_CHAT);
    EXPECT_TRUE(chat().vecTabChat.elementAt(1)->tfchat);
    EXPECT_EQ(chat().CamTab.cmxLim, 0);
    // The limit stays 0 until the strip is wider than the text area, then follows its width.
    while (chat().CamTab.cmxLim == 0) {
        // The selected tab takes two half-width slots and the others one each, so n tabs need n +
        // 1 halves: 4 tabs take 5. The count is read before the next add, so it belongs to the
        // limit just seen as 0. The assertion also ends the loop if the strip outgrows the text
        // area while the limit stays 0.
        const int n = chat().vecTabChat.size();
        ASSERT_LE(chat().wPaintTab * (n + 1) / 2, chat().wCon) << n;
        chat().addNewChat("p" + std::to_string(n), "", "x", 0, false);
    }
    const int n = chat().vecTabChat.size();
    EXPECT_EQ(chat().CamTab.cmxLim, chat().wPaintTab * (n + 1) / 2 - chat().wCon);
}

TEST_F(ChatWindowTest, OpeningTrimsLongTabsButNotTheCrewChat) {
    chat().addNewChat("Ines", "", "line 0", 0, false);
    for (int i = 1; i < 45; ++i) chat().addNewChat("Ines", "", "line " + std::to_string(i), 0, false);
    // The crew's tab gets the same 45 lines as the conversation, so the tab's type is what spares
    // it from the trimming.
    auto crew = std::make_shared<ChatDetail>("Crew", ChatDetail::TYPE_CLAN_CHAT);
    for (int i = 0; i < 45; ++i) crew->vecDetail.addElement(std::make_shared<MainTextChat>("c", 0));
    chat().vecTabChat.addElement(crew);
    openWindow();
    EXPECT_EQ(tab("Ines")->vecDetail.size(), 30);
    EXPECT_EQ(tab("Ines")->vecDetail.elementAt(29)->text, "line 44");
    EXPECT_EQ(crew->vecDetail.size(), 45);
}

TEST_F(ChatWindowTest, TheTabStripIsCappedWhenTabsAreAdded) {
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    // With the server's tab this makes MAX_TAB + 11 names, 11 too many. The server's tab stays
    // first and the newest name last, so the tabs given up come from between them.
    for (int i = 0; i < ChatTabScreen::MAX_TAB + 10; ++i) chat().addNewChat("n" + std::to_string(i), "", "x", 0, false);
    EXPECT_EQ(chat().vecTabChat.size(), ChatTabScreen::MAX_TAB);
    EXPECT_EQ(chat().vecTabChat.elementAt(0)->name, T::tabServer);
    EXPECT_EQ(chat().vecTabChat.elementAt(ChatTabScreen::MAX_TAB - 1)->name,
              "n" + std::to_string(ChatTabScreen::MAX_TAB + 9));
}

TEST_F(ChatWindowTest, TapsOnTheStripSelectTabsButTheSelectedTabsRightHalfDoesNothing) {
    for (const char* n : {"A", "B", "C", "D"}) chat().addNewChat(n, "", "x", 0, false);
    openWindow();
    ASSERT_EQ(chat().idSelect, 0);
    const int y = chat().y + 10;
    // While tab 0 is selected it covers slots 0 and 1, which puts tab 1 in slot 2. The offsets 5,
    // 45 and 65 fall in slots 0, 1 and 2.
    tap(chat().xBe + 45, y);  // the right half of the selected tab
    EXPECT_EQ(chat().idSelect, 0);
    tap(chat().xBe + 65, y);  // slot 2 is tab 1
    EXPECT_EQ(chat().idSelect, 1);
    EXPECT_EQ(chat().tabCur->name, "B");
    EXPECT_FALSE(chat().tabCur->isNew);
    tap(chat().xBe + 5, y);
    EXPECT_EQ(chat().idSelect, 0);
}

TEST_F(ChatWindowTest, SelectingATabClearsItsInboxMark) {
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    chat().addNewChat("Ines", "Ines: ", "hi", 0, false);
    ASSERT_EQ(GameScreenState::numMess, 1);
    // The entry is fetched before its tab is selected, so the same entry is seen to lose its mark.
    auto entry = InfoMemList::getEvent("Ines", InfoMemList::ADD_CHAT);
    ASSERT_TRUE(entry && entry->isNew);
    chat().getCurTab(1);
    EXPECT_FALSE(entry->isNew);
    // An index past the two tabs is still stored in idSelect, while tabCur stays on the last tab
    // found. The two can therefore disagree, and idSelect alone does not prove that a tab exists.
    chat().getCurTab(7);
    EXPECT_EQ(chat().idSelect, 7);
    EXPECT_EQ(chat().tabCur->name, "Ines");
}

TEST_F(ChatWindowTest, KeysWalkTheTabsAndTheBackKeyReturnsToTheScreenBeneath) {
    CanvasDisplay::isTouch = false;
    remake();
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    for (const char* n : {"A", "B"}) chat().addNewChat(n, "", "x", 0, false);
    openWindow();
    ASSERT_EQ(chat().idSelect, 0);
    EXPECT_FALSE(chat().center);
    constexpr int kLeft = -3, kRight = -4;
    // Four presses over three tabs go 0, 1, 2 and then stay at 2. A strip that wrapped round would
    // end on tab 1.
    for (int i = 0; i < 4; ++i) key(kRight);
    EXPECT_EQ(chat().idSelect, 2);
    EXPECT_EQ(chat().tabCur->name, "B");
    // A conversation takes the typing: the centre key sends, the right one clears.
    EXPECT_EQ(chat().center, chat().cmdChat);
    ASSERT_TRUE(chat().tabCur->tfchat);
    EXPECT_EQ(chat().right, chat().tabCur->tfchat->cmdClear);
    EXPECT_TRUE(chat().tabCur->tfchat->isFocus);
    // The left key still changes the tab although the conversation's field has the focus.
    key(kLeft);
    EXPECT_EQ(chat().idSelect, 1);
}

// The back key closes the window in every form of the client: Escape on a keyboard, the right
// soft key of a touch device, while a conversation takes the typing or not.
TEST_F(ChatWindowTest, TheBackKeyClosesTheWindow) {
    constexpr int kEscape = -27, kSoftRight = -7;
    // A null tab leaves the server's tab selected. Any other value selects tab 1, the
    // conversation; the name itself is not looked up.
    struct Case {
        const char* name;
        bool touch, pc;
        int key;
        const char* tab;
    };
    for (const Case c : {Case{"keyboard, server tab", false, true, kEscape, nullptr},
                         Case{"keyboard, conversation", false, true, kEscape, "Brisk"},
                         Case{"touch with keys", true, true, kEscape, "Brisk"},
                         Case{"touch soft key", true, false, kSoftRight, nullptr}}) {
        SCOPED_TRACE(c.name);
        CanvasDisplay::isTouch = c.touch;
        GameMidlet::isPC = c.pc;
        remake();
        chat().addNewChat(T::tabServer, "", "welcome", 1, false);
        chat().addNewChat("Brisk", "", "ahoy", 0, false);
        openWindow();
        if (c.tab) chat().getCurTab(1);
        // Makes sure the window really is the current screen, or the check after the key would
        // also pass for a window that never opened.
        ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::chatTabScr));
        key(c.key);
        EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    }
}

TEST_F(ChatWindowTest, TheWindowIsPaintedAtASmallAndALargeSize) {
    loadFonts();
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        // The screen, the frame and the window have to agree on the size, so both are set before
        // remake builds the window again.
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        remake();
        chat().addNewChat(T::tabServer, "", "welcome aboard", 1, false);
        chat().addNewChat("Ines", "Ines: ", "the tide turns at noon", 0, false);
        openWindow();
        EXPECT_LE(chat().w, size.first);
        EXPECT_GE(chat().x, 0);
        paint();
        // The selected tab stands at the strip's start.
        EXPECT_TRUE(shows(chat().xBe + 30, chat().y + 6, kSelected));
        // The notice is written in the text area: without its lines the area reads otherwise.
        std::vector<uint32_t> written;
        for (int y = chat().yBe; y < chat().yBe + 2 * CanvasDisplay::hText; ++y) {
            for (int x = chat().xBe; x < chat().xBe + chat().wCon; ++x) written.push_back(frame->at(x, y));
        }
        chat().tabCur->vecDetail.removeAllElements();
        paint();
        int changed = 0;
        // Walks the saved pixels in the order they were stored, so both pairs of loops must keep
        // the same bounds and the same row-by-row order.
        size_t k = 0;
        for (int y = chat().yBe; y < chat().yBe + 2 * CanvasDisplay::hText; ++y) {
            for (int x = chat().xBe; x < chat().xBe + chat().wCon; ++x)
                changed += frame->at(x, y) != written[k++] ? 1 : 0;
        }
        EXPECT_GT(changed, 40);
        chat().lastScreen.reset();
    }
}

// The relative luminance of a pixel and the contrast ratio of two, as readability is
// usually measured (1 for equal colours, 21 for black on white).
double luminance(uint32_t p) {
    // Turns an sRGB channel from 0..255 into linear light from 0 to 1; the darkest values follow a
    // straight line instead of the power curve. The weights below add up to 1, so white has
    // luminance 1.
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(HeadlessFrame::red(p)) + 0.7152 * channel(HeadlessFrame::green(p)) +
           0.0722 * channel(HeadlessFrame::blue(p));
}
double contrast(uint32_t a, uint32_t b) {
    // The lighter colour is always divided by the darker, so the order of the arguments does not
    // matter. The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ChatWindowTest, EveryKindOfLineStandsOutFromWhatIsBehindIt) {
    loadFonts();
    canvasfake::setScreen(512, 275);
    frame = std::make_unique<tabtest::HeadlessFrame>(512, 275);
    // One way a line gets its colour. An empty speaker adds the line without a name in front, and
    // color goes to addNewChat as it stands: -1 for the chat rows, a number for the gift rows.
    struct Kind {
        const char* what;
        int server;
        std::string tab;
        int8_t type;
        std::string speaker;
        int color;
        // Lines added before the one looked at (a channel alternates its colours).
        int before;
    };
    const std::vector<Kind> kinds = {
        {"own line in a conversation", 0, "Ines", 0, "Ysolde", -1, 0},
        {"the other's line", 0, "Ines", 0, "Ines", -1, 0},
        {"the other's line on server 1", 1, "Ines", 0, "Ines", -1, 0},
        {"a channel's first line", 0, T::tabServer, 1, "Ines", -1, 0},
        {"a channel's second line", 0, T::tabServer, 1, "Ines", -1, 1},
        {"a channel's second line on server 1", 1, T::tabServer, 1, "Ines", -1, 1},
        {"a gift's title", 0, T::tabSieuBoss, 1, "", 0, 0},
        {"a gift's line", 0, T::tabSieuBoss, 1, "", 5, 0},
    };
    std::map<int, int> colours;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        // Set before the lines are added, because a line already carries its colour once it is in
        // the tab.
        ServerList::IndexServer = k.server;
        remake();
        // Runs before + 1 times: with before at 1 two lines go in, and the one looked at is index
        // 1.
        for (int i = 0; i <= k.before; ++i) {
            chat().addNewChat(k.tab, k.speaker.empty() ? "" : k.speaker + ": ", "Gió lặng", k.type, true, k.color);
        }
        // Only the line looked at stays, at the top of the text area.
        auto t = tab(k.tab);
        ASSERT_TRUE(t);
        ASSERT_EQ(t->vecDetail.size(), k.before + 1);
        // Held here so that the line outlives the emptying of the list and can be put back alone.
        const auto line = t->vecDetail.elementAt(k.before);
        t->vecDetail.removeAllElements();
        t->vecDetail.addElement(line);
        ++colours[line->color];
        openWindow();
        paint();
        // Both ends of the box are inclusive, hence the - 1 on the right and the <= in the loops.
        const Box area{chat().xBe, chat().yBe - 3, chat().xBe + chat().wCon - 1, chat().yBe + CanvasDisplay::hText - 2};
        std::map<uint32_t, int> seen;
        for (int y = area.y0; y <= area.y1; ++y) {
            for (int x = area.x0; x <= area.x1; ++x) ++seen[frame->at(x, y) & 0xFFFFFF];
        }
        // The commonest colour in the area is taken as the background, since one short line covers
        // far fewer pixels than the ground behind it. The mask above drops the top byte, so pixels
        // count together by their RGB value alone.
        const uint32_t behind = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
                                    return a.second < b.second;
                                })->first;
        double best = 1;
        int strong = 0;
        for (const auto& [p, n] : seen) {
            const double c = contrast(p, behind);
            best = std::max(best, c);
            // 4.5 is the usual minimum contrast for normal text. Here n is the number of pixels of
            // that colour, so strong counts pixels and not colours.
            if (c >= 4.5) strong += n;
        }
        EXPECT_GE(best, 4.5) << std::hex << "colour " << int(line->color) << " behind #" << behind;
        EXPECT_GE(strong, 30) << "the glyphs' own pixels, not a stray edge";
        chat().lastScreen.reset();
    }
    // The kinds cover the three colours chat lines take.
    EXPECT_EQ(colours.size(), 3u);
    // The server index is shared by the whole program, so it goes back to 0 for the tests that
    // follow.
    ServerList::IndexServer = 0;
}

}  // namespace
