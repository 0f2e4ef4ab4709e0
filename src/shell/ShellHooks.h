#pragma once

// Wires the upward calls: every layer under the game names what it needs from above in the
// hook slots of its classes (base/Hook.h), and this fills them: the canvas's game, the
// toolkit's own fillers, then each descriptor's. Called once at start-up, before anything
// runs; calling it again changes nothing.
class ShellHooks {
public:
    static void install();
    // The whole start-up wiring of a program that dispatches server messages as the client
    // does (the tests, the fuzzer): install(), then every descriptor's tables
    // (installMessageModules). Calling it again changes nothing.
    static void installStartUp();
    // Every hook slot's filler (part of install), for a test that emptied them.
    static void fillHooks();
};
