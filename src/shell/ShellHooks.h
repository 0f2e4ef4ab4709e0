#pragma once

// Wires the upward calls: every layer under the game defines the small hooks it needs from
// above (the canvas's game, the map size the drawing dims, the server's picture request, the
// unit words of durations), and this fills them in. Called once at start-up, before anything
// runs; calling it again changes nothing.
class ShellHooks {
public:
    static void install();
    // The whole start-up wiring of a program that dispatches server messages as the client
    // does (the tests, the fuzzer): install(), then the message families with the connection
    // layer's hooks (installMessageModules). Calling it again changes nothing.
    static void installStartUp();
    // The toolkit's hooks into the feature folders alone (part of install).
    static void installUiHooks();
};
