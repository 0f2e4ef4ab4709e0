#include "world/MsgAutoGetItem.h"

std::array<int, 3> MsgAutoGetItem::mValue{};
