/*
 * Checks what is drawn around a character (name, emblem, marks, focus ring, silhouette and effect
 * layers) by painting into a recorder instead of onto a screen. The fixture registers each test
 * picture under a name, so a recorded draw call can be compared by picture, source rectangle and
 * position, and texts by wording and colour. A test sets fields and static switches, clears the
 * recorder, calls one paint method and compares the lists; without the clear, calls from an
 * earlier paint would be counted again. Pictures, the crew icon table and the tick are static and
 * are set up anew for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/DataSkillEff.h"
#include "effects/Effect_Spec.h"
#include "effects/MainEffect.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/MainBuff.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "../engine/DrawingTestSupport.h"
#include "WorldFixture.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// Layer pieces that only say that they were drawn.
class LoggedEffect : public MainEffect {
public:
    // levelPaint chooses the layer that paints the piece: -1 goes behind the body and 0 in front.
    // The recorder is held by reference, so it has to outlive the effect.
    LoggedEffect(RecordingGraphics& g, std::string n, int level) : log(g), what(std::move(n)) { levelPaint = level; }
    void paint(mGraphics&) override { log.calls.push_back({what}); }
    RecordingGraphics& log;
    std::string what;
};

class LoggedSpec : public Effect_Spec {
public:
    LoggedSpec(RecordingGraphics& g, std::string n, int level)
        : Effect_Spec(nullptr, 1, 100), log(g), what(std::move(n)) {
        levelPaint = level;
    }
    void paint(mGraphics&) override { log.calls.push_back({what}); }
    // The back half gets its own label, because a mark of either level lays it behind the body and
    // the order of the halves is what the layer test compares.
    void paintFrist(mGraphics&) override { log.calls.push_back({what + " back"}); }
    RecordingGraphics& log;
    std::string what;
};

class LoggedData : public DataSkillEff {
public:
    LoggedData(RecordingGraphics& g, int id, int typemove) : DataSkillEff(id, -1, typemove, 0), log(g) {}
    void paintBottomEff(mGraphics&, int x, int y, int hOne) override {
        // The height takes the place of the source height in the record, so the test can check
        // that position and height both arrive unchanged.
        log.calls.push_back({"data behind", 0, 0, 0, hOne, x, y, 0, 0});
    }
    void paintTopEff(mGraphics&, int x, int y, int hOne) override {
        log.calls.push_back({"data front", 0, 0, 0, hOne, x, y, 0, 0});
    }
    RecordingGraphics& log;
};

// A player "Mira" at (100, 200), 52 high, so the name line a is 148; marks of 16 × 16 frames.
class NameFocusLayersTest : public worldtest::WorldFixture {
protected:
    // The base fixture is set up first. The fonts have to be loaded before any name is measured,
    // and both tick counters start at 0 so that animations begin at a known frame.
    void SetUp() override {
        WorldFixture::SetUp();
        mFont::loadmFont();
        MotherCanvas::gameTick = 0;
        CanvasDisplay::gameTickChia4 = 0;
        AvMain::fraIconWanted = sheet("wanted", 10);
        AvMain::fraEffItem = sheet("star", 2);
        AvMain::fraShadowFocus = sheet("ring", 3);
        p = object(1, MainObject::CAT_PLAYER, 100, 200);
        p->hOne = 52;
        p->name = "Mira";
        p->levelPerfect = 1;  // one star at (x + d, a − 4) shows the name's shift d
    }
    // The static pointers are dropped here, before the members are destroyed, because the pictures
    // were made with the renderer that the frame member owns.
    void TearDown() override {
        AvMain::fraIconWanted = AvMain::fraEffItem = AvMain::fraShadowFocus = AvMain::fraBorderClan2 = nullptr;
        AvMain::imgHinhnhan = nullptr;
        ObjectData::hashImageIconClan.clear();
        WorldFixture::TearDown();
    }
    std::shared_ptr<mImage> picture(const std::string& name, int w, int h) {
        auto img = drawtest::makeImage(frame.renderer(), w, h, [](int, int) { return 0xFF40A0C0u; });
        // The recorder reports the picture under this name, which is what the tests compare.
        g.name(img, name);
        return img;
    }
    std::shared_ptr<FrameImage> sheet(const std::string& name, int frames) {
        // Frames are stacked downwards, so frame n starts at source row 16 * n; a sy of 128 means
        // frame 8.
        return std::make_shared<FrameImage>(picture(name, 16, 16 * frames), 16, 16);
    }
    // A crew whose emblem (icon 3) is a still 14 × 14 picture.
    void giveCrew(const std::shared_ptr<MainObject>& o, int16_t crewId) {
        auto rec = std::make_shared<MainImage>(picture("emblem", 14, 14));
        // The table is keyed by the icon number as text, so "3" has to match idIcon below. A later
        // put under the same key replaces the emblem for every crew with this icon.
        ObjectData::hashImageIconClan.put("3", rec);
        o->clan = std::make_shared<MainClan>();
        o->clan->idIcon = 3;
        o->clan->ID = crewId;
    }
    std::vector<DrawCall> named(const std::string& n) {
        std::vector<DrawCall> out;
        for (const auto& c : g.calls) {
            if (c.image == n) out.push_back(c);
        }
        return out;
    }
    // The colour the name painter's shadowed text uses for that colour id.
    int shadowedColour(int colourId) {
        RecordingGraphics ref;
        AvMain::Font3dColor(ref, "x", 0, 0, mFont::CENTER, colourId);
        // A shadowed text is recorded more than once and its face comes last. Asking the real
        // painter for the colour keeps fixed RGB values out of the tests.
        return ref.texts.back().rgb;
    }
    int colourOfLast(const std::string& text) {
        // The search runs from the end, so it finds the face and not the shadow under it. The
        // result -1 means the text was not drawn, and several tests use it just for that.
        for (auto it = g.texts.rbegin(); it != g.texts.rend(); ++it) {
            if (it->text == text) return it->rgb;
        }
        return -1;
    }
    int half() { return mFont::tahoma_7b_black->getWidth("Mira") / 2; }

    testsupport::HeadlessFrame frame{32, 32};
    RecordingGraphics g;
    std::shared_ptr<MainObject> p;
};

TEST_F(NameFocusLayersTest, EmblemsBesideTheNameAndTheNameShift) {
    // A width of 0 would let marks on both sides fall on the same spot and hide a wrong sign.
    ASSERT_GT(half(), 0);
    struct Case {
        const char* what;
        bool crew;
        int wanted;
        std::vector<DrawCall> emblems;  // wanted mark and emblem
        int starX;                      // x + d
    };
    const int h = half();
    // The name shifts 10 away from a single mark, and a mark stands 10 beyond the name's edge.
    // With only a wanted mark the name is centred at 90, its right edge is 90 + h and the mark is
    // at 100 + h. With both marks the shifts cancel, so the name stays at 100 and each mark moves
    // out to h + 10.
    const std::vector<Case> cases = {
        {"crew and wanted",
         true,
         5,
         {{"wanted", 0, 128, 16, 16, 100 + h + 10, 136, 0, 3}, {"emblem", 0, 0, 14, 14, 100 - h - 10, 136, 0, 3}},
         100},
        {"wanted only", false, 5, {{"wanted", 0, 128, 16, 16, 100 + h, 136, 0, 3}}, 90},
        {"crew only", true, -1, {{"emblem", 0, 0, 14, 14, 100 - h, 136, 0, 3}}, 110},
        {"neither", false, -1, {}, 100},
    };
    for (const Case& c : cases) {
        p->clan = nullptr;
        if (c.crew) giveCrew(p, 9);
        p->rankWanted = c.wanted;
        g.clear();
        p->paintName(g, 0, 0);
        // Wanted marks are collected before emblems, so the comparison does not depend on which is
        // painted first.
        std::vector<DrawCall> emblems = named("wanted");
        for (const auto& e : named("emblem")) emblems.push_back(e);
        EXPECT_EQ(emblems, c.emblems) << c.what;
        ASSERT_EQ(named("star").size(), 1u) << c.what;
        EXPECT_EQ(named("star")[0].x, c.starX) << c.what;
        EXPECT_EQ(named("star")[0].y, 144) << c.what;
        EXPECT_EQ(colourOfLast("Mira"), shadowedColour(0)) << c.what;
    }
}

TEST_F(NameFocusLayersTest, NamesOffPutTheEmblemInTheMarkRow) {
    giveCrew(p, 9);
    GameScreen::isShowNameSetting = false;
    g.clear();
    p->paintName(g, 0, 0);
    // The next check compares the whole call list, so the star above the name has to be gone as
    // well.
    EXPECT_TRUE(g.texts.empty());
    // Mark row y2 = 200 − 52 − 25 = 123, ten lower; u = 8, emblem at x + u − 10.
    EXPECT_EQ(g.calls, (std::vector<DrawCall>{{"emblem", 0, 0, 14, 14, 98, 134, 0, 3}}));
}

TEST_F(NameFocusLayersTest, SiegeMapHidesNamesOfOtherCrews) {
    auto me = object(2, MainObject::CAT_PLAYER, 40, 200);
    giveCrew(me, 9);
    GameScreenState::player = me;
    giveCrew(p, 4);
    LoadMap::specMap = 11;
    EXPECT_FALSE(p->checkMapChiemDao());
    // The own player passes the check on the same map, since its crew is its own.
    EXPECT_TRUE(me->checkMapChiemDao());
    g.clear();
    p->paintName(g, 0, 0);
    EXPECT_EQ(g.textList(), std::vector<std::string>{});
    // Half is 0 when the name is hidden: the emblem stands at the character's x.
    EXPECT_EQ(named("emblem"), (std::vector<DrawCall>{{"emblem", 0, 0, 14, 14, 100, 136, 0, 3}}));
    // Sharing the crew number 9 is enough to show the name on map kind 11. On map kind 0 a
    // different crew is shown as well.
    p->clan->ID = 9;
    EXPECT_TRUE(p->checkMapChiemDao());
    LoadMap::specMap = 0;
    p->clan->ID = 4;
    EXPECT_TRUE(p->checkMapChiemDao());
}

TEST_F(NameFocusLayersTest, PartyIsBlueAndMarkedMurderersRed) {
    auto member = std::make_shared<InfoMemList>();
    // The party list is matched by name, so the entry needs no link to the object itself.
    member->name = "Mira";
    p->colorName = 6;
    struct Case {
        bool party, murderer;
        int want;
    };
    // The party colour 4 appears only for a member while no murderer mark is set; in the other
    // cases the result is colour 6.
    for (const Case c : {Case{false, false, 6}, Case{true, false, 4}, Case{true, true, 6}, Case{false, true, 6}}) {
        Player::vecParty.removeAllElements();
        if (c.party) Player::vecParty.addElement(member);
        Player::mSatnhan = {0, 0, 0, 0, 0};
        // One non-zero entry, here the third, is enough to count as marked.
        if (c.murderer) Player::mSatnhan[2] = 1;
        g.clear();
        p->paintName(g, p->colorName, 0);
        EXPECT_EQ(colourOfLast("Mira"), shadowedColour(c.want)) << c.party << c.murderer;
    }
    // The own player keeps the colour it is given.
    GameScreenState::player = p;
    g.clear();
    // The mark from the last case is still set and colorName is still 6, yet the passed colour 3
    // is used.
    p->paintName(g, 3, 0);
    EXPECT_EQ(colourOfLast("Mira"), shadowedColour(3));
}

TEST_F(NameFocusLayersTest, NameTextVariants) {
    // 3661 seconds is one hour, one minute and one second. The time is drawn as a text of its own
    // in colour 5.
    p->timeLeft = 3661;
    g.clear();
    p->paintName(g, 0, 0);
    EXPECT_EQ(colourOfLast("01:01:01"), shadowedColour(5));
    // -1 turns the countdown off again, so the following variants start without it.
    p->timeLeft = -1;
    GameScreen::isShowIndex = true;
    p->frame = 4;
    g.clear();
    p->paintName(g, 0, 0);
    // The text joins the name, the object's id 1 and its current frame 4.
    EXPECT_NE(colourOfLast("Mira 1 f=4"), -1);
    GameScreen::isShowIndex = false;
    GameScreen::isShowNameXpArena = true;
    p->xpArena = 250;
    g.clear();
    p->paintName(g, 0, 0);
    EXPECT_NE(colourOfLast("250"), -1);
    GameScreen::isShowNameXpArena = false;
    // With super-boss names off only the own player and the focused object show names.
    GameScreen::isShowNameSUPER_BOSS = false;
    g.clear();
    p->paintName(g, 0, 0);
    EXPECT_TRUE(g.texts.empty());
    // The switch is still off here, so focus alone brings the name back.
    GameScreenState::objFocus = p;
    g.clear();
    p->paintName(g, 0, 1);
    EXPECT_NE(colourOfLast("Mira"), -1);
}

TEST_F(NameFocusLayersTest, AnimatedEmblemPausesOnItsLastFrame) {
    giveCrew(p, 9);
    // The picture is 14 wide and 42 high, which makes three square frames. It has to be put in
    // after giveCrew, which stores the still emblem under the same key.
    ObjectData::hashImageIconClan.put("3", std::make_shared<MainImage>(picture("emblem3", 14, 42)));
    std::vector<int> rows;
    for (int tick = 0; tick <= 40; tick += 4) {
        MotherCanvas::gameTick = tick;
        g.clear();
        p->paintIconClan(g, 50, 60);
        ASSERT_EQ(g.calls.size(), 1u);
        // Dividing the source row by the frame height of 14 gives the frame number.
        rows.push_back(g.calls[0].sy / 14);
    }
    // Advances once more than 3 ticks have passed, waits more than 15 on the last frame.
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 2, 2, 2, 0, 1, 2, 2, 2}));
    // A border frame goes under the emblem.
    AvMain::fraBorderClan2 = std::make_shared<FrameImage>(picture("border", 32, 64), 16, 16, 4);
    p->clan->borderIconClan = 2;
    MotherCanvas::gameTick = 3;
    g.clear();
    p->paintIconClan(g, 50, 60);
    ASSERT_FALSE(g.calls.empty());
    EXPECT_EQ(g.calls[0].image, "border");
}

TEST_F(NameFocusLayersTest, AnimatedEmblemOnTheNamePlateGoesOnAcrossTheWrapOfTheTick) {
    // The emblem row of each painted name plate while the canvas ticks n times from `from`.
    GameCanvas canvas;
    // Each run uses a new object and crew, so no animation state from the first run carries into
    // the second.
    auto rowsFrom = [&](int from, int n) {
        auto o = object(5, MainObject::CAT_PLAYER, 100, 200);
        o->hOne = 52;
        o->name = "Mira";
        giveCrew(o, 9);
        ObjectData::hashImageIconClan.put("3", std::make_shared<MainImage>(picture("emblem3", 14, 42)));
        MotherCanvas::gameTick = from;
        std::vector<int> rows;
        for (int i = 0; i < n; ++i) {
            // The canvas advances the tick itself, so the wrap at TICK_MAX happens as it does in
            // the game rather than being set by the test.
            canvas.update();
            g.clear();
            o->paintName(g, 0, 0);
            const auto emblem = named("emblem3");
            // A plate without exactly one emblem gives an empty result, which the size check below
            // rejects. Without that check two empty runs would compare equal.
            if (emblem.size() != 1u) return std::vector<int>{};
            rows.push_back(emblem[0].sy / 14);
        }
        return rows;
    };
    const std::vector<int> plain = rowsFrom(100, 80);
    ASSERT_EQ(plain.size(), 80u);
    // The tick wraps about 30 updates in and leaves about 50 after it. One round of the emblem
    // takes 24 ticks, so the comparison covers more than one full round past the wrap.
    const std::vector<int> across = rowsFrom(MotherCanvas::TICK_MAX - 30, 80);
    EXPECT_LT(MotherCanvas::gameTick, 100) << "the tick wrapped";
    EXPECT_EQ(across, plain);
}

TEST_F(NameFocusLayersTest, FocusPanelTitleColourByLevelGap) {
    auto me = object(2, MainObject::CAT_PLAYER, 40, 200);
    me->Lv = 20;
    GameScreenState::player = me;
    auto mon = object(5, MainObject::CAT_MONSTER, 80, 200);
    mon->name = "Cua Đá";
    struct Case {
        int lv, colour;
    };
    // With the own level at 20 these are gaps of 0, 2, 4 and 5, and each gives the title a
    // different colour.
    for (const Case c : {Case{20, 0}, Case{22, 5}, Case{24, 3}, Case{25, 6}}) {
        mon->Lv = c.lv;
        g.clear();
        mon->paintInfoFocus(g, 150, 10);
        EXPECT_EQ(colourOfLast("Cua Đá"), shadowedColour(c.colour)) << "level " << c.lv;
        // Only the presence of the level text is checked, not its colour.
        EXPECT_NE(colourOfLast(T::Lv + std::to_string(c.lv)), -1);
    }
}

// The focus ring, the stand-in silhouette and the effect layers around the body.
TEST_F(NameFocusLayersTest, FocusRingOnlyUnderTheFocusedObjectInNormalView) {
    p->type_left_right = 2;
    g.clear();
    p->paintshadowFocus(g, 0);
    EXPECT_TRUE(g.calls.empty());
    GameScreenState::objFocus = p;
    CanvasDisplay::gameTickChia4 = 4;
    // The second argument shifts the ring down, so y is 200 + 3. With the facing value 2 the ring
    // stands 2 left of the player, at 98.
    p->paintshadowFocus(g, 3);
    EXPECT_EQ(g.calls, (std::vector<DrawCall>{{"ring", 0, 16, 16, 16, 98, 203, 0, 3}}));
    // The player is still focused here, so the view kind alone hides the ring.
    GameScreen::typeViewPlayer = GameScreen::VIEW_KHANGIA;
    g.clear();
    p->paintshadowFocus(g, 0);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(NameFocusLayersTest, SilhouetteShowsTheNameOnlyWhenFocused) {
    AvMain::imgHinhnhan = picture("silhouette", 20, 40);
    g.clear();
    p->paintOnlyShadown(g);
    EXPECT_EQ(g.calls, (std::vector<DrawCall>{{"silhouette", 0, 0, 20, 40, 100, 200, 0, 33}}));
    EXPECT_TRUE(g.texts.empty());
    GameScreenState::objFocus = p;
    auto member = std::make_shared<InfoMemList>();
    member->name = "Mira";
    Player::vecParty.addElement(member);
    g.clear();
    p->paintOnlyShadown(g);
    // The silhouette's name follows the party rule as well and comes out in colour 4.
    EXPECT_EQ(colourOfLast("Mira"), shadowedColour(4));
}

TEST_F(NameFocusLayersTest, LayersAroundTheBodyInOrder) {
    p->x = 100;
    p->y = 200;
    p->vecEffFashion.addElement(std::make_shared<LoggedEffect>(g, "fashion behind", -1));
    p->vecEffFashion.addElement(std::make_shared<LoggedEffect>(g, "fashion front", 0));
    // Level 3 belongs to neither layer painted here, so this piece must be missing from the
    // expected order.
    p->vecEffFashion.addElement(std::make_shared<LoggedEffect>(g, "fashion other", 3));
    p->vecEffspec.addElement(std::make_shared<LoggedSpec>(g, "spec behind", -1));
    p->vecEffspec.addElement(std::make_shared<LoggedSpec>(g, "spec front", 0));
    p->vecDataEff.addElement(std::make_shared<LoggedData>(g, 40, 0));
    g.clear();
    p->paintCharAllPart(g, 0);
    std::vector<std::string> order;
    for (const auto& c : g.calls) order.push_back(c.image);
    // Fashion pieces go outermost at the back, then each mark with its back half, then data
    // effects. In front the data effect comes first and the marks last. The list is compared
    // whole, so this bare player must add no picture of its own.
    EXPECT_EQ(order, (std::vector<std::string>{"fashion behind", "spec behind", "spec behind back", "spec front back",
                                               "data behind", "data front", "fashion front", "spec front"}));
    // The fifth call is the data effect, which receives the player's position and its height of
    // 52.
    EXPECT_EQ(g.calls[4], (DrawCall{"data behind", 0, 0, 0, 52, 100, 200, 0, 0}));
    // Behind the body the marks go one by one: a front mark made first lays its back half
    // under a behind mark made after it.
    p->vecEffspec.removeAllElements();
    p->vecEffspec.addElement(std::make_shared<LoggedSpec>(g, "spec front", 0));
    p->vecEffspec.addElement(std::make_shared<LoggedSpec>(g, "spec behind", -1));
    g.clear();
    p->paintCharAllPart(g, 0);
    order.clear();
    for (const auto& c : g.calls) {
        if (c.image.rfind("spec", 0) == 0) order.push_back(c.image);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"spec front back", "spec behind", "spec behind back", "spec front"}));
    // A data effect of move kind 2 hides the body, not the layers.
    p->vecDataEff.addElement(std::make_shared<LoggedData>(g, 41, 2));
    EXPECT_TRUE(p->checPaintByDataEff());
    // Unlike the data effect, this flag suppresses the layers too: nothing at all is drawn.
    p->isTanHinh = true;
    g.clear();
    p->paintCharAllPart(g, 0);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(NameFocusLayersTest, TimeTextOfTheHud) {
    EXPECT_EQ(Interface_Game::ConvertTimeToStr(3661), "01:01:01");
    EXPECT_EQ(Interface_Game::ConvertTimeToStr(0), "00:00:00");
    // A negative time reads as zero rather than showing a minus sign.
    EXPECT_EQ(Interface_Game::ConvertTimeToStr(-1), "00:00:00");
    // Hours do not roll over into days or stop at two digits: 360000 / 3600 is 100.
    EXPECT_EQ(Interface_Game::ConvertTimeToStr(360000), "100:00:00");
}

}  // namespace
