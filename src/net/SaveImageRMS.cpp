#include "net/SaveImageRMS.h"
