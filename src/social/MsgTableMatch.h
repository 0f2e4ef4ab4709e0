#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MsgDialog.h"

class mGraphics;

// One pairing of a tournament table.
class InfoMatch {
public:
    static constexpr int8_t TYPE_1 = 0;
    static constexpr int8_t TYPE_2 = 1;
    static constexpr int8_t TYPE_ALL = 2;

    int type = 0;
    // Left names first, then right: two for one against one and crew against crew, four for pairs.
    std::vector<std::string> mname;
    // The side drawn outlined: 0 left, 1 right, others neither.
    int typeLeftRight = -1;

    // Names a row of that kind carries.
    static int nameCount(int kind);
};

// The tournament pairings in a scrolling dialog; it only displays.
class MsgTableMatch : public MsgDialog {
public:
    static constexpr int ROW_HEIGHT = 80;

    std::vector<std::shared_ptr<InfoMatch>> vecMatch;

    MsgTableMatch() = default;

    // The dialog over the rows, not shown.
    static std::shared_ptr<MsgTableMatch> Start_Match_Dialog(const std::vector<std::shared_ptr<InfoMatch>>& rows);

    void setinfo(const std::vector<std::shared_ptr<InfoMatch>>& rows);
    // The table scrolls (it is taller than the dialog).
    bool scrolls() const { return list.cmxLim > 0; }

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;

private:
    void paintRow(mGraphics& g, const InfoMatch& row, int y);
};
