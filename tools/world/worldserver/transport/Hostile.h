#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "worldserver/transport/Wire.h"

namespace worldserver {

// The world's hostile mode: bodies of the messages it knows, spoiled the ways a broken or
// malicious server spoils them (cut short, counts and lengths past the end, negative and
// out-of-range ids, huge pictures). For testing how the client copes.
//
// Each crafted message targets the state of the client it is meant for: logging in (which
// also takes the dialogs and pictures a server may send at any time), on the character list,
// or in game. The catalogue is ordered so that one client meets every entry
// in its state: the login entries, then the in-game ones (the map changes last, after which
// the world sends the client back to its map), then the server ends the connection, and the
// client, logging in again by itself, meets the character-list entries (which send it back
// to the login screen), and the catalogue starts over.
class Hostile {
public:
    using Frame = std::pair<int8_t, Bytes>;
    enum class Stage { Login, CharacterList, InGame };
    static const char* stageName(Stage stage);

    struct Delivery {
        // The entry's place in the staged catalogue.
        size_t entry = 0;
        Stage stage = Stage::Login;
        Frame frame;
        // No frame: the server ends the connection here.
        bool drop = false;
        // A map change: the client leaves the map it stands on for a loading screen.
        bool leavesMap = false;
    };

    explicit Hostile(uint32_t seed);

    // What goes out in place of one frame the world sends: the frame, spoiled now and then.
    Frame spoil(int8_t command, Bytes body);
    // The next crafted bad message, taking the catalogue in turn whatever the state.
    Frame next();
    size_t catalogueSize() const { return catalogue_.size(); }

    // The entry at the cursor when it targets `stage` (the cursor then moves on, starting
    // over after the last); none while it targets another state.
    std::optional<Delivery> nextFor(Stage stage);
    // The entry at the cursor, which nextFor would give next.
    const Delivery& peek() const { return staged_[cursor_]; }
    // Entries of the staged catalogue (the crafted messages and the drop) and their states.
    size_t stagedSize() const { return staged_.size(); }
    Stage stageOf(size_t entry) const { return staged_[entry].stage; }

private:
    std::vector<Delivery> staged_;
    std::vector<Frame> catalogue_;
    size_t next_ = 0;
    size_t cursor_ = 0;
    std::mt19937 rng_;
};

}  // namespace worldserver
