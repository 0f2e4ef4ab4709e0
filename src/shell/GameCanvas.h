#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/MotherCanvas.h"
#include "shell/ServerInfo.h"
#include "shell/ServerListTask.h"
#include "shell/TextFetchTask.h"

// The game canvas: the global client state.
class GameCanvas : public MotherCanvas {
public:
    GameCanvas();

    // Called by the entry object: the per-tick update, the repaint, keys (client key codes)
    // and the primary pointer in logical pixels.
    void update() override;
    void paint(mGraphics& g) override;
    void keyPressed(int keyCode) override;
    void keyReleased(int keyCode) override;
    void onPointerPressed(int x, int y);
    void onPointerDragged(int x, int y);
    void onPointerReleased(int x, int y);

    // Set by the connection code when the connection was lost; the tick clears it and opens
    // the lost-connection dialog.
    static std::atomic<bool> isDisConnect;
    static void showDisconnectDialog();

    // Canvas clock in milliseconds, refreshed every fifth tick.
    static int64_t timeNow;
    // Game tick, 0 to 12000 then 0 again.
    static int gameTick;
    // Low-graphics mode (fewer effects); false at start.
    static bool lowGraphic;
    // Super-low graphics; nothing sets it.
    static bool isSuperLowGraphic;
    // Guard countdown of the character selection; the update lowers it to 0.
    static int tickSelectChar;
    // The device kind is IOS or IOS_STORE.
    static bool isIos();

    // 0 Vietnamese, 1 English; also the server group.
    static int8_t language;

    // The connectable servers, group 0 and group 1, and their display names.
    static std::vector<std::vector<std::shared_ptr<ServerInfo>>> serverInfos;
    static std::vector<std::vector<std::string>> strListServer;
    // The chosen server within the group.
    static int IndexServer;
    // The server-list fetch has ended, whatever its outcome.
    static std::atomic<bool> serverListLoaded;
    // A server or notice text for the next lost-connection dialog, "" when none.
    static std::string infoDisConnect;

    // Starts the server-list fetch from the configured host, with both groups holding the
    // configured local fallback entry until it ends. Called once, at the end of the canvas
    // set-up (a later call starts over from the fallback).
    static std::shared_ptr<ServerListTask> updateServer();
    // Advances the server-list fetch; called on the main thread once per tick.
    static void pollHttp();
    // One HTTP GET; the task's result is the response text, or none on any failure.
    static std::shared_ptr<TextFetchTask> GetTextFromURLAsync(const std::string& url);
    // Parses one "name:host:port" entry; the host is everything between the first and the
    // last colon.
    static bool TryParseServerLine(const std::string& rawLine, std::string& serverName, std::string& serverHost,
                                   int& serverPort);
};
