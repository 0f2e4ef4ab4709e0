#include "shell/MessageModules.h"

#include <memory>
#include <string>

#include "account/ILoginFields.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "base/mVector.h"
#include "net/GlobalLogicHandler.h"
#include "net/ReadMessenge.h"
#include "net/ReconnectController.h"
#include "net/SaveImageRMS.h"
#include "scene/GameScreen.h"
#include "shell/Subsystems.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"

namespace {

// The connection layer sits below the screens and the login flow: what its frame, its
// connection reactions, its reconnect loop and its picture queue need of them is wired here.
void wireNetHooks() {
    ReadMessenge::closeDialogs = [] { GameCanvas::end_Dialog(); };
    ReadMessenge::upgradePaymentChosen = [](bool superItem, int8_t payment) {
        ScreenUpgrade::paymentChosen(superItem, payment);
    };
    ReadMessenge::marketSelection = [] {
        const auto market = GameCanvas::tabMarketScr;
        return market && GameCanvas::currentScreen == market ? static_cast<int>(market->idSelect) : -1;
    };

    auto& logic = GlobalLogicHandler::hooks;
    logic.loginAborted = [](const std::string& reason) { LoginScreen::MarkLoginAborted(reason); };
    logic.downloadScreenShown = [] {
        const auto screen = GameCanvas::currentScreen;
        return screen && GameCanvas::updateImageAndroidScr && screen == GameCanvas::updateImageAndroidScr;
    };
    logic.serverHour = [] { return GameCanvas::getHourTime(); };
    logic.language = [] { return static_cast<int>(GameCanvas::language); };
    logic.takeDisconnectNotice = [] {
        if (!GameCanvas::hasNotice(GameCanvas::infoDisConnect)) return std::string();
        std::string notice = GameCanvas::infoDisConnect;
        GameCanvas::infoDisConnect = "";
        return notice;
    };
    logic.showNotice = [](const std::string& text) { GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text); };
    logic.connectionLost = [] { GameCanvas::dialogDisconect(); };

    auto& reconnect = ReconnectController::hooks;
    reconnect.hasReconnectCommand = [] { return GameScreen::cmdReConnect != nullptr; };
    reconnect.hasCredentials = [] {
        auto fields = ILoginFields::get();
        return fields && !fields->getUserText().empty() && !fields->getPassText().empty();
    };
    reconnect.attempt = [] {
        if (auto cmd = GameScreen::cmdReConnect) cmd->perform();
    };
    reconnect.showGiveUpDialog = [] {
        auto cmd = GameScreen::cmdReConnect;
        auto gameScr = GameCanvas::gameScr;
        if (!cmd || !gameScr) return false;
        mVector<std::shared_ptr<iCommand>> commands;
        commands.addElement(cmd);
        if (gameScr->cmdExit) commands.addElement(gameScr->cmdExit);
        GameCanvas::Start_ReConect_DiaLog(T::disconnect, commands, false);
        return true;
    };
    reconnect.stopDialogRetry = [] { MsgDialog::isAuroReconect = false; };

    SaveImageRMS::packProgress = [](int queued) { UpdateImageScreen::curNum = UpdateImageScreen::maxNum - queued; };
}

}  // namespace

const std::vector<GlobalMessageHandler::Registrar>& messageModules() {
    static const std::vector<GlobalMessageHandler::Registrar> modules = [] {
        std::vector<GlobalMessageHandler::Registrar> all;
        for (const Subsystem* s : subsystems()) all.insert(all.end(), s->routes.begin(), s->routes.end());
        return all;
    }();
    return modules;
}

void installMessageModules() {
    wireNetHooks();
    installSubsystemTables(subsystems());
}
