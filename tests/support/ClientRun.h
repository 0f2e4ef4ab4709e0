#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testsupport {

// A PNG read back to ARGB8888 pixels, row after row; empty when the file did not decode.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
    // 0 outside the image.
    uint32_t at(int x, int y) const;
};
PngImage readPng(const std::string& path);

// Runs the real client (CORVESSA_BINARY) headless and fast with a fresh data folder, an
// input script and a screenshot at exit, and collects what it left behind.
class ClientRun {
public:
    struct Result {
        // The exit status, or -1 when the client could not be started, died on a signal or
        // ran past the time limit.
        int exitStatus = -1;
        std::string out;
        std::string err;
        // The diagnostics log of the data folder.
        std::string diagnostics;
        PngImage screenshot;
    };

    ClientRun();

    // The folder the run uses: data/ is its data folder; other files may go beside it.
    const TempDir& dir() const { return dir_; }
    std::string dataDir() const { return dir_.file("data"); }
    // Writes a record of zoom level 2 into the data folder.
    void seedRecord(const std::string& name, const std::string& bytes) const;
    // The image pack in place and Mira's stored account (her first character on the world's
    // only server, automatic login on): the client logs in and enters her map by itself.
    void seedStoredLogin() const;
    // Whether CORVESSA_BINARY names the client.
    static bool available();

    // Runs `--headless --fast --frames <frames>` with the script (none when empty) and the
    // extra arguments; kills the client when it runs longer than timeoutSeconds.
    Result run(int frames, const std::string& script = "", const std::vector<std::string>& extraArgs = {},
               int timeoutSeconds = 60);
    // Runs the client with exactly these arguments (no defaults added).
    Result runRaw(const std::vector<std::string>& args, int timeoutSeconds = 60);

    // A run on a thread of its own, so that a test can talk to the client while it runs.
    // Leaving it unfinished stops the client (a failed check never waits for a time limit).
    class Background {
    public:
        Background() = default;
        Background(Background&&) = default;
        Background& operator=(Background&&) = delete;
        ~Background();

        // Whether the client has ended, by itself or stopped.
        bool ended() const;
        // Waits for the client to end by itself.
        Result finish();
        // Ends the client the way closing its window does, through its ordinary quit path
        // (records, screenshot, status 0), and waits for it.
        Result stop();

    private:
        friend class ClientRun;
        std::shared_ptr<std::atomic<bool>> stop_;
        std::future<Result> result_;
    };
    // Starts the client with exactly these arguments on a thread of its own.
    Background startRaw(const std::vector<std::string>& args, int timeoutSeconds = 60);
    // A scripted run against the local world whose server list is at listHost: headless, at
    // full speed, with the fixed random seed, for frames ticks; with a screenshot at the end
    // when one is named.
    Background startScripted(const std::string& listHost, const std::string& script, int frames, int timeoutSeconds,
                             const std::string& screenshot = "");

    // Polls until done holds or the time is up (a busy machine can be slow: the default is
    // generous, and a condition that holds returns at once); done's last answer.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000);

private:
    Result runRaw(const std::vector<std::string>& args, int timeoutSeconds, const std::atomic<bool>* stop);

    TempDir dir_;
    std::atomic<int> runs_{0};
};

}  // namespace testsupport
