/*
 * Listens to the engine log for the object's lifetime and lets a test search what was logged. The
 * listener appends to entries_ under the mutex, and the queries take the same mutex, so they may
 * run while other threads log. text() adds the new part of the diagnostics file, and the needle
 * count searches that joined text.
 */
#include "support/LogCapture.h"

#include "platform/FileSystem.h"

namespace testsupport {

LogCapture::LogCapture(std::string diagnosticsFolder) : folder_(std::move(diagnosticsFolder)) {
    if (!folder_.empty()) {
        auto size = platform::FileSystem::fileSize(platform::FileSystem::join(folder_, "client-diagnostics.log"));
        // A missing or empty file counts from 0, so everything later written to it is new.
        fileStart_ = size > 0 ? static_cast<size_t>(size) : 0;
    }
    platform::EngineLog::setEchoLevel(Level::Exception);
    id_ = platform::EngineLog::addListener([this](const std::string& message, const std::string&, Level level) {
        std::lock_guard<std::mutex> g(m_);
        entries_.emplace_back(level, message);
    });
}

LogCapture::~LogCapture() {
    // The listener holds this, so it is removed before the members go. The echo level then becomes
    // Warning, whatever it was before the capture.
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
        // A message shorter than the prefix doesn't match; an empty prefix counts every message of
        // the level.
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

std::string LogCapture::text() const {
    std::string all;
    {
        // The lock covers only the copy, so logging threads aren't held up by the file read below.
        std::lock_guard<std::mutex> g(m_);
        for (const auto& [l, msg] : entries_) all += msg + "\n";
    }
    if (!folder_.empty()) {
        auto file = platform::FileSystem::readAll(platform::FileSystem::join(folder_, "client-diagnostics.log"));
        if (file && file->size() > fileStart_) all.append(file->begin() + static_cast<long>(fileStart_), file->end());
    }
    return all;
}

int LogCapture::count(const std::string& needle) const {
    // An empty needle would match without moving forward, and the loop would never end.
    if (needle.empty()) return 0;
    std::string all = text();
    int n = 0;
    // Matches don't overlap: "aa" occurs twice in "aaaa".
    for (size_t pos = all.find(needle); pos != std::string::npos; pos = all.find(needle, pos + needle.size())) ++n;
    return n;
}

std::vector<std::string> LogCapture::errors() const {
    std::lock_guard<std::mutex> g(m_);
    std::vector<std::string> out;
    for (const auto& [l, msg] : entries_) {
        // Relies on the Level values rising with severity.
        if (static_cast<int>(l) >= static_cast<int>(Level::Error)) out.push_back(msg);
    }
    return out;
}

}  // namespace testsupport
