#pragma once

#include <memory>

namespace platform {

// The device's location service. The desktop has none: location is never enabled, starting
// does nothing and no position is ever reported. Tests may put their own service in place.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    virtual ~LocationService() = default;

    // Whether the user allowed this application to use location.
    virtual bool isEnabledByUser() const { return false; }
    virtual void start(float desiredAccuracyMetres, float updateDistanceMetres);
    virtual Status status() const { return Status::Stopped; }
    // The last reported fix, in degrees.
    virtual float lastLatitude() const { return 0.0f; }
    virtual float lastLongitude() const { return 0.0f; }

    // The service of this device.
    static LocationService& current();
    // Replaces the device's service until called with nullptr.
    static void setForTests(std::shared_ptr<LocationService> service);
};

}  // namespace platform
