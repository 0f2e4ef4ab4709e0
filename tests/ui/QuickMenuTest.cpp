/*
 * Drives the quick menu, a column of 50-pixel rows that slides in from the left, through opening,
 * taps, keys, drags, painting and closing. The fixture fills the game screen's command slots with
 * commands that write to the log, so a test opens the panel, feeds it input and reads back which
 * command ran. The panel is one shared instance from gI(), and opening it reads static state such
 * as the party, the loaded texts and the screen size, so a test sets that state first and opens
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "social/InfoMemList.h"
#include "ui/text/T.h"
#include "ui/text/T_E.h"

namespace {

using menutest::Box;
using menutest::CommandList;
using menutest::Lines;
using menutest::MenuFixture;

// Each painted part has a colour of its own, so boxOf and shows can locate it in the frame. The
// tests mask off the alpha byte before comparing.
constexpr uint32_t kTile = 0xFF3050A0;
constexpr uint32_t kArrowStanding = 0xFF20C020;
constexpr uint32_t kArrowSliding = 0xFFC02020;
constexpr uint32_t kIcon = 0xFF6060E0;
constexpr uint32_t kIconSelected = 0xFFE0E060;

// The quick menu over the game screen of a 320 × 240 touch screen, Vietnamese texts, every
// game-screen command reporting to the screen under its own index.
class QuickMenuTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Captions are compared with the Vietnamese texts, and one test loads the English ones, so
        // every test begins by loading these again.
        T::loadT();
        // The game screen in use holds the commands; the menu screen stays current.
        game = std::make_shared<GameScreen>();
        CanvasScreens::gameScr = game;
        int index = 100;
        // quickCommands yields pointers to the command slots, so assigning through them replaces
        // the commands themselves. Slot k reports 100 + k, which is the number ran(k) looks for.
        for (auto* cmd : quickCommands(*game)) *cmd = std::make_shared<iCommand>("cmd", index++, screen.get());
    }
    void TearDown() override {
        // The holder is static and would carry this test's game screen, with its commands, into
        // the next test.
        CanvasScreens::gameScr = nullptr;
        MenuFixture::TearDown();
    }
    std::shared_ptr<GameScreen> game;
    static std::shared_ptr<QuickMenu> quick() { return QuickMenu::gI(); }
    // Opened and slid fully in.
    std::shared_ptr<QuickMenu> open() {
        auto q = quick();
        q->startAt();
        // xEff starts at -40 and gains 10 per update, so four updates bring it to 0.
        tick(4);
        return q;
    }
    static void joinParty() { Player::vecParty.addElement(std::make_shared<InfoMemList>()); }
    // The ids name the entries independently of the loaded language.
    static std::vector<int> ids(const QuickMenu& q) {
        std::vector<int> out;
        for (const auto& cmd : *q.menuItems) out.push_back(cmd->indexMenu);
        return out;
    }
    static std::vector<std::string> captions(const QuickMenu& q) {
        std::vector<std::string> out;
        for (const auto& cmd : *q.menuItems) out.push_back(cmd->caption);
        return out;
    }
    // Scrolls the list so that row i can be tapped, and taps it.
    void tapRow(QuickMenu& q, int i) {
        // Aims to leave row i 100 pixels below the top, as far as the scroll limits allow. The tap
        // is worked out from the offset really reached: row 4 gives offset 100 and y 225 - 100 =
        // 125.
        q.list.setToX(i * 50 - 100);
        // The list eases towards its target over many updates and must have come to rest before
        // cmx is used for the tap.
        tick(60);
        tap(25, i * 50 + 25 - q.list.cmx);
    }
    // The log line of the game-screen command, by its index in quickCommands().
    static std::string ran(int k) { return "screen.commandPointer " + std::to_string(100 + k) + " -1"; }
    // Keeps the log lines of commands, in the order they ran, and drops other reports. Comparing
    // the whole result therefore also catches a command that ran twice.
    Lines performed() const {
        Lines out;
        for (const auto& l : log.lines) {
            if (l.find(".command") != std::string::npos) out.push_back(l);
        }
        return out;
    }
};

TEST_F(QuickMenuTest, EntriesFollowThePartyInTableOrder) {
    const std::vector<int> solo = {0, 12, 7, 14, 15, 13, 3, 5, 9, 11, 8};
    // The party entry, id 6, comes in at position 8, so rows 0 to 7 are the same with and without
    // a party, while the later ones move down by one.
    const std::vector<int> party = {0, 12, 7, 14, 15, 13, 3, 5, 6, 9, 11, 8};
    auto q = open();
    EXPECT_EQ(ids(*q), solo);
    EXPECT_EQ(captions(*q), (std::vector<std::string>{"Danh sách", "Đổi đồ", "Chat nhanh", "Sư đồ", "Pet", "Đấu giá",
                                                      "Chọn cờ", "Cảm ứng", "Loa", "Nạp thẻ", "Thoát"}));
    EXPECT_EQ(q->list.cmxLim, 11 * 50 - 240);
    for (const auto& cmd : *q->menuItems) EXPECT_EQ(cmd->Pointer, q.get());

    joinParty();
    // Captions are taken when the entries are built, so the new texts have to be loaded before the
    // panel is opened again.
    T_E::loadT_E();
    q = open();
    EXPECT_EQ(ids(*q), party) << "each opening rebuilds the entries";
    EXPECT_EQ(captions(*q), (std::vector<std::string>{"List", "Select", "Chat", "Master & D", "Pet", "Auction", "PK",
                                                      "Touch", "Party", "Channel", "Topup", "Quit"}));
    EXPECT_EQ(q->list.cmxLim, 360);

    Player::vecParty.removeAllElements();
    EXPECT_EQ(open()->menuItems->size(), 11);
}

TEST_F(QuickMenuTest, IconsComeFromTheirSheets) {
    // Entry ids go up to 15 and select a sheet here, so sixteen are needed. Frame 0 is the plain
    // icon and frame 1 the selected one.
    for (int i = 0; i < 16; ++i) QuickMenu::fraQuickMenu.push_back(sheet(30, 30, {kIcon, kIconSelected}));
    auto q = open();
    for (int i = 0; i < q->menuItems->size(); ++i) {
        auto cmd = q->menuItems->elementAt(i);
        int sheetNo = cmd->indexMenu;
        // Two sheets are stored crosswise: entry 9 (Loa) takes sheet 8 and entry 8 (Thoát) takes
        // sheet 9. Every other id is its own sheet number.
        if (sheetNo == 9)
            sheetNo = 8;
        else if (sheetNo == 8)
            sheetNo = 9;
        EXPECT_EQ(cmd->fraImgCaption, QuickMenu::fraQuickMenu[static_cast<size_t>(sheetNo)]) << cmd->indexMenu;
        EXPECT_EQ(cmd->nframe, 2);
    }
}

TEST_F(QuickMenuTest, OpeningSetsTheLayoutAndMakesThePanelCurrent) {
    auto q = quick();
    // Called directly instead of through open(), which would already have run the four updates of
    // the slide.
    q->startAt();
    EXPECT_EQ(CanvasScreens::menuCur, q);
    EXPECT_TRUE(q->isShowMenu);
    EXPECT_FALSE(q->isClose);
    EXPECT_EQ(q->wUni, 60);
    EXPECT_EQ(q->menuW, 50);
    EXPECT_EQ(q->xEff, -40);
    EXPECT_EQ(q->menuX, 0);
    EXPECT_EQ(q->menuY, 0);
    // Without a keyboard no row is selected at first. With isPC set, as further down, the
    // selection starts on row 0.
    EXPECT_EQ(q->menuSelectedItem, -1);
    EXPECT_EQ(q->list.x, 0);
    EXPECT_EQ(q->list.maxW, 50);
    EXPECT_EQ(q->list.maxH, 240);
    ASSERT_TRUE(q->cmdClose);
    EXPECT_EQ(q->backCMD, q->cmdClose);
    EXPECT_EQ(q->cmdClose->indexMenu, -1);
    EXPECT_EQ(q->cmdClose->caption, "");

    std::vector<int> slide;
    for (int i = 0; i < 5; ++i) {
        tick();
        slide.push_back(q->xEff);
    }
    EXPECT_EQ(slide, (std::vector<int>{-30, -20, -10, 0, 0}));

    CanvasDisplay::isTaiTho = true;
    GameMidlet::isPC = true;
    // The layout is computed on opening, so the new screen size must be in place before startAt.
    // Eleven rows need 550 pixels, and 550 - 800 = -250 leaves nothing to scroll.
    canvasfake::setScreen(320, 800);
    q->startAt();
    EXPECT_EQ(q->menuX, 30);
    EXPECT_EQ(q->list.x, 30);
    EXPECT_EQ(q->list.cmxLim, 0) << "a negative limit counts as none";
    EXPECT_EQ(q->menuSelectedItem, 0);
}

TEST_F(QuickMenuTest, BackKeysSlideThePanelOutWithoutTakingInput) {
    for (int code : {-7, -22}) {
        SCOPED_TRACE(code);
        // Selects row 0 on opening, so a down key wrongly accepted during the slide would show up
        // as row 1.
        GameMidlet::isPC = true;
        auto q = open();
        key(code);
        EXPECT_TRUE(q->isClose);
        std::vector<int> slide;
        // The back key's own update only starts the closing. From then on each update moves the
        // panel 10 pixels: one for this key gives -10, two for the tap give -30.
        key(-2);  // ignored while closing
        slide.push_back(q->xEff);
        tap(25, 75);  // so is a tap on an entry
        slide.push_back(q->xEff);
        tick(3);
        slide.push_back(q->xEff);
        EXPECT_TRUE(q->isShowMenu) << "still visible at -60";
        // The panel is 60 wide, and it is hidden only once xEff has gone beyond that, at -70.
        tick();
        slide.push_back(q->xEff);
        EXPECT_FALSE(q->isShowMenu);
        EXPECT_EQ(slide, (std::vector<int>{-10, -30, -60, -70}));
        EXPECT_EQ(q->menuSelectedItem, 0);
    }
    EXPECT_TRUE(performed().empty());
}

TEST_F(QuickMenuTest, ATapOnAnEntryPerformsItAndHidesThePanelAtOnce) {
    joinParty();
    // Command of each row in party order, as the index into quickCommands(); -1 opens a menu.
    const std::vector<int> expected = {-1, 10, 6, 12, 13, 11, -1, 4, 5, 8, 9, 7};
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        log.clear();
        // Rows 0 and 6 open the shared menu, so each round gets a new one and no open menu is left
        // over for the next row.
        CanvasScreens::menu = std::make_shared<Menu>();
        auto q = open();
        tapRow(*q, row);
        EXPECT_FALSE(q->isShowMenu);
        EXPECT_FALSE(q->isClose) << "hidden, not sliding";
        if (expected[static_cast<size_t>(row)] >= 0) {
            EXPECT_EQ(performed(), Lines{ran(expected[static_cast<size_t>(row)])});
        } else {
            EXPECT_TRUE(performed().empty());
        }
    }
}

TEST_F(QuickMenuTest, AHiddenPanelGivesTheCanvasItsSharedMenuBack) {
    CanvasScreens::menu = std::make_shared<Menu>();
    const auto shared = CanvasScreens::menu;
    // Slid out with the back key, or hidden by a tap on an entry that opens no menu of its own.
    auto q = open();
    EXPECT_EQ(CanvasScreens::menuCur, std::static_pointer_cast<Menu>(q));
    key(-7);
    // Going from 0 to -70 takes seven updates, so eight are enough to hide the panel.
    tick(8);
    EXPECT_FALSE(q->isShowMenu);
    EXPECT_EQ(CanvasScreens::menuCur, shared);
    q = open();
    // Row 4 is the Pet entry, which runs a plain command and opens no menu.
    tapRow(*q, 4);
    EXPECT_EQ(CanvasScreens::menuCur, shared);
    // A screen's menu opened on the current menu afterwards is the shared one.
    auto entries = std::make_shared<CommandList>();
    entries->addElement(std::make_shared<iCommand>("Info", 10, screen.get()));
    // Goes through menuCur, as a screen does. If the hidden panel were still current, these
    // entries would end up in it instead of in the shared menu.
    CanvasScreens::menuCur->startAt(entries, 2, "Info");
    EXPECT_TRUE(shared->isShowMenu);
    EXPECT_FALSE(q->isShowMenu);
}

TEST_F(QuickMenuTest, ListAndFlagEntriesOpenACentredMenuOfTwo) {
    struct Case {
        int row;
        std::string title;
        std::shared_ptr<iCommand> a, b;
    };
    // Both rows lie before the place of the party entry, so their numbers hold with or without a
    // party. The commands are later compared by pointer: the opened menu must hold the game
    // screen's own ones.
    const std::vector<Case> cases = {{0, T::danhsach, game->cmdFriendList, game->cmdBlackList},
                                     {6, T::chonco, game->cmdSetPk, game->cmdSetDosat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CanvasScreens::menu = std::make_shared<Menu>();
        auto q = open();
        tapRow(*q, c.row);
        auto shared = CanvasScreens::menu;
        EXPECT_FALSE(q->isShowMenu);
        EXPECT_EQ(CanvasScreens::menuCur, shared);
        EXPECT_TRUE(shared->isShowMenu);
        EXPECT_EQ(shared->pos, 2);
        EXPECT_EQ(shared->nameMenu, c.title);
        ASSERT_EQ(shared->menuItems->size(), 2);
        EXPECT_EQ(shared->menuItems->elementAt(0), c.a);
        EXPECT_EQ(shared->menuItems->elementAt(1), c.b);
        EXPECT_EQ(shared->menuX, 160 - shared->wUni / 2);
    }
}

TEST_F(QuickMenuTest, TopUpOnAnIosDeviceOnlyClosesThePanel) {
    struct Case {
        int8_t device;
        bool runs;
    };
    for (const Case c : {Case{GameMidlet::IOS, false}, Case{GameMidlet::IOS_STORE, false},
                         Case{GameMidlet::ANDROID, true}, Case{GameMidlet::PC, true}}) {
        SCOPED_TRACE(static_cast<int>(c.device));
        log.clear();
        GameMidlet::DEVICE = c.device;
        auto q = open();
        tapRow(*q, 9);  // "Nạp thẻ" outside a party
        EXPECT_FALSE(q->isShowMenu);
        // The row is present on every device and the tap hides the panel each time. On the two iOS
        // values the command is just not run.
        EXPECT_EQ(performed(), c.runs ? Lines{ran(9)} : Lines{});
    }
}

TEST_F(QuickMenuTest, ATapBesideTheRowsSlidesOut) {
    // The rows take x 0 to 49. Of these points, 55 is on the panel's tiles but right of the rows,
    // 66 is on the arrow, and 200 is on the game screen beyond.
    for (int x : {55, 66, 200}) {
        SCOPED_TRACE(x);
        auto q = open();
        tap(x, 120);
        EXPECT_TRUE(q->isClose);
        EXPECT_TRUE(q->isShowMenu);
    }
    EXPECT_TRUE(performed().empty());
}

TEST_F(QuickMenuTest, KeysMoveTheSelectionAndScrollTheListToIt) {
    GameMidlet::isPC = true;
    auto q = open();
    ASSERT_EQ(q->menuSelectedItem, 0);
    for (int i = 0; i < 5; ++i) key(-2);
    EXPECT_EQ(q->menuSelectedItem, 5);
    // The target puts the lower edge of the selected row at half the screen height: (5 + 1) * 50 -
    // 120 = 180.
    EXPECT_EQ(q->list.cmtoX, 50 * 6 - 120);
    tick(60);
    EXPECT_EQ(q->list.cmx, 180);
    // The scroll counts for taps too: y 30 is row (180 + 30) / 50.
    tap(25, 30);
    // 210 / 50 gives row 4, the Pet entry, which is command 13. The selected row 5 plays no part
    // in a tap.
    EXPECT_EQ(performed(), Lines{ran(13)});

    log.clear();
    q = open();
    // Here -4 steps forward like -2, and -3 steps back.
    for (int i = 0; i < 20; ++i) key(-4);
    EXPECT_EQ(q->menuSelectedItem, 10) << "no wrap";
    // Row 10 would ask for 11 * 50 - 120 = 430, which is held at the scroll limit of 550 - 240 =
    // 310.
    EXPECT_EQ(q->list.cmtoX, 310);
    for (int i = 0; i < 20; ++i) key(-3);
    EXPECT_EQ(q->menuSelectedItem, 0);
    key(-2);
    key(-5);
    // One step down from row 0 is row 1 (Đổi đồ), command 10.
    EXPECT_EQ(performed(), Lines{ran(10)});
    EXPECT_FALSE(q->isShowMenu);
}

TEST_F(QuickMenuTest, TheFireKeyDoesNotReachTheMenuItOpens) {
    GameMidlet::isPC = true;
    auto q = open();
    // Only the press is sent, and the updates that follow reach the menu just opened. A press
    // still pending there would choose its first entry, the friend list.
    canvas.keyPressed(-5);  // "Danh sách" is selected
    tick(3);
    EXPECT_FALSE(q->isShowMenu);
    EXPECT_TRUE(CanvasScreens::menu->isShowMenu);
    EXPECT_EQ(CanvasScreens::menuCur, CanvasScreens::menu);
    EXPECT_TRUE(performed().empty()) << "the friend list was not chosen by the same key";
}

TEST_F(QuickMenuTest, ADragScrollsUpToTheLastRow) {
    joinParty();
    auto q = open();
    // Each swipe drags 210 pixels and flings 81 more.
    auto swipe = [&] {
        press(25, 230);
        tick();
        // One update per move gives the gesture a fresh sample each time. The last two samples
        // span 60 pixels, well over the 10 that a fling has to exceed.
        for (int y = 200; y >= 20; y -= 30) {
            drag(25, y);
            tick();
        }
        release(25, 20);
        tick(40);
    };
    swipe();
    EXPECT_EQ(q->list.cmx, 291);
    // A second full swipe would reach 582, but twelve rows end at 12 * 50 - 240 = 360.
    swipe();
    EXPECT_TRUE(q->isShowMenu);
    EXPECT_FALSE(q->isClose);
    EXPECT_TRUE(performed().empty());
    EXPECT_EQ(q->list.cmtoX, 360);
    EXPECT_EQ(q->list.cmx, 360);
    // (360 + 225) / 50 = 11, the last of the twelve rows.
    tap(25, 225);
    EXPECT_EQ(performed(), Lines{ran(7)}) << "the last row, Thoát";
}

TEST_F(QuickMenuTest, PaintsTilesArrowEdgeLinesAndIcons) {
    GameMidlet::isPC = true;
    QuickMenu::imgNenMenu = solid(60, 60, kTile);
    // Two arrow frames of 24 rows stacked in one image, the upper for a standing panel and the
    // lower for a sliding one.
    QuickMenu::imgTamGiac = drawtest::makeImage(frame->renderer(), 13, 48,
                                                [](int, int y) { return y < 24 ? kArrowStanding : kArrowSliding; });
    for (int i = 0; i < 16; ++i) QuickMenu::fraQuickMenu.push_back(sheet(30, 30, {kIcon, kIconSelected}));
    auto q = open();
    paintFrame();
    EXPECT_EQ(boxOf(kTile & 0xFFFFFF), (Box{0, 0, 59, 239}));
    // The arrow touches the panel's right edge at x 60 and is centred on the screen's height: 120
    // - 12 = 108.
    EXPECT_EQ(boxOf(kArrowStanding & 0xFFFFFF), (Box{60, 108, 72, 131}));
    EXPECT_TRUE(shows(61, 50, 0x8F4500));
    EXPECT_TRUE(shows(60, 50, 0xFFFFFF));
    EXPECT_TRUE(shows(61, 200, 0x8F4500));
    EXPECT_TRUE(shows(30, 20, kIconSelected & 0xFFFFFF)) << "the selected entry shows frame 1";
    EXPECT_TRUE(shows(30, 70, kIcon & 0xFFFFFF));

    // Scrolled by one row.
    q->list.setToX(50);
    tick(60);
    paintFrame();
    EXPECT_TRUE(shows(30, 20, kIcon & 0xFFFFFF));

    // Sliding out: the other arrow frame and line colours, the panel 10 pixels further left.
    key(-22);
    // The key press only marks the panel as closing; this update makes the first 10-pixel step.
    tick();
    ASSERT_EQ(q->xEff, -10);
    paintFrame();
    // The tiles still begin at 0 because the screen edge cuts off what has moved past it. The
    // right edge shows the shift, from 59 to 49.
    EXPECT_EQ(boxOf(kTile & 0xFFFFFF), (Box{0, 0, 49, 239}));
    EXPECT_EQ(boxOf(kArrowSliding & 0xFFFFFF), (Box{50, 108, 62, 131}));
    EXPECT_TRUE(shows(51, 50, 0xFFFFFF));
    EXPECT_TRUE(shows(50, 50, 0xFFEB10));
}

TEST_F(QuickMenuTest, ANotchedScreenGetsASecondColumnOfTiles) {
    CanvasDisplay::isTaiTho = true;
    QuickMenu::imgNenMenu = solid(60, 60, kTile);
    open();
    paintFrame();
    // On such a screen the panel stands 30 pixels in, so its 60-pixel tiles end at 89. Without
    // another column the strip from 0 to 29 would stay bare.
    EXPECT_EQ(boxOf(kTile & 0xFFFFFF), (Box{0, 0, 89, 239}));
}

}  // namespace
