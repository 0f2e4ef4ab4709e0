/*
 * Builds the menus shown when the player talks to an NPC or interacts with another player, and
 * carries out the NPC entries that are chosen. NPC entries travel through one shared listener,
 * which holds a weak reference to the current NPC and forwards the chosen index to its
 * commandPointer. Entries for another player go to the game screen instead, with that player
 * stored beforehand as partner and focus. Quest entries and the quest marker are both worked out
 * from Player::vecQuest by matching NPC ids.
 */
#include <memory>

#include "base/mVector.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "items/ItemRequests.h"
#include "items/MainQuest.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreen.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using CommandList = mVector<std::shared_ptr<iCommand>>;

// Command indexes of the game screen's other-player entries.
constexpr int kCmdGiaotiepServer = 52;
constexpr int kCmdInfoPlayer = 28;
constexpr int kCmdTangRuby = 58;
constexpr int kCmdInviteParty = 11;
constexpr int kCmdChatPlayer = 15;
constexpr int kCmdAddFriend = 20;
constexpr int kCmdFight = 26;
constexpr int kCmdInviteTrade = 35;
constexpr int kCmdMoiVaoClan = 41;
constexpr int kCmdXinVaoClan = 42;
constexpr int kCmdBaisu = 64;

// The talk box's entries report here rather than to the NPC itself: the map may drop the NPC
// while its box is still open, and an entry chosen then must find nothing instead of a freed
// object.
class TalkListener : public AvMain {
public:
    static TalkListener& gI() {
        static TalkListener listener;
        return listener;
    }
    // A single listener serves every talk, so each opening must set this again; the last NPC
    // assigned receives the choice.
    std::weak_ptr<MainObject> target;
    void commandPointer(int index, int subIndex) override {
        // The locked pointer keeps the NPC alive until its handler returns, even if the map drops
        // it meanwhile.
        if (auto obj = target.lock()) obj->commandPointer(index, subIndex);
    }
};

std::shared_ptr<Menu> spareMenu() {
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    return CanvasScreens::menu;
}

}  // namespace

void MainObject::GiaotiepNPC() {
    auto& listener = TalkListener::gI();
    // shared_from_this needs an object already owned by a shared_ptr, so this can't be called on a
    // stack object or from a constructor.
    listener.target = std::static_pointer_cast<MainObject>(shared_from_this());
    auto cmds = std::make_shared<CommandList>();
    cmds->addElement(std::make_shared<iCommand>(nameGiaotiep, 2, &listener));
    // Index 0 opens the quest list and index 2 asks for the shop; both are cases of
    // commandPointer.
    if (!getListQuestNPC().empty()) cmds->addElement(std::make_shared<iCommand>(T::quest, 0, &listener));
    spareMenu()->startAt_NPC(cmds, chatNPC, ID, typeObject, false, 0, false);
}

void MainObject::GiaotiepOtherPlayer() {
    // The menu's entries act on the interaction partner: this player, as the map holds it.
    for (const auto& obj : GameScreenState::vecPlayers) {
        if (obj.get() == this) GameScreen::objGiaotiep = obj;
    }
    GameScreenState::objFocus = GameScreen::objGiaotiep;
    AvMain* screen = CanvasScreens::gameScr.get();
    auto cmds = std::make_shared<CommandList>();
    const auto add = [&](const std::string& caption, int index) {
        cmds->addElement(std::make_shared<iCommand>(caption, index, screen));
    };
    // A negative id leaves this entry out.
    if (ReadMessenge::ID_GiaoTiep_Server >= 0) add(ReadMessenge::Str_GiaoTiep_Server, kCmdGiaotiepServer);
    add(T::info, kCmdInfoPlayer);
    if (MotherCanvas::language == 0) add(T::tangRuby, kCmdTangRuby);
    add(T::cmdloimoiParty, kCmdInviteParty);
    add(T::TroChuyen, kCmdChatPlayer);
    add(T::addFriend, kCmdAddFriend);
    add(T::fight, kCmdFight);
    add(T::trade, kCmdInviteTrade);
    // The two clan entries exclude each other: with a clan only on our side the invitation
    // appears, only on theirs the request to join, and with both or neither no clan entry.
    const bool ownCrew = GameScreenState::player && GameScreenState::player->clan;
    if (!clan && ownCrew) add(T::moivaoclan, kCmdMoiVaoClan);
    if (clan && !ownCrew) add(T::xinvaoclan, kCmdXinVaoClan);
    add(T::baisu, kCmdBaisu);
    spareMenu()->startAt(cmds, 2, T::Giaotiep);
}

void MainObject::askShopNPC() const {
    // The position goes first: the server judges the distance to the NPC by it.
    if (const auto& own = GameScreenState::player) {
        ItemRequests::shop_NPC(ID, own->x, own->y);
    } else {
        ItemRequests::shop_NPC(ID);
    }
}

// Keeps the order of vecQuest and matches either NPC id, so a quest can be listed at two NPCs.
std::vector<std::shared_ptr<MainQuest>> MainObject::getListQuestNPC() const {
    std::vector<std::shared_ptr<MainQuest>> out;
    if (!Player::vecQuest) return out;
    for (const auto& q : *Player::vecQuest) {
        if (q && (q->idNPC == ID || q->idNPC_Sub == ID)) out.push_back(q);
    }
    return out;
}

// The result doesn't depend on quest order: 3 beats 1, 1 beats 2, and 0 means no match. RUNNING
// then OFFERED gives 2, then 1; in the reverse order the 1 stays, because 2 is only written over
// 0.
void MainObject::setTypeQuest() {
    typeQuest = 0;
    if (!Player::vecQuest) return;
    for (const auto& q : *Player::vecQuest) {
        if (!q) continue;
        if (q->idNPC == ID) {
            if (q->statusQuest == QuestView::FINISHED) {
                typeQuest = 3;
                return;
            }
            if (q->statusQuest == QuestView::OFFERED)
                typeQuest = 1;
            else if (q->statusQuest == QuestView::RUNNING && typeQuest == 0)
                typeQuest = 2;
        } else if (q->idNPC_Sub == ID && typeQuest == 0) {
            // The secondary NPC gets 2 whatever the quest's status, even FINISHED.
            typeQuest = 2;
        }
    }
}

namespace {

void closeTalk() {
    if (!CanvasScreens::menuCur) return;
    CanvasScreens::menuCur->runText.reset();
    CanvasScreens::menuCur->isShowMenu = false;
}

}  // namespace

void MainObject::commandPointer(int index, int subIndex) {
    switch (index) {
        case 0: {
            const auto quests = getListQuestNPC();
            // A finished quest is handed in at once, without a list.
            for (const auto& q : quests) {
                if (q->statusQuest == QuestView::FINISHED) {
                    // Closing comes before beginQuest, so a menu that call might open isn't hidden
                    // again here.
                    closeTalk();
                    q->beginQuest(ID);
                    return;
                }
            }
            auto& listener = TalkListener::gI();
            listener.target = std::static_pointer_cast<MainObject>(shared_from_this());
            auto cmds = std::make_shared<CommandList>();
            for (const auto& q : quests) {
                const std::string caption = q->name + (q->typeMainSub == QuestView::MAIN ? q->getMainSub() : "");
                // The quest's ID travels as the sub-index and comes back in case 1, which looks
                // the quest up again and does nothing if it has gone.
                auto cmd = std::make_shared<iCommand>(caption, 1, q->ID, &listener);
                // Only the quest's main NPC gets the icon; its third argument is the status
                // shifted by one, so status 0 passes 1.
                if (q->idNPC == ID) cmd->setFraCaption(AvMain::fraQuest, 1, q->statusQuest + 1, 3);
                cmds->addElement(cmd);
            }
            spareMenu()->startAt(cmds, 2, T::quest);
            break;
        }
        case 1:
            if (Player::vecQuest) {
                if (auto q = MainQuest::getQuest(subIndex, *Player::vecQuest)) q->beginQuest(ID);
            }
            break;
        case 2:
        case 3:
            askShopNPC();
            if (CanvasScreens::menuCur) CanvasScreens::menuCur->isShowMenu = false;
            break;
        case 4:
        case 5: ItemRequests::EventMoon(ID, 2); break;
        default: break;
    }
}
