#include "items/TabQuest.h"

bool TabQuest::isNewQuest = false;
