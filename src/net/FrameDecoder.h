#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ArrayCast.h"
#include "net/SessionKey.h"

// Cuts the byte stream from the server into frames: a command byte, a length (2 bytes, or 4
// for the large-payload commands once keyed) and the body. Bytes may arrive in any split; a
// frame that is not complete waits for the next call. Every length is checked against its
// bound before any body byte is taken.
//
// The key message (command -27 before the key) is consumed here: from its last byte on the
// stream is un-transformed with the key. A -27 that arrives once keyed is an ordinary frame.
class FrameDecoder {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // One complete frame other than the key message; the body is never null.
        virtual void onFrame(int8_t command, sbyteArray body) = 0;
        // The key message was accepted; its key is now in use for reading.
        virtual void onKey(const SessionKey::Bytes& key) = 0;
    };

    static constexpr uint32_t MAX_PACKET_SIZE = 65536;
    static constexpr uint32_t MAX_LARGE_PACKET_SIZE = 4194304;

    explicit FrameDecoder(Listener& listener) : listener_(listener) {}

    // Commands whose frames carry a 4-byte length when keyed: -101, -93, -39 and 76.
    static bool isLargePayloadCommand(int8_t command);

    // Decodes every frame the bytes complete, calling the listener in order. A frame the
    // protocol does not allow throws std::runtime_error ("Invalid packet length ..."), a
    // failing key message SessionKey::KeyError; so does anything the listener throws. After a
    // throw the decoder is broken and every later call throws.
    void feed(const uint8_t* data, size_t size);

    // Starts reading keyed without a key message (recorded keyed streams).
    void setKey(const SessionKey::Bytes& key);
    bool keyed() const { return key_.isSet(); }

    // The stream is between two frames.
    bool atFrameStart() const { return stage_ == Stage::Command; }
    // Body bytes still missing from the frame under way (0 while its header is read).
    size_t missingBodyBytes() const;
    // Why the stream ended: "" at a frame boundary, else what was cut short.
    std::string cutShortText() const;

private:
    enum class Stage { Command, Length, Body };

    void beginBody();
    void finishFrame();

    Listener& listener_;
    SessionKey key_;
    Stage stage_ = Stage::Command;
    bool broken_ = false;
    int8_t command_ = 0;
    int lengthWidth_ = 2;
    int lengthGot_ = 0;
    bool littleEndian_ = false;
    uint32_t length_ = 0;
    sbyteArray body_;
};
