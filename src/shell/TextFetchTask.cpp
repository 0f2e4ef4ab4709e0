/*
 * Polls an HTTP request until it ends, then keeps its text or logs its error.
 */
#include "shell/TextFetchTask.h"

#include "platform/EngineLog.h"

TextFetchTask::TextFetchTask(const std::string& url)
    : request_(std::make_unique<platform::HttpRequest>(url)) {}

bool TextFetchTask::poll() {
    if (done_) return true;
    if (!request_->poll()) return false;
    if (request_->succeeded()) {
        result_ = request_->text();
    } else {
        platform::EngineLog::error("Error: " + request_->error());
    }
    // The request is freed here; done_ keeps later polls from using it.
    request_.reset();
    done_ = true;
    return true;
}
