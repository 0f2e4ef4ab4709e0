// The local test world's change-map message, read by the client: both sides agree on every
// field.
#include <gtest/gtest.h>

#include <memory>

#include "engine/MotherCanvas.h"
#include "net/RequestCapture.h"
#include "scene/DataMap.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldModel.h"

namespace {

// Each map with data goes through the full path: the world writes the message, the client reads
// it, and the loading screen hands over to the game screen. The client's statics carry over from
// map to map, so a value left from the map before would show as a mismatch.
TEST(WorldChangeMapTest, EveryMapOfTheTestWorldIsReadAsItWasWritten) {
    MotherCanvas::w = 200;
    MotherCanvas::h = 120;
    MainScreen::cameraMain = std::make_shared<Camera>();
    CanvasScreens::gameScr = std::make_shared<GameScreen>();
    CanvasScreens::loadMapScr = std::make_shared<LoadMapScreen>();
    GameScreenState::player = std::make_shared<MainObject>();
    LoadMapScreen::isLoadDataMon = true;
    // The world's threshold table: water from tile 20, walls from 30.
    LoadMap::mLockMap.assign(32, 0);
    for (size_t i = 0; i < 32; i += 2) {
        LoadMap::mLockMap[i] = 20;
        LoadMap::mLockMap[i + 1] = 30;
    }
    // It has to exist before the first delivery, since it collects what the client sends in
    // answer.
    requests::RequestCapture capture;
    const auto content = worldserver::makeContent();
    ASSERT_FALSE(content.maps.empty());
    worldserver::Character c;
    c.x = 480;
    c.y = 288;
    c.maxHp = 900;
    c.hp = 850;
    int online = 0;
    for (const auto& m : content.maps) {
        // A passage comes without map data: the client builds it (its own tests).
        if (m.offline) continue;
        ++online;
        requests::deliver(0, worldserver::msg::changeMap(m, c, worldserver::Language::Vietnamese));
        EXPECT_TRUE(LoadMapScreen::isNextMap) << m.name.vi;
        EXPECT_EQ(LoadMap::idMap, m.id);
        EXPECT_EQ(LoadMap::mapW, m.width);
        EXPECT_EQ(LoadMap::mapH, m.height);
        EXPECT_EQ(LoadMap::idTile, m.tileset);
        for (size_t i = 0; i < m.cells.size(); ++i) {
            const int v = m.cells[i];
            // For example 0 and 31 block (1), 25 is water (2) and 7 is open (0).
            const int walk = v == 0 || v >= 30 ? 1 : v >= 20 ? 2 : 0;
            ASSERT_EQ(LoadMap::mapType[i], walk) << m.name.vi << " cell " << i;
        }
        EXPECT_EQ(LoadMapScreen::IDBack, m.idBack);
        EXPECT_EQ(LoadMapScreen::HBack, m.hBack);
        EXPECT_EQ(Interface_Game::nameMap, m.name.vi);
        EXPECT_EQ(GameScreenState::player->x, 480);
        EXPECT_EQ(GameScreenState::player->Hp, 850);
        EXPECT_EQ(DataMap::hashDataMap.get(std::to_string(m.id))->vecPointMap.size(), static_cast<int>(m.gates.size()));
        // Twelve updates are enough for the loading screen to give way to the game screen.
        for (int i = 0; i < 12; ++i) CanvasScreens::currentScreen->update();
        EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr))
            << m.name.vi;
    }
    int confirmations = 0;
    for (const auto& s : capture.sent()) confirmations += s.command == 0;
    // One confirmation per map read; a missing or doubled one would change the sum.
    EXPECT_EQ(confirmations, online);
    CanvasScreens::gameScr = nullptr;
    CanvasScreens::loadMapScr = nullptr;
    GameScreenState::player = nullptr;
}

}  // namespace
