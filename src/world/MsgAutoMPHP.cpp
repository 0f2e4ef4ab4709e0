#include "world/MsgAutoMPHP.h"

int MsgAutoMPHP::mp = 30;
int MsgAutoMPHP::hp = 30;
int MsgAutoMPHP::typeUu = 0;
