#pragma once

#include <functional>
#include <string>

namespace platform {

// The engine's own log: every message goes to standard error (warnings and above) and to
// the registered listeners, on the thread that logged it.
class EngineLog {
public:
    enum class Level { Info, Warning, Error, Assert, Exception };
    using Listener = std::function<void(const std::string& message, const std::string& stack, Level)>;
    using UnhandledListener = std::function<void(bool terminating, const std::string& text)>;

    static void write(Level level, const std::string& message, const std::string& stack = "");
    static void info(const std::string& message) { write(Level::Info, message); }
    static void warning(const std::string& message) { write(Level::Warning, message); }
    static void error(const std::string& message, const std::string& stack = "") {
        write(Level::Error, message, stack);
    }

    // Returns an id for removeListener.
    static int addListener(Listener listener);
    static void removeListener(int id);

    // Called once with the uncaught exception's text before the process terminates.
    static void setUnhandledListener(UnhandledListener listener);
    // Standard error stays quiet below this level (tests lower the noise).
    static void setEchoLevel(Level level);

    static const char* levelName(Level level);
};

}  // namespace platform
