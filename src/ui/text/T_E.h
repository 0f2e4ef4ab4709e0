#pragma once

#include "ui/text/T.h"

// The English table: fills the fields of T; it has no fields of its own.
class T_E : public T {
public:
    // Fills every field of T with its English text (a fresh value each).
    static void loadT_E();
};
