/*
 * Passes each message to standard error and to the registered listeners, and reports an uncaught
 * exception before the process aborts. Listeners, the echo level and the unhandled listener share
 * one state behind one mutex. Callbacks are copied under that mutex and run after it is released,
 * so a listener may itself log, or add and remove listeners, without a deadlock.
 */
#include "platform/EngineLog.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace platform {

namespace {
struct State {
    std::mutex m;
    std::map<int, EngineLog::Listener> listeners;
    // Ids only go up from 1, so the map calls listeners in the order they were added.
    int nextId = 1;
    EngineLog::UnhandledListener unhandled;
    EngineLog::Level echo = EngineLog::Level::Warning;
};
State& state() {
    static State s;
    return s;
}

void onTerminate() {
    std::string text = "null";
    // Without an active exception, as when std::terminate is called directly, the text stays
    // "null".
    if (auto ep = std::current_exception()) {
        try {
            // Rethrowing is how the handler gets at the type and message of an exception it holds
            // only as a pointer.
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            text = std::string(typeid(e).name()) + ": " + e.what();
        } catch (...) {
            text = "unknown exception";
        }
    }
    EngineLog::UnhandledListener l;
    {
        std::lock_guard<std::mutex> g(state().m);
        l = state().unhandled;
    }
    if (l) l(true, text);
    std::fprintf(stderr, "terminating: %s\n", text.c_str());
    // A terminate handler must not return.
    std::abort();
}
}  // namespace

const char* EngineLog::levelName(Level level) {
    switch (level) {
        case Level::Info: return "Log";
        case Level::Warning: return "Warning";
        case Level::Error: return "Error";
        case Level::Assert: return "Assert";
        case Level::Exception: return "Exception";
    }
    return "Log";
}

void EngineLog::write(Level level, const std::string& message, const std::string& stack) {
    std::vector<Listener> copy;
    Level echo;
    {
        std::lock_guard<std::mutex> g(state().m);
        for (auto& [id, l] : state().listeners) copy.push_back(l);
        echo = state().echo;
    }
    // Relies on the order of the enumerators: with the echo level at Warning (1), Info (0) stays
    // quiet and Error (2) is printed.
    if (static_cast<int>(level) >= static_cast<int>(echo)) {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), message.c_str());
    }
    // Works on the snapshot, so a listener removed meanwhile can still receive this message.
    for (auto& l : copy) l(message, stack, level);
}

int EngineLog::addListener(Listener listener) {
    std::lock_guard<std::mutex> g(state().m);
    int id = state().nextId++;
    state().listeners[id] = std::move(listener);
    return id;
}

void EngineLog::removeListener(int id) {
    std::lock_guard<std::mutex> g(state().m);
    state().listeners.erase(id);
}

void EngineLog::setUnhandledListener(UnhandledListener listener) {
    {
        std::lock_guard<std::mutex> g(state().m);
        state().unhandled = std::move(listener);
    }
    // Installed after the listener is stored. The handler is process-wide and still prints and
    // aborts when the listener is empty.
    std::set_terminate(onTerminate);
}

void EngineLog::setEchoLevel(Level level) {
    std::lock_guard<std::mutex> g(state().m);
    state().echo = level;
}

}  // namespace platform
