/*
 * Turns the text of an input script into events sorted by tick. load() reads a file up to a size
 * cap and passes it to parse(), which cuts each line into tick, verb and arguments and checks them
 * according to the verb. The caller's event list is replaced only after every line has passed, so
 * a failure leaves it as it was. Nothing is remembered between calls; showsColour() is the
 * separate test of a painted pixel against the colour an await asks for.
 */
#include "platform/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/DecimalText.h"

namespace platform {

namespace {

constexpr const char* kBlanks = " \t";

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(kBlanks);
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

// Rebuilds each code point from its lead and continuation bytes: C3 A9 gives 3, then 0xE9. A zero
// byte is refused as well, although UTF-8 allows it.
bool validUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        uint32_t cp = 0;
        if (c == 0) return false;
        if (c < 0x80) {
            n = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            n = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes would be
        // read.
        if (i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n;
    }
    return true;
}

// Splits off the first blank-separated word; `rest` keeps what follows the one blank after it.
std::string firstWord(const std::string& s, std::string& rest) {
    // On "text  hi" the word is "text" and the rest is " hi": one blank separates, further ones
    // belong to the rest. The rest must be a different string from the input, which is read again
    // after the rest is written.
    auto b = s.find_first_not_of(kBlanks);
    if (b == std::string::npos) {
        rest.clear();
        return "";
    }
    auto e = s.find_first_of(kBlanks, b);
    if (e == std::string::npos) {
        rest.clear();
        return s.substr(b);
    }
    rest = s.substr(e + 1);
    return s.substr(b, e - b);
}

// Six hexadecimal digits.
bool parseColour(const std::string& s, uint32_t& rgb) {
    // The output is written only when all six digits are good. Each digit shifts the value by four
    // bits, so "FF8000" becomes 0xFF8000.
    if (s.size() != 6) return false;
    uint32_t v = 0;
    for (char c : s) {
        int d = 0;
        // clang-format off
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        // clang-format on
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    rgb = v;
    return true;
}

}  // namespace

// Compares blue, green and red in turn and ignores alpha. With the tolerance of 8, a channel of F8
// passes for FF (7 apart) and F6 does not (9 apart).
bool InputScript::showsColour(uint32_t argb, uint32_t rgb) {
    for (int shift : {0, 8, 16}) {
        // Signed values, so that the differences below can be negative.
        const int a = static_cast<int>((argb >> shift) & 0xFF), b = static_cast<int>((rgb >> shift) & 0xFF);
        if (a - b > ColourTolerance || b - a > ColourTolerance) return false;
    }
    return true;
}

int InputScript::keyCode(const std::string& nameOrNumber) {
    const std::string s = trim(nameOrNumber);
    if (s.empty()) return 0;
    // Single characters and names first, so that "2" is the digit key, not key code 2.
    const SDL_Keycode named = SDL_GetKeyFromName(s.c_str());
    if (named != SDLK_UNKNOWN) return static_cast<int>(named);
    int code = 0;
    // A number needs two characters or more, so a single character that names no key gives 0. "13"
    // names no key and is taken as key code 13.
    if (s.size() >= 2 && DecimalText::parseInt(s, 1, 0x7FFFFFFF, code)) return code;
    return 0;
}

bool InputScript::parse(const std::string& text, std::vector<Event>& events, std::string& error) {
    // Events collect here and reach the caller only after the last line.
    std::vector<Event> out;
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        // A last line without a line feed is read like the others; the next position then lies
        // past the end and stops the loop.
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        // Files with CRLF line ends would otherwise leave a carriage return at the end of a text
        // event, whose argument is not trimmed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = trim(line);
        // Skipped lines have already been counted, so the numbers in error messages match the
        // file.
        if (trimmed.empty() || trimmed[0] == '#') continue;

        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        std::string afterTick;
        // Works on the untrimmed line, because blanks at the end of a text event are part of its
        // text.
        const std::string tickText = firstWord(line, afterTick);
        Event ev;
        ev.line = lineNo;
        if (!DecimalText::parseInt(tickText, 1, MaxTick, ev.tick)) {
            return fail("the tick must be a whole number from 1 to " + std::to_string(MaxTick));
        }
        std::string args;
        const std::string verb = firstWord(afterTick, args);
        if (verb == "key" || verb == "keyup") {
            ev.kind = verb == "key" ? Event::Kind::Key : Event::Kind::KeyUp;
            // The whole remainder is the name, since key names such as "Left Shift" contain a
            // blank.
            const std::string name = trim(args);
            if (name.empty()) return fail(verb + " needs a key name or code");
            ev.keyCode = keyCode(name);
            if (ev.keyCode == 0) return fail("unknown key \"" + name + "\"");
        } else if (verb == "down" || verb == "up" || verb == "tap") {
            ev.kind = verb == "down" ? Event::Kind::Down : verb == "up" ? Event::Kind::Up : Event::Kind::Tap;
            std::istringstream words(args);
            // A third word lands in "extra" and makes the line fail: "tap 10 20 30" is refused.
            std::string xs, ys, extra;
            words >> xs >> ys >> extra;
            if (!extra.empty() || !DecimalText::parseInt(xs, 0, MaxCoordinate, ev.x) ||
                !DecimalText::parseInt(ys, 0, MaxCoordinate, ev.y)) {
                return fail(verb + " needs two coordinates from 0 to " + std::to_string(MaxCoordinate));
            }
        } else if (verb == "text") {
            ev.kind = Event::Kind::Text;
            // A lone blank counts as text, so "5 text" followed by two blanks types one blank.
            if (args.empty()) return fail("text needs some text");
            if (args.size() > MaxTextBytes) return fail("text longer than " + std::to_string(MaxTextBytes) + " bytes");
            if (!validUtf8(args)) return fail("text is not UTF-8");
            ev.text = args;
        } else if (verb == "screenshot") {
            ev.kind = Event::Kind::Screenshot;
            ev.text = trim(args);
            if (ev.text.empty()) return fail("screenshot needs a file name");
            // A std::string can hold a zero byte, but a C file call would take it as the end of
            // the name.
            if (ev.text.find('\0') != std::string::npos) return fail("bad file name");
        } else if (verb == "await") {
            std::string what;
            const std::string form = firstWord(args, what);
            if (form == "file") {
                ev.kind = Event::Kind::AwaitFile;
                ev.text = trim(what);
                if (ev.text.empty()) return fail("await file needs a file name");
                if (ev.text.find('\0') != std::string::npos) return fail("bad file name");
            } else if (form == "colour") {
                ev.kind = Event::Kind::AwaitColour;
                std::istringstream words(what);
                std::string xs, ys, cs, extra;
                words >> xs >> ys >> cs >> extra;
                if (!extra.empty() || !DecimalText::parseInt(xs, 0, MaxCoordinate, ev.x) ||
                    !DecimalText::parseInt(ys, 0, MaxCoordinate, ev.y) || !parseColour(cs, ev.colour)) {
                    return fail("await colour needs two coordinates from 0 to " + std::to_string(MaxCoordinate) +
                                " and a colour RRGGBB");
                }
            } else {
                return fail("await needs \"file <file>\" or \"colour <x> <y> <RRGGBB>\"");
            }
        } else if (verb.empty()) {
            return fail("an event is missing after the tick");
        } else {
            return fail("unknown event \"" + verb + "\"");
        }
        out.push_back(std::move(ev));
    }
    // The sort must be stable: lines of one tick, such as a "down" and the "up" after it, would
    // otherwise be free to swap.
    std::stable_sort(out.begin(), out.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
    events = std::move(out);
    error.clear();
    return true;
}

bool InputScript::load(const std::string& path, std::vector<Event>& events, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string text;
    char buf[8192];
    // The last block is usually short: the read then reports failure but gcount() is above zero,
    // so its bytes are still kept. A file of 10000 bytes comes as 8192 and then 1808, and the next
    // read gives 0 and ends the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<size_t>(in.gcount()));
        // Checked after each block, so at most one buffer more than the cap is ever held.
        if (text.size() > MaxFileBytes) {
            error = path + " is larger than " + std::to_string(MaxFileBytes) + " bytes";
            return false;
        }
    }
    // Reaching the end of the file also stops the loop; bad() singles out a real read error, so
    // that half a script is not run as a whole one.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return parse(text, events, error);
}

}  // namespace platform
