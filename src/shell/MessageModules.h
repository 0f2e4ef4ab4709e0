#pragma once

// Installs the descriptors' tables (shell/Subsystems.h): the dispatcher's routes, the data
// kinds, the game-screen command ids and the effect rows. Called once at start-up; the tests
// call it too, so they dispatch exactly as the client.
void installMessageModules();
