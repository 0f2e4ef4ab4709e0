#include "social/ChatTabScreen.h"
