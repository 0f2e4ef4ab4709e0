#include "account/ListChar_Screen.h"

#include "ui/GameCanvas.h"

int8_t ListChar_Screen::IndexCharSelected = -1;
int16_t ListChar_Screen::IDChar = 0;

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int8_t startIndexCharSelected = ListChar_Screen::IndexCharSelected;

}  // namespace

void ListChar_Screen::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    IndexCharSelected = startIndexCharSelected;
    IDChar = {};
}

CORVESSA_STATIC_RESET(ListChar_Screen);

bool ListChar_Screen::isCurrent() {
    return GameCanvas::listCharScr && GameCanvas::currentScreen.get() == GameCanvas::listCharScr.get();
}
