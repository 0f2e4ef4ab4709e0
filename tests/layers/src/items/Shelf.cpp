#include "items/Shelf.h"
#include "scene/GameScreen.h"
#include "ui/Menu.h"
#include <vector>
#include "shell/Main.h"
