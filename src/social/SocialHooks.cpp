#include "social/SocialHooks.h"

#include <memory>
#include <optional>

#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"

namespace {

class InboxMark final : public iCommand::NewMark {
public:
    std::shared_ptr<mImage> picture() override { return MainEvent::imgNew; }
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
};

}  // namespace

void fillSocialHooks() {
    iCommand::newMark.fill(std::make_shared<InboxMark>());
    TField::chatWindows.fill(std::make_shared<ChatWindowsOfSocial>());
    MsgDialog::spamFilter.fill(std::make_shared<SpamFilterOfSocial>());
    Interface_Game::crewNews.fill(std::make_shared<CrewNewsOfSocial>());
}
