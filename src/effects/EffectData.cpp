#include "effects/EffectData.h"
