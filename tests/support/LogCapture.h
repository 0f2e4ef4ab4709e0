#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// Collects what is logged while it lives: the engine log's messages (any thread) and, when a
// folder is given, the diagnostics file in it.
class LogCapture {
public:
    explicit LogCapture(std::string diagnosticsFolder = "");
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything captured so far, one message per line.
    std::string text() const;
    // How many times `needle` occurs in text().
    int count(const std::string& needle) const;
    bool contains(const std::string& needle) const { return count(needle) > 0; }
    // Engine-log messages logged at the error level or above.
    std::vector<std::string> errors() const;

private:
    std::string folder_;
    int id_ = 0;
    mutable std::mutex m_;
    std::vector<std::string> messages_;
    std::vector<std::string> errors_;
};

}  // namespace testsupport
