#pragma once

#include <array>
#include <vector>

#include "ui/MsgDialog.h"

// The automatic pick-up settings dialog. The class-wide filter is the one the server keeps
// for the character.
class MsgAutoGetItem : public MsgDialog {
public:
    static void resetStatics();

    // One option per row: items, potions, gold.
    static std::array<int, 3> mValue;

    // Per row the icon frames of its options.
    std::array<std::vector<int>, 3> mAuto;
    int hItem = 28;
    // The filter being edited; it reaches mValue only on confirm.
    std::array<int, 3> editValue{};

    void setinfoAuto_Get_Item();
    // Moves the selected row's option by value, within the row's options.
    void setSelect(int value);
    using AvMain::paintSelect;
    void paintSelect(mGraphics& g, int x, int y, int w);

    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;

private:
    void showHelp(int row);
};
