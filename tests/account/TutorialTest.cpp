#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "LoginTestSupport.h"
#include "support/RecordingGraphics.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/ItemsSubsystem.h"
#include "items/MainQuest.h"
#include "items/TabInfo.h"
#include "ui/TabScreen.h"
#include "world/Player.h"
#include "scene/Interface_Game.h"
#include "scene/MainHelp.h"
#include "social/ChatTabScreen.h"
#include "ui/GameCanvas.h"
#include "ui/Point_Focus.h"
#include "ui/RunWord.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace logintest {
namespace {

using Step = std::pair<int, int>;  // type, sub-step

class TutorialTest : public LoginFlowTest {
protected:
    void SetUp() override {
        LoginFlowTest::SetUp();
        start();
        GameScreenState::vecHelp = std::make_shared<mVector<std::shared_ptr<MainHelp>>>();
        GameScreenState::indexHelp = 0;
    }
    static std::vector<Step> queued() {
        std::vector<Step> out;
        for (const auto& h : *GameScreenState::vecHelp) {
            if (h && !h->isRemove) out.push_back({h->type, h->typeSub});
        }
        return out;
    }
    static std::shared_ptr<MainHelp> first() { return GameScreenState::vecHelp->elementAt(0); }
    // The help index the last settings request carried (setting 4, a short), -100 for none.
    static int storedIndex(const RequestCapture& capture) {
        int value = -100;
        for (const auto& s : capture.sent()) {
            if (s.command != Cmd_Message::SAVE_RMS || s.body.size() < 4 || s.body[0] != 1 || s.body[1] != 4) continue;
            value = static_cast<int16_t>(s.body[s.body.size() - 2] << 8 | s.body[s.body.size() - 1]);
        }
        return value;
    }
    // A key on the shown step once its text has been typed out.
    static void answer(const std::shared_ptr<MainHelp>& step) {
        if (step->runText) step->runText->showDlg = false;
        step->setActionHelp();
    }
};

TEST_F(TutorialTest, WelcomeThenTheStartQuestion) {
    RequestCapture capture;
    MainHelp::setNextHelp(0);
    ASSERT_TRUE(MainHelp::dialogStep);
    EXPECT_TRUE(dialog());
    EXPECT_TRUE(queued().empty()) << "the welcome step leaves the list at once";
    MainHelp::dialogStep->commandPointer(2, 0);
    EXPECT_EQ(GameScreenState::indexHelp, MainHelp::BEGINNEW);
    EXPECT_EQ(storedIndex(capture), 18);
    EXPECT_EQ(countOf(capture.sent(), Cmd_Message::BEGIN_GAME), 1);
    EXPECT_FALSE(MainHelp::dialogStep);
    // Index 18 asks whether to start; yes stores 2 and queues step 1 (which stores 1), no
    // stores -1.
    for (const auto& [sub, index, steps] :
         {std::tuple{1, 1, std::vector<Step>{{1, 0}}}, std::tuple{0, -1, std::vector<Step>{}}}) {
        GameScreenState::vecHelp->removeAllElements();
        GameScreenState::indexHelp = 18;
        MainHelp::setNextHelp(0);
        ASSERT_TRUE(MainHelp::dialogStep);
        MainHelp::dialogStep->commandPointer(1, sub);
        EXPECT_EQ(GameScreenState::indexHelp, index);
        EXPECT_EQ(storedIndex(capture), index);
        EXPECT_EQ(queued(), steps);
    }
}

TEST_F(TutorialTest, AKeyWhileTypingOnlyCompletesTheText) {
    GameScreen::addHelp(MainHelp::MP_HP, 0);
    auto step = first();
    ASSERT_TRUE(step->runText->showDlg);
    step->setActionHelp();
    EXPECT_FALSE(step->isRemove);
    EXPECT_EQ(queued(), (std::vector<Step>{{1, 0}}));
    step->setActionHelp();
    EXPECT_TRUE(step->isRemove);
    EXPECT_EQ(queued(), (std::vector<Step>{{3, 0}}));
}

TEST_F(TutorialTest, StepsAdvanceAndStoreTheirIndex) {
    struct Case {
        Step step;
        std::vector<Step> next;
        int stored;  // the last index stored by the answer or the step it queued; -100 none
    };
    const std::vector<Case> cases = {
        // clang-format off
        {{2, 0}, {{2, 1}}, 2}, {{2, 1}, {}, -100},       {{4, 0}, {{5, 0}}, 5},  {{5, 0}, {{6, 0}}, 6},
        {{7, 0}, {}, 8},          {{10, 0}, {{10, 1}}, -100}, {{10, 1}, {{11, 0}}, -100}, {{11, 2}, {}, 14},
        {{12, 3}, {}, 16},        {{13, 0}, {}, 15},          {{14, 2}, {{14, 3}}, -100}, {{14, 3}, {}, 13},
        {{15, 0}, {{15, 1}}, -100}, {{15, 1}, {{12, 0}}, -100}, {{20, 0}, {}, -100},
        // clang-format on
    };
    for (const Case& c : cases) {
        GameScreenState::vecHelp->removeAllElements();
        GameScreen::addHelp(c.step.first, c.step.second);
        auto step = first();
        RequestCapture capture;
        answer(step);
        EXPECT_TRUE(step->isRemove) << c.step.first << "/" << c.step.second;
        EXPECT_EQ(queued(), c.next) << c.step.first << "/" << c.step.second;
        EXPECT_EQ(storedIndex(capture), c.stored) << c.step.first << "/" << c.step.second;
    }
}

// The chat step ends with the greeting in the pirates' tab, not selected; the welcome is
// closed with the Close word.
TEST_F(TutorialTest, TheChatStepGreetsInThePiratesTabAndTheWelcomeClosesWithClose) {
    struct Chat : ChatTabScreen {
        void addNewChat(const std::string& name, const std::string& first, const std::string& content, int8_t type,
                        bool isFocus) override {
            lines.push_back(name + "|" + first + "|" + content + "|" + std::to_string(type) +
                            (isFocus ? "|focus" : ""));
        }
        std::vector<std::string> lines;
    };
    auto chat = std::make_shared<Chat>();
    CanvasScreens::chatTabScr = chat;
    GameScreen::addHelp(MainHelp::CHAT, 0);
    answer(first());
    EXPECT_EQ(queued(), (std::vector<Step>{{MainHelp::EVENT_M, 0}}));
    EXPECT_EQ(chat->lines, (std::vector<std::string>{T::haitac + "||" + T::chucban + "|0"}));
    CanvasScreens::chatTabScr = nullptr;

    GameScreenState::vecHelp->removeAllElements();
    GameScreenState::indexHelp = 0;
    MainHelp::setNextHelp(0);
    ASSERT_TRUE(MainHelp::dialogStep && MainHelp::dialogStep->cmd);
    EXPECT_EQ(MainHelp::dialogStep->cmd->caption, T::close_);
    EXPECT_EQ(MainHelp::dialogStep->cmd->caption, T::close);
}

TEST_F(TutorialTest, BubblesStepAndPaintUpToTheFirstBlockingOne) {
    GameScreen::addHelp(MainHelp::MP_HP, 0);
    GameScreen::addHelp(MainHelp::MOVE, 0);
    GameScreen::addHelp(MainHelp::CHAT, 0);
    auto a = GameScreenState::vecHelp->elementAt(0), b = GameScreenState::vecHelp->elementAt(1),
         c = GameScreenState::vecHelp->elementAt(2);
    a->isRemove = true;
    b->isBreak = true;
    mGraphics g;
    Interface_Game::UpdateShowHelp(g);
    // The finished one went; the pass stopped at the blocking one, so the third waits.
    ASSERT_EQ(GameScreenState::vecHelp->size(), 2);
    EXPECT_EQ(GameScreenState::vecHelp->elementAt(0), b);
    EXPECT_EQ(GameScreenState::vecHelp->elementAt(1), c);
    // Either placement paints without failing, and so does a missing list.
    for (const bool inMap : {false, true}) {
        b->isInMap = c->isInMap = inMap;
        Interface_Game::paintShowHelp(g, inMap ? 1 : 0);
        Interface_Game::paintShowHelp(g, inMap ? 0 : 1);
    }
    GameScreenState::vecHelp = nullptr;
    Interface_Game::UpdateShowHelp(g);
    Interface_Game::paintShowHelp(g, 1);
}

TEST_F(TutorialTest, NextHelpByIndex) {
    struct Case {
        int index, opened;
        std::vector<Step> want;
    };
    const std::vector<Case> cases = {
        {-1, 1, {}},      {15, 0, {}},        {15, 1, {{15, 0}}}, {10, 1, {{10, 0}}},
        {9, 0, {{9, 0}}}, {20, 0, {{20, 0}}}, {21, 0, {{21, 0}}}, {14, 1, {}},  // no quests yet
    };
    for (const Case& c : cases) {
        GameScreenState::vecHelp->removeAllElements();
        GameScreenState::indexHelp = c.index;
        MainHelp::setNextHelp(c.opened);
        EXPECT_EQ(queued(), c.want) << "index " << c.index << " opened " << c.opened;
    }
    // Index 2: the hot-key steps go and the focus step comes.
    GameScreenState::vecHelp->removeAllElements();
    GameScreenState::indexHelp = 7;
    GameScreen::addHelp(2, 0);
    GameScreenState::indexHelp = 2;
    MainHelp::setNextHelp(0);
    EXPECT_EQ(queued(), (std::vector<Step>{{4, 0}}));
}

TEST_F(TutorialTest, PlacementsTheHandAndSettingSteps) {
    // Step 8 without a dropped item: the box at the top-left corner, no hand.
    GameScreen::addHelp(MainHelp::GET_ITEM, 0);
    auto item = first();
    EXPECT_EQ(item->xbegin, 0);
    EXPECT_EQ(item->ybegin, 0);
    EXPECT_FALSE(item->p);
    // Step 16 closes at once: sub 1 on a keyboard device, sub 0 on a touch device.
    CanvasDisplay::isTouch = false;
    EXPECT_TRUE(MainHelp(MainHelp::SETTING, 1).isRemove);
    CanvasDisplay::isTouch = true;
    EXPECT_TRUE(MainHelp(MainHelp::SETTING, 0).isRemove);
    EXPECT_FALSE(MainHelp(MainHelp::SETTING, 1).isRemove);
    // A hand of direction 0 slides 15 pixels left in five updates, rests, and restarts
    // every 15 updates.
    MainHelp step(MainHelp::MP_HP, 0);
    ASSERT_TRUE(step.p);
    std::vector<int> xs;
    for (int i = 0; i < 16; ++i) {
        CanvasScreens::currentDialog = nullptr;
        step.update();
        xs.push_back(step.p->x);
    }
    EXPECT_EQ(xs, (std::vector<int>{95, 91, 88, 86, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 100, 95}));
}

// The steps that explain a page of the character window bring that page up while the window
// is shown, so that the hand points at the page on the screen. Keys go through the canvas.
TEST_F(TutorialTest, StepsAboutACharacterPageBringThatPageUp) {
    CanvasDisplay::isTouch = false;
    makeCharacterTabs();
    const auto window = CanvasScreens::tabAllScr;
    ASSERT_EQ(window->vecTabs.size(), 6);
    auto hand = std::make_shared<mImage>();
    AvMain::imgHand = hand;
    auto g = std::make_shared<testsupport::RecordingGraphics>();
    g->name(hand, "hand");
    const auto real = canvas->g;
    const auto open = [&](int index) {
        GameScreenState::vecHelp->removeAllElements();
        GameScreenState::indexHelp = index;
        CanvasScreens::gameScr->Show();
        window->idSelect = 0;
        window->setTabSelect();
        CanvasScreens::gameScr->commandPointer(6, 0);
        ASSERT_EQ(CanvasScreens::currentScreen, window);
    };
    // A key completes the step's text, the next one answers it.
    const auto next = [&] {
        const auto step = first();
        for (int i = 0; i < 3 && GameScreenState::vecHelp->contains(step); ++i) press(kFire);
        ASSERT_FALSE(GameScreenState::vecHelp->contains(step));
    };
    const auto handAt = [&](int tab) {
        g->clear();
        canvas->g = g;
        canvas->paint(*g);
        canvas->g = real;
        const auto draws = g->callsOf("hand");
        return !draws.empty() && draws.back().y >= MainTab::yTab + tab * MainTab::hItemTab + 26 &&
               draws.back().y <= MainTab::yTab + tab * MainTab::hItemTab + 46;
    };

    open(10);
    ASSERT_EQ(queued(), (std::vector<Step>{{10, 0}}));
    next();
    next();
    ASSERT_EQ(queued(), (std::vector<Step>{{11, 0}}));
    EXPECT_EQ(window->idSelect, 1);
    EXPECT_EQ(window->tabCurrent, window->vecTabs.elementAt(1));
    EXPECT_TRUE(handAt(1));

    open(15);
    ASSERT_EQ(queued(), (std::vector<Step>{{15, 0}}));
    EXPECT_EQ(window->tabCurrent, window->vecTabs.elementAt(3));
    EXPECT_TRUE(handAt(3));
    next();
    next();
    ASSERT_EQ(queued(), (std::vector<Step>{{12, 0}}));
    EXPECT_EQ(window->tabCurrent, window->vecTabs.elementAt(2));
    EXPECT_TRUE(handAt(2));
    // Its third page turns the information page over.
    auto info = std::dynamic_pointer_cast<TabInfo>(window->tabCurrent);
    ASSERT_TRUE(info);
    info->xcur = 7;
    next();
    next();
    ASSERT_EQ(queued(), (std::vector<Step>{{12, 2}}));
    EXPECT_EQ(info->xcur, 0);
    EXPECT_EQ(info->xto, info->wCur);

    Player::vecQuest = std::make_shared<mVector<std::shared_ptr<MainQuest>>>();
    Player::vecQuest->addElement(std::make_shared<MainQuest>(static_cast<int16_t>(3)));
    open(14);
    ASSERT_EQ(queued(), (std::vector<Step>{{14, 2}}));
    EXPECT_EQ(window->tabCurrent, window->vecTabs.elementAt(4));
    EXPECT_TRUE(handAt(4));

    open(16);
    ASSERT_EQ(queued(), (std::vector<Step>{{16, 0}}));
    EXPECT_EQ(window->tabCurrent, window->vecTabs.elementAt(5));
    EXPECT_TRUE(handAt(5));
    AvMain::imgHand = nullptr;
}

// The level-up step answers on its first page only; closing a tab screen brings the next
// settings hint only for the character window on a touch device.
TEST_F(TutorialTest, LevelUpPagesAndClosingTheCharacterWindow) {
    for (const int sub : {1, 2}) {
        GameScreenState::vecHelp->removeAllElements();
        GameScreen::addHelp(MainHelp::LV_UP, sub);
        answer(first());
        EXPECT_FALSE(first()->isRemove) << sub;
    }
    struct Case {
        bool touch, characterWindow;
        std::vector<Step> want;
    };
    for (const Case& c : {Case{true, true, {{16, 1}}}, Case{false, true, {}}, Case{true, false, {}}}) {
        CanvasDisplay::isTouch = c.touch;
        makeCharacterTabs();
        GameScreenState::vecHelp->removeAllElements();
        GameScreenState::indexHelp = 16;
        CanvasScreens::gameScr->Show();
        auto shop = std::make_shared<TabScreen>(MainTab::xTab, 0);
        const auto window = c.characterWindow ? CanvasScreens::tabAllScr : shop;
        window->Show(CanvasScreens::gameScr);
        window->commandPointer(0, 0);
        EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
        EXPECT_EQ(queued(), c.want) << c.touch << c.characterWindow;
    }
}

}  // namespace
}  // namespace logintest
