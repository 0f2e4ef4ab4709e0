/*
 * Overwrites the canvas's infoDisConnect with the text it is given.
 */
#include "shell/connectOk.h"

#include "shell/GameCanvas.h"

void connectOk::perform(const std::string& text) { GameCanvas::infoDisConnect = text; }
