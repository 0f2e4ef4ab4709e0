#pragma once

#include <string>

// What the entry object (Main) publishes to the layers under the shell: the resource root
// and the name of the thread that owns the game state. Main derives from it, so
// Main::mainThreadName and Main::res name these.
class MainBase {
public:
    // Root folder of the resources packed with the application.
    static std::string res;
    // Name given to the main thread at first start; services compare the caller's with it.
    static std::string mainThreadName;

    // The calling thread is the main thread.
    static bool onMainThread();

    static void resetStatics();
};
