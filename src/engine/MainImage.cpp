#include "engine/MainImage.h"
