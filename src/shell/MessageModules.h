#pragma once

#include <vector>

#include "net/GlobalMessageHandler.h"

// The client's handler families, in the order they register with the dispatcher.
const std::vector<GlobalMessageHandler::Registrar>& messageModules();

// Installs the families in the dispatcher and wires the connection layer's hooks (the
// reader's dialogs, the connection reactions, the reconnect loop, the pack progress) into the
// layers above it. Called once at start-up; the tests call it too, so they dispatch and react
// exactly as the client.
void installMessageModules();
