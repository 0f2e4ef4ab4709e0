/*
 * Each constructor fills either the writer or the reader, so how a message is created decides
 * whether getData or bodyLength has something to report.
 */
#include "net/Message.h"

#include <utility>

Message::Message() : Message(static_cast<int8_t>(0)) {}

Message::Message(int8_t command) : command(command) { dos.emplace(); }

Message::Message(int command) : Message(static_cast<int8_t>(command)) {}

Message::Message(int8_t command, sbyteArray body) : command(command) {
    dis.emplace(body ? std::move(body) : newSbyteArray());
}

sbyteArray Message::getData() const { return dos ? dos->getData() : nullptr; }

int Message::bodyLength() const {
    if (!dis || !dis->buffer) return 0;
    return static_cast<int>(dis->buffer->size());
}
