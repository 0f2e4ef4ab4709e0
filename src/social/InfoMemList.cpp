#include "social/InfoMemList.h"
