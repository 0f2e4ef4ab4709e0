#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The shared row of player lists: party and crew members, friends, posters, inbox entries.
class InfoMemList {
public:
    // The player's name and id; an inbox entry's sender or conversation.
    std::string name;
    int id = 0;
    // The line under the name; an inbox entry's preview.
    std::string info;
    // Inbox entry kind (2 a chat conversation) and its frame of the inbox icon sheet.
    int8_t typeEvent = 0;
    int8_t indexIconEvent = 0;
    // Unread mark of an inbox entry.
    bool isNew = false;

    // The inbox entry of that name and kind, or null.
    static std::shared_ptr<InfoMemList> getEvent(const std::string& name, int8_t type);
    // Opens the entry: clears its unread mark, recounts the unread entries and, for a
    // conversation, brings up its chat tab.
    void setAction();

    // A party row's HP and the player's level.
    int hp = 0;
    int maxhp = 0;
    int Lv = -1;

    void updateHP(int newHp, int newMaxHp, int level) {
        hp = newHp;
        maxhp = newMaxHp;
        Lv = level;
    }
};
