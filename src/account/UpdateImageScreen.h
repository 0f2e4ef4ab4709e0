#pragma once

#include "ui/MainScreen.h"

// The image-pack download screen.
class UpdateImageScreen : public MainScreen {};
