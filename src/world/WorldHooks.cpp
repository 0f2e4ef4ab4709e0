/*
 * Lets the chat line, menus, tabs, dialogs, quick menu and message reader reach the player and the
 * map's objects through interfaces those classes declare. The adapters hold no state: they look up
 * the player, the objects or Player's statics at the moment of the call, so a changed or absent
 * player needs no new hook. fillWorldHooks puts one instance of each into its slot.
 */
#include "world/WorldHooks.h"

#include <memory>
#include <optional>
#include <string>

#include "items/MainQuest.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreenState.h"
#include "social/MainClan.h"
#include "ui/ChatTextField.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/QuickMenu.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/WorldMessages.h"

namespace {

void resetOwnAction() {
    if (auto player = GameScreenState::player) player->resetAction();
}

class OwnBubbleOfWorld final : public ChatTextField::OwnBubble {
public:
    // Returns the player's hair value, or -1 when there is no player and so no text was set.
    int show(const std::string& text) override {
        auto player = GameScreenState::player;
        if (!player) return -1;
        player->strChatPopup = text;
        return static_cast<int>(player->hair);
    }
};

class MenuWorld final : public Menu::WorldObjects {
public:
    // The leading :: reaches the free function above; without it the method would call itself
    // without end.
    void resetOwnAction() override { ::resetOwnAction(); }
    std::optional<std::string> objectName(int id, int8_t kind) override {
        auto object = MainObject::get_Object(id, kind);
        if (!object) return std::nullopt;
        return object->name;
    }
};

class TabPlayer final : public MainTab::OwnPlayer {
public:
    MainTab::Purse purse() override {
        MainTab::Purse purse;
        // Coins come from a static, so they are filled even without a player; hasPlayer and
        // hasCrew tell whether the other amounts were set.
        purse.coins = Player::coinTest;
        if (const auto& player = GameScreenState::player) {
            purse.hasPlayer = true;
            purse.gem = player->gem;
            purse.vnd = player->vnd;
            purse.charms = player->bua;
            purse.topUp = player->diemNap;
            if (const auto& clan = player->clan) {
                purse.hasCrew = true;
                purse.crewGold = clan->goldcoinClan;
                purse.crewRubi = clan->rubiClan;
            }
        }
        return purse;
    }
    int fullSetOf(const std::shared_ptr<MainObject>& wearer) override { return wearer ? wearer->indexFullSet : 0; }
};

class DialogPlayer final : public MsgDialog::OwnPlayer {
public:
    void resetOwnAction() override { ::resetOwnAction(); }
    // 6 is the value WorldMessages::DonotAutoReconnect stores.
    bool autoReconnectOff() override { return Player::StepAutoRe == 6; }
    bool questTalkAfterGift() override {
        const auto& next = Player::questMainNew;
        return next && next->idNPC == Player::idNPCQuestCur;
    }
    void startQuestTalkAfterGift() override {
        // This copy of the pointer keeps the quest alive through beginQuest, even if
        // Player::questMainNew is replaced meanwhile.
        const auto next = Player::questMainNew;
        if (!next) return;
        next->beginQuest(next->idNPC);
        // Ends the match that questTalkAfterGift tests for, so the talk is not started a second
        // time.
        Player::idNPCQuestCur = -1;
    }
};

class PartyOfWorld final : public QuickMenu::Party {
public:
    bool inParty() override { return Player::vecParty.size() > 0; }
};

class HelpPagesOfWorld final : public ReadMessenge::HelpPages {
public:
    void next(int idNpc) override { WorldMessages::nextHelpPage(idNpc); }
};

}  // namespace

void fillWorldHooks() {
    ChatTextField::ownBubble.fill(std::make_shared<OwnBubbleOfWorld>());
    Menu::worldObjects.fill(std::make_shared<MenuWorld>());
    MainTab::ownPlayer.fill(std::make_shared<TabPlayer>());
    MsgDialog::ownPlayer.fill(std::make_shared<DialogPlayer>());
    QuickMenu::party.fill(std::make_shared<PartyOfWorld>());
    ReadMessenge::helpPages.fill(std::make_shared<HelpPagesOfWorld>());
}
