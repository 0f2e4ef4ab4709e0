#include "world/ObjMove.h"
