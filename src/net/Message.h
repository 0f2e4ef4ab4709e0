#pragma once

#include <cstdint>
#include <optional>

#include "base/ArrayCast.h"
#include "base/myReader.h"
#include "base/myWriter.h"

// One protocol message: a signed command byte and a body. A received message reads its body
// through `dis`; a message being built for sending collects its body in `dos`.
class Message {
public:
    // An outgoing message with command 0.
    Message();
    // An outgoing message with an empty body writer.
    explicit Message(int8_t command);
    // The same, with the number narrowed to a signed byte.
    explicit Message(int command);
    // A received message whose reader starts at the first body byte. A null body counts as
    // an empty one.
    Message(int8_t command, sbyteArray body);

    // The bytes written so far, or no array when nothing was written (or when received).
    sbyteArray getData() const;
    myReader* reader() { return dis ? &*dis : nullptr; }
    myWriter* writer() { return dos ? &*dos : nullptr; }
    // Called after every send; nothing to release.
    void cleanup() {}

    // Body length of a received message (0 for an outgoing one).
    int bodyLength() const;

    int8_t command = 0;
    // Reader over the received body; empty in an outgoing message.
    std::optional<myReader> dis;
    // Writer of the outgoing body; empty in a received message.
    std::optional<myWriter> dos;
    // 1 when an attack result of command 2 is queued for the game screen's older parser.
    int8_t isOld = 0;
};
