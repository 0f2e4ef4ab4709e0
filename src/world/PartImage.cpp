#include "world/PartImage.h"
