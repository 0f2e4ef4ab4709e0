#include "shell/GameCanvas.h"

int64_t GameCanvas::timeNow = 0;
int GameCanvas::gameTick = 0;
