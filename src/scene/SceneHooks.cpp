/*
 * Answers calls from the ui, net and engine layers with the game scene's data and actions, through
 * interfaces those layers declare. fillSceneHooks puts an adapter object into each slot, and the
 * lower layer then works with the adapter without naming a scene class. The adapters hold no
 * fields: they look up the scene's statics and current screens at the time of the call, so a
 * screen made or replaced later is picked up without filling the slots again.
 */
#include "scene/SceneHooks.h"

#include <memory>

#include "base/mVector.h"
#include "engine/mGraphics.h"
#include "net/ReconnectController.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/Passages.h"
#include "ui/CanvasScreens.h"
#include "ui/InfoShowNotify.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/MsgSound.h"
#include "ui/QuickMenu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

class NoticeBarOfScene final : public InfoShowNotify::NoticeBar {
public:
    int width() override { return Interface_Game::wInfoServer; }
};

class MapMusicOfScene final : public MsgSound::MapMusic {
public:
    void play() override { LoadMapScreen::PlayMusicLang(); }
};

class TabsOverTheGame final : public TabScreen::Scene {
public:
    void showGameScreen() override {
        // Until a game screen exists the request is dropped.
        if (auto game = CanvasScreens::gameScr) game->Show();
    }
    int helpStep() override { return GameScreenState::indexHelp; }
    void addHelp(int type, int typeSub) override { GameScreen::addHelp(type, typeSub); }
    // The x position is 8 less xNumMess, so an xNumMess of 3 paints at 5 and a larger value moves
    // the counter further left.
    void paintMessageCount(mGraphics& g) override { Interface_Game::paintNumMess(g, 8 - Interface_Game::xNumMess, 0); }
};

class InboxOfScene final : public iCommand::Inbox {
public:
    int unreadMessages() override { return GameScreenState::numMess; }
};

class HudOverTabs final : public MainTab::Hud {
public:
    int ageBand() override { return GameScreenState::h12plus; }
    void paintPlayerPanel(mGraphics& g, int x, int y, bool shortForm, const std::shared_ptr<mFont>& font) override {
        if (shortForm) {
            Interface_Game::paintInfoPlayer_Short(g, x, y, 1, font);
        } else {
            Interface_Game::paintInfoPlayer(g, x, y, 1, font);
        }
    }
};

class DialogsOverTheGame final : public MsgDialog::Scene {
public:
    bool mapLoadingShown() override {
        const auto screen = CanvasScreens::currentScreen;
        // Both pointers are tested before the comparison, because two null pointers compare equal
        // and would report a loading screen that does not exist.
        return screen && CanvasScreens::loadMapScr && screen == CanvasScreens::loadMapScr;
    }
    void paintNoticeBack(mGraphics& g, int x, int y, int w) override {
        Interface_Game::paintBackInfoServer(g, x, y, w);
    }
};

class QuickMenuCommands final : public QuickMenu::Commands {
public:
    // Null means that there is no game screen yet, that the command itself is unset, or that the
    // value matches no case, so a caller has to test the result.
    std::shared_ptr<iCommand> command(QuickMenu::GameCommand which) override {
        using Cmd = QuickMenu::GameCommand;
        const auto game = CanvasScreens::gameScr;
        if (!game) return nullptr;
        switch (which) {
            case Cmd::FriendList: return game->cmdFriendList;
            case Cmd::BlackList: return game->cmdBlackList;
            case Cmd::SetPk: return game->cmdSetPk;
            case Cmd::SetDosat: return game->cmdSetDosat;
            case Cmd::ChangeTouch: return game->cmdChangeTouch;
            case Cmd::Party: return game->cmdParty;
            case Cmd::QuickChat: return game->cmdQuickChat;
            case Cmd::LogOut: return game->cmdLogOut;
            case Cmd::ShowWC: return game->cmdShowWC;
            case Cmd::BuyGem: return game->cmdBuyGem;
            case Cmd::Uniform: return game->cmdUniform;
            case Cmd::DauGia: return game->cmdDauGia;
            case Cmd::Sudo: return game->cmdSudo;
            case Cmd::Pet: return game->cmdPet;
        }
        return nullptr;
    }
};

class ReconnectCommand final : public ReconnectController::GameScreenLink {
public:
    bool hasReconnectCommand() override { return GameScreen::cmdReConnect != nullptr; }
    void attempt() override {
        if (auto cmd = GameScreen::cmdReConnect) cmd->perform();
    }
    // Returns true only after opening the dialog. Without a reconnect command or a game screen
    // nothing is shown, and false tells the caller so.
    bool showGiveUpDialog() override {
        auto cmd = GameScreen::cmdReConnect;
        auto gameScr = CanvasScreens::gameScr;
        if (!cmd || !gameScr) return false;
        mVector<std::shared_ptr<iCommand>> commands;
        commands.addElement(cmd);
        // Reconnect stays the first entry. The exit command joins it only when it is set, so the
        // dialog gets one or two commands.
        if (gameScr->cmdExit) commands.addElement(gameScr->cmdExit);
        // The standard text: the connection itself is gone, so the login screen stands under it.
        CanvasScreens::Start_ReConect_DiaLog(T::disconnect, commands, false, true);
        return true;
    }
};

class MapSize final : public mGraphics::World {
public:
    void size(int& w, int& h) override {
        // The map is counted in tiles, and wTile serves both axes: 40 by 30 tiles of 24 pixels
        // would give 960 by 720.
        w = LoadMap::mapW * LoadMap::wTile;
        h = LoadMap::mapH * LoadMap::wTile;
    }
};

}  // namespace

void fillSceneHooks() {
    InfoShowNotify::noticeBar.fill(std::make_shared<NoticeBarOfScene>());
    MsgSound::mapMusic.fill(std::make_shared<MapMusicOfScene>());
    TabScreen::scene.fill(std::make_shared<TabsOverTheGame>());
    iCommand::inbox.fill(std::make_shared<InboxOfScene>());
    MainTab::hud.fill(std::make_shared<HudOverTabs>());
    MsgDialog::scene.fill(std::make_shared<DialogsOverTheGame>());
    QuickMenu::commands.fill(std::make_shared<QuickMenuCommands>());
    ReconnectController::gameScreen.fill(std::make_shared<ReconnectCommand>());
    mGraphics::world.fill(std::make_shared<MapSize>());
    // The passage slot belongs to LoadMap and Passages fills it itself, so no adapter is made
    // here.
    Passages::installHooks();
}
