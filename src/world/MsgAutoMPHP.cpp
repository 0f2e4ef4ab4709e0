#include "world/MsgAutoMPHP.h"

#include "base/StaticState.h"

int MsgAutoMPHP::mp = 30;
int MsgAutoMPHP::hp = 30;
int MsgAutoMPHP::typeUu = 0;

CORVESSA_STATIC_RESET(MsgAutoMPHP);

void MsgAutoMPHP::resetStatics() {
    mp = 30;
    hp = 30;
    typeUu = 0;
}
