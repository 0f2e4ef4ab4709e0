#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ArrayCast.h"
#include "base/mVector.h"

class DataInputStream;
class DataQuest;

// A quest as the server describes it.
class MainQuest {
public:
    // typeMainSub: main, side, repeat, crew.
    static constexpr int8_t MAIN = 0;
    static constexpr int8_t SUB = 1;
    static constexpr int8_t REPEAT = 2;
    static constexpr int8_t CLAN = 3;
    // statusQuest: offered, running, finished.
    static constexpr int8_t OFFERED = 0;
    static constexpr int8_t RUNNING = 1;
    static constexpr int8_t FINISHED = 2;

    int8_t typeMainSub = MAIN;
    int8_t statusQuest = OFFERED;
    int16_t ID = 0;
    int idNPC = 0;
    int16_t idMapHelp = 0;
    std::string name;
    std::string strShowDialog;
    std::string strNPC_Map;
    mVector<std::shared_ptr<DataQuest>> vecTypeQuest;

    // The caption of the quest's kind.
    std::string getMainSub() const;
    // Starts the talk about the quest with its NPC.
    void beginQuest(int idNpc);

    // The quest-item names table as received; null until a table was read.
    static sbyteArray dataNamePotionQuest;
    // dis null (no stored copy): asks the server for it. isSave: a server
    // blob, whose version becomes the held one. A blob that cannot be read throws.
    static void LoadNamePotionQuest(DataInputStream* dis, bool isSave);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
