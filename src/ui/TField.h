#pragma once

// A text field.
class TField {
public:
    // Text keyboard mode: letters reach the game as typed (record "Main_isQty").
    static bool isQwerty;
};
