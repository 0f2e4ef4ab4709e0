/*
 * Forwards the tests' installer to the shell's; without the leading :: it would call itself.
 */
#include "support/MessageModules.h"

#include "shell/MessageModules.h"

namespace testsupport {

void installMessageModules() { ::installMessageModules(); }

}  // namespace testsupport
