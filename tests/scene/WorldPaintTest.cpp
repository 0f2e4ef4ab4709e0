#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/DataSkillEff.h"
#include "effects/MainEffect.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainItemMap.h"
#include "world/MainObject.h"

// The world paint: the depth merge of the objects with map-item layer 3, its stable order,
// the effect levels, the screen shake and the display groups.
namespace {

// The log shared by the classes below. It grows with each paint, so it has to be cleared before a
// pass whose order is to be compared.
std::vector<std::string> painted;

// An object that notes its paints. Towers paint wherever they stand, so these do too.
class Noted : public MainObject {
public:
    // ySort, the depth key, is the sum of y and ysai. The ID comes from y, and the remainder by
    // 30000 keeps it within 16 bits: 25000 stays as it is, 30000 becomes 0. Objects with the same
    // y share an ID.
    Noted(std::string n, int y_, int ysai_ = 0, int8_t kind = CAT_MONSTER) : name(std::move(n)) {
        y = y_;
        ysai = ysai_;
        ySort = y_ + ysai_;
        typeObject = kind;
        ID = static_cast<int16_t>(y_ % 30000);
    }
    void paint(mGraphics&) override { painted.push_back(name); }
    // The suffix tells which of the three ways of painting the screen chose for this object.
    void paintHideAvatar(mGraphics&) override { painted.push_back(name + ":light"); }
    void paintOnlyShadown(mGraphics&) override { painted.push_back(name + ":shadow"); }
    bool isTru() override { return true; }
    std::string name;
};

class NotedItem : public MainItemMap {
public:
    NotedItem(std::string n, int y_, int8_t typeItem = ITEM_MAP) : name(std::move(n)) {
        y = y_;
        TypeItem = typeItem;
    }
    void paint(mGraphics&) override { painted.push_back(name); }
    // Always on screen, so an item missing from the log was dropped by the merge and not by its
    // position.
    bool isInScreen() override { return true; }
    std::string name;
};

// Leaves no name in the log, since it throws before anything is noted.
class Failing : public Noted {
public:
    using Noted::Noted;
    void paint(mGraphics&) override { throw std::runtime_error("broken picture"); }
};

class NotedEffect : public MainEffect {
public:
    explicit NotedEffect(std::string n) : name(std::move(n)) {}
    void paint(mGraphics&) override { painted.push_back(name); }
    std::string name;
};

// A map-placed sprite effect that notes its two halves.
class NotedData : public DataSkillEff {
public:
    explicit NotedData(std::string n) : DataSkillEff(1, -1), name(std::move(n)) {}
    void paintBottomEff(mGraphics&) override { painted.push_back(name + ":bottom"); }
    void paintTopEff(mGraphics&) override { painted.push_back(name + ":top"); }
    std::string name;
};

class WorldPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        painted.clear();
        MotherCanvas::w = 200;
        MotherCanvas::h = 120;
        MainScreen::cameraMain = std::make_shared<Camera>();
        CRes::r.r.seed(20261228);
    }
    void TearDown() override {
        MainScreen::cameraMain = nullptr;
        // The item layers are static, so items left in them would be painted by the next test.
        for (auto& layer : LoadMap::mItemMap) layer.removeAllElements();
        painted.clear();
    }
    // Replaces the list and keeps the given order; nothing is sorted here.
    static void objects(const std::vector<std::shared_ptr<MainObject>>& v) {
        GameScreenState::vecPlayers.removeAllElements();
        for (const auto& o : v) GameScreenState::vecPlayers.addElement(o);
    }
    static void items(const std::vector<std::shared_ptr<MainItemMap>>& v) {
        // Layer 3 is the one that is merged with the objects; the other layers paint as a whole
        // before or after it.
        LoadMap::mItemMap[3].removeAllElements();
        for (const auto& i : v) LoadMap::mItemMap[3].addElement(i);
    }
    // Returns a copy of the log, so a result stays valid when the next pass clears it.
    std::vector<std::string> merge() {
        painted.clear();
        testsupport::RecordingGraphics g;
        screen.paintObjectsByDepth(g);
        return painted;
    }
    GameScreen screen;
};

using Obj = std::shared_ptr<MainObject>;
using Item = std::shared_ptr<MainItemMap>;
Obj obj(const std::string& n, int y, int ysai = 0) { return std::make_shared<Noted>(n, y, ysai); }
Item item(const std::string& n, int y, int8_t type = MainItemMap::ITEM_MAP) {
    return std::make_shared<NotedItem>(n, y, type);
}

// With LoadMap back at its starting values, paint must already choose the view that shows the
// object list.
TEST_F(WorldPaintTest, BeforeAnyChangeOfMapTheScreenPaintsTheServersWorld) {
    LoadMap::resetStatics();
    objects({obj("a", 10)});
    testsupport::RecordingGraphics g;
    screen.paint(g);
    EXPECT_EQ(painted, (std::vector<std::string>{"a"}));
    GameScreenState::vecPlayers.removeAllElements();
}

// Two lists are merged by key: y + ysai for an object, y + 24 for a still item. In the first case
// the rock's key is 100 + 24 = 124, equal to that of b, and the item goes first. In the third the
// object's key 110 puts it behind the rock's 104.
TEST_F(WorldPaintTest, ObjectsAndLayerThreeItemsPaintByDepth) {
    struct Case {
        const char* what;
        std::vector<Obj> objs;
        std::vector<Item> its;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"a still item counts at y + 24; on a tie the item goes first",
         {obj("a", 100), obj("b", 124), obj("c", 130)},
         {item("rock", 100)},
         {"a", "rock", "b", "c"}},
        {"an animated item or a boat counts at its y",
         {obj("a", 90, 10), obj("b", 101)},
         {item("boat", 100, MainItemMap::BOAT_MAP)},
         {"boat", "a", "b"}},
        {"ysai moves the object's key", {obj("a", 80, 30)}, {item("rock", 80)}, {"rock", "a"}},
        {"items after the last object", {obj("a", 10)}, {item("r1", 50), item("r2", 60)}, {"a", "r1", "r2"}},
        {"objects after the last item",
         {obj("a", 10), obj("b", 20), obj("c", 30)},
         {item("r1", -20)},
         {"r1", "a", "b", "c"}},
        {"an empty item place is passed with the object",
         {obj("a", 10), obj("b", 90)},
         {nullptr, item("r", 50)},
         {"a", "r", "b"}},
        {"no items", {obj("a", 1), obj("b", 2)}, {}, {"a", "b"}},
        {"no objects", {}, {item("r1", 5), nullptr, item("r2", 6)}, {"r1", "r2"}},
    };
    for (const Case& c : cases) {
        objects(c.objs);
        items(c.its);
        EXPECT_EQ(merge(), c.order) << c.what;
    }
}

TEST_F(WorldPaintTest, DepthsPastTenThousandStillEndTheMerge) {
    // A stale 10000 sentinel would loop here for ever or drop the deep ones.
    objects({obj("a", 9999), obj("deep", 10000), obj("deeper", 25000)});
    items({item("r", 9990), item("far", 12000)});
    // The items' keys are 9990 + 24 = 10014 and 12024, so both fall between the objects at 10000
    // and 25000.
    EXPECT_EQ(merge(), (std::vector<std::string>{"a", "deep", "r", "far", "deeper"}));
    objects({obj("a", 20000)});
    items({item("r1", 10000), item("r2", 30000)});
    // Here an item comes last, at 30024, so the end of the merge must hold for either list.
    EXPECT_EQ(merge(), (std::vector<std::string>{"r1", "a", "r2"}));
}

TEST_F(WorldPaintTest, AFailingPaintDoesNotStopTheOthers) {
    objects({std::make_shared<Failing>("bad", 10), obj("b", 20)});
    items({item("r", 0)});
    // The exception of one object is caught around that object alone: b at 20 and the item at 24
    // still follow.
    EXPECT_EQ(merge(), (std::vector<std::string>{"b", "r"}));
}

TEST_F(WorldPaintTest, EqualDepthsKeepTheirOrderFrameAfterFrame) {
    std::vector<Obj> v;
    // Three depths, 100, 110 and 120, are dealt out in turn, so neighbours in the list never share
    // one.
    for (int i = 0; i < 40; ++i) v.push_back(obj("o" + std::to_string(i), 100 + (i % 3) * 10));
    objects(v);
    GameScreen::sortPlayersByDepth();
    std::vector<std::string> first;
    for (int i = 0; i < GameScreenState::vecPlayers.size(); ++i)
        first.push_back(static_cast<Noted&>(*GameScreenState::vecPlayers.elementAt(i)).name);
    // Within one depth the list order stands: o0, o3, o6, ... then o1, o4, ...
    EXPECT_EQ(first[0], "o0");
    EXPECT_EQ(first[1], "o3");
    // Depth 100 holds o0 to o39 in steps of three, which is 14 objects, so index 13 is its last
    // and index 14 the first of depth 110.
    EXPECT_EQ(first[13], "o39");
    EXPECT_EQ(first[14], "o1");
    // Sorting a sorted list again must change nothing; otherwise objects at the same depth would
    // swap places from frame to frame and flicker.
    for (int frame = 0; frame < 5; ++frame) {
        GameScreen::sortPlayersByDepth();
        std::vector<std::string> again;
        for (int i = 0; i < GameScreenState::vecPlayers.size(); ++i)
            again.push_back(static_cast<Noted&>(*GameScreenState::vecPlayers.elementAt(i)).name);
        EXPECT_EQ(again, first);
    }
}

TEST_F(WorldPaintTest, HiddenCharactersPaintLightAndFarOnesAsShadows) {
    auto me = std::make_shared<Noted>("me", 50, 0, MainObject::CAT_PLAYER);
    GameScreenState::player = me;
    auto other = std::make_shared<Noted>("other", 60, 0, MainObject::CAT_PLAYER);
    other->ID = 7;
    auto far = std::make_shared<Noted>("far", 70, 0, MainObject::CAT_MONSTER);
    // Well beyond the 200 pixel wide screen, which makes this the far object.
    far->x = 500;
    objects({me, other, far});
    items({});
    GameScreen::isShowNhanVat = false;
    // Hiding characters affects other players only: the own player and the monster still paint in
    // full.
    EXPECT_EQ(merge(), (std::vector<std::string>{"me", "other:light", "far"}));
    MotherCanvas::lowGraphic = true;
    EXPECT_EQ(merge(), (std::vector<std::string>{"me", "other:light", "far:shadow"}));
    MotherCanvas::lowGraphic = false;
    // Super-low graphics: a far object paints in full 20 times, then as a shadow.
    CanvasDisplay::isSuperLowGraphic = true;
    objects({far});
    // The full paints above do not use up the count of 20, since they ran before super-low
    // graphics was switched on.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(merge(), (std::vector<std::string>{"far"})) << i;
    EXPECT_EQ(merge(), (std::vector<std::string>{"far:shadow"}));
}

TEST_F(WorldPaintTest, EffectsPaintAtTheirLevelsAndNeverWhenEnded) {
    const auto add = [](const std::string& n, int level, bool stopped) {
        auto e = std::make_shared<NotedEffect>(n);
        e->levelPaint = level;
        e->isStop = stopped;
        GameScreen::vecEffect.addElement(e);
    };
    add("under", -1, false);
    add("over", 0, false);
    add("top", 1, false);
    add("stopped", 0, true);
    add("over2", 0, false);
    testsupport::RecordingGraphics g;
    // Each pass takes just the effects of its own level, in the order they were added, so three
    // passes are needed to show them all.
    for (int level : {-1, 0, 1}) GameScreen::paintEffects(g, level);
    EXPECT_EQ(painted, (std::vector<std::string>{"under", "over", "over2", "top"}));
}

TEST_F(WorldPaintTest, TheNormalWorldPaintsItsLayersInOrder) {
    // Layer 3 is left out because it goes through the depth merge and gets its own item below.
    for (int layer : {0, 1, 2, 4, 5})
        LoadMap::mItemMap[static_cast<size_t>(layer)].addElement(item("L" + std::to_string(layer), 0));
    items({item("L3", 40)});
    // Added in the wrong order on purpose: the paint has to sort them to 10 and 100, with the item
    // between them at 40 + 24 = 64.
    objects({obj("near", 100), obj("far", 10)});
    const auto add = [](mVector<std::shared_ptr<MainEffect>>& list, const std::string& n, int level) {
        auto e = std::make_shared<NotedEffect>(n);
        e->levelPaint = level;
        list.addElement(e);
    };
    // Levels are added out of order too, so the expected log shows that the level decides and not
    // the place in the list.
    add(GameScreen::vecEffect, "fx+1", 1);
    add(GameScreen::vecEffect, "fx-1", -1);
    add(GameScreen::vecEffect, "fx0", 0);
    add(GameScreen::VecNum, "n1", 1);
    add(GameScreen::VecNum, "n-1", -1);
    add(GameScreen::VecNum, "n0", 0);
    GameScreen::vecHighDataEff.addElement(nullptr);
    GameScreen::vecHighDataEff.addElement(std::make_shared<NotedData>("data"));
    testsupport::RecordingGraphics g;
    screen.paintNormal(g);
    // Numbers of level -1 never show; a missing data effect is skipped.
    EXPECT_EQ(painted, (std::vector<std::string>{"L0", "L1", "L2", "fx-1", "data:bottom", "far", "L3", "near", "fx0",
                                                 "data:top", "n0", "n1", "L4", "L5", "fx+1"}));
    // Other players' skills switched off: no effect passes.
    painted.clear();
    // This one switch takes away the effects, the data effects and the numbers; the map layers and
    // the objects stay.
    GameScreen::isShowSkillPlayer = false;
    screen.paintNormal(g);
    EXPECT_EQ(painted, (std::vector<std::string>{"L0", "L1", "L2", "far", "L3", "near", "L4", "L5"}));
}

// A count above 100 shakes up and down only, for the part above 100: 150 gives 50 paints. A count
// of 100 or less also shakes sideways and lasts for the whole count.
TEST_F(WorldPaintTest, TheScreenShakesForItsCount) {
    struct Case {
        int start;
        int paints;
        bool sideways;
    };
    LoadMap::isOnlineMap = false;
    for (const Case& c : std::vector<Case>{{101, 1, false}, {150, 50, false}, {100, 100, true}}) {
        LoadMap::timeVibrateScreen = c.start;
        int shook = 0;
        bool sideways = false;
        // Three hundred paints outlast the longest shake of 100, so the count has come to rest
        // when it is checked.
        for (int i = 0; i < 300; ++i) {
            testsupport::RecordingGraphics g;
            screen.paint(g);
            if (GameScreen::dy != 0) ++shook;
            sideways = sideways || GameScreen::dx != 0;
        }
        EXPECT_EQ(shook, c.paints) << c.start;
        EXPECT_EQ(sideways, c.sideways) << c.start;
        // A count of 101 or more ends one below zero.
        EXPECT_EQ(LoadMap::timeVibrateScreen, c.start > 100 ? -1 : 0) << c.start;
    }
}

TEST_F(WorldPaintTest, DisplayGroupsSwitchOffOneByOne) {
    for (int t : {0, 1, 2, 3}) EXPECT_FALSE(GameScreen::getIsOffAdmin(t)) << t;
    // A group is off once its switch is cleared, as the pop-ups and notices read it.
    GameScreen::isShowChat = false;
    EXPECT_TRUE(GameScreen::getIsOffAdmin(GameScreen::ADMIN_OFF_CHAT));
    EXPECT_FALSE(GameScreen::getIsOffAdmin(GameScreen::ADMIN_OFF_NAME));
    // The common switch overrides the single ones, so groups whose own switch is still on report
    // off as well.
    GameScreen::isOffAll = true;
    for (int t : {0, 1, 2, 5}) EXPECT_TRUE(GameScreen::getIsOffAdmin(t)) << t;
}

// The band of the special view is a sixth of the screen high from the start, so the view a
// skill opens has one to draw.
TEST_F(WorldPaintTest, TheSpecialViewsBandStartsASixthOfTheScreenHigh) {
    MotherCanvas::h = 120;
    // The fixture's screen is built before SetUp sets the height, so a new one is made here after
    // it: 120 / 6 = 20.
    GameScreen made;
    EXPECT_EQ(GameScreen::size, 20);
    GameScreen::resetStatics();
    EXPECT_EQ(GameScreen::size, 20);
}

TEST_F(WorldPaintTest, TheSpecialViewMakesStreaksAndPaintsOnlyMarkedObjects) {
    MotherCanvas::h = 120;
    screen.beginPaintSpec();
    EXPECT_EQ(GameScreen::typePaintGameScreen, 1);
    // The number of streaks follows the screen height: 12 at a height of 120, none at the height
    // of 9 used at the end.
    EXPECT_EQ(GameScreen::vecEffSkillSpec.size(), 12);
    for (int i = 0; i < GameScreen::vecEffSkillSpec.size(); ++i) {
        const auto p = GameScreen::vecEffSkillSpec.elementAt(i);
        // Speed and width are drawn at random, so only their ranges can be checked: -34 to -25 for
        // the speed and 16 to 29 for the width.
        EXPECT_LE(p->vx, -25);
        EXPECT_GE(p->vx, -34);
        EXPECT_GE(p->w, 16);
        EXPECT_LE(p->w, 29);
    }
    auto me = std::make_shared<Noted>("me", 50, 0, MainObject::CAT_PLAYER);
    GameScreenState::player = me;
    auto target = obj("target", 40);
    target->isPaintSpec = true;
    // The bystander carries no mark and must stay out of the log. The player appears without being
    // marked here, behind the target because its depth is 50 against 40.
    objects({me, obj("bystander", 30), target});
    testsupport::RecordingGraphics g;
    screen.paintSpec(g);
    EXPECT_EQ(painted, (std::vector<std::string>{"target", "me"}));
    // In spite of its name this call changes state: it ends the special view and clears the marks,
    // so the next special view starts with no object left over.
    screen.isPaintNormal();
    EXPECT_EQ(GameScreen::typePaintGameScreen, 0);
    EXPECT_FALSE(target->isPaintSpec);
    MotherCanvas::h = 9;
    screen.beginPaintSpec();
    EXPECT_EQ(GameScreen::vecEffSkillSpec.size(), 0);
}

}  // namespace
