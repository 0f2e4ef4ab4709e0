#pragma once

#include <cstdint>
#include <string>

#include "base/Hook.h"

// The one way a line reaches a tab of the chat window. The window lives in the social folder,
// above the toolkit and above most of the folders that write to it; the social folder fills
// the slot at start-up.
class ChatLines {
public:
    // What a line is, which decides how its tab shows it.
    enum class Kind : int8_t {
        // A chat line.
        Chat,
        // A notice of the server or of the client itself.
        Notice,
        // A line the own player just said over its head, written under the own name.
        OwnSaid,
        // No line: the tab is opened as a conversation, selected, and the window shown.
        Conversation,
    };

    struct Window {
        virtual ~Window() = default;
        // The window is there and not already the current screen.
        virtual bool canOpen() = 0;
        // The line at the end of the tab of that name, made when missing; a colour of -1 is the
        // tab's own.
        virtual void addLine(const std::string& tab, const std::string& text, Kind kind, int colour) = 0;
    };
    static Hook<Window> window;

    // Through the slot; nothing while it is empty.
    static void addLine(const std::string& tab, const std::string& text, Kind kind, int colour = -1);
    static bool canOpen();
};
