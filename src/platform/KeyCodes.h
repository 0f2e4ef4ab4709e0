#pragma once

namespace platform {

// The platform's key identities, as the engine layer reports them in key events.
// Character keys are their (lower-case) character; the others are the values below.
struct KeyCodes {
    static constexpr int Return = 13;
    static constexpr int Escape = 27;
    static constexpr int Backspace = 8;
    static constexpr int Tab = 9;
    static constexpr int Space = 32;
    static constexpr int Minus = 45;
    static constexpr int Period = 46;
    static constexpr int Equals = 61;
    static constexpr int At = 64;
    static constexpr int F1 = 0x4000003A;
    static constexpr int F2 = 0x4000003B;
    static constexpr int F3 = 0x4000003C;
    static constexpr int F4 = 0x4000003D;
    static constexpr int F12 = 0x40000045;
    static constexpr int Right = 0x4000004F;
    static constexpr int Left = 0x40000050;
    static constexpr int Down = 0x40000051;
    static constexpr int Up = 0x40000052;
    static constexpr int KeypadEnter = 0x40000058;
    static constexpr int Keypad1 = 0x40000059;
    static constexpr int LeftShift = 0x400000E1;
    static constexpr int RightShift = 0x400000E5;
    static constexpr int letter(char c) { return c; }
    static constexpr int digit(int d) { return '0' + d; }
};

}  // namespace platform
