#include "items/ItemBoat.h"

void ItemBoat::paintPartBoat(mGraphics& /*g*/, int /*id*/, int /*kind*/, int /*x*/, int /*y*/, int /*dy*/,
                             int /*dir*/) {}
