/*
 * Starts a request in m and hands it to the session; without one, send returns.
 */
#include "net/Cmd_Message.h"

#include "net/Session_ME.h"

Cmd_Message::Cmd_Message() : session(&Session_ME::gI()) {}

void Cmd_Message::init(int8_t command) { m = std::make_shared<Message>(command); }

void Cmd_Message::send() {
    if (!m) return;
    session->sendMessage(m);
    m->cleanup();
}
