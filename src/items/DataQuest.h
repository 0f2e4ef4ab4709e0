#pragma once

#include <cstdint>
#include <string>

// One objective of a quest.
class DataQuest {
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

    // Refreshes the name of a kill objective from the monster catalogue.
    void loadNameAgain();
};
