/*
 * Plays a location service by hand and checks the texts that GPS leaves in its two static strings.
 * The fixture installs one scripted service before a test and removes it afterwards; the test then
 * changes the service's fields between updates to let it come up, fail or stop. Time is whatever
 * the test passes to update, in milliseconds, so a minute of waiting costs nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GPS.h"
#include "platform/LocationService.h"

namespace {

using Status = platform::LocationService::Status;

// A device location service driven by the test.
class ScriptedLocation : public platform::LocationService {
public:
    bool isEnabledByUser() const override { return enabled; }
    void start(float accuracy, float distance) override {
        ++starts;
        startedAccuracy = accuracy;
        startedDistance = distance;
    }
    Status status() const override { return now; }
    float lastLatitude() const override { return lat; }
    float lastLongitude() const override { return lon; }

    bool enabled = true;
    Status now = Status::Running;
    float lat = 21.0285f;
    float lon = 105.8542f;
    int starts = 0;
    float startedAccuracy = 0;
    float startedDistance = 0;
};

class GPSTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts are static and outlive every GPS object, so a fix left by an earlier test
        // would otherwise be read as this one's.
        GPS::Latitude = "";
        GPS::Longitude = "";
        platform::LocationService::setForTests(service);
    }
    void TearDown() override { platform::LocationService::setForTests(nullptr); }

    void runSeconds(GPS& gps, int seconds) {
        // Time goes in as one-second steps instead of one large one, so GPS sees the status once
        // per simulated second.
        for (int i = 0; i < seconds; ++i) gps.update(1000);
    }
    void expectNoFix() {
        EXPECT_EQ(GPS::Latitude, "");
        EXPECT_EQ(GPS::Longitude, "");
    }

    std::shared_ptr<ScriptedLocation> service = std::make_shared<ScriptedLocation>();
};

TEST_F(GPSTest, DesktopHasNoLocationService) {
    platform::LocationService::setForTests(nullptr);
    auto& desktop = platform::LocationService::current();
    EXPECT_FALSE(desktop.isEnabledByUser());
    GPS gps;
    gps.start();
    runSeconds(gps, 30);
    expectNoFix();
    EXPECT_EQ(desktop.status(), Status::Stopped);
}

TEST_F(GPSTest, LocationDisabledByTheUserStartsNothing) {
    service->enabled = false;
    GPS gps;
    gps.start();
    runSeconds(gps, 30);
    EXPECT_EQ(service->starts, 0);
    expectNoFix();
}

TEST_F(GPSTest, RunningServiceGivesTheFixAtOnce) {
    service->lat = -33.8688f;
    service->lon = 151.2093f;
    GPS gps;
    gps.start();
    gps.start();
    // The second start() must not reach the service again. The texts are there without a single
    // update, because the service was already running.
    EXPECT_EQ(service->starts, 1);
    EXPECT_EQ(service->startedAccuracy, 1.0f);
    EXPECT_EQ(service->startedDistance, 1.0f);
    EXPECT_EQ(GPS::Latitude, "-33.8688");
    EXPECT_EQ(GPS::Longitude, "151.2093");
}

TEST_F(GPSTest, ServiceIsGivenTwentySecondsToComeUp) {
    const struct {
        int upAfterSeconds;
        bool fix;
    } cases[] = {{1, true}, {19, true}, {20, true}, {21, false}, {40, false}};
    for (const auto& c : cases) {
        // Clears the texts between cases. The service object stays the same one, so its start
        // count keeps growing over the loop.
        SetUp();
        service->now = Status::Initializing;
        GPS gps;
        gps.start();
        for (int s = 1; s <= 60; ++s) {
            // The status changes before that second's update. With 20 the twentieth update still
            // sees Running and takes the fix; with 21 the twentieth sees Initializing and GPS
            // gives up.
            if (s == c.upAfterSeconds) service->now = Status::Running;
            gps.update(1000);
        }
        EXPECT_EQ(GPS::Latitude, c.fix ? "21.0285" : "") << c.upAfterSeconds;
        EXPECT_EQ(GPS::Longitude, c.fix ? "105.8542" : "") << c.upAfterSeconds;
    }
}

TEST_F(GPSTest, FailedServiceLeavesNoFixAndIsNotRetried) {
    service->now = Status::Initializing;
    GPS gps;
    gps.start();
    runSeconds(gps, 3);
    service->now = Status::Failed;
    runSeconds(gps, 1);
    service->now = Status::Running;
    runSeconds(gps, 30);
    expectNoFix();
    EXPECT_EQ(service->starts, 1);
}

TEST_F(GPSTest, FixIsRefreshedEveryFiveSecondsWhileRunning) {
    GPS gps;
    gps.start();
    ASSERT_EQ(GPS::Latitude, "21.0285");
    service->lat = 10.5f;
    service->lon = -20.25f;
    // 4999 ms is one short of the refresh period; the single millisecond after it completes 5000.
    gps.update(4999);
    EXPECT_EQ(GPS::Latitude, "21.0285");
    gps.update(1);
    EXPECT_EQ(GPS::Latitude, "10.5");
    EXPECT_EQ(GPS::Longitude, "-20.25");

    // A service that stops keeps the last texts; they come back to life with it.
    service->now = Status::Stopped;
    service->lat = 1.0f;
    service->lon = 2.0f;
    // Fifteen seconds span three refresh periods, and none of them may copy the new position from
    // a stopped service.
    runSeconds(gps, 15);
    EXPECT_EQ(GPS::Latitude, "10.5");
    EXPECT_EQ(GPS::Longitude, "-20.25");
    service->now = Status::Running;
    runSeconds(gps, 5);
    EXPECT_EQ(GPS::Latitude, "1");
    EXPECT_EQ(GPS::Longitude, "2");
}

}  // namespace
