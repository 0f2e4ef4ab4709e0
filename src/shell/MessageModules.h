#pragma once

#include <vector>

#include "net/GlobalMessageHandler.h"

// The client's handler families, the descriptors' routes in the order of the list.
const std::vector<GlobalMessageHandler::Registrar>& messageModules();

// Installs the descriptors' tables (shell/Subsystems.h) and wires the connection layer's hooks (the
// reader's dialogs, the connection reactions, the reconnect loop, the pack progress) into the
// layers above it. Called once at start-up; the tests call it too, so they dispatch and react
// exactly as the client.
void installMessageModules();
