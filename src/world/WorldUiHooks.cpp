/*
 * Fills FeatureHooks::world with lambdas that capture nothing and look up the player, quest and
 * map objects when called. They can therefore be installed before a player exists, and those that
 * use the player check for its absence.
 */
#include "world/WorldUiHooks.h"

#include "items/MainQuest.h"
#include "scene/GameScreen.h"
#include "social/MainClan.h"
#include "ui/FeatureHooks.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "ui/GameCanvas.h"

void installWorldUiHooks() {
    auto& world = FeatureHooks::world;
    world.resetOwnAction = [] {
        if (auto player = GameScreen::player) player->resetAction();
    };
    world.ownName = [] { return GameScreen::player ? GameScreen::player->name : std::string(); };
    world.showOwnBubble = [](const std::string& text) {
        auto player = GameScreen::player;
        if (!player) return -1;
        player->strChatPopup = text;
        return static_cast<int>(player->hair);
    };
    world.autoReconnectOff = [] { return Player::StepAutoRe == 6; };
    world.inParty = [] { return Player::vecParty.size() > 0; };
    // nullopt marks an object that was not found, which an empty name could not do.
    world.objectName = [](int id, int8_t kind) -> std::optional<std::string> {
        auto object = MainObject::get_Object(id, kind);
        if (!object) return std::nullopt;
        return object->name;
    };
    world.fullSetOf = [](const std::shared_ptr<MainObject>& wearer) { return wearer ? wearer->indexFullSet : 0; };
    // Coins come from a static and are filled even without a player; hasPlayer and hasCrew tell
    // whether the other amounts were read.
    world.purse = [] {
        FeatureHooks::Purse purse;
        purse.coins = Player::coinTest;
        if (const auto& player = GameScreen::player) {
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
    };
    world.questTalkAfterGift = [] {
        const auto& next = Player::questMainNew;
        return next && next->idNPC == Player::idNPCQuestCur;
    };
    world.startQuestTalkAfterGift = [] {
        // A copy, so next keeps pointing to the same quest if beginQuest replaces
        // Player::questMainNew.
        const auto next = Player::questMainNew;
        if (!next) return;
        next->beginQuest(next->idNPC);
        // Cleared last, so it overrides anything beginQuest stores there.
        Player::idNPCQuestCur = -1;
    };
}
