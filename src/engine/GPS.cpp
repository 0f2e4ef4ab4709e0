#include "engine/GPS.h"

#include <charconv>

#include "platform/LocationService.h"

std::string GPS::Latitude = "";
std::string GPS::Longitude = "";

namespace {
constexpr float ACCURACY_METRES = 1.0f;
constexpr float UPDATE_DISTANCE_METRES = 1.0f;
constexpr int START_BUDGET = 20;
constexpr int START_WAIT_MS = 1000;
constexpr int TRACK_WAIT_MS = 5000;

using Status = platform::LocationService::Status;

// Shortest text that reads back as the same float, as the platform prints a float.
std::string floatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

void GPS::start() {
    if (started_) return;
    started_ = true;
    StartLocationService();
}

void GPS::StartLocationService() {
    auto& service = platform::LocationService::current();
    if (!service.isEnabledByUser()) {
        startRoutine_ = Routine::Ended;
        return;
    }
    service.start(ACCURACY_METRES, UPDATE_DISTANCE_METRES);
    budget_ = START_BUDGET;
    continueStart();
}

void GPS::continueStart() {
    const Status status = platform::LocationService::current().status();
    if (status == Status::Initializing && budget_ > 0) {
        startRoutine_ = Routine::Waiting;
        startWaitMs_ = START_WAIT_MS;
        return;
    }
    startRoutine_ = Routine::Ended;
    if (status == Status::Initializing || status == Status::Failed) return;
    // A service that is not running has no fix to give; tracking picks one up later.
    if (status == Status::Running) storeFix();
    TrackLocation();
}

void GPS::TrackLocation() {
    if (tracking_) return;
    tracking_ = true;
    trackWaitMs_ = TRACK_WAIT_MS;
}

void GPS::update(int elapsedMs) {
    if (elapsedMs < 0) elapsedMs = 0;
    // Tracking first: when the start routine begins it below, its first wait starts now.
    if (tracking_) {
        trackWaitMs_ -= elapsedMs;
        if (trackWaitMs_ <= 0) {
            if (platform::LocationService::current().status() == Status::Running) storeFix();
            trackWaitMs_ = TRACK_WAIT_MS;
        }
    }
    if (startRoutine_ == Routine::Waiting) {
        startWaitMs_ -= elapsedMs;
        if (startWaitMs_ <= 0) {
            --budget_;
            continueStart();
        }
    }
}

void GPS::storeFix() {
    auto& service = platform::LocationService::current();
    Latitude = floatText(service.lastLatitude());
    Longitude = floatText(service.lastLongitude());
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void GPS::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    Latitude = {};
    Longitude = {};
}

CORVESSA_STATIC_RESET(GPS);
