#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/HttpRequest.h"

// One HTTP GET for a text, advanced by poll() on the main thread until it has finished.
class TextFetchTask {
public:
    // A body larger than maxBodyBytes fails the fetch.
    TextFetchTask(const std::string& url, size_t maxBodyBytes);

    // Advances the request; true once the task has finished. Never waits.
    bool poll();
    bool done() const { return done_; }
    // The response text; no value when the request failed.
    const std::optional<std::string>& result() const { return result_; }

private:
    std::unique_ptr<platform::HttpRequest> request_;
    bool done_ = false;
    std::optional<std::string> result_;
};
