#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Timed input for unattended runs, one event a line:
//   <tick> key <code>        <tick> keyup <code>
//   <tick> down <x> <y>      <tick> up <x> <y>      <tick> tap <x> <y>
//   <tick> text <utf-8 text> <tick> screenshot <file>
//   <tick> await file <file>   <tick> await colour <x> <y> <RRGGBB>
// An await holds the lines after it until the file exists, or until the last painted frame
// shows that colour at (x, y) (each channel within ColourTolerance); their ticks then count on
// from the tick the wait ended, so a run's next input waits for what it needs instead of for a
// tick count on a busy machine.
// <code> is an SDL key name ("a", "2", "-", "Return", "Left Shift") or a decimal SDL key
// code of two or more digits; coordinates are window pixels. Blank lines and lines starting
// with # are skipped. Ticks count fixed steps from 1.
class InputScript {
public:
    struct Event {
        enum class Kind { Key, KeyUp, Down, Up, Tap, Text, Screenshot, AwaitFile, AwaitColour };
        int tick = 0;
        Kind kind = Kind::Key;
        int keyCode = 0;
        int x = 0;
        int y = 0;
        // The colour an await waits for, 0xRRGGBB.
        uint32_t colour = 0;
        // The text of a text event, the file of a screenshot or of an await.
        std::string text;
        int line = 0;
    };

    static constexpr int MaxTick = 10000000;
    static constexpr int MaxCoordinate = 16383;
    static constexpr size_t MaxTextBytes = 4096;
    static constexpr size_t MaxFileBytes = 1 << 20;
    static constexpr int ColourTolerance = 8;

    // The events in tick order (lines of one tick keep their order). On the first bad line
    // returns false and error says "line N: why".
    static bool parse(const std::string& text, std::vector<Event>& events, std::string& error);
    // Reads and parses a file; a file that cannot be read is an error as well.
    static bool load(const std::string& path, std::vector<Event>& events, std::string& error);
    // The SDL key code of a key name or number; 0 when it names no key.
    static int keyCode(const std::string& nameOrNumber);
    // Whether an ARGB pixel shows an await's colour.
    static bool showsColour(uint32_t argb, uint32_t rgb);
};

}  // namespace platform
