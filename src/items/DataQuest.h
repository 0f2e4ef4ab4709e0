#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"

// One objective of a quest.
class DataQuest : public std::enable_shared_from_this<DataQuest> {
public:
    static constexpr int8_t TALK = 0;
    static constexpr int8_t KILL = 1;
    static constexpr int8_t COLLECT = 2;
    static constexpr int8_t TRANSPORT = 3;

    int8_t typeQuest = TALK;
    // The monster template (kill) or quest item (collect) the objective names.
    int16_t IDItem = -1;
    int16_t numMax = 0;
    int16_t numCur = 0;
    std::string nameItem;

    // The quest-item names by id; stand-ins until the server's table comes.
    static std::vector<std::string> nameItemQuest;
    // The server's table came.
    static bool isLoadNameItemQuest;
    // The table was asked for and has not come yet.
    static bool isAskNameItemQuest;
    // Collect objectives named before the table came; they take the real names when it does.
    static mVector<std::shared_ptr<DataQuest>> vecDataQuestDonotName;

    DataQuest() = default;
    explicit DataQuest(int8_t kind);

    // The item, the required count and the current count (never above the required one); a
    // collect objective takes the quest item's name.
    void SetDataQuest(int16_t id, int16_t required, int16_t current);
    // Refreshes the name of a kill objective from the monster catalogue.
    void loadNameAgain();

    // The name of quest item id; "" for an id outside the table. Before the server's table
    // came, the first call asks for it.
    static std::string getNameItemQuest(int id);
    // The server's table: it replaces the stand-ins and names the waiting objectives.
    static void setNameItemQuest(std::vector<std::string> names);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
