#include "effects/MainEffect.h"
