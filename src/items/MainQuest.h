#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ArrayCast.h"
#include "base/mVector.h"
#include "ui/AvMain.h"
#include "ui/QuestView.h"

class DataInputStream;
class DataQuest;
class iCommand;

// A quest as the server describes it; what the quest dialog shows sits in QuestView. It also
// answers the talk commands of its script.
class MainQuest : public AvMain, public QuestView {
public:
    static constexpr int8_t STATUSQUEST_ADD = OFFERED;
    static constexpr int8_t STATUSQUEST_CURRENT = RUNNING;
    static constexpr int8_t STATUSQUEST_FINISH = FINISHED;
    static constexpr int8_t ACTION_QUEST_TALK = 0;
    static constexpr int8_t ACTION_QUEST_KILL_MON = 1;
    static constexpr int8_t ACTION_QUEST_GET_ITEM = 2;
    static constexpr int TYPE_ITEM = 0;
    static constexpr int TYPE_MONSTER = 1;
    static constexpr int NHAN = 0;
    static constexpr int TRA = 1;
    // The second NPC of a quest that has none.
    static constexpr int NO_NPC_SUB = -32000;
    // Talk command indexes.
    static constexpr int CMD_NEXT = 0;
    static constexpr int CMD_ACCEPT = 2;
    static constexpr int CMD_RETURN = 4;

    MainQuest() = default;
    explicit MainQuest(int16_t id);

    // Stored from the record, not used.
    int8_t typeActionQuest = 0;
    // A second NPC of a finished quest that only shows the reminder.
    int idNPC_Sub = NO_NPC_SUB;
    // Level needed to accept a new main quest.
    int16_t lvRequest = 0;
    // Talk script of a new or finished quest: steps split at ">".
    std::string strTalk;
    // Reminder shown in the NPC's bubble.
    std::string strNhacNho;
    // The script split into steps, built on first use.
    std::shared_ptr<std::vector<std::string>> mstrTalk;
    mVector<std::shared_ptr<DataQuest>> vecTypeQuest;
    // Index of the next talk step.
    int step = 0;

    // The quest of that id in list, or null.
    static std::shared_ptr<MainQuest> getQuest(int id, const mVector<std::shared_ptr<MainQuest>>& list);
    // The quest of that id in the character's list, or null.
    static std::shared_ptr<MainQuest> getQuest(int id);

    // The caption of the quest's kind.
    std::string getMainSub() const override;
    std::string progressText() override;
    // Starts the talk about the quest with the NPC of that id.
    void beginQuest(int idNpc);
    // Shows the next talk step.
    void nextStep();
    // The command of the current step.
    std::shared_ptr<iCommand> setCmd();
    void commandPointer(int index, int subIndex) override;
    // The script split into steps, empty ones kept.
    static std::vector<std::string> splitTalk(const std::string& script);
    // A step said by the player (its first non-blank character is "0").
    static bool isPlayerStep(const std::string& step);

    // A kill objective takes its monster's name from the catalogue (empty until it is loaded).
    static void nameKillGoal(DataQuest& goal);

    // A quest item of that id was picked up: one running quest counts it.
    static void updateDataQuestGetPotion(int idItem);

    // Counts a kill of the monster with that map id for the running quests: the last matching
    // quest, or the first matching side quest, gains one on each open kill objective for it.
    static void updateDataQuestKillMon(int16_t monsterId);

    // The quest-item names table as received; null until a table was read.
    static sbyteArray dataNamePotionQuest;
    // dis null (no stored copy): asks the server for it. isSave: a server
    // blob, whose version becomes the held one. A blob that cannot be read throws.
    static void LoadNamePotionQuest(DataInputStream* dis, bool isSave);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    // The player may take this quest now (a new main quest asks for a level).
    bool levelAllows() const;
};
