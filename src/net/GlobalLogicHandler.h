#pragma once

#include <string>

#include "base/Hook.h"

// Turns connection events into the client's reactions. What the reactions touch lives above
// the connection (the login flow, the canvas and its dialogs), so it is reached through the
// hook slots, filled at start-up.
class GlobalLogicHandler {
public:
    // The login flow (account/).
    struct LoginFlow {
        virtual ~LoginFlow() = default;
        // Ends a login attempt in flight with the reason (LoginScreen::MarkLoginAborted).
        virtual void loginAborted(const std::string& reason) = 0;
        // The image-pack download screen is the current screen.
        virtual bool downloadScreenShown() = 0;
    };
    static Hook<LoginFlow> loginFlow;
    // The canvas and its dialogs (ui/).
    struct Canvas {
        virtual ~Canvas() = default;
        // The hour of the day on the servers' clock (UTC+7) and the text language (0 Vietnamese).
        virtual int serverHour() = 0;
        virtual int language() = 0;
        // The stored disconnect notice when it is worth showing, then cleared; else empty.
        virtual std::string takeDisconnectNotice() = 0;
        // A message dialog with only a close command.
        virtual void showNotice(const std::string& text) = 0;
        // Flags the connection as lost; the next fixed step shows the disconnect dialog.
        virtual void connectionLost() = 0;
    };
    static Hook<Canvas> canvas;

    // Nothing: the login flow learns of the connection from the replies to its requests.
    void onConnectOK() {}
    // Ends a login attempt in flight and shows why the connection failed (the image-pack
    // screen handles its own failures).
    void onConnectFail();
    // Ends a login attempt in flight and flags the lost connection; the next fixed step
    // shows the disconnect dialog.
    static void onDisconnect();

    // The hook slots are start-up wiring and stay; the class has no other state.
    static void resetStatics() {}
};
