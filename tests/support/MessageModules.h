#pragma once

namespace testsupport {

// Installs the client's handler families in the dispatcher, as the client does at start-up
// (the shell's module list and the reader's hooks). Every test program calls it before its
// first case; a test that put its own routes in calls it again to restore them.
void installMessageModules();

}  // namespace testsupport
