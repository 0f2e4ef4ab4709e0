#include "ui/Menu.h"
