#pragma once

// Turns connection events into the client's reactions.
class GlobalLogicHandler {
public:
    // Nothing: the login flow learns of the connection from the replies to its requests.
    void onConnectOK() {}
    // The connection-failed reaction belongs to the login flow and its dialog; the connection
    // layer itself has nothing to undo.
    void onConnectFail() {}
    // Flags the lost connection; the next tick shows the disconnect dialog.
    static void onDisconnect();
};
