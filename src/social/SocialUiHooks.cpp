#include "social/SocialUiHooks.h"

#include "account/MainHelp.h"

#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "ui/FeatureHooks.h"
#include "ui/TField.h"
#include "ui/text/T.h"
#include "net/GlobalService.h"
#include "world/MainObject.h"

namespace {

// A chat line over the own head also goes to the server tab, under the own name.
class ServerTabLog : public GlobalService::ChatLog {
public:
    void ownLineSent(const std::string& text) override {
        const auto chat = GameCanvas::chatTabScr;
        if (!chat) return;
        const std::string name = GameScreen::player ? GameScreen::player->name : "";
        chat->addNewChat(T::tabServer, "", name + ": " + text, ChatDetail::TYPE_SERVER, false);
    }
};

// The tutorial's lines go to the tab it names.
class TutorialChat : public MainHelp::ChatWindow {
public:
    void addLine(const std::string& tab, const std::string& text) override {
        if (const auto chat = GameCanvas::chatTabScr) chat->addNewChat(tab, "", text, ChatDetail::TYPE_CHAT, false);
    }
};

}  // namespace

void installSocialUiHooks() {
    GlobalService::chatLog.fill(std::make_shared<ServerTabLog>());
    MainHelp::chatWindow.fill(std::make_shared<TutorialChat>());
    auto& social = FeatureHooks::social;
    social.newMark = [] { return MainEvent::imgNew; };
    social.closeChatInput = []() -> std::optional<bool> {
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
    };
    social.saveSpamFilter = [] { MsgSpamSetup::saveClose(); };
}
