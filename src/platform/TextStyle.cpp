/*
 * Gives the default style and measures text through the face, failing when there is none.
 */
#include "platform/TextStyle.h"

#include "platform/FontFace.h"

namespace platform {

TextStyle TextStyle::defaultLabel() { return TextStyle{}; }

bool TextStyle::measure(const std::string& text, int& w, int& h) const {
    return face && face->measure(text, size, w, h);
}

}  // namespace platform
