#pragma once
#include "engine/mFont.h"

#include "ui/GameCanvas.h"
