#include "base/TextFetchTask.h"

#include "platform/EngineLog.h"

namespace {
platform::HttpRequest::Options withCap(size_t maxBodyBytes) {
    auto o = platform::HttpRequest::defaultOptions();
    o.maxBodyBytes = maxBodyBytes;
    return o;
}
}  // namespace

TextFetchTask::TextFetchTask(const std::string& url, size_t maxBodyBytes)
    : request_(std::make_unique<platform::HttpRequest>(url, withCap(maxBodyBytes))) {}

bool TextFetchTask::poll() {
    if (done_) return true;
    if (!request_->poll()) return false;
    if (request_->succeeded()) {
        result_ = request_->text();
    } else {
        // The caller says what the failure means for the player; the engine log keeps it too.
        error_ = request_->error();
        platform::EngineLog::warning("HTTP fetch failed: " + error_);
    }
    request_.reset();
    done_ = true;
    return true;
}
