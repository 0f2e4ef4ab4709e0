#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Message.h"

// One request under construction: the command and its fields, written big-endian in order.
// Every request of every family goes through it.
//
// A request is sent whole or not at all. A field that cannot be written as it is (an absent
// text or list, a value beyond its field: ids and counts beyond a short or a signed byte, a
// count byte beyond 127, a text beyond 32767 UTF-8 bytes, a body beyond one frame) marks the
// whole request failed and stops the writing: a cut or wrapped value would name the wrong
// object, and a message cut short would be read wrongly by the server. The failure is logged
// once as a warning naming the request and the field; a text's value never is. Sub-codes,
// actions, types and flags are written as their low 8 bits, as the protocol defines them.
class Request {
public:
    // A text argument that may be absent (std::nullopt).
    using Text = std::optional<std::string>;
    using TextList = std::optional<std::vector<std::string>>;
    using IdList = std::optional<std::vector<int>>;
    // An object named by its id and its category (typeObject).
    struct ObjectKey {
        int ID = 0;
        int typeObject = 0;
    };
    using ObjectList = std::optional<std::vector<ObjectKey>>;
    // Receives every request instead of the session while set (tests record what is sent).
    using Sink = std::function<void(const std::shared_ptr<Message>&)>;

    Request(const char* name, int command);

    // A sub-code, action, type or flag: the protocol takes its low 8 bits.
    Request& code(int v);
    // A value that the server reads as a signed byte: an index, category, rank or count.
    Request& byte(const char* field, long long v);
    // The same, where the protocol writes "none" as 255 (sent as FF, read as -1).
    Request& byteOrNone(const char* field, long long v) { return byte(field, v == 255 ? -1 : v); }
    // The count byte in front of a list.
    Request& count(const char* field, size_t n);
    Request& shortv(const char* field, long long v);
    Request& integer(int v);
    Request& raw(int8_t b);
    // The value of a text never goes to the log: it may be a password, a card code or a
    // person's details.
    Request& text(const char* field, const Text& s);
    Request& fail(const char* field, const std::string& why);

    bool ok() const { return error_.empty(); }
    // Every field fits, and so does the whole body in one frame.
    bool valid();
    const std::string& error() const { return error_; }
    // Logs why the request is dropped.
    void reject() const;
    // Hands the message to the session (or to the sink while one is set).
    void queue() const;
    // Queues the message, or logs why it is dropped; true when queued.
    bool send();

    // Requests that belong together go out together or not at all.
    static bool sendAll(std::initializer_list<Request*> requests);
    // A request without fields.
    static void sendEmpty(const char* name, int command);

    // An empty sink restores the session. A sink is test wiring, like the start-up hooks: the
    // per-case resets leave it to the capture that set it.
    static void setSink(Sink sink);

private:
    bool fits(const char* field, long long v, long long lo, long long hi, const char* what);
    myWriter& w() { return *m_->dos; }

    const char* name_;
    std::shared_ptr<Message> m_;
    std::string error_;
};
