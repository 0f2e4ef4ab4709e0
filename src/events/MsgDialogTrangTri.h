#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"
#include "ui/MsgDialog.h"

class EffectView;

// A seasonal picture whose slots the server sends: ornaments counted into their slots, and
// the finished picture with glows and sparkles once every slot is full.
class MsgDialogTrangTri : public MsgDialog {
public:
    static constexpr int8_t TT_BANH_TET = 0;
    static constexpr int8_t TT_LO_SUOI = 4;
    // A slot: image id (also the ornament id), frames, dx, dy, anchor, required count
    // (negative: a finished-picture slot), and the count label's x and y shift; a slot kept
    // here always holds all SLOT_FIELDS.
    static constexpr int SLOT_FIELDS = 8;
    enum Field { IMAGE, FRAMES, DX, DY, ANCHOR, NEED, LABEL_DX, LABEL_DY };

    int8_t typeTrangTri = TT_BANH_TET;
    std::vector<std::vector<int16_t>> mpos;
    // Ornaments placed, one per slot.
    std::vector<int> mSoLuong;
    std::shared_ptr<iCommand> cmdTrangTri;
    std::shared_ptr<iCommand> cmdDoiQua;
    bool isFullEvent = false;
    mVector<std::shared_ptr<EffectView>> meff;

    explicit MsgDialogTrangTri(int8_t typeTrangTri);

    // Takes the slots (each SLOT_FIELDS long) and lays the dialog out; counts start
    // at zero.
    void setInfoTrangTri(const std::vector<std::vector<int16_t>>& slots);
    // Counts ornaments into the slots of their image, each slot up to its requirement.
    void updateDataTrangTri(const std::vector<int16_t>& mId, const std::vector<int>& mvalue);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
};
