/*
 * Answers the canvas's calls by forwarding them to the HUD, the screens and the player, whose
 * state lives in static members; the class adds no fields of its own. beginGame has to prepare
 * tables, records and images before it makes the subsystem screens, and it dereferences the first
 * of those screens right after. On a lost connection, showDisconnectDialog may start
 * ReconnectController, then picks the dialog's text and commands from the state that leaves
 * behind.
 */
#include "shell/ClientGame.h"

#include <memory>

#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "base/ByteArrayInputStream.h"
#include "base/CRes.h"
#include "base/DataInputStream.h"
#include "base/Rms.h"
#include "engine/SoundIds.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "items/ItemsSubsystem.h"
#include "net/ReconnectController.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "shell/Subsystems.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/PictureSet.h"
#include "ui/text/T.h"
#include "world/Camera.h"
#include "world/Hotkey.h"
#include "world/Player.h"

void ClientGame::showImagePackScreen(GameCanvas&) {
    CanvasScreens::updateImageAndroidScr = std::make_shared<UpdateImageScreen>();
    CanvasScreens::updateImageAndroidScr->Show();
}

void ClientGame::beginGame(GameCanvas& canvas) {
    CRes::loadSinCos();
    mSound::init(soundids::MUSIC_COUNT, soundids::SOUND_COUNT);
    // Two rows of five slots, each with its own Hotkey object; assign drops whatever rows were
    // there, so a second call starts from new ones.
    Player::hotkeyPlayer.assign(2, {});
    for (auto& row : Player::hotkeyPlayer) {
        row.clear();
        for (int i = 0; i < 5; ++i) row.push_back(std::make_shared<Hotkey>());
    }
    GameCanvas::loadRMSGAME();
    LoadImageStatic::LoadAllImage();
    // The subsystems' own pictures load again, from this build's art, when first needed.
    PictureSet::forgetAll();
    MsgDialog::hPlus = 15;
    MainScreen::cameraMain = std::make_shared<Camera>();
    // Needs both touch input and a logical height of at most 219: 219 counts as short, 220 does
    // not.
    CanvasDisplay::isShortH = MotherCanvas::h <= 219 && CanvasDisplay::isTouch;
    // The login screen, the saved records and the first screen; the game screen and the map;
    // the character tab screen; the chat window and the inbox.
    makeSubsystemScreens(subsystems());
    CanvasScreens::fristLoginScr->Show();
    CanvasScreens::fristLoginScr->setBeginGame();
    (void)canvas;
}

void ClientGame::loadStoredSettings() {
    sbyteArray data = Rms::loadShared("SUB_TYPETOUCH");
    if (!data) return;
    try {
        DataInputStream dis{ByteArrayInputStream(data)};
        // The assignment happens only once the read has succeeded, so a missing record or a read
        // that throws leaves the current typeTouch in place.
        Interface_Game::typeTouch = dis.readByte();
    } catch (...) {}
}

void ClientGame::addTabStart() { makeCharacterTabs(); }

void ClientGame::updateBeforeInput() {
    // Both HUD updates run twice per call while isPvPNew is set, so they advance at double pace.
    const int hudSteps = GameScreen::isPvPNew ? 2 : 1;
    for (int i = 0; i < hudSteps; ++i) {
        Interface_Game::updateShowEvent();
        Interface_Game::updateInfoServer();
    }
}

void ClientGame::updateWithoutDialog(mGraphics& g) { Interface_Game::UpdateShowHelp(g); }

void ClientGame::updateAfterScreen() {
    // Countdown to releasing the camera: from 3, the third call reaches 0 and clears isMoveCamera.
    // At 0 nothing happens, so this method leaves a flag set without a countdown as it is.
    if (GameScreen::timeResetCam > 0) {
        GameScreen::timeResetCam--;
        if (GameScreen::timeResetCam == 0) GameScreen::isMoveCamera = false;
    }
}

int ClientGame::ageBandHeight() { return GameScreenState::h12plus; }

void ClientGame::paintWithoutDialog(mGraphics& g) { Interface_Game::paintShowHelp(g, 0); }

void ClientGame::paintOverlays(mGraphics& g) {
    if (GameScreen::getIsOffAdmin(2)) return;
    CanvasDisplay::resetTrans(g);
    Interface_Game::paintShowEvent(g);
    if (GameScreenState::player) Interface_Game::paintInfoServer(g);
}

void ClientGame::onPlayerActivity() {
    Player::isAFK = false;
    // Only step 5 is moved back to 4; activity leaves any other step alone.
    if (Player::StepAutoRe == 5) Player::StepAutoRe = 4;
}

bool ClientGame::showsFocusKeys() { return GameScreen::isShowFocusTK; }

int ClientGame::mapKind() { return LoadMap::specMap; }

bool ClientGame::loginAttemptInFlight() { return LoginScreen::IsAttemptInFlight(); }

void ClientGame::showLoginScreen() {
    if (CanvasScreens::loginScr) CanvasScreens::loginScr->Show();
}

namespace {

bool onLoginOrLoadingScreen() {
    const auto screen = CanvasScreens::currentScreen;
    // With no current screen the answer is false, so showDisconnectDialog acts as it does in play
    // and may begin reconnecting.
    if (!screen) return false;
    return (CanvasScreens::loginScr && screen == CanvasScreens::loginScr) ||
           (CanvasScreens::loadMapScr && screen == CanvasScreens::loadMapScr);
}

}  // namespace

void ClientGame::dropMapScreens() { dropSubsystemMapScreens(subsystems()); }

void ClientGame::showDisconnectDialog() {
    std::string text = T::disconnect;
    const bool serverText = GameCanvas::hasNotice(GameCanvas::infoDisConnect);
    if (serverText) {
        text = GameCanvas::infoDisConnect;
        // A server text is used once: clearing it lets the next disconnect fall back to the
        // standard text.
        GameCanvas::infoDisConnect = "";
    }
    const auto reconnect = GameScreen::cmdReConnect;
    GameCanvas::CommandList cmds;
    // In play, a loss without a server text begins the reconnect loop; with one, the retry command
    // is still offered but no loop starts here. On the login or loading screen the command appears
    // only if a loop was already active. Begin has to come before the text is chosen below, which
    // reads the active flag.
    if (!onLoginOrLoadingScreen()) {
        if (reconnect) cmds.addElement(reconnect);
        if (!serverText) ReconnectController::Begin("unexpected-disconnect");
    } else if (ReconnectController::active && reconnect) {
        cmds.addElement(reconnect);
    }
    // While the loop tries again by itself the player is told so, not asked to retry.
    if (!serverText && ReconnectController::active) text = T::reconnecting;
    if (const auto gameScr = CanvasScreens::gameScr; gameScr && gameScr->cmdExit) cmds.addElement(gameScr->cmdExit);
    // Neither command exists before the game screen is made; a close command still lets the
    // player dismiss the dialog.
    const bool withClose = cmds.size() == 0;
    if (reconnect && cmds.contains(reconnect)) {
        // The standard text means the connection itself was lost: back to the login screen.
        CanvasScreens::Start_ReConect_DiaLog(text, cmds, withClose, !serverText);
    } else {
        CanvasScreens::Start_Normal_DiaLog(text, cmds, withClose);
    }
}
