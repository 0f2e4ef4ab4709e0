/*
 * Puts a small, fully known world into the program's static state and offers helpers to place
 * objects in it and to read back the effects that were posted. SetUp sets the map, screen, clock
 * and random seed and empties the object lists; TearDown empties them again. A derived fixture has
 * to call this SetUp before its own steps, because it sets the player to null.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "effects/MainEffect.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"

namespace worldtest {

// A 10 × 6 tile map (240 × 144 pixels) on a 200 × 120 screen: open ground with a blocked
// cell at column 4, row 2 and water along the bottom row; the clock and the tick fixed.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr int kScreenW = 200;
    static constexpr int kScreenH = 120;

    void SetUp() override {
        // Comes first, so that it cannot undo the values set below.
        MainObject::resetStatics();
        LoadMap::wTile = 24;
        LoadMap::mapW = 10;
        LoadMap::mapH = 6;
        // The pixel size is not worked out from the tile counts: 10 × 24 and 6 × 24 have to be
        // kept in step with them by hand.
        LoadMap::maxWMap = 240;
        LoadMap::maxHMap = 144;
        LoadMap::specMap = 0;
        LoadMap::isOnlineMap = true;
        LoadMap::idMap = 7;
        LoadMap::mSea.clear();
        // One entry per cell, 10 × 6 = 60, stored row by row. Column 4 of row 2 is therefore 2 ×
        // 10 + 4 = 24, and the bottom row is 50 to 59.
        LoadMap::mapType.assign(60, LoadMap::T_MAP_NORMAL);
        LoadMap::mapType[2 * 10 + 4] = LoadMap::T_MAP_STAND;
        for (int c = 0; c < 10; ++c) LoadMap::mapType[static_cast<size_t>(5 * 10 + c)] = LoadMap::T_MAP_SLOW;
        MotherCanvas::w = kScreenW;
        MotherCanvas::h = kScreenH;
        MainScreen::cameraMain = std::make_shared<Camera>();
        MotherCanvas::timeNow = 1'000'000;
        MotherCanvas::gameTick = 1;
        CanvasDisplay::percent = 0;
        MotherCanvas::lowGraphic = false;
        CanvasScreens::currentScreen = nullptr;
        GameScreenState::player = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        GameScreen::vecEffOnMap.removeAllElements();
        GameScreen::vecObjMove.removeAllElements();
        GameScreen::vecBoat.removeAllElements();
        GameScreen::isShowNameSUPER_BOSS = true;
        // The map is loaded and the game screen runs.
        LoadMapScreen::isNextMap = true;
        // A fixed seed makes random draws come out the same in each run.
        CRes::r.r.seed(20261228);
    }
    // The static lists share ownership of their objects, which would otherwise live on into the
    // next test.
    void TearDown() override {
        GameScreenState::player = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        GameScreen::vecEffOnMap.removeAllElements();
        GameScreen::vecObjMove.removeAllElements();
        MainScreen::cameraMain = nullptr;
        LoadMap::mapType.clear();
        LoadMap::mapW = 0;
        LoadMap::mapH = 0;
        LoadMap::maxWMap = 0;
        LoadMap::isOnlineMap = false;
    }

    // Target and position are equal, so the object starts at rest. It is in no list yet; placed()
    // adds it to vecPlayers.
    static std::shared_ptr<MainObject> object(int id, int8_t kind, int x = 60, int y = 60) {
        auto o = std::make_shared<MainObject>();
        o->ID = static_cast<int16_t>(id);
        o->typeObject = kind;
        o->x = o->toX = x;
        o->y = o->toY = y;
        o->isInfo = true;
        return o;
    }
    // The pair of id and kind is what the message tests use to address an object placed here.
    static std::shared_ptr<MainObject> placed(int id, int8_t kind, int x = 60, int y = 60) {
        auto o = object(id, kind, x, y);
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }

    // Kinds of the end effects posted so far, in order: those already started, then those
    // still queued for the next frame.
    static std::vector<std::shared_ptr<Effect_End>> posted() {
        std::vector<std::shared_ptr<Effect_End>> out;
        for (const auto* list : {&GameScreen::vecEffect, &GameScreen::vecEffTam}) {
            for (const auto& e : *list) {
                // Effects of other types are passed over, so the result can be shorter than the
                // two lists together.
                if (auto end = std::dynamic_pointer_cast<Effect_End>(e)) out.push_back(end);
            }
        }
        return out;
    }
    static std::vector<int> postedKinds() {
        std::vector<int> kinds;
        for (const auto& e : posted()) kinds.push_back(e->typeEffect);
        return kinds;
    }
    // The newest queued effect, or the last started one if none is queued; null when nothing was
    // posted.
    static std::shared_ptr<Effect_End> lastPosted() {
        const auto all = posted();
        return all.empty() ? nullptr : all.back();
    }
};

}  // namespace worldtest
