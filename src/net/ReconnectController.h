#pragma once

#include <string>

// The automatic reconnect loop after an unexpected loss of the connection.
class ReconnectController {
public:
    // The loop is running.
    static bool active;

    // The loop's timer; once per canvas update.
    static void Update();
    // Ends the loop and clears the dialog's automatic-reconnect mark; harmless when idle.
    static void Stop(const std::string& reason);
};
