#pragma once

#include <string>

namespace platform {

// Which addresses the HTTP client may fetch: https anywhere, plain http only on this
// machine (127.0.0.0/8, ::1, localhost), nothing else.
class UrlPolicy {
public:
    // True when the URL may be requested; otherwise `reason` says why not.
    static bool isAllowed(const std::string& url, std::string* reason = nullptr);
    // `host` as a URL carries it: a name, a dotted IPv4 address or a bracketed IPv6 one.
    static bool isLoopbackHost(const std::string& host);
};

}  // namespace platform
