/*
 * Gives lower layers their social behaviour without those layers naming the social screens. Each
 * class implements an interface that a lower class declares, and fillSocialHooks puts one object
 * of each into the matching slot. The objects hold no state: every call looks up the current
 * screens, the player or the crew flag afresh.
 */
#include "social/SocialHooks.h"

#include <memory>
#include <optional>
#include <string>

#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "social/SocialPictures.h"
#include "ui/CanvasScreens.h"
#include "ui/ChatLines.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

class InboxMark final : public iCommand::NewMark {
public:
    // need() comes first because SocialPictures::load is what fills imgNew.
    std::shared_ptr<mImage> picture() override {
        SocialPictures::gI().need();
        return MainEvent::imgNew;
    }
};

class ChatWindowsOfSocial final : public TField::ChatWindows {
public:
    // The result has three meanings: true when the chat window took the input, false when the crew
    // window did but the caller still has the field to deal with, and nothing when neither window
    // is current.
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

// Every line the folders below write for the chat window.
class ChatWindowLines final : public ChatLines::Window {
public:
    bool canOpen() override {
        const auto chat = CanvasScreens::chatTabScr;
        // Opening makes no sense when the chat window is already current. The cast brings both
        // pointers to the same base type for the comparison.
        return chat && std::static_pointer_cast<MainScreen>(chat) != CanvasScreens::currentScreen;
    }
    void addLine(const std::string& tab, const std::string& text, ChatLines::Kind kind, int colour) override {
        const auto chat = CanvasScreens::chatTabScr;
        // Without a chat window the line is dropped, not kept for later.
        if (!chat) return;
        // A line of the tab's own colour takes the window's overridable form.
        const auto post = [&](int8_t type) {
            // A negative colour means none was given; 0 counts as a real colour and is passed on.
            if (colour < 0) {
                chat->addNewChat(tab, "", text, type, false);
            } else {
                chat->addNewChat(tab, "", text, type, false, colour);
            }
        };
        switch (kind) {
            case ChatLines::Kind::Chat: post(ChatDetail::TYPE_CHAT); break;
            case ChatLines::Kind::Notice: post(ChatDetail::TYPE_SERVER); break;
            case ChatLines::Kind::OwnSaid: {
                // The name becomes part of the text, so "hello" from Ann is stored as "Ann:
                // hello". The colour argument is not used for this kind.
                const std::string name = GameScreenState::player ? GameScreenState::player->name : "";
                chat->addNewChat(tab, "", name + ": " + text, ChatDetail::TYPE_SERVER, false);
                break;
            }
            // Only the tab matters here; the text is not added.
            case ChatLines::Kind::Conversation: chat->openConversation(tab, CanvasScreens::currentScreen); break;
        }
    }
};

}  // namespace

void fillSocialHooks() {
    iCommand::newMark.fill(std::make_shared<InboxMark>());
    TField::chatWindows.fill(std::make_shared<ChatWindowsOfSocial>());
    MsgDialog::spamFilter.fill(std::make_shared<SpamFilterOfSocial>());
    Interface_Game::crewNews.fill(std::make_shared<CrewNewsOfSocial>());
    ChatLines::window.fill(std::make_shared<ChatWindowLines>());
}
