#pragma once

// Turns connection events into the client's reactions.
class GlobalLogicHandler {
public:
    // Nothing: the login flow learns of the connection from the replies to its requests.
    void onConnectOK() {}
    // Ends a login attempt in flight and shows why the connection failed (the image-pack
    // screen handles its own failures).
    void onConnectFail();
    // Ends a login attempt in flight and flags the lost connection; the next fixed step
    // shows the disconnect dialog.
    static void onDisconnect();
};
