#include "items/ItemQuickOpen.h"
