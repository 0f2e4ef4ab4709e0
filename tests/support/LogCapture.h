#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineLog.h"

namespace testsupport {

// Collects every engine-log message (any thread) while it lives and keeps standard error
// quiet; when a folder is given, text() also holds the diagnostics file in it.
class LogCapture {
public:
    using Level = platform::EngineLog::Level;

    explicit LogCapture(std::string diagnosticsFolder = "");
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<Level, std::string>> entries() const;
    // Messages at that level that start with the prefix.
    int count(Level level, const std::string& prefix) const;
    bool has(Level level, const std::string& message) const;

    // Everything captured so far, one message per line, then what the diagnostics file
    // gained since the capture began.
    std::string text() const;
    // How many times `needle` occurs in text().
    int count(const std::string& needle) const;
    bool contains(const std::string& needle) const { return count(needle) > 0; }
    // Messages logged at the error level or above.
    std::vector<std::string> errors() const;

private:
    std::string folder_;
    size_t fileStart_ = 0;
    mutable std::mutex m_;
    std::vector<std::pair<Level, std::string>> entries_;
    int id_ = 0;
};

}  // namespace testsupport
