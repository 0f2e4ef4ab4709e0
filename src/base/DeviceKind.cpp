#include "base/DeviceKind.h"

#include "base/StaticState.h"

int8_t DeviceKind::DEVICE = DeviceKind::PC;

void DeviceKind::resetStatics() { DEVICE = PC; }

CORVESSA_STATIC_RESET(DeviceKind);
