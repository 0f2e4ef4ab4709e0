#include "account/ListChar_Screen.h"

int8_t ListChar_Screen::IndexCharSelected = -1;
int16_t ListChar_Screen::IDChar = 0;
