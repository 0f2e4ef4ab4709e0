#pragma once

namespace testsupport {

// Installs the descriptors' tables (the dispatcher's routes, the data kinds, the game-screen
// command ids, the effect rows), as the client does at start-up. Every test program calls it
// before its first case; a test that put its own routes in calls it again to restore them.
void installMessageModules();

}  // namespace testsupport
