/*
 * Stores the received text as the notice that takeDisconnectNotice hands out, replacing any
 * earlier one.
 */
#include "ui/connectOk.h"

#include "ui/GameCanvas.h"

void connectOk::perform(const std::string& text) { GameCanvas::infoDisConnect = text; }
