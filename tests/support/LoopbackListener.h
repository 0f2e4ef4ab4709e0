#pragma once

#include "worldserver/transport/LoopbackListener.h"

namespace testsupport {
using worldserver::listenOnLoopback;
}  // namespace testsupport
