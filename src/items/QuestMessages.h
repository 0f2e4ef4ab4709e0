#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"

class MainQuest;
class Message;
class ReadMessenge;
class myReader;

// The server's quest list and its changes, and the progress notices of quest objectives.
// A quest message is read whole before the list changes: a body cut short changes nothing.
class QuestMessages {
public:
    // Record kinds of the quest list.
    static constexpr int8_t RECORD_ADD = 0;
    static constexpr int8_t RECORD_CURRENT = 1;
    static constexpr int8_t RECORD_FINISH = 2;
    // The tutorial step that waits for the first quest.
    static constexpr int HELP_QUEST = 14;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -23: the whole list, one quest added or replaced, one removed, or one quest's dialog.
    static void List_Quest(const std::shared_ptr<Message>& msg);
    // 25: a kill or collect count to show over the player.
    static void NumItemQuest(const std::shared_ptr<Message>& msg);

    // One record of that kind; throws on a body cut short.
    static std::shared_ptr<MainQuest> readQuest(myReader& dis, int8_t kind);

private:
    // The NPCs' quest marks and the quest page's marker after every quest message.
    static void afterQuestChange();
};
