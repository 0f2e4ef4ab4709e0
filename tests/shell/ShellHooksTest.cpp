#include <gtest/gtest.h>

#include <memory>

#include "base/CRes.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "scene/LoadMap.h"
#include "shell/ClientGame.h"
#include "shell/ShellHooks.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "ui/text/T_E.h"

namespace {

// The test programs install the hooks in their main, as the client does at start-up.
TEST(ShellHooksTest, TheLowerLayersReachTheGameThroughTheHooks) {
    const auto game = GameCanvas::game;
    ASSERT_NE(std::dynamic_pointer_cast<ClientGame>(game), nullptr);
    ShellHooks::install();
    EXPECT_EQ(GameCanvas::game, game) << "a second install keeps the game";

    EXPECT_EQ(ObjectData::requestImage, &GlobalService::load_image);

    const int mapW = LoadMap::mapW, mapH = LoadMap::mapH, wTile = LoadMap::wTile;
    LoadMap::mapW = 10;
    LoadMap::mapH = 5;
    LoadMap::wTile = 24;
    int w = 0, h = 0;
    ASSERT_NE(mGraphics::worldSize, nullptr);
    mGraphics::worldSize(w, h);
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 120);
    LoadMap::mapW = mapW;
    LoadMap::mapH = mapH;
    LoadMap::wTile = wTile;

    // The unit words follow the language the text table holds.
    T_E::loadT_E();
    EXPECT_EQ(CRes::getDay(2880), "2 " + T::day);
    EXPECT_EQ(CRes::getDay(120), "2 " + T::hour);
    EXPECT_EQ(CRes::getDay(60), "60 " + T::minute);
    const std::string englishDay = T::day;
    T::loadT();
    EXPECT_EQ(CRes::getDay(1440), "1 " + T::day);
    EXPECT_NE(T::day, englishDay);
}

}  // namespace
