#include "social/SocialHooks.h"

#include <memory>
#include <optional>
#include <string>

#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMapScreen.h"
#include "scene/MainHelp.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/ListDungeon.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "social/PvPScreen.h"
#include "social/SocialPictures.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

class InboxMark final : public iCommand::NewMark {
public:
    std::shared_ptr<mImage> picture() override {
        SocialPictures::gI().need();
        return MainEvent::imgNew;
    }
};

class ChatWindowsOfSocial final : public TField::ChatWindows {
public:
    std::optional<bool> closeChatInput() override {
        const auto screen = GameCanvas::currentScreen;
        if (!screen) return std::nullopt;
        // The chat window sends the line under the own player's name.
        if (GameCanvas::chatTabScr && screen == GameCanvas::chatTabScr) {
            auto tab = GameCanvas::chatTabScr->tabCur;
            if (tab && tab->tfchat) tab->addStartChat(GameScreen::player ? GameScreen::player->name : "");
            return true;
        }
        // The crew window sends the line as a crew chat and leaves the field to the caller.
        if (GameCanvas::ClanScr && screen == GameCanvas::ClanScr) {
            auto tab = GameCanvas::ClanScr->tabCur;
            if (tab && tab->tfchat) tab->sendChat();
            return false;
        }
        return std::nullopt;
    }
};

class SpamFilterOfSocial final : public MsgDialog::SpamFilter {
public:
    void save() override { MsgSpamSetup::saveClose(); }
};

class CrewNewsOfSocial final : public Interface_Game::CrewNews {
public:
    bool hasNews() override { return Clan_Screen::isNew; }
    void recount() override { Clan_Screen::setNewEventCLan(); }
};

// A chat line over the own head also goes to the server tab, under the own name.
class ServerTabLog final : public GlobalService::ChatLog {
public:
    void ownLineSent(const std::string& text) override {
        const auto chat = GameCanvas::chatTabScr;
        if (!chat) return;
        const std::string name = GameScreen::player ? GameScreen::player->name : "";
        chat->addNewChat(T::tabServer, "", name + ": " + text, ChatDetail::TYPE_SERVER, false);
    }
};

// The tutorial's lines go to the tab it names.
class TutorialChat final : public MainHelp::ChatWindow {
public:
    void addLine(const std::string& tab, const std::string& text) override {
        if (const auto chat = GameCanvas::chatTabScr) chat->addNewChat(tab, "", text, ChatDetail::TYPE_CHAT, false);
    }
};

// The lists opened on one map are built again on the next.
class MapScreensOfSocial final : public LoadMapScreen::KeptScreens {
public:
    void dropOnMapChange() override {
        PartyScreen::instance = nullptr;
        PlayerListServer::instance = nullptr;
        PvPScreen::instance = nullptr;
        ListDungeon::instance = nullptr;
    }
};

}  // namespace

void fillSocialHooks() {
    iCommand::newMark.fill(std::make_shared<InboxMark>());
    TField::chatWindows.fill(std::make_shared<ChatWindowsOfSocial>());
    MsgDialog::spamFilter.fill(std::make_shared<SpamFilterOfSocial>());
    Interface_Game::crewNews.fill(std::make_shared<CrewNewsOfSocial>());
    GlobalService::chatLog.fill(std::make_shared<ServerTabLog>());
    MainHelp::chatWindow.fill(std::make_shared<TutorialChat>());
    LoadMapScreen::socialScreens.fill(std::make_shared<MapScreensOfSocial>());
}
