/*
 * Builds an outgoing message field by field and hands it to the session or to a sink. The first
 * field that cannot be written stores a text in error_, after which ok() is false and the writers
 * do nothing, so calls can be chained without checks in between. send() asks valid() first and
 * then either logs that text or queues the message. The sink is shared by all requests and guarded
 * by sinkLock.
 */
#include "net/Request.h"

#include <limits>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "net/Session_ME.h"
#include "platform/EngineLog.h"

namespace {

std::mutex sinkLock;
std::shared_ptr<const Request::Sink> requestSink;

void post(const std::shared_ptr<Message>& m) {
    std::shared_ptr<const Request::Sink> sink;
    {
        // The pointer is copied under the lock and called after its release, so a sink may itself
        // call setSink, and one replaced meanwhile lives until the call ends.
        std::lock_guard<std::mutex> g(sinkLock);
        sink = requestSink;
    }
    if (sink) {
        (*sink)(m);
    } else {
        Session_ME::gI().sendMessage(m);
    }
}

}  // namespace

Request::Request(const char* name, int command) : name_(name), m_(std::make_shared<Message>(command)) {}

Request& Request::code(int v) {
    if (ok()) w().writeByte(v);
    return *this;
}

Request& Request::byte(const char* field, long long v) {
    if (fits(field, v, std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max(), "a byte")) {
        w().writeByte(static_cast<int>(v));
    }
    return *this;
}

Request& Request::count(const char* field, size_t n) {
    // Compared before the cast to int, so a huge list cannot wrap into a small count: 127 passes,
    // 128 fails.
    if (ok() && n > static_cast<size_t>(std::numeric_limits<int8_t>::max())) {
        fail(field, "of " + std::to_string(n) + " does not fit a count byte");
    }
    if (ok()) w().writeByte(static_cast<int>(n));
    return *this;
}

Request& Request::shortv(const char* field, long long v) {
    if (fits(field, v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), "a short")) {
        w().writeShort(static_cast<int>(v));
    }
    return *this;
}

Request& Request::integer(int v) {
    if (ok()) w().writeInt(v);
    return *this;
}

Request& Request::raw(int8_t b) {
    if (ok()) w().writeByte(b);
    return *this;
}

Request& Request::text(const char* field, const Text& s) {
    if (!ok()) return *this;
    if (!s) {
        fail(field, "is absent");
        return *this;
    }
    try {
        w().writeUTF(*s);
    } catch (const std::length_error&) {
        fail(field, "is too long for its field");
    }
    return *this;
}

Request& Request::fail(const char* field, const std::string& why) {
    // The first failure is kept; later calls leave its text alone.
    if (ok()) error_ = std::string(name_) + ": " + field + " " + why + ", not sent";
    return *this;
}

bool Request::valid() {
    if (!ok()) return false;
    auto data = m_->getData();
    // The same bound as in encodeFrame, whose exception would make doSendMessage drop the whole
    // connection.
    if (data && data->size() >= static_cast<size_t>(Session_ME::MAX_PACKET_SIZE)) {
        fail("body", "of " + std::to_string(data->size()) + " bytes is too long for one frame");
    }
    return ok();
}

void Request::reject() const { platform::EngineLog::warning(error_); }

void Request::queue() const { post(m_); }

bool Request::send() {
    if (!valid()) {
        reject();
        return false;
    }
    queue();
    return true;
}

bool Request::fits(const char* field, long long v, long long lo, long long hi, const char* what) {
    if (!ok()) return false;
    if (v < lo || v > hi) {
        fail(field, std::to_string(v) + " does not fit " + what);
        return false;
    }
    return true;
}

bool Request::sendAll(std::initializer_list<Request*> requests) {
    // All are checked before the first is queued; in a single loop the first could be gone when
    // the second fails.
    for (Request* r : requests) {
        if (!r->valid()) {
            r->reject();
            return false;
        }
    }
    for (Request* r : requests) r->queue();
    return true;
}

void Request::sendEmpty(const char* name, int command) { Request(name, command).send(); }

void Request::setSink(Sink sink) {
    std::lock_guard<std::mutex> g(sinkLock);
    requestSink = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
}
