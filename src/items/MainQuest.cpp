/*
 * Runs the client side of a quest: its talk with an NPC, its progress text and the local counting
 * of kills and pick-ups. A talk starts in beginQuest and goes through commandPointer to nextStep,
 * which shows one script step with the command made by setCmd. Pressing that command returns
 * through QuestTalkListener to commandPointer, until the last step asks the server to accept or
 * hand in the quest. The counters work on the running quests in Player::vecQuest, and the table of
 * quest-item names is loaded separately.
 */
#include "items/MainQuest.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/ByteArrayInputStream.h"
#include "base/DataInputStream.h"
#include "items/DataQuest.h"
#include "net/GlobalService.h"
#include "scene/GameScreenState.h"
#include "scene/LoadMap.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/RunWord.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"
#include "world/Player.h"
#include "world/TableBlob.h"

std::string MainQuest::getMainSub() const {
    switch (typeMainSub) {
        case MAIN: return T::main;
        case REPEAT: return T::replay;
        case CLAN: return T::Qclan;
        default: return T::sub;
    }
}

// Only kill and collect goals are listed, so a quest without either gives an empty text. A
// finished quest writes its completion lines once, at the first such goal, and stops there.
std::string MainQuest::progressText() {
    std::string text;
    const bool mainOrSide = typeMainSub == MAIN || typeMainSub == SUB;
    bool first = true;
    for (const auto& goal : vecTypeQuest) {
        if (!goal || (goal->typeQuest != DataQuest::KILL && goal->typeQuest != DataQuest::COLLECT)) continue;
        if (statusQuest == FINISHED) {
            text += "\n " + T::daHoanthanh + "\n " + T::traNvtai + strNPC_Map;
            break;
        }
        // The heading goes in front of the first listed goal only, and the map name is added just
        // for main and side quests.
        if (first) {
            if (mainOrSide) text += "(" + LoadMap::getNameMap(idMapHelp) + ")";
            text += "\n " + T::mucdoHoanthanh;
            first = false;
        }
        // The name is looked up again on each call while it is still empty, so a catalogue that
        // loads late is picked up the next time the text is built.
        if (goal->typeQuest == DataQuest::KILL && goal->nameItem.empty()) nameKillGoal(*goal);
        text += "\n  " + goal->nameItem + ": " + std::to_string(goal->numCur) + "/" + std::to_string(goal->numMax);
    }
    return text;
}

MainQuest::MainQuest(int16_t id) { ID = id; }

void MainQuest::nameKillGoal(DataQuest& goal) {
    if (goal.typeQuest == DataQuest::KILL) goal.nameItem = MainMonster::getCatalogyMonster(goal.IDItem)->name;
}

namespace {

// Talk commands report here rather than to the quest: a quest message may replace the quest
// while its talk box is open, and a command chosen then must find nothing.
class QuestTalkListener : public AvMain {
public:
    // One static instance serves every talk command, because a command is given the listener's raw
    // address and the listener must outlive it.
    static QuestTalkListener& gI() {
        static QuestTalkListener listener;
        return listener;
    }
    std::weak_ptr<MainQuest> quest;
    void commandPointer(int index, int subIndex) override {
        // The locked pointer also keeps the quest alive until the call returns, even if handling
        // the command drops it from the list.
        if (auto q = quest.lock()) q->commandPointer(index, subIndex);
    }
};

std::shared_ptr<Menu> talkMenu() {
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    return CanvasScreens::menu;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

}  // namespace

// The result has at least one step: "a>b" gives "a" and "b", "a>" gives "a" and an empty step, and
// an empty script gives a single empty step.
std::vector<std::string> MainQuest::splitTalk(const std::string& script) {
    std::vector<std::string> steps;
    size_t from = 0;
    for (;;) {
        const size_t at = script.find('>', from);
        if (at == std::string::npos) {
            steps.push_back(script.substr(from));
            return steps;
        }
        steps.push_back(script.substr(from, at - from));
        from = at + 1;
    }
}

bool MainQuest::isPlayerStep(const std::string& step) {
    const std::string t = trimmed(step);
    return !t.empty() && t[0] == '0';
}

// Only an offered main quest can be refused. With lvRequest 10, level 9 is refused and level 10
// passes; without a player the level counts as 0.
bool MainQuest::levelAllows() const {
    const int level = GameScreenState::player ? GameScreenState::player->Lv : 0;
    return statusQuest != OFFERED || level >= lvRequest || typeMainSub != MAIN;
}

std::shared_ptr<MainQuest> MainQuest::getQuest(int id) {
    return Player::vecQuest ? getQuest(id, *Player::vecQuest) : nullptr;
}

// The quest's own NPC opens the talk for an offered or finished quest, but only shows the reminder
// while it is running. The second NPC shows the reminder, and only once the quest is finished.
void MainQuest::beginQuest(int idNpc) {
    step = 0;
    if (idNpc == idNPC) {
        if (statusQuest == OFFERED || statusQuest == FINISHED) {
            // With step just set to 0, the typing check under CMD_NEXT does not apply, so this
            // call goes straight on to the first step.
            commandPointer(CMD_NEXT, 0);
        } else if (statusQuest == RUNNING) {
            if (auto npc = MainObject::get_Object(idNPC, MainObject::CAT_NPC)) npc->strChatPopup = strNhacNho;
        }
    } else if (idNpc == idNPC_Sub && statusQuest == FINISHED) {
        if (auto npc = MainObject::get_Object(idNPC_Sub, MainObject::CAT_NPC)) npc->strChatPopup = strNhacNho;
    }
}

void MainQuest::nextStep() {
    const auto npc = MainObject::get_Object(idNPC, MainObject::CAT_NPC);
    if (!npc) return;
    // The steps are split once and then reused. A player below the required level gets a single
    // line naming that level in place of the script.
    if (!mstrTalk) {
        const std::string script = levelAllows() ? strTalk : T::strQuestDe + std::to_string(lvRequest) + ".";
        mstrTalk = std::make_shared<std::vector<std::string>>(splitTalk(script));
    }
    if (step < 0 || static_cast<size_t>(step) >= mstrTalk->size()) return;
    const std::string& current = (*mstrTalk)[static_cast<size_t>(step)];
    // The first character marks the speaker and is not shown: "0Hello" becomes "Hello". An empty
    // step is handled apart, because substr(1) on an empty string throws.
    const std::string words = current.empty() ? "" : current.substr(1);
    int speaker = idNPC;
    int8_t kind = MainObject::CAT_NPC;
    if (isPlayerStep(current)) {
        npc->chat = nullptr;
        if (GameScreenState::player) {
            GameScreenState::player->chat = nullptr;
            speaker = GameScreenState::player->ID;
        }
        kind = MainObject::CAT_PLAYER;
    } else if (GameScreenState::player) {
        GameScreenState::player->chat = nullptr;
    }
    auto cmds = std::make_shared<mVector<std::shared_ptr<iCommand>>>();
    // setCmd reads step as the index of the line being shown, so it has to run before the
    // increment below.
    cmds->addElement(setCmd());
    talkMenu()->startAt_NPC_Quest(cmds, words, speaker, kind, true, 0);
    ++step;
}

// Points the shared listener at this quest, so commands from an earlier talk would now reach this
// one too. The quest must be owned by a shared_ptr for shared_from_this to work.
std::shared_ptr<iCommand> MainQuest::setCmd() {
    auto& listener = QuestTalkListener::gI();
    listener.quest = std::dynamic_pointer_cast<MainQuest>(shared_from_this());
    // With three steps, indexes 0 and 1 carry CMD_NEXT, and index 2 carries CMD_RETURN for a
    // finished quest or CMD_ACCEPT otherwise.
    const bool more = mstrTalk && static_cast<size_t>(step) + 1 < mstrTalk->size();
    const int index = more ? CMD_NEXT : (statusQuest == FINISHED ? CMD_RETURN : CMD_ACCEPT);
    return std::make_shared<iCommand>(T::next + " >>", index, &listener);
}

void MainQuest::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        case CMD_NEXT: {
            const auto& menu = CanvasScreens::menuCur;
            // The first press only completes the words still being typed.
            if (step > 0 && menu && menu->runText && !menu->runText->nextDlgStep()) return;
            nextStep();
            break;
        }
        case CMD_ACCEPT:
            if (CanvasScreens::menuCur) CanvasScreens::menuCur->doCloseMenu();
            // The level is checked again at the end of the talk: a player below it has the dialog
            // closed and nothing is sent to the server.
            if (levelAllows()) {
                GlobalService::quest(1, ID);
                CanvasScreens::end_Dialog();
                CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, false);
            } else {
                CanvasScreens::end_Dialog();
            }
            break;
        case CMD_RETURN:
            if (CanvasScreens::menuCur) CanvasScreens::menuCur->doCloseMenu();
            GlobalService::quest(4, ID);
            CanvasScreens::end_Dialog();
            CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, false);
            Player::idNPCQuestCur = static_cast<int16_t>(idNPC);
            break;
        default: break;
    }
}

namespace {

// The first collect objective of that item still short of its count; null when none.
std::shared_ptr<DataQuest> openCollect(const MainQuest& quest, int idItem) {
    for (const auto& goal : quest.vecTypeQuest) {
        if (goal && goal->typeQuest == DataQuest::COLLECT && goal->IDItem == idItem && goal->numCur < goal->numMax) {
            return goal;
        }
    }
    return nullptr;
}

}  // namespace

// Picks one running quest with an open goal for the item. A later match replaces the chosen quest
// unless its typeMainSub is larger, so among equals the later one wins, and choosing a side quest
// ends the search. Only the first open goal in that quest then gains one.
void MainQuest::updateDataQuestGetPotion(int idItem) {
    if (!Player::vecQuest) return;
    std::shared_ptr<MainQuest> chosen;
    for (const auto& quest : *Player::vecQuest) {
        if (!quest || quest->statusQuest != RUNNING) continue;
        if (chosen && quest->typeMainSub > chosen->typeMainSub) continue;
        if (!openCollect(*quest, idItem)) continue;
        chosen = quest;
        if (quest->typeMainSub == SUB) break;
    }
    if (!chosen) return;
    if (const auto goal = openCollect(*chosen, idItem)) ++goal->numCur;
}

std::shared_ptr<MainQuest> MainQuest::getQuest(int id, const mVector<std::shared_ptr<MainQuest>>& list) {
    for (const auto& q : list) {
        if (q && q->ID == id) return q;
    }
    return nullptr;
}

namespace {

// A goal that has reached its count no longer matches, which keeps numCur from passing numMax and
// lets the kill go to another quest.
bool isOpenKill(const DataQuest& goal, int templateId) {
    return goal.typeQuest == DataQuest::KILL && goal.IDItem == templateId && goal.numCur < goal.numMax;
}

}  // namespace

// Goals name a monster by its template, while the caller passes its map id. The monster must
// therefore still be found on the map; otherwise nothing is counted.
void MainQuest::updateDataQuestKillMon(int16_t monsterId) {
    const auto monster =
        std::dynamic_pointer_cast<MainMonster>(MainObject::get_Object(monsterId, MainObject::CAT_MONSTER));
    if (!monster || !Player::vecQuest) return;
    const int templateId = monster->idCatMonster;
    std::shared_ptr<MainQuest> chosen;
    for (const auto& q : *Player::vecQuest) {
        if (!q || q->statusQuest != RUNNING) continue;
        const bool match = std::any_of(q->vecTypeQuest.begin(), q->vecTypeQuest.end(),
                                       [&](const auto& goal) { return goal && isOpenKill(*goal, templateId); });
        if (!match) continue;
        chosen = q;
        if (q->typeMainSub == SUB) break;
    }
    if (!chosen) return;
    // Unlike a pick-up, a kill raises each open goal for the template within the chosen quest:
    // goals at 1/5 and 4/5 become 2/5 and 5/5.
    for (const auto& goal : chosen->vecTypeQuest) {
        if (goal && isOpenKill(*goal, templateId)) ++goal->numCur;
    }
}

sbyteArray MainQuest::dataNamePotionQuest;

void MainQuest::LoadNamePotionQuest(DataInputStream* dis, bool isSave) {
    if (!dis) {
        DataQuest::isAskNameItemQuest = true;
        GlobalService::get_DATA(GlobalService::DATA_NAME_POTION_QUEST);
        return;
    }
    // The names are read before the version is taken: a table cut short must not leave a
    // version behind that names it.
    sbyteArray all = newSbyteArray(static_cast<size_t>(std::max(0, dis->available())));
    if (!all->empty()) dis->read(all);
    DataInputStream in{ByteArrayInputStream(all)};
    const int n = in.r.checkCount(in.readShort(), 2, "quest-item names");
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) names.push_back(in.readUTF());
    // After the names exactly two bytes must be left, the version. Any other length throws here,
    // before the held table or the names in use have been changed.
    if (in.available() != 2) throw std::runtime_error("quest-item names do not end in their version");
    // The first stream has been read up to the version, so the same bytes are opened again from
    // the start.
    DataInputStream framed{ByteArrayInputStream(all)};
    dataNamePotionQuest =
        TableBlob::readVersionLast(framed, isSave, GlobalService::VerNamePotionQuest, "VerdataNamePotionquest");
    // The new names are put in use last, so an exception in any step above leaves the earlier
    // names in place.
    DataQuest::setNameItemQuest(std::move(names));
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainQuest::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    dataNamePotionQuest = {};
}

CORVESSA_STATIC_RESET(MainQuest);
