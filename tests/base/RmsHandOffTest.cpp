/*
 * Checks how Rms calls made on other threads are carried out by the main thread. A worker places
 * one request in a single shared slot and waits, and Rms::update() on the main thread serves it.
 * Rms::status shows the slot: 0 when idle, 2 while a save is pending, 3 while a load is pending.
 * The test thread plays the main thread, so a test decides when requests are served by calling
 * update() or holding it back. The slot is static, so each test must leave it idle.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/Rms.h"
#include "engine/mGraphics.h"
#include "platform/DataFolder.h"
#include "platform/ThreadName.h"
#include "base/InstanceConfig.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testsupport::fileExists;
using testsupport::readFile;
using Level = platform::EngineLog::Level;
using Clock = std::chrono::steady_clock;

sbyteArray bytesOf(const std::string& s) {
    auto a = newSbyteArray(s.size());
    for (size_t i = 0; i < s.size(); ++i) (*a)[i] = static_cast<int8_t>(s[i]);
    return a;
}

std::string textOf(const sbyteArray& a) { return a ? std::string(a->begin(), a->end()) : "<none>"; }

// Waits (on the test's main thread, without serving) until the slot shows the state.
bool waitForStatus(int wanted) {
    // The limit turns a request that never arrives into a failed assertion instead of a hang.
    auto deadline = Clock::now() + std::chrono::seconds(2);
    while (Rms::status.load() != wanted) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Serves the hand-off, as the fixed step does, until `done` or the deadline.
void serveUntil(const std::atomic<bool>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = Clock::now() + limit;
    while (!done.load() && Clock::now() < deadline) {
        Rms::update();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // One last pass serves a request that was still pending when the loop ended at its deadline.
    Rms::update();
}

class RmsHandOffTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hand-off depends on the thread's name: calls made from this thread are expected to
        // finish at once, without an update().
        ASSERT_EQ(platform::ThreadName::current(), "Main");
        platform::DataFolder::setOverride(dir.path());
        InstanceConfig::storageSubfolder.clear();
        // Zoom level 2 is what puts the "x2" in front of the file names expected below.
        mGraphics::zoomLevel = 2;
        ASSERT_EQ(Rms::status.load(), 0);
    }
    void TearDown() override {
        // Leave no request behind for the next test.
        Rms::update();
        platform::DataFolder::clearOverride();
        mGraphics::zoomLevel = 1;
    }
    std::string file(const std::string& name) const { return dir.file(name); }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(RmsHandOffTest, WorkerSavesAndLoadsThroughTheMainThread) {
    Rms::saveRMS2("preset", bytesOf("from main"));
    std::atomic<bool> done{false};
    std::string loaded, loadedPreset, missing, empty;
    std::thread worker([&] {
        Rms::saveRMS("w", bytesOf("from worker"));
        loaded = textOf(Rms::loadRMS("w"));
        loadedPreset = textOf(Rms::loadRMS2("preset"));
        missing = textOf(Rms::loadRMS("never"));
        // An empty array is a real record and must come back with size 0, not as null.
        Rms::saveRMS2("e", newSbyteArray(0));
        auto e = Rms::loadRMS2("e");
        empty = e ? std::to_string(e->size()) : "<none>";
        done = true;
    });
    // Serving has to come before join(): the worker waits for update(), so joining first would
    // leave its requests to time out.
    serveUntil(done);
    worker.join();
    EXPECT_EQ(readFile(file("x2w")), "from worker");
    EXPECT_EQ(loaded, "from worker");
    EXPECT_EQ(loadedPreset, "from main");
    EXPECT_EQ(missing, "<none>");
    EXPECT_EQ(empty, "0");
    EXPECT_EQ(log.count(Level::Error, ""), 0);
    EXPECT_EQ(Rms::status.load(), 0);
}

TEST_F(RmsHandOffTest, SecondRequestWhilePendingIsRefusedAtOnce) {
    Rms::saveRMS("a", bytesOf("A"));
    std::string first;
    std::thread loader([&] { first = textOf(Rms::loadRMS("a")); });
    // The load must be seen in the slot before the next threads start, or one of them could take
    // the slot first.
    ASSERT_TRUE(waitForStatus(3));

    auto t0 = Clock::now();
    std::thread saver([] { Rms::saveRMS("b", bytesOf("B")); });
    saver.join();
    std::string second;
    std::thread loader2([&] { second = textOf(Rms::loadRMS("c")); });
    loader2.join();
    // Nobody calls update() while these two threads run, so a quick return proves that they were
    // turned away and did not wait for their turn.
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(500));

    EXPECT_TRUE(log.has(Level::Error, "Cannot save RMS x2b because current is saving x2a"));
    EXPECT_TRUE(log.has(Level::Error, "Cannot load RMS x2c because current is loading x2a"));
    EXPECT_EQ(second, "<none>");
    // The refusals must leave the first request in place; the single update() below then answers
    // it.
    EXPECT_EQ(Rms::status.load(), 3);

    Rms::update();
    loader.join();
    EXPECT_EQ(first, "A");
    EXPECT_FALSE(fileExists(file("x2b")));
    EXPECT_EQ(Rms::status.load(), 0);
}

TEST_F(RmsHandOffTest, ManyRequestersEachGetTheirOwnAnswerOrAreRefused) {
    constexpr int kThreads = 6;
    constexpr int kRounds = 40;
    // Each thread has its own record and text, so an answer meant for another thread is counted as
    // wrong and not as served.
    for (int t = 0; t < kThreads; ++t) Rms::saveRMS("r" + std::to_string(t), bytesOf("value " + std::to_string(t)));

    std::atomic<int> running{kThreads};
    std::atomic<int> served{0}, refused{0}, wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::string want = "value " + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                auto got = Rms::loadRMS("r" + std::to_string(t));
                if (!got) {
                    ++refused;
                } else if (textOf(got) == want) {
                    ++served;
                } else {
                    ++wrong;
                }
            }
            --running;
        });
    }
    std::atomic<bool> done{false};
    // Turns the count of running threads into the one flag that serveUntil() watches. The main
    // thread can't join the requesters itself while it has to serve them.
    std::thread watcher([&] {
        while (running.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        done = true;
    });
    serveUntil(done);
    watcher.join();
    for (auto& th : threads) th.join();

    EXPECT_EQ(wrong.load(), 0);
    // Each of the 6 * 40 = 240 loads must end as served or refused. How they split depends on
    // timing, so the test asks just for at least one served.
    EXPECT_EQ(served.load() + refused.load(), kThreads * kRounds);
    EXPECT_GT(served.load(), 0);
    // Every refusal says so in the log; nothing is lost quietly.
    EXPECT_EQ(log.count(Level::Error, "Cannot load RMS x2r"), refused.load());
    EXPECT_EQ(log.count(Level::Error, "TOO LONG"), 0);
    EXPECT_EQ(Rms::status.load(), 0);
}

TEST_F(RmsHandOffTest, FailedServedSaveFreesTheSlotAndReachesTheRequester) {
    // A folder that isn't empty stands where the record should go, so the new file can't be put in
    // place and the save fails while the main thread serves it.
    std::filesystem::create_directory(file("x2bad"));
    testsupport::writeFile(file("x2bad/inside"), "x");
    std::atomic<bool> done{false};
    bool threw = false;
    std::string after;
    std::thread worker([&] {
        try {
            Rms::saveRMS("bad", bytesOf("lost"));
        } catch (const std::exception&) {
            threw = true;
        }
        // Saving again from the same worker shows that the failure gave the slot back; if it
        // stayed taken, this save would be refused.
        Rms::saveRMS("good", bytesOf("kept"));
        after = textOf(Rms::loadRMS("good"));
        done = true;
    });
    serveUntil(done);
    worker.join();
    EXPECT_TRUE(threw);
    EXPECT_EQ(log.count(Level::Error, "RMS save failed x2bad"), 1);
    EXPECT_EQ(after, "kept");
    EXPECT_FALSE(fileExists(file("x2bad.tmp")));
    EXPECT_EQ(Rms::status.load(), 0);
}

TEST_F(RmsHandOffTest, UnservedSaveTimesOutAndIsCarriedOutLater) {
    auto bytes = bytesOf("original");
    std::chrono::steady_clock::duration waited{};
    // Nothing serves the slot while this worker runs, so the save waits out its full limit.
    std::thread worker([&] {
        auto t0 = Clock::now();
        Rms::saveRMS("slow", bytes);
        waited = Clock::now() - t0;
        // The caller's array is its own again after the time-out.
        (*bytes)[0] = 'X';
    });
    worker.join();
    // The full wait is INTERVAL * MAXTIME milliseconds. The bounds allow 100 ms less for timer
    // rounding and 2 s more for a busy machine.
    EXPECT_GE(waited, std::chrono::milliseconds(Rms::INTERVAL * Rms::MAXTIME - 100));
    EXPECT_LT(waited, std::chrono::milliseconds(Rms::INTERVAL * Rms::MAXTIME + 2000));
    EXPECT_TRUE(log.has(Level::Error, "TOO LONG TO SAVE RMS x2slow"));
    EXPECT_FALSE(fileExists(file("x2slow")));
    // Giving up ends the caller's wait but not the request: the slot still holds the save, and the
    // next update() writes it.
    EXPECT_EQ(Rms::status.load(), 2);

    Rms::update();
    // The worker changed the first byte to 'X' after the time-out, so "original" proves that the
    // pending request keeps bytes of its own.
    EXPECT_EQ(readFile(file("x2slow")), "original");
    EXPECT_EQ(Rms::status.load(), 0);
}

TEST_F(RmsHandOffTest, RefusedNamesAndMissingArraysNeverReachTheSlot) {
    bool threwName = false, threwNull = false;
    // Starts as a real array, so the null checked below must have come from loadRMS2().
    sbyteArray loaded = bytesOf("sentinel");
    std::thread worker([&] {
        try {
            Rms::saveRMS2("../x", bytesOf("x"));
        } catch (const std::exception&) {
            threwName = true;
        }
        try {
            Rms::saveRMS2("ok", nullptr);
        } catch (const std::exception&) {
            threwNull = true;
        }
        loaded = Rms::loadRMS2("a/b");
    });
    // Joining without any update() works because these calls fail on the worker itself; had they
    // taken the slot, the "TOO LONG" check below would catch it.
    worker.join();
    EXPECT_TRUE(threwName);
    EXPECT_TRUE(threwNull);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(Rms::status.load(), 0);
    EXPECT_EQ(log.count(Level::Error, "TOO LONG"), 0);
}

}  // namespace
