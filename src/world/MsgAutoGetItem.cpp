#include "world/MsgAutoGetItem.h"

#include "base/StaticState.h"

std::array<int, 3> MsgAutoGetItem::mValue{};

CORVESSA_STATIC_RESET(MsgAutoGetItem);

void MsgAutoGetItem::resetStatics() {
    mValue = {};
}
