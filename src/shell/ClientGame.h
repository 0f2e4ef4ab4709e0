#pragma once

#include "ui/CanvasGame.h"

// The game the canvas runs: makes the screens at start-up, runs the HUD around each tick and
// answers the canvas's questions about the game's state. Set on GameCanvas::game by
// ShellHooks::install.
class ClientGame : public CanvasGame {
public:
    void showImagePackScreen(GameCanvas& canvas) override;
    void beginGame(GameCanvas& canvas) override;
    void loadStoredSettings() override;
    void addTabStart() override;

    void updateBeforeInput() override;
    void updateWithoutDialog(mGraphics& g) override;
    void updateAfterScreen() override;
    int ageBandHeight() override;
    void paintWithoutDialog(mGraphics& g) override;
    void paintOverlays(mGraphics& g) override;
    void onPlayerActivity() override;

    bool showsFocusKeys() override;
    int mapKind() override;
    bool loginAttemptInFlight() override;
    void showLoginScreen() override;
    void showDisconnectDialog() override;
    void dropMapScreens() override;
};
