#include "base/MyRandom.h"

int MyRandom::nextInt(int a) { return a < 1 ? 0 : r.nextInt(a); }
