/*
 * Runs one fetch to its end: poll() drives the request, then keeps its text or, on failure, logs
 * the error and leaves the result without a value.
 */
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
        platform::EngineLog::error("Error: " + request_->error());
    }
    // The early return on done_ keeps later polls away from the request_ that is null from here
    // on.
    request_.reset();
    done_ = true;
    return true;
}
