#include "shell/MessageModules.h"

#include <vector>

#include "shell/Subsystems.h"

const std::vector<GlobalMessageHandler::Registrar>& messageModules() {
    static const std::vector<GlobalMessageHandler::Registrar> modules = [] {
        std::vector<GlobalMessageHandler::Registrar> all;
        for (const Subsystem* s : subsystems()) all.insert(all.end(), s->routes.begin(), s->routes.end());
        return all;
    }();
    return modules;
}

void installMessageModules() { installSubsystemTables(subsystems()); }
