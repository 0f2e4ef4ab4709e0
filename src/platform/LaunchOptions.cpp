/*
 * Turns the command line into a LaunchOptions, or into an error text at the first wrong argument.
 * parse walks the arguments from left to right and fills a local copy, which reaches the caller
 * after the whole line has passed. A failed parse therefore leaves the caller's options as they
 * were. When an option is repeated the later value wins, except that the keys of --set pile up.
 */
#include "platform/LaunchOptions.h"

#include <climits>

#include "platform/DecimalText.h"

namespace platform {

bool LaunchOptions::parse(const std::vector<std::string>& args, LaunchOptions& options, std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it as
        // an option: with "--frames 20" at 0 and 1, i becomes 1 and the loop goes on at 2. An
        // empty argument counts as missing.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            // "--data-dir --headless" is a forgotten value, not a folder named "--headless".
            if (args[i + 1].front() == '-') {
                error = a + " needs a value, not the option \"" + args[i + 1] + "\" (write ./" + args[i + 1] +
                        " for a name starting with -)";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Help does not end the parse, so a wrong argument after it still fails.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--size") {
            if (!value(v)) return false;
            // Splits at the first x: "640x480" gives 640 and 480. A width already stored when the
            // height fails is dropped along with o.
            const auto x = v.find('x');
            if (x == std::string::npos || !DecimalText::parseInt(v.substr(0, x), 1, MaxSize, o.width) ||
                !DecimalText::parseInt(v.substr(x + 1), 1, MaxSize, o.height)) {
                error = "--size wants WIDTHxHEIGHT, each from 1 to " + std::to_string(MaxSize) + ", not \"" + v + "\"";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!DecimalText::parseInt(v, 1, INT_MAX, o.frames)) {
                error = "--frames wants a positive whole number, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--set") {
            if (!value(v)) return false;
            // value() refuses empty text, so front() has a character to read. An empty key is
            // refused, an empty value is not.
            if (v.find('=') == std::string::npos || v.front() == '=') {
                error = "--set wants key=value, not \"" + v + "\"";
                return false;
            }
            // The first = ends the key: "a=b=c" yields the key a.
            o.setKeys.push_back(v.substr(0, v.find('=')));
        } else if (a.rfind("-inst=", 0) == 0) {
            // The instance switch reads it; the name becomes a folder inside the data folder.
            if (!isInstanceName(a.substr(6))) {
                // A bare "-inst=" ends up here too, as its name is empty.
                error = "-inst= wants a plain name of 1 to " + std::to_string(MaxInstanceName) +
                        " characters without /, \\ or .., not \"" + a.substr(6) + "\"";
                return false;
            }
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    options = o;
    error.clear();
    return true;
}

bool LaunchOptions::isInstanceName(const std::string& name) {
    // The length is counted in bytes, so a UTF-8 name may reach the limit with fewer characters.
    if (name.empty() || name.size() > MaxInstanceName || name == ".") return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    for (char c : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // names would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == 0x7F) return false;
    }
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    return name.find("..") == std::string::npos;
}

std::string LaunchOptions::usage() {
    return "usage: corvessa [--headless] [--size WxH] [--data-dir DIR] [--frames N] [--fast]\n"
           "                [--screenshot FILE] [--script FILE] [--set key=value]... [-inst=NAME] [--help]\n"
           "  --headless         draw into memory with no window and no sound device\n"
           "  --size WxH         window size in pixels\n"
           "  --data-dir DIR     folder for records, settings and the diagnostics log\n"
           "  --frames N         run N fixed ticks, then quit\n"
           "  --fast             run the ticks back to back instead of 50 a second\n"
           "  --screenshot FILE  write the last painted frame as PNG at exit\n"
           "  --script FILE      timed input, one event a line (see README)\n"
           "  --set key=value    override a setting of client.conf\n"
           "  -inst=NAME         keep this copy's records in the subfolder inst_NAME\n"
           "  --help             print this and quit\n";
}

}  // namespace platform
