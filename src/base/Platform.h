#pragma once

// Platform flags, fixed when the program starts. Code that behaves differently on phones
// tests APK or IOS; on desktops both are false.
class Platform {
public:
    static const bool APK;  // Android
    static const bool IOS;
};
