#pragma once

namespace worldserver {

// A listening TCP socket on 127.0.0.1; throws when it cannot be made. A port of 0 takes a
// free one. Returns the descriptor and stores the port it listens on.
int listenOnLoopback(int& port);

}  // namespace worldserver
