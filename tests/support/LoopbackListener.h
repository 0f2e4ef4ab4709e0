#pragma once

#include "worldserver/LoopbackListener.h"

namespace testsupport {
using worldserver::listenOnLoopback;
}  // namespace testsupport
