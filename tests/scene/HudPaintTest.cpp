/*
 * Paints the HUD without a window and checks what comes out. start() builds the renderer, the
 * pictures, the layout and an own player; a test then changes static game state and calls one of
 * the paint methods. Some tests paint with mGraphics and read pixels from the frame, while others
 * paint with RecordingGraphics, tag pictures through name() and examine the recorded calls and
 * texts. Nearly all HUD state is static and several animations step inside paint, so the number of
 * paints matters and state has to be reset or put back by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/InstanceConfig.h"
#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMap.h"
#include "skills/DelaySkill.h"
#include "social/MainClan.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/InfoShowNotify.h"
#include "ui/Menu.h"
#include "ui/NumberMess.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Hotkey.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using IG = Interface_Game;

// Sets the halves along with the size, since paint code centres on the stored hw and hh.
void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

// The HUD over the generated art, laid out for one screen, with an own player.
class HudPaintTest : public ::testing::Test {
protected:
    // Stored data is pointed at the fixture's temporary folder before anything loads. The math
    // tables come before start(), because the keypad arc is computed from them.
    void SetUp() override {
        platform::Resources::setRootForTests("");
        platform::DataFolder::setOverride(data.path());
        InstanceConfig::storageSubfolder.clear();
        CRes::loadSinCos();
        T::loadT();
    }
    // These statics share ownership of the screen and the actors; emptying them keeps a later test
    // from meeting this test's player or target.
    void TearDown() override {
        platform::DataFolder::clearOverride();
        CanvasDisplay::isTouch = false;
        CanvasDisplay::isSmallScreen = false;
        CanvasScreens::gameScr = nullptr;
        CanvasScreens::currentScreen = nullptr;
        GameScreenState::player = nullptr;
        GameScreenState::objFocus = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
    }
    void start(int w, int h, bool touch, int8_t scheme) {
        // Pictures become textures of the current renderer: the frame comes first.
        frame = std::make_unique<testsupport::HeadlessFrame>(w, h);
        useScreen(w, h);
        CanvasDisplay::isTouch = touch;
        // One short side is enough: 160x120 counts as small, 320x240 does not.
        CanvasDisplay::isSmallScreen = w < 200 || h < 200;
        mFont::loadmFont();
        // The scheme and the HUD object are in place before the pictures load, so that pictures
        // and positions are ready for this scheme when start() returns.
        IG::typeTouch = scheme;
        hud = std::make_shared<Interface_Game>();
        GameScreenState::interfaceGame = hud;
        LoadImageStatic::LoadAllImage();
        CanvasScreens::gameScr = std::make_shared<GameScreen>();
        CanvasScreens::currentScreen = CanvasScreens::gameScr;
        me = std::make_shared<MainObject>();
        me->isInfo = true;
        me->Hp = 700;
        me->maxHp = 1000;
        // The trailing value is above the current one, so the life bar has a damage trail to draw,
        // from 700 to 800 of 1000.
        me->HpEff = 800;
        me->Mp = me->maxMp = 300;
        me->Lv = 42;
        me->percentLv = 555;
        GameScreenState::player = me;
        GameScreenState::vecPlayers.addElement(me);
        // Two tabs of six slots. assign() leaves null pointers, and the loop gives every slot a
        // Hotkey of its own, so filling one slot does not change another.
        Player::hotkeyPlayer.assign(2, std::vector<std::shared_ptr<Hotkey>>(6));
        for (auto& bar : Player::hotkeyPlayer)
            for (auto& slot : bar) slot = std::make_shared<Hotkey>();
        Player::hotkeyPlayer[0][1]->skill = std::make_shared<MainSkill>(int16_t{3}, int16_t{1});
    }
    // The game screen's order of the HUD's paints.
    void paintAll(mGraphics& g) {
        hud->paintIconFocus(g);
        hud->paintInGame(g);
        hud->paintVecEffKickAn(g);
        // A duel replaces both the target panel and the own panel with its header.
        if (GameScreen::isPvPNew) {
            hud->paintPvPNew(g, me, GameScreenState::objFocus);
        } else {
            IG::paintInfoFocus(g);
            IG::paintInfoPlayer(g, 3, GameScreenState::h12plus + 3, 1, mFont::tahoma_7_black);
        }
        if (GameScreen::typeViewPlayer == GameScreen::VIEW_KHANGIA) hud->paintViewGame(g);
        IG::paintEffShowMoney(g, MotherCanvas::hw - IG::wMoneyEff / 2, GameScreenState::h12plus, false,
                              IG::typeShowMoney);
    }

public:
    // Adds a second actor to the player list and returns it for further changes. It is public
    // because the state lambdas reach it through a HudPaintTest reference from inside a derived
    // test class, where protected members are out of reach. 50 of 2000000 life gives the target
    // bar its thinnest fill.
    std::shared_ptr<MainObject> other(int8_t kind) {
        auto o = std::make_shared<MainObject>();
        o->typeObject = kind;
        o->isInfo = true;
        o->name = "Tomas";
        o->x = 100;
        o->y = 80;
        o->Hp = 50;
        o->maxHp = 2000000;
        o->Mp = 10;
        o->maxMp = 100;
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }

protected:
    // Members are destroyed in reverse order, so the temporary folder goes last, after the frame
    // and the objects that were built on it.
    testsupport::TempDir data;
    std::unique_ptr<testsupport::HeadlessFrame> frame;
    std::shared_ptr<Interface_Game> hud;
    std::shared_ptr<MainObject> me;
};

// One row of the state table. setUp runs after start(), so it may overwrite what start() prepared,
// the player included.
struct State {
    const char* name;
    bool touch;
    int8_t scheme;
    std::function<void(HudPaintTest&, Interface_Game&, MainObject&)> setUp;
};

// Runs each state on a small and a large screen and asks only that something is lit at the end. It
// therefore catches crashes and blank frames, not wrong positions; those are left to the tests
// below.
TEST_F(HudPaintTest, EveryHudStatePaintsOnSmallAndLargeScreens) {
    const std::vector<State> states = {
        {"keypad arc, pad pressed", true, IG::KEYPAD,
         [](auto&, auto&, auto&) {
             IG::keyPoint = 6;
             IG::timePointer = 3;
         }},
        {"touch row with buffs", true, IG::TOUCH,
         [](auto&, auto&, auto&) {
             GameScreen::isShowSkillBuff = true;
             // Here all six entries share a single Hotkey, which is enough for painting.
             Player::hotkeyBuffPlayer.assign(6, std::make_shared<Hotkey>());
         }},
        {"no touch", false, IG::KEYPAD, [](auto&, auto&, auto&) {}},
        {"ghost", true, IG::KEYPAD, [](auto&, auto&, auto&) { Player::isGhost = true; }},
        {"dead", true, IG::TOUCH, [](auto&, auto&, MainObject& p) { p.Action = MainObject::AC_DIE; }},
        {"tab slide", true, IG::KEYPAD, [](auto&, Interface_Game& h, auto&) { h.selectPointer(2); }},
        {"combo opening", true, IG::KEYPAD,
         [](auto&, auto&, auto&) {
             Player::mComboSkill = {1, 2, 3};
             IG::timeCombo = 4;
             IG::indexEffCombo = 0;
         }},
        {"combo running", true, IG::TOUCH,
         [](auto&, auto&, auto&) {
             Player::mComboSkill = {1, 2, 3, 4};
             Player::indexCombo = 1;
             IG::indexEffCombo = 2;
         }},
        {"combo closing", true, IG::TOUCH,
         [](auto&, auto&, auto&) {
             Player::mComboSkill = {1, 2};
             IG::isCombo = false;
         }},
        {"crew damage shown", true, IG::KEYPAD,
         [](auto&, Interface_Game& h, auto&) {
             auto clan = std::make_shared<MainClan>();
             // Accented letters and a length beyond the row exercise the cutting of names.
             clan->name = "Bến Sỏi Crew Long Name";
             IG::vecClanDam.addElement(clan);
             // 0 has the damage panel out; at 75 it is hidden and the pull tab takes its place.
             h.xShow = 0;
         }},
        {"crew damage without touch", false, IG::KEYPAD,
         [](auto&, auto&, auto&) { IG::vecClanDam.addElement(std::make_shared<MainClan>()); }},
        {"crew button bouncing", true, IG::TOUCH,
         [](auto&, auto&, MainObject& p) {
             p.clan = std::make_shared<MainClan>();
             IG::numClan->yNum = 3;
         }},
        {"effects strip and trigger counters", true, IG::KEYPAD,
         [](auto&, auto&, auto&) {
             auto potion = std::make_shared<MainItem>(MainObject::CAT_POTION, int16_t{1}, int16_t{1});
             IG::vecEffCurrent.addElement(potion);
             // The strip has to cope with an empty entry after a filled one.
             IG::vecEffCurrent.addElement(nullptr);
             // The counters stop at the null, so the third entry is not drawn.
             IG::mCountKichAn = {potion, nullptr, potion};
         }},
        {"target NPC with marker", true, IG::TOUCH,
         [](HudPaintTest& t, auto&, auto&) { GameScreenState::objFocus = t.other(MainObject::CAT_NPC); }},
        {"duel header", true, IG::KEYPAD,
         [](HudPaintTest& t, auto&, auto&) {
             GameScreen::isPvPNew = true;
             GameScreenState::objFocus = t.other(MainObject::CAT_PLAYER);
             IG::watchMap->setCountDown(90);
             IG::maxWin = 3;
         }},
        {"spectator lists", true, IG::KEYPAD,
         [](HudPaintTest& t, auto&, auto&) {
             GameScreen::typeViewPlayer = GameScreen::VIEW_KHANGIA;
             // The two added players belong to different teams, which gives the spectator view a
             // list for each side.
             t.other(MainObject::CAT_PLAYER)->indexTeam = 1;
             auto right = t.other(MainObject::CAT_PLAYER);
             right->indexTeam = 2;
             right->indexPaintView = 1;
         }},
        {"master level, low graphics, money strip kind 1", true, IG::KEYPAD,
         [](auto&, auto&, MainObject& p) {
             // A master level: the duel test below shows that at level 100 the mastery level is
             // what gets written.
             p.Lv = 100;
             p.LvThongThao = 3;
             p.percentThongThao = 999;
             MotherCanvas::lowGraphic = true;
             IG::tickeffShowMoney = 40;
             IG::typeShowMoney = 1;
         }},
        {"banner strip, money strip kind 0", true, IG::TOUCH,
         [](auto&, auto&, auto&) {
             GameScreenState::h12plus = 12;
             IG::tickeffShowMoney = 60;
         }},
    };
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{160, 120}, Size{800, 480}}) {
        for (const State& s : states) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
            // The resets come before start(), which sets the scheme and fills the hotkeys;
            // afterwards they would wipe that out.
            IG::resetStatics();
            Player::resetStatics();
            GameScreen::resetStatics();
            MotherCanvas::lowGraphic = false;
            start(size.w, size.h, s.touch, s.scheme);
            s.setUp(*this, *hud, *me);
            mGraphics g;
            // Several repaints, so the animations that step in paint run through their states.
            for (int i = 0; i < 12; ++i) {
                MotherCanvas::gameTick = i;
                // Each repaint starts clean, so the frame grabbed after the loop holds only the
                // last one, painted at tick 11.
                frame->clear();
                paintAll(g);
            }
            frame->grab();
            EXPECT_GT(frame->litCount(), 0);
            // Put back by hand, so that one state's low graphics setting does not reach the next.
            MotherCanvas::lowGraphic = false;
        }
    }
}

TEST_F(HudPaintTest, TheComboRowIsCentredAndTheDeadLoseTheRingAndTabButton) {
    start(480, 320, true, IG::KEYPAD);
    const int s = IG::wComboSkill;
    // Offsets from xBeginCombo at a pitch of 17. With three icons the middle one is at 0; with
    // four, the two middle ones are at -9 and 8, as half of an odd pitch falls between pixels.
    for (const auto& [n, centres] :
         std::vector<std::pair<int, std::vector<int>>>{{3, {-17, 0, 17}}, {4, {-26, -9, 8, 25}}}) {
        SCOPED_TRACE(n);
        Player::mComboSkill.assign(static_cast<size_t>(n), 1);
        testsupport::RecordingGraphics g;
        g.name(AvMain::imgCombo, "combo");
        hud->paintComboSkill(g);
        std::vector<int> xs;
        for (const auto& call : g.calls) {
            // The recorded x is the icon's left edge; adding half its width gives the centre, and
            // subtracting the row's origin makes it independent of the screen.
            if (call.image == "combo") xs.push_back(call.x + s / 2 - IG::xBeginCombo);
        }
        EXPECT_EQ(xs, centres);
    }
    Player::mComboSkill.clear();

    // Lists each tagged picture once, in the order of its first draw. Untagged pictures are
    // recorded as "?" and skipped. The search looks for substrings, so no tag may be contained in
    // another.
    auto drawn = [&](bool dead) {
        me->Action = dead ? MainObject::AC_DIE : MainObject::AC_STAND;
        testsupport::RecordingGraphics g;
        g.name(IG::imgFire[0], "hotkey");
        g.name(IG::imgOther[1], "chat");
        g.name(IG::imgOther[2], "tab");
        hud->paintInGame(g);
        std::string seen;
        for (const auto& call : g.calls) {
            if (call.image != "?" && seen.find(call.image) == std::string::npos) seen += call.image + " ";
        }
        return seen;
    };
    EXPECT_EQ(drawn(false), "hotkey chat tab ");
    EXPECT_EQ(drawn(true), "chat ");
}

TEST_F(HudPaintTest, TheTabSlideFlipsTheBarWhenItEnds) {
    start(320, 240, true, IG::TOUCH);
    hud->selectPointer(2);
    // The row layouts slide down below the bottom edge.
    EXPECT_EQ(IG::mVChangTab[0][0], 0);
    // For a row at y 216 this is 24 * 200 / 5 = 960. Five such steps make 4800, a hundred times
    // the 48 pixels between the row and its twin below the edge.
    EXPECT_EQ(IG::mVChangTab[0][1], (240 - IG::mPosKillCur[0][1]) * 200 / 5);
    mGraphics g;
    // The slide advances once per paint. Three paints leave the tab unchanged, and the fourth ends
    // the slide and switches the bar.
    for (int i = 0; i < 3; ++i) hud->paintInGame(g);
    EXPECT_EQ(Player::currentTab, 0);
    hud->paintInGame(g);
    EXPECT_EQ(hud->timeChangeTab, 0);
    EXPECT_EQ(Player::currentTab, 1);
}

}  // namespace

namespace {

// The world paint ends with the HUD: the training map swaps the panels for its bar and
// time text.
TEST_F(HudPaintTest, TheTrainingMapShowsItsTimeInsteadOfThePanels) {
    start(320, 240, true, IG::TOUCH);
    LoadMap::isOnlineMap = true;
    Player::strTimeChange = "Còn 12 phút";
    // Paints the whole game screen, not just the HUD, and looks for one recorded text equal to the
    // full time string.
    const auto shown = [&] {
        testsupport::RecordingGraphics g;
        CanvasScreens::gameScr->paint(g);
        const auto texts = g.textList();
        return std::find(texts.begin(), texts.end(), Player::strTimeChange) != texts.end();
    };
    EXPECT_FALSE(shown()) << "only on the training map";
    // Only the map kind and the bar's values change between the two checks, so the text's
    // appearance comes from the map and not from the string being set.
    LoadMap::specMap = LoadMap::MAP_TRAIN;
    LoadMap::currentXp = 30;
    LoadMap::maxXp = 90;
    EXPECT_TRUE(shown());
}

// The crew-damage pull tab at the right edge, mirrored, pressed while a touch rests on it.
// A crew whose chat holds something new: the counter's bounce and the new mark.
class CrewNewsStub final : public Interface_Game::CrewNews {
public:
    bool hasNews() override { return news; }
    // The test sets the flag by hand, so there is nothing to count.
    void recount() override {}
    bool news = false;
};

// Supplies the mark's picture from the test, which can then tag the same picture and recognise it
// among the draws.
class MarkStub final : public iCommand::NewMark {
public:
    std::shared_ptr<mImage> picture() override { return picture_; }
    std::shared_ptr<mImage> picture_;
};

TEST_F(HudPaintTest, TheCrewButtonBouncesAndBlinksItsMarkOnlyWhileItsChatHasNews) {
    start(480, 320, true, IG::TOUCH);
    me->clan = std::make_shared<MainClan>();
    auto news = std::make_shared<CrewNewsStub>();
    auto mark = std::make_shared<MarkStub>();
    mark->picture_ = IG::imgOther[1];
    // Both hooks are static. They are filled after start() and cleared at the end, so the stubs do
    // not stay in place for other tests.
    IG::crewNews.fill(news);
    iCommand::newMark.fill(mark);
    // Stops the test here if the picture list is short, instead of indexing beyond its end below.
    ASSERT_GT(IG::imgOther.size(), 5u);
    // A bounce offset is set from the beginning, so the first check shows that it is ignored while
    // there is no news.
    IG::numClan->yNum = -3;
    const int x = IG::mPosOther[5][0], y = IG::mPosOther[5][1];
    const auto paint = [&](int tick) {
        MotherCanvas::gameTick = tick;
        testsupport::RecordingGraphics g;
        g.name(IG::imgOther[5], "crew");
        g.name(mark->picture_, "new");
        hud->paintInGame(g);
        std::vector<std::pair<std::string, int>> out;
        for (const auto& c : g.calls) {
            // The mark borrows the picture of the chat button, which is drawn in the same paint.
            // Comparing x keeps only the draw in the crew button's column.
            if (c.image == "crew" || (c.image == "new" && c.x == x)) out.emplace_back(c.image, c.y);
        }
        return out;
    };
    using Seen = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(paint(3), (Seen{{"crew", y}})) << "nothing new: the button rests and has no mark";
    news->news = true;
    // The button is lifted by 3 and the mark sits 3 below the button's top, which brings it back
    // to y.
    EXPECT_EQ(paint(3), (Seen{{"crew", y - 3}, {"new", y - 3 + 3}}));
    // The offset is still -3 at tick 7, so blinking affects the mark alone.
    EXPECT_EQ(paint(7), (Seen{{"crew", y - 3}})) << "the mark blinks";
    IG::crewNews.clear();
    iCommand::newMark.clear();
}

TEST_F(HudPaintTest, TheCrewDamagePullTabShowsOnlyWhileThePanelIsHidden) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{320, 240}, Size{800, 480}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        // The scheme is set by start(), so the reset has to come first.
        IG::resetStatics();
        start(size.w, size.h, true, IG::TOUCH);
        ASSERT_GT(IG::imgOther.size(), 4u);
        const auto tabs = [&] {
            testsupport::RecordingGraphics g;
            g.name(IG::imgOther[4], "tab");
            hud->paintShowtime(g);
            std::vector<testsupport::DrawCall> out;
            for (const auto& c : g.calls) {
                if (c.image == "tab") out.push_back(c);
            }
            return out;
        };
        // The normal face is the upper 40 rows of the picture and the pressed face the next 40. On
        // 320x240 the tab is drawn at (306, 85), so its 16 columns reach 2 beyond the right edge.
        const testsupport::DrawCall up{"tab", 0, 0, 16, 40, size.w - 14, size.h / 2 - 35, mGraphics::TRANS_MIRROR, 0};
        auto down = up;
        down.sy = 40;

        EXPECT_TRUE(tabs().empty()) << "no crew damage, no tab";
        IG::vecClanDam.addElement(std::make_shared<MainClan>());
        hud->xShow = 75;
        EXPECT_EQ(tabs(), std::vector<testsupport::DrawCall>{up});
        hud->isFocusTime = true;
        EXPECT_EQ(tabs(), std::vector<testsupport::DrawCall>{up}) << "focus alone is not a press";
        // The pressed face needs the focus and a running pointer time together; the checks before
        // and after this one each leave out one of the two.
        hud->timepointer = 2;
        EXPECT_EQ(tabs(), std::vector<testsupport::DrawCall>{down});
        hud->isFocusTime = false;
        EXPECT_EQ(tabs(), std::vector<testsupport::DrawCall>{up});
        // A single step away from 75 already counts as an open panel.
        hud->xShow = 74;
        EXPECT_TRUE(tabs().empty()) << "the panel is out";
        hud->xShow = 75;
        // An existing menu object is not enough to hide the tab; only its isShowMenu flag does, as
        // the last check of this round shows.
        CanvasScreens::menuCur = std::make_shared<Menu>();
        CanvasScreens::menuCur->isShowMenu = true;
        EXPECT_TRUE(tabs().empty()) << "a menu is open";
        CanvasScreens::menuCur->isShowMenu = false;
        EXPECT_EQ(tabs(), std::vector<testsupport::DrawCall>{up});
        // The menu pointer is static, so it is emptied before the second screen size.
        CanvasScreens::menuCur = nullptr;
    }
}

}  // namespace

namespace {

// A power-fruit skill shows its own round icon: the button frame stays off it, in the ring
// and in the incoming row of the tab slide, and on the interact slot the frame stays.
TEST_F(HudPaintTest, PowerFruitSlotsGoWithoutAFrame) {
    start(480, 320, true, IG::TOUCH);
    auto fruit = std::make_shared<MainSkill>(int16_t{4}, int16_t{1});
    // The fruit level sets this skill apart from the plain one that start() puts into slot 1.
    fruit->lvFruit = 2;
    Player::hotkeyPlayer[0][1]->skill = fruit;
    // The same skill object sits in slots 1 and 4, so four of the six slots keep their frame.
    Player::hotkeyPlayer[0][4]->skill = fruit;
    const auto frames = [&] {
        testsupport::RecordingGraphics g;
        g.name(IG::imgFire[0], "frame");
        hud->paintInGame(g);
        std::vector<int> xs;
        for (const auto& call : g.calls) {
            if (call.image == "frame") xs.push_back(call.x);
        }
        return xs;
    };
    std::vector<int> want;
    for (int i : {0, 2, 3, 5}) want.push_back(IG::mPosKillCur[i][0]);
    // Compares the order too: the frames are drawn by rising slot number.
    EXPECT_EQ(frames(), want);
    // During the slide both rows skip the fruit slots: eight frames of the twelve.
    hud->selectPointer(2);
    EXPECT_EQ(frames().size(), 8u);
}

// A running regeneration potion in the effects strip lights the own bar's shine; the flag
// follows the strip, frame by frame.
TEST_F(HudPaintTest, ARegenerationPotionLightsItsBarsShine) {
    start(320, 240, true, IG::KEYPAD);
    struct Case {
        int8_t hpMp;
        bool hp, mp;
    };
    // Kind 1 lights the life bar, 2 the mana bar and 0 neither. The flags left by the former round
    // have to fall again, so each paint of the strip sets them anew.
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.hpMp));
        IG::vecEffCurrent.removeAllElements();
        auto potion = std::make_shared<MainItem>(MainObject::CAT_POTION, int16_t{1}, int16_t{1});
        potion->Hp_Mp_Other = c.hpMp;
        // The number ties the potion to its timer: the strip finds the remaining time under the
        // same index, and 4000 means that it is still running.
        potion->indexHotKey = 501;
        DelaySkill::getDelay(501)->value = 4000;
        IG::vecEffCurrent.addElement(potion);
        mGraphics g;
        hud->paintVecBuffCurrent(g);
        EXPECT_EQ(IG::isEffHP, c.hp);
        EXPECT_EQ(IG::isEffMP, c.mp);
    }
    // Once the potion has run out nothing shines.
    DelaySkill::getDelay(501)->value = 0;
    mGraphics g;
    hud->paintVecBuffCurrent(g);
    EXPECT_FALSE(IG::isEffHP || IG::isEffMP);
    IG::vecEffCurrent.removeAllElements();
}

// A server notice stands in its whole strip: the ticker draws 20 rows of the strip picture,
// and the strip's bottom edge is among them, below the text, as its top edge is above it.
TEST_F(HudPaintTest, TheNoticeTickerShowsItsWholeStrip) {
    start(600, 355, true, IG::KEYPAD);
    ASSERT_TRUE(IG::imgInfoServer);
    // Set after start(), whose layout would otherwise replace these values. 300 - 70 = 230 centres
    // a strip of 140.
    IG::wInfoServer = 140;
    IG::xInfoServer = MotherCanvas::hw - 70;
    IG::yInfoServer = 3;
    IG::addInfoServer(std::make_shared<InfoShowNotify>("Nhặt được Bình máu nhỏ.", InfoShowNotify::INFO_NOR));
    // The line rises into its row over three steps.
    for (int i = 0; i < 5; ++i) IG::updateInfoServer();
    mGraphics g;
    frame->clear();
    IG::paintInfoServer(g);
    frame->grab();
    // The strip's rows in a column clear of the text's start.
    const int x = IG::xInfoServer + 6;
    int top = -1, bottom = -1;
    for (int y = 0; y < 120; ++y) {
        // Transparent and black pixels count as empty. top keeps the first filled row and bottom
        // moves on to the last.
        if (frame->at(x, y) >> 24 == 0 || (frame->at(x, y) & 0xFFFFFF) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    ASSERT_GE(top, 0) << "no strip";
    // The strip's outer row may be left to the edge's soft pixels.
    EXPECT_GE(bottom - top + 1, IG::hInfoServer - 1);
    EXPECT_LE(bottom - top + 1, IG::hInfoServer);
    // The sum of the three channels, from 0 to 765, serves as a simple measure of light and dark.
    const auto brightness = [&](int y) {
        const uint32_t p = frame->at(x, y);
        return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
    };
    // The middle row stands for the strip's body. An edge has to be more than 60 darker than it,
    // so a strip cut off before its edge row fails.
    const int fill = brightness((top + bottom) / 2);
    EXPECT_LT(brightness(top), fill - 60) << "the top edge";
    EXPECT_LT(brightness(bottom), fill - 60) << "the bottom edge";
}

// On the primeval dungeon maps the own panel wears its own frame; the one-line strip shows
// the bar icons and the money icons in front of their texts.
TEST_F(HudPaintTest, TheDungeonPanelFrameAndTheShortStripIcons) {
    start(480, 320, true, IG::TOUCH);
    // Paints the own panel as if on the given map and returns the tag of its first draw, or an
    // empty string when nothing was drawn. The tags are given anew on each call, because
    // imgInfoNew changes between the calls.
    const auto firstPicture = [&](int8_t map) {
        LoadMap::specMap = map;
        testsupport::RecordingGraphics g;
        g.name(IG::imgInfo, "panel");
        g.name(IG::imgInfoNew, "dungeon");
        IG::paintInfoPlayer(g, 3, 3, 1, mFont::tahoma_7_black);
        return g.calls.empty() ? std::string() : g.calls.front().image;
    };
    // One picture now carries both tags, and the expected "dungeon" relies on the later tag
    // winning.
    IG::imgInfoNew = IG::imgInfo;
    ASSERT_TRUE(IG::imgInfoNew);
    EXPECT_EQ(firstPicture(7), "dungeon");
    IG::imgInfoNew = nullptr;
    EXPECT_EQ(firstPicture(0), "panel");
    // Not loaded yet: the first paint on the field loads the frame from the interface pictures.
    firstPicture(7);
    ASSERT_TRUE(IG::imgInfoNew) << "the dungeon frame is loaded from the interface pictures";
    EXPECT_EQ(firstPicture(7), "dungeon");
    // The map kind is static, so it is put back for later tests.
    LoadMap::specMap = 0;

    ASSERT_TRUE(IG::imgIconMPHP && AvMain::fraMoney);
    testsupport::RecordingGraphics g;
    g.name(IG::imgIconMPHP, "icons");
    g.name(AvMain::fraMoney->imgFrame, "money");
    IG::paintInfoPlayer_Short(g, 10, 50, 0, nullptr);
    std::vector<std::pair<int, int>> icons;
    int money = 0;
    for (const auto& call : g.calls) {
        if (call.image == "icons") icons.emplace_back(call.x, call.sy);
        if (call.image == "money") ++money;
    }
    // With the strip at x 10 the two icons lie 8 and 87 pixels further in. They come from one
    // picture, the first from row 0 and the second from row 11.
    EXPECT_EQ(icons, (std::vector<std::pair<int, int>>{{18, 0}, {97, 11}}));
    EXPECT_EQ(money, 3);
}

}  // namespace

namespace {

// A crew row of the damage table: long names are cut by characters, never inside one, and
// the crew's emblem sits left of the name.
TEST_F(HudPaintTest, TheCrewDamageRowCutsNamesByCharactersAndShowsTheEmblem) {
    start(320, 240, true, IG::KEYPAD);
    ASSERT_TRUE(IG::imgInfo);
    // The table is keyed by the icon number written as text, so "5" matches the idIcon given
    // below.
    ObjectData::hashImageIconClan.put("5", std::make_shared<MainImage>(IG::imgInfo));
    auto crew = std::make_shared<MainClan>();
    crew->name = "Đảo Sương Mù Xám";
    crew->idIcon = 5;
    IG::vecClanDam.addElement(crew);
    hud->xShow = 0;
    testsupport::RecordingGraphics g;
    g.name(IG::imgInfo, "emblem");
    hud->paintInfoClanDam(g);
    // The cut keeps 10 characters, the trailing space among them. In UTF-8 these take 15 bytes, so
    // counting bytes would give a shorter name and could split a letter.
    EXPECT_EQ(g.textList(), (std::vector<std::string>{"Đảo Sương "}));
    const int ht = CanvasDisplay::hText;
    bool emblem = false;
    for (const auto& call : g.calls) {
        // The last emblem draw decides the result. Its place is 60 from the right edge and half a
        // text line below y 60.
        if (call.image == "emblem") emblem = call.x == 320 - 60 && call.y == 60 + ht / 2;
    }
    EXPECT_TRUE(emblem);
    ObjectData::hashImageIconClan.clear();
    IG::vecClanDam.removeAllElements();
}

}  // namespace

namespace {

// The duel header writes each level in the small shadowed font: plain levels in the first
// colour, master levels (their mastery level) in the sixth.
TEST_F(HudPaintTest, TheDuelHeaderWritesLevelsInTheirColours) {
    start(480, 320, true, IG::KEYPAD);
    auto rival = other(MainObject::CAT_PLAYER);
    // From level 100 the mastery level is written instead, so the rival shows 7 and the own player
    // 42.
    rival->Lv = 100;
    rival->LvThongThao = 7;
    me->Lv = 42;
    mGraphics plain;
    hud->paintPvPNew(plain, me, rival);  // the first call loads the pictures
    testsupport::RecordingGraphics g;
    hud->paintPvPNew(g, me, rival);
    // Finds the colour by drawing a probe letter with the same font. The last recorded text is the
    // face, drawn over its shadow.
    const auto colourOf = [](int c) {
        testsupport::RecordingGraphics probe;
        AvMain::Font3dSmall(probe, "x", 0, 0, mFont::CENTER, c);
        return probe.texts.back().rgb;
    };
    std::vector<std::pair<std::string, int>> faces;
    for (size_t i = 1; i < g.texts.size(); ++i) {
        // The shadowed font writes each text twice in a row, the shadow first. A text equal to the
        // one before it is therefore the face, whose colour counts.
        if (g.texts[i].text == g.texts[i - 1].text) faces.emplace_back(g.texts[i].text, g.texts[i].rgb);
    }
    EXPECT_EQ(faces, (std::vector<std::pair<std::string, int>>{{"42", colourOf(0)}, {"7", colourOf(5)}}));
    // If both colours were equal, the check above could not tell a plain level from a master
    // level.
    EXPECT_NE(colourOf(0), colourOf(5));
}

}  // namespace

namespace {

// Trigger counters: each count in its item's name colour, up to the first empty entry.
TEST_F(HudPaintTest, TriggerCountersTakeTheirItemsColours) {
    start(320, 240, true, IG::KEYPAD);
    auto make = [](int count, int8_t colour) {
        auto item = std::make_shared<MainItem>(MainObject::CAT_POTION, int16_t{1}, int16_t{1});
        item->numPotion = count;
        item->colorName = colour;
        return item;
    };
    // The null ends the list: 9 behind it has to stay undrawn although its item is valid.
    IG::mCountKichAn = {make(3, 1), make(12, 4), nullptr, make(9, 2)};
    const auto colourOf = [](int c) {
        testsupport::RecordingGraphics probe;
        AvMain::FontBorderSmall(probe, "x", 0, 0, mFont::CENTER, c);
        return probe.texts.back().rgb;
    };
    // The counters are painted in both modes, and the duel must change neither their texts nor
    // their colours.
    for (bool duel : {false, true}) {
        SCOPED_TRACE(duel);
        GameScreen::isPvPNew = duel;
        testsupport::RecordingGraphics g;
        hud->paintVecEffKickAn(g);
        std::vector<std::pair<std::string, int>> faces;
        // The face is the last of the five draws of each count.
        for (size_t i = 4; i < g.texts.size(); i += 5) faces.emplace_back(g.texts[i].text, g.texts[i].rgb);
        EXPECT_EQ(faces, (std::vector<std::pair<std::string, int>>{{"3", colourOf(1)}, {"12", colourOf(4)}}));
    }
    // Both statics are put back, so later paints show neither the duel header nor these counters.
    GameScreen::isPvPNew = false;
    IG::mCountKichAn.clear();
}

}  // namespace
