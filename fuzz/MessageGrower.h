#pragma once

// Grows a body that a handler reads to its end, field by field, without knowing the message:
// the body starts empty (or with a given first part), goes through the dispatcher, and every
// time the handler's next read runs past the end, a value of the kind it wanted is added (1
// for a number, "ab" for a text, zeros for the records a count announces). What comes out is
// the body and the map of its fields, the handler's own reading of the wire format. The
// table tests set every number field to the ends of its type through it, and the seeds of
// the fuzzer's corpus are made from it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/myReader.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"

namespace fuzzframes {

using Kind = myReader::Observer::Kind;

struct Field {
    int at = 0;
    Kind kind = Kind::Byte;
    // Bytes of the field as read (a text: its length and its bytes).
    int width = 0;
    // The place in the client's code that read it.
    const void* site = nullptr;
};

inline bool isNumber(Kind k) { return k == Kind::Byte || k == Kind::Short || k == Kind::Int || k == Kind::Long; }
inline int numberWidth(Kind k) {
    switch (k) {
        case Kind::Byte: return 1;
        case Kind::Short: return 2;
        case Kind::Int: return 4;
        case Kind::Long: return 8;
        default: return 0;
    }
}

// The reads of one body, in order, and the first that ran past its end.
class FieldMap : public myReader::Observer {
public:
    explicit FieldMap(const std::vector<int8_t>* body) : body_(body) {
        previous_ = myReader::observer;
        myReader::observer = this;
    }
    ~FieldMap() override { myReader::observer = previous_; }
    FieldMap(const FieldMap&) = delete;
    FieldMap& operator=(const FieldMap&) = delete;

    struct Need {
        int at = 0;
        Kind kind = Kind::Byte;
        int width = 0;
    };

    void onRead(const myReader& reader, int at, Kind kind, int64_t count, int size, const void* site) override {
        if (reader.buffer.get() != body_ || need) return;
        const int64_t end = static_cast<int64_t>(body_->size());
        int64_t width = numberWidth(kind);
        if (kind == Kind::Text) {
            width = 2;
            if (at + 2 <= end) {
                const int len = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>((*body_)[at]) << 8 |
                                                                           static_cast<uint8_t>((*body_)[at + 1])));
                width = 2 + (len > 0 ? len : 0);
            }
        } else if (kind == Kind::Block) {
            width = count;
        } else if (kind == Kind::Count) {
            // A check, not a read: what the count announces must follow.
            if (count >= 0 && count <= 4096 && size > 0 && at + count * size > end) {
                need = Need{at, kind, static_cast<int>(count * size)};
            }
            return;
        } else if (kind == Kind::Rest) {
            return;
        }
        if (at + width > end) {
            need = Need{at, kind, static_cast<int>(width)};
            return;
        }
        // A block a rest read makes of what is left is no field of its own.
        if (kind == Kind::Block && at + width == end && !fields.empty() && fields.back().at == at) return;
        fields.push_back(Field{at, kind, static_cast<int>(width), site});
    }

    std::vector<Field> fields;
    std::optional<Need> need;

private:
    const std::vector<int8_t>* body_;
    Observer* previous_ = nullptr;
};

struct Grown {
    std::vector<uint8_t> body;
    std::vector<Field> fields;
    // The handler read it to its end without wanting more.
    bool complete = false;
};

// Grows a body of `command` from `start`. `fresh` puts the client back where each attempt
// begins (the handler of an attempt that fell short may have changed things); `after` runs
// what reads a message later (the game screen's frame reads the queued moves and attacks).
// A byte the handler wants next is `byteValue` (1: a count of one record, the kind of a
// monster; 0: no record, the kind of a player).
inline Grown grow(int8_t command, std::vector<uint8_t> start, const std::function<void()>& fresh,
                  const std::function<void()>& after, uint8_t byteValue = 1, int maxSteps = 160) {
    Grown g;
    g.body = std::move(start);
    for (int step = 0; step < maxSteps; ++step) {
        fresh();
        auto data = std::make_shared<std::vector<int8_t>>(g.body.begin(), g.body.end());
        FieldMap map(data.get());
        GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(command, data));
        if (after) after();
        g.fields = map.fields;
        if (!map.need) {
            g.complete = true;
            return g;
        }
        const auto& need = *map.need;
        const int size = static_cast<int>(g.body.size());
        if (need.at < size || need.kind == Kind::Count || need.kind == Kind::Block) {
            // A text, a block or the records of a count that run on past the end: the missing bytes.
            const int missing = need.at + need.width - size;
            if (missing <= 0 || missing > 65536 - size) return g;
            if (need.kind == Kind::Text && need.at + 2 <= size) {
                g.body.insert(g.body.end(), static_cast<size_t>(missing), static_cast<uint8_t>('a'));
            } else {
                g.body.insert(g.body.end(), static_cast<size_t>(missing), 0);
            }
            continue;
        }
        switch (need.kind) {
            case Kind::Byte: g.body.push_back(byteValue); break;
            case Kind::Short: g.body.insert(g.body.end(), {0, 1}); break;
            case Kind::Int: g.body.insert(g.body.end(), {0, 0, 0, 1}); break;
            case Kind::Long: g.body.insert(g.body.end(), {0, 0, 0, 0, 0, 0, 0, 1}); break;
            case Kind::Text: g.body.insert(g.body.end(), {0, 2, 'a', 'b'}); break;
            default: return g;
        }
        if (g.body.size() > 65535) return g;
    }
    return g;
}

// The body with the number field at `f` set to `value` (cut to the field's width, big-endian).
inline std::vector<uint8_t> withNumber(std::vector<uint8_t> body, const Field& f, int64_t value) {
    const int w = numberWidth(f.kind);
    for (int i = 0; i < w; ++i) body[static_cast<size_t>(f.at + i)] = static_cast<uint8_t>(value >> (8 * (w - 1 - i)));
    return body;
}

inline int64_t lowest(Kind k) {
    const int w = numberWidth(k);
    return w >= 8 ? INT64_MIN : -(int64_t{1} << (8 * w - 1));
}
inline int64_t highest(Kind k) {
    const int w = numberWidth(k);
    return w >= 8 ? INT64_MAX : (int64_t{1} << (8 * w - 1)) - 1;
}

// The places in the code that read a body's fields, each once.
inline std::set<const void*> sitesOf(const Grown& g) {
    std::set<const void*> sites;
    for (const Field& f : g.fields) sites.insert(f.site);
    return sites;
}

// The bodies of a command that each reach a place of the handler's reading no other one
// reaches: one grown from nothing, and, when the first field is a byte (a sub-command or a
// count as a rule), one grown from each of those values.
inline std::vector<Grown> layouts(int8_t command, const std::function<void()>& fresh,
                                  const std::function<void()>& after, const std::vector<int>& firstBytes,
                                  uint8_t byteValue = 1) {
    std::vector<Grown> out;
    std::set<const void*> reached;
    const auto keep = [&](Grown g) {
        const auto sites = sitesOf(g);
        bool reachesMore = out.empty();
        for (const void* s : sites) reachesMore = reached.insert(s).second || reachesMore;
        if (reachesMore) out.push_back(std::move(g));
    };
    Grown plain = grow(command, {}, fresh, after, byteValue);
    const bool byteFirst =
        !plain.fields.empty() && plain.fields.front().kind == Kind::Byte && plain.fields.front().at == 0;
    keep(std::move(plain));
    if (!byteFirst) return out;
    for (int b : firstBytes) keep(grow(command, {static_cast<uint8_t>(b)}, fresh, after, byteValue));
    return out;
}

}  // namespace fuzzframes
