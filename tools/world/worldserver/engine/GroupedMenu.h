#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Speech.h"
#include "worldserver/engine/WorldState.h"
#include "worldserver/transport/Wire.h"

namespace worldserver {

// An NPC's menu in two levels (the festival host's games, the craftswoman's benches): the talk
// menu lists the groups and a farewell, and each group opens as a list menu of its entries.
template <class Kind>
struct MenuGroup {
    struct Entry {
        Kind kind;
        const char* logName;
        Said caption;
    };
    Said caption;
    std::vector<Entry> entries;
};

// The talk menu: each group's caption, then the farewell.
template <class Kind, size_t N>
std::vector<Said> groupCaptions(const MenuGroup<Kind> (&groups)[N]) {
    std::vector<Said> menu;
    for (const auto& g : groups) menu.push_back(g.caption);
    menu.push_back(Said{"Tạm biệt", "Goodbye"});
    return menu;
}

// The entry an answer to the NPC's menus takes, or null. A group taken in the talk menu sends
// that group's list (kind 0, the NPC, the group's menu id, its title and captions); the
// farewell needs nothing; a choice that names nothing is noted as refused.
template <class Kind, size_t N>
const typename MenuGroup<Kind>::Entry* chosenEntry(WorldState& w, int connection, int16_t npcId,
                                                   const MenuGroup<Kind> (&groups)[N], int8_t menu, int8_t choice,
                                                   const std::string& what, Replies& out) {
    constexpr int kGroups = static_cast<int>(N);
    if (menu == npcId) {
        if (choice >= 0 && choice < kGroups) {
            const MenuGroup<Kind>& g = groups[choice];
            BodyWriter b;
            b.byte(0)
                .shortv(npcId)
                .byte(choice + 1)
                .utf(say(connection, g.caption))
                .byte(static_cast<int>(g.entries.size()));
            for (const auto& e : g.entries) b.utf(say(connection, e.caption));
            add(out, connection, cmd::DYNAMIC_MENU, b.take());
        } else if (choice != kGroups) {
            w.note(what + " refused: no such entry");
        }
        return nullptr;
    }
    const int group = menu - 1;
    if (group < 0 || group >= kGroups || choice < 0 || choice >= static_cast<int>(groups[group].entries.size())) {
        w.note(what + " refused: no such entry");
        return nullptr;
    }
    return &groups[group].entries[static_cast<size_t>(choice)];
}

}  // namespace worldserver
