#pragma once

#include <functional>
#include <string>

// Turns connection events into the client's reactions. What the reactions touch lives above
// the connection (the login flow, the canvas and its dialogs), so it is reached through the
// hooks, wired at start-up; an unset hook does nothing.
class GlobalLogicHandler {
public:
    struct Hooks {
        // Ends a login attempt in flight with the reason (LoginScreen::MarkLoginAborted).
        std::function<void(const std::string& reason)> loginAborted;
        // The image-pack download screen is the current screen.
        std::function<bool()> downloadScreenShown;
        // The hour of the day on the servers' clock (UTC+7) and the text language (0 Vietnamese).
        std::function<int()> serverHour;
        std::function<int()> language;
        // The stored disconnect notice when it is worth showing, then cleared; else empty.
        std::function<std::string()> takeDisconnectNotice;
        // A message dialog with only a close command.
        std::function<void(const std::string& text)> showNotice;
        // Flags the connection as lost; the next fixed step shows the disconnect dialog.
        std::function<void()> connectionLost;
    };
    static Hooks hooks;

    // Nothing: the login flow learns of the connection from the replies to its requests.
    void onConnectOK() {}
    // Ends a login attempt in flight and shows why the connection failed (the image-pack
    // screen handles its own failures).
    void onConnectFail();
    // Ends a login attempt in flight and flags the lost connection; the next fixed step
    // shows the disconnect dialog.
    static void onDisconnect();

    // The hooks are start-up wiring and stay; the class has no other state.
    static void resetStatics() {}
};
