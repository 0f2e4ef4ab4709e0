/*
 * Feeds hand-built byte streams to the frame decoder and checks the frames and keys it hands to
 * its listener. A stream starts in plain form; the key message then switches on an XOR transform
 * that covers commands, lengths and bodies alike, with one cursor running on across frames. The
 * server's side is computed here separately, so an error in the client's transform cannot cancel
 * itself out. Length limits, broken key messages and streams that stop midway are covered as well,
 * including that a refused stream stays unusable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "net/FrameDecoder.h"
#include "net/SessionKey.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Collected : FrameDecoder::Listener {
    std::vector<std::pair<int8_t, std::vector<int8_t>>> frames;
    std::vector<std::vector<int8_t>> keys;
    void onFrame(int8_t command, sbyteArray body) override {
        // Even an empty frame must come with a body object. On null this leaves onFrame early, so
        // the frame is also absent from the later comparison.
        ASSERT_TRUE(body);
        frames.emplace_back(command, *body);
    }
    void onKey(const SessionKey::Bytes& key) override { keys.push_back(*key); }
};

std::vector<int8_t> s8(const Bytes& b) { return std::vector<int8_t>(b.begin(), b.end()); }

// The server's side of the transform, written out independently.
Bytes serverTransform(Bytes plain, const Bytes& effectiveKey, size_t& cursor) {
    // XOR undoes itself, so the same loop would serve both directions. The cursor belongs to the
    // caller and carries on between calls; the key must not be empty, or the index and the
    // remainder would be invalid.
    for (auto& b : plain) {
        b = static_cast<uint8_t>(b ^ effectiveKey[cursor]);
        cursor = (cursor + 1) % effectiveKey.size();
    }
    return plain;
}

// The first byte is the count, and each key byte is the received byte XORed with the key byte
// before it: 1, 2, 4 gives 1, 1^2=3, 3^4=7. Bytes beyond the count, such as the 99, are ignored.
TEST(SessionKeyTest, KeyIsTheRunningXorOfTheReceivedBytes) {
    struct Case {
        std::vector<int8_t> body;
        std::vector<int8_t> key;
    };
    const Case cases[] = {
        {{1, 0x42}, {0x42}},
        {{3, 1, 2, 4}, {1, 3, 7}},
        {{4, 0x0F, 0x0F, 0x0F, 0x0F, 99}, {0x0F, 0, 0x0F, 0}},
        {{2, -1, 1}, {-1, -2}},
    };
    for (const auto& c : cases) {
        auto key = SessionKey::fromKeyMessage(c.body);
        ASSERT_TRUE(key);
        EXPECT_EQ(*key, c.key);
    }
    // One count byte plus 255 key bytes, the longest key that a single count byte can announce.
    std::vector<int8_t> longest(256);
    longest[0] = -1;  // 255 as an unsigned count
    EXPECT_EQ(SessionKey::fromKeyMessage(longest)->size(), 255u);
}

TEST(SessionKeyTest, CountZeroOrCutShortIsRefused) {
    // In turn: no count, count zero, count zero with bytes behind it, two bytes where five are
    // announced, and none where 255 are.
    const std::vector<std::vector<int8_t>> bad = {{}, {0}, {0, 1, 2}, {5, 1, 2}, {-1}};
    for (const auto& body : bad) {
        try {
            SessionKey::fromKeyMessage(body);
            ADD_FAILURE() << "accepted a bad key of " << body.size() << " bytes";
        } catch (const SessionKey::KeyError& e) {
            // rfind with position 0 matches only at the start, so this is a prefix test.
            EXPECT_EQ(std::string(e.what()).rfind("Invalid session key length: ", 0), 0u) << e.what();
        }
    }
}

TEST(SessionKeyTest, CursorWrapsAndNoKeyFails) {
    SessionKey k(std::make_shared<const std::vector<int8_t>>(std::vector<int8_t>{1, 2, 4}));
    std::vector<int8_t> out;
    // A zero byte XORed with the key yields the key byte itself, so the output spells out the key
    // positions used. Seven steps over three bytes leave the cursor at 7 % 3 = 1.
    for (int i = 0; i < 7; ++i) out.push_back(k.transform(static_cast<int8_t>(0)));
    EXPECT_EQ(out, (std::vector<int8_t>{1, 2, 4, 1, 2, 4, 1}));
    EXPECT_EQ(k.cursor(), 1);
    SessionKey none;
    EXPECT_THROW(none.transform(static_cast<int8_t>(1)), std::logic_error);
    // A key object that exists but holds no bytes counts as no key.
    EXPECT_FALSE(SessionKey(std::make_shared<const std::vector<int8_t>>()).isSet());
}

// A stream as the server sends it: pre-key frames, the key message, keyed frames.
Bytes recordedStream(const Bytes& rawKey) {
    Bytes s;
    // Pre-key: an ordinary frame, then -39 with its little-endian 4-byte length.
    Bytes a{7, 0, 3, 'a', 'b', 'c'};
    s.insert(s.end(), a.begin(), a.end());
    Bytes big{static_cast<uint8_t>(-39), 2, 1, 0, 0};  // 258 bytes
    s.insert(s.end(), big.begin(), big.end());
    // The cast wraps after 255, so the last two bytes are 0 and 1 again.
    for (int i = 0; i < 258; ++i) s.push_back(static_cast<uint8_t>(i));
    // The key message, untransformed.
    s.push_back(static_cast<uint8_t>(-27));
    s.push_back(0);
    // The body is the count byte followed by the key, hence one more than the key size: 5 for a
    // key of four bytes.
    s.push_back(static_cast<uint8_t>(rawKey.size() + 1));
    s.push_back(static_cast<uint8_t>(rawKey.size()));
    s.insert(s.end(), rawKey.begin(), rawKey.end());
    // Keyed: a 2-byte frame, an empty one, a large one with a 4-byte length, a late -27.
    Bytes effective = rawKey;
    // Must run upwards in place, because each step needs the neighbour already folded: 5a,
    // 5a^13=49, 49^c7=8e, 8e^01=8f.
    for (size_t i = 1; i < effective.size(); ++i) effective[i] ^= effective[i - 1];
    // The transform starts at key position 0 with the first byte after the key message.
    size_t cur = 0;
    Bytes plain{1, 0, 2, 9, 8, 50, 0, 0, 76, 0, 0, 0, 3, 'x', 'y', 'z', static_cast<uint8_t>(-27), 0, 1, 4};
    Bytes keyed = serverTransform(plain, effective, cur);
    s.insert(s.end(), keyed.begin(), keyed.end());
    return s;
}

// The first -27 is missing here because it goes to onKey. The late one, sent once a key is set, is
// an ordinary frame with body 4.
const std::vector<std::pair<int8_t, std::vector<int8_t>>>& expectedFrames() {
    static const std::vector<std::pair<int8_t, std::vector<int8_t>>> f = [] {
        std::vector<int8_t> big;
        for (int i = 0; i < 258; ++i) big.push_back(static_cast<int8_t>(i));
        return std::vector<std::pair<int8_t, std::vector<int8_t>>>{
            {7, {'a', 'b', 'c'}}, {-39, big}, {1, {9, 8}}, {50, {}}, {76, {'x', 'y', 'z'}}, {-27, {4}}};
    }();
    return f;
}

TEST(FrameDecoderTest, AnySplitOfTheStreamGivesTheSameFrames) {
    const Bytes rawKey{0x5a, 0x13, 0xc7, 0x01};
    const Bytes stream = recordedStream(rawKey);
    // Size 1 cuts inside every header and body, while the full size delivers everything, key
    // message included, in one call; the decoder must then change to the keyed form in the middle
    // of a buffer.
    for (size_t chunk : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{64}, stream.size()}) {
        Collected c;
        FrameDecoder d(c);
        for (size_t i = 0; i < stream.size(); i += chunk) d.feed(stream.data() + i, std::min(chunk, stream.size() - i));
        EXPECT_EQ(c.frames, expectedFrames()) << "chunk " << chunk;
        ASSERT_EQ(c.keys.size(), 1u);
        EXPECT_EQ(c.keys[0], s8({0x5a, 0x49, 0x8e, 0x8f}));
        EXPECT_TRUE(d.keyed());
        EXPECT_TRUE(d.atFrameStart());
    }
}

struct LengthCase {
    const char* name;
    bool keyed;
    Bytes header;  // command and length, plain
    bool accepted;
    std::string error;  // expected text when refused
};

// The bound for 4-byte lengths is 4194304, or 0x400000. Keyed lengths are high byte first (00 40
// 00 00), the one before the key is low byte first (00 00 40 00). They are read as signed, so ff
// ff ff fe is -2, whereas a 2-byte ff ff is accepted as 65535.
TEST(FrameDecoderTest, LengthsAreCheckedAgainstTheirBound) {
    const LengthCase cases[] = {
        {"keyed large at the bound", true, {static_cast<uint8_t>(-101), 0x00, 0x40, 0x00, 0x00}, true, ""},
        {"keyed large one above",
         true,
         {static_cast<uint8_t>(-101), 0x00, 0x40, 0x00, 0x01},
         false,
         "Invalid packet length 4194305 for command -101"},
        {"keyed large negative", true, {76, 0xff, 0xff, 0xff, 0xfe}, false, "Invalid packet length -2 for command 76"},
        {"keyed -93 above",
         true,
         {static_cast<uint8_t>(-93), 0x7f, 0, 0, 0},
         false,
         "Invalid packet length 2130706432 for command -93"},
        {"keyed -39 above",
         true,
         {static_cast<uint8_t>(-39), 0x00, 0x40, 0x00, 0x01},
         false,
         "Invalid packet length 4194305 for command -39"},
        {"keyed ordinary largest", true, {5, 0xff, 0xff}, true, ""},
        {"pre-key -39 at the bound", false, {static_cast<uint8_t>(-39), 0x00, 0x00, 0x40, 0x00}, true, ""},
        {"pre-key -39 one above",
         false,
         {static_cast<uint8_t>(-39), 0x01, 0x00, 0x40, 0x00},
         false,
         "Invalid packet length 4194305 for command -39"},
        {"pre-key -39 negative",
         false,
         {static_cast<uint8_t>(-39), 0xff, 0xff, 0xff, 0xff},
         false,
         "Invalid packet length -1 for command -39"},
        {"pre-key large other than -39 has 2 bytes", false, {static_cast<uint8_t>(-101), 0xff, 0xff}, true, ""},
    };
    const Bytes effective{0x21, 0x42};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Collected col;
        FrameDecoder d(col);
        size_t cur = 0;
        // Sets the key directly, with no key message, so the header has to be transformed from
        // cursor 0.
        if (c.keyed) d.setKey(std::make_shared<const std::vector<int8_t>>(s8(effective)));
        const Bytes wire = c.keyed ? serverTransform(c.header, effective, cur) : c.header;
        if (!c.accepted) {
            try {
                d.feed(wire.data(), wire.size());
                ADD_FAILURE() << "accepted";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
            // Broken for good.
            EXPECT_THROW(d.feed(wire.data(), 1), std::runtime_error);
            continue;
        }
        d.feed(wire.data(), wire.size());
        EXPECT_FALSE(d.atFrameStart());
        // Only the header was fed, so a positive count shows that the length was read completely
        // and the decoder now waits for the body.
        EXPECT_GT(d.missingBodyBytes(), 0u);
        EXPECT_NE(d.cutShortText().find("packet bytes remaining"), std::string::npos);
    }
}

TEST(FrameDecoderTest, FullLargeBodyIsDeliveredWhole) {
    const Bytes effective{0x77};
    Collected col;
    FrameDecoder d(col);
    d.setKey(std::make_shared<const std::vector<int8_t>>(s8(effective)));
    Bytes plain{static_cast<uint8_t>(-93), 0x00, 0x40, 0x00, 0x00};
    plain.resize(5 + 4194304, 0x33);
    size_t cur = 0;
    Bytes wire = serverTransform(plain, effective, cur);
    // 4194309 bytes in pieces of 65536 make 64 full pieces and a last one of 5.
    for (size_t i = 0; i < wire.size(); i += 65536) d.feed(wire.data() + i, std::min<size_t>(65536, wire.size() - i));
    ASSERT_EQ(col.frames.size(), 1u);
    EXPECT_EQ(col.frames[0].first, -93);
    EXPECT_EQ(col.frames[0].second.size(), 4194304u);
    EXPECT_EQ(col.frames[0].second.back(), 0x33);
}

TEST(FrameDecoderTest, BadKeyMessageBreaksTheStream) {
    Collected col;
    FrameDecoder d(col);
    // A key message whose one-byte body announces zero key bytes, followed by a complete empty
    // frame of command 1, which must not be delivered after the error.
    const Bytes wire{static_cast<uint8_t>(-27), 0, 1, 0, 1, 0, 0};
    EXPECT_THROW(d.feed(wire.data(), wire.size()), SessionKey::KeyError);
    EXPECT_TRUE(col.frames.empty());
    EXPECT_FALSE(d.keyed());
}

TEST(FrameDecoderTest, CutShortTextTellsWhereTheStreamStopped) {
    Collected col;
    FrameDecoder d(col);
    EXPECT_EQ(d.cutShortText(), "");
    const Bytes head{5, 0};
    // Feeds the command byte alone, so the decoder stops before either length byte.
    d.feed(head.data(), 1);
    EXPECT_EQ(d.cutShortText(), "Socket closed inside the length of command 5");
    // The 0 and 10 give a length of 10, and three body bytes follow, which leaves 7.
    const Bytes rest{0, 10, 1, 2, 3};
    d.feed(rest.data(), rest.size());
    EXPECT_EQ(d.cutShortText(), "Socket closed with 7 packet bytes remaining");
}

}  // namespace
