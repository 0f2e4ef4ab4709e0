#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/RequestCapture.h"
#include "support/MessageModules.h"

namespace actortest {

// A body written field by field, big-endian as the server sends it.
class Body {
public:
    Body& b(int v) {
        bytes.push_back(static_cast<int8_t>(v));
        return *this;
    }
    Body& s(int v) { return b(v >> 8).b(v); }
    Body& i(int v) { return b(v >> 24).b(v >> 16).b(v >> 8).b(v); }
    Body& t(const std::string& text) {
        s(static_cast<int>(text.size()));
        for (char c : text) b(c);
        return *this;
    }
    Body cut(size_t keep) const {
        Body c;
        c.bytes.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(keep, bytes.size())));
        return c;
    }
    std::vector<int8_t> bytes;
};

inline void deliver(int8_t command, const Body& body) {
    auto data = std::make_shared<std::vector<int8_t>>(body.bytes);
    GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(command, data));
}

// The world fixture with the real message routes installed.
class ActorFixture : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
    }
    // Requests of that command captured so far (picture requests and others left out).
    static std::vector<requests::Sent> sentOf(const requests::RequestCapture& c, int8_t command) {
        std::vector<requests::Sent> out;
        for (const auto& s : c.sent()) {
            if (s.command == command) out.push_back(s);
        }
        return out;
    }
    // One frame of the canvas: the tick and the clock move on, then the game screen updates
    // its world.
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) {
            MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
            MotherCanvas::timeNow += 16;
            screen->update();
        }
    }
    std::shared_ptr<GameScreen> screen = std::make_shared<GameScreen>();
};

}  // namespace actortest
