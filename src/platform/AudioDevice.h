#pragma once

namespace platform {

// The audio output, opened once for the run. When it cannot be opened sound is simply off:
// clips do not load and sources play nothing.
class AudioDevice {
public:
    // Opens the output on the first call; later calls give the first call's outcome.
    static bool open();
    static bool isOpen();
    // Halts every voice and closes the output; the next open() tries again.
    static void close();
    // Sets aside `count` mixing voices for one source; returns the first voice's number.
    static int reserveVoices(int count);
};

}  // namespace platform
