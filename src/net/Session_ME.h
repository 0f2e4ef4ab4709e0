#pragma once

// The game session: the one connection to the game server and the queue of the messages it
// received, delivered on the main thread.
class Session_ME {
public:
    static Session_ME& gI();

    // Hands the pending connection event and the queued server messages to the message
    // handler; called at every GUI event.
    void update();
    // Ends the connection and drops what is queued; safe when nothing is connected.
    void close();

private:
    Session_ME() = default;
};
