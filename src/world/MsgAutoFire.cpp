#include "world/MsgAutoFire.h"

#include "base/StaticState.h"

std::shared_ptr<MsgAutoFire::Rows> MsgAutoFire::value;

CORVESSA_STATIC_RESET(MsgAutoFire);

void MsgAutoFire::resetStatics() {
    value = nullptr;
}
