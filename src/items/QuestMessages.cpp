/*
 * Turns the server's quest messages into MainQuest records and keeps Player::vecQuest in step with
 * them. List_Quest reads an operation byte, builds the records through readQuest, changes the
 * shared list, and then has afterQuestChange derive the NPC marks and the tab marker from it. The
 * order matters: records are complete before an old entry is removed, and the marks are set last.
 * NumItemQuest stands apart, as it only shows a line of text and leaves the stored goals as they
 * are.
 */
#include "items/QuestMessages.h"

#include <string>
#include <utility>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "engine/mFont.h"
#include "items/DataQuest.h"
#include "items/MainQuest.h"
#include "items/TabQuest.h"
#include "net/Cmd_Message.h"
#include "net/Message.h"
#include "platform/EngineLog.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/CanvasScreens.h"
#include "ui/MsgDialog.h"
#include "ui/text/T.h"
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using QuestList = mVector<std::shared_ptr<MainQuest>>;

// The one objective of a new or finished quest: its kind only.
std::shared_ptr<DataQuest> kindOnly(myReader& dis) { return std::make_shared<DataQuest>(dis.readByte()); }

// Only kill and collect goals carry the three numbers after their kind byte. For other kinds
// nothing more is read, so the reader stands at the next goal.
std::shared_ptr<DataQuest> readGoal(myReader& dis) {
    auto goal = std::make_shared<DataQuest>(dis.readByte());
    if (goal->typeQuest == DataQuest::KILL || goal->typeQuest == DataQuest::COLLECT) {
        const int16_t id = dis.readShort();
        const int16_t required = dis.readShort();
        const int16_t current = dis.readShort();
        goal->SetDataQuest(id, required, current);
        if (goal->typeQuest == DataQuest::KILL) MainQuest::nameKillGoal(*goal);
    }
    return goal;
}

// count records of that kind appended to out.
void readRecords(myReader& dis, int8_t kind, QuestList& out) {
    // A count of zero or less reads no record and leaves out as it was.
    const int count = dis.readByte();
    for (int i = 0; i < count; ++i) out.addElement(QuestMessages::readQuest(dis, kind));
}

// Removes every entry with that id. Walking from the end keeps the unvisited indices valid: with
// ids 5, 7, 5 and a call for 5, index 2 goes first and index 0 is still the right one. The list
// must exist, which List_Quest sees to.
void removeQuest(int id) {
    auto& list = *Player::vecQuest;
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.elementAt(i) && list.elementAt(i)->ID == id) list.removeElementAt(i);
    }
}

}  // namespace

void QuestMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, QUEST, QuestMessages, List_Quest);
    CORVESSA_ROUTE(d, NUM_ITEM_QUEST, QuestMessages, NumItemQuest);
}

// The first five fields are the same for each kind, the rest depends on it. Every read moves the
// reader on, so the order of these lines is the message layout and must not be changed.
std::shared_ptr<MainQuest> QuestMessages::readQuest(myReader& dis, int8_t kind) {
    auto q = std::make_shared<MainQuest>(dis.readShort());
    q->typeMainSub = dis.readByte();
    q->typeActionQuest = dis.readByte();
    q->name = dis.readUTF();
    q->idNPC = dis.readShort();
    switch (kind) {
        case RECORD_ADD:
            q->statusQuest = MainQuest::STATUSQUEST_ADD;
            q->strTalk = dis.readUTF();
            q->vecTypeQuest.addElement(kindOnly(dis));
            q->strShowDialog = dis.readUTF();
            q->strNPC_Map = dis.readUTF();
            q->lvRequest = dis.readShort();
            break;
        case RECORD_CURRENT: {
            q->statusQuest = MainQuest::STATUSQUEST_CURRENT;
            q->strNhacNho = dis.readUTF();
            q->strShowDialog = dis.readUTF();
            const int n = dis.readByte();
            // A quest in progress is the one kind with several goals and their counts; the others
            // hold a single goal with its kind only.
            for (int i = 0; i < n; ++i) q->vecTypeQuest.addElement(readGoal(dis));
            q->strNPC_Map = dis.readUTF();
            q->idMapHelp = dis.readShort();
            break;
        }
        // Any kind besides the two above is read as a finished quest, so a caller must rule out
        // unknown kinds first.
        default:
            q->statusQuest = MainQuest::STATUSQUEST_FINISH;
            q->idNPC_Sub = dis.readShort();
            q->strTalk = dis.readUTF();
            q->vecTypeQuest.addElement(kindOnly(dis));
            q->strShowDialog = dis.readUTF();
            q->strNPC_Map = dis.readUTF();
            q->strNhacNho = dis.readUTF();
            break;
    }
    return q;
}

void QuestMessages::List_Quest(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // removeQuest and afterQuestChange dereference the list, and a single change can come before
    // the first whole list.
    if (!Player::vecQuest) Player::vecQuest = std::make_shared<QuestList>();
    const int8_t op = dis.readByte();
    switch (op) {
        case 0: {
            // Filled aside in the fixed order new, current, finished, each group with its own
            // count. If a read throws halfway, the player still holds the old list.
            auto fresh = std::make_shared<QuestList>();
            readRecords(dis, RECORD_ADD, *fresh);
            readRecords(dis, RECORD_CURRENT, *fresh);
            readRecords(dis, RECORD_FINISH, *fresh);
            Player::vecQuest = std::move(fresh);
            break;
        }
        case 1: {
            const int8_t kind = dis.readByte();
            // readQuest would take an unknown kind for a finished quest. Leaving here skips the
            // refresh too, since the list has not changed.
            if (kind != RECORD_ADD && kind != RECORD_CURRENT && kind != RECORD_FINISH) {
                ClientDiagnostics::LogDropped("List_Quest: record kind " + std::to_string(kind) + " dropped");
                return;
            }
            auto q = readQuest(dis, kind);
            // Removing the same id first makes this both add and replace. A quest 12 that goes
            // from new to current loses its old entry and is appended at the end.
            removeQuest(q->ID);
            Player::vecQuest->addElement(q);
            if (kind == RECORD_ADD) {
                if (q->typeMainSub != MainQuest::REPEAT) Player::questMainNew = q;
            } else if (GameScreenState::indexHelp == HELP_QUEST) {
                // Reached only for a current or finished record; a quest merely on offer does not
                // move the tutorial on.
                GameScreen::addHelp(HELP_QUEST, 1);
            }
            break;
        }
        case 2: removeQuest(dis.readShort()); break;
        case 5: {
            if (auto q = MainQuest::getQuest(dis.readShort())) {
                CanvasScreens::end_Dialog();
                auto dialog = std::make_shared<MsgDialog>();
                dialog->setinfoQuest(q, true);
                CanvasScreens::currentDialog = dialog;
            }
            break;
        }
        default: break;
    }
    afterQuestChange();
}

// Works everything out again from the whole list, so the result does not depend on which operation
// ran.
void QuestMessages::afterQuestChange() {
    for (const auto& obj : GameScreenState::vecPlayers) {
        if (obj && obj->typeObject == MainObject::CAT_NPC) obj->setTypeQuest();
    }
    // Quests in progress do not raise the marker. One current and one finished quest give true;
    // once the finished one is removed it falls back to false.
    bool open = false;
    for (const auto& q : *Player::vecQuest) {
        if (q && (q->statusQuest == MainQuest::STATUSQUEST_ADD || q->statusQuest == MainQuest::STATUSQUEST_FINISH)) {
            open = true;
        }
    }
    TabQuest::isNewQuest = open;
}

void QuestMessages::NumItemQuest(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int16_t current = dis.readShort();
    const int16_t required = dis.readShort();
    std::string what;
    if (kind == 1) {
        what = T::haguc + " " + MainMonster::getCatalogyMonster(id)->name;
    } else if (kind == 5 && id >= 0 && static_cast<size_t>(id) < DataQuest::nameItemQuest.size()) {
        what = T::thuthap + " " + DataQuest::nameItemQuest[static_cast<size_t>(id)];
    } else {
        // Other kinds, and item ids outside the name table, show nothing.
        return;
    }
    const std::string text = what + ": " + std::to_string(current) + "/" + std::to_string(required);
    // 3 of 10 reads "3/10" in white; from 10 of 10 on the line is yellow.
    Interface_Game::addInfoPlayerNormal(text, current < required ? mFont::tahoma_7_white : mFont::tahoma_7_yellow);
}
