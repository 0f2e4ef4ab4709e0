#pragma once

#include <memory>
#include <vector>

#include "ui/MsgDialog.h"

// The seasonal picture of fourteen fixed slots: a base picture, twelve ornaments the server
// reports in place, and the finished picture shown once every ornament is there. The player
// decorates or exchanges the finished picture; the server decides.
class MsgDialogEvent : public MsgDialog {
public:
    static constexpr int SLOTS = 14;
    // Columns of a slot: image id, frames, dx, dy, anchor, unused.
    static const int SLOT_TABLE[SLOTS][6];

    std::vector<std::vector<int>> mpos;
    // The frame shown in each slot.
    std::vector<int> mvalueCM = std::vector<int>(SLOTS, 0);
    std::shared_ptr<iCommand> cmdTrangTri;
    std::shared_ptr<iCommand> cmdDoiQua;
    // Every ornament is in place.
    bool isFullEventCM = false;

    // Lays the dialog out and forgets the frames shown.
    void setInfoMerryCM();
    // The ornaments' frames from slot 1 on; every value counts for completeness.
    void updateDataCM(const std::vector<int8_t>& mvalue);

    void paint(mGraphics& g) override;
    void commandPointer(int index, int subIndex) override;
};
