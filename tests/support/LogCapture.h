#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineLog.h"

namespace testsupport {

// Collects every engine-log message while it lives, and keeps standard error quiet.
class LogCapture {
public:
    using Level = platform::EngineLog::Level;

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<Level, std::string>> entries() const;
    // Messages at that level that start with the prefix.
    int count(Level level, const std::string& prefix) const;
    bool has(Level level, const std::string& message) const;

private:
    mutable std::mutex m_;
    std::vector<std::pair<Level, std::string>> entries_;
    int id_ = 0;
};

}  // namespace testsupport
