#pragma once

// The generated seeds of the kept corpus, made from the client's own lists so that a new
// command or skill effect gets its seed by running the seed tool again (tests/fuzz/MakeSeeds.cpp):
// - one seed per command the server sends (net/CommandIds.h): every body layout the handler's
//   own reading gives (MessageGrower.h), one grown from nothing and one per sub-kind its first
//   byte selects, grown in the world the fuzzer's prelude makes, so the seed replays the path
//   it was grown on;
// - one seed per four skill effect ids with a row: each id fired by another player of the
//   crowd and by a monster, every attacker its own, so each effect runs.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FrameFuzzInput.h"
#include "MessageGrower.h"
#include "effects/EffectRegistry.h"
#include "net/Cmd_Message.h"
#include "net/CommandIds.h"
#include "net/GlobalMessageHandler.h"
#include "net/Session_ME.h"
#include "scene/GameScreen.h"
#include "skills/Start_Skill.h"
#include "ui/GameCanvas.h"

namespace fuzzframes {

struct Seed {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Unkeyed, the player on the map with the crowd, fed in pieces of 32 bytes.
inline constexpr uint8_t kSeedMode = 0xFC;
// Bodies larger than this are left to the fuzzer's mutations: the corpus stays small.
inline constexpr size_t kLargestSeedBody = 2048;
// Skill effect ids per seed: one per other player of the crowd (2 to 5).
inline constexpr size_t kEffectsPerSeed = 4;

inline void appendFrame(std::vector<uint8_t>& out, int8_t command, const std::vector<uint8_t>& body) {
    out.push_back(static_cast<uint8_t>(command));
    out.push_back(static_cast<uint8_t>(body.size() >> 8));
    out.push_back(static_cast<uint8_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

inline void appendShort(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
inline void appendInt(std::vector<uint8_t>& out, int v) {
    appendShort(out, v >> 16);
    appendShort(out, v);
}

// Between the steps that grow a body the world is made again only when a handler took the
// player or the game screen away, and the boats the steps parked are let go.
inline void growWorld() {
    if (!GameScreenState::player || !CanvasScreens::gameScr || CanvasScreens::currentScreen != CanvasScreens::gameScr) {
        StaticState::resetAll();
        putPlayerOnMap(true);
    }
    for (int i = GameScreen::vecBoat.size() - 1; i >= 0; --i)
        GameScreen::removeBoatVec_And_mItem(GameScreen::vecBoat.elementAt(i));
    Session_ME::gI().close();
}

// One frame of the game screen, which reads the moves and attacks that wait for it.
inline void growFrame() {
    if (!CanvasScreens::gameScr || CanvasScreens::currentScreen != CanvasScreens::gameScr) return;
    try {
        CanvasScreens::gameScr->update();
    } catch (const std::exception&) {
        // What the reading learnt is in the map of fields already.
    }
}

inline std::string seedName(const commands::Entry& e) {
    std::string name = "cmd-" + (e.number < 0 ? "m" + std::to_string(-e.number) : std::to_string(e.number)) + "-";
    for (const char* c = e.constant; *c; ++c) name += static_cast<char>(*c == '_' ? '-' : (*c | 0x20));
    return name;
}

// Every layout of one command's bodies, with bytes of 1 (a record's count, a monster's kind)
// and of 0 (no record, a player's kind), each kept when it reaches a place of the reading the
// others do not.
inline Seed commandSeed(const commands::Entry& e) {
    std::vector<int> firstBytes;
    for (int b = -128; b <= 127; ++b) firstBytes.push_back(b);
    Seed seed{seedName(e), {kSeedMode}};
    std::set<const void*> reached;
    for (const uint8_t byteValue : {uint8_t{1}, uint8_t{0}}) {
        StaticState::resetAll();
        putPlayerOnMap(true);
        for (const Grown& g : layouts(e.number, &growWorld, &growFrame, firstBytes, byteValue)) {
            if (g.body.size() > kLargestSeedBody) continue;
            bool more = false;
            for (const void* s : sitesOf(g)) more = reached.insert(s).second || more;
            if (more || reached.empty()) appendFrame(seed.bytes, e.number, g.body);
        }
    }
    // A handler that reads nothing still gets its empty frame.
    if (seed.bytes.size() == 1) appendFrame(seed.bytes, e.number, {});
    StaticState::resetAll();
    Session_ME::gI().close();
    return seed;
}

inline std::vector<Seed> commandSeeds() {
    std::vector<Seed> out;
    for (const commands::Entry& e : commands::kAll) {
        if (e.handler[0] != '\0') out.push_back(commandSeed(e));
    }
    return out;
}

// The offset of the effect id in a fire's body: attacker id, kind, HP and MP before it.
inline constexpr size_t kFireEffectAt = 11;

// A fire of `effect` from (id, kind) at the targets given; with `magic` (the newer command)
// each target carries its magic damage as well.
inline std::vector<uint8_t> fireBody(int id, int kind, int effect, const std::vector<std::pair<int, int>>& targets,
                                     bool magic) {
    std::vector<uint8_t> b;
    appendShort(b, id);
    b.push_back(static_cast<uint8_t>(kind));
    appendInt(b, 800);
    appendInt(b, 400);
    appendShort(b, effect);
    b.push_back(static_cast<uint8_t>(targets.size()));
    for (const auto& [tid, tkind] : targets) {
        appendShort(b, tid);
        b.push_back(static_cast<uint8_t>(tkind));
        appendInt(b, 40);
        if (magic) appendInt(b, 15);
        appendInt(b, 250);
        // One extra effect on the target: a kind, its HP and its time.
        b.push_back(1);
        appendShort(b, 1);
        appendShort(b, 5);
        appendShort(b, 40);
    }
    return b;
}

// Fires one attacker sends of each effect: as many as its queue holds and one more, so the
// first starts at once, as in a burst, instead of waiting for the attacker to walk in reach.
inline constexpr int kFiresPerEffect = Start_Skill::MAX_WAITING + 1;

inline std::vector<Seed> skillEffectSeeds() {
    std::vector<int> ids;
    for (const auto& row : EffectRegistry::gI().skills.rows()) ids.push_back(row.id);
    constexpr int kPlayer = 0, kMonster = 1;
    std::vector<Seed> out;
    for (size_t first = 0; first < ids.size(); first += kEffectsPerSeed) {
        const size_t last = std::min(ids.size(), first + kEffectsPerSeed) - 1;
        Seed seed{"skill-effects-" + std::to_string(ids[first]) + "-" + std::to_string(ids[last]), {kSeedMode}};
        for (size_t i = first; i <= last; ++i) {
            // Each id from one of the other players of the crowd (2 to 5) at two monsters, and
            // from one of the monsters (10 to 13) at the player and that other player.
            const int k = static_cast<int>(i - first);
            for (int n = 0; n < kFiresPerEffect; ++n) {
                appendFrame(seed.bytes, Cmd_Message::PLAYER_FIRE,
                            fireBody(2 + k, kPlayer, ids[i], {{10 + k, kMonster}, {15 - k, kMonster}}, false));
                appendFrame(seed.bytes, Cmd_Message::FIRE_NEW,
                            fireBody(10 + k, kMonster, ids[i], {{1, kPlayer}, {2 + k, kPlayer}}, true));
            }
        }
        out.push_back(std::move(seed));
    }
    return out;
}

// Which commands, and which effect ids of fires, the frames of an unkeyed input carry.
struct Reached {
    std::set<int> commands;
    std::set<int> effects;
};
inline void framesOf(const std::vector<uint8_t>& input, Reached& r) {
    if (input.empty() || (input[0] & 1) != 0) return;
    for (size_t at = 1; at + 3 <= input.size();) {
        const auto command = static_cast<int8_t>(input[at]);
        const size_t length = static_cast<size_t>(input[at + 1]) << 8 | input[at + 2];
        at += 3;
        if (at + length > input.size()) return;
        r.commands.insert(command);
        if ((command == Cmd_Message::PLAYER_FIRE || command == Cmd_Message::FIRE_NEW) && length >= kFireEffectAt + 2) {
            r.effects.insert(static_cast<int16_t>(input[at + kFireEffectAt] << 8 | input[at + kFireEffectAt + 1]));
        }
        at += length;
    }
}

}  // namespace fuzzframes
