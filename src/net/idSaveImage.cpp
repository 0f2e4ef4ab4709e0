#include "net/idSaveImage.h"
