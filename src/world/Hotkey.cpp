#include "world/Hotkey.h"
