#include "ui/TField.h"

bool TField::isQwerty = false;
