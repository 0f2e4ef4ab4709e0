#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/MotherCanvas.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/IActionListener.h"

class CanvasGame;
class mGraphics;

// The game canvas: the global client state. Every tick it gives the input to exactly one
// receiver (the current dialog, else the open menu, else the sub-dialog, else the chat line,
// else the current screen) and updates the current screen; every repaint it paints the
// screen, then the dialogs or the menu over it.
//
// Input is polled: key presses and pointer gestures set the key slots and pointer flags
// below, the receiver of the tick reads and clears them, and a tap lives for one tick.
//
// The canvas is the toolkit's hub; the screens, the HUD and the rules it runs belong to the
// game above it, which it reaches through the CanvasGame that the shell sets at start-up
// (game). The clock, the tick, the graphics level, the language and the key slots live on
// the canvas base (MotherCanvas), where the drawing and text layers read them; the screens,
// dialogs and menus and the dialog starters on CanvasScreens, and the display's kind, sizes
// and graphics level on CanvasDisplay, where the rest of the game reads them.
class GameCanvas : public MotherCanvas, public IActionListener, public CanvasScreens, public CanvasDisplay {
public:
    // Makes the canvas's own drawing context, then runs the start-up (initGame).
    GameCanvas();
    ~GameCanvas() override;
    GameCanvas(const GameCanvas&) = delete;
    GameCanvas& operator=(const GameCanvas&) = delete;

    // The canvas's own drawing context: every canvas painting goes through it.
    std::shared_ptr<mGraphics> g;
    // Fonts already loaded by the start-up.
    bool isLoadFont = false;

    // The client version the stored image pack must match, and its record.
    static constexpr const char* VERSION = "1.2.9";
    static constexpr const char* No = "1";
    static constexpr const char* RMS_IMAGE_PACK = "Main_Load_Image_Android_OK";

    // First stage: language and text table, sizes, fonts; then the image-pack download
    // screen when the stored pack is not this version, else beginGame.
    void initGame();
    // Second stage: the game proper, ending with the first screen shown. Also called by the
    // image-pack screen once the pack is stored.
    void beginGame();
    // The stored settings; an absent or unreadable record leaves its value as it was
    // ("SUB_SPAM" unreadable: 0).
    static void loadRMSGAME();
    // The character tab screen and its pages.
    static void addTabStart();
    // lv := the bare record "RMS_Graphics_PC", 1 when there is none; returns lv.
    static int readGraphicsPC();
    // The stored image-pack version; "" when absent or unreadable.
    static std::string loadImagePackVersion();

    // Called by the entry object: the per-tick update, the repaint, keys (client key codes)
    // and the primary pointer in logical pixels.
    void update() override;
    void paint(mGraphics& g) override;
    void keyPressed(int keyCode) override;
    void keyReleased(int keyCode) override;
    void onPointerPressed(int x, int y);
    void onPointerDragged(int x, int y);
    void onPointerReleased(int x, int y);

    void perform(int idAction, const std::shared_ptr<void>& p) override;

    // The key to exactly one receiver, then the key slots are marked.
    void mapKeyPress(int keyCode);
    // Clears the key slots of a release; releases go to no receiver.
    void mapKeyRelease(int keyCode);

    // The canvas; set by its constructor, cleared when it goes.
    static GameCanvas* instance;
    // The game the canvas runs; set at start-up by the shell (ShellHooks::install). Without
    // one the canvas makes no screens and runs none of the game's steps.
    static std::shared_ptr<CanvasGame> game;

    // Server time minus timeNow.
    static int64_t clockServer;
    // Inactivity countdown in ticks: 4500 after any key or pointer press.
    static int tickAction;
    // Guard countdown of the character selection.
    static int tickSelectChar;
    // Black curtain: while above 0 the whole screen is painted black; lowered by h / 10 per tick.
    static int hLoad;
    static constexpr int8_t DAY = 0;
    static constexpr int8_t NIGHT = 1;
    static int8_t Day_Night;
    // Desktop graphics level.
    static int lv;

    // Item display option of the bag.
    static int8_t isSSItem;
    static int8_t isTypeSpam;

    // Set by the connection code when the connection was lost; the tick clears it and opens
    // the lost-connection dialog.
    static std::atomic<bool> isDisConnect;
    // The connection serves the image-pack download; a loss raises no dialog.
    static bool isLoadImage;
    // The text of the login screen's manual address field.
    static std::string strIP;
    // Retry count of the image-pack download.
    static int indexdownload;

    // A server or notice text for the next lost-connection dialog, "" when none.
    static std::string infoDisConnect;

    // Character code of the last key press in text keyboard mode; 0 after a release.
    static int keyAsciiPress;
    // Set when the chat input closes; the next key press only clears it.
    static bool isSendChatpopup;
    // Pointer gesture: between a press and its release; a release and no press since; a tap
    // (visible for the rest of the tick); moved far enough to be a drag; a release in this
    // tick; used up by a menu (its release gives no tap).
    static bool isPointerDown;
    static bool isPointerRelease;
    static bool isPointerSelect;
    static bool isPointerMove;
    static bool isPointerClick;
    static bool isPointerEnd;
    // Last pointer position and the position of the last press (logical).
    static int px;
    static int py;
    static int pxLast;
    static int pyLast;

    // Soft-key slots.
    static constexpr int OLD_LEFT = 12;
    static constexpr int OLD_RIGHT = 13;
    static constexpr int NEW_LEFT = 40;
    static constexpr int NEW_RIGHT = 41;
    static constexpr int NEW_CENTER = 5;

    // Shortcut actions, each reached by a few slots.
    static constexpr int8_t ACTION_UNI_TAB_SCREEN = 0;
    static constexpr int8_t ACTION_UNI_1 = 1;
    static constexpr int8_t ACTION_UNI_NEXT_FOCUS = 2;
    static constexpr int8_t ACTION_UNI_3 = 3;
    static constexpr int8_t ACTION_UNI_QUICK_MENU = 4;
    static constexpr int8_t ACTION_UNI_5 = 5;
    static constexpr int8_t ACTION_UNI_CHANGE_SKILL = 6;
    static constexpr int8_t ACTION_UNI_7 = 7;
    static constexpr int8_t ACTION_UNI_EVENT = 8;
    static constexpr int8_t ACTION_UNI_9 = 9;
    static constexpr int8_t ACTION_UNI_CHAT = 10;
    static constexpr int8_t ACTION_UNI_INVENTORY = 11;
    static constexpr int8_t ACTION_UNI_QUEST = 12;
    static constexpr int8_t ACTION_UNI_INFO = 13;
    static constexpr int8_t ACTION_UNI_SKILL = 14;
    static constexpr int8_t ACTION_UNI_FRIEND_LIST = 15;
    static constexpr int8_t ACTION_UNI_EQUIP = 16;

    // Key tests and clears. Slots outside 0..54 are never set and clear nothing.
    static bool UseKey(int slot);
    static bool keyActionUni(int action);
    static void ClearActionUni(int action);
    // A direction is held: 0 left, 1 up, 2 right, 3 down.
    static bool keyMove(int dir);
    static void ClearkeyMove(int dir);
    // A direction pressed since the last take, also when it was released before any frame
    // read it; taking clears it. The own player's walk reads it so a quick tap still steps.
    static bool takeMoveTap(int dir);
    static bool moveTapped[4];
    static bool AnyKey();
    // Each clear also ends isPointerDown and isPointerRelease.
    static void clearKeyHold(int slot);
    static void clearKeyPressed(int slot);
    static void clearKeyHold();
    static void clearKeyPressed();
    static void clearKeyReleased();
    static void clearAll();

    // Pointer tests; rectangle edges count as inside.
    static bool isPoint(int x, int y, int w, int h);
    static bool isPointer(int x, int y, int w, int h);
    static bool isPointSelect(int x, int y, int w, int h);
    static bool isPointLast(int x, int y, int w, int h);

    // The hour at UTC+7.
    static int getHourTime();
    // That hour and the minute, e.g. "9h 5'".
    static std::string getTextTime();

    // Connects the session to the chosen game server of the server list (out-of-range choices
    // fall back to group 0, entry 0); the outcome arrives later as a connection event on the
    // main thread.
    static void connect();
    // Connects to the first server for the image-pack download; a loss then raises no dialog.
    static void connectDownload();
    // The connection was lost: the next fixed step shows the lost-connection dialog (not
    // during the image-pack download).
    static void dialogDisconect();
    // The lost-connection dialog, from the fixed step.
    static void showDisconnectDialog();
    // More than 10 characters: a server or notice text to show instead of the standard ones.
    static bool hasNotice(const std::string& text);

private:
    // Steps of the tick after the game tick advanced; a failure ends the tick there.
    void updateFrame();
    void paintFrame();
    // Any key or pointer press.
    static void playerActivity();
    // Marks the slots of a pressed key after its receiver had it.
    static void markKeySlots(int keyCode);
    static void setSlot(int slot, bool held, bool pressed);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
