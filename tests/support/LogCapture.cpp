#include "support/LogCapture.h"

#include <utility>

#include "platform/EngineLog.h"
#include "platform/FileSystem.h"

namespace testsupport {

LogCapture::LogCapture(std::string diagnosticsFolder) : folder_(std::move(diagnosticsFolder)) {
    id_ = platform::EngineLog::addListener(
        [this](const std::string& message, const std::string&, platform::EngineLog::Level level) {
            std::lock_guard<std::mutex> g(m_);
            messages_.push_back(message);
            if (static_cast<int>(level) >= static_cast<int>(platform::EngineLog::Level::Error)) {
                errors_.push_back(message);
            }
        });
}

LogCapture::~LogCapture() { platform::EngineLog::removeListener(id_); }

std::string LogCapture::text() const {
    std::string all;
    {
        std::lock_guard<std::mutex> g(m_);
        for (auto& m : messages_) all += m + "\n";
    }
    if (!folder_.empty()) {
        auto file = platform::FileSystem::readAll(platform::FileSystem::join(folder_, "client-diagnostics.log"));
        if (file) all.append(file->begin(), file->end());
    }
    return all;
}

int LogCapture::count(const std::string& needle) const {
    if (needle.empty()) return 0;
    std::string all = text();
    int n = 0;
    for (size_t pos = all.find(needle); pos != std::string::npos; pos = all.find(needle, pos + needle.size())) ++n;
    return n;
}

std::vector<std::string> LogCapture::errors() const {
    std::lock_guard<std::mutex> g(m_);
    return errors_;
}

}  // namespace testsupport
