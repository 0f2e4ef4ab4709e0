#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    platform::EngineLog::setEchoLevel(Level::Exception);
    id_ = platform::EngineLog::addListener([this](const std::string& message, const std::string&, Level level) {
        std::lock_guard<std::mutex> g(m_);
        entries_.emplace_back(level, message);
    });
}

LogCapture::~LogCapture() {
    platform::EngineLog::removeListener(id_);
    platform::EngineLog::setEchoLevel(Level::Warning);
}

std::vector<std::pair<LogCapture::Level, std::string>> LogCapture::entries() const {
    std::lock_guard<std::mutex> g(m_);
    return entries_;
}

int LogCapture::count(Level level, const std::string& prefix) const {
    std::lock_guard<std::mutex> g(m_);
    int n = 0;
    for (const auto& [l, msg] : entries_) {
        if (l == level && msg.compare(0, prefix.size(), prefix) == 0) ++n;
    }
    return n;
}

bool LogCapture::has(Level level, const std::string& message) const {
    std::lock_guard<std::mutex> g(m_);
    for (const auto& [l, msg] : entries_) {
        if (l == level && msg == message) return true;
    }
    return false;
}

}  // namespace testsupport
