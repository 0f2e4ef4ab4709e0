/*
 * Computes button centres for a sub-window or for the bottom of the screen. Both placing methods
 * run setColumns first, because columnX reads the xBegin and w2cmd it leaves behind.
 */
#include "ui/SubScreen.h"

#include "engine/MotherCanvas.h"
#include "ui/CanvasDisplay.h"
#include "ui/iCommand.h"

SubScreen::SubScreen(int t) : type(static_cast<int8_t>(t)) {}

void SubScreen::setxyPlus12() {
    CanvasDisplay::xPlus12 = 2;
    CanvasDisplay::yPlus12 = 2;
}

void SubScreen::setColumns(int n) {
    if (n == 1) {
        xBegin = xSub + wSub / 2;
        w2cmd = 0;
    } else {
        // Two buttons stand centred with a 10-pixel gap.
        w2cmd = 10;
        // With a centre of 100 and buttons 60 wide, the columns stand at 65 and 135, so the edges
        // at 95 and 105 leave the gap.
        xBegin = xSub + wSub / 2 - iCommand::wButtonCmd / 2 - 5;
    }
}

int SubScreen::columnX(int i, int n) const {
    // The odd third button is centred under the pair.
    if (n == 3 && i == 2) return xSub + wSub / 2;
    return i % 2 == 0 ? xBegin : xBegin + w2cmd + iCommand::wButtonCmd;
}

void SubScreen::setPosCmdNew(int yplus, const mVector<std::shared_ptr<iCommand>>& vecMenu) {
    const int n = vecMenu.size();
    if (n == 0) return;
    setColumns(n);
    const int hB = iCommand::hButtonCmdNor;
    const int rowsBelow = (n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        auto cmd = vecMenu.elementAt(i);
        // A null entry still uses up its slot, so the others keep their places.
        if (!cmd) continue;
        cmd->isSelect = false;
        // With three commands, hB 20, a window bottom of 200 and yplus 0, the rows are centred at
        // 162 and 187.
        const int y = (i / 2) * (hB + 5) + yplus + ySub + hSub - hB / 2 - rowsBelow * hB - 8;
        cmd->setPos(columnX(i, n), y, nullptr, cmd->caption);
    }
}

void SubScreen::setPosVecMenu(const mVector<std::shared_ptr<iCommand>>& vecMenu) {
    const int n = vecMenu.size();
    if (n == 0) return;
    setColumns(n);
    const int y = MotherCanvas::h - iCommand::hButtonCmdNor / 2 + 2;
    for (int i = 0; i < n; ++i) {
        auto cmd = vecMenu.elementAt(i);
        if (!cmd) continue;
        cmd->isSelect = false;
        cmd->setPos(columnX(i, n), y, nullptr, cmd->caption);
    }
}
