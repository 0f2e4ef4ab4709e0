#pragma once

// The requests the client sends to the game server.
class GlobalService {
public:
    // The location request: the midlet's LONG and LAT texts.
    static void send_GPS();
};
