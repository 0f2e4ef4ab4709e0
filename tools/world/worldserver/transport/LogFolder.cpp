#include "worldserver/transport/LogFolder.h"

#include <algorithm>
#include <cstdlib>

namespace worldserver {

namespace {

// The data requests that come in bursts.
bool folds(int command) {
    static const int quiet[] = {-107, -82, -51, -33, -7, -5, 4, 48};
    return std::find(std::begin(quiet), std::end(quiet), command) != std::end(quiet);
}

constexpr size_t kDetailsShown = 12;

}  // namespace

void LogFolder::line(const std::string& text) {
    std::lock_guard<std::mutex> g(m_);
    // "request conn=C cmd=N NAME len=L details"
    std::string key;
    std::string detail;
    const std::string head = "request ";
    if (text.rfind(head, 0) == 0) {
        const size_t cmdAt = text.find(" cmd=");
        const size_t nameAt = cmdAt == std::string::npos ? cmdAt : text.find(' ', cmdAt + 5);
        const size_t lenAt = nameAt == std::string::npos ? nameAt : text.find(" len=", nameAt);
        if (lenAt != std::string::npos && folds(std::atoi(text.c_str() + cmdAt + 5))) {
            key = text.substr(head.size(), lenAt - head.size());
            const size_t detailAt = text.find(' ', lenAt + 1);
            if (detailAt != std::string::npos) detail = text.substr(detailAt + 1);
        }
    }
    if (!key.empty() && key == key_) {
        ++more_;
        if (!detail.empty() && details_.size() < kDetailsShown) details_.push_back(detail);
        last_ = std::chrono::steady_clock::now();
        return;
    }
    flushLocked();
    print_(text);
    key_ = key;
    last_ = std::chrono::steady_clock::now();
}

void LogFolder::flushIdle(std::chrono::milliseconds idle) {
    std::lock_guard<std::mutex> g(m_);
    if (!key_.empty() && std::chrono::steady_clock::now() - last_ >= idle) flushLocked();
}

void LogFolder::flush() {
    std::lock_guard<std::mutex> g(m_);
    flushLocked();
}

void LogFolder::flushLocked() {
    if (more_ > 0) {
        std::string sum = "request " + key_ + " and " + std::to_string(more_) + " more alike";
        if (!details_.empty()) {
            sum += ":";
            for (const auto& d : details_) sum += " " + d;
            if (static_cast<size_t>(more_) > details_.size()) sum += " ...";
        }
        print_(sum);
    }
    key_.clear();
    more_ = 0;
    details_.clear();
}

}  // namespace worldserver
