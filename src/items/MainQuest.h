#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ArrayCast.h"
#include "base/mVector.h"
#include "ui/QuestView.h"

class DataInputStream;
class DataQuest;

// A quest as the server describes it; what the quest dialog shows sits in QuestView.
class MainQuest : public QuestView {
public:
    mVector<std::shared_ptr<DataQuest>> vecTypeQuest;
    // A second NPC of the quest (-1 none).
    int idNPC_Sub = -1;
    // The quest of that id in list, or null.
    static std::shared_ptr<MainQuest> getQuest(int id, const mVector<std::shared_ptr<MainQuest>>& list);

    // The caption of the quest's kind.
    std::string getMainSub() const override;
    std::string progressText() override;
    // Starts the talk about the quest with its NPC.
    void beginQuest(int idNpc);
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
};
