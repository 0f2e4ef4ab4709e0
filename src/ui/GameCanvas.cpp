/*
 * Drives the client's main loop. On a tick, update() advances the counters, runs dialog calls
 * queued by worker threads, hands the input to one receiver and updates the current screen;
 * paint() then draws that screen with dialogs, menu and overlays above it. Key and pointer events
 * leave marks in static slots and flags, which the receivers poll on the next tick and which must
 * be cleared once used. Game behaviour is reached through the game pointer, which may be null and
 * is tested before use. A current screen must be set before ticks and frames can complete.
 */
#include "ui/GameCanvas.h"

#include <ctime>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <typeinfo>

#include "base/ByteArrayInputStream.h"
#include "base/ClientDiagnostics.h"
#include "base/DataInputStream.h"
#include "base/MainBase.h"
#include "base/Out.h"
#include "base/Rms.h"
#include "base/ServerInfo.h"
#include "base/ServerList.h"
#include "base/TextUtil.h"
#include "base/mSystem.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "net/GlobalMessageHandler.h"
#include "net/Net.h"
#include "net/ReadMessenge.h"
#include "net/ReconnectController.h"
#include "net/SaveImageRMS.h"
#include "net/Session_ME.h"
#include "ui/AvMain.h"
#include "ui/CanvasGame.h"
#include "ui/ChatTextField.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/Scroll.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

GameCanvas* GameCanvas::instance = nullptr;
std::shared_ptr<CanvasGame> GameCanvas::game;

std::shared_ptr<MainScreen> CanvasScreens::currentScreen;
std::shared_ptr<MainDialog> CanvasScreens::currentDialog;
std::shared_ptr<MainDialog> CanvasScreens::subDialog;
std::shared_ptr<MainDialog> CanvasScreens::showDialog;
std::shared_ptr<MsgDialogEvent> CanvasScreens::EventDialog;
std::shared_ptr<MsgDialogTrangTri> CanvasScreens::TrangTriDialog;
// menuCur is the menu that gets input and is painted. It starts as an object of its own, separate
// from menu, until ShowMenu points it at another one.
std::shared_ptr<Menu> CanvasScreens::menuCur = std::make_shared<Menu>();
std::shared_ptr<Menu> CanvasScreens::menu = std::make_shared<Menu>();
ReadMessenge* CanvasScreens::readMess = &ReadMessenge::gI();
std::shared_ptr<SaveImageRMS> CanvasScreens::saveImage = std::make_shared<SaveImageRMS>();
std::shared_ptr<GameScreen> CanvasScreens::gameScr;
std::shared_ptr<LoginScreen> CanvasScreens::loginScr;
std::shared_ptr<FristLoginScreen> CanvasScreens::fristLoginScr;
std::shared_ptr<ListChar_Screen> CanvasScreens::listCharScr;
std::shared_ptr<LoadMapScreen> CanvasScreens::loadMapScr;
std::shared_ptr<UpdateImageScreen> CanvasScreens::updateImageAndroidScr;
std::shared_ptr<LoadMap> CanvasScreens::loadmap;
std::shared_ptr<MapBackGround> CanvasScreens::mapBack;
std::shared_ptr<MapBackGround> CanvasScreens::mapLogin;
std::shared_ptr<TabScreen> CanvasScreens::tabAllScr;
std::shared_ptr<TabScreen> CanvasScreens::tabShopScr;
std::shared_ptr<TabScreen> CanvasScreens::tabMarketScr;
std::shared_ptr<TabInventory> CanvasScreens::tabInven;
std::shared_ptr<TabInventory> CanvasScreens::tabInvenClan;
std::shared_ptr<TabInventory> CanvasScreens::tabInvenMarket;
std::shared_ptr<ChatTabScreen> CanvasScreens::chatTabScr;
std::shared_ptr<MainEvent> CanvasScreens::eventScr;
std::shared_ptr<Clan_Screen> CanvasScreens::ClanScr;
std::shared_ptr<Sudo_Screen> CanvasScreens::SudoScr;
std::shared_ptr<SaveRms> CanvasScreens::saveRms;

int CanvasDisplay::gameTickChia4 = 0;
int64_t GameCanvas::clockServer = 0;
int GameCanvas::tickAction = 0;
int GameCanvas::tickSelectChar = 0;
int GameCanvas::hLoad = 0;
int CanvasDisplay::hCommand = 25;
int CanvasDisplay::hText = 15;
int CanvasDisplay::wCommand = 36;
int CanvasDisplay::xPlus12 = 0;
int CanvasDisplay::yPlus12 = 0;
int CanvasDisplay::percent = 0;
int CanvasDisplay::hardcodeSpeedUp = 300;
int8_t GameCanvas::Day_Night = GameCanvas::DAY;
int GameCanvas::lv = 0;

bool CanvasDisplay::isTouch = true;
bool CanvasDisplay::isSmallScreen = false;
bool CanvasDisplay::isShortH = false;
bool CanvasDisplay::isSuperLowGraphic = false;
bool CanvasDisplay::isOffBg = false;
bool CanvasDisplay::isTaiTho = false;
int8_t GameCanvas::isSSItem = 0;
int8_t GameCanvas::isTypeSpam = 0;

std::atomic<bool> GameCanvas::isDisConnect{false};
bool GameCanvas::isLoadImage = false;
std::string GameCanvas::strIP;
int GameCanvas::indexdownload = 0;
std::string GameCanvas::infoDisConnect;

int GameCanvas::keyAsciiPress = 0;
bool GameCanvas::isSendChatpopup = false;
bool GameCanvas::isPointerDown = false;
bool GameCanvas::isPointerRelease = false;
bool GameCanvas::isPointerSelect = false;
bool GameCanvas::isPointerMove = false;
bool GameCanvas::isPointerClick = false;
bool GameCanvas::isPointerEnd = false;
int GameCanvas::px = 0;
int GameCanvas::py = 0;
int GameCanvas::pxLast = 0;
int GameCanvas::pyLast = 0;

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < MotherCanvas::KEY_SLOTS; }

// The slots of each shortcut action, by action value.
const std::vector<std::vector<int>>& actionSlots() {
    // The outer index is the action and the inner numbers are slots, any one of which triggers it:
    // action 0 answers to slot 12 or 40. Rows must keep their order, and slots must stay below
    // KEY_SLOTS because ClearActionUni writes through them without a range check.
    static const std::vector<std::vector<int>> slots = {
        {12, 40}, {21, 31}, {13, 41}, {23, 33}, {42}, {5, 25, 35}, {20, 43}, {27, 37}, {11, 44},
        {29, 39}, {10, 45}, {46},     {47},     {48}, {49},        {50},     {51},
    };
    return slots;
}

// The slots of each direction: left, up, right, down.
constexpr int kMoveSlots[4][3] = {{4, 24, 34}, {2, 22, 32}, {6, 26, 36}, {8, 28, 38}};

// Runs the dialog starters that worker threads handed over.
void runPosted();

// A pointer movement of up to 14 logical pixels each way is still a tap.
constexpr int kDragDistance = 15;
// playerActivity loads this into tickAction and updateFrame takes one off per tick, so the count
// reaches 0 after 4500 ticks without a key or pointer press.
constexpr int kActivityTicks = 4500;

// The class name of the current screen for failure reports.
std::string screenName() {
    // The copy keeps the screen alive while its name is read. Applying typeid to the dereferenced
    // object yields the derived screen class instead of MainScreen.
    const auto screen = CanvasScreens::currentScreen;
    if (!screen) return "null";
    const MainScreen& shown = *screen;
    return Out::typeName(typeid(shown));
}

// Every tick and frame needs a screen; the start-up always sets one.
const std::shared_ptr<MainScreen>& requireScreen() {
    // update() and paint() catch this and report it, so a tick or frame without a screen is
    // abandoned at this point instead of dereferencing null.
    if (!CanvasScreens::currentScreen) throw std::logic_error("no current screen");
    return CanvasScreens::currentScreen;
}

void fillScreen(mGraphics& g, int color, int h) {
    g.setColor(color);
    g.fillRect(0, 0, MotherCanvas::w, h);
}

}  // namespace

// Runs the whole start-up from the constructor. The game pointer has to be set beforehand, because
// initGame reaches the first screen through it and skips that call when it is null.
GameCanvas::GameCanvas() : g(std::make_shared<mGraphics>()) {
    instance = this;
    initGame();
}

namespace {

// The first byte of a stored record; false when the record is absent or holds none.
bool readStoredByte(const std::string& name, int8_t& out) {
    // An exception from the stream becomes false, and out keeps its old value because it is
    // assigned after readByte has returned.
    sbyteArray data = Rms::loadShared(name);
    if (!data) return false;
    try {
        DataInputStream dis{ByteArrayInputStream(data)};
        out = dis.readByte();
        return true;
    } catch (...) {
        return false;
    }
}

// The local hour of the device.
int localHour() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Hour 12 lies inside the day range that initGame tests, so a failed conversion selects DAY.
    if (!localtime_r(&now, &local)) return 12;
    return local.tm_hour;
}

}  // namespace

// Absent and unreadable records both give an empty text, so initGame can compare the result with
// VERSION without a separate error case.
std::string GameCanvas::loadImagePackVersion() {
    sbyteArray data = Rms::loadRMS(RMS_IMAGE_PACK);
    if (!data) return "";
    try {
        DataInputStream dis{ByteArrayInputStream(data)};
        return dis.readUTF();
    } catch (...) {
        return "";
    }
}

void GameCanvas::initGame() {
    T::chooseLanguage();
    instance = this;
    TField::setVendorTypeMode(TField::NOKIA);
    isTouch = hasPointerEvents();
    const int hour = localHour();
    // Both limits belong to the day: 6:00 to 17:59 gives DAY, 18:00 to 5:59 gives NIGHT.
    Day_Night = hour >= 6 && hour <= 17 ? DAY : NIGHT;
    // One side below 200 is enough. This block must come before the touch block, which overrides
    // the button sizes: a 180 x 320 touch screen ends with buttons 70 wide and 30 high but keeps
    // the scroll size of 16.
    if (MotherCanvas::w < 200 || MotherCanvas::h < 200) {
        isSmallScreen = true;
        iCommand::wButtonCmd = 60;
        iCommand::hButtonCmdNor = 20;
        iCommand::hButtonCmdSpec = 46;
        Scroll::hRectScroll = 16;
        Scroll::maxRectScroll = 16;
    }
    wCommand = 36;
    if (isTouch) {
        wCommand = 40;
        iCommand::wButtonCmd = 70;
        iCommand::hButtonCmdNor = 30;
        iCommand::hButtonCmdSpec = 46;
    } else if (isSmallScreen) {
        wCommand = 30;
    }
    mFont::loadmFont();
    isLoadFont = true;
    // Keypad phones and WP never store a pack.
    const bool storesPack = GameMidlet::DEVICE != GameMidlet::JAVA && GameMidlet::DEVICE != GameMidlet::WP;
    // When the stored pack's version differs, the pack screen is shown and start-up stops at the
    // return. The canvas is passed along, and the game begins once beginGame is called on it.
    if (storesPack && loadImagePackVersion() != VERSION) {
        if (game) game->showImagePackScreen(*this);
        return;
    }
    beginGame();
}

void GameCanvas::beginGame() {
    // initGame arrives here with the fonts loaded, so this test keeps them from being loaded twice
    // while still covering a direct call.
    if (!isLoadFont) {
        mFont::loadmFont();
        isLoadFont = true;
    }
    if (game) game->beginGame(*this);
}

void GameCanvas::loadRMSGAME() {
    int8_t b = 0;
    if (game) game->loadStoredSettings();
    // A setting whose record cannot be read keeps its present value. The stored byte is
    // interpreted differently per field: a 2 turns isOffBg on, while isQwerty and isTaiTho need
    // exactly 1.
    if (readStoredByte("SUB_OFFBG", b)) isOffBg = b != 0;
    if (readStoredByte("Main_isQty", b)) TField::isQwerty = b == 1;
    // Music then effects, one raw byte each; a shorter record is not one the sound dialog wrote.
    if (sbyteArray sound = Rms::loadShared("MAIN_SOUND"); sound && sound->size() >= 2) {
        mSound::isMusic = (*sound)[0] == 1;
        mSound::isSound = (*sound)[1] == 1;
    }
    if (readStoredByte("SUB_TAITHO", b)) isTaiTho = b == 1;
    if (readStoredByte("SUB_SSITEM", b)) isSSItem = b;
    // Unlike the settings above, a record that exists but cannot be read sets the type to 0; an
    // absent record leaves it unchanged.
    if (Rms::loadShared("SUB_SPAM")) isTypeSpam = readStoredByte("SUB_SPAM", b) ? b : 0;
}

void GameCanvas::addTabStart() {
    if (game) game->addTabStart();
}

int GameCanvas::readGraphicsPC() {
    const int level = Rms::loadRMSInt2("RMS_Graphics_PC");
    // A result of -1 selects level 1; other values are taken as they are, without a range check.
    lv = level == -1 ? 1 : level;
    return lv;
}

GameCanvas::~GameCanvas() {
    // Another canvas may have taken over instance since this one was built; the comparison leaves
    // that pointer in place.
    if (instance == this) instance = nullptr;
}

void GameCanvas::perform(int idAction, const std::shared_ptr<void>& p) {
    (void)idAction;
    (void)p;
}

void GameCanvas::update() {
    gameTick++;
    if (gameTick > TICK_MAX) gameTick = 0;
    // Integer division makes this counter change on every fourth tick: gameTick 8 to 11 gives 2.
    // It is taken after the wrap, so both counters restart together.
    gameTickChia4 = gameTick / 4;
    try {
        updateFrame();
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "GameCanvas.update screen=" + screenName());
        // A tap lives for one tick even when the tick failed; kept, it would fire again next tick.
        isPointerClick = false;
        isPointerSelect = false;
    }
}

void GameCanvas::updateFrame() {
    ReconnectController::Update();
    // Queued calls run before input is dispatched, so a dialog that a worker thread asked for
    // already receives this tick's input.
    runPosted();
    if (tickAction > 0) tickAction--;
    // Refreshed on ticks divisible by 5, so timeNow lags slightly behind the real clock in
    // between.
    if (gameTick % 5 == 0) timeNow = mSystem::currentTimeMillis();
    // Shrinks by a tenth of the screen height per tick: with h = 320, a value of 320 falls by 32
    // and reaches 0 after ten ticks. paintFrame keeps the screen black until then.
    if (hLoad > 0) hLoad -= MotherCanvas::h / 10;
    if (game) game->updateBeforeInput();

    // Exactly one receiver reads the input. Copies keep each receiver alive while it runs,
    // even when it closes itself.
    bool screenTookInput = false;
    if (auto dialog = currentDialog) {
        dialog->update();
    } else {
        if (game) game->updateWithoutDialog(*g);
        auto shownMenu = menuCur;
        if (shownMenu && shownMenu->isShowMenu) {
            shownMenu->updateMenu();
            shownMenu->updateMenuKey();
        } else if (auto sub = subDialog) {
            sub->update();
        } else if (ChatTextField::isShow) {
            auto chat = ChatTextField::gI();
            chat->updatekey();
            chat->updatePointer();
        } else {
            auto screen = requireScreen();
            screen->updatekey();
            screen->updatePointer();
            screenTookInput = true;
        }
    }
    // A direction pressed while a menu, dialog or chat line had the keys was theirs: it must
    // not step the player once they close.
    if (!screenTookInput) {
        for (bool& t : moveTapped) t = false;
    }
    // Fetched again because the input handling above may have switched screens. The screen's
    // update() runs even while a dialog or menu holds the input.
    auto screen = requireScreen();
    screen->update();

    // The order decides what updateAfterScreen can see: the click mark is already gone, while the
    // select mark is still set and is dropped right after it.
    isPointerClick = false;
    if (game) game->updateAfterScreen();
    isPointerSelect = false;
    Net::update();
    if (tickSelectChar > 0) tickSelectChar--;
}

// The graphics object passed in is ignored; paintFrame draws with the canvas's own g.
void GameCanvas::paint(mGraphics&) {
    try {
        paintFrame();
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "GameCanvas.paint");
    }
}

void GameCanvas::paintFrame() {
    mGraphics& gr = *g;
    if (isTaiTho) fillScreen(gr, 0x000000, MotherCanvas::h);
    auto screen = requireScreen();
    screen->paint(gr);
    // The screen may leave a translation or a clip behind, which would shift or cut the band and
    // the dialogs painted next.
    resetTrans(gr);
    const int ageBand = game ? game->ageBandHeight() : 0;
    if (ageBand > 0) {
        fillScreen(gr, 0x000000, ageBand);
        // While the picture is null, the frame requests it instead of drawing it, so it appears
        // one frame later at the earliest.
        if (AvMain::imgPlus12_2) {
            gr.drawImage(AvMain::imgPlus12_2, 0, 0, 0);
        } else {
            AvMain::imgPlus12_2 = mImage::createImage("/interface/plus12_2.png");
        }
        if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(gr, T::plus12, xPlus12 + 13, 1, 0);
    }
    // The sub-dialog is painted even when a current dialog has the input, and it lies beneath that
    // dialog.
    if (auto sub = subDialog) sub->paint(gr);
    if (auto dialog = currentDialog) {
        dialog->paint(gr);
    } else {
        auto shownMenu = menuCur;
        if (shownMenu && shownMenu->isShowMenu) {
            shownMenu->paintMenu(gr);
        } else if (ChatTextField::isShow) {
            ChatTextField::gI()->paint(gr);
        }
        if (game) game->paintWithoutDialog(gr);
    }
    if (game) game->paintOverlays(gr);
    resetTrans(gr);
    // Comes after everything else so that the black area hides the whole frame, dialogs and
    // overlays included.
    if (hLoad > 0) fillScreen(gr, 0x000000, MotherCanvas::h);
}

// Called for key presses and pointer presses, not for drags or releases. Besides restarting the
// tickAction countdown it stops automatic reconnection, so input from the player takes precedence
// over a running attempt.
void GameCanvas::playerActivity() {
    tickAction = kActivityTicks;
    MsgDialog::isAuroReconect = false;
    ReconnectController::Stop("player-input");
    if (game) game->onPlayerActivity();
}

void GameCanvas::keyPressed(int keyCode) {
    playerActivity();
    // The held directions are compared before and after the slots are marked, and a tap is
    // recorded when one goes from up to held. Repeats of a key still held add no tap, nor does
    // pressing slot 22 while slot 2 already holds the same direction.
    bool heldBefore[4];
    for (int d = 0; d < 4; ++d) heldBefore[d] = keyMove(d);
    // The range 65 to 122 takes in both letter cases and the six symbols between them.
    // keyAsciiPress must be stored before mapKeyPress, because markKeySlots reads it for this same
    // key.
    const bool typed = (keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 122) || keyCode == 8 ||
                       keyCode == 10 || keyCode == 13 || keyCode == 32;
    if (TField::isQwerty && typed) keyAsciiPress = keyCode;
    mapKeyPress(keyCode);
    for (int d = 0; d < 4; ++d) {
        if (!heldBefore[d] && keyMove(d)) moveTapped[d] = true;
    }
}

void GameCanvas::keyReleased(int keyCode) {
    if (TField::isQwerty) keyAsciiPress = 0;
    mapKeyRelease(keyCode);
}

void GameCanvas::mapKeyPress(int keyCode) {
    if (auto dialog = currentDialog) {
        dialog->keypress(keyCode);
    } else if (auto sub = subDialog) {
        sub->keypress(keyCode);
    } else if (ChatTextField::isShow) {
        ChatTextField::gI()->keyPressed(keyCode);
    } else if (auto screen = currentScreen) {
        screen->keyPress(keyCode);
    }
    // Marking comes after the receiver has handled the key, so what the receiver changed already
    // counts: if it sets isSendChatpopup, this very key leaves no marks.
    markKeySlots(keyCode);
}

// Slots outside the arrays are ignored. The held mark tells that the key is down; the pressed mark
// can outlive the release until something clears it.
void GameCanvas::setSlot(int slot, bool held, bool pressed) {
    if (!validSlot(slot)) return;
    keyMyHold[slot] = held;
    keyMyPressed[slot] = pressed;
}

void GameCanvas::markKeySlots(int keyCode) {
    // A one-time switch: it suppresses the marks of one key and turns itself off.
    if (isSendChatpopup) {
        isSendChatpopup = false;
        return;
    }
    // A character typed into a focused field is text, not a move or a shortcut: the desktop
    // table puts w, a, s, d and the digits on the directions, so a chat line with an "a" in it
    // would switch the tab under the field and its keys would be lost.
    if (keyCode >= 32 && keyCode <= 126 && TField::takesTyping()) return;
    // The desktop keys' slots (31 to 51) are marked by the canvas base.
    if (keyPressPc(keyCode)) return;
    // On a qwerty device these letters trigger shortcuts: 't' marks slot 23, which actionSlots
    // lists under action 3. The test uses the stored character, while the switch below works on
    // the key code.
    if (TField::isQwerty && !ChatTextField::isShow) {
        switch (keyAsciiPress) {
            case 'r':
            case 'R': setSlot(21, true, true); break;
            case 't':
            case 'T': setSlot(23, true, true); break;
            case 'y':
            case 'Y': setSlot(25, true, true); break;
            case 'u':
            case 'U': setSlot(27, true, true); break;
            case 'i':
            case 'I': setSlot(29, true, true); break;
            default: break;
        }
    }
    int slot = -1;
    switch (keyCode) {
        // Codes -1 to -4 mark slots 2, 8, 4 and 6, which kMoveSlots lists as up, down, left and
        // right.
        case -1: slot = 2; break;
        case -2: slot = 8; break;
        case -3: slot = 4; break;
        case -4: slot = 6; break;
        case -5:
        case 10: slot = 5; break;
        case -6: slot = 12; break;
        case -7: slot = 13; break;
        case 42: slot = 10; break;
        case 35: slot = 11; break;
        default:
            // Digits land on slots 20 to 29: '2' is code 50 and gives slot 22, which also means
            // up.
            if (keyCode >= 48 && keyCode <= 57) slot = keyCode - 28;
            break;
    }
    if (slot >= 0) setSlot(slot, true, true);
}

void GameCanvas::mapKeyRelease(int keyCode) {
    keyReleasedPc(keyCode);
    switch (keyCode) {
        // The centre and direction keys lose both marks on release, so a later poll finds no trace
        // in the slots. A quick direction press still survives in moveTapped.
        case -5:
        case 10: setSlot(5, false, false); break;
        case -4: setSlot(6, false, false); break;
        case -1: setSlot(2, false, false); break;
        case -3: setSlot(4, false, false); break;
        case -2: setSlot(8, false, false); break;
        // These keep their pressed mark for a consumer.
        case 42: keyMyHold[10] = false; break;
        case 35: keyMyHold[11] = false; break;
        case -7: keyMyHold[13] = false; break;
        case -6: keyMyHold[12] = false; break;
        default:
            // Digits keep their pressed mark as well. The offset of 28 must match the one in
            // markKeySlots, or a released digit would stay held.
            if (keyCode >= 48 && keyCode <= 57) keyMyHold[keyCode - 28] = false;
            break;
    }
}

void GameCanvas::onPointerPressed(int x, int y) {
    playerActivity();
    isPointerDown = true;
    isPointerMove = false;
    isPointerRelease = false;
    isPointerSelect = false;
    isPointerEnd = false;
    // pxLast and pyLast hold the place where the press began until the next press;
    // onPointerDragged measures against it and isPointLast tests it.
    pxLast = px = x;
    pyLast = py = y;
}

void GameCanvas::onPointerDragged(int x, int y) {
    isPointerSelect = false;
    px = x;
    py = y;
    // Once set, the move mark stays for the rest of the gesture: dragging 20 pixels away and back
    // to the start is still a move and gives no tap on release.
    if (!isPointerMove && (std::abs(x - pxLast) >= kDragDistance || std::abs(y - pyLast) >= kDragDistance)) {
        isPointerMove = true;
    }
}

void GameCanvas::onPointerReleased(int x, int y) {
    // Must be decided first, because isPointerMove and isPointerEnd are reset further down.
    // Setting isPointerEnd during a press therefore prevents the tap.
    if (!isPointerMove && !isPointerEnd) isPointerSelect = true;
    // A key held while the pointer is released counts as released.
    clearKeyHold();
    clearKeyPressed();
    isPointerDown = false;
    // Has to follow the two clear calls, as both set isPointerRelease to false and the release
    // would otherwise go unnoticed. The mark then lasts until a clear function or the next press
    // removes it.
    isPointerRelease = true;
    isPointerMove = false;
    isPointerClick = true;
    isPointerEnd = false;
    px = x;
    py = y;
}

// The pressed mark counts by itself, so a key that went down and up between two ticks is still
// seen if its release kept that mark.
bool GameCanvas::UseKey(int slot) { return validSlot(slot) && (keyMyHold[slot] || keyMyPressed[slot]); }

bool GameCanvas::keyActionUni(int action) {
    const auto& table = actionSlots();
    if (action < 0 || action >= static_cast<int>(table.size())) return false;
    for (int slot : table[static_cast<size_t>(action)]) {
        if (UseKey(slot)) return true;
    }
    return false;
}

void GameCanvas::ClearActionUni(int action) {
    const auto& table = actionSlots();
    if (action < 0 || action >= static_cast<int>(table.size())) return;
    for (int slot : table[static_cast<size_t>(action)]) keyMyHold[slot] = false;
    // For the chat action, the pressed marks of slots 10 and 45 go too. UseKey accepts a pressed
    // mark alone, so with one left over the slot would go on reporting a key.
    if (action == ACTION_UNI_CHAT) {
        keyMyPressed[10] = false;
        keyMyPressed[45] = false;
    }
}

// Looks at hold marks only, with dir 0 to 3 meaning left, up, right and down; other values give
// false.
bool GameCanvas::keyMove(int dir) {
    if (dir < 0 || dir > 3) return false;
    for (int slot : kMoveSlots[dir]) {
        if (keyMyHold[slot]) return true;
    }
    return false;
}

// Direction presses not yet consumed, by direction. Releasing the key does not clear them, so a
// press and release between two ticks can still be acted on.
bool GameCanvas::moveTapped[4] = {false, false, false, false};

// Reading consumes the tap: a second call for the same press returns false.
bool GameCanvas::takeMoveTap(int dir) {
    if (dir < 0 || dir > 3) return false;
    const bool tapped = moveTapped[dir];
    moveTapped[dir] = false;
    return tapped;
}

// Ends the hold but leaves a recorded tap for takeMoveTap; clearKeyHold without an argument drops
// both.
void GameCanvas::ClearkeyMove(int dir) {
    if (dir < 0 || dir > 3) return;
    for (int slot : kMoveSlots[dir]) keyMyHold[slot] = false;
}

bool GameCanvas::AnyKey() {
    for (int i = 0; i < KEY_SLOTS; ++i) {
        if (keyMyHold[i] || keyMyPressed[i]) return true;
    }
    return false;
}

// Clearing a slot also ends the pointer's down and release state, even for an invalid slot, so
// isPointer returns false afterwards until new pointer input arrives.
void GameCanvas::clearKeyHold(int slot) {
    if (validSlot(slot)) keyMyHold[slot] = false;
    isPointerDown = false;
    isPointerRelease = false;
}

void GameCanvas::clearKeyPressed(int slot) {
    if (validSlot(slot)) keyMyPressed[slot] = false;
    isPointerDown = false;
    isPointerRelease = false;
}

void GameCanvas::clearKeyHold() {
    for (bool& k : keyMyHold) k = false;
    for (bool& t : moveTapped) t = false;
    isPointerDown = false;
    isPointerRelease = false;
}

void GameCanvas::clearKeyPressed() {
    for (bool& k : keyMyPressed) k = false;
    isPointerDown = false;
    isPointerRelease = false;
}

void GameCanvas::clearKeyReleased() {
    for (bool& k : keyMyReleased) k = false;
    isPointerDown = false;
    isPointerRelease = false;
}

void GameCanvas::clearAll() {
    clearKeyHold();
    clearKeyPressed();
    clearKeyReleased();
    isPointerSelect = false;
    isPointerMove = false;
    isPointerClick = false;
    isPointerDown = false;
}

// Both edges are inside: with x = 10 and w = 20, px from 10 to 30 is a hit, so two rectangles
// sharing an edge both match on it.
bool GameCanvas::isPoint(int x, int y, int w, int h) { return x <= px && px <= x + w && y <= py && py <= y + h; }

// Holds throughout a touch and after its release until the marks are cleared. isPointSelect is
// narrower: it needs a tap, whose mark updateFrame drops at the end of the tick.
bool GameCanvas::isPointer(int x, int y, int w, int h) {
    return (isPointerDown || isPointerRelease) && isPoint(x, y, w, h);
}

bool GameCanvas::isPointSelect(int x, int y, int w, int h) { return isPointerSelect && isPoint(x, y, w, h); }

bool GameCanvas::isPointLast(int x, int y, int w, int h) {
    return x <= pxLast && pxLast <= x + w && y <= pyLast && pyLast <= y + h;
}

bool CanvasDisplay::isTouchAndKey() {
    const auto& game = GameCanvas::game;
    return TField::isQwerty || GameMidlet::isPC || (game && game->showsFocusKeys());
}

bool CanvasDisplay::isTouchNoOrPC() { return !isTouch || isTouchAndKey(); }

bool CanvasDisplay::isIos() {
    return GameMidlet::DEVICE == GameMidlet::IOS || GameMidlet::DEVICE == GameMidlet::IOS_STORE;
}

bool CanvasDisplay::isAndroid() {
    return GameMidlet::DEVICE == GameMidlet::ANDROID || GameMidlet::DEVICE == GameMidlet::ANDROID_STORE;
}

bool CanvasDisplay::isDeviceStore() {
    return GameMidlet::DEVICE == GameMidlet::WP || GameMidlet::DEVICE == GameMidlet::ANDROID_STORE ||
           GameMidlet::DEVICE == GameMidlet::IOS_STORE;
}

// Without a game, only the general low-graphics flag decides; with one, map kinds 2 and 6 on WP
// count as well.
bool CanvasDisplay::isLowGraOrWP_PvP() {
    const auto& game = GameCanvas::game;
    return MotherCanvas::lowGraphic ||
           (GameMidlet::DEVICE == GameMidlet::WP && game && (game->mapKind() == 2 || game->mapKind() == 6));
}

bool CanvasScreens::isDialogOrMenuShow() { return currentDialog || subDialog || (menuCur && menuCur->isShowMenu); }

// The exact negation of isDialogOrMenuShow. A condition added to one belongs in the other too, or
// the two answers will contradict each other.
bool CanvasScreens::getShowCmd() { return !(menuCur && menuCur->isShowMenu) && !currentDialog && !subDialog; }

// Uses a fixed offset of 7 hours from UTC whatever the device's time zone, unlike localHour: at
// 20:00 UTC, (20 + 7) % 24 gives 3.
int GameCanvas::getHourTime() { return static_cast<int>((mSystem::currentTimeMillis() / 3600000 + 7) % 24); }

std::string GameCanvas::getTextTime() {
    const int minute = static_cast<int>(mSystem::currentTimeMillis() / 60000 % 60);
    // Minutes are not padded, so five past three reads 3h 5'.
    return std::to_string(getHourTime()) + "h " + std::to_string(minute) + "'";
}

void CanvasDisplay::resetTrans(mGraphics& gr) {
    // translate adds to the present offset, so moving by its negative brings it to zero. The clip
    // is set afterwards and thus covers the screen in untranslated coordinates.
    gr.translate(-gr.getTranslateX(), -gr.getTranslateY());
    gr.setClip(0, 0, MotherCanvas::w, MotherCanvas::h);
}

// Closes both dialogs, whereas end_Cur_Dialog leaves the sub-dialog open. Clearing the keys keeps
// the press that closed the dialog from acting on the screen behind it.
void CanvasScreens::end_Dialog() {
    currentDialog.reset();
    subDialog.reset();
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
    if (auto screen = currentScreen) screen->CheckClickCmd();
}

void CanvasScreens::end_Cur_Dialog() {
    currentDialog.reset();
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
    if (auto screen = currentScreen) screen->CheckClickCmd();
}

namespace {

// Dialogs opened by worker threads, shown by the next tick.
std::mutex& postedLock() {
    // A function-local static is built on first use, and the language makes that construction
    // thread-safe, so the first caller may be any thread.
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& posted() {
    static std::vector<std::function<void()>> v;
    return v;
}

// Off the main thread the call is queued for the next tick instead: the dialogs belong to the
// main thread.
bool postToMainThread(std::function<void()> call) {
    // False means nothing was queued and the caller must do the work itself; true means the call
    // is queued and the caller must return at once.
    if (MainBase::onMainThread()) return false;
    std::lock_guard<std::mutex> g(postedLock());
    posted().push_back(std::move(call));
    return true;
}

void runPosted() {
    // The whole queue is swapped out under the lock and run after the lock is released. A call can
    // therefore take its time or post again without blocking workers, and anything posted
    // meanwhile waits for the next tick.
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> g(postedLock());
        calls.swap(posted());
    }
    for (auto& call : calls) call();
}

void showIfFilled(const std::shared_ptr<MsgDialog>& dialog) {
    // An unfilled dialog has no text, no size and no command: nothing could close it.
    if (dialog->isFilled()) CanvasScreens::currentDialog = dialog;
}

// The server entry of group g, index i; none when the list does not hold it.
std::shared_ptr<ServerInfo> serverAt(size_t g, size_t i) {
    if (g >= ServerList::serverInfos.size() || i >= ServerList::serverInfos[g].size()) return nullptr;
    return ServerList::serverInfos[g][i];
}

void connectTo(const std::shared_ptr<ServerInfo>& server) {
    Session_ME& session = Session_ME::gI();
    // The handler is set before connecting so that it is in place for whatever the attempt
    // reports, including the failure for an empty host.
    session.setHandler(&GlobalMessageHandler::gI());
    if (!server) {
        ClientDiagnostics::Log("No game server in the server list");
        // The session reports an empty host as a failed connection.
        session.connect("", 0);
        return;
    }
    session.connect(server->serverHost, server->serverPort);
}

}  // namespace

// Counts characters instead of bytes, so accented letters do not lengthen the text: 10 characters
// give false, 11 give true.
bool GameCanvas::hasNotice(const std::string& text) { return TextUtil::utf8Count(text) > 10; }

void CanvasScreens::Start_Normal_DiaLog(const std::string& info, const CommandList& vecCmd, bool isCmdClose) {
    // The arguments are captured by value because the caller's references may be gone by the next
    // tick. The replayed call runs on the main thread, so it is not queued again and goes on to
    // build the dialog.
    if (postToMainThread([info, vecCmd, isCmdClose] { Start_Normal_DiaLog(info, vecCmd, isCmdClose); })) return;
    auto dialog = std::make_shared<MsgDialog>();
    dialog->setinfo(info, vecCmd, isCmdClose, MsgDialog::NORMAL);
    showIfFilled(dialog);
}

void CanvasScreens::Start_Normal_DiaLog(const std::string& info, const std::shared_ptr<iCommand>& cmd,
                                        bool isCmdClose) {
    CommandList cmds;
    cmds.addElement(cmd);
    Start_Normal_DiaLog(info, cmds, isCmdClose);
}

void CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(const std::string& info) {
    Start_Normal_DiaLog(info, CommandList(), true);
}

void CanvasScreens::Start_Normal_DiaLog_New(const std::string& info, const CommandList& vecCmd, bool isCmdClose,
                                            const std::string& name) {
    // No hand-over to the main thread happens here, nor in the reconnect, waiting and time dialogs
    // below, so these have to be called on the main thread.
    auto dialog = std::make_shared<MsgDialog>();
    dialog->setinfoNew(info, vecCmd, isCmdClose, name);
    showIfFilled(dialog);
}

void CanvasScreens::Start_ReConect_DiaLog(const std::string& info, const CommandList& vecCmd, bool isCmdClose,
                                          bool isShowLogin) {
    const auto& game = GameCanvas::game;
    // During a login attempt the request is dropped entirely: neither the login screen nor the
    // dialog appears.
    if (game && game->loginAttemptInFlight()) return;
    // The screen switch comes before the dialog is set, so it cannot displace the new dialog.
    if (isShowLogin && game) game->showLoginScreen();
    auto dialog = std::make_shared<MsgDialog>();
    dialog->setinfo(info, vecCmd, isCmdClose, MsgDialog::RE_CONNECT);
    showIfFilled(dialog);
}

void CanvasScreens::Start_Waiting_DiaLog(const std::string& info, bool isCmdClose) {
    auto dialog = std::make_shared<MsgDialog>();
    dialog->setWaitinginfo(info, CommandList(), isCmdClose, MsgDialog::WAITING, 0);
    currentDialog = dialog;
}

void CanvasScreens::Start_Waiting_Connect_DiaLog(const std::string& info, bool isCmdClose) {
    auto dialog = std::make_shared<MsgDialog>();
    dialog->setWaitinginfo(info, CommandList(), isCmdClose, MsgDialog::WAITING_CONNECT, 0);
    currentDialog = dialog;
}

void CanvasScreens::Start_Time_DiaLog(const std::string& info, bool isCmdClose, int time, const CommandList& vecCmd) {
    auto dialog = std::make_shared<MsgDialog>();
    dialog->setWaitinginfo(info, vecCmd, isCmdClose, MsgDialog::TIME, time);
    currentDialog = dialog;
}

void CanvasScreens::ShowMenu(const std::shared_ptr<Menu>& shown) {
    menuCur = shown;
    mSound::playSound(Sound_Key::SOUND_EFF_OPEN_MENU, mSound::volumeSound);
}

void GameCanvas::connect() {
    isLoadImage = false;
    auto& servers = ServerList::serverInfos;
    // A reference, so the correction below also changes ServerList::IndexServer for later readers.
    int& index = ServerList::IndexServer;
    size_t group = language < 0 ? 0 : static_cast<size_t>(language);
    // An unknown or empty group falls back to group 0: with two groups, language 5 uses group 0.
    // If that is empty too, entries is 0, index becomes 0 and serverAt returns null, which
    // connectTo turns into a failed connection.
    if (group >= servers.size() || servers[group].empty()) group = 0;
    const size_t entries = group < servers.size() ? servers[group].size() : 0;
    if (index < 0 || static_cast<size_t>(index) >= entries) index = 0;
    connectTo(serverAt(group, static_cast<size_t>(index)));
    infoDisConnect = "";
}

void GameCanvas::connectDownload() {
    // While this is set, dialogDisconect ignores a lost connection; connect() switches it off
    // again for the game connection.
    isLoadImage = true;
    connectTo(serverAt(0, 0));
}

void GameCanvas::dialogDisconect() {
    if (!isLoadImage) isDisConnect.store(true);
}

void GameCanvas::showDisconnectDialog() {
    if (game) game->showDisconnectDialog();
}

std::shared_ptr<InputDialog> CanvasScreens::Start_Input_Dialog(const std::string& info,
                                                               const std::shared_ptr<iCommand>& cmd, bool isNum,
                                                               const std::string& name) {
    // Unlike the message dialogs, the new dialog is not assigned to currentDialog by this function
    // but handed to the caller, as in the two server variants below.
    auto dialog = std::make_shared<InputDialog>();
    dialog->setinfo(info, cmd, isNum, name);
    return dialog;
}

std::shared_ptr<InputDialog> CanvasScreens::Start_Input_Dialog_Server(const std::vector<std::string>& labels,
                                                                      const std::string& name, int Id) {
    auto dialog = std::make_shared<InputDialog>();
    dialog->setinfo(labels, name, Id, nullptr, "");
    return dialog;
}

std::shared_ptr<InputDialog> CanvasScreens::Start_Input_Dialog_Server(const std::vector<std::string>& labels,
                                                                      const std::string& name,
                                                                      const std::shared_ptr<iCommand>& cmd) {
    auto dialog = std::make_shared<InputDialog>();
    dialog->setinfo(labels, name, 0, cmd, "");
    return dialog;
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startHCommand = CanvasDisplay::hCommand;
const int startHText = CanvasDisplay::hText;
// Static objects in one file are initialised in order of definition, so these copies must stay
// below the fields they read. On a touch device initGame raises wCommand from 36 to 40; the reset
// brings back 36.
const int startWCommand = CanvasDisplay::wCommand;
const int startHardcodeSpeedUp = CanvasDisplay::hardcodeSpeedUp;
const int8_t startDay_Night = GameCanvas::Day_Night;
const bool startIsTouch = CanvasDisplay::isTouch;

}  // namespace

void CanvasScreens::resetStatics() {
    // Fields defined without a value start empty: null, no elements.
    currentScreen = {};
    currentDialog = {};
    subDialog = {};
    showDialog = {};
    EventDialog = {};
    TrangTriDialog = {};
    // The menus and saveImage get new objects instead of null, as in their definitions, so no
    // state of an old menu survives the reset.
    menuCur = std::make_shared<Menu>();
    menu = std::make_shared<Menu>();
    readMess = &ReadMessenge::gI();
    saveImage = std::make_shared<SaveImageRMS>();
    gameScr = {};
    loginScr = {};
    fristLoginScr = {};
    listCharScr = {};
    loadMapScr = {};
    updateImageAndroidScr = {};
    loadmap = {};
    mapBack = {};
    mapLogin = {};
    tabAllScr = {};
    tabShopScr = {};
    tabMarketScr = {};
    tabInven = {};
    tabInvenClan = {};
    tabInvenMarket = {};
    chatTabScr = {};
    eventScr = {};
    ClanScr = {};
    SudoScr = {};
    saveRms = {};
}

void CanvasDisplay::resetStatics() {
    // Fields defined without a value start at zero or false.
    gameTickChia4 = {};
    hCommand = startHCommand;
    hText = startHText;
    wCommand = startWCommand;
    xPlus12 = {};
    yPlus12 = {};
    percent = {};
    hardcodeSpeedUp = startHardcodeSpeedUp;
    isTouch = startIsTouch;
    isSmallScreen = {};
    isShortH = {};
    isSuperLowGraphic = {};
    isOffBg = {};
    isTaiTho = {};
}

void GameCanvas::resetStatics() {
    for (bool& t : moveTapped) t = false;
    // Fields defined without a value start empty: zero, false, null, no elements. The game
    // behind the canvas (game) is start-up wiring and stays.
    instance = {};
    clockServer = {};
    tickAction = {};
    tickSelectChar = {};
    hLoad = {};
    Day_Night = startDay_Night;
    lv = {};
    isSSItem = {};
    isTypeSpam = {};
    isDisConnect.store({});
    isLoadImage = {};
    strIP = {};
    indexdownload = {};
    infoDisConnect = {};
    // Empties the key slot arrays, which have no lines of their own in this function.
    clearAll();
    keyAsciiPress = {};
    isSendChatpopup = {};
    isPointerDown = {};
    isPointerRelease = {};
    isPointerSelect = {};
    isPointerMove = {};
    isPointerClick = {};
    isPointerEnd = {};
    px = {};
    py = {};
    pxLast = {};
    pyLast = {};
}

// The three classes reset their own fields separately, so a new static field needs a line in the
// resetStatics of the class that declares it.
CORVESSA_STATIC_RESET(CanvasScreens);
CORVESSA_STATIC_RESET(CanvasDisplay);
CORVESSA_STATIC_RESET(GameCanvas);
