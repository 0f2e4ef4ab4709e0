#include "ui/MainTab.h"
