#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/WorldMessages.h"

// A hostile server's floods, as the benchmarks send them: each a run of batches, a batch
// being what reaches the client between two of its frames. The batches are made one at a
// time, so that the sender holds no more than one.
namespace floods {

using Bytes = worldserver::Bytes;
using Frame = std::pair<int8_t, Bytes>;
using Batch = std::vector<Frame>;
using Each = std::function<void(Batch&&)>;

// Who the floods name: other players on the map and a monster there.
struct Targets {
    std::vector<int16_t> players;
    int16_t monster = 0;
};

inline Bytes padded(size_t size) {
    Bytes png = worldserver::placeholderPng(24, 24, 0xFF3366CC);
    png.resize(size, 0);
    return png;
}

// Hands each batch of the flood (names, chat, pictures, packages, storm, skillstorm; none for
// another name) to `each`, in order; the number of batches.
inline int make(const std::string& kind, const Targets& t, const Each& each) {
    using worldserver::BodyWriter;
    int batches = 0;
    const auto out = [&](Batch&& b) {
        ++batches;
        each(std::move(b));
    };
    const auto player = [&](int n) { return t.players[static_cast<size_t>(n) % t.players.size()]; };
    if (kind == "names") {
        // Thirty distinct 30,000-byte names on the other players, two frames apart.
        for (int n = 0; n < 30; ++n) {
            const std::string name = std::string(30000, static_cast<char>('a' + n % 26)) + std::to_string(n);
            out({{worldserver::cmd::CHAR_INFO, worldserver::msg::charInfo(player(n), name, 1, 7, 800, 800)}});
            out({});
        }
    } else if (kind == "chat") {
        // Two hundred chat lines of 30,000 bytes, ten a frame.
        for (int n = 0; n < 200; n += 10) {
            Batch batch;
            for (int k = n; k < n + 10; ++k) {
                const std::string line = std::string(30000, static_cast<char>('a' + k % 26)) + std::to_string(k);
                batch.push_back({worldserver::cmd::CHAT_TAB, BodyWriter().utf("Tomas").utf(line).take()});
            }
            out(std::move(batch));
        }
    } else if (kind == "pictures") {
        // Sixty small pictures padded to 4 MiB under sixty item ids, one a frame.
        const Bytes png = padded(4 * 1024 * 1024 - 16);
        for (int n = 0; n < 60; ++n) {
            Bytes body = BodyWriter().shortv(3000 + n).take();
            body.insert(body.end(), png.begin(), png.end());
            out({{worldserver::cmd::LOAD_IMAGE_BIG, std::move(body)}});
        }
    } else if (kind == "packages") {
        // Ninety-nine effect packages of a megabyte under ids never asked for, one a frame.
        const Bytes png = padded(1024 * 1024);
        for (int n = 0; n < 99; ++n) {
            Bytes body = BodyWriter().byte(0).shortv(500 + n).shortv(1).byte(0).take();
            body.insert(body.end(), png.begin(), png.end());
            out({{worldserver::cmd::GET_BYTE_DATA_EFF_BIG, std::move(body)}});
        }
    } else if (kind == "storm") {
        // Ten thousand object effects on the other players within one frame.
        Batch batch;
        for (int n = 0; n < 10000; ++n)
            batch.push_back(
                {worldserver::cmd::EFF_OBJ, BodyWriter().byte(21).shortv(player(n)).byte(0).shortv(0).take()});
        out(std::move(batch));
    } else if (kind == "skillstorm") {
        // Sixty thousand object-effect and attack frames over fifty frames.
        for (int f = 0; f < 50; ++f) {
            Batch batch;
            for (int n = 0; n < 600; ++n) {
                batch.push_back(
                    {worldserver::cmd::EFF_OBJ, BodyWriter().byte(21).shortv(player(n)).byte(0).shortv(0).take()});
                batch.push_back({worldserver::cmd::PLAYER_FIRE,
                                 worldserver::msg::playerFire(player(n), 0, 800, 400, static_cast<int16_t>(n % 280),
                                                              {{t.monster, 1, 5, 200}})});
            }
            out(std::move(batch));
        }
    }
    return batches;
}

}  // namespace floods
