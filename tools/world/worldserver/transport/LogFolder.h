#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace worldserver {

// The world program's output: a client asks for pictures, parts, tables and settings in
// bursts, one request after another, so a run of such requests from one connection prints
// its first line and then one line that sums up the rest. Every other line passes as it
// comes. Safe to call from several threads.
class LogFolder {
public:
    using Print = std::function<void(const std::string& line)>;
    explicit LogFolder(Print print) : print_(std::move(print)) {}

    void line(const std::string& text);
    // Prints the sum of a run that has had no new line for at least `idle`.
    void flushIdle(std::chrono::milliseconds idle);
    // Prints the sum of the run now.
    void flush();

private:
    void flushLocked();

    std::mutex m_;
    Print print_;
    std::string key_;  // "conn=C cmd=N NAME" of the run, empty when none
    int more_ = 0;
    std::vector<std::string> details_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace worldserver
