#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/MsgDialog.h"

// The chooser of a map's zones (or of a market's pages): one numbered button per entry, five
// to a row, coloured by the entry's status; select sends the choice to the server.
class MsgArea : public MsgDialog {
public:
    static constexpr int8_t TYPE_AREA = 0;
    static constexpr int8_t TYPE_PAGE_MARKET = 1;
    static constexpr int CMD_SELECT = 0;
    static constexpr int CMD_CLOSE_AREA = 1;

    // One status per entry.
    std::vector<int8_t> mStatus;
    // Entries per row, row height, button size, title banner width.
    int maxItemW = 5;
    int hItem = 30;
    int sizeButton = 24;
    int sizeBanner = 120;
    std::shared_ptr<iCommand> cmdSelect;
    int8_t typePaintArea = TYPE_AREA;
    // Frames left of the touch highlight.
    int timePaintfocus = 0;

    // Fills and lays out the chooser for the given statuses and kind.
    void setinfoChangeArea(const std::vector<int8_t>& status, int8_t type);

    // The label colour of an entry's status.
    static int colorOfStatus(int8_t status);
    // The scrolled list's height (the dialog's height).
    int entryCount() const { return static_cast<int>(mStatus.size()); }

    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;

private:
    // Keeps the row of the selection in the middle of the list.
    void scrollToSelection();
    // The entry under the pointer, or -1.
    int entryAtPointer() const;
    bool pointerInEntries() const;
};
