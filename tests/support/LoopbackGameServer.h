#pragma once

// The scripted game server lives with the local world, which runs the same code as a program.
#include "worldserver/transport/LoopbackGameServer.h"

namespace testsupport {
using worldserver::LoopbackGameServer;
}  // namespace testsupport
