// The workshop's layout: the slots of each kind, the soft keys and buttons, and the place of
// the information box.
#include <algorithm>
#include <array>

#include "base/CRes.h"
#include "engine/MotherCanvas.h"
#include "items/MainItem.h"
#include "ui/CanvasDisplay.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"

// Places the workshop's slots and commands and finds room for the information box. setStart
// chooses between two layouts: a negative size gives the bench's ring, with slot 0 in the middle,
// and any other size a grid of that many sources with the result as last slot. It fills posUp and
// mItemUpgrade with the same number of entries, which the painting and the effects index side by
// side through slotCentreX and slotCentreY. setPosCmd rebuilds the buttons whenever the selection
// changes, using the commands made here.
void ScreenUpgrade::setStart(int8_t kind, int size) {
    const int free = freeWidth();
    const int a = x + wInven;
    int b = y + h / 2 - wItem / 2;
    int n = 0;
    if (size < 0) {
        const auto& bench = BenchTraits::of(kind);
        n = bench.ringSlots;
        nameScreen = bench.title ? *bench.title : T::cuonghoa;
        if (bench.stonesOnly) {
            typeShowItem = SHOWITEM_ONLY_DA_KHAM;
            IdSelect = -1;
        }
        // The radius leaves a margin of 20 but never falls below one cell: a free width of 200
        // gives 80.
        const int r = std::max(wItem, free / 2 - 20);
        b -= 10;
        if (bench.grandRing) b += wItem / 4;
        const int c = a + free / 2 + 10;
        posUp.assign(static_cast<size_t>(n), {0, 0});
        posUp[0] = {c, b};
        int angle = bench.ringStartAngle;
        // The outer slots share the full circle, so five slots stand 90 degrees apart. ringSlots
        // has to be at least 2, or this divides by zero.
        const int stepAngle = 360 / (n - 1);
        const bool swapped = bench.swappedRing;
        for (int i = 1; i < n; ++i) {
            const int s = CRes::getsin(angle);
            const int co = CRes::getcos(angle);
            // The sines are scaled by 1000, hence the division. At angle 0 a slot stands to the
            // right of the centre, on a swapped ring below it.
            posUp[static_cast<size_t>(i)] = swapped ? std::array<int, 2>{c + r * s / 1000, b + r * co / 1000}
                                                    : std::array<int, 2>{c + r * co / 1000, b + r * s / 1000};
            angle += stepAngle;
        }
        cmdBovao = std::make_shared<iCommand>(T::bovao, bench.putCommand, 1, this);
        cmdUpgrade = std::make_shared<iCommand>(T::Upgrade, bench.startCommand, this);
        if (CanvasDisplay::isTouch) {
            if (!bench.upgradeOnSoftKey) {
                cmdUpgrade->setPos(posUp[0][0] + wItem / 2, y + h - iCommand::hButtonCmdNor / 2 - 10, nullptr,
                                   cmdUpgrade->caption);
                vecCmd.addElement(cmdUpgrade);
            }
        } else {
            right = cmdMenu;
            left = cmdUpgrade;
        }
    } else {
        n = size + 1;
        const int s = wItem + wItem / 4;
        int t;
        // The sources fill columns of three from the top, so four or more start one step above the
        // middle; smaller counts are centred by their own number. Index 4 lands in the second
        // column, second row.
        if (size >= 4) {
            t = b - s - 5;
        } else if (size % 2 != 0) {
            t = b - (size / 2) * s - 5;
        } else {
            t = y + h / 2 - (size / 2) * s - 5;
        }
        posUp.assign(static_cast<size_t>(n), {0, 0});
        for (int i = 0; i < n - 1; ++i)
            posUp[static_cast<size_t>(i)] = {a + free / 6 + 5 + (i / 3) * s, t + (i % 3) * s};
        posUp[static_cast<size_t>(n - 1)] = {a + free / 6 + 5 + (free / 6) * 4, b - 5};
        if (!cmdBovao) cmdBovao = std::make_shared<iCommand>(T::bovao, CMD_BOVAO, 1, this);
        cmdUpgrade = std::make_shared<iCommand>(T::Upgrade, CMD_JOIN, this);
        left = cmdUpgrade;
    }
    // Follows the commands and positions, because getItemCurNew looks through the slots and sets
    // the caption of cmdBovao.
    mItemUpgrade.assign(static_cast<size_t>(n), nullptr);
    // Skipped at -1, since getItemCurNew would turn that into a selection of the first item.
    if (IdSelect >= 0) getItemCurNew();
}

// An index without a slot gives the screen's own corner instead of reading past posUp.
int ScreenUpgrade::slotCentreX(int i) const {
    if (i < 0 || i >= static_cast<int>(posUp.size())) return x;
    return posUp[static_cast<size_t>(i)][0] + wItem / 2;
}

int ScreenUpgrade::slotCentreY(int i) const {
    if (i < 0 || i >= static_cast<int>(posUp.size())) return y;
    return posUp[static_cast<size_t>(i)][1] + wItem / 2;
}

void ScreenUpgrade::setxyPlus12() {
    CanvasDisplay::xPlus12 = 2;
    CanvasDisplay::yPlus12 = 2;
}

// Starts from an empty list each time, so the close and upgrade commands have to be added again; a
// null list means that no item offers commands.
void ScreenUpgrade::setPosCmd(const std::shared_ptr<CommandList>& vec) {
    left.reset();
    center.reset();
    vecCmd.removeAllElements();
    if (vec && vec->size() > 0) {
        if (CanvasDisplay::isTouch) {
            for (const auto& c : *vec) vecCmd.addElement(c);
            menuCMD = setPosCMD(vec->elementAt(0), POS_LEFT);
            if (vec->size() > 1) backCMD = setPosCMD(vec->elementAt(1), POS_RIGHT);
        } else {
            center = vec->elementAt(0);
            if (vec->size() > 1) left = vec->elementAt(1);
        }
    }
    if (CanvasDisplay::isTouch) {
        if (cmdClose) vecCmd.addElement(cmdClose);
        if (bench().mergesIntoLast) {
            left = cmdUpgrade;
        } else if (bench().upgradeOnSoftKey) {
            right = cmdUpgrade;
        } else {
            if (cmdUpgrade) vecCmd.addElement(cmdUpgrade);
            if (const auto more = getCmdShopMore()) vecCmd.addElement(more);
        }
        // With touch and keys together, the back key closes the screen, replacing the item command
        // that may have been set above.
        if (CanvasDisplay::isTouchAndKey()) {
            backCMD = cmdClose;
            okCMD = cmdUpgrade;
        }
    } else {
        if (!bench().mergesIntoLast) right = cmdMenu;
        left = cmdUpgrade;
    }
}

// ---- information box ----

void ScreenUpgrade::updateShowInfo() {
    if (isShowInfo) return;
    // Counts ticks until the box appears. The counter is an int8_t, so limitTimeShow has to stay
    // within 127.
    timeShowInfo = static_cast<int8_t>(timeShowInfo + 1);
    if (timeShowInfo >= MainTab::limitTimeShow) {
        timeShowInfo = 0;
        isShowInfo = true;
        setPosInfo();
    }
}

void ScreenUpgrade::setPosInfo() {
    const int row = IdSelect >= 0 ? IdSelect / maxNumItemW : 0;
    // Just under the selected row as scrolled: row 2 with cells of 24 and a scroll of 10 gives
    // yInven + 72 - 10 + 4.
    setPosInfo(itemCur, xInven, yInven + wItem * (row + 1) - list.cmx + 4);
}

void ScreenUpgrade::setPosInfo(const std::shared_ptr<MainItem>& item, int xbe, int ybe) {
    // An item without a measured size gets a box of 100 by 50.
    wInfo = item && item->wInfo > 0 ? item->wInfo : 100;
    hInfo = item && item->hInfo > 0 ? item->hInfo : 50;
    xInfo = xbe - wInfo / 2;
    // The right edge is corrected first and the left one last, so a box too wide for the screen
    // keeps its left margin. At a screen width of 240, a box of 150 centred on 200 moves from 125
    // to 82.
    if (xInfo + wInfo > MotherCanvas::w - 8) xInfo = MotherCanvas::w - 8 - wInfo;
    xInfo = std::max(xInfo, 8);
    yInfo = ybe;
    if (yInfo + hInfo > MotherCanvas::h - CanvasDisplay::hCommand - 8)
        yInfo = MotherCanvas::h - CanvasDisplay::hCommand - 8 - hInfo;
    yInfo = std::max(yInfo, 8);
}
