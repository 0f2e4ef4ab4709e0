/*
 * Steps the static notice displays of Interface_Game and compares their slots, queues, positions
 * and drawings with exact step counts. A notice enters a queue through addInfoServer or
 * addShowEvent, the next update moves it into its display slot, and later updates age, slide and
 * drop it, so the tests spend one update on taking a notice before they count. This state is
 * shared by the whole process, which is why several loops over cases begin with resetStatics. The
 * later tests feed raw message bytes to NoticeMessages and paint into a RecordingGraphics or a
 * HeadlessFrame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CountDownTicket.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"
#include "platform/Resources.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/NoticeMessages.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/MainEvent.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/PngFile.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/InfoShowNotify.h"
#include "ui/text/T.h"
#include "world/CharMessages.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using Notice = std::shared_ptr<InfoShowNotify>;

class NoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The canvas is reset first so that the sizes set below are not overwritten by it, and the
        // fonts are loaded once the frame exists.
        canvasfake::resetCanvas();
        T::loadT();
        frame = std::make_unique<testsupport::HeadlessFrame>(240, 160);
        mFont::loadmFont();
        MotherCanvas::w = 240;
        MotherCanvas::h = 160;
        MotherCanvas::hw = 120;
        Interface_Game::wInfoServer = 120;
    }
    void TearDown() override {
        canvasfake::resetCanvas();
        frame.reset();
    }
    std::unique_ptr<testsupport::HeadlessFrame> frame;

    static Notice notice(const std::string& text, int kind) { return std::make_shared<InfoShowNotify>(text, kind); }
    // Measures a text in the font that setFont picks for this kind, so expected step counts follow
    // the loaded font instead of fixed pixel widths.
    static int width(const std::string& text, int kind) {
        InfoShowNotify probe(text, kind);
        probe.setFont(nullptr);
        return probe.fontpaint->getWidth(text);
    }
    // Steps after the one that takes the notice, until its line is gone.
    static int stepsShown(std::shared_ptr<InfoShowNotify>& slot) {
        Interface_Game::updateInfoServer();
        EXPECT_TRUE(slot);
        int steps = 0;
        while (slot && steps < 1000) {
            Interface_Game::updateInfoServer();
            ++steps;
        }
        return steps;
    }
};

// The normal line's life against the ticker width: scrolling texts leave when twice the steps
// exceed text + ticker width (never after step 501), narrower ones stand until step 151.
TEST_F(NoticesTest, TickerLinesLeaveOnTheirStep) {
    const std::string shortText = "Bến Sỏi mở cửa";
    const std::string longText(200, 'W');
    const int ws = width(shortText, 0);
    const int wl = width(longText, 0);
    struct Case {
        const char* name;
        std::string text;
        int bar;
        int step;
    } cases[] = {
        {"as wide as the ticker scrolls", shortText, ws, (ws + ws) / 2 + 1},
        {"one pixel narrower stands", shortText, ws + 1, 151},
        {"wider on a 120 px ticker", shortText, 120 < ws ? 120 : ws - 1, 0},
        {"very long stops at 501", longText, 120, std::min((wl + 120) / 2 + 1, 501)},
    };
    // This step needs the row's own bar, so it is filled in afterwards. The bar is 120 or ws - 1,
    // in both cases narrower than the text. With ws = 150 the bar is 120, and the line leaves on
    // step 270 / 2 + 1 = 136, the first step whose double exceeds 270.
    cases[2].step = (ws + cases[2].bar) / 2 + 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Interface_Game::resetStatics();
        // Set after resetStatics, so the width of this case is the one in force when the notice is
        // taken.
        Interface_Game::wInfoServer = c.bar;
        Interface_Game::addInfoServer(notice(c.text, InfoShowNotify::INFO_NOR));
        EXPECT_EQ(stepsShown(Interface_Game::infoNormal), c.step);
    }
}

TEST_F(NoticesTest, SpecialNoticesQueueAheadButNeverReplaceTheShownLine) {
    Interface_Game::addInfoServer(notice("một", 1));
    // The first notice must be in the slot before the others are queued; otherwise the urgent one
    // would go ahead of it as well.
    Interface_Game::updateInfoServer();
    ASSERT_TRUE(Interface_Game::infoSpec);
    Interface_Game::addInfoServer(notice("hai", 1));
    Interface_Game::addInfoServer(notice("ba", 1));
    Interface_Game::addInfoServer(notice("khẩn", 2));
    Interface_Game::updateInfoServer();
    EXPECT_EQ(Interface_Game::infoSpec->strShow, "một");
    // The kind 2 notice was added last, yet stands before the two waiting notices of kind 1.
    EXPECT_EQ(Interface_Game::vecInfoServer.elementAt(0)->strShow, "khẩn");
    while (Interface_Game::infoSpec) Interface_Game::updateInfoServer();
    // The slot is empty for a moment between two lines, which is what ends the loop above. One
    // more step takes the new head of the queue.
    Interface_Game::updateInfoServer();
    EXPECT_EQ(Interface_Game::infoSpec->strShow, "khẩn");
}

TEST_F(NoticesTest, UnknownKindsAreDroppedOnArrivalAndTheQueueIsCapped) {
    testsupport::LogCapture log;
    // Kinds 3 and 4 are used elsewhere for quick-chat lines, which have a list of their own, so
    // the ticker queue refuses them like the other values here.
    for (int kind : {3, 4, 6, 10, -1}) Interface_Game::addInfoServer(notice("lạ", kind));
    EXPECT_EQ(Interface_Game::vecInfoServer.size(), 0);
    EXPECT_TRUE(log.contains("unknown kind"));

    // Added before the flood of normal notices to show that the cap discards older normal ones:
    // the special notice stays at the head and the newest, n199, is still accepted at the end.
    Interface_Game::addInfoServer(notice("special", 2));
    for (int i = 0; i < 200; ++i) Interface_Game::addInfoServer(notice("n" + std::to_string(i), 0));
    ASSERT_EQ(Interface_Game::vecInfoServer.size(), Interface_Game::MAX_INFO_SERVER);
    EXPECT_EQ(Interface_Game::vecInfoServer.elementAt(0)->strShow, "special");
    EXPECT_EQ(Interface_Game::vecInfoServer.elementAt(Interface_Game::MAX_INFO_SERVER - 1)->strShow, "n199");

    for (int i = 0; i < 100; ++i) {
        auto entry = std::make_shared<InfoMemList>();
        entry->name = "Mira" + std::to_string(i);
        Interface_Game::addShowEvent(entry);
    }
    ASSERT_EQ(Interface_Game::vecEventShow.size(), Interface_Game::MAX_EVENT_SHOW);
    // Of the entries 0 to 99 the oldest are dropped from the front. With 68 at the head, 68 to 99
    // remain, which is 32 entries.
    EXPECT_EQ(Interface_Game::vecEventShow.elementAt(0)->name, "Mira68");
}

TEST_F(NoticesTest, FrozenTickerNeitherMovesNorAgesButFreeSlotsStillTake) {
    Interface_Game::addInfoServer(notice("chậm", 0));
    Interface_Game::isPaintInfoServer = false;
    // The flag is already false here, so this step shows that a free slot takes a notice even
    // while the ticker is frozen.
    Interface_Game::updateInfoServer();
    ASSERT_TRUE(Interface_Game::infoNormal);
    const int x = Interface_Game::infoNormal->x;
    // 300 steps are well past the 151 after which a standing line would normally leave.
    for (int i = 0; i < 300; ++i) Interface_Game::updateInfoServer();
    ASSERT_TRUE(Interface_Game::infoNormal);
    EXPECT_EQ(Interface_Game::infoNormal->x, x);
    EXPECT_EQ(Interface_Game::infoNormal->time, 0);
}

TEST_F(NoticesTest, QuickChatLinesExpireOnTheirTwoHundredthStep) {
    // Inserted straight into the list, so no earlier update has aged the line and the 200 steps
    // are counted from its first one.
    Interface_Game::vecQuickChatTower.insertElementAt(notice("Tomas: Tiến lên", 3), 0);
    for (int i = 0; i < 199; ++i) Interface_Game::updateInfoServer();
    EXPECT_EQ(Interface_Game::vecQuickChatTower.size(), 1);
    Interface_Game::updateInfoServer();
    EXPECT_EQ(Interface_Game::vecQuickChatTower.size(), 0);
}

TEST_F(NoticesTest, PlayerNoticeIsReplacedAndItsTimerRestarts) {
    Interface_Game::addInfoPlayerNormal("một", nullptr);
    for (int i = 0; i < 50; ++i) Interface_Game::updateInfoServer();
    // Replaces the text while the first notice is still running. Had the 50 steps already spent
    // carried over, time would not be 0 below.
    Interface_Game::addInfoPlayerNormal("hai", nullptr);
    EXPECT_EQ(Interface_Game::infoPlayer->strShow, "hai");
    EXPECT_EQ(Interface_Game::infoPlayer->time, 0);
    EXPECT_EQ(Interface_Game::yEffInfoPlayer, 20);
    for (int i = 0; i < 71; ++i) Interface_Game::updateInfoServer();
    // An expired player notice is marked with isRemove and stays in its slot, so the pointer can
    // still be followed here.
    EXPECT_TRUE(Interface_Game::infoPlayer->isRemove);
}

TEST_F(NoticesTest, PopUpSlidesInStandsAndLeaves) {
    auto entry = std::make_shared<InfoMemList>();
    entry->name = "Mira";
    Interface_Game::addShowEvent(entry);
    // This step takes the entry from the queue. The heights recorded below begin with the step
    // after it.
    Interface_Game::updateShowEvent();
    ASSERT_EQ(Interface_Game::eventcur, entry);
    std::vector<int> h;
    int steps = 0;
    while (Interface_Game::eventcur && steps < 500) {
        Interface_Game::updateShowEvent();
        h.push_back(Interface_Game::hShowEvent);
        ++steps;
    }
    // The box grows by 6 a step: h[6] is 42, and the next step stops at 43 instead of 48. On the
    // way out it goes 37, 31, 25, 19, 13, 7, 1, -5, eight steps from h[99] on, and the step that
    // finds -5 drops the entry.
    EXPECT_EQ(h[0], 6);
    EXPECT_EQ(h[6], 42);
    EXPECT_EQ(h[7], 43);
    EXPECT_EQ(h[98], 43);
    EXPECT_EQ(h[99], 37);
    // Slides up 6 px a tick from 43 and is dropped on the first tick that finds it at 0 or below.
    EXPECT_EQ(steps, 99 + 8 + 1);
}

// The chat window as far as an opened conversation entry uses it.
class RecordingChat : public ChatTabScreen {
public:
    void addNewChat(const std::string& name, const std::string& first, const std::string& content, int8_t type,
                    bool isFocus) override {
        // Joins the arguments with bars so that one string comparison covers the whole call, empty
        // texts included. The base method is not called, so no real tab is opened. to_string turns
        // the int8_t into digits, not into a character.
        calls.push_back(name + "|" + first + "|" + content + "|" + std::to_string(type) + "|" +
                        (isFocus ? "focus" : ""));
    }
    std::vector<std::string> calls;
};

// Adds an unread entry to the player's inbox and returns it for later checks. It leaves numMess
// alone, so a test that checks the counter sets it to match.
std::shared_ptr<InfoMemList> inboxEntry(const std::string& name, int8_t kind) {
    auto e = std::make_shared<InfoMemList>();
    e->name = name;
    e->typeEvent = kind;
    e->isNew = true;
    Player::vecEvent.addElement(e);
    return e;
}

// Taps the pop-up standing after ten steps.
void tapPopUp() {
    // One step takes a waiting entry and eight more bring the box to 43, so after ten steps it
    // stands still.
    for (int i = 0; i < 10; ++i) Interface_Game::updateShowEvent();
    GameCanvas::px = MotherCanvas::hw;
    // Read after the slide, because the tap must land inside the box: at height 43 this is y 23,
    // in the middle of the screen's width.
    GameCanvas::py = Interface_Game::hShowEvent - 20;
    // The tap is a flag that the next update consumes, so it is set directly before that update.
    GameCanvas::isPointerSelect = true;
    Interface_Game::updateShowEvent();
}

TEST_F(NoticesTest, TappedPopUpOpensItsInboxEntryAndTheNextSlidesInAtOnce) {
    CanvasDisplay::isTouch = true;
    Player::vecEvent.removeAllElements();
    // The inbox screen is built on the same list that inboxEntry fills and that the tests later
    // remove entries from.
    CanvasScreens::eventScr = std::make_shared<MainEvent>(253, Player::vecEvent);
    const auto chatWithMira = inboxEntry("Mira", 2);
    const auto friendMira = inboxEntry("Mira", 0);
    const auto partyTomas = inboxEntry("Tomas", 1);
    GameScreenState::numMess = 3;
    // The queued pop-ups are copies: the inbox is asked again by name and kind.
    for (const auto& e : {friendMira, partyTomas}) {
        // Since the queued object is a copy, finding friendMira itself in memCur below proves that
        // the inbox was searched.
        auto queued = std::make_shared<InfoMemList>(*e);
        Interface_Game::addShowEvent(queued);
    }
    tapPopUp();
    EXPECT_FALSE(GameCanvas::isPointerSelect);
    // chatWithMira comes earlier in the inbox under the same name, so a search by name alone would
    // have stopped at the wrong entry.
    EXPECT_EQ(CanvasScreens::eventScr->memCur, friendMira);
    EXPECT_FALSE(friendMira->isNew);
    EXPECT_TRUE(chatWithMira->isNew) << "the other kind of the same name stays unread";
    EXPECT_EQ(GameScreenState::numMess, 2);
    ASSERT_TRUE(Interface_Game::eventcur);
    EXPECT_EQ(Interface_Game::eventcur->name, "Tomas");
    // The next pop-up is taken in the same step as the tap and starts its slide from 0.
    EXPECT_EQ(Interface_Game::hShowEvent, 0);

    // An entry the inbox no longer holds opens nothing.
    Player::vecEvent.removeElement(partyTomas);
    tapPopUp();
    // Nothing was queued behind this pop-up, so the slot is empty after the tap even though no
    // entry was opened.
    EXPECT_FALSE(Interface_Game::eventcur);
    EXPECT_EQ(CanvasScreens::eventScr->memCur, friendMira);
    EXPECT_TRUE(partyTomas->isNew);
    EXPECT_EQ(GameScreenState::numMess, 2);

    // A conversation brings up its chat tab over the game.
    auto chat = std::make_shared<RecordingChat>();
    CanvasScreens::chatTabScr = chat;
    Interface_Game::addShowEvent(std::make_shared<InfoMemList>(*chatWithMira));
    tapPopUp();
    EXPECT_EQ(chat->calls, std::vector<std::string>{"Mira|||0|focus"});
    EXPECT_EQ(CanvasScreens::currentScreen, chat);
    EXPECT_FALSE(chatWithMira->isNew);
    // The counter falls from 2 to 0 and not to 1: partyTomas has left the inbox, and the
    // conversation was the last unread entry in it.
    EXPECT_EQ(GameScreenState::numMess, 0);
    // These pointers and the inbox are static, so they are emptied here to keep this test's
    // objects away from later ones.
    CanvasScreens::chatTabScr = nullptr;
    CanvasScreens::eventScr = nullptr;
    Player::vecEvent.removeAllElements();
}

// The pop-up box: the icon of its kind, the name and the preview under it.
TEST_F(NoticesTest, PopUpBoxShowsTheEntrysIconNameAndPreview) {
    GameScreen::isShowChat = true;
    GameScreenState::h12plus = 0;
    auto entry = std::make_shared<InfoMemList>();
    entry->name = "Tomas";
    entry->info = "Ra khơi không?";
    entry->indexIconEvent = 3;
    Interface_Game::addShowEvent(entry);
    // Nine steps are the fewest that bring the box to rest: one to take the entry and eight to
    // grow to 43.
    for (int i = 0; i < 9; ++i) Interface_Game::updateShowEvent();
    ASSERT_EQ(Interface_Game::hShowEvent, 43);
    testsupport::RecordingGraphics g;
    Interface_Game::paintShowEvent(g);
    const auto texts = g.textList();
    EXPECT_EQ(texts, (std::vector<std::string>{"Tomas", "Ra khơi không?"}));
    GameScreen::isShowChat = false;
    // The recording is emptied while the same pop-up is still standing, so the flag is the one
    // thing that differs from the first paint.
    g.clear();
    Interface_Game::paintShowEvent(g);
    EXPECT_TRUE(g.textList().empty()) << "only while the chat display is on";
}

TEST_F(NoticesTest, CounterTextShowsNinePlusFromTen) {
    EXPECT_EQ(Interface_Game::numMessText(9), "9");
    EXPECT_EQ(Interface_Game::numMessText(10), "9+");
    EXPECT_EQ(Interface_Game::numMessText(11), "9+");
}

// ---- Map banner and PvP banner ----

TEST_F(NoticesTest, MapBannerStandsEightyStepsThenSinksAndRises) {
    // Each row gives the screen height, the small-screen flag, the resting y and the number of
    // steps until the banner is gone. Resting at 110 makes the way out longer than from 46 or 50,
    // hence 95 steps instead of 92.
    struct Case {
        int h;
        bool small;
        int y;
        int lastStep;
    } cases[] = {{160, false, 46, 92}, {480, false, 110, 95}, {480, true, 50, 92}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        Interface_Game::resetStatics();
        MotherCanvas::h = c.h;
        CanvasDisplay::isSmallScreen = c.small;
        Interface_Game hud;
        int step = 0;
        int highest = 0;
        // After resetStatics the timer is already at zero or above, so the banner runs without
        // startShowNameMap. A negative timer marks its end.
        while (Interface_Game::timeShowNameMap >= 0 && step < 500) {
            hud.updateShowNameMap();
            ++step;
            if (step == 80) {
                EXPECT_EQ(Interface_Game::yShowNameMap, c.y);
            }
            // Keeps the largest y, which is the lowest point on the screen. The banner dips 12 px
            // below its resting place before it rises, so a rest at 46 gives 58.
            highest = std::max(highest, Interface_Game::yShowNameMap);
        }
        EXPECT_EQ(highest, c.y + 12);
        EXPECT_EQ(step, c.lastStep);
    }
}

TEST_F(NoticesTest, PvPBannerKindsMoveOnTheirSteps) {
    MotherCanvas::w = 320;
    MotherCanvas::h = 240;
    Interface_Game::setTypePvP(0);
    // The banner starts half a screen to the left: -320 / 2 = -160.
    EXPECT_EQ(Interface_Game::xShowEffPvP, -160);
    std::vector<int> xs;
    while (Interface_Game::typeShowPvP >= 0) {
        Interface_Game::updateTypePvP();
        // The step that ends the banner is left out, so 24 positions come from 25 updates. The
        // offset goes -110, -60, -10 and then stops at 0 instead of 40, holds until xs[19], and
        // leaves through 50, 100, 150 and 200.
        if (Interface_Game::typeShowPvP >= 0) xs.push_back(Interface_Game::xShowEffPvP);
    }
    ASSERT_EQ(xs.size(), 24u);
    EXPECT_EQ((std::vector<int>{xs[0], xs[1], xs[2], xs[3], xs[19]}), (std::vector<int>{-110, -60, -10, 0, 0}));
    EXPECT_EQ(xs[20], 50);
    EXPECT_EQ(xs.back(), 200);

    Interface_Game::setTypePvP(4);
    int steps = 0, placed = -1;
    while (Interface_Game::typeShowPvP >= 0) {
        Interface_Game::updateTypePvP();
        ++steps;
        // Remembers the first step on which the vertical offset is 0; the test on placed keeps
        // later steps from overwriting it.
        if (placed < 0 && Interface_Game::yShowEffPvP == 0) placed = steps;
    }
    EXPECT_EQ(placed, 8);
    EXPECT_EQ(steps, 60);

    // An unknown kind is accepted by setTypePvP, and the first update then ends it.
    Interface_Game::setTypePvP(7);
    EXPECT_EQ(Interface_Game::tickShowPvP, 0);
    Interface_Game::updateTypePvP();
    EXPECT_EQ(Interface_Game::typeShowPvP, -1);
}

// Each call of the arena's banner shows its picture from the generated art where the banner
// stands: ready, the count of three, start, won, lost.
TEST_F(NoticesTest, TheArenaBannerShowsEachCallInItsPlace) {
    const char* res = std::getenv("CORVESSA_RES_DIR");
    ASSERT_NE(res, nullptr) << "CORVESSA_RES_DIR not set";
    platform::Resources::setRootForTests(res);
    mGraphics::zoomLevel = 1;
    mGraphics g;
    Interface_Game hud;
    for (int8_t kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        Interface_Game::setTypePvP(kind);
        // Twelve steps are enough for kind 0, in place from step 4, and for kind 4, in place from
        // step 8, and come before either of them leaves. The assert below confirms that the kind
        // is still showing.
        for (int step = 0; step < 12 && Interface_Game::typeShowPvP >= 0; ++step) Interface_Game::updateTypePvP();
        ASSERT_EQ(Interface_Game::typeShowPvP, kind);
        // The first paint loads the pictures.
        hud.paintShowtypePvP(g);
        // Clears what the loading paint may have drawn, so the counts below come from one paint.
        frame->clear();
        hud.paintShowtypePvP(g);
        frame->grab();
        // The offsets are relative to the middle of the screen and y 80, so a banner at rest is
        // centred at (120, 80).
        const int cx = MotherCanvas::hw + Interface_Game::xShowEffPvP, cy = 80 + Interface_Game::yShowEffPvP;
        // The predicate receives colours without positions, so it keeps a running index and relies
        // on pixels being visited row by row from the top left. At width 240, index 19320 is x
        // 120, y 80. The lambda is mutable so that the index can advance.
        const int inPlace = frame->count([&, i = 0](uint32_t p) mutable {
            const int x = i % frame->width(), y = i / frame->width();
            ++i;
            return p != frame->background() && std::abs(x - cx) <= 40 && std::abs(y - cy) <= 12;
        });
        // The region is 81 x 25 pixels, 2025 in all. The count of three covers far less of it than
        // the other pictures and therefore has a lower threshold.
        EXPECT_GT(inPlace, kind == 1 ? 250 : 1200) << "the banner's picture centred at (" << cx << ", " << cy << ")";
        // Equal counts mean that no lit pixel lies outside the region.
        EXPECT_EQ(frame->litCount(), inPlace) << "nothing else is drawn";
    }
    platform::Resources::setRootForTests("");
}

// ---- Messages -73, 51, 67 ----

std::shared_ptr<Message> body(int8_t command, const std::vector<int>& bytes) {
    auto data = std::make_shared<std::vector<int8_t>>();
    // Each value is narrowed to a signed byte: 'A' is stored as 65 and 200 would become -56.
    for (int b : bytes) data->push_back(static_cast<int8_t>(b));
    return std::make_shared<Message>(command, data);
}

TEST_F(NoticesTest, TimeShowKindFiveNeedsThreeHundredPixels) {
    for (int w : {299, 300}) {
        SCOPED_TRACE(w);
        Interface_Game::resetStatics();
        // This flag belongs to GameScreen and not to Interface_Game, so it is cleared separately;
        // otherwise a value set by an earlier pass could hide a wrong result.
        GameScreen::isPvPNew = false;
        MotherCanvas::w = w;
        // The last three bytes are the left score, the right score and the wins needed. They are
        // read the same way at both widths, though kind 5 falls back to 4 below 300 px.
        auto msg = body(Cmd_Message::TIME_SHOW, {5, 0, 30, 2, 1, 3});
        NoticeMessages::TimeShow(msg);
        EXPECT_EQ(Interface_Game::watchMap->typeTime, w < 300 ? 4 : 5);
        EXPECT_EQ(GameScreen::isPvPNew, w >= 300);
        EXPECT_EQ(Interface_Game::maxWin, 3);
        EXPECT_EQ(Interface_Game::watchMap->valueLeft, 2);
        EXPECT_EQ(Interface_Game::watchMap->valueright, 1);
    }
    // Kinds on either side of the known range leave the watch type at 0 and the map's maximum HP
    // at -1.
    for (int kind : {6, -1}) {
        Interface_Game::resetStatics();
        NoticeMessages::TimeShow(body(Cmd_Message::TIME_SHOW, {kind, 0, 30, 2, 1, 3}));
        EXPECT_EQ(Interface_Game::watchMap->typeTime, 0);
        EXPECT_EQ(Interface_Game::maxHPMap, -1);
    }
}

TEST_F(NoticesTest, UpdateTowerReadsNineRowsAtMostAndKnownPhrasesOnly) {
    // The count says 12 but the table takes nine rows. The nine values after the count are used,
    // and the three 7s are still unread at the end.
    auto msg = body(Cmd_Message::UPDATE_TOWER, {0, 12, 0, 1, 0, 1, 0, 1, 0, 1, 0, 7, 7, 7});
    NoticeMessages::UpdateTower(msg);
    EXPECT_EQ(Interface_Game::mValueTower[0][1], 0);
    EXPECT_EQ(Interface_Game::mValueTower[8][1], 0);
    EXPECT_EQ(Interface_Game::mValueTower[8][0], 2);
    EXPECT_EQ(msg->dis->available(), 3);

    // Phrase 9 is unknown, so no line is added. The next message differs in using phrase 0 and is
    // shown under the sender's name, which is sent as a two-byte length and the letter A.
    NoticeMessages::UpdateTower(body(Cmd_Message::UPDATE_TOWER, {2, 9, 3, 0, 1, 'A'}));
    EXPECT_EQ(Interface_Game::vecQuickChatTower.size(), 0);
    NoticeMessages::UpdateTower(body(Cmd_Message::UPDATE_TOWER, {2, 0, 4, 0, 1, 'A'}));
    ASSERT_EQ(Interface_Game::vecQuickChatTower.size(), 1);
    EXPECT_EQ(Interface_Game::vecQuickChatTower.elementAt(0)->strShow, "A: " + T::mChatInTower[0]);

    // A hundred more lines show that the quick-chat list is capped too, whatever the server sends.
    for (int i = 0; i < 100; ++i) NoticeMessages::UpdateTower(body(Cmd_Message::UPDATE_TOWER, {2, 1, 3, 0, 1, 'B'}));
    EXPECT_EQ(Interface_Game::vecQuickChatTower.size(), Interface_Game::MAX_QUICK_CHAT_TOWER);

    NoticeMessages::title_Map_Fight(body(Cmd_Message::TITLE_ROOM_FIGHT, {3}));
    EXPECT_EQ(Interface_Game::typeTitleRoomFight, 3);
}

// A character reset empties both queues and drops the three ticker lines; the pop-up shown,
// the player notice and the quick-chat lines stay.
TEST_F(NoticesTest, CharacterResetDropsQueuedNoticesAndTickerLines) {
    // Each kind is added twice so that after one update the first notice fills its slot and the
    // second still waits. The reset then has both a shown line and a queued one to remove for each
    // kind.
    for (int kind : {0, 1, 5}) {
        Interface_Game::addInfoServer(notice("Gió lớn", kind));
        Interface_Game::addInfoServer(notice("Gió lặng", kind));
    }
    Interface_Game::updateInfoServer();
    ASSERT_TRUE(Interface_Game::infoSpec && Interface_Game::infoNormal && Interface_Game::infoFight);
    // Two pop-ups for the same reason: one update shows the first and leaves the second in the
    // queue, and the reset treats the two differently.
    Interface_Game::addShowEvent(std::make_shared<InfoMemList>());
    Interface_Game::addShowEvent(std::make_shared<InfoMemList>());
    Interface_Game::updateShowEvent();
    const auto shown = Interface_Game::eventcur;
    ASSERT_TRUE(shown);
    Interface_Game::addInfoPlayerNormal("Đã lưu", nullptr);
    Interface_Game::addQuickChatTower(notice("Mira: Giữ trụ", 3));

    CharMessages::resetPlayer();

    EXPECT_EQ(Interface_Game::vecInfoServer.size(), 0);
    EXPECT_EQ(Interface_Game::vecEventShow.size(), 0);
    EXPECT_FALSE(Interface_Game::infoSpec);
    EXPECT_FALSE(Interface_Game::infoNormal);
    EXPECT_FALSE(Interface_Game::infoFight);
    EXPECT_EQ(Interface_Game::eventcur, shown);
    ASSERT_TRUE(Interface_Game::infoPlayer);
    EXPECT_EQ(Interface_Game::infoPlayer->strShow, "Đã lưu");
    EXPECT_EQ(Interface_Game::vecQuickChatTower.size(), 1);
}

// The crew-damage list moves the countdown box left on keypad devices; on touch devices its
// open panel hides the map watch.
TEST_F(NoticesTest, CrewDamageListMovesOrHidesTheMapWatch) {
    Interface_Game hud;
    // The type, countdown and label are set before the reference paint, and the label text is what
    // labelOf searches for.
    Interface_Game::watchMap->typeTime = 0;
    Interface_Game::watchMap->setCountDown(30);
    Interface_Game::watchMap->strInfo = "Nước ròng";
    struct Case {
        const char* what;
        bool touch;
        bool crewDamage;
        int xShow;
        bool shown;
        bool moved;
    };
    // An xShow of 75 counts as a closed panel and 74 as an open one, so the two touch rows with a
    // list test both sides of that limit. The last row shows that an open panel without a list
    // does not hide the watch.
    const Case cases[] = {
        {"keypad, no list", false, false, 75, true, false},
        {"keypad, list", false, true, 75, true, true},
        {"touch, list, panel hidden", true, true, 75, true, false},
        {"touch, list, panel open", true, true, 74, false, false},
        {"touch, no list, panel open", true, false, 0, true, false},
    };
    // Returns a pointer into the recording's own list, so the recording must outlive it and must
    // not be changed while the pointer is in use.
    const auto labelOf = [](const testsupport::RecordingGraphics& g) -> const testsupport::TextCall* {
        for (const auto& t : g.texts) {
            if (t.text == "Nước ròng") return &t;
        }
        return nullptr;
    };
    testsupport::RecordingGraphics base;
    hud.paintWatchMap(base);
    const auto* home = labelOf(base);
    ASSERT_TRUE(home);
    // The usual centre of the box, near the right edge. The move puts the centre at x 35 and
    // shifts the box down from 42 to 80.
    const int homeCentre = MotherCanvas::w - Interface_Game::wtable2 / 2 - 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CanvasDisplay::isTouch = c.touch;
        Interface_Game::vecClanDam.removeAllElements();
        // An empty crew entry is enough, since the watch reacts to the list having any entries.
        if (c.crewDamage) Interface_Game::vecClanDam.addElement(std::make_shared<MainClan>());
        hud.xShow = static_cast<int8_t>(c.xShow);
        testsupport::RecordingGraphics g;
        hud.paintWatchMap(g);
        const auto* label = labelOf(g);
        ASSERT_EQ(label != nullptr, c.shown);
        if (!label) continue;
        // Differences from the reference paint are compared, so the label's own offset inside the
        // box cancels out.
        EXPECT_EQ(label->x - home->x, c.moved ? 35 - homeCentre : 0);
        EXPECT_EQ(label->y - home->y, c.moved ? 80 - 42 : 0);
    }
    Interface_Game::vecClanDam.removeAllElements();
    CanvasDisplay::isTouch = false;
}

// ---- Every display painted headless at a small and a large size ----

TEST_F(NoticesTest, EveryDisplayPaintsAtSmallAndLargeSizes) {
    struct Size {
        int w, h;
    } sizes[] = {{240, 160}, {640, 360}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.w);
        // Repeats the fixture's setup for the new size in the same order: canvas, texts, frame,
        // fonts, then the sizes. The old frame is released first, so two frames never exist
        // together.
        canvasfake::resetCanvas();
        T::loadT();
        frame.reset();
        frame = std::make_unique<testsupport::HeadlessFrame>(size.w, size.h);
        mFont::loadmFont();
        MotherCanvas::w = size.w;
        MotherCanvas::h = size.h;
        MotherCanvas::hw = size.w / 2;
        Interface_Game::wInfoServer = size.w < 280 ? 120 : 200;
        Interface_Game::yQuickChat = size.h - 40;
        Interface_Game::xTower = size.w / 2;
        Interface_Game::yTower = 34;
        GameScreenState::player = std::make_shared<MainObject>();
        GameScreenState::player->Lv = 5;
        GameScreenState::player->name = "Mira";
        mGraphics g;
        Interface_Game hud;

        Interface_Game::addInfoServer(notice("Thông báo của máy chủ", 0));
        Interface_Game::addInfoServer(notice("Trận đấu bắt đầu", 5));
        auto spec = notice("Băng Sóng Bạc chiếm đảo", 1);
        spec->iconClan = 4;
        Interface_Game::addInfoServer(spec);
        Interface_Game::addInfoPlayerNormal("Trạng thái Đồ Sát đã bật", nullptr);
        auto entry = std::make_shared<InfoMemList>();
        entry->name = "Tomas";
        Interface_Game::addShowEvent(entry);
        Interface_Game::vecQuickChatTower.insertElementAt(notice("Tomas: Giữ trụ", 3), 0);
        Interface_Game::vecQuickChatTower.insertElementAt(notice("Mira: Tiến lên", 4), 0);
        GameScreenState::numMess = 12;
        auto near = std::make_shared<MainObject>();
        near->name = "Người bán cá rất dài tên";
        Interface_Game::vecfocus.addElement(near);
        // Builds the list of nearby names from vecfocus, so the actor must be added before this
        // call. The long name tests a text that may not fit.
        hud.createShowNear();
        Interface_Game::xMoveTo = 30;
        Interface_Game::yMoveto = 40;
        Interface_Game::timeMoveTo = 0;
        Interface_Game::maxHPMap = 1000;
        // Deliberately twice the maximum, so the paint code meets a value above its full bar.
        Interface_Game::HPMap = 2000;
        Interface_Game::watchRevice->setCountDown(9);
        Interface_Game::watchRevice->strInfo = "Hồi sinh";
        Interface_Game::nameMap = "Bến Sỏi";
        Interface_Game::startShowNameMap();
        Interface_Game::setTypePvP(1);
        GameScreen::isShowNameWW = true;

        // Several frames walk the displays through their states: sliding, standing, leaving.
        for (int step = 0; step < 120; ++step) {
            Interface_Game::updateInfoServer();
            Interface_Game::updateShowEvent();
            Interface_Game::updateNumMess();
            Interface_Game::updateMoveTo();
            Interface_Game::updateShowNear();
            hud.updateShowNameMap();
            // Every tenth step is painted, from 0 to 110, which gives twelve frames spread over
            // the displays' lives.
            if (step % 10 == 0) {
                frame->clear();
                Interface_Game::paintInfoServer(g);
                Interface_Game::paintShowEvent(g);
                Interface_Game::paintNumMess(g, 0, 0);
                Interface_Game::paintMoveTo(g);
                Interface_Game::paintShowNear(g);
                hud.paintShowNameMap(g);
                frame->grab();
                // By step 10 the notices have been taken and the pop-up stands, so something must
                // be visible. At later steps some displays may rightly be gone.
                if (step == 10) {
                    EXPECT_GT(frame->litCount(), 0);
                }
            }
        }
        // Score tables, countdown boxes and the arena board.
        for (int8_t typeTime : {0, 2, 4}) {
            Interface_Game::watchMap->typeTime = typeTime;
            Interface_Game::watchMap->setCountDown(60);
            for (int table : {0, 1}) {
                Interface_Game::indexPaintTable = table;
                hud.paintShowNameMap(g);
                hud.paintShowNameMap(g);
            }
        }
        // Switches to the tower map so that paintShowNameMap also runs with that map type and a
        // revive value set.
        LoadMap::specMap = LoadMap::MAP_TOWER;
        Interface_Game::valueHoiSinhTOWER = 1;
        hud.paintShowNameMap(g);
        hud.paintShowNameMap(g);
        Interface_Game::paintInfoServer(g);
        // This confirms that a captured buffer exists; the layouts above are tested by being
        // painted without failing.
        EXPECT_GT(frame->grab().size(), 0u);
        GameScreenState::player = nullptr;
    }
}

}  // namespace

namespace {

// A crew emblem from the picture cache that holds three frames stacked (10 × 30 at zoom 1)
// is drawn one 10 × 10 frame at a time, not as the whole strip.
TEST_F(NoticesTest, AnAnimatedCrewEmblemInASpecialNoticeDrawsOneFrame) {
    // At zoom 1 the strip's pixels equal its logical size, so the frame height can be compared
    // directly with 10.
    mGraphics::zoomLevel = 1;
    auto strip = mImage::createImage(testsupport::pngArray(10, 30, 0xFF2060A0), 0, 0);
    ASSERT_TRUE(strip && strip->image);
    // The key is the decimal text of the crew icon id, so it has to match the iconClan set on the
    // line below.
    ObjectData::hashImageIconClan.put("7", std::make_shared<MainImage>(strip));
    InfoShowNotify line("Băng Sóng Bạc chiếm đảo", 1);
    line.iconClan = 7;
    testsupport::RecordingGraphics g;
    // Gives the picture a name in the recording, so the check can tell that the emblem was drawn
    // and not some other image.
    g.name(strip, "emblem");
    Interface_Game::paintSpecIcon(g, line, 50, 40);
    ASSERT_FALSE(g.calls.empty());
    EXPECT_EQ(g.calls.front().image, "emblem");
    EXPECT_EQ(g.calls.front().w, 10);
    // Drawing the whole strip would record a height of 30 here.
    EXPECT_EQ(g.calls.front().h, 10);
    // The icon cache is static, so the test emblem is removed before other tests look up crew
    // icons.
    ObjectData::hashImageIconClan.clear();
}

}  // namespace
