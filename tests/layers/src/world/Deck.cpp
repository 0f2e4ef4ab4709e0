#include "world/Deck.h"
#include "items/Shelf.h"
#include "items/ShelfMessages.h"
#include "scene/GameScreen.h"
