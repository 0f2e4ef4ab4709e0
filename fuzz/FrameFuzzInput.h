#pragma once

// One fuzz input through the frame decoder and the dispatcher into every registered handler.
// Shared by the libFuzzer target and the test that replays the kept corpus.
//
// Input layout: byte 0 chooses the mode: bit 0 set starts the stream keyed, with a key of
// (byte 1 mod 8) + 1 bytes that follow; the other bits give the size of the pieces the
// stream is fed in ((byte 0 >> 1) + 1). The rest is the stream as the server sends it.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "base/StaticState.h"
#include "net/FrameDecoder.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "shell/ShellHooks.h"

namespace fuzzframes {

class Dispatch : public FrameDecoder::Listener {
public:
    void onFrame(int8_t command, sbyteArray body) override {
        GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(command, std::move(body)));
    }
    void onKey(const SessionKey::Bytes&) override {}
};

// The client's start-up wiring: the upward hooks and every message route, so each frame
// reaches the handler the client would run, not the unknown-command end.
inline void setUp() { ShellHooks::installStartUp(); }

inline void run(const uint8_t* data, size_t size) {
    if (size == 0) return;
    // Every input starts from the client's start values, so a finding replays on its own.
    StaticState::resetAll();
    const uint8_t mode = data[0];
    size_t pos = 1;
    Dispatch dispatch;
    FrameDecoder decoder(dispatch);
    if ((mode & 1) != 0 && pos < size) {
        const size_t length = static_cast<size_t>(data[pos++] % 8) + 1;
        auto key = std::make_shared<std::vector<int8_t>>();
        for (size_t i = 0; i < length && pos < size; ++i) key->push_back(static_cast<int8_t>(data[pos++]));
        decoder.setKey(key);
    }
    const size_t piece = static_cast<size_t>(mode >> 1) + 1;
    try {
        while (pos < size) {
            const size_t n = size - pos < piece ? size - pos : piece;
            decoder.feed(data + pos, n);
            pos += n;
        }
    } catch (const std::exception&) {
        // The connection would end here; so does the input.
    }
    (void)decoder.cutShortText();
    // Handlers queue their replies on the session; nothing is connected, so drop them.
    Session_ME::gI().close();
}

}  // namespace fuzzframes
