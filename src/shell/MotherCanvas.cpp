/*
 * Defines the logical size fields, zero until assigned, and reads the usable screen from ScaleGUI
 * with any fraction dropped.
 */
#include "shell/MotherCanvas.h"

#include "engine/ScaleGUI.h"

int MotherCanvas::w = 0;
int MotherCanvas::h = 0;
int MotherCanvas::hw = 0;
int MotherCanvas::hh = 0;
int MotherCanvas::w4 = 0;
int MotherCanvas::h4 = 0;

int MotherCanvas::getWidth() { return static_cast<int>(ScaleGUI::WIDTH); }

int MotherCanvas::getHeight() { return static_cast<int>(ScaleGUI::HEIGHT); }
