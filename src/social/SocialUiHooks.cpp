#include "social/SocialUiHooks.h"

#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "ui/FeatureHooks.h"
#include "ui/TField.h"
#include "world/MainObject.h"

void installSocialUiHooks() {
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
