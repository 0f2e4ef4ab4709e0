#pragma once

#include <functional>
#include <string>

namespace platform {

// Opens a link in the system browser through SDL's URL opener (never through a shell).
// Only http and https links are opened.
class UrlOpener {
public:
    // True when the link was handed to the browser; a refused or failed link is logged.
    static bool open(const std::string& url);
    // http:// or https:// (any letter case), then a host, and no blanks or control characters.
    static bool isOpenable(const std::string& url);
    // Tests put a recorder in place of the browser; nullptr restores it.
    static void setOpenerForTests(std::function<bool(const std::string&)> opener);
};

}  // namespace platform
