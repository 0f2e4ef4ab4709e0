/*
 * Passes messages to the engine's log; an empty context is written as "unknown" and a null
 * exception as "null".
 */
#include "shell/ClientDiagnostics.h"

#include "platform/EngineLog.h"

void ClientDiagnostics::Log(const std::string& message) { platform::EngineLog::info(message); }

void ClientDiagnostics::Report(const std::exception* e, const std::string& context) {
    platform::EngineLog::error("EXCEPTION " + (context.empty() ? std::string("unknown") : context) + "\n" +
                               (e ? e->what() : "null"));
}
