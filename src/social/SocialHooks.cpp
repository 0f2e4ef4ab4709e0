#include "social/SocialHooks.h"

#include <memory>
#include <optional>
#include <string>

#include "net/GlobalService.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/MainHelp.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "social/SocialPictures.h"
#include "ui/CanvasScreens.h"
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
        const auto screen = CanvasScreens::currentScreen;
        if (!screen) return std::nullopt;
        // The chat window sends the line under the own player's name.
        if (CanvasScreens::chatTabScr && screen == CanvasScreens::chatTabScr) {
            auto tab = CanvasScreens::chatTabScr->tabCur;
            if (tab && tab->tfchat) tab->addStartChat(GameScreenState::player ? GameScreenState::player->name : "");
            return true;
        }
        // The crew window sends the line as a crew chat and leaves the field to the caller.
        if (CanvasScreens::ClanScr && screen == CanvasScreens::ClanScr) {
            auto tab = CanvasScreens::ClanScr->tabCur;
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
        const auto chat = CanvasScreens::chatTabScr;
        if (!chat) return;
        const std::string name = GameScreenState::player ? GameScreenState::player->name : "";
        chat->addNewChat(T::tabServer, "", name + ": " + text, ChatDetail::TYPE_SERVER, false);
    }
};

// The tutorial's lines go to the tab it names.
class TutorialChat final : public MainHelp::ChatWindow {
public:
    void addLine(const std::string& tab, const std::string& text) override {
        if (const auto chat = CanvasScreens::chatTabScr) chat->addNewChat(tab, "", text, ChatDetail::TYPE_CHAT, false);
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
}
