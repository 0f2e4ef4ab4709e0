#pragma once

#include "platform/HttpRequest.h"

namespace testsupport {

// Sets the HTTP requests' time-outs while it lives and puts the previous options back after.
class HttpTimeouts {
public:
    HttpTimeouts(int connectMs, int totalMs) : saved_(platform::HttpRequest::defaultOptions()) {
        auto o = saved_;
        o.connectTimeoutMs = connectMs;
        o.totalTimeoutMs = totalMs;
        platform::HttpRequest::setDefaultOptions(o);
    }
    ~HttpTimeouts() { platform::HttpRequest::setDefaultOptions(saved_); }
    HttpTimeouts(const HttpTimeouts&) = delete;
    HttpTimeouts& operator=(const HttpTimeouts&) = delete;

private:
    platform::HttpRequest::Options saved_;
};

}  // namespace testsupport
