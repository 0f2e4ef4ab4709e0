#pragma once

class GameCanvas;
class mGraphics;

// The game above the toolkit, as the canvas sees it: the screens it makes, the HUD it runs
// around the receiver of each tick, and the few rules of the game the canvas's own entry points
// depend on. The shell sets one on GameCanvas::game at start-up; every step here does nothing
// and every question answers no.
class CanvasGame {
public:
    virtual ~CanvasGame() = default;

    // Start-up: the image-pack download screen (initGame, when the stored pack is stale),
    // then the game proper ending with the first screen shown (beginGame, after the fonts).
    virtual void showImagePackScreen(GameCanvas& canvas) { (void)canvas; }
    virtual void beginGame(GameCanvas& canvas) { (void)canvas; }
    // The game's own stored settings, read by GameCanvas::loadRMSGAME.
    virtual void loadStoredSettings() {}
    // The character tab screen and its pages (GameCanvas::addTabStart).
    virtual void addTabStart() {}

    // The tick: before the input goes to its receiver; when no dialog takes it; after the
    // current screen's update.
    virtual void updateBeforeInput() {}
    virtual void updateWithoutDialog(mGraphics& g) { (void)g; }
    virtual void updateAfterScreen() {}
    // The repaint: the height of the age-rating band over the screen (0 none); over the menu
    // or chat line when no dialog is open; the overlays painted last.
    virtual int ageBandHeight() { return 0; }
    virtual void paintWithoutDialog(mGraphics& g) { (void)g; }
    virtual void paintOverlays(mGraphics& g) { (void)g; }
    // Any key or pointer press.
    virtual void onPlayerActivity() {}

    // The game shows its focus keys (CanvasDisplay::isTouchAndKey).
    virtual bool showsFocusKeys() { return false; }
    // The kind of the current map (CanvasDisplay::isLowGraOrWP_PvP).
    virtual int mapKind() { return 0; }
    // A login attempt is in flight: no reconnect dialog opens.
    virtual bool loginAttemptInFlight() { return false; }
    // Shows the login screen under a reconnect dialog.
    virtual void showLoginScreen() {}
    // The lost-connection dialog, from the fixed step (GameCanvas::showDisconnectDialog).
    virtual void showDisconnectDialog() {}
    // Drops the screens the features keep only for one map (LoadMapScreen::checkDelInstance).
    virtual void dropMapScreens() {}
};
