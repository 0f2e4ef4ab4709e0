/*
 * Drives a PaintListScreen through paints, taps and keys, with a subclass that draws each row as a
 * plain coloured bar and logs what the screen asks of it. Tests find rows by reading pixels back
 * from the frame, then compare the selection, the log, the captured requests and the current
 * screen. The list is normally shown over the game screen, which is where closing leads. Most
 * positions derive from the box's corner: the content starts 25 below its top, and rows are 34
 * high.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/PaintListScreen.h"
#include "engine/FrameImage.h"
#include "ui/MsgDialog.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "../engine/DrawingTestSupport.h"

namespace {

using Rows = PaintListScreen::Rows;
using requests::hex;
using requests::hexOf;
using requests::Wire;
using tabtest::CallLog;
using tabtest::HeadlessFrame;
using Box = HeadlessFrame::Box;

constexpr int kUp = -1;
constexpr int kDown = -2;
constexpr int kFire = -5;
constexpr int kSoftRight = -7;
constexpr int kSelectBar = 0xC0B5B3;

// Neighbouring rows differ by 0x30 in red: row 0 is 0x2050A0, row 1 is 0x5050A0 and row 2 is
// 0x8050A0. This lets a single pixel tell which row was painted.
int rowColour(int i) { return 0x2050A0 + 0x300000 * i; }

// Ids run from 100 in list order, so the second row has id 101, which is the 0x65 expected in the
// request bodies.
std::shared_ptr<Rows> rowsOf(std::initializer_list<const char*> names) {
    auto rows = std::make_shared<Rows>();
    int id = 100;
    for (const char* name : names) {
        auto mem = std::make_shared<InfoMemList>();
        mem->name = name;
        mem->id = id++;
        rows->addElement(mem);
    }
    return rows;
}

// A friend list whose rows are coloured bars; opening a row's menu and deleting are logged.
class FriendList : public PaintListScreen {
public:
    FriendList(CallLog& log, std::shared_ptr<Rows> rows)
        : PaintListScreen(FRIEND_LIST, std::move(rows), "Friends", 200, 200), log(log) {}
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int xpaint, int ypaint, int i,
                   int wsub) override {
        (void)mem;
        g.setColor(rowColour(i));
        // The bar is four pixels shorter than the row, which leaves a gap where paintedRow finds
        // no row.
        g.fillRect(xpaint, ypaint, wsub, hItem - 4);
    }
    void doMenuTouchPlayer() override {
        // The player commands act on memCur, so this override has to set it as well as log the
        // call.
        memCur = vecPlayer->elementAt(idSelect);
        log.add("menu " + std::to_string(idSelect));
    }
    void doMenu() override { log.add("doMenu"); }
    void delMem(const std::shared_ptr<InfoMemList>& mem) override {
        log.add("del " + mem->name);
        vecPlayer->removeElement(mem);
        // The scroll range depends on the number of rows and has to be worked out again after a
        // removal.
        updateInfo();
    }
    CallLog& log;
};

class ChatWindow : public ChatTabScreen {
public:
    explicit ChatWindow(CallLog& log) : log(log) {}
    void addNewChat(const std::string& name, const std::string& first, const std::string& content, int8_t type,
                    bool isFocus) override {
        log.add("chat " + name + "|" + first + "|" + content + "|" + std::to_string(type) + "|" +
                (isFocus ? "focus" : "no focus"));
    }
    CallLog& log;
};

class PaintListScreenTest : public tabtest::TabFixture {
protected:
    // The game screen is shown first and then passed as the screen behind, so closing the list has
    // somewhere to return to.
    std::shared_ptr<FriendList> open(std::shared_ptr<Rows> rows) {
        auto list = std::make_shared<FriendList>(log, std::move(rows));
        CanvasScreens::gameScr->Show();
        list->Show(CanvasScreens::gameScr);
        return list;
    }
    // The row whose colour the frame shows at (x, y), or -1.
    int paintedRow(int x, int y) const {
        for (int i = 0; i < 8; ++i) {
            if (shows(x, y, rowColour(i))) return i;
        }
        return -1;
    }
    void TearDown() override {
        // Lets go of the screen behind the chat window before the base fixture tears down, so the
        // window no longer keeps that screen alive.
        if (auto chat = CanvasScreens::chatTabScr) chat->lastScreen.reset();
        TabFixture::TearDown();
    }
};

TEST_F(PaintListScreenTest, TheBoxIsCentredWithTheCloseButtonAtItsTopRight) {
    auto list = open(rowsOf({"a", "b"}));
    EXPECT_EQ(list->wSub, 200);
    EXPECT_EQ(list->hSub, 200);
    EXPECT_EQ(list->xSub, 60);
    EXPECT_EQ(list->ySub, 20);
    // This comes to 135, the height that the scroll range is measured against.
    EXPECT_EQ(list->hContent, 200 - 25 - 30 - 10);
    EXPECT_EQ(list->hItem, 34);
    EXPECT_EQ(list->textrong, T::textrong);
    EXPECT_EQ(list->right, list->cmdClose);
    EXPECT_EQ(list->cmdClose->xCmd, 60 + 200 - 20);
    EXPECT_EQ(list->cmdClose->yCmd, 20 + 12 + 6);
    EXPECT_EQ(list->backCMD, list->cmdClose);
    EXPECT_EQ(list->okCMD, list->cmdMenuTouchPlayer);
    EXPECT_EQ(list->menuCMD, list->cmdMenu);
    ASSERT_EQ(list->vecMenu.size(), 1);
    EXPECT_EQ(list->vecMenu.elementAt(0)->xCmd, 160);
    // Rows scroll once they pass the content height: 5 rows of 34 plus the margins.
    EXPECT_EQ(list->list.cmxLim, 0);
    list->vecPlayer = rowsOf({"a", "b", "c", "d", "e"});
    list->updateInfo();
    EXPECT_EQ(list->list.cmxLim, 5 * 34 + 10 - 135);
}

TEST_F(PaintListScreenTest, ATapSelectsTheRowThatIsPaintedUnderIt) {
    auto list = open(rowsOf({"a", "b", "c"}));
    paint();
    const int x = list->xSub + 40;
    // Samples come from the painted frame and not from row arithmetic, so the test fails if
    // painting and tap handling disagree about where a row lies. Gaps between bars are left out.
    std::vector<std::pair<int, int>> samples;  // y and the row painted there
    for (int y = list->ySub + 25; y < list->ySub + 25 + list->hContent; ++y) {
        const int row = paintedRow(x, y);
        if (row >= 0) samples.emplace_back(y, row);
    }
    ASSERT_GT(samples.size(), 60u);
    for (const auto& [y, row] : samples) {
        SCOPED_TRACE(y);
        log.clear();
        tap(x, y);
        EXPECT_EQ(list->idSelect, row);
        EXPECT_TRUE(log.has("menu " + std::to_string(row)));
    }
    // Above the first row is no row.
    log.clear();
    // Cleared so that a tap that wrongly selects a row can be told from the selection left by the
    // loop.
    list->idSelect = -1;
    tap(x, list->ySub + 25 + 3);
    EXPECT_EQ(list->idSelect, -1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PaintListScreenTest, TheDeleteTapRemovesThePaintedRowButNeverTheFirst) {
    auto list = open(rowsOf({"a", "b", "c"}));
    list->isDelEvent = true;
    paint();
    const int edge = list->xSub + list->wSub - 30;
    // The bottom ten pixels of the second painted row.
    int y = -1;
    for (int yy = list->ySub + 25; yy < list->ySub + 25 + list->hContent; ++yy) {
        // Each match overwrites the last one, so y ends on the lowest painted pixel of row 1.
        if (paintedRow(list->xSub + 40, yy) == 1) y = yy;
    }
    ASSERT_GT(y, 0);
    tap(edge, y - 2);
    EXPECT_EQ(log.lines, std::vector<std::string>{"del b"});
    ASSERT_EQ(list->vecPlayer->size(), 2);

    log.clear();
    // Five pixels into the first row, at the same x that deleted row b. The first row opens its
    // menu instead.
    tap(edge, list->ySub + 25 + 10 + 5);
    EXPECT_EQ(log.lines, std::vector<std::string>{"menu 0"});
    EXPECT_EQ(list->vecPlayer->size(), 2);
    // Outside the edge band a tap opens the menu.
    log.clear();
    // After the removal, row c has moved up into this place, so the index logged is still 1.
    tap(list->xSub + list->wSub - 15, y - 2);
    EXPECT_EQ(log.lines, std::vector<std::string>{"menu 1"});
}

TEST_F(PaintListScreenTest, WithNoRowsTheEmptyTextStandsCentredAndTapsDoNothing) {
    loadFonts();
    T::loadT();
    ASSERT_FALSE(T::textrong.empty());
    auto list = open(std::make_shared<Rows>());
    paint();
    // Dark text pixels in the band across the middle of the box.
    tabtest::Box dark{kW, kH, -1, -1};
    const int mid = list->ySub + list->hSub / 2;
    for (int y = mid - 15; y <= mid + 15; ++y) {
        // Ten pixels are left out at either side to keep the box's edges out of the measurement.
        for (int x = list->xSub + 10; x < list->xSub + list->wSub - 10; ++x) {
            const uint32_t p = frame->at(x, y);
            if (HeadlessFrame::red(p) >= 60 || HeadlessFrame::green(p) >= 60 || HeadlessFrame::blue(p) >= 60) continue;
            dark.x0 = std::min(dark.x0, x);
            dark.x1 = std::max(dark.x1, x);
            dark.y0 = std::min(dark.y0, y);
            dark.y1 = std::max(dark.y1, y);
        }
    }
    ASSERT_FALSE(dark.empty());
    EXPECT_NEAR((dark.x0 + dark.x1) / 2.0, list->xSub + list->wSub / 2, 2.0);
    // The text is expected 4 below the middle. The tolerance is wider than for x because the
    // height of the dark pixels depends on the letters.
    EXPECT_NEAR((dark.y0 + dark.y1) / 2.0, list->ySub + list->hSub / 2 + 4, 6.0);
    tap(list->xSub + 40, list->ySub + 60);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(list->idSelect, -1);
}

TEST_F(PaintListScreenTest, OnATouchScreenTheSelectionShowsForFiveUpdatesAfterATap) {
    auto list = open(rowsOf({"a", "b", "c"}));
    const int barX = list->xSub + 30 + 2 - 10 + 2;
    const int rowY = list->ySub + 25 + 8 + 34 + 10;
    tap(list->xSub + 40, list->ySub + 25 + 10 + 34 + 5);
    ASSERT_EQ(list->idSelect, 1);
    // The tap's own update was the first of the five.
    for (int k = 2; k <= 5; ++k) {
        paint();
        EXPECT_TRUE(shows(barX, rowY, kSelectBar)) << k;
        tick();
    }
    paint();
    EXPECT_FALSE(shows(barX, rowY, kSelectBar));

    // With keys the bar stays while a row is selected.
    GameMidlet::isPC = true;
    paint();
    EXPECT_TRUE(shows(barX, rowY, kSelectBar));
    list->idSelect = -1;
    paint();
    EXPECT_FALSE(shows(barX, rowY, kSelectBar));
}

TEST_F(PaintListScreenTest, KeysMoveTheSelectionWithoutWrappingAndFirePerformsTheButton) {
    GameMidlet::isPC = true;
    auto list = open(rowsOf({"a", "b", "c"}));
    list->idSelect = 0;
    key(kUp);
    EXPECT_EQ(list->idSelect, 0);
    key(kDown);
    key(kDown);
    EXPECT_EQ(list->idSelect, 2);
    key(kDown);
    EXPECT_EQ(list->idSelect, 2);
    key(kFire);
    // Fire logs doMenu and not "menu 2", so it performs the button and not the command that a tap
    // on a row runs.
    EXPECT_EQ(log.lines, std::vector<std::string>{"doMenu"});
}

TEST_F(PaintListScreenTest, KeyMovesScrollALongListToTheSelection) {
    GameMidlet::isPC = true;
    auto list = open(rowsOf({"a", "b", "c", "d", "e", "f", "g", "h"}));
    ASSERT_GT(list->list.cmxLim, 0);
    list->idSelect = 0;
    for (int i = 0; i < 7; ++i) key(kDown);
    EXPECT_EQ(list->idSelect, 7);
    // Row 7 would ask for 272 - 67 = 205, but eight rows scroll by at most 272 + 10 - 135 = 147,
    // so the target stops there.
    EXPECT_EQ(list->list.cmtoX, std::min(34 * 8 - list->hContent / 2, list->list.cmxLim));
    // The key press sets the target cmtoX. The position cmx catches up with it over later updates.
    tick(40);
    EXPECT_EQ(list->list.cmx, list->list.cmtoX);
}

TEST_F(PaintListScreenTest, ClosingReturnsBehindOrToTheGameScreen) {
    struct Case {
        const char* name;
        bool withBehind;
        int how;  // 0 the close button, 1 the right soft key, 2 keyBack
    };
    const Case cases[] = {{"button, behind", true, 0},
                          {"soft key, behind", true, 1},
                          {"keyBack, behind", true, 2},
                          {"button, none behind", false, 0},
                          {"soft key, none behind", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto behind = std::make_shared<canvasfake::Screen>(log, "behind");
        auto list = std::make_shared<FriendList>(log, rowsOf({"a"}));
        if (c.withBehind) {
            behind->Show();
            list->Show(behind);
        } else {
            list->Show();
        }
        switch (c.how) {
            case 0: tap(list->cmdClose->xCmd, list->cmdClose->yCmd); break;
            case 1: key(kSoftRight); break;
            // keyBack returns false even though it has closed the list, so the result does not
            // tell whether anything happened.
            default: EXPECT_FALSE(list->keyBack()); break;
        }
        if (c.withBehind) {
            EXPECT_EQ(CanvasScreens::currentScreen, behind);
        } else {
            EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
        }
        // Releases the screen behind before the next case builds its own pair.
        list->lastScreen.reset();
    }
}

TEST_F(PaintListScreenTest, BackWithAnOpenDialogClosesOnlyTheDialog) {
    auto list = open(rowsOf({"a"}));
    CanvasScreens::currentDialog = std::make_shared<MsgDialog>();
    // The open dialog takes the first back press, and the list stays the current screen.
    EXPECT_FALSE(list->keyBack());
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
    EXPECT_EQ(CanvasScreens::currentScreen, list);
}

TEST_F(PaintListScreenTest, PlayerCommandsActOnTheChosenRowOnly) {
    auto list = open(rowsOf({"Mira", "Tomas"}));
    auto chat = std::make_shared<ChatWindow>(log);
    CanvasScreens::chatTabScr = chat;
    // No row has been chosen yet, so each command must do nothing: no request and no chat line.
    for (const auto& cmd : {list->cmdAddFriend, list->cmdMove, list->cmdInfoPlayer, list->cmdChat}) cmd->perform();
    EXPECT_TRUE(requests.sent().empty());
    EXPECT_TRUE(log.lines.empty());

    // Aims five pixels into the second row: the content top, a margin of 10, one row of 34, then
    // 5.
    tap(list->xSub + 40, list->ySub + 25 + 10 + 34 + 5);
    ASSERT_EQ(list->memCur, list->vecPlayer->elementAt(1));
    list->cmdAddFriend->perform();
    list->cmdMove->perform();
    list->cmdInfoPlayer->perform();
    const auto sent = requests.sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].command, Cmd_Message::FRIEND);
    // The friend request puts a zero byte before the four-byte id. The move request below sends
    // the id alone, and the info request sends the name instead.
    EXPECT_EQ(hexOf(sent[0].body), hexOf(hex("00 00 00 00 65")));
    EXPECT_EQ(sent[1].command, Cmd_Message::MOVE_TO_PLAYER);
    EXPECT_EQ(hexOf(sent[1].body), hexOf(hex("00 00 00 65")));
    EXPECT_EQ(sent[2].command, Cmd_Message::SHOW_PLAYER_INFO);
    EXPECT_EQ(hexOf(sent[2].body), hexOf(Wire().t("Tomas")));

    // Drops the "menu 1" line that the tap logged, so the chat line stands alone.
    log.clear();
    list->cmdChat->perform();
    EXPECT_EQ(log.lines, std::vector<std::string>{"chat Tomas|||0|focus"});
    EXPECT_EQ(CanvasScreens::currentScreen, chat);
    // The chat window returns to the screen behind the list and not to the list itself.
    EXPECT_EQ(chat->lastScreen, CanvasScreens::gameScr);
}

TEST_F(PaintListScreenTest, BehindTheChatWindowOnlyTheScreenBehindIsPainted) {
    auto behind = std::make_shared<canvasfake::Screen>(log, "behind");
    behind->box = {0, 0, kW, kH, 0x204020};
    auto list = std::make_shared<FriendList>(log, rowsOf({"a"}));
    behind->Show();
    list->Show(behind);
    auto chat = std::make_shared<ChatWindow>(log);
    CanvasScreens::chatTabScr = chat;
    chat->Show(list);
    frame->clear();
    // Painted directly because the chat window is now the current screen. The frame is cleared
    // before and grabbed after, so it holds the list's output alone.
    list->paint(*canvas->g);
    frame->grab();
    // The centre of the screen lies inside the list's box, so seeing the colour from behind there
    // shows that the box was not drawn.
    EXPECT_TRUE(shows(kW / 2, kH / 2, 0x204020));
    EXPECT_FALSE(shows(list->xSub + 40, list->ySub + 25 + 15, rowColour(0)));
    list->lastScreen.reset();
}

TEST_F(PaintListScreenTest, WhileLoadingNoRowsAndNoEmptyTextArePainted) {
    auto list = open(rowsOf({"a", "b"}));
    list->isLoad = true;
    paint();
    EXPECT_EQ(paintedRow(list->xSub + 40, list->ySub + 25 + 15), -1);
}

TEST_F(PaintListScreenTest, WhileLoadingTheWaitingAnimationTurnsAtTheFirstRow) {
    // Two 21 x 21 frames, one colour each.
    const uint32_t colours[] = {0xFF30C060u, 0xFFC03060u};
    // Integer division gives rows 0 to 20 of the image the first colour and rows 21 to 41 the
    // second, one for each frame.
    auto strip = drawtest::makeImage(frame->renderer(), 21, 42, [&](int, int y) { return colours[y / 21]; });
    MsgDialog::fraImgWaiting = std::make_shared<FrameImage>(strip, 21, 21);
    auto list = open(rowsOf({"a", "b"}));
    list->isLoad = true;
    // Centred below the first row's top: the list top, 10, then one row height.
    const int cx = list->xSub + list->wSub / 2;
    const int cy = list->ySub + 25 + 10 + list->hItem;
    for (const int tick : {0, 6, 12}) {
        SCOPED_TRACE(tick);
        MotherCanvas::gameTick = tick;
        paint();
        // The frame changes every six ticks: tick 0 shows frame 0, tick 6 frame 1, and tick 12
        // frame 0 again.
        const int shown = (tick / 6) % 2;
        // A frame of 21 pixels reaches 10 to each side of its centre. The mask removes the alpha
        // byte from the image colour before the comparison.
        EXPECT_EQ(boxOf(static_cast<int>(colours[shown] & 0xFFFFFF)), (Box{cx - 10, cy - 10, cx + 10, cy + 10}));
        EXPECT_EQ(boxOf(static_cast<int>(colours[1 - shown] & 0xFFFFFF)), Box{});
    }
    // The image is static and would otherwise stay set for later tests.
    MsgDialog::fraImgWaiting = nullptr;
}

}  // namespace
