#pragma once

namespace testsupport {

// A listening TCP socket on 127.0.0.1 at a free port; throws when it cannot be made.
// Returns the descriptor and stores the port.
int listenOnLoopback(int& port);

}  // namespace testsupport
