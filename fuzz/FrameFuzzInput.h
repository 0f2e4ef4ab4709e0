#pragma once

// One fuzz input through the frame decoder and the dispatcher into every registered handler.
// Shared by the libFuzzer target and the test that replays the kept corpus.
//
// Input layout: byte 0 chooses the mode: bit 0 set starts the stream keyed, with a key of
// (byte 1 mod 8) + 1 bytes that follow; bit 1 set leaves the client where it starts, with no
// player and no map, else the prelude puts the own player on a map, as a player in game
// is; bit 2 adds a crowd around it (other players, monsters, an NPC); bits 3 to 7 give the
// size of the pieces the stream is fed in ((byte 0 >> 3) + 1). The rest is the stream as
// the server sends it; after it the game screen runs sixteen frames and paints two, so that
// what the messages started (attacks, effects, skills, numbers) runs as well.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include <string>

#include "base/StaticState.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/FrameDecoder.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "shell/ShellHooks.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainMonster.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/Player.h"

namespace fuzzframes {

class Dispatch : public FrameDecoder::Listener {
public:
    void onFrame(int8_t command, sbyteArray body) override {
        GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(command, std::move(body)));
    }
    void onKey(const SessionKey::Bytes&) override {}
};

// The client's start-up wiring: the upward hooks and every message route, so each frame
// reaches the handler the client would run, not the unknown-command end.
inline void setUp() { ShellHooks::installStartUp(); }

// The own player (id 1) standing on a 40 × 30 tile map of open ground with the game screen
// current; with a crowd, players 2 to 5, monsters 10 to 15 and NPC 30 around it.
inline void putPlayerOnMap(bool crowd) {
    constexpr int kColumns = 40, kRows = 30;
    LoadMap::wTile = 24;
    LoadMap::mapW = kColumns;
    LoadMap::mapH = kRows;
    LoadMap::maxWMap = kColumns * 24;
    LoadMap::maxHMap = kRows * 24;
    LoadMap::idMap = 1;
    LoadMap::isOnlineMap = true;
    LoadMap::mapType.assign(static_cast<size_t>(kColumns * kRows), LoadMap::T_MAP_NORMAL);
    MotherCanvas::w = 512;
    MotherCanvas::h = 275;
    MotherCanvas::hw = 256;
    MotherCanvas::hh = 137;
    MainScreen::cameraMain = std::make_shared<Camera>();
    // The fonts the game screen paints with, as the canvas loads them before the game.
    mFont::loadmFont();
    auto screen = std::make_shared<GameScreen>();
    CanvasScreens::gameScr = screen;
    CanvasScreens::currentScreen = screen;
    LoadMapScreen::isNextMap = true;
    auto me = std::make_shared<Player>();
    me->ID = 1;
    me->name = "Neria";
    me->isInfo = true;
    me->x = me->toX = 480;
    me->y = me->toY = 360;
    me->Hp = me->maxHp = 1000;
    me->Mp = me->maxMp = 500;
    me->Lv = 20;
    GameScreenState::player = me;
    GameScreenState::vecPlayers.addElement(me);
    if (!crowd) return;
    for (int16_t id = 2; id <= 5; ++id) {
        auto other = std::make_shared<Other_Player>(id, MainObject::CAT_PLAYER, "Crew " + std::to_string(id),
                                                    420 + 30 * id, 330);
        other->Hp = other->maxHp = 800;
        other->isInfo = true;
        GameScreenState::vecPlayers.addElement(other);
    }
    for (int16_t id = 10; id <= 15; ++id) {
        auto monster = std::make_shared<MainMonster>(id, 380 + 25 * id - 250, 400);
        monster->Hp = monster->maxHp = 300;
        GameScreenState::vecPlayers.addElement(monster);
    }
    GameScreenState::vecPlayers.addElement(std::make_shared<NPC>("Dock keeper", "Fair winds.", 30, 520, 320, 1, 1, 0));
}

// Frames of the game screen after the stream, two of them painted: long enough for an
// attack's pose to reach the frame that starts its skill effect and for that effect to run.
inline void runFrames() {
    const auto screen = CanvasScreens::gameScr;
    if (!screen || CanvasScreens::currentScreen != screen) return;
    mGraphics g;
    for (int f = 1; f <= 16; ++f) {
        MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
        MotherCanvas::timeNow += 20;
        screen->update();
        if (f == 4 || f == 16) {
            screen->paint(g);
            g.reset();
        }
    }
}

inline void run(const uint8_t* data, size_t size) {
    if (size == 0) return;
    // Every input starts from the client's start values, so a finding replays on its own.
    StaticState::resetAll();
    const uint8_t mode = data[0];
    size_t pos = 1;
    Dispatch dispatch;
    FrameDecoder decoder(dispatch);
    if ((mode & 1) != 0 && pos < size) {
        const size_t length = static_cast<size_t>(data[pos++] % 8) + 1;
        auto key = std::make_shared<std::vector<int8_t>>();
        for (size_t i = 0; i < length && pos < size; ++i) key->push_back(static_cast<int8_t>(data[pos++]));
        decoder.setKey(key);
    }
    const size_t piece = static_cast<size_t>(mode >> 3) + 1;
    if ((mode & 2) == 0) putPlayerOnMap((mode & 4) != 0);
    try {
        while (pos < size) {
            const size_t n = size - pos < piece ? size - pos : piece;
            decoder.feed(data + pos, n);
            pos += n;
        }
    } catch (const std::exception&) {
        // The connection would end here; so does the input.
    }
    try {
        runFrames();
    } catch (const std::exception&) {
        // A frame the client would report and go on from.
    }
    (void)decoder.cutShortText();
    // Handlers queue their replies on the session; nothing is connected, so drop them.
    Session_ME::gI().close();
}

}  // namespace fuzzframes
