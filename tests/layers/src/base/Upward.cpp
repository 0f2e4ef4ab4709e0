#include "base/Upward.h"
#include "platform/Clock.h"
#include "ui/Menu.h"
