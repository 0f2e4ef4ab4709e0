#pragma once

#include "base/ArrayCast.h"

// Data-effect packages as the server sends them, for the skill tests whose effects place or
// time themselves by data effects.
namespace skilltest {

// A package of data effect `id`: one 8 x 8 cut, one frame with one part 4 px left of and 40 px
// above the anchor, a sequence `length` frames long, and a picture that decodes.
sbyteArray packageOf(int id, int length);

// Data effect `id` is asked for and arrives with a sequence `length` long, through the real
// dispatcher; a fatal failure when it did not take.
void arrive(int id, int length);

}  // namespace skilltest
