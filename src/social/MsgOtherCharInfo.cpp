#include "social/MsgOtherCharInfo.h"

#include "base/StaticState.h"
#include "social/InfoMemList.h"

std::shared_ptr<InfoMemList> MsgOtherCharInfo::infoFight;

void MsgOtherCharInfo::resetStatics() { infoFight = nullptr; }

CORVESSA_STATIC_RESET(MsgOtherCharInfo);
