/*
 * Feeds hand-built LENH_TRUY_NA messages to the client and checks the two screens they make, a
 * paged list of warrants and a poster of a single one. The Wire helpers build the bodies and
 * send() delivers them; the tests then read the screens through their static instance pointers,
 * press their commands and compare the last request sent. The first byte of a body decides the
 * outcome: 0 and 3 make lists, 1, 4 and 5 make posters, 2 and 6 make no screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "social/SocialPictures.h"
#include "social/WantedList.h"
#include "support/CanvasFakes.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

// A flat colour for the poster picture, so that one painted pixel is enough to tell that the
// poster was drawn.
constexpr int kPoster = 0xD8B070;

class BountyWarrantsTest : public SocialFixture {
protected:
    // Both instance pointers are static and would carry over into the next test. The lastScreen
    // links go first, because screens opened over one another hold shared pointers and could keep
    // each other alive after the instances are cleared.
    void TearDown() override {
        if (auto list = WantedList::instance) list->lastScreen.reset();
        if (auto poster = WantedPoster::instance) poster->lastScreen.reset();
        WantedList::instance = nullptr;
        WantedPoster::instance = nullptr;
        SocialFixture::TearDown();
    }
    static void send(const Wire& w) { deliver(Cmd_Message::LENH_TRUY_NA, w); }
    // An open warrant: id, issuer, bounty, wanted player, level, head, hair, hat, online.
    static Wire& warrant(Wire& w, int id, int bounty) {
        // Stops before the online byte, which the caller appends: a row of the issued list carries
        // the taker's name and two bytes at this place instead.
        return w.s(id)
            .t("Issuer " + std::to_string(id))
            .i(bounty)
            .t("Wanted " + std::to_string(id))
            .s(30)
            .s(1)
            .s(2)
            .s(3);
    }
    static Wire openList(int n) {
        Wire w;
        w.b(0).s(n);
        // Ids rise from 100 in row order, so an id tells the row: 120 is row 20. The online byte
        // is 0 for even rows and 1 for odd ones.
        for (int i = 0; i < n; ++i) warrant(w, 100 + i, 25).b(i % 2);
        return w;
    }
    // A poster of a kind with six parts and the flags the kind carries.
    static Wire poster(int kind, int success = 0, int gift = 0, int parts = 6) {
        Wire w;
        w.b(kind).s(44).t("Corm Vask").i(25).s(40).s(1).s(2).b(parts);
        // Part values start at 10 and rise by one, so a value seen on the figure tells which part
        // it came from.
        for (int i = 0; i < parts; ++i) w.s(10 + i);
        // Kind 4 ends with the success byte and kind 5 with success and gift; for kind 1 both
        // arguments are ignored.
        if (kind == 4 || kind == 5) w.b(success);
        if (kind == 5) w.b(gift);
        return w;
    }
    static WantedList& list() { return *WantedList::instance; }
    static WantedPoster& thePoster() { return *WantedPoster::instance; }
    // Joins the dialog's lines with single spaces, so the comparison does not depend on where the
    // text was wrapped. Gives an empty string when the current dialog is not a MsgDialog.
    static std::string dialogText() {
        auto d = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        std::string all;
        if (d) {
            for (const auto& l : d->strinfo) all += (all.empty() ? "" : " ") + l;
        }
        return all;
    }
};

TEST_F(BountyWarrantsTest, TwentyThreeWarrantsPageByTenAndTheEndsSayWhereTheyAre) {
    loadFonts();
    send(openList(23));
    ASSERT_TRUE(WantedList::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(WantedList::instance));
    EXPECT_EQ(list().nameList, T::nameWantedList);
    // 23 rows at ten a page make pages of 10, 10 and 3; pages count from 0, so the last is page 2.
    EXPECT_EQ(list().countPage, 3);
    EXPECT_EQ(list().listSize, 10);
    EXPECT_EQ(list().idDsCmdSelected, 0);
    // Stepping back from page 0 opens a dialog. It is closed again so that the later text can only
    // come from the step past the last page.
    list().cmdPre->perform();
    EXPECT_EQ(dialogText(), T::dialogFirstPage);
    CanvasScreens::end_Dialog();
    list().cmdNext->perform();
    list().cmdNext->perform();
    EXPECT_EQ(list().page, 2);
    EXPECT_EQ(list().listSize, 3);
    // Page 2 starts at row 20, whose id is 100 + 20.
    EXPECT_EQ(list().vecPlayer->elementAt(0)->id, 120);
    list().cmdNext->perform();
    EXPECT_EQ(dialogText(), T::dialogLastPage);
    EXPECT_EQ(list().page, 2);
    // The online byte and the warrant's figure.
    const auto row = list().vecPlayer->elementAt(0);
    EXPECT_EQ(row->typeOnline, 0);
    EXPECT_EQ(row->name, "Issuer 120");
    ASSERT_TRUE(row->charShow);
    EXPECT_EQ(row->charShow->name, "Wanted 120");
    EXPECT_EQ(row->charShow->wanted, 25);
    EXPECT_EQ(row->charShow->Lv, 30);
}

TEST_F(BountyWarrantsTest, NoWarrantsIsOnePageAndRowInfoAsksForThePosterOfItsKind) {
    send(openList(0));
    // An empty list still has one page, which shows a text in place of rows.
    EXPECT_EQ(list().countPage, 1);
    EXPECT_EQ(list().listSize, 0);
    EXPECT_EQ(list().textrong, T::danhSachTrong);

    send(openList(2));
    list().idSelect = 1;
    // Takes the row at idSelect into memCur; cmdInfoPlayer then asks about that warrant, here row
    // 1 with id 101.
    list().doMenuTouchPlayer();
    ASSERT_TRUE(list().memCur);
    list().cmdInfoPlayer->perform();
    EXPECT_EQ(sentOf(Cmd_Message::LENH_TRUY_NA).back().body, Wire().b(1).s(101).b(0).bytes);

    Wire issued;
    issued.b(3).s(1);
    warrant(issued, 300, 9).t("Taker Bo").b(1).b(0);
    send(issued);
    EXPECT_EQ(list().nameList, T::nameWantedListDaPhat);
    EXPECT_EQ(list().idDsCmdSelected, 1);
    const auto row = list().vecPlayer->elementAt(0);
    EXPECT_EQ(row->namePlayerNhan, "Taker Bo");
    EXPECT_EQ(row->isWantedSuccess, 1);
    list().idSelect = 0;
    list().doMenuTouchPlayer();
    list().cmdInfoPlayer->perform();
    // The same command asks with kind 5 from the issued list, where it asked with kind 1 from the
    // open one.
    EXPECT_EQ(sentOf(Cmd_Message::LENH_TRUY_NA).back().body, Wire().b(5).s(300).b(0).bytes);

    // The side column.
    struct Case {
        std::shared_ptr<iCommand> cmd;
        Wire body;
    };
    // These requests name no warrant, so they carry -1 as the id; only the third has a byte after
    // it.
    for (const auto& c : {Case{list().cmdDs, Wire().b(0).s(-1)}, Case{list().cmdPhat, Wire().b(3).s(-1)},
                          Case{list().cmdNhan, Wire().b(4).s(-1).b(0)}}) {
        c.cmd->perform();
        EXPECT_EQ(sentOf(Cmd_Message::LENH_TRUY_NA).back().body, c.body.bytes) << c.cmd->caption;
    }
}

TEST_F(BountyWarrantsTest, APosterShowsTheButtonsItsStateAllows) {
    struct Case {
        int kind, success, gift;
        std::vector<std::string> captions;
    };
    // A poster of kind 4 or 5 offers cancel until success is set. After that kind 4 offers the
    // reward, while kind 5 offers deletion only with the gift byte set and otherwise just the
    // close button.
    const std::vector<Case> cases{
        {1, 0, 0, {T::nhanQuest, T::close}}, {4, 0, 0, {T::cancel, T::close}},     {5, 0, 0, {T::cancel, T::close}},
        {5, 1, 1, {T::del, T::close}},       {4, 1, 0, {T::nhanThuong, T::close}}, {5, 1, 0, {T::close}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.success) + "/" + std::to_string(c.gift));
        send(poster(c.kind, c.success, c.gift));
        ASSERT_TRUE(WantedPoster::instance);
        std::vector<std::string> shown;
        for (const auto& b : thePoster().vecMenu) shown.push_back(b->caption);
        EXPECT_EQ(shown, c.captions);
        EXPECT_EQ(thePoster().mem->charShow->wanted, 25);
        // With parts 10 to 15 in order, the weapon is part 0, the hat part 1 and the body part 3.
        EXPECT_EQ(thePoster().mem->charShow->hat, 11);
        EXPECT_EQ(thePoster().mem->charShow->body, 13);
        EXPECT_EQ(thePoster().mem->charShow->weapon, 10);
    }
}

TEST_F(BountyWarrantsTest, PosterActionsSendTheirRequestsAndAShortPosterMakesNoScreen) {
    struct Case {
        int kind, success, gift;
        Wire body;
        bool toGame;
    };
    // Kind 1 answers with 2 and the id alone. The others repeat their kind and add an action byte:
    // 1 cancels, 2 takes the reward, 3 deletes. Deleting is the one action here that does not lead
    // back to the game screen.
    const std::vector<Case> cases{
        {1, 0, 0, Wire().b(2).s(44), true},
        {4, 0, 0, Wire().b(4).s(44).b(1), true},
        {4, 1, 0, Wire().b(4).s(44).b(2), true},
        {5, 1, 1, Wire().b(5).s(44).b(3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        send(poster(c.kind, c.success, c.gift));
        thePoster().vecMenu.elementAt(0)->perform();
        EXPECT_EQ(sentOf(Cmd_Message::LENH_TRUY_NA).back().body, c.body.bytes);
        EXPECT_EQ(CanvasScreens::currentScreen == std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr),
                  c.toGame);
    }
    // The loop leaves a poster behind; it is cleared so that a pointer found below could only come
    // from the short message.
    WantedPoster::instance = nullptr;
    send(poster(1, 0, 0, 5));
    EXPECT_FALSE(WantedPoster::instance);
    // A list cut in the middle of its rows makes no list either.
    WantedList::instance = nullptr;
    Wire cut = openList(3);
    // The count still promises three rows, but the last one has lost its online byte, its hat and
    // part of its hair.
    cut.bytes.resize(cut.bytes.size() - 4);
    send(cut);
    EXPECT_FALSE(WantedList::instance);
    // Kinds without a screen.
    send(Wire().b(2));
    send(Wire().b(6));
    EXPECT_FALSE(WantedList::instance);
    EXPECT_FALSE(WantedPoster::instance);
}

TEST_F(BountyWarrantsTest, TheListAndThePosterPaintAtTwoSizes) {
    for (auto size : {std::pair{320, 240}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        loadFonts();
        send(openList(12));
        list().idSelect = 0;
        list().timeShowFocus = 5;
        paint();
        EXPECT_FALSE(boxOf(0xB62222).empty()) << "the selection frame";
        // TearDown reaches only the instances current at the end, so each pass unlinks its own
        // screens.
        list().lastScreen.reset();
        SocialPictures::gI().need();
        // Set after need(), so that call cannot put another picture in its place. The probe below
        // lies four pixels inside the poster's lower left corner.
        AvMain::imgWanted = tabtest::solid(130, 154, tabtest::opaque(kPoster));
        send(poster(5, 1, 1));
        paint();
        const auto& p = thePoster();
        EXPECT_TRUE(shows(p.xSub + 4, p.ySub + p.hSub - 4, kPoster)) << "the poster";
        thePoster().lastScreen.reset();
    }
}

// The wanted name on a poster is white in a brown outline.
TEST_F(BountyWarrantsTest, ThePosterNameIsWhiteOutlinedInBrown) {
    loadFonts();
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch);
        CanvasDisplay::isTouch = touch;
        send(poster(1));
        ASSERT_TRUE(WantedPoster::instance);
        tick();
        testsupport::RecordingGraphics g;
        paintInto(g);
        EXPECT_EQ(g.coloursOf("Corm Vask"), testsupport::outlined(mFont::tahoma_7b_white, mFont::tahoma_7b_brown));
        thePoster().lastScreen.reset();
    }
}

}  // namespace
