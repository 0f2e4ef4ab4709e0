/*
 * Gives the ui layer its way into the game scene by assigning lambdas to the members of
 * FeatureHooks::scene. They capture nothing and read the scene's statics when called, so values
 * and screens that change after installation are seen at once. Screens are reached through
 * GameCanvas.
 */
#include "scene/SceneUiHooks.h"

#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMapScreen.h"
#include "ui/GameCanvas.h"
#include "ui/FeatureHooks.h"

// Calling this again only assigns the same functions once more.
void installSceneUiHooks() {
    auto& scene = FeatureHooks::scene;
    scene.ageBand = [] { return GameScreen::h12plus; };
    scene.unreadMessages = [] { return GameScreen::numMess; };
    scene.helpStep = [] { return GameScreen::indexHelp; };
    scene.addHelp = [](int type, int typeSub) { GameScreen::addHelp(type, typeSub); };
    scene.paintPlayerPanel = [](mGraphics& g, int x, int y, bool shortForm, const std::shared_ptr<mFont>& font) {
        if (shortForm) {
            Interface_Game::paintInfoPlayer_Short(g, x, y, 1, font);
        } else {
            Interface_Game::paintInfoPlayer(g, x, y, 1, font);
        }
    };
    scene.paintNoticeBack = [](mGraphics& g, int x, int y, int w) { Interface_Game::paintBackInfoServer(g, x, y, w); };
    // An xNumMess of 8 paints at x 0, and a larger one to the left of it.
    scene.paintMessageCount = [](mGraphics& g) { Interface_Game::paintNumMess(g, 8 - Interface_Game::xNumMess, 0); };
    scene.noticeBarWidth = [] { return Interface_Game::wInfoServer; };
    scene.playMapMusic = [] { LoadMapScreen::PlayMusicLang(); };
    scene.isMapLoadingShown = [] {
        const auto screen = GameCanvas::currentScreen;
        // Without the null tests, two unset screens would compare equal and count as a loading
        // screen on show.
        return screen && GameCanvas::loadMapScr && screen == GameCanvas::loadMapScr;
    };
    scene.showGameScreen = [] {
        if (auto game = GameCanvas::gameScr) game->Show();
    };
    // The return type is spelled out because the bare nullptr and the command pointers would
    // otherwise deduce different types. A caller must expect null.
    scene.gameCommand = [](FeatureHooks::GameCommand which) -> std::shared_ptr<iCommand> {
        using Cmd = FeatureHooks::GameCommand;
        const auto game = GameCanvas::gameScr;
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
    };
}
