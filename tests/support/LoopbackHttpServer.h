#pragma once

// The scripted HTTP server lives with the local world, which serves its server list with it.
#include "worldserver/transport/LoopbackHttpServer.h"

namespace testsupport {
using worldserver::LoopbackHttpServer;
}  // namespace testsupport
