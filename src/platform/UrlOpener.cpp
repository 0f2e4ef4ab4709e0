/*
 * Checks the text of a link and then hands it to SDL, or to the replacement that testOpener keeps
 * in a function-local static. The check runs first in both cases, so a replacement sees just the
 * links the browser would get.
 */
#include "platform/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/EngineLog.h"

namespace platform {

namespace {

constexpr size_t kMaxUrlLength = 2048;

std::function<bool(const std::string&)>& testOpener() {
    static std::function<bool(const std::string&)> f;
    return f;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool UrlOpener::isOpenable(const std::string& url) {
    if (url.size() > kMaxUrlLength) return false;
    for (unsigned char c : url) {
        // The byte is unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fall under
        // 0x20.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    const std::string l = lower(url);
    size_t rest = 0;
    if (l.rfind("http://", 0) == 0) {
        rest = 7;
    } else if (l.rfind("https://", 0) == 0) {
        rest = 8;
    } else {
        return false;
    }
    // A host must follow the scheme.
    return rest < l.size() && l[rest] != '/' && l[rest] != '?' && l[rest] != '#';
}

bool UrlOpener::open(const std::string& url) {
    if (!isOpenable(url)) {
        EngineLog::warning("openUrl: refused a link that is not http or https");
        return false;
    }
    if (testOpener()) return testOpener()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        EngineLog::error(std::string("openUrl: the browser did not start: ") + SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::setOpenerForTests(std::function<bool(const std::string&)> opener) { testOpener() = std::move(opener); }

}  // namespace platform
