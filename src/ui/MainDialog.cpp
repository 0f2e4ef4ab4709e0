#include "ui/MainDialog.h"
