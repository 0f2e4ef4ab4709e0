#pragma once

#include "ui/MsgDialog.h"

// The automatic-potion settings dialog: HP and MP thresholds and the potion priority. The
// class-wide settings are the ones the server keeps for the character.
class MsgAutoMPHP : public MsgDialog {
public:
    static void resetStatics();

    // MP and HP thresholds (percent) and the potion priority (0 small first, 1 large first).
    static int mp;
    static int hp;
    static int typeUu;

    // The values being edited; they reach the class-wide settings only on confirm, so a
    // dialog left open or abandoned never changes what the automatic potions do.
    int editHp = 30;
    int editMp = 30;
    int editUu = 0;

    void setinfoAuto_MP_HP();
    // Changes the selected row by value (-1 or +1).
    void setSelect(int value);
    using AvMain::paintSelect;
    void paintSelect(mGraphics& g, int x, int y, int w);

    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;
};
