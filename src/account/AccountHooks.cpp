/*
 * Connects slots declared by lower layers (dialogs, network, image saving, effects) to the login
 * flow, so that those layers reach it through an interface of their own. The small classes each
 * override one such interface and forward to static state of the login, download or tutorial code;
 * the objects themselves hold no data. fillAccountHooks hands one instance to each slot, and has
 * to run before a lower layer needs an answer from it.
 */
#include "account/AccountHooks.h"

#include <memory>
#include <string>

#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "net/GlobalLogicHandler.h"
#include "net/ReadMessenge.h"
#include "net/ReconnectController.h"
#include "net/SaveImageRMS.h"
#include "scene/GameScreenState.h"
#include "scene/MainHelp.h"
#include "skills/Plash.h"
#include "ui/CanvasScreens.h"
#include "ui/MsgDialog.h"
#include "world/ILoginFields.h"

namespace {

// The tutorial step that waits for the quest dialog to close.
constexpr int kHelpQuestDialog = 18;

// False when either screen is missing, so two null pointers do not count as the same screen.
bool shown(const std::shared_ptr<MainScreen>& screen) {
    const auto current = CanvasScreens::currentScreen;
    return current && screen && current == screen;
}

class DialogsOfAccount final : public MsgDialog::Account {
public:
    bool loginShown() override { return shown(CanvasScreens::loginScr); }
    void loginAborted(const std::string& reason) override { LoginScreen::MarkLoginAborted(reason); }
    void questDialogClosed() override {
        // Only step 18 moves on here; a quest dialog closed during another step leaves the
        // tutorial where it is.
        if (GameScreenState::indexHelp == kHelpQuestDialog) MainHelp::setNextHelp(false);
    }
};

class ConnectionOfAccount final : public GlobalLogicHandler::LoginFlow {
public:
    void loginAborted(const std::string& reason) override { LoginScreen::MarkLoginAborted(reason); }
    bool downloadScreenShown() override { return shown(CanvasScreens::updateImageAndroidScr); }
};

class ReaderOfAccount final : public ReadMessenge::LoginFlow {
public:
    void continueAfterDataCheck() override { LoginScreen::continueAfterCheckData(); }
};

class CredentialsOfAccount final : public ReconnectController::Credentials {
public:
    bool held() override {
        auto fields = ILoginFields::get();
        // Both texts must be filled: a user name without a password counts as no credentials.
        return fields && !fields->getUserText().empty() && !fields->getPassText().empty();
    }
};

class PackProgressOfAccount final : public SaveImageRMS::PackProgress {
public:
    // Progress is what no longer waits: with maxNum 200 and 50 pictures queued, curNum becomes
    // 150.
    void queued(int count) override { UpdateImageScreen::curNum = UpdateImageScreen::maxNum - count; }
};

class TitleShowEffects final : public Plash::ShowEffects {
public:
    void addEffectEnd(int16_t type, int subtype, int x, int y, int8_t dir,
                      const std::shared_ptr<MainObject>& obj) override {
        LoginScreen::addEffectEnd(type, subtype, x, y, dir, obj);
    }
};

}  // namespace

void fillAccountHooks() {
    MsgDialog::account.fill(std::make_shared<DialogsOfAccount>());
    GlobalLogicHandler::loginFlow.fill(std::make_shared<ConnectionOfAccount>());
    ReadMessenge::loginFlow.fill(std::make_shared<ReaderOfAccount>());
    ReconnectController::credentials.fill(std::make_shared<CredentialsOfAccount>());
    SaveImageRMS::packProgress.fill(std::make_shared<PackProgressOfAccount>());
    Plash::showEffects.fill(std::make_shared<TitleShowEffects>());
}
