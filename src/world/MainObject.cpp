#include "world/MainObject.h"
