/*
 * Drives map changes from end to end and checks the global state and the captured requests they
 * leave behind. Small builders assemble message bodies byte by byte; a test delivers one, which
 * normally opens the loading screen at once, then steps frames until the loading screen hands over
 * to the game screen. Much of the checking depends on that split: some state must change at
 * delivery, the rest only at the switch, normally twelve frames later. The game state lives in
 * statics shared by the tests, so the fixture rebuilds the player, the screens and the clock
 * before each test, and the cases set the other values they depend on.
 */
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Point.h"
#include "engine/CountDownTicket.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "net/ReadMessenge.h"
#include "net/SaveImageRMS.h"
#include "net/idSaveImage.h"
#include "net/RequestCapture.h"
#include "scene/DataMap.h"
#include "scene/Effect_Map.h"
#include "scene/MapBackGround.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "support/HeadlessFrame.h"
#include "support/TempDir.h"
#include "base/Rms.h"
#include "support/PngFile.h"
#include "support/RecordingGraphics.h"
#include "account/CreateChar_Screen.h"
#include "account/LoginScreen.h"
#include "base/CRes.h"
#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/mImage.h"
#include "ui/AvMain.h"
#include "ui/MsgDialog.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/text/T.h"
#include "ui/MainScreen.h"
#include "world/BigBossPrimeval.h"
#include "world/Camera.h"
#include "world/MainItemMap.h"
#include "social/MainClan.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using requests::Bytes;
using requests::RequestCapture;
using requests::Wire;

// The number works in both directions: it brings a full map in, and the client sends it back to
// confirm that the map was entered. Counts of it in the captured requests are therefore counts of
// confirmations.
constexpr int8_t kChangeMap = 0;
constexpr int8_t kChangeMapNonData = 35;
constexpr int8_t kTemplate = 48;
// Sent by the client to ask for a map it cannot show, either because the short message named a map
// that is not cached or because the full one was unreadable.
constexpr int8_t kNextMap = 34;
constexpr int8_t kNumPlayerMap = -70;

struct Gate {
    std::string name;
    // In pixels, not cells. Whether a gate lies at a side, the top or the bottom is judged against
    // the map size, 24 px to a cell.
    int x, y;
};

// A map of w x h walkable cells (tile 1 of tileset 0), with its item records and gates.
struct MapSpec {
    int id = 12;
    // In cells, so the default map is 480 x 240 px and the builders' default position (240, 120)
    // is its middle.
    int w = 20, h = 10;
    std::vector<std::array<int, 3>> items;  // template id, cx, cy
    std::vector<Gate> gates;
    std::string name = "Bến Sỏi";
};

// Writes the size, the tileset and then one value per cell, row count times column count. The
// default map gives 200 cells after the three header values; a body with fewer cells than its
// header promises is rejected as a whole.
Bytes tileBlob(const MapSpec& m) {
    Wire t;
    t.b(m.w).b(m.h).b(0);
    for (int i = 0; i < m.w * m.h; ++i) t.b(1);
    return t;
}

// Writes the record count, the records as template id, column and row, and a closing zero that is
// not part of that count.
Bytes itemBlob(const MapSpec& m) {
    Wire t;
    t.s(static_cast<int>(m.items.size()));
    for (const auto& it : m.items) t.s(it[0]).s(it[1]).s(it[2]);
    t.s(0);
    return t;
}

// The head both messages share: id, zone, view mode, position, HP and MP, online, kind.
Wire head(int id, int x, int y) {
    Wire w;
    // The order is fixed by the reader. Of the four health and mana values the second is the
    // current HP, so a map change built here leaves the player with Hp 400, not 500.
    w.s(id).b(0).b(0).s(x).s(y).i(500).i(400).i(300).i(200).b(1).b(0);
    return w;
}

// Builds the complete message. An override replaces only the tile blob; its length prefix is still
// taken from the bytes really written, so a bad override is wrong inside the blob and the fields
// after it stay aligned.
Bytes changeMap(const MapSpec& m, int x = 240, int y = 120, const Bytes* tilesOverride = nullptr) {
    Wire w = head(m.id, x, y);
    const Bytes tiles = tilesOverride ? *tilesOverride : tileBlob(m);
    w.i(static_cast<int>(tiles.size()));
    w.bytes.insert(w.bytes.end(), tiles.begin(), tiles.end());
    const Bytes items = itemBlob(m);
    w.i(static_cast<int>(items.size()));
    w.bytes.insert(w.bytes.end(), items.begin(), items.end());
    w.b(static_cast<int>(m.gates.size()));
    for (const auto& g : m.gates) w.t(g.name).s(g.x).s(g.y);
    // Backdrop 3 of height 90, no weather, no entry effect, the name.
    w.b(3).s(90).b(-1).b(0).b(0).t(m.name);
    // The name must stay last. Tests patch the weather kind, its level and the entry kind by
    // counting back from the end over the name and its 2 length bytes, so a field added after the
    // name would shift those patches onto other bytes.
    return w;
}

// Carries no tiles, items, gates or name. The receiver has to take them from its cache of maps
// received earlier, or ask for the map when it has none.
Bytes changeMapNonData(int id, int x = 240, int y = 120) {
    Wire w = head(id, x, y);
    w.b(-1).b(0).b(0);
    return w;
}

// A single template reply: kind 98, id, image, layer, offsets, blocked cells.
Bytes templateReply(int id, int layer, std::vector<std::pair<int, int>> blocks = {}) {
    Wire w;
    // The layer may be any signed byte, which lets tests send values outside the real layers.
    // Blocked cells are relative to the item's own cell: an item at (8, 3) with block (1, 0)
    // blocks cell (9, 3) and leaves (8, 3) walkable.
    w.b(98).s(id).s(id + 100).b(layer).s(0).s(-10).b(static_cast<int>(blocks.size()));
    for (auto [bx, by] : blocks) w.b(bx).b(by);
    return w;
}

int countOf(const std::vector<requests::Sent>& sent, int8_t command) {
    int n = 0;
    for (const auto& s : sent) n += s.command == command;
    return n;
}

class ChangeMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        MotherCanvas::w = 200;
        MotherCanvas::h = 120;
        // A fixed start time keeps the waiting limits exact, since only frames() moves the clock
        // from here on.
        MotherCanvas::timeNow = 1'000'000;
        MotherCanvas::lowGraphic = false;
        MainScreen::cameraMain = std::make_shared<Camera>();
        LoadMap::mLockMap = {10, 20};
        LoadMapScreen::isLoadDataMon = true;
        CanvasScreens::gameScr = std::make_shared<GameScreen>();
        CanvasScreens::loadMapScr = std::make_shared<LoadMapScreen>();
        GameScreenState::player = std::make_shared<MainObject>();
        GameScreenState::player->ID = 77;
        GameScreenState::player->isInfo = true;
        GameScreenState::vecPlayers.removeAllElements();
        // The player has to be both the static pointer and an entry of the list, because culling
        // and map changes walk the list and must recognise it there. Pets in the tests refer to it
        // by the ID 77.
        GameScreenState::vecPlayers.addElement(GameScreenState::player);
    }
    void TearDown() override {
        CanvasScreens::gameScr = nullptr;
        CanvasScreens::loadMapScr = nullptr;
        GameScreenState::player = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
    }
    // n frames of whatever screen is current, the clock moving 20 ms a frame.
    void frames(int n) {
        // At 20 ms a frame, 1500 frames make 30 s. The current screen is looked up anew in each
        // turn, so when the loading screen hands over partway, the remaining frames update the
        // game screen.
        for (int i = 0; i < n; ++i) {
            MotherCanvas::timeNow += 20;
            ++MotherCanvas::gameTick;
            if (CanvasScreens::currentScreen) CanvasScreens::currentScreen->update();
        }
    }
};

TEST_F(ChangeMapTest, AFullChangeLoadsTheMapHandsOverAndConfirms) {
    RequestCapture capture;
    MapSpec m;
    // Three records but two templates: template 7 stands twice. That tells the count of waiting
    // items, 3, apart from the count of template requests, 2.
    m.items = {{7, 2, 2}, {7, 5, 2}, {9, 8, 3}};
    // The map is 480 px wide, so the first gate at x = 380 counts as a right-hand exit and the
    // second at x = 50 as a left-hand one.
    m.gates = {{"Rừng Tre Gió", 20 * 24 - 100, 100}, {"Mũi Đá Xám", 50, 100}};
    auto monster = std::make_shared<MainObject>();
    monster->typeObject = MainObject::CAT_MONSTER;
    GameScreenState::vecPlayers.addElement(monster);

    requests::deliver(kChangeMap, changeMap(m));
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loadMapScr);
    EXPECT_EQ(LoadMap::idMap, 12);
    EXPECT_EQ(LoadMap::mapW, 20);
    EXPECT_EQ(LoadMap::mapH, 10);
    EXPECT_EQ(GameScreenState::player->x, 240);
    EXPECT_EQ(GameScreenState::player->Hp, 400);
    // Delivery only marks the monster for removal. It leaves the list during the following frames,
    // which is checked after the switch.
    EXPECT_TRUE(monster->isRemove);
    EXPECT_FALSE(GameScreenState::player->isRemove);
    EXPECT_EQ(Interface_Game::nameMap, "Bến Sỏi");
    ASSERT_EQ(LoadMap::vecPointChange.size(), 2);
    const auto right = LoadMap::vecPointChange.elementAt(0);
    EXPECT_EQ(right->dis, 1);
    // The direction is an index into this table, so directions and table entries must be kept in
    // step.
    EXPECT_EQ(LoadMap::mTranPointChangeMap[static_cast<size_t>(right->dis)], 4);
    EXPECT_EQ(right->x2, right->x + 8);
    EXPECT_EQ(right->y2, 100 - 18);
    EXPECT_EQ(LoadMap::vecPointChange.elementAt(1)->dis, 0);
    EXPECT_TRUE(LoadMapScreen::isNextMap);

    // Eleven ready frames with the backdrop, one without, then the switch: the items are
    // placed and their two unknown templates asked for once each.
    frames(11);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loadMapScr);
    frames(1);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_FALSE(monster == GameScreenState::vecPlayers.elementAt(1));
    auto sent = capture.sent();
    ASSERT_EQ(countOf(sent, kChangeMap), 1);
    // The confirmation body is the map id in two bytes, 00 0C for 12, followed by the zone, 0.
    for (const auto& s : sent) {
        if (s.command == kChangeMap) {
            EXPECT_EQ(requests::hexOf(s.body), "00 0C 00");
        }
    }
    EXPECT_EQ(countOf(sent, kNumPlayerMap), 1);
    EXPECT_EQ(LoadMap::mItemMapNonData.size(), 3);
    // The counter starts from 1000 and adds one for each missing template: 1000 + 2. Each reply
    // takes one off, and back at 1000 the next frame places the waiting items and sets it to 0.
    EXPECT_EQ(LoadMap::demSendTem, 1002);
    // The requests go out on the frame after the switch, not during it.
    frames(1);
    sent = capture.sent();
    EXPECT_EQ(countOf(sent, kTemplate), 2);

    // The replies: template 7 paints in layer 1 and blocks its cell, template 9 in no layer.
    requests::deliver(kTemplate, templateReply(7, 1, {{0, 0}}));
    requests::deliver(kTemplate, templateReply(9, 6, {{1, 0}}));
    EXPECT_EQ(LoadMap::demSendTem, 1000);
    frames(1);
    EXPECT_EQ(LoadMap::demSendTem, 0);
    EXPECT_EQ(LoadMap::mItemMapNonData.size(), 0);
    // Both items of template 7 land in layer 1. Template 9 came with layer 6, one past the last
    // layer, so its item is painted nowhere yet still blocks a cell.
    EXPECT_EQ(LoadMap::mItemMap[1].size(), 2);
    for (const auto& layer : {0, 2, 3, 4, 5}) EXPECT_EQ(LoadMap::mItemMap[static_cast<size_t>(layer)].size(), 0);
    EXPECT_EQ(LoadMap::getTile(2 * 24, 2 * 24), LoadMap::T_MAP_STAND);
    EXPECT_EQ(LoadMap::getTile(9 * 24, 3 * 24), LoadMap::T_MAP_STAND);
    EXPECT_EQ(LoadMap::getTile(8 * 24, 3 * 24), LoadMap::T_MAP_NORMAL);

    // A short message for the same map reuses the cache: no request, the same gates, name
    // and backdrop.
    LoadMapScreen::IDBack = 0;
    requests::deliver(kChangeMapNonData, changeMapNonData(12, 300, 150));
    EXPECT_EQ(countOf(capture.sent(), kNextMap), 0);
    EXPECT_EQ(LoadMap::vecPointChange.size(), 2);
    // The comparison is by pointer: the cached gate object itself is used again, not an equal one
    // built anew.
    EXPECT_EQ(LoadMap::vecPointChange.elementAt(0), right);
    EXPECT_EQ(LoadMapScreen::IDBack, 3);
    EXPECT_EQ(Interface_Game::nameMap, "Bến Sỏi");
    EXPECT_EQ(GameScreenState::player->x, 300);
    frames(12);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    // The total is 2 because a map entered from the cache is confirmed just like one received in
    // full.
    EXPECT_EQ(countOf(capture.sent(), kChangeMap), 2);

    // A short message for a map never received asks for it.
    requests::deliver(kChangeMapNonData, changeMapNonData(44));
    sent = capture.sent();
    ASSERT_EQ(countOf(sent, kNextMap), 1);
    // 00 2C is map 44. The screen stays on loading, as there is nothing to enter until the full
    // map arrives.
    EXPECT_EQ(requests::hexOf(sent.back().body), "00 2C");
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loadMapScr);
}

TEST_F(ChangeMapTest, GatesOfSpecialMapsAreHiddenOrTurnedUp) {
    struct Case {
        int id, x, y;
        bool shown;
        int dis;
    };
    // Map height 20 cells (480 px).
    const std::vector<Case> cases = {
        {160, 50, 50, true, 2},  {157, 50, 50, false, 0},  {163, 300, 300, false, 0},     {170, 300, 72, false, 0},
        {170, 300, 73, true, 2}, {191, 300, 100, true, 3}, {12, 300, 480 - 100, true, 3},
    };
    // Map 157 hides its gate where map 160 shows one at the same spot. Map 170 draws the line at y
    // = 72: a gate there is hidden, one at 73 is shown pointing up. On the 480 px high map 12, a
    // gate at y = 380 gets direction 3.
    for (const auto& c : cases) {
        MapSpec m;
        m.id = c.id;
        m.h = 20;
        m.gates = {{"Cổng", c.x, c.y}};
        requests::deliver(kChangeMap, changeMap(m));
        ASSERT_EQ(LoadMap::vecPointChange.size(), c.shown ? 1 : 0) << c.id << " " << c.y;
        if (c.shown) {
            EXPECT_EQ(LoadMap::vecPointChange.elementAt(0)->dis, c.dis) << c.id;
        }
        // The cache holds the gate even when it is hidden. Hiding is applied each time the map is
        // set up, so the short message has to repeat it.
        EXPECT_EQ(DataMap::hashDataMap.get(std::to_string(c.id))->vecPointMap.size(), 1) << c.id;
    }
    // The cache keeps a hidden gate, and the short message hides it again.
    requests::deliver(kChangeMapNonData, changeMapNonData(157));
    EXPECT_EQ(LoadMap::vecPointChange.size(), 0);
}

TEST_F(ChangeMapTest, AnUnreadableMapIsNotConfirmedAsksAgainOnceThenGivesUp) {
    RequestCapture capture;
    MapSpec m;
    struct Case {
        const char* what;
        Bytes body;
    };
    // A tile blob that names more bytes than the message holds, and one beyond the largest map.
    Bytes longTiles = changeMap(m);
    Wire big = head(12, 10, 10);
    // The bytes promised here are really appended, so the length is honest and only the size limit
    // can reject this body. The cut body below is the opposite case: a length of 5000 with three
    // values behind it.
    big.i(LoadMap::MAX_TILE_BLOB + 1);
    big.bytes.resize(big.bytes.size() + static_cast<size_t>(LoadMap::MAX_TILE_BLOB + 1), 1);
    Wire cut = head(12, 10, 10);
    cut.i(5000).b(20).b(10).b(0);
    const Bytes shortCells = Wire().b(20).b(10).b(0).b(1).b(1);
    const std::vector<Case> cases = {
        {"tile blob longer than the message", cut},
        {"tile blob beyond the largest map", big},
        {"tile blob with fewer cells than its size", changeMap(m, 240, 120, &shortCells)},
    };
    for (const auto& c : cases) {
        // A width that no message here carries serves as a marker. If it survives, the map was
        // rejected before any of it was applied.
        LoadMap::mapW = 3;
        // The capture keeps growing over the cases, so each case looks only at what was sent after
        // this point.
        const size_t before = capture.sent().size();
        requests::deliver(kChangeMap, c.body);
        EXPECT_EQ(LoadMap::mapW, 3) << c.what;
        EXPECT_FALSE(LoadMapScreen::isNextMap) << c.what;
        CanvasScreens::currentDialog = nullptr;
        // 30 s of waiting: one NEXT_MAP; 30 s more: the error dialog, and nothing is confirmed.
        frames(LoadMapScreen::WAIT_MAP_MS / 20);
        auto all = capture.sent();
        auto sent = std::vector<requests::Sent>(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(countOf(sent, kNextMap), 1) << c.what;
        EXPECT_FALSE(CanvasScreens::currentDialog) << c.what;
        // The second wait must not send another request: the count stays at 1 and the error dialog
        // appears instead. The five extra frames give the dialog room to open just after the
        // limit.
        frames(LoadMapScreen::WAIT_MAP_MS / 20 + 5);
        all = capture.sent();
        sent = std::vector<requests::Sent>(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(countOf(sent, kNextMap), 1) << c.what;
        EXPECT_EQ(countOf(sent, kChangeMap), 0) << c.what;
        EXPECT_TRUE(CanvasScreens::currentDialog) << c.what;
        EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loadMapScr) << c.what;
    }
}

TEST_F(ChangeMapTest, ThousandsOfUnknownItemsAskForTheirTemplatesInBatches) {
    RequestCapture capture;
    MapSpec m;
    // Ids 1000 to 3999 are all different, so each item needs a template of its own. The cells
    // repeat after 200 items, which puts 15 items on each cell.
    for (int i = 0; i < 3000; ++i) m.items.push_back({1000 + i, i % 20, (i / 20) % 10});
    requests::deliver(kChangeMap, changeMap(m));
    frames(12);
    EXPECT_EQ(LoadMap::mItemMapNonData.size(), 3000);
    EXPECT_EQ(LoadMap::demSendTem, 4000);
    frames(1);
    // One frame may send exactly one batch, so a crowded map does not flood the connection. The
    // 200 frames after it must clear the rest, which takes at least 15 requests a frame for 3000
    // templates.
    EXPECT_EQ(static_cast<size_t>(countOf(capture.sent(), kTemplate)), LoadMap::TEMPLATE_REQUESTS_PER_FRAME);
    frames(200);
    EXPECT_EQ(countOf(capture.sent(), kTemplate), 3000);
}

TEST_F(ChangeMapTest, ATemplateLayerBeyondTheLayersOnlyBlocks) {
    MapSpec m;
    m.items = {{5, 4, 4}, {6, 6, 4}};
    requests::deliver(kChangeMap, changeMap(m));
    frames(12);
    requests::deliver(kTemplate, templateReply(5, 100, {{0, 0}}));
    requests::deliver(kTemplate, templateReply(6, -7, {{0, 0}}));
    frames(1);
    // Both 100 and -7 are stored as 6. Without that, either value would be used as an index
    // outside the layer list; with it, the items skip painting and still block their cells.
    EXPECT_EQ(LoadMap::get_Item(5)->layer, 6);
    EXPECT_EQ(LoadMap::get_Item(6)->layer, 6);
    for (const auto& layer : LoadMap::mItemMap) EXPECT_EQ(layer.size(), 0);
    EXPECT_EQ(LoadMap::getTile(4 * 24, 4 * 24), LoadMap::T_MAP_STAND);
    EXPECT_EQ(LoadMap::getTile(6 * 24, 4 * 24), LoadMap::T_MAP_STAND);
}

TEST_F(ChangeMapTest, TheOwnPlayerAndItsPetsAreNeverCulled) {
    MapSpec m;
    m.w = 120;
    requests::deliver(kChangeMap, changeMap(m, 100, 100));
    frames(12);
    auto pet = std::make_shared<MainObject>();
    pet->typeObject = MainObject::CAT_PET;
    // A pet is tied to its owner by this ID. It must match the player's 77 for the pet to be kept.
    pet->IDMainShiper = 77;
    pet->isInfo = true;
    auto other = std::make_shared<MainObject>();
    other->typeObject = MainObject::CAT_PLAYER;
    other->ID = 5;
    other->x = 2000;
    other->y = 100;
    other->isInfo = true;
    GameScreenState::vecPlayers.addElement(pet);
    GameScreenState::vecPlayers.addElement(other);
    // The camera sits elsewhere: the own player is off screen all the time.
    GameScreen::isMoveCamera = true;
    // The view covers x from 2500 to 2700 on a 2880 px wide map, so the player near x = 100 and
    // the other player at 2000 are both outside it. Only the latter may be culled.
    MainScreen::cameraMain->xCam = 2500;
    frames(1000);
    EXPECT_FALSE(GameScreenState::player->isRemove);
    EXPECT_FALSE(pet->isRemove);
    // Within the 1000 frames the object may be merely marked or already gone from the list, so
    // either state is accepted.
    EXPECT_TRUE(other->isRemove || GameScreenState::vecPlayers.indexOf(other) < 0);
    // A new map drops everything but the own player and its pets.
    auto monster = std::make_shared<MainObject>();
    monster->typeObject = MainObject::CAT_MONSTER;
    GameScreenState::vecPlayers.addElement(monster);
    requests::deliver(kChangeMap, changeMap(m, 100, 100));
    EXPECT_TRUE(monster->isRemove);
    EXPECT_FALSE(pet->isRemove);
    EXPECT_FALSE(GameScreenState::player->isRemove);
}

TEST_F(ChangeMapTest, PicturesDownloadedInPlayAreStoredWhenTheLoadingScreenOpens) {
    testsupport::TempDir dir;
    for (int16_t id : {31, 32, 33}) {
        auto bytes = newSbyteArray(3);
        (*bytes)[0] = static_cast<int8_t>(id);
        SaveImageRMS::vecSaveImage.addElement(std::make_shared<idSaveImage>(id, bytes));
    }
    requests::deliver(kChangeMap, changeMap(MapSpec{}));
    // The queue is empty right after delivery, before any frame has run: opening the loading
    // screen writes the pictures out by itself.
    EXPECT_EQ(SaveImageRMS::vecSaveImage.size(), 0);
    for (int16_t id : {31, 32, 33}) {
        const auto stored = Rms::loadRMS("SUB_image" + std::to_string(id));
        ASSERT_TRUE(stored && stored->size() == 3) << id;
        EXPECT_EQ((*stored)[0], id);
    }
    frames(12);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
}

TEST_F(ChangeMapTest, TheSwitchWaitsForTheImageStoreAtMostSixteenSeconds) {
    // Pictures that arrive while the screen loads are the ones it waits for.
    requests::deliver(kChangeMap, changeMap(MapSpec{}));
    // 25 waiting pictures are more than the 20 the switch tolerates, so the screen holds back
    // until the time limit.
    for (int i = 0; i < 25; ++i) SaveImageRMS::vecSaveImage.addElement(std::make_shared<idSaveImage>());
    // 15.98 s of waiting, then the twelve frames of the hand-over.
    frames(799);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loadMapScr);
    // One frame brings the wait to 16 s and twelve make the hand-over, although the queue was
    // never emptied.
    frames(13);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));

    requests::deliver(kChangeMap, changeMap(MapSpec{}));
    for (int i = 0; i < 25; ++i) SaveImageRMS::vecSaveImage.addElement(std::make_shared<idSaveImage>());
    // Twenty frames would be enough for a normal switch, so still being here shows that the queue
    // is what blocks it.
    frames(20);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loadMapScr);
    while (SaveImageRMS::vecSaveImage.size() > 20) SaveImageRMS::vecSaveImage.removeElementAt(0);
    frames(12);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    // The queue is static; pictures left in it would delay the switch in later tests.
    SaveImageRMS::vecSaveImage.removeAllElements();
}

// The map displays of the map left are cleared, the score style follows the fight map left,
// and the new map's name banner starts.
TEST_F(ChangeMapTest, TheMapDisplaysStartAnewOnEachMap) {
    struct Case {
        int leftId;
        int tableBefore;
        int tableAfter;
    };
    const std::vector<Case> cases = {{990, 0, 1}, {999, 1, 0}, {12, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leftId);
        // Stands for the map being left. It has to be set before delivery, which replaces it with
        // the new id.
        LoadMap::idMap = static_cast<int16_t>(c.leftId);
        Interface_Game::indexPaintTable = c.tableBefore;
        Interface_Game::HPMap = 40;
        Interface_Game::maxHPMap = 90;
        Interface_Game::watchMap->setCountDown(50);
        Interface_Game::watchMap->valueLeft = 2;
        Interface_Game::watchMap->valueright = 3;
        Interface_Game::watchMap->strInfo = "Thủy triều";
        Interface_Game::watchRevice->setCountDown(9);
        Interface_Game::typeTitleRoomFight = 4;
        Interface_Game::vecClanDam.addElement(nullptr);
        Interface_Game::timeShowNameMap = -1;
        Interface_Game::wtable = 0;
        requests::deliver(kChangeMap, changeMap(MapSpec{}));
        // The fight title, the crew list and the score style change at delivery, while the loading
        // screen opens. The map bar, the countdowns and the banner are checked only after the
        // switch.
        EXPECT_EQ(Interface_Game::typeTitleRoomFight, 0);
        EXPECT_EQ(Interface_Game::vecClanDam.size(), 0);
        EXPECT_EQ(Interface_Game::indexPaintTable, c.tableAfter);
        frames(12);
        ASSERT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
        EXPECT_EQ(Interface_Game::HPMap, -1);
        EXPECT_EQ(Interface_Game::maxHPMap, -1);
        EXPECT_EQ(Interface_Game::watchMap->timeCountDown, 0);
        EXPECT_EQ(Interface_Game::watchMap->valueLeft, 0);
        EXPECT_EQ(Interface_Game::watchMap->valueright, 0);
        // The countdown's text survives although its time and both values are cleared.
        EXPECT_EQ(Interface_Game::watchMap->strInfo, "Thủy triều");
        EXPECT_EQ(Interface_Game::watchRevice->timeCountDown, 0);
        EXPECT_GE(Interface_Game::timeShowNameMap, 0);
        EXPECT_LT(Interface_Game::timeShowNameMap, 12);
        EXPECT_GE(Interface_Game::wtable, 100);
    }
}

TEST_F(ChangeMapTest, WalkingInFromTheSideStartsAtTheMapEdge) {
    struct Case {
        int x;
        int startX;
        int routeLength;
    };
    // A map 50 cells (1200 px) wide.
    const std::vector<Case> cases = {{50, 0, 3}, {1200 - 60, 1200 - 24, 3}, {500, 500, 0}};
    for (const auto& c : cases) {
        MapSpec m;
        m.w = 50;
        Bytes body = changeMap(m, c.x, 120);
        // Entry kind 2: the third byte before the name.
        body[body.size() - (2 + m.name.size()) - 1] = 2;
        requests::deliver(kChangeMap, body);
        frames(12);
        EXPECT_EQ(GameScreenState::player->x, c.startX) << c.x;
        EXPECT_EQ(GameScreenState::player->posTransRoad.size(), static_cast<size_t>(c.routeLength)) << c.x;
        if (c.routeLength > 0) {
            // A route step packs a cell as column * 256 + row, with row 120 / 24 = 5. For x = 1140
            // the route runs from column 49 to 47, so 12549 comes first and 12037 last. For x =
            // 500, too far from either side, there is no route and the player starts in place.
            EXPECT_EQ(GameScreenState::player->posTransRoad.front(), (c.startX / 24) * 256 + 5) << c.x;
            EXPECT_EQ(GameScreenState::player->posTransRoad.back(), (c.x / 24) * 256 + 5) << c.x;
        }
    }
}

TEST_F(ChangeMapTest, VillageHintsAreShownOnceAndSaved) {
    RequestCapture capture;
    T::loadT();
    struct Case {
        int map, level, index;
        int newIndex;
        bool shown;
    };
    const std::vector<Case> cases = {
        {49, 45, 5, 6, true}, {9, 20, 0, 0, false}, {9, 19, 0, 1, true}, {33, 10, 4, 4, false}, {33, 60, 0, 0, false}};
    // A hint needs the right map, step and level. Map 9 shows its hint at level 19 but not at 20,
    // and map 33 shows none for either pair tried here. Showing one moves the step on by one and
    // sends one save; otherwise the step stays and nothing is sent.
    for (const auto& c : cases) {
        GameScreenState::player->Lv = c.level;
        GameScreen::indexHDVaoLang = c.index;
        CanvasScreens::currentDialog = nullptr;
        MapSpec m;
        m.id = c.map;
        const size_t before = capture.sent().size();
        requests::deliver(kChangeMap, changeMap(m));
        frames(12);
        EXPECT_EQ(GameScreen::indexHDVaoLang, c.newIndex) << c.map;
        EXPECT_EQ(static_cast<bool>(CanvasScreens::currentDialog), c.shown) << c.map;
        const auto all = capture.sent();
        int saves = 0;
        for (size_t i = before; i < all.size(); ++i) saves += all[i].command == -33;
        EXPECT_EQ(saves, c.shown ? 1 : 0) << c.map;
    }
}

TEST_F(ChangeMapTest, LeavingAScoreboardMapSetsTheNextLayout) {
    struct Case {
        int mapLeft;
        int before;
        int after;
    };
    const std::vector<Case> cases = {{988, 0, 1}, {995, 0, 1}, {987, 0, 0},  {996, 1, 1},  {997, 1, 0},
                                     {998, 1, 1}, {999, 1, 0}, {1000, 1, 0}, {1001, 1, 0}, {1002, 1, 1}};
    for (const auto& c : cases) {
        LoadMap::idMap = c.mapLeft;
        Interface_Game::indexPaintTable = c.before;
        // Show() is called directly, with no message, so the id set above is still that of the map
        // being left. Leaving 988 or 995 turns the style to 1 and leaving 997 or 999 to 1001 turns
        // it to 0, while 987, 996, 998 and 1002 leave the value as it was.
        CanvasScreens::loadMapScr->Show();
        EXPECT_EQ(Interface_Game::indexPaintTable, c.after) << c.mapLeft;
    }
    Interface_Game::indexPaintTable = 0;
}

TEST_F(ChangeMapTest, TheLoadingScreenForgetsTheFightRoomCrewsAndScreensOfTheMapLeft) {
    Interface_Game::typeTitleRoomFight = 2;
    Interface_Game::vecClanDam.addElement(std::make_shared<MainClan>());
    GameScreen::ClanDao = std::make_shared<MainClan>();
    GameScreen::vecBigBossPrimeval.addElement(std::make_shared<BigBossPrimeval>(1));
    CreateChar_Screen::gI();
    CanvasScreens::loadMapScr->Show();
    EXPECT_FALSE(CreateChar_Screen::instance);
    EXPECT_EQ(Interface_Game::typeTitleRoomFight, 0);
    EXPECT_EQ(Interface_Game::vecClanDam.size(), 0);
    EXPECT_FALSE(GameScreen::ClanDao);
    EXPECT_EQ(GameScreen::vecBigBossPrimeval.size(), 0);
}

TEST_F(ChangeMapTest, TheLoadingScreenShowsTheLogoAndTheWheelOrTheWaitingMarkInLowGraphics) {
    testsupport::HeadlessFrame frame{200, 120};
    MotherCanvas::hw = 100;
    // Without a login scene, the list of draw calls holds only the logo and the wheel, or only the
    // waiting mark.
    CanvasScreens::mapLogin = nullptr;
    const auto logo = mImage::createImage(testsupport::pngArray(40, 20, 0xFF2050A0), 0, 0);
    const auto wheel = mImage::createImage(testsupport::pngArray(53, 159, 0xFF806040), 0, 0);
    const auto wait = mImage::createImage(testsupport::pngArray(21, 63, 0xFFFFFFFF), 0, 0);
    AvMain::imgLg = logo;
    AvMain::fraBtBanhlai = std::make_shared<FrameImage>(wheel, 53, 53);
    MsgDialog::fraImgWaiting = std::make_shared<FrameImage>(wait, 21, 21);
    LoginScreen::yPaintLogo = 25;
    LoginScreen::frameBanhlai = 2;
    MotherCanvas::gameTick = 4;
    struct Case {
        bool low;
        std::vector<testsupport::DrawCall> want;
    };
    const std::vector<Case> cases = {
        {false, {{"logo", 0, 0, 40, 20, 100, 25, 0, 3}, {"wheel", 0, 106, 53, 53, 170, 90, 0, 3}}},
        {true, {{"wait", 0, 21, 21, 21, 179, 99, 0, 3}}},
    };
    // The pictures are strips of three frames. Wheel frame 2 is cut at 2 * 53 = 106 and drawn 30
    // px in from the right and bottom edges; the waiting mark shows its second frame, cut at 21,
    // and sits 21 px in from them.
    for (const auto& c : cases) {
        MotherCanvas::lowGraphic = c.low;
        testsupport::RecordingGraphics g;
        g.name(logo, "logo");
        g.name(wheel, "wheel");
        g.name(wait, "wait");
        CanvasScreens::loadMapScr->paint(g);
        EXPECT_EQ(g.calls, c.want) << c.low;
    }
    // Shown with low graphics, the screen lets go of the logo.
    CanvasScreens::loadMapScr->Show();
    // Low graphics is still on from the last case, and that is what makes Show() drop the picture.
    EXPECT_FALSE(AvMain::imgLg);
    MotherCanvas::lowGraphic = false;
}

TEST_F(ChangeMapTest, EnteringAMapRestartsItsNameBanner) {
    testsupport::HeadlessFrame frame{200, 120};
    if (!mFont::tahoma_7b_white) mFont::loadmFont();
    ASSERT_TRUE(mFont::tahoma_7b_white);
    const std::string longName = "Bãi Cạn Của Những Con Sứa Lười Biếng Nhất Quần Đảo Phía Tây Xa Xôi";
    const int longWidth = mFont::tahoma_7b_white->getWidth(longName);
    // Makes sure the long name really exceeds the minimum width; otherwise both cases would test
    // the same branch.
    ASSERT_GT(longWidth + 20, 100);
    for (auto [name, want] : std::vector<std::pair<std::string, int>>{{"Vũng", 100}, {longName, longWidth + 20}}) {
        LoadMap::mNameMap.assign(13, "");
        // The banner is measured from this table, indexed by map id, and not from the name inside
        // the message, which is the same in both cases. Its width is the text plus 20, but at
        // least 100.
        LoadMap::mNameMap[12] = name;
        Interface_Game::timeShowNameMap = -1;
        Interface_Game::wtable = 0;
        requests::deliver(kChangeMap, changeMap(MapSpec{}));
        frames(12);
        ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
        // The twelfth frame makes the switch, so the banner's counter has just been reset and has
        // not advanced yet.
        EXPECT_EQ(Interface_Game::timeShowNameMap, 0) << name;
        EXPECT_EQ(Interface_Game::wtable, want) << name;
    }
}

TEST_F(ChangeMapTest, EnteringAMapClearsTheMapBarTheCountdownsAndTheAutomaticAttack) {
    Interface_Game::HPMap = 50;
    Interface_Game::maxHPMap = 100;
    Interface_Game::watchMap = std::make_shared<CountDownTicket>();
    Interface_Game::watchMap->timeCountDown = 30;
    Interface_Game::watchMap->valueLeft = 2;
    Interface_Game::watchMap->valueright = 1;
    Interface_Game::watchRevice->timeCountDown = 9;
    Player::typeAutoFireMain = 1;
    Player::AutoFireCur = 1;
    requests::deliver(kChangeMap, changeMap(MapSpec{}));
    frames(11);
    EXPECT_EQ(Player::AutoFireCur, 1);  // not before the switch
    frames(1);
    ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_EQ(Interface_Game::HPMap, -1);
    EXPECT_EQ(Interface_Game::maxHPMap, -1);
    EXPECT_EQ(Interface_Game::watchMap->timeCountDown, 0);
    EXPECT_EQ(Interface_Game::watchMap->valueLeft, 0);
    EXPECT_EQ(Interface_Game::watchMap->valueright, 0);
    EXPECT_EQ(Interface_Game::watchRevice->timeCountDown, 0);
    EXPECT_EQ(Player::AutoFireCur, 0);
}

TEST_F(ChangeMapTest, LeavingTheTrainingMapStartsItsWanderingAfresh) {
    // The wandering flag belongs to Player, so the fixture's plain object is replaced in both
    // places that hold the player, the static pointer and the list.
    auto own = std::make_shared<Player>();
    own->ID = 77;
    own->isInfo = true;
    GameScreenState::player = own;
    GameScreenState::vecPlayers.removeAllElements();
    GameScreenState::vecPlayers.addElement(own);
    for (auto [kindLeft, after] : std::vector<std::pair<int, bool>>{{LoadMap::MAP_TRAIN, false}, {0, true}}) {
        // Describes the map being left. Only leaving a training map clears the flag; leaving an
        // ordinary one keeps it.
        LoadMap::specMap = kindLeft;
        own->isBeginTrain = true;
        requests::deliver(kChangeMap, changeMap(MapSpec{}));
        EXPECT_EQ(own->isBeginTrain, after) << kindLeft;
        frames(12);
    }
}

TEST_F(ChangeMapTest, MapMusicFollowsTheTable) {
    // A negative id is valid input: -3 gets music 4, the same as 200.
    for (auto [map, music] : std::vector<std::pair<int, int>>{{200, 4}, {7, 6}, {0, 5}, {69, 1}, {-3, 4}, {10, 4}})
        EXPECT_EQ(LoadMapScreen::musicOfMap(map), music) << map;
}

TEST_F(ChangeMapTest, ASeaRouteParksTheMessageUntilTheShipHasSailed) {
    LoadMap::idMap = 12;
    // The first two numbers match the map being left, 12, and the map in the message, 13. That
    // match makes delivery hold the message back, so neither the map id nor the screen changes.
    LoadMap::mSea = {{12, 13, 3, 400, 300, 1}};
    MapSpec m;
    m.id = 13;
    requests::deliver(kChangeMap, changeMap(m));
    EXPECT_EQ(LoadMap::idMap, 12);
    EXPECT_NE(CanvasScreens::currentScreen, CanvasScreens::loadMapScr);
    // Message 30 while the character walks is ignored.
    RequestCapture capture;
    GameScreenState::player->Action = MainObject::AC_MOVE;
    requests::deliver(30, {});
    GameScreenState::player->Action = MainObject::AC_STAND;
    requests::deliver(30, {});
    // Message 30 arrives twice and is answered once: the answer belongs to the standing character,
    // none to the walking one.
    EXPECT_EQ(countOf(capture.sent(), 30), 1);
}

}  // namespace

namespace {

TEST_F(ChangeMapTest, AZoneChangeKeepsTheMapAndEntersTheZone) {
    MapSpec m;
    m.gates = {{"Rừng Tre Gió", 20 * 24 - 100, 100}};
    requests::deliver(kChangeMap, changeMap(m));
    frames(12);
    ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    const int gates = LoadMap::vecPointChange.size();

    RequestCapture capture;
    requests::deliver(21, Wire().b(2).b(0).s(100).s(50).i(500).i(450).i(90).i(80).b(3).s(40));
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loadMapScr);
    EXPECT_EQ(LoadMap::idMap, 12);
    EXPECT_EQ(LoadMap::idLastMap, 12);
    EXPECT_EQ(LoadMap::mapW, 20);
    EXPECT_EQ(LoadMap::mapH, 10);
    EXPECT_EQ(LoadMap::vecPointChange.size(), gates);
    // The loading screen keeps the new zone until the switch; LoadMap::Area takes it over only
    // when the game screen returns.
    EXPECT_EQ(CanvasScreens::loadMapScr->area, 2);
    EXPECT_EQ(GameScreenState::player->x, 100);
    EXPECT_EQ(GameScreenState::player->y, 50);
    EXPECT_EQ(GameScreenState::player->Hp, 450);
    EXPECT_EQ(GameScreenState::player->Mp, 80);
    EXPECT_EQ(LoadMapScreen::IDBack, 3);
    EXPECT_EQ(LoadMapScreen::HBack, 40);
    EXPECT_TRUE(LoadMapScreen::isNextMap);
    frames(12);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_EQ(LoadMap::Area, 2);

    // A cut body changes nothing: no loading screen, same zone and character.
    requests::deliver(21, Wire().b(1).b(0).s(7).s(8).i(1).i(1));
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_EQ(CanvasScreens::loadMapScr->area, 2);
    EXPECT_EQ(GameScreenState::player->x, 100);
}

// The loading screen turns the ship's wheel while it waits: a frame change at least every
// 39 frames, and now and then one at random.
TEST_F(ChangeMapTest, TheLoadingScreenTurnsTheShipsWheelWhileItWaits) {
    CRes::r.r.seed(20261229);
    // With no map ready the screen keeps waiting. The loop calls update() directly and leaves the
    // clock alone, so the waiting limits are not reached.
    LoadMapScreen::isNextMap = false;
    LoginScreen::frameBanhlai = 0;
    LoginScreen::tickBanhLai = 0;
    std::set<int> frames;
    // 120 updates cover three full spans of 39, enough for frame 1 to appear even if no random
    // turn happens.
    for (int i = 0; i < 120; ++i) {
        CanvasScreens::loadMapScr->update();
        frames.insert(LoginScreen::frameBanhlai);
    }
    EXPECT_GE(frames.size(), 2u);
    EXPECT_TRUE(frames.count(1));
    for (int f : frames) EXPECT_TRUE(f >= 0 && f <= 2) << f;
}

}  // namespace

namespace {

// The switch into the map: the walk-in skips its edge cell, the character's action is reset,
// a snowy map gets its snow sky; the loading screen hides the target panel and, in lean
// scenery, paints no scene behind the logo.
TEST_F(ChangeMapTest, TheSwitchSetsUpTheWalkInTheActionAndTheSnowSky) {
    auto me = std::make_shared<Player>();
    me->ID = 77;
    me->isInfo = true;
    me->vx = 5;
    me->vy = -3;
    GameScreenState::player = me;
    GameScreenState::vecPlayers.removeAllElements();
    GameScreenState::vecPlayers.addElement(me);
    MapSpec m;
    m.w = 50;
    Bytes body = changeMap(m, 50, 120);
    // Index of the name's length bytes; the three values patched below lie directly before it.
    const size_t tail = body.size() - (2 + m.name.size());
    body[tail - 3] = Effect_Map::SNOW;  // weather kind
    body[tail - 2] = 1;                 // its level
    body[tail - 1] = 2;                 // walk in from the side
    requests::deliver(kChangeMap, body);
    frames(12);
    ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_EQ(me->x, 0);
    EXPECT_FALSE(me->posTransRoad.empty());
    // The route covers columns 0, 1 and 2. The player already stands in column 0, so walking
    // starts from entry 1.
    EXPECT_EQ(me->countAutoMove, 1) << "the edge cell is where it stands";
    EXPECT_EQ(me->vx, 0);
    EXPECT_EQ(me->vy, 0);
    ASSERT_TRUE(CanvasScreens::mapBack);
    // The sky colour that snow gives on map 12. Some other maps keep their own sky under snow, so
    // this value depends on the default map id.
    EXPECT_EQ(CanvasScreens::mapBack->color, 0xA2C9ED);
    // The weather layer is static and would otherwise carry its snow into later tests.
    GameScreen::effMap = nullptr;
}

TEST_F(ChangeMapTest, TheLoadingScreenHidesTheTargetPanelAndFollowsLeanScenery) {
    GameMidlet::DEVICE = GameMidlet::PC;
    GameScreen::isPaintInfoFocus = true;
    CanvasScreens::mapLogin = nullptr;
    CanvasScreens::loadMapScr->Show();
    EXPECT_FALSE(GameScreen::isPaintInfoFocus);
    EXPECT_TRUE(CanvasScreens::mapLogin) << "full scenery loads over the loading scene";

    CanvasScreens::mapLogin = nullptr;
    MotherCanvas::lowGraphic = true;
    CanvasScreens::loadMapScr->Show();
    EXPECT_FALSE(CanvasScreens::mapLogin) << "lean scenery has none";
    // A scene left from before is not painted either.
    CanvasScreens::mapLogin = std::make_shared<MapBackGround>();
    testsupport::RecordingGraphics g;
    AvMain::fraBtBanhlai = nullptr;
    // With the wheel and the waiting mark gone, and the logo dropped by Show() in low graphics, a
    // recorded draw call could only come from the scene.
    MsgDialog::fraImgWaiting = nullptr;
    CanvasScreens::loadMapScr->paint(g);
    EXPECT_TRUE(g.calls.empty());
    MotherCanvas::lowGraphic = false;
    CanvasScreens::mapLogin = nullptr;
}

}  // namespace
