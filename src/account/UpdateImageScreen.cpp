#include "account/UpdateImageScreen.h"
