#pragma once

#include <cstdint>
#include <string>

// What the quest dialog shows of a quest. The quest record (MainQuest) derives from it and
// gives the caption of its kind and the progress of its objectives.
class QuestView {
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

    virtual ~QuestView() = default;

    // The caption of the quest's kind.
    virtual std::string getMainSub() const { return ""; }
    // The lines the dialog adds under the quest's text: the kill and collect objectives with
    // their counts, or the finished note; each line starts with a line break.
    virtual std::string progressText() { return ""; }
};
