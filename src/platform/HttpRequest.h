#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// One HTTP GET, run by libcurl without a thread of its own: the owner calls poll() once a
// frame, and every call returns at once. TLS peer and host are verified, redirects are
// followed only to https (at most 3), plain http is refused unless the host is this machine,
// and a body larger than the cap fails the request.
class HttpRequest {
public:
    struct Options {
        long connectTimeoutMs = 10000;
        long totalTimeoutMs = 30000;
        size_t maxBodyBytes = 64 * 1024;
    };

    // The options a request gets when it names none (tests shorten the time-outs).
    static Options defaultOptions();
    static void setDefaultOptions(const Options& options);

    explicit HttpRequest(const std::string& url);
    HttpRequest(const std::string& url, const Options& options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Advances the transfer; true once it has finished, whatever the outcome.
    bool poll();
    bool done() const;
    // Finished with a 2xx status and the whole body.
    bool succeeded() const;
    // The HTTP status of the last response, 0 when none arrived.
    long status() const;
    const std::string& body() const;
    // The body as UTF-8 text: a leading byte-order mark dropped, malformed bytes replaced by U+FFFD.
    std::string text() const;
    // Why the request failed; "" while pending or after success.
    const std::string& error() const;

    // Used by text(); exposed for its own tests.
    static std::string decodeUtf8(const std::string& bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
