#pragma once

#include <string>

// Asks the device's location service for the player's position and keeps the latest fix as
// text. A scene component: nothing in the client makes one; the desktop has no location
// service, so on the desktop it never starts the service and both texts stay "".
class GPS {
public:
    // Last reported latitude and longitude in degrees, "" until the first fix.
    static std::string Latitude;
    static std::string Longitude;

    // The component starts (once): runs StartLocationService.
    void start();
    // Between frames: resumes the routines whose wait is over, elapsedMs after the last call.
    void update(int elapsedMs);

    // Starts the service and waits (at most 20 s) for it to come up, then takes the first
    // fix and starts TrackLocation. Ends without retry when location is off or it fails.
    void StartLocationService();
    // Every 5 s, while the service runs, takes the fix again; never ends.
    void TrackLocation();

private:
    enum class Routine { NotStarted, Waiting, Ended };

    void continueStart();
    static void storeFix();

    bool started_ = false;
    Routine startRoutine_ = Routine::NotStarted;
    int budget_ = 0;
    int startWaitMs_ = 0;
    bool tracking_ = false;
    int trackWaitMs_ = 0;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
