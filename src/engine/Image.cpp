#include "engine/Image.h"

// No thread hands loads over yet.
void Image::update() {}
