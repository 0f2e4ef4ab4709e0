#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/Hook.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "shell/ClientGame.h"
#include "shell/ShellHooks.h"
#include "social/InfoMemList.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "ui/text/T_E.h"
#include "world/MainObject.h"

namespace {

// The test programs install the hooks in their main, as the client does at start-up.
TEST(ShellHooksTest, TheLowerLayersReachTheGameThroughTheHooks) {
    const auto game = GameCanvas::game;
    ASSERT_NE(std::dynamic_pointer_cast<ClientGame>(game), nullptr);
    ShellHooks::install();
    EXPECT_EQ(GameCanvas::game, game) << "a second install keeps the game";

    {
        // A missing picture is asked of the server by its global id.
        requests::RequestCapture capture;
        ASSERT_TRUE(ObjectData::imageRequests.filled());
        ObjectData::imageRequests->request(5, ObjectData::NPC);
        const auto sent = capture.sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, Cmd_Message::LOAD_IMAGE);
    }

    const int mapW = LoadMap::mapW, mapH = LoadMap::mapH, wTile = LoadMap::wTile;
    LoadMap::mapW = 10;
    LoadMap::mapH = 5;
    LoadMap::wTile = 24;
    int w = 0, h = 0;
    ASSERT_TRUE(mGraphics::world.filled());
    mGraphics::world->size(w, h);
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

// Every upward call of the lower layers has its filler after the client's start-up wiring: a
// slot a subsystem forgot to fill is named here, not found as a silent no-op in play.
TEST(ShellHooksTest, StartUpFillsEveryHookSlot) {
    ShellHooks::install();
    EXPECT_GT(HookSlot::all().size(), 0u);
    EXPECT_EQ(HookSlot::unfilled(), std::vector<std::string>{});
    // Emptied, the toolkit runs alone; the start-up wiring fills every slot again.
    HookSlot::clearAll();
    EXPECT_EQ(HookSlot::unfilled().size(), HookSlot::all().size());
    ShellHooks::fillHooks();
    EXPECT_EQ(HookSlot::unfilled(), std::vector<std::string>{});
}

// With the display switches as they start, the canvas's last layer shows an inbox pop-up
// and the notice ticker; clearing the chat switch hides both.
TEST(ClientGameOverlaysTest, InboxPopUpsAndNoticesPaintWithTheStartSwitches) {
    mFont::loadmFont();
    GameScreenState::player = std::make_shared<MainObject>();
    auto entry = std::make_shared<InfoMemList>();
    entry->name = "Tomas";
    entry->info = "Ra khơi không?";
    Interface_Game::addShowEvent(entry);
    for (int i = 0; i < 9; ++i) Interface_Game::updateShowEvent();
    ClientGame game;
    testsupport::RecordingGraphics g;
    game.paintOverlays(g);
    const auto texts = g.textList();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Tomas"), texts.end()) << "the pop-up is painted";
    GameScreen::isShowChat = false;
    g.clear();
    game.paintOverlays(g);
    EXPECT_TRUE(g.textList().empty());
}

}  // namespace
