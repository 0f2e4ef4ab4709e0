#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "ui/SubScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The detail box of an auction row, opened over the auction list and closed back to it.
class ItemInfo : public SubScreen {
public:
    // The box last opened.
    static std::shared_ptr<ItemInfo> instance;
    // The row shown; its item is the row's goods.
    std::shared_ptr<InfoMemList> mem;
    std::shared_ptr<iCommand> cmdClose;
    mVector<std::shared_ptr<iCommand>> vecMenu;
    // The command the keys have focused.
    int idCommand = 0;

    static constexpr int W_BOX = 160;
    static constexpr int H_BOX = 120;

    ItemInfo(int8_t type, std::shared_ptr<InfoMemList> mem);

    void commandPointer(int index, int subIndex) override;
    void paint(mGraphics& g) override;
    void paintInfo(mGraphics& g);
    void updatePointer() override;
    void updatekey() override;
    void update() override;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
