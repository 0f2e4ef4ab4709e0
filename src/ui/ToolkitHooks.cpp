/*
 * Lets the network, engine and base layers reach the interface without depending on it. Each small
 * class implements an interface declared by a lower layer and forwards to static state or
 * functions of the toolkit, holding no data of its own. fillToolkitHooks creates one object of
 * each and puts it in the matching hook.
 */
#include "ui/ToolkitHooks.h"

#include <memory>
#include <string>

#include "base/CRes.h"
#include "base/mSystem.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "net/GlobalLogicHandler.h"
#include "net/GlobalService.h"
#include "net/ReadMessenge.h"
#include "net/ReconnectController.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"

namespace {

class ReaderDialogs final : public ReadMessenge::Dialogs {
public:
    void closeAll() override { CanvasScreens::end_Dialog(); }
};

class MarketSelection final : public ReadMessenge::Market {
public:
    int selection() override {
        const auto market = CanvasScreens::tabMarketScr;
        // The selection counts only while the market is the screen in front; -1 covers both no
        // market screen and another current one.
        return market && CanvasScreens::currentScreen == market ? static_cast<int>(market->idSelect) : -1;
    }
};

class ConnectionCanvas final : public GlobalLogicHandler::Canvas {
public:
    int serverHour() override { return GameCanvas::getHourTime(); }
    int language() override { return static_cast<int>(MotherCanvas::language); }
    std::string takeDisconnectNotice() override {
        if (!GameCanvas::hasNotice(GameCanvas::infoDisConnect)) return std::string();
        // The copy has to come first, because the next line overwrites the stored notice.
        std::string notice = GameCanvas::infoDisConnect;
        GameCanvas::infoDisConnect = "";
        return notice;
    }
    void showNotice(const std::string& text) override { CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text); }
    void connectionLost() override { GameCanvas::dialogDisconect(); }
};

class ReconnectDialogRetry final : public ReconnectController::DialogRetry {
public:
    // Stopping only lowers the dialog's flag; the dialog itself is not closed here.
    void stop() override { MsgDialog::isAuroReconect = false; }
};

class ServerPictures final : public ObjectData::ImageRequests {
public:
    void request(int id, int cat) override { GlobalService::load_image(id, cat); }
};

class EngineCleanUp final : public mSystem::CleanUp {
public:
    void collect() override { mGraphics::dropStaleTextures(); }
};

class DurationWords final : public CRes::UnitWords {
public:
    std::string word(int unit) override {
        switch (unit) {
            case 0: return T::day;
            case 1: return T::hour;
            // Every unit other than 0 and 1, negative ones included, reads as minutes.
            default: return T::minute;
        }
    }
};

}  // namespace

// Each line fills a different hook, so their order among themselves does not matter.
void fillToolkitHooks() {
    ReadMessenge::dialogs.fill(std::make_shared<ReaderDialogs>());
    ReadMessenge::market.fill(std::make_shared<MarketSelection>());
    GlobalLogicHandler::canvas.fill(std::make_shared<ConnectionCanvas>());
    ReconnectController::dialogRetry.fill(std::make_shared<ReconnectDialogRetry>());
    ObjectData::imageRequests.fill(std::make_shared<ServerPictures>());
    mSystem::cleanUp.fill(std::make_shared<EngineCleanUp>());
    CRes::unitWords.fill(std::make_shared<DurationWords>());
}
