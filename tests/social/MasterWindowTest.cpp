/*
 * Checks the group window, its member and information tabs, and the dialog of a single member.
 * Rows come from the static Sudo_Mem::vecSudo and the information lines from
 * Sudo_Info::vecInfoCanhan; tests fill these directly and then build a Sudo_Screen, whose tabs set
 * their scroll limits from them. A chosen row opens MsgInfoMemSudo in CanvasScreens::subDialog,
 * and kick or leave puts a confirmation into CanvasScreens::currentDialog before anything is sent.
 * Painting is checked by pixels on a headless frame or by the calls a RecordingGraphics has kept.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "social/MainSudo.h"
#include "social/MsgInfoMemSudo.h"
#include "social/SocialPictures.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Mem.h"
#include "social/Sudo_Screen.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCommands.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class MasterWindowTest : public SocialFixture {
protected:
    // The dialogs and the window are held by static pointers, so they are dropped here, or the
    // next test would start with them. The window lets go of its lastScreen first.
    void TearDown() override {
        CanvasScreens::subDialog = nullptr;
        CanvasScreens::currentDialog = nullptr;
        if (CanvasScreens::SudoScr) CanvasScreens::SudoScr->lastScreen.reset();
        CanvasScreens::SudoScr = nullptr;
        SocialFixture::TearDown();
    }
    // Needs a window in CanvasScreens::SudoScr, and the reference is good only until that pointer
    // is replaced. The same holds for members().
    static Sudo_Screen& window() { return *CanvasScreens::SudoScr; }
    static Sudo_Mem& members() { return *window().member; }
    void open() {
        CanvasScreens::gameScr->Show();
        GameCommands::gI().run(63, 0);
    }
    // The id is -1, as in rows that come from the server. A test that needs a real id has to set
    // it afterwards.
    static std::shared_ptr<InfoMemList> row(const std::string& name, int8_t role, int lv = 12) {
        auto r = std::make_shared<InfoMemList>(-1);
        r->name = name;
        r->title = "Tidewarden";
        r->chucInSudo = role;
        r->Lv = lv;
        r->expSudo = "340";
        r->typeOnline = 1;
        return r;
    }
    // Replaces the rows without any message. Call it before the window is built, because the
    // member tab takes its scroll limit from the rows it finds then.
    static void group(std::initializer_list<std::shared_ptr<InfoMemList>> rows) {
        Sudo_Mem::vecSudo.removeAllElements();
        for (const auto& r : rows) Sudo_Mem::vecSudo.addElement(r);
    }
    static std::shared_ptr<MsgInfoMemSudo> dialog() {
        return std::dynamic_pointer_cast<MsgInfoMemSudo>(CanvasScreens::subDialog);
    }
    // A null command becomes "?", so that it shows up in the comparison instead of crashing the
    // test.
    static std::vector<std::string> captions(const mVector<std::shared_ptr<iCommand>>& cmds) {
        std::vector<std::string> out;
        for (const auto& c : cmds) out.push_back(c ? c->caption : "?");
        return out;
    }
};

TEST_F(MasterWindowTest, OpeningBuildsAHiddenWindowThatAsksForTheListAndTheOwnInformation) {
    open();
    ASSERT_TRUE(CanvasScreens::SudoScr);
    // Opening only prepares the window. The game screen stays current, and the information message
    // shows the window later.
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    const auto sent = sentOf(Cmd_Message::SUDO);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, requests::Bytes(Wire().b(2)));
    EXPECT_EQ(sent[1].body, requests::Bytes(Wire().b(3)));
    // The static pointer must follow the newest window; after the second opening the same check
    // guards against one that still points to the old tab.
    EXPECT_EQ(Sudo_Info::instance, window().info);
    // A second opening replaces the window and asks again.
    const auto first = CanvasScreens::SudoScr;
    GameScreenState::player->sudo = std::make_shared<MainSudo>(int16_t{9}, 1);
    open();
    EXPECT_NE(CanvasScreens::SudoScr, first);
    EXPECT_EQ(window().sudo, GameScreenState::player->sudo);
    // Two requests per opening, counted over both openings.
    EXPECT_EQ(sentOf(Cmd_Message::SUDO).size(), 4u);
    EXPECT_EQ(Sudo_Info::instance, window().info);
}

TEST_F(MasterWindowTest, TheWindowHasTheCrewGeometryAndTwoTabs) {
    const struct { int sw, sh, w, wPaintTab; } cases[] = {{200, 300, 200, 38}, {800, 480, 240, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sw);
        // Set before the constructor runs, because the window works out its geometry there.
        canvasfake::setScreen(c.sw, c.sh);
        Sudo_Screen s(nullptr);
        EXPECT_EQ(s.w, c.w);
        EXPECT_EQ(s.h, Sudo_Screen::H_MAX);
        EXPECT_EQ(s.wPaintTab, c.wPaintTab);
        // For the 800 wide screen this is 4 * 48 = 192 less twice miniItem, and for the 200 wide
        // one 152 less the same.
        EXPECT_EQ(s.wCon, 4 * c.wPaintTab - 2 * s.miniItem);
        ASSERT_EQ(s.vecTabChat.size(), 2);
        EXPECT_EQ(s.vecTabChat.elementAt(0), std::static_pointer_cast<ChatDetail>(s.member));
        EXPECT_EQ(s.vecTabChat.elementAt(1), std::static_pointer_cast<ChatDetail>(s.info));
        EXPECT_EQ(s.member->typeChat, 4);
        EXPECT_EQ(s.info->typeChat, 5);
        EXPECT_EQ(s.member->name, T::anhem);
        EXPECT_EQ(s.info->name, T::info);
        EXPECT_EQ(s.backCMD, Sudo_Screen::cmdClose);
        EXPECT_EQ(Sudo_Screen::cmdClose->indexMenu, Sudo_Screen::CMD_CLOSE);
    }
}

TEST_F(MasterWindowTest, KeysStayOnTheTwoTabsAndCloseShowsTheGameScreen) {
    CanvasDisplay::isTouch = false;
    open();
    window().Show(CanvasScreens::gameScr);
    // Slot 4 goes left and slot 6 right. The first step and the third push against an end and must
    // stay there: the tabs do not wrap, unlike the buttons of the member dialog.
    const struct { int slot, want; } steps[] = {{4, 0}, {6, 1}, {6, 1}, {4, 0}};
    for (const auto& st : steps) {
        // Held for a single updatekey() call, so that one step is one key press.
        MotherCanvas::keyMyHold[st.slot] = true;
        window().updatekey();
        MotherCanvas::keyMyHold[st.slot] = false;
        EXPECT_EQ(window().idSelect, st.want);
        EXPECT_EQ(window().tabCur, window().vecTabChat.elementAt(st.want));
    }
    window().commandPointer(Sudo_Screen::CMD_CLOSE, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
}

TEST_F(MasterWindowTest, TheStripAndTheMemberRowsArePaintedAtASmallAndALargeSize) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        // Runs before the flat pictures below are set, so that loading cannot replace them.
        SocialPictures::gI().need();
        // Icon frames each their own colour; the head border and the level badge flat colours.
        AvMain::fraIconClan = std::make_shared<FrameImage>(
            tabtest::picture(23, 16 * 10, [](int, int y) { return tabtest::opaque(0x101080 + 0x100000 * (y / 16)); }),
            23, 16);
        AvMain::imgBorderIcon = tabtest::solid(24, 24, tabtest::opaque(0xFF00FF));
        AvMain::imgLvClan = tabtest::solid(16, 16, tabtest::opaque(0x00FFFF));
        group({row("Brannoc Weir", 1), row("Ysolde", 2)});
        CanvasScreens::SudoScr = std::make_shared<Sudo_Screen>(nullptr);
        auto& s = window();
        s.Show(CanvasScreens::gameScr);
        paint();
        const int iconY = s.y + s.wItem / 2 + 3;
        // First index the tab, second whether it is selected: the member tab has frame 2 at rest
        // and 3 when selected, the information tab 8 and 9.
        const int frames[2][2] = {{2, 3}, {8, 9}};
        for (int i = 0; i < 2; ++i) {
            const int sel = i == 0 ? 1 : 0;
            const int cx = s.xBe + i * s.wPaintTab + s.wPaintTab / 2 - s.miniItem;
            EXPECT_TRUE(shows(cx, iconY, 0x101080 + 0x100000 * frames[i][sel])) << "icon of tab " << i;
        }
        const auto& m = members();
        const int x = m.xBe - 2;
        // The row width without its fixed parts. With wCon 148 this is 100, and the level badge is
        // probed at x + 45 + 80 + 6 = x + 131. The division comes before the multiplication, so a
        // width of 104 gives 80 as well, not 83.
        const int ws = m.wCon + 4 - 52;
        for (int r = 0; r < 2; ++r) {
            const int y = m.yBe + Sudo_Mem::ROW_H * r;
            // On a low screen the second row can lie at or below the lower edge of the content,
            // where there is nothing to probe.
            if (y + 30 >= m.yBe + m.hCon) break;
            EXPECT_TRUE(shows(x + 20, y + 20 - 10, 0xFF00FF)) << "head border of row " << r;
            EXPECT_TRUE(shows(x + 45 + (ws / 5) * 4 + 5 + 1, y + 17 + 1, 0x00FFFF)) << "level badge of row " << r;
            EXPECT_TRUE(shows(x + 45 + ws / 2, y + 9, AvMain::colorRect[1][0])) << "title box of row " << r;
            EXPECT_TRUE(shows(x + 45 + ws / 2, y + 33, AvMain::colorRect[3][0])) << "frame of row " << r;
        }
        // The information tab takes the strip's selection.
        s.getCurTab(1);
        paint();
        for (int i = 0; i < 2; ++i) {
            const int sel = i == 1 ? 1 : 0;
            const int cx = s.xBe + i * s.wPaintTab + s.wPaintTab / 2 - s.miniItem;
            EXPECT_TRUE(shows(cx, iconY, 0x101080 + 0x100000 * frames[i][sel])) << "icon of tab " << i;
        }
        // The head border was found at these rows before the change of tab. It must be gone now,
        // which shows that the member tab is no longer painted.
        EXPECT_FALSE(shows(m.xBe + 20, m.yBe + 10, 0xFF00FF)) << "no member rows under the information";
        const auto& info = *s.info;
        EXPECT_TRUE(shows(info.xBe + info.wCon / 2, info.yBe + info.wItem + 2 + 33, AvMain::colorRect[4][0]))
            << "the frame of the own figure";
        EXPECT_TRUE(shows(info.xBe + 3, info.yBe + info.wItem / 2, ChatDetail::colorBg[ChatDetail::BG_ORANGE]))
            << "the player section's bubble";
        // The window is dropped after each size, so that the next round builds one with the new
        // geometry.
        s.lastScreen.reset();
        CanvasScreens::SudoScr = nullptr;
    }
}

TEST_F(MasterWindowTest, TheTextsOfARowAndOfTheInformationAreDrawn) {
    // Loaded before painting, since this test is about the texts that are drawn.
    loadFonts();
    group({row("Brannoc Weir", 1, 31)});
    Sudo_Info::vecInfoCanhan = {
        {T::chucDanh, T::deTu}, {T::capDoSudo, "4"}, {T::diemSudoCanhan, ""}, {T::Lv, ": 31"}, {"Lanterns lit: 9", ""}};
    CanvasScreens::SudoScr = std::make_shared<Sudo_Screen>(nullptr);
    // Keeps the drawing calls instead of pixels, so whole strings can be compared.
    testsupport::RecordingGraphics g;
    members().paint(g);
    const auto rowTexts = g.textList();
    for (const std::string& t : {std::string("Tidewarden"), std::string("Brannoc Weir"), std::string("31")}) {
        EXPECT_NE(std::find(rowTexts.begin(), rowTexts.end(), t), rowTexts.end()) << t;
    }
    // Without this the texts of the member rows would also count for the information tab.
    g.clear();
    window().info->paint(g);
    const auto infoTexts = g.textList();
    // The search is for whole strings, so it also fixes how they are put together: the role is
    // drawn joined to its label, the group level apart from its label, and a line from the server
    // gets "- " in front.
    for (const std::string& t : {T::player, T::tabInfo, T::chiso, T::chucDanh + T::deTu, T::capDoSudo, std::string("4"),
                                 std::string("- Lanterns lit: 9"), GameScreenState::player->name}) {
        EXPECT_NE(std::find(infoTexts.begin(), infoTexts.end(), t), infoTexts.end()) << t;
    }
}

TEST_F(MasterWindowTest, EachInformationSectionHasItsOwnBannerRow) {
    SocialPictures::gI().need();
    ASSERT_TRUE(AvMain::imgBannerClan);
    CanvasScreens::SudoScr = std::make_shared<Sudo_Screen>(nullptr);
    testsupport::RecordingGraphics g;
    g.name(AvMain::imgBannerClan, "banner");
    auto& info = *window().info;
    info.paint(g);
    std::vector<int> rows;
    for (const auto& call : g.calls) {
        if (call.image != "banner") continue;
        // A banner is two halves that meet in the middle: the plain one starts 51 to the left of
        // it and the mirrored one at the middle itself.
        EXPECT_EQ(call.x, info.xBe + info.wCon / 2 - (call.transform == mGraphics::TRANS_MIRROR ? 0 : 51)) << call;
        rows.push_back(call.sy);
    }
    // Every section draws two halves from the same row of the picture, and the rows are 20 apart.
    EXPECT_EQ(rows, (std::vector<int>{0, 0, 20, 20, 40, 40})) << "player, information, statistics";
}

TEST_F(MasterWindowTest, TheStatisticsRowsFollowTheNumberOfInformationLines) {
    CanvasScreens::SudoScr = std::make_shared<Sudo_Screen>(nullptr);
    auto& info = *window().info;
    // hplus is 2 for up to five entries and grows by one for each further entry: 6 gives 3 and 9
    // gives 2 + 4 = 6.
    const struct { int entries, hplus; } cases[] = {{0, 2}, {4, 2}, {5, 2}, {6, 3}, {9, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        Sudo_Info::vecInfoCanhan.assign(static_cast<size_t>(c.entries), Sudo_Info::Entry{"line", ""});
        // setHplus() has to run after the list has changed, because it works out both the extra
        // rows and the scroll limit from the list's size.
        info.setHplus();
        EXPECT_EQ(info.hplus, c.hplus);
        EXPECT_EQ(info.CamDetailChat.cmxLim, std::max(0, info.wItem * (8 + 5 + c.hplus + 2) - info.hCon + 5));
    }
    // Up and down stay within the four sections.
    CanvasDisplay::isTouch = false;
    // Slot 2 goes up and slot 8 down. The first step stays at section 0 and the fifth at section
    // 3, so neither end wraps.
    const struct { int slot, want; } steps[] = {{2, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 3}, {2, 2}};
    for (const auto& st : steps) {
        MotherCanvas::keyMyHold[st.slot] = true;
        info.updatekey();
        MotherCanvas::keyMyHold[st.slot] = false;
        EXPECT_EQ(info.idSelect, st.want);
    }
    EXPECT_FALSE(info.center);
}

TEST_F(MasterWindowTest, FiveMembersAllListAndTheLastCanBeScrolledTo) {
    group({row("A", 1), row("B", 2), row("C", 2), row("D", 2), row("E", 2)});
    CanvasScreens::SudoScr = std::make_shared<Sudo_Screen>(nullptr);
    EXPECT_EQ(Sudo_Mem::rows(), 5);
    EXPECT_EQ(members().CamDetailChat.cmxLim, std::max(0, 5 * Sudo_Mem::ROW_H - members().hCon));
    CanvasDisplay::isTouch = false;
    // Six presses for five rows: the surplus ones must leave the selection on the last row, index
    // 4.
    for (int i = 0; i < 6; ++i) {
        MotherCanvas::keyMyHold[8] = true;
        members().updatekey();
        MotherCanvas::keyMyHold[8] = false;
    }
    EXPECT_EQ(members().idSelect, 4);
    // The camera moves towards its goal step by step, so it gets plenty of updates before its
    // final place is compared.
    for (int i = 0; i < 200; ++i) members().update();
    EXPECT_EQ(members().CamDetailChat.cmx, members().CamDetailChat.cmxLim);
}

TEST_F(MasterWindowTest, ARefreshAsksForTheListAndAPullDownOnlyWithoutAWait) {
    group({row("A", 1)});
    CanvasScreens::SudoScr = std::make_shared<Sudo_Screen>(nullptr);
    const size_t base = sentOf(Cmd_Message::SUDO).size();
    members().cmdUpdate->perform();
    ASSERT_EQ(sentOf(Cmd_Message::SUDO).size(), base + 1);
    EXPECT_EQ(sentOf(Cmd_Message::SUDO).back().body, requests::Bytes(Wire().b(2)));
    // The refresh starts a wait, and while it runs a pull sends no further request.
    EXPECT_EQ(Sudo_Mem::tickupdate, Sudo_Mem::WAIT_REFRESH);
    const struct {
        int cmx;
        bool waiting;
        size_t sent;
    } pulls[] = {{-2 * Sudo_Mem::ROW_H, true, 1}, {-Sudo_Mem::ROW_H, false, 1}, {-Sudo_Mem::ROW_H - 1, false, 2}};
    for (const auto& p : pulls) {
        SCOPED_TRACE(p.cmx);
        // beginFocus() ends the wait left by the refresh; without it the last pull would be
        // ignored too.
        if (!p.waiting) members().beginFocus();
        members().CamDetailChat.cmx = p.cmx;
        GameCanvas::isPointerRelease = true;
        members().updatePointer();
        GameCanvas::isPointerRelease = false;
        EXPECT_EQ(sentOf(Cmd_Message::SUDO).size(), base + p.sent);
    }
}

TEST_F(MasterWindowTest, ARowOpensItsDialogAndASelectionOutsideTheListNone) {
    group({row("Brannoc Weir", 1), row("Ysolde", 2)});
    CanvasScreens::SudoScr = std::make_shared<Sudo_Screen>(nullptr);
    members().idSelect = 1;
    members().cmdView->perform();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->mem->name, "Ysolde");
    CanvasScreens::subDialog = nullptr;
    // With two rows the valid selections are 0 and 1, so these are the nearest values on either
    // side.
    for (int sel : {2, -1}) {
        members().idSelect = sel;
        members().cmdView->perform();
        EXPECT_FALSE(CanvasScreens::subDialog) << sel;
    }
    // A tap on a row opens it.
    members().CamDetailChat.cmx = 0;
    GameCanvas::px = members().xBe + 20;
    GameCanvas::py = members().yBe + 5;
    GameCanvas::isPointerSelect = true;
    members().updatePointer();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->mem->name, "Brannoc Weir");
}

TEST_F(MasterWindowTest, ATapOnARowOfTheShownWindowOpensTheDialogThatThenTakesTheInput) {
    CanvasDisplay::isTouch = true;
    Player::ChucInSudo = 1;
    group({row("Brannoc Weir", 2)});
    open();
    window().Show(CanvasScreens::gameScr);
    // Goes through the shown window like a real tap, whereas the test before this one calls the
    // tab's updatePointer() itself.
    tap(members().xBe + 60, members().yBe + 20);
    auto d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mem->name, "Brannoc Weir");
    // Taps now reach the dialog: its interaction button opens the menu with kick.
    for (int i = 0; i < 40; ++i) tick();
    auto button = d->cmdGiaoTiep;
    tap(button->xCmd, button->yCmd);
    ASSERT_TRUE(CanvasScreens::menu);
    ASSERT_TRUE(CanvasScreens::menu->menuItems);
    // The three common entries and kick, which is there because the own role is 1.
    EXPECT_EQ(CanvasScreens::menu->menuItems->size(), 4);
    EXPECT_EQ(CanvasScreens::subDialog, std::static_pointer_cast<MainDialog>(d));
}

TEST_F(MasterWindowTest, TheDialogOffersWhatTheOwnRoleAllows) {
    const struct {
        const char* name;
        int8_t ownRole;
        bool touch;
        std::vector<std::string> buttons;
    } cases[] = {
        {"Brannoc Weir", 2, true, {T::Giaotiep}},
        {"Brannoc Weir", 1, false, {T::Giaotiep, T::close}},
        {"Ysolde", 2, true, {T::leaveSudo}},
        {"Ysolde", 2, false, {T::leaveSudo, T::close}},
        {"Ysolde", 1, true, {}},
        {"Ysolde", 1, false, {T::close}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " role " + std::to_string(c.ownRole) + (c.touch ? " touch" : " keys"));
        CanvasDisplay::isTouch = c.touch;
        Player::ChucInSudo = c.ownRole;
        // The row gets the role opposite to the own one, so the name alone tells whether the row
        // is the player's own.
        MsgInfoMemSudo d(row(c.name, c.ownRole == 1 ? 2 : 1));
        EXPECT_EQ(captions(d.cmdList), c.buttons);
        EXPECT_EQ(d.hDia, c.touch ? MsgInfoMemSudo::HEIGHT : CanvasDisplay::hCommand + 150);
        EXPECT_EQ(d.wDia, MsgInfoMemSudo::WIDTH);
        EXPECT_EQ(d.xDia, MotherCanvas::hw - MsgInfoMemSudo::WIDTH / 2);
        EXPECT_EQ(d.backCMD, d.cmdEnd);
    }
    // Without a row there is nothing to act on.
    MsgInfoMemSudo none(nullptr);
    EXPECT_TRUE(none.cmdList.size() == 0);
    none.commandPointer(MsgInfoMemSudo::CMD_DO_LEAVE, 0);
    EXPECT_TRUE(sentOf(Cmd_Message::SUDO).empty());
}

TEST_F(MasterWindowTest, OnlyAMastersMenuOnAMemberOffersKick) {
    for (int8_t role : {int8_t{1}, int8_t{2}}) {
        SCOPED_TRACE(role);
        Player::ChucInSudo = role;
        auto d = std::make_shared<MsgInfoMemSudo>(row("Brannoc Weir", role == 1 ? 2 : 1));
        CanvasScreens::subDialog = d;
        d->cmdGiaoTiep->perform();
        ASSERT_TRUE(CanvasScreens::menu);
        std::vector<std::string> want{T::infoMemClan, T::TroChuyen, T::addFriend};
        if (role == 1) want.push_back(T::kickClan);
        ASSERT_TRUE(CanvasScreens::menu->menuItems);
        EXPECT_EQ(captions(*CanvasScreens::menu->menuItems), want);
        // Cleared so that the second role cannot pass or fail on the menu of the first.
        CanvasScreens::menu = nullptr;
    }
}

TEST_F(MasterWindowTest, KickAndLeaveAskFirstAndSendTheirBytesOnConfirmation) {
    const struct {
        const char* name;
        int8_t ownRole;
        int ask;
        Wire bytes;
    } cases[] = {
        {"Brannoc Weir", 1, MsgInfoMemSudo::CMD_KICK, Wire().b(16).t("Brannoc Weir").b(0)},
        {"Ysolde", 2, MsgInfoMemSudo::CMD_LEAVE, Wire().b(17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t base = sentOf(Cmd_Message::SUDO).size();
        Player::ChucInSudo = c.ownRole;
        auto d = std::make_shared<MsgInfoMemSudo>(row(c.name, c.ownRole == 1 ? 2 : 1));
        CanvasScreens::subDialog = d;
        d->commandPointer(c.ask, 0);
        // The first command just asks; the number of sent messages must not move until the
        // confirmation is pressed.
        EXPECT_EQ(sentOf(Cmd_Message::SUDO).size(), base);
        auto confirm = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        ASSERT_TRUE(confirm);
        ASSERT_GT(confirm->cmdList.size(), 0);
        // The button that goes ahead is the first one in the confirmation.
        auto yes = confirm->cmdList.elementAt(0);
        EXPECT_EQ(yes->caption, c.ask == MsgInfoMemSudo::CMD_KICK ? T::kickClan : T::leaveSudo);
        yes->perform();
        ASSERT_EQ(sentOf(Cmd_Message::SUDO).size(), base + 1);
        EXPECT_EQ(sentOf(Cmd_Message::SUDO).back().body, requests::Bytes(c.bytes));
        // Confirming closes both the question and the member dialog behind it.
        EXPECT_FALSE(CanvasScreens::subDialog);
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }
    // A confirmation that outlives its dialog does nothing when pressed.
    const size_t base = sentOf(Cmd_Message::SUDO).size();
    Player::ChucInSudo = 1;
    auto d = std::make_shared<MsgInfoMemSudo>(row("Brannoc Weir", 2));
    d->commandPointer(MsgInfoMemSudo::CMD_KICK, 0);
    // This dialog was not put into subDialog, so d.reset() below lets go of it while the button
    // lives on here. Pressing the button must then neither send a message nor reach for the dialog
    // that is gone.
    auto yes = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog)->cmdList.elementAt(0);
    d.reset();
    yes->perform();
    EXPECT_EQ(sentOf(Cmd_Message::SUDO).size(), base);
}

TEST_F(MasterWindowTest, LeftAndRightWrapOverTheButtonsAndFirePerformsTheFocusedOne) {
    CanvasDisplay::isTouch = false;
    Player::ChucInSudo = 2;
    auto d = std::make_shared<MsgInfoMemSudo>(row("Ysolde", 2));
    CanvasScreens::subDialog = d;
    ASSERT_EQ(d->cmdList.size(), 2);
    // With two buttons and a start at 0, left wraps to 1 and right wraps back to 0; the last two
    // steps go round once more.
    const struct { int slot, want; } steps[] = {{4, 1}, {6, 0}, {6, 1}, {6, 0}};
    for (const auto& st : steps) {
        MotherCanvas::keyMyHold[st.slot] = true;
        d->updatekey();
        MotherCanvas::keyMyHold[st.slot] = false;
        EXPECT_EQ(d->idCommand, st.want);
        EXPECT_TRUE(d->cmdList.elementAt(st.want)->isSelect);
        // With two buttons, 1 - want is the other one: 0 for 1 and 1 for 0.
        EXPECT_FALSE(d->cmdList.elementAt(1 - st.want)->isSelect);
    }
    MotherCanvas::keyMyHold[5] = true;
    d->updatekey();
    // The press is used up here, so it cannot also answer the confirmation that has just opened.
    EXPECT_FALSE(MotherCanvas::keyMyHold[5]);
    auto confirm = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->cmdList.elementAt(0)->caption, T::leaveSudo);
}

TEST_F(MasterWindowTest, TheMenuEntriesReachProfileChatAndFriendRequest) {
    auto r = row("Brannoc Weir", 1);
    // Replaces the -1 that row() gives, because the friend request is sent with the id, whereas
    // the chat tab is opened by name.
    r->id = 4242;
    MsgInfoMemSudo d(r);
    d.commandPointer(MsgInfoMemSudo::CMD_ADD_FRIEND, 0);
    ASSERT_EQ(sentOf(Cmd_Message::FRIEND).size(), 1u);
    EXPECT_EQ(sentOf(Cmd_Message::FRIEND)[0].body, requests::Bytes(Wire().b(0).i(4242)));
    d.commandPointer(MsgInfoMemSudo::CMD_CHAT, 0);
    EXPECT_TRUE(tab("Brannoc Weir"));
}

TEST_F(MasterWindowTest, TheDialogIsPaintedWithTheMembersFigures) {
    loadFonts();
    auto r = row("Brannoc Weir", 1, 27);
    r->expSudo = "1250";
    MsgInfoMemSudo d(r);
    testsupport::RecordingGraphics g;
    d.paint(g);
    const auto texts = g.textList();
    for (const std::string& t :
         {T::info, std::string("Brannoc Weir"), T::suPhu, T::capdo + ": 27", T::diemSudo + ": 1250"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    }
}

}  // namespace
