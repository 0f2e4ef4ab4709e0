#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "net/GlobalMessageHandler.h"
#include "net/GlobalService.h"
#include "net/Message.h"
#include "support/LogCapture.h"

namespace requests {

using Bytes = std::vector<uint8_t>;

struct Sent {
    int8_t command = 0;
    Bytes body;
};

// The body handed to the real dispatcher as a received message of that command.
inline void deliver(int8_t command, const Bytes& body) {
    auto data = std::make_shared<std::vector<int8_t>>(body.begin(), body.end());
    GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(command, data));
}

inline Bytes bodyOf(const Message& m) {
    Bytes out;
    if (auto data = m.getData()) {
        for (int8_t b : *data) out.push_back(static_cast<uint8_t>(b));
    }
    return out;
}

// Records every request the builder hands over while it lives (any thread).
class RequestCapture {
public:
    RequestCapture() {
        GlobalService::setRequestSink([this](const std::shared_ptr<Message>& m) {
            std::lock_guard<std::mutex> g(lock_);
            sent_.push_back({m->command, bodyOf(*m)});
        });
    }
    ~RequestCapture() { GlobalService::setRequestSink(nullptr); }
    RequestCapture(const RequestCapture&) = delete;
    RequestCapture& operator=(const RequestCapture&) = delete;

    std::vector<Sent> sent() const {
        std::lock_guard<std::mutex> g(lock_);
        return sent_;
    }

private:
    mutable std::mutex lock_;
    std::vector<Sent> sent_;
};

// The expected body, written field by field the way the server reads it.
class Wire {
public:
    Wire& b(int v) {
        bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Wire& s(int v) { return b(v >> 8).b(v); }
    Wire& i(int v) { return b(v >> 24).b(v >> 16).b(v >> 8).b(v); }
    Wire& t(const std::string& text) {
        s(static_cast<int>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    operator Bytes() const { return bytes; }  // NOLINT: tables read better without a call
    Bytes bytes;
};

// "00 03 61" -> {0x00, 0x03, 0x61}.
inline Bytes hex(const std::string& text) {
    Bytes out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte) out.push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

inline std::string hexOf(const Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// One request and exactly the message it must put on the queue.
struct RequestCase {
    const char* name;
    std::function<void()> send;
    int8_t command;
    Bytes body;
};

inline void expectSingleMessage(const RequestCase& c) {
    SCOPED_TRACE(c.name);
    RequestCapture capture;
    c.send();
    auto sent = capture.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, c.command);
    EXPECT_EQ(hexOf(sent[0].body), hexOf(c.body));
}

// A request that must not go out at all: one warning that starts with the request's name
// and the field, nothing queued.
struct DropCase {
    const char* name;
    std::function<void()> send;
    std::string warning;  // "Request: field"
};

inline void expectDropped(const DropCase& c) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    RequestCapture capture;
    c.send();
    EXPECT_TRUE(capture.sent().empty());
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, c.warning), 1) << log.text();
}

}  // namespace requests
