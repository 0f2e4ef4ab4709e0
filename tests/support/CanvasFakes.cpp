#include "support/CanvasFakes.h"

#include "engine/mGraphics.h"
#include "net/ReconnectController.h"
#include "platform/Clock.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/AvMain.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace canvasfake {

void resetCanvas() {
    GameCanvas::currentScreen.reset();
    GameCanvas::currentDialog.reset();
    GameCanvas::subDialog.reset();
    GameCanvas::menuCur = std::make_shared<Menu>();
    ChatTextField::isShow = false;
    ChatTextField::instance.reset();

    GameCanvas::gameTick = 0;
    GameCanvas::gameTickChia4 = 0;
    GameCanvas::timeNow = 0;
    GameCanvas::tickAction = 0;
    GameCanvas::tickSelectChar = 0;
    GameCanvas::hLoad = 0;
    GameCanvas::hCommand = 25;
    GameCanvas::wCommand = 40;
    GameCanvas::xPlus12 = 0;
    GameCanvas::yPlus12 = 0;
    GameCanvas::isTouch = true;
    GameCanvas::isSmallScreen = false;
    GameCanvas::isTaiTho = false;

    GameCanvas::clearAll();
    GameCanvas::isPointerEnd = false;
    GameCanvas::px = GameCanvas::py = GameCanvas::pxLast = GameCanvas::pyLast = 0;
    GameCanvas::keyAsciiPress = 0;
    GameCanvas::isSendChatpopup = false;
    TField::isQwerty = false;

    GameScreen::player.reset();
    GameScreen::h12plus = 0;
    GameScreen::isPvPNew = false;
    GameScreen::isShowFocusTK = false;
    GameScreen::timeResetCam = 0;
    GameScreen::isMoveCamera = false;
    GameScreen::numMess = 0;
    Player::isAFK = false;
    Player::StepAutoRe = 0;
    MsgDialog::isAuroReconect = false;
    ReconnectController::active = false;

    iCommand::wButtonCmd = 70;
    iCommand::hButtonCmdNor = 30;
    iCommand::hButtonCmdSpec = 46;
    AvMain::imgPlus12_2.reset();
    AvMain::imgButton = {nullptr, nullptr};

    mGraphics::zoomLevel = 1;
    setScreen(240, 160);
    platform::Clock::setSourceForTests(nullptr);
}

void setScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
    MotherCanvas::w4 = w / 4;
    MotherCanvas::h4 = h / 4;
}

}  // namespace canvasfake
