/*
 * Runs one GET through a private curl multi handle that holds a single easy handle. Constructing a
 * request checks the URL, sets up the handles and makes a first poll; later polls let curl move
 * data into the body through onWrite until its completion message reaches complete(). That step
 * turns curl's result and the HTTP status into success or an error text and frees the handles. The
 * state flags live in Impl, while the default options are shared by the whole process behind a
 * mutex.
 */
#include "platform/HttpRequest.h"

#include <curl/curl.h>

#include <cstdint>
#include <mutex>

#include "platform/CurlGlobal.h"
#include "platform/EngineLog.h"
#include "platform/UrlPolicy.h"

namespace platform {

namespace {

std::mutex& optionsLock() {
    static std::mutex m;
    return m;
}
// Callers hold optionsLock() while they use the reference; defaultOptions() therefore hands out a
// copy.
HttpRequest::Options& storedOptions() {
    static HttpRequest::Options o;
    return o;
}

// Loopback traffic never goes through a proxy named in the environment.
constexpr const char* kNoProxy = "localhost,127.0.0.0/8,::1";

}  // namespace

// curl keeps raw pointers to this object and to errorBuffer, so it must stay at one address until
// release() has run.
struct HttpRequest::Impl {
    Options options;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool attached = false;
    bool finished = false;
    bool ok = false;
    bool tooLarge = false;
    long status = 0;
    std::string body;
    std::string error;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t onWrite(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Impl*>(user);
        size_t n = size * count;
        // The body never grows past the cap, so the subtraction cannot wrap. With a cap of 65536
        // and 65000 bytes stored, a chunk of 536 still fits and one of 537 aborts the transfer.
        if (n > self->options.maxBodyBytes - self->body.size()) {
            self->tooLarge = true;
            return 0;  // makes curl abort the transfer
        }
        self->body.append(data, n);
        return n;
    }

    void fail(const std::string& why) {
        finished = true;
        ok = false;
        error = why;
    }

    // The easy handle leaves the multi handle before either is freed. Clearing the pointers makes
    // a second call harmless, which the destructor relies on after a finished request.
    void release() {
        if (multi && easy && attached) curl_multi_remove_handle(multi, easy);
        attached = false;
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        easy = nullptr;
        multi = nullptr;
    }

    void start(const std::string& url) {
        std::string reason;
        if (!UrlPolicy::isAllowed(url, &reason)) {
            EngineLog::error("HTTP request refused: " + reason);
            // No handle exists yet on this path; the finished flag keeps poll() from touching the
            // null pointers.
            fail("refused: " + reason);
            return;
        }
        CurlGlobal::ensure();
        multi = curl_multi_init();
        easy = curl_easy_init();
        if (!multi || !easy) {
            fail("could not create a transfer");
            // One of the two handles may have been created, and release() frees whichever is
            // there.
            release();
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Dropping a request still resolving a name must not wait for the resolver thread.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        // Refuses a reply whose announced length is over the cap; onWrite counts the bytes that
        // really arrive, for replies that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_NOPROXY, kNoProxy);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            fail("could not start the transfer");
            release();
            return;
        }
        attached = true;
    }

    // Whether the last answer asked to go elsewhere.
    bool redirectTarget() {
        // Needs the easy handle, so it has to run before release().
        char* location = nullptr;
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        return (code >= 300 && code <= 399) || (location != nullptr && *location != '\0');
    }

    void complete(CURLcode result) {
        // The status is copied now because release() below destroys the handle that knows it. It
        // stays readable after a failure, so a caller can still tell a 404 from a lost connection.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        finished = true;
        // Tested first: after onWrite returns 0 curl reports a mere write error, which would hide
        // the real reason.
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            error = "response body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        } else if (result == CURLE_UNSUPPORTED_PROTOCOL && redirectTarget()) {
            // Redirects are followed to HTTPS only; curl calls the refusal a protocol error.
            error = "redirect to a non-HTTPS address refused";
        } else if (result != CURLE_OK) {
            // curl may leave the buffer empty, and then the general text for the result code is
            // used.
            error = errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            error = "HTTP status " + std::to_string(status);
        } else {
            ok = true;
        }
        // Drops a partial body or the page that came with an error status.
        if (!ok) body.clear();
        release();
    }

    bool poll() {
        if (finished) return true;
        int running = 0;
        CURLMcode rc = curl_multi_perform(multi, &running);
        if (rc != CURLM_OK) {
            fail(curl_multi_strerror(rc));
            release();
            return true;
        }
        int left = 0;
        // complete() frees the multi handle that owns these messages, so the loop must return at
        // once instead of asking for the next one.
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
            if (m->msg == CURLMSG_DONE && m->easy_handle == easy) {
                complete(m->data.result);
                return true;
            }
        }
        return false;
    }
};

HttpRequest::Options HttpRequest::defaultOptions() {
    std::lock_guard<std::mutex> g(optionsLock());
    return storedOptions();
}

void HttpRequest::setDefaultOptions(const Options& options) {
    std::lock_guard<std::mutex> g(optionsLock());
    storedOptions() = options;
}

HttpRequest::HttpRequest(const std::string& url) : HttpRequest(url, defaultOptions()) {}

// The options must be stored before start(), which hands the limits to curl. The poll gets the
// transfer going right away, and a refused URL leaves the request already done when the
// constructor returns.
HttpRequest::HttpRequest(const std::string& url, const Options& options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    impl_->start(url);
    impl_->poll();
}

// Also drops a transfer that is still running.
HttpRequest::~HttpRequest() { impl_->release(); }

bool HttpRequest::poll() { return impl_->poll(); }
bool HttpRequest::done() const { return impl_->finished; }
bool HttpRequest::succeeded() const { return impl_->finished && impl_->ok; }
long HttpRequest::status() const { return impl_->status; }
// While the transfer runs this is the part received so far, so check succeeded() before using it.
const std::string& HttpRequest::body() const { return impl_->body; }
std::string HttpRequest::text() const { return decodeUtf8(impl_->body); }
const std::string& HttpRequest::error() const { return impl_->error; }

// Copies well-formed sequences unchanged and rebuilds each code point just to check it. E2 82 AC
// starts with 2 from the lead byte, becomes 0x82 and then 0x20AC, which is above the three-byte
// minimum 0x800 and is kept.
std::string HttpRequest::decodeUtf8(const std::string& bytes) {
    static const std::string kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0, n = bytes.size();
    if (n >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    auto byteAt = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < n) {
        unsigned char c = byteAt(i);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        size_t len = 0;
        uint32_t cp = 0, min = 0;
        // clang-format off
        if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1Fu; min = 0x80; }
        else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0Fu; min = 0x800; }
        else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07u; min = 0x10000; }
        // clang-format on
        size_t k = 1;
        // Stops at the end of the input or at the first byte that is no continuation, leaving k as
        // the number of bytes read.
        for (; len && k < len && i + k < n; ++k) {
            unsigned char cc = byteAt(i + k);
            if ((cc & 0xC0) != 0x80) break;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // The minimum rejects overlong forms: E0 80 80 gives 0, below 0x800.
        bool good = len && k == len && cp >= min && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (good) {
            out.append(bytes, i, len);
            i += len;
        } else {
            // One replacement for the lead byte and the continuation bytes read with it.
            out += kReplacement;
            // The byte that broke a sequence is not skipped: E2 41 gives one replacement and then
            // "A". A byte that cannot lead a sequence has len 0 and is skipped alone.
            i += len ? k : 1;
        }
    }
    return out;
}

}  // namespace platform
