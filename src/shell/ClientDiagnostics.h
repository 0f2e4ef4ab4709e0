#pragma once

#include <exception>
#include <string>

// The client's diagnostics log. Stand-in that writes through the engine's log.
class ClientDiagnostics {
public:
    static void Log(const std::string& message);
    static void Report(const std::exception* e, const std::string& context);
};
