#pragma once

// The client's requests to the game server.
class GlobalService {
public:
    // LOAD_IMAGE (-51): asks for one picture by its global image id, cat + id; character
    // parts (cat 10000) are id + 10000 below id 10000 and 26000 + (id − 10000) from there.
    // Nothing waits for the reply.
    static void load_image(int id, int cat);
    // DISCONNECT_WHY (-84), empty: acknowledges the server's reason for a disconnect.
    static void reDisconectWhy();
    // GPS_GIFTCODE (61): longitude and latitude texts, both empty: the desktop has no
    // location permission.
    static void send_GPS();
};
