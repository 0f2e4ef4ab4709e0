#pragma once

#include <memory>

#include "base/mVector.h"
#include "ui/MsgDialog.h"

class MainItem;
class infoShow;

// The slot picker: a pop-up column of the bag's equipment that fits one slot, beside that
// slot, with the information panel of the selected piece compared with what is worn.
// Choosing a piece sends the equip request; the server's wear message changes the slot.
class MsgListItem : public MsgDialog {
public:
    // The candidates, in bag order.
    mVector<std::shared_ptr<MainItem>> listItem;
    // The candidate whose panel is shown, and its comparison lines.
    std::shared_ptr<MainItem> itemCur;
    mVector<std::shared_ptr<infoShow>> vecInfoSS;
    int xInfo = 0;
    int yInfo = 0;
    int wInfo = 100;
    int hInfo = 40;
    // 2: the column opens to the right of the slot; 0: to its left.
    int dir = 2;

    MsgListItem();

    void setinfoListItem(const mVector<std::shared_ptr<MainItem>>& vec, int x, int y, int wItem, int dir);

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;

    void updateInfo();
    void setPosInfo();
    void setPosInfo(const std::shared_ptr<MainItem>& item, int xbe, int ybe);
};
