#include "world/MsgAutoFire.h"

std::shared_ptr<MsgAutoFire::Rows> MsgAutoFire::value;
