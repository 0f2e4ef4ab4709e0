#include "net/Session_ME.h"

Session_ME& Session_ME::gI() {
    static Session_ME session;
    return session;
}

// Nothing connects yet, so there is nothing to deliver or to close.
void Session_ME::update() {}

void Session_ME::close() {}
