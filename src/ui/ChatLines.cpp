/*
 * Passes calls on to the window in the slot; while it is empty, lines are dropped and canOpen
 * answers false.
 */
#include "ui/ChatLines.h"

Hook<ChatLines::Window> ChatLines::window{"ChatLines::window"};

void ChatLines::addLine(const std::string& tab, const std::string& text, Kind kind, int colour) {
    if (auto* w = window.get()) w->addLine(tab, text, kind, colour);
}

bool ChatLines::canOpen() {
    auto* w = window.get();
    return w && w->canOpen();
}
