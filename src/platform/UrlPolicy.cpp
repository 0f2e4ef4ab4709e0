/*
 * Decides from the scheme and host of an address whether it may be fetched. isAllowed lets curl
 * split the URL, copies the two parts out, and asks isLoopbackHost only when the scheme is http.
 */
#include "platform/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/CurlGlobal.h"

namespace platform {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Returns false so that a caller can refuse and explain in one statement; a null reason is
// allowed.
bool fail(std::string* reason, const std::string& text) {
    if (reason) *reason = text;
    return false;
}

// Reads one part of a parsed URL; "" when the part is missing.
std::string part(CURLU* u, CURLUPart which) {
    char* out = nullptr;
    if (curl_url_get(u, which, &out, 0) != CURLUE_OK || !out) return "";
    std::string s(out);
    // curl allocated this string, so curl_free must release it once it is copied.
    curl_free(out);
    return s;
}

}  // namespace

bool UrlPolicy::isLoopbackHost(const std::string& host) {
    std::string h = lower(host);
    if (h == "localhost") return true;
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') {
        // inet_pton takes no brackets, so "[::1]" is cut to "::1" first.
        std::string inner = h.substr(1, h.size() - 2);
        in6_addr a6{};
        return inet_pton(AF_INET6, inner.c_str(), &a6) == 1 && std::memcmp(&a6, &in6addr_loopback, sizeof a6) == 0;
    }
    in_addr a4{};
    if (inet_pton(AF_INET, h.c_str(), &a4) != 1) return false;
    return (ntohl(a4.s_addr) >> 24) == 127;
}

bool UrlPolicy::isAllowed(const std::string& url, std::string* reason) {
    if (url.empty()) return fail(reason, "no address given");
    CurlGlobal::ensure();
    CURLU* u = curl_url();
    if (!u) return fail(reason, "out of memory");
    // The same parser curl uses for the request, so the host checked is the host reached.
    bool parsed = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    // The parts are copied before the handle is freed below.
    std::string scheme = parsed ? lower(part(u, CURLUPART_SCHEME)) : "";
    std::string host = parsed ? part(u, CURLUPART_HOST) : "";
    curl_url_cleanup(u);
    if (!parsed || host.empty()) return fail(reason, "not a valid address");
    if (scheme == "https") return true;
    if (scheme == "http") {
        if (isLoopbackHost(host)) return true;
        return fail(reason, "plain http is allowed only for this machine (host " + host + ")");
    }
    return fail(reason, "scheme " + scheme + " is not allowed");
}

}  // namespace platform
