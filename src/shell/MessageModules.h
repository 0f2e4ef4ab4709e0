#pragma once

#include <vector>

#include "net/GlobalMessageHandler.h"

// The client's handler families, the descriptors' routes in the order of the list.
const std::vector<GlobalMessageHandler::Registrar>& messageModules();

// Installs the descriptors' tables (shell/Subsystems.h): the dispatcher's routes, the data
// kinds and the game-screen command ids. Called once at start-up; the tests call it too, so
// they dispatch exactly as the client.
void installMessageModules();
