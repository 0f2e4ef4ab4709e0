/*
 * Gives the screens their common look and their soft keys: frames, papers, buttons and outlined
 * text are painted here, and the left, right and centre commands are drawn and fired. Most
 * painters work on static picture sets shared by all screens. Some sets are loaded on first use,
 * and several painters fall back to flat rectangles when a set is empty or low graphics is on.
 * Layers rely on paint order, with later pieces covering the ends of earlier ones. Key handling
 * clears the key before a command is performed, because the command may change the screen.
 */
#include "ui/AvMain.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/KeySteps.h"
#include "ui/iCommand.h"

const int8_t AvMain::PAPER_NORMAL = 0;
const int8_t AvMain::PAPER_CARDINAL = 1;
// Size of a wanted card. WantedScreen and WantedPoster centre themselves by it, while
// paintBG_WantedFull draws the picture unscaled, so the two numbers and the art have to agree.
const int AvMain::wWanted = 130;
const int AvMain::hWanted = 154;

// Each row is the body colour and then the edge colour for paintRect. The row number also picks a
// block of four corner frames in fratf, so a new row needs its corners there and a wider clamp.
const int AvMain::colorRect[7][2] = {
    {0xF8B060, 0xD88828}, {0xD89840, 0xC06808}, {0xA38F78, 0x7B634A}, {0xAF9169, 0x6A4B2A},
    {0x866C4E, 0x6A4B2A}, {0xF3B74E, 0xE27F08}, {0x5B4A35, 0x48331D},
};
// Per button row: the inner line at the top and left, the inner line at the bottom and right, the
// body, the darker or lighter lower half, and the outer border. paintImgButton reads them by
// position.
const int AvMain::colorButton[3][5] = {
    {0x5E4833, 0x443628, 0x87715B, 0x716250, 0xFAF3D4},
    {0x906B49, 0x644D37, 0xC4AC8B, 0xAC9679, 0xFAF3D4},
    {0x9D744B, 0x6B5037, 0xD1BA99, 0xBAA484, 0xFAF3D4},
};
const int AvMain::colorLow[6] = {0xD6C7AE, 0x9C8C77, 0x706354, 0x887A67, 0x4B4339, 0xC8AD84};
const int AvMain::colorMenu[5] = {0x481810, 0xF8B848, 0x989078, 0xE0D0B8, 0xD8BA89};
// Colour ids for setTextColorName in the order FontSevenColor steps through them; its modulo 7
// must match the length.
const int AvMain::mValue7Color[7] = {6, 3, 5, 1, 4, 0, 2};

std::shared_ptr<mImage> AvMain::imgPlus12_2;
std::vector<std::shared_ptr<mImage>> AvMain::imgButton(2);

void AvMain::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    // Soft keys are left out while a dialog or menu is open.
    if (!CanvasScreens::isDialogOrMenuShow()) paintCmd(g);
}

// The qualified call bypasses virtual dispatch, so a subclass that overrides paint does not have
// its own version run from here.
void AvMain::paintHideAvatar(mGraphics& g) { AvMain::paint(g); }

// The centre line of the docked buttons, 2 pixels lower than half a button above the bottom. With
// a screen 320 high and a button 24 high this is 320 - 12 + 2 = 310.
int AvMain::dockY() { return MotherCanvas::h - iCommand::hButtonCmdNor / 2 + 2; }

void AvMain::paintCmd(mGraphics& g) { paintDockedKeys(g); }

void AvMain::paintDockedKeys(mGraphics& g) {
    const int y = dockY();
    // A left key placed by its owner (both coordinates at least 1) is painted there.
    if (auto cmd = left) {
        if (cmd->xCmd >= 1 && cmd->yCmd >= 1) {
            cmd->paint(g, cmd->xCmd, cmd->yCmd);
        } else {
            cmd->paintXY(g, CanvasDisplay::wCommand - 3, y);
        }
    }
    // A right or centre key with a place of its own is drawn there, where its taps are taken.
    if (auto cmd = right) cmd->paint(g, MotherCanvas::w - CanvasDisplay::wCommand + 3, y);
    if (auto cmd = center) cmd->paint(g, MotherCanvas::hw, y);
}

void AvMain::paintOnlyCaption(mGraphics& g) {
    const int y = MotherCanvas::h - iCommand::hButtonCmdNor / 2 - 1;
    // Divides before doubling, so the inset is an even number: a wCommand of 71 gives 23 * 2 = 46.
    const int inset = (CanvasDisplay::wCommand / 3) * 2;
    if (auto cmd = left) cmd->paintOnlyCaption(g, inset, y);
    if (auto cmd = right) cmd->paintOnlyCaption(g, MotherCanvas::w - inset, y);
    if (auto cmd = center) cmd->paintOnlyCaption(g, MotherCanvas::hw, y);
}

// Changes the given command and returns the same pointer, so a call can be used inside an
// assignment. Null comes back as null, and an unknown position leaves the command where it was.
// With isTaiTho set, the side keys stand 5 pixels further in.
std::shared_ptr<iCommand> AvMain::setPosCMD(std::shared_ptr<iCommand> cmd, int pos) {
    if (!cmd) return cmd;
    int x;
    switch (pos) {
        case POS_CENTER: x = MotherCanvas::hw; break;
        case POS_RIGHT: x = MotherCanvas::w - CanvasDisplay::wCommand + (CanvasDisplay::isTaiTho ? -2 : 3); break;
        case POS_LEFT: x = CanvasDisplay::wCommand + (CanvasDisplay::isTaiTho ? 2 : -3); break;
        default: return cmd;
    }
    cmd->setPos(x, dockY(), nullptr, cmd->caption);
    return cmd;
}

void AvMain::stepButtonKeys(const mVector<std::shared_ptr<iCommand>>& buttons, int& selected) {
    const int n = buttons.size();
    // Arrow keys move the selection only where isTouchNoOrPC holds. The index stops at the ends:
    // with 3 buttons, a step right from 2 stays 2. The isSelect flags are rewritten only when the
    // index changes, so the caller has to set the first mark if it wants one. Null entries still
    // count as positions.
    if (n <= 0 || !CanvasDisplay::isTouchNoOrPC()) return;
    const int before = selected;
    selected = stepWithin(selected, takeHorizontalStep(), n, StepEnds::Clamp);
    if (selected == before) return;
    for (int i = 0; i < n; ++i) {
        if (auto cmd = buttons.elementAt(i)) cmd->isSelect = i == selected;
    }
}

// Here max is the last valid index, not a count. With max 4, a select of 5 becomes 0 when isreset
// is set and 4 when it is not; -1 becomes 4 or 0.
int AvMain::resetSelect(int select, int max, bool isreset) {
    if (select < 0) return isreset ? max : 0;
    if (select > max) return isreset ? 0 : max;
    return select;
}

void AvMain::updatekey() {
    int key;
    std::shared_ptr<iCommand> cmd;
    // One key is served per call, in the order 5, 12, 13. A held key without a command ends the
    // call too, so holding 5 with no centre key hides 12 and 13.
    if (MotherCanvas::keyMyHold[5]) {
        key = 5;
        cmd = center;
    } else if (MotherCanvas::keyMyHold[12]) {
        key = 12;
        cmd = left;
    } else if (MotherCanvas::keyMyHold[13]) {
        key = 13;
        cmd = right;
    } else {
        return;
    }
    // The key stays set when there is no command for it, so that code running later can still use
    // it.
    if (!cmd) return;
    GameCanvas::clearKeyPressed(key);
    GameCanvas::clearKeyHold(key);
    cmd->perform();
}

namespace {

// Clears the slot that fired, then performs the command.
void performByKey(int key, const std::shared_ptr<iCommand>& cmd) {
    // A missing command leaves the key set for other readers.
    if (!cmd) return;
    GameCanvas::clearKeyPressed(key);
    GameCanvas::clearKeyHold(key);
    cmd->perform();
}

}  // namespace

void AvMain::updatekeyPC() {
    const bool touch = CanvasDisplay::isTouch;
    if (GameCanvas::UseKey(5)) {
        performByKey(5, okCMD);
    } else if (GameCanvas::UseKey(40) || (touch && GameCanvas::UseKey(12))) {
        // The key is asked for again to learn which of the two slots fired, as only that one may
        // be cleared. This works only as long as UseKey leaves the key set.
        performByKey(GameCanvas::UseKey(40) ? 40 : 12, menuCMD);
    } else if (GameCanvas::UseKey(41) || (touch && GameCanvas::UseKey(13))) {
        performByKey(GameCanvas::UseKey(41) ? 41 : 13, backCMD);
    }
}

// Differs from updatekeyPC in that slots 40 and 41 are not tested and stay set, while 12 and 13
// still count on touch devices.
void AvMain::updatekeyPCForTField() {
    const bool touch = CanvasDisplay::isTouch;
    if (GameCanvas::UseKey(5)) {
        performByKey(5, okCMD);
    } else if (touch && GameCanvas::UseKey(12)) {
        performByKey(12, menuCMD);
    } else if (touch && GameCanvas::UseKey(13)) {
        performByKey(13, backCMD);
    }
}

void AvMain::updatePointer() {
    if (!CanvasDisplay::isTouch) return;
    const int w = MotherCanvas::w;
    const int wc = CanvasDisplay::wCommand;
    const int y = MotherCanvas::h - CanvasDisplay::hCommand - 5;
    const int hBox = CanvasDisplay::hCommand + 10;
    // Copies: a performed command may replace this object's soft keys.
    const std::shared_ptr<iCommand> keys[3] = {left, right, center};
    // The three boxes are each two command widths wide and can overlap. With w 240 and wc 50 they
    // span 0 to 100, 140 to 240 and 70 to 170, so a tap at 80 lies in both left and centre. The
    // keys are tried in the order left, right, centre, and the first hit wins. Commands with a
    // place of their own test their own area instead.
    const int xs[3] = {0, w - 2 * wc, MotherCanvas::hw - wc};
    for (int i = 0; i < 3; ++i) {
        const auto& cmd = keys[i];
        if (!cmd) continue;
        if (cmd->isPosCmd()) {
            cmd->updatePointer();
        } else if (GameCanvas::isPointSelect(xs[i], y, 2 * wc, hBox)) {
            // The tap is used up here, so that overlapping docks cannot fire twice from it.
            GameCanvas::isPointerSelect = false;
            cmd->perform();
        }
    }
}

void AvMain::paintSelect(mGraphics& g, int x, int y, int w, int h) {
    g.setColor(LOR_FOCUS);
    g.fillRect(x, y, w, h);
}

namespace {

constexpr int kTopLeft = mGraphics::TOP | mGraphics::LEFT;
constexpr int kTopRight = mGraphics::TOP | mGraphics::RIGHT;
constexpr int kBottomLeft = mGraphics::BOTTOM | mGraphics::LEFT;
constexpr int kWhiteBorder = 0xFAF3D4;
constexpr int kYellowBorder = 0xF4E71B;
constexpr int kPaperFill = 0xF8E8C0;
constexpr int kCardinalFill = 0x98BBE2;

void fill(mGraphics& g, int color, int x, int y, int w, int h) {
    g.setColor(color);
    g.fillRect(x, y, w, h);
}

// Element i of an art array; null when the array is not loaded or too short.
std::shared_ptr<mImage> tileOf(const AvMain::ImageArray& set, int i) {
    if (i < 0 || static_cast<size_t>(i) >= set.size()) return nullptr;
    return set[static_cast<size_t>(i)];
}

// An mImage can exist while its inner picture is still null, so both are tested. The two size
// helpers answer 0 in that case, which callers must not use as a loop step.
bool loaded(const std::shared_ptr<mImage>& img) { return img && img->image; }
int widthOf(const std::shared_ptr<mImage>& img) { return loaded(img) ? mImage::getImageWidth(img->image) : 0; }
int heightOf(const std::shared_ptr<mImage>& img) { return loaded(img) ? mImage::getImageHeight(img->image) : 0; }

// The whole picture under a transform, placed by the anchor.
void drawWhole(mGraphics& g, const std::shared_ptr<mImage>& img, int trans, int x, int y, int anchor) {
    if (!loaded(img)) return;
    g.drawRegion(img, 0, 0, widthOf(img), heightOf(img), trans, static_cast<float>(x), static_cast<float>(y), anchor);
}

void drawPart(mGraphics& g, const std::shared_ptr<mImage>& img, int sx, int sy, int sw, int sh, int trans, int x, int y,
              int anchor) {
    g.drawRegion(img, sx, sy, sw, sh, trans, static_cast<float>(x), static_cast<float>(y), anchor);
}

void tile(mGraphics& g, const AvMain::ImageArray& set, int i, int x, int y) {
    drawWhole(g, tileOf(set, i), mGraphics::TRANS_NONE, x, y, kTopLeft);
}

void frame(mGraphics& g, const std::shared_ptr<FrameImage>& strip, int idx, int x, int y) {
    if (strip) strip->drawFrame(idx, x, y, mGraphics::TRANS_NONE, kTopLeft, g);
}

// Edge tiles of step s between corners c1 and c2 over a span of length L from p: laid from
// the near corner, the last one moved back to end at the far corner.
void tileRun(int p, int L, int c1, int c2, int s, const std::function<void(int)>& at) {
    // The -1 avoids an extra tile when the span divides evenly: L 180 with corners and step of 36
    // gives 107 / 36 + 1 = 3. L 200 gives 4: three tiles at 36, 72 and 108, and the last at 200 -
    // 36 - 36 = 128, overlapping its neighbour by 16 instead of running into the corner.
    const int n = (L - c1 - c2 - 1) / s + 1;
    if (n < 1) return;
    for (int k = 0; k < n - 1; ++k) at(p + c1 + k * s);
    at(p + L - c2 - s);
}

// 30-pixel pieces laid outwards from the middle of a span of length 2a from p, then a
// partial piece of r pixels at each end.
void centreRun(int p, int a, const std::function<void(int)>& full, const std::function<void(int, int)>& partial) {
    // Traced with a = 60: the middle piece starts at p + 45, the next pair at p + 75 and p + 15,
    // and last is 30. Then r is 45 % 30 = 15, so partial pieces go to p + 105 and p, and 0 to 120
    // is covered without a gap. Below a = 15 only the middle piece is laid, and it sticks out at
    // both ends.
    const int first = p + a - 15;
    int last = 0;
    for (int off = 0; off <= std::max(a - 15, 0); off += 30) {
        full(first + off);
        if (off > 0) full(first - off);
        last = off;
    }
    const int r = (a - 15) % 30;
    if (r > 0) {
        partial(first + last + 30, r);
        partial(first - last - r, r);
    }
}

}  // namespace

void AvMain::paintRect(mGraphics& g, int x, int y, int w, int h, int border, int index) {
    // The clamp keeps the index inside colorRect, whose seven rows are 0 to 6.
    index = std::clamp(index, 0, 6);
    const int L = x - 2, R = x + w - 3, T = y - 2, B = y + h - 3;
    if (border == BOR_WHITE || border == BOR_YELLOW) {
        const int color = border == BOR_WHITE ? kWhiteBorder : kYellowBorder;
        const int f = border == BOR_WHITE ? 0 : 4;
        // The outer border is laid first as three overlapping bars, each one shifted to round the
        // shape, with corner frames on top. The body that follows covers all but its rim. White
        // uses frames 0 to 3 of fratf1 and yellow 4 to 7.
        fill(g, color, x + 1, y - 1, w - 1, h + 3);
        fill(g, color, x, y, w + 1, h + 1);
        fill(g, color, x - 1, y + 1, w + 3, h - 1);
        frame(g, fratf1, f, L, T);
        frame(g, fratf1, f + 1, L, B);
        frame(g, fratf1, f + 2, R, T);
        frame(g, fratf1, f + 3, R, B);
    }
    const int body = colorRect[index][0], edge = colorRect[index][1];
    // The body is a cross of two bars that leaves the four corners open for the corner frames.
    // Those go in blocks of four per index: index 2 uses frame 8 top left, 9 bottom left, 10 top
    // right and 11 bottom right.
    fill(g, body, x + 4, y, w - 7, h + 1);
    fill(g, body, x, y + 4, w + 1, h - 7);
    fill(g, edge, x + 4, y, w - 7, 1);
    fill(g, edge, x, y + 4, 1, h - 7);
    const int c = 4 * index;
    frame(g, fratf, c + 2, R, T);
    frame(g, fratf, c + 3, R, B);
    frame(g, fratf, c, L, T);
    frame(g, fratf, c + 1, L, B);
    // The menu style adds the edge colour at the bottom and right, where the normal box has edge
    // lines at the top and left only.
    if (border == BOR_MENU) {
        fill(g, edge, x + 1, y + h, w - 1, 1);
        fill(g, edge, x + w, y + 1, 1, h - 1);
    }
}

void AvMain::paintDrawRect(mGraphics& g, int x, int y, int w, int h) {
    g.setColor(kWhiteBorder);
    // The four lines lie one pixel outside the box and stop short of its corners; the single
    // pixels below sit on the corners inside the box and join the lines diagonally, which rounds
    // the frame.
    g.fillRect(x + 1, y - 1, w - 2, 1);
    g.fillRect(x + 1, y + h, w - 2, 1);
    g.fillRect(x - 1, y + 1, 1, h - 2);
    g.fillRect(x + w, y + 1, 1, h - 2);
    g.fillRect(x, y, 1, 1);
    g.fillRect(x + w - 1, y, 1, 1);
    g.fillRect(x, y + h - 1, 1, 1);
    g.fillRect(x + w - 1, y + h - 1, 1, 1);
}

void AvMain::paintRectLowGraphic(mGraphics& g, int x, int y, int w, int h, int index) {
    // colorLow has one entry fewer than colorRect, so the upper bound here is 5.
    index = std::clamp(index, 0, 5);
    fill(g, kWhiteBorder, x, y, w, h);
    fill(g, colorLow[index], x + 1, y + 1, w - 2, h - 2);
}

void AvMain::paintBgMemListPhatLenh(mGraphics& g, int x, int y, int w, int h) {
    // One 10-pixel corner serves all four places through mirroring and turning. The two fills
    // after it form a cross that stays out of the corners: a row of 129 by 39 gets bars of 109 by
    // 39 and 129 by 19.
    drawPart(g, imgKhungMem, 0, 0, 10, 10, mGraphics::TRANS_NONE, x, y, kTopLeft);
    drawPart(g, imgKhungMem, 0, 0, 10, 10, mGraphics::TRANS_MIRROR, x + w - 10, y, kTopLeft);
    drawPart(g, imgKhungMem, 0, 0, 10, 10, mGraphics::TRANS_MIRROR_ROT180, x, y + h - 10, kTopLeft);
    drawPart(g, imgKhungMem, 0, 0, 10, 10, mGraphics::TRANS_MIRROR_ROT90, x + w - 10, y + h - 10, kTopLeft);
    fill(g, colorMenu[4], x + 10, y, w - 20, h);
    fill(g, colorMenu[4], x, y + 10, w, h - 20);
}

void AvMain::paintnenFocus(mGraphics& g, int x, int y, int w, int h) {
    // Rows wider than 148 are covered at both ends only.
    const int head = std::min(w, 148) - 74;
    if (h <= 36) {
        if (w <= 76) {
            g.drawImage(imgNenfocus, x, y, kTopLeft);
        } else {
            // The right piece is a fixed 74 wide and the left one takes the rest. A width of 100
            // gives 26 + 74, and 148 gives 74 + 74; from there on the pieces stay 74 wide and the
            // middle remains bare.
            drawPart(g, imgNenfocus, 2, 0, 74, 36, mGraphics::TRANS_NONE, x + w - 74, y, kTopLeft);
            drawPart(g, imgNenfocus, 0, 0, head, 36, mGraphics::TRANS_NONE, x, y, kTopLeft);
        }
        return;
    }
    // A missing picture stays null; the image layer answers later lookups of it at once.
    // The interface-path rule: the low-graphics set lives under "/w_interface".
    if (!imgInfoNew) {
        imgInfoNew =
            mImage::createImage(std::string(MotherCanvas::lowGraphic ? "/w_interface" : "/interface") + "/infonew.png");
    }
    const auto& tall = imgInfoNew;
    if (w <= 76) {
        // A narrow but tall row joins the picture's first 38 columns to those from 54 on, which
        // makes 76 pixels and keeps both ends of the art.
        drawPart(g, tall, 0, 0, 38, 45, mGraphics::TRANS_NONE, x, y, kTopLeft);
        drawPart(g, tall, 54, 0, 38, 45, mGraphics::TRANS_NONE, x + 38, y, kTopLeft);
    } else {
        drawPart(g, tall, 18, 0, 74, 36, mGraphics::TRANS_NONE, x + w - 74, y, kTopLeft);
        drawPart(g, tall, 0, 0, head, 36, mGraphics::TRANS_NONE, x, y, kTopLeft);
    }
}

void AvMain::paintnenFocusSmall(mGraphics& g, int x, int y, int w, int h) {
    // Starts 2 pixels inside the picture to leave out its border. At most 72 by 32 is covered, so
    // a larger box is filled only at its top left.
    drawPart(g, imgNenfocus, 2, 2, std::min(w, 72), std::min(h, 32), mGraphics::TRANS_NONE, x, y, kTopLeft);
}

void AvMain::paintRectButton(mGraphics& g, int x, int y, int w, int h, int row) { paintImgButton(g, x, y, w, h, row); }

void AvMain::paintImgButton(mGraphics& g, int x, int y, int w, int h, int row) {
    row = std::clamp(row, 0, 2);
    // Odd sizes are rounded up, 101 to 102, so that halves and the right and bottom corners come
    // out even. The painted button can thus be one pixel larger than asked for.
    const int W = w % 2 != 0 ? w + 1 : w;
    const int H = h % 2 != 0 ? h + 1 : h;
    const int* S = colorButton[row];
    auto fill = [&g](int color, int fx, int fy, int fw, int fh) {
        g.setColor(color);
        g.fillRect(fx, fy, fw, fh);
    };
    // The body comes first, then corners, lower half and gloss, and the border lines last, so that
    // they stay visible over the other layers.
    fill(S[2], x + 2, y + 2, W - 4, H - 4);
    const auto corners = tileOf(imgButton, 0);
    // Both sheets stack their rows downwards. The corner sheet has four 5-pixel corners per row,
    // the gloss sheet two 6-pixel pieces: row 2 reads corners from 40, 45, 50 and 55, and gloss
    // from 24 and 30.
    const int cy = 20 * row;
    g.drawRegion(corners, 0, cy, 5, 5, mGraphics::TRANS_NONE, static_cast<float>(x), static_cast<float>(y), 0);
    g.drawRegion(corners, 0, cy + 5, 5, 5, mGraphics::TRANS_NONE, static_cast<float>(x + W), static_cast<float>(y),
                 mGraphics::TOP | mGraphics::RIGHT);
    g.drawRegion(corners, 0, cy + 10, 5, 5, mGraphics::TRANS_NONE, static_cast<float>(x), static_cast<float>(y + H),
                 mGraphics::BOTTOM | mGraphics::LEFT);
    g.drawRegion(corners, 0, cy + 15, 5, 5, mGraphics::TRANS_NONE, static_cast<float>(x + W), static_cast<float>(y + H),
                 mGraphics::BOTTOM | mGraphics::RIGHT);
    fill(S[3], x + 3, y + H / 2, W - 6, H / 2 - 4);
    fill(S[3], x + 4, y + H - 4, W - 8, 1);
    const auto gloss = tileOf(imgButton, 1);
    g.drawRegion(gloss, 0, 12 * row, 15, 6, mGraphics::TRANS_NONE, static_cast<float>(x + 3), static_cast<float>(y + 3),
                 0);
    g.drawRegion(gloss, 0, 12 * row + 6, 15, 6, mGraphics::TRANS_NONE, static_cast<float>(x + W - 3),
                 static_cast<float>(y + H - 3), mGraphics::BOTTOM | mGraphics::RIGHT);
    // The outer lines start and end 3 pixels from the corners, which leaves the rounded corner art
    // uncovered.
    fill(S[4], x + 3, y, W - 6, 1);
    fill(S[4], x + 3, y + H - 1, W - 6, 1);
    fill(S[4], x, y + 3, 1, H - 6);
    fill(S[4], x + W - 1, y + 3, 1, H - 6);
    fill(S[0], x + 3, y + 1, W - 6, 1);
    fill(S[0], x + 1, y + 3, 1, H - 6);
    fill(S[1], x + 3, y + H - 2, W - 6, 1);
    fill(S[1], x + W - 2, y + 3, 1, H - 6);
}

// An unknown colour id gives the white font. The result can be null before the fonts are loaded,
// so it goes through drawText or needs a test.
std::shared_ptr<mFont> AvMain::setTextColorName(int color) {
    switch (color) {
        case COLOR_GREEN: return mFont::tahoma_7b_green;
        case COLOR_VIOLET: return mFont::tahoma_7b_violet;
        case COLOR_ORANGE: return mFont::tahoma_7b_orange;
        case COLOR_BLUE: return mFont::tahoma_7b_blue;
        case COLOR_YELLOW: return mFont::tahoma_7b_yellow;
        case COLOR_RED: return mFont::tahoma_7b_red;
        case COLOR_BLACK: return mFont::tahoma_7b_black;
        case COLOR_BROWN: return mFont::tahoma_7b_brown;
        default: return mFont::tahoma_7b_white;
    }
}

std::shared_ptr<mFont> AvMain::setTextColor(int color) {
    switch (color) {
        case COLOR_GREEN: return mFont::tahoma_7_green;
        case COLOR_VIOLET: return mFont::tahoma_7_violet;
        case COLOR_ORANGE: return mFont::tahoma_7_orange;
        case COLOR_BLUE: return mFont::tahoma_7_blue;
        case COLOR_YELLOW: return mFont::tahoma_7_yellow;
        case COLOR_RED: return mFont::tahoma_7_red;
        case COLOR_BLACK: return mFont::tahoma_7_black;
        // There is no case for brown in the plain fonts, so COLOR_BROWN gives white here while
        // setTextColorName has a brown font for it.
        default: return mFont::tahoma_7_white;
    }
}

namespace {

// Fonts are null until loaded; text then draws nothing.
void drawText(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& text, int x, int y, int ar) {
    if (font) font->drawString(g, text, x, y, ar);
}

}  // namespace

void AvMain::Font3dColor(mGraphics& g, const std::string& text, int x, int y, int ar, int color) {
    // The shadow has to come first, one pixel right and down, so that the coloured text lies over
    // it.
    drawText(mFont::tahoma_7b_black, g, text, x + 1, y + 1, ar);
    drawText(setTextColorName(color), g, text, x, y, ar);
}

// The shadow colour comes before the text colour, the reverse of FontBorderColor, where the text
// colour comes first. Both are plain integers, so the compiler does not notice a swap.
void AvMain::Font3dColor(mGraphics& g, const std::string& text, int x, int y, int ar, int shadowColor, int textColor) {
    drawText(setTextColorName(shadowColor), g, text, x + 1, y + 1, ar);
    drawText(setTextColorName(textColor), g, text, x, y, ar);
}

void AvMain::Font3dWhite(mGraphics& g, const std::string& text, int x, int y, int ar) {
    drawText(mFont::tahoma_7b_black, g, text, x + 1, y + 1, ar);
    drawText(mFont::tahoma_7b_white, g, text, x, y, ar);
}

void AvMain::Font3dSmall(mGraphics& g, const std::string& text, int x, int y, int ar, int color) {
    drawText(mFont::tahoma_7_black, g, text, x + 1, y + 1, ar);
    drawText(setTextColor(color), g, text, x, y, ar);
}

void AvMain::FontBorderSmall(mGraphics& g, const std::string& text, int x, int y, int ar, int color) {
    const auto& border = mFont::tahoma_7_black;
    // Draws the border on the four direct neighbours only, where the bold variants use outline
    // with eight. That makes five draws for each text instead of nine.
    drawText(border, g, text, x - 1, y, ar);
    drawText(border, g, text, x + 1, y, ar);
    drawText(border, g, text, x, y - 1, ar);
    drawText(border, g, text, x, y + 1, ar);
    drawText(setTextColor(color), g, text, x, y, ar);
}

namespace {

// The bold font of the border colour on the eight neighbours of (x, y).
void outline(mGraphics& g, const std::string& text, int x, int y, int ar, int borderColor) {
    const auto border = AvMain::setTextColorName(borderColor);
    static constexpr int kAround[8][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : kAround) drawText(border, g, text, x + d[0], y + d[1], ar);
}

}  // namespace

void AvMain::FontBorderColor(mGraphics& g, const std::string& text, int x, int y, int ar, int color, int borderColor) {
    outline(g, text, x, y, ar, borderColor);
    drawText(setTextColorName(color), g, text, x, y, ar);
}

void AvMain::FontSevenColor(mGraphics& g, const std::string& text, int x, int y, int ar, int borderColor) {
    // The border argument selects the style: -1 gives a black shadow, 0 and above an outline in
    // that colour, and lower values neither.
    if (borderColor == -1) {
        drawText(mFont::tahoma_7b_black, g, text, x + 1, y + 1, ar);
    } else if (borderColor >= 0) {
        outline(g, text, x, y, ar, borderColor);
    }
    // The colour changes each 7 ticks and repeats after 49. Tick 45 gives 6 and so colour id 2;
    // tick 100 gives 14 % 7 = 0 and colour id 6. In C++ a negative tick leaves a negative
    // remainder, which the next line lifts back into 0 to 6.
    int step = (MotherCanvas::gameTick / 7) % 7;
    if (step < 0) step += 7;
    drawText(setTextColorName(mValue7Color[step]), g, text, x, y, ar);
}

void AvMain::PaintName_Image(mGraphics& g, int16_t iconId, const std::string& text, int x, int y, int ar, int color,
                             int borderColor) {
    std::shared_ptr<MainImage> record;
    try {
        // The skill icons are the engine's pictures by id, asked for when first painted.
        record = ObjectData::getImageAll(iconId, ObjectData::hashImageSkill, ObjectData::SKILL);
    } catch (const std::exception&) {}
    const std::shared_ptr<mImage> icon = record ? record->img : nullptr;
    // A failed lookup, an empty record and a picture not yet loaded all end here, where the name
    // is painted without its icon at the plain position. The text moves to make room once the icon
    // is there.
    if (!loaded(icon)) {
        FontBorderColor(g, text, x, y, ar, color, borderColor);
        return;
    }
    const int iw = widthOf(icon);
    if (ar == mFont::RIGHT) {
        // For right-aligned text the icon stands after the name: it starts at x and the text ends
        // 2 pixels before it.
        g.drawImage(icon, x, y + 5, mGraphics::VCENTER | mGraphics::LEFT);
        FontBorderColor(g, text, x - 2, y, mFont::RIGHT, color, borderColor);
    } else if (ar == mFont::CENTER) {
        // Icon and name are centred as one group. With text 60 wide, an icon of 16 and x 100, the
        // icon is centred on 68 and covers 60 to 76, and the text is centred on 109 and covers 79
        // to 139. The width is measured in the black bold font whichever colour is painted.
        const int t = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth(text) : 0;
        g.drawImage(icon, x - t / 2 - 2, y + 5, mGraphics::HCENTER | mGraphics::VCENTER);
        FontBorderColor(g, text, x + iw / 2 + 1, y, mFont::CENTER, color, borderColor);
    } else {
        g.drawImage(icon, x, y + 5, mGraphics::VCENTER | mGraphics::LEFT);
        FontBorderColor(g, text, x + iw + 2, y, mFont::LEFT, color, borderColor);
    }
}

std::string AvMain::getDotNumber(int64_t m) {
    // The magnitude in unsigned arithmetic: the most negative amount has no signed opposite.
    const uint64_t magnitude = m < 0 ? 0 - static_cast<uint64_t>(m) : static_cast<uint64_t>(m);
    const std::string digits = std::to_string(magnitude);
    // The first group takes what is left over from groups of three, or a full three when nothing
    // is: 1234567 has 7 digits and gives 1.234.567, while 123456 gives 123.456. Zero gives 0, and
    // -1500 gives -1.500, as the sign is put in front after grouping.
    size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    std::string out = m < 0 ? "-" : "";
    out += digits.substr(0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out += '.';
        out += digits.substr(i, 3);
    }
    return out;
}

std::string AvMain::getMoneyShortText(int64_t m) {
    constexpr int64_t kBillion = 1'000'000'000;
    constexpr int64_t kMillion = 1'000'000;
    // One decimal, cut off and not rounded: 1250000000 gives 1,2B and 1999999 gives 1,9M. The
    // million test is strict, so exactly 1000000 is still written out as 1.000.000. Negative
    // amounts fail both tests and are written in full.
    if (m >= kBillion) return std::to_string(m / kBillion) + "," + std::to_string(m % kBillion / (kBillion / 10)) + "B";
    if (m > kMillion) return std::to_string(m / kMillion) + "," + std::to_string(m % kMillion / (kMillion / 10)) + "M";
    return getDotNumber(m);
}

namespace {

AvMain::ImageArray frameTiles(const std::string& prefix) {
    AvMain::ImageArray set;
    // The result of each load is stored whatever it is, so file number and index stay the same.
    // The set has nine entries even if pictures are missing, and a caller that tests for an empty
    // set does not load it again on each paint.
    for (int i = 0; i <= 8; ++i) set.push_back(mImage::createImage(prefix + std::to_string(i) + ".png"));
    return set;
}

}  // namespace

void AvMain::loadImageBgB() {
    if (MotherCanvas::lowGraphic) return;
    mimgBgB = frameTiles("/interface/bgb");
}

void AvMain::loadImageBgC() {
    if (MotherCanvas::lowGraphic) return;
    mimgBgC = frameTiles("/interface/bgc");
}

void AvMain::load_Img_Cardinal() {
    // Both arrays are given their full size of 8 first. paintPaper uses the cardinal sheets with
    // the same indexes as imgPaper, so the numbering of the two sets must match.
    imgPaper_Cardinal.assign(8, nullptr);
    imgEff_Cardinal.assign(8, nullptr);
    for (int i = 0; i < 8; ++i) {
        const size_t k = static_cast<size_t>(i);
        imgPaper_Cardinal[k] = mImage::createImage("/interface/papern" + std::to_string(i) + ".png");
        imgEff_Cardinal[k] = mImage::createImage("/interface/cardinal" + std::to_string(i) + ".png");
    }
}

void AvMain::paintPaper(mGraphics& g, int x, int y, int w, int h, int maxw, int8_t style) {
    (void)maxw;
    if (MotherCanvas::lowGraphic) {
        paintRect(g, x + 4, y + 4, w - 8, h - 8, BOR_WHITE, 3);
        return;
    }
    const bool cardinal = style == PAPER_CARDINAL;
    if (cardinal && imgPaper_Cardinal.empty()) {
        // The first request for the cardinal style only loads the sheets and paints nothing; the
        // paper appears with the next paint.
        load_Img_Cardinal();
        return;
    }
    const ImageArray& P = cardinal ? imgPaper_Cardinal : imgPaper;
    // An even height grows by one pixel, 100 to 101, and the bottom edge and corners are placed
    // from the new height.
    if (h % 2 == 0) ++h;
    fill(g, cardinal ? kCardinalFill : kPaperFill, x, y + 5, w, h - 10);

    const auto top = tileOf(P, 5), bottom = tileOf(P, 6);
    // The top and bottom edges are laid from the middle outwards, so that a width that is not a
    // multiple of 30 leaves equal partial pieces at both ends.
    centreRun(
        x, w / 2,
        [&](int at) {
            tile(g, P, 5, at, y + 3);
            tile(g, P, 6, at, y + h - 9);
        },
        [&](int at, int r) {
            drawPart(g, top, 0, 0, r, 8, mGraphics::TRANS_NONE, at, y + 3, kTopLeft);
            drawPart(g, bottom, 0, 0, r, 8, mGraphics::TRANS_NONE, at, y + h - 9, kTopLeft);
        });

    // Both sides: a piece at the left edge and its mirror image ending at the right edge.
    auto pair = [&](int i, int left, int right, int at) {
        const auto img = tileOf(P, i);
        drawWhole(g, img, mGraphics::TRANS_NONE, left, at, kTopLeft);
        drawWhole(g, img, mGraphics::TRANS_MIRROR, right, at, kTopRight);
    };
    if (w >= 20) {
        // Side pieces go down in steps of 10 and may run past the start of the lower corner. With
        // h 101 the last starts at y + 79, while the corner starts at y + 83. The corners are
        // therefore painted after the sides. A paper narrower than 20 pixels gets no inner sides
        // or corners.
        for (int off = 0; off < h - 37; off += 10) pair(7, x, x + w, y + 19 + off);
        pair(3, x, x + w, y + 3);
        pair(4, x, x + w, y + h - 18);
    }
    // The outer sides and corners reach 14 pixels beyond x and x + w, so a caller has to leave
    // that margin free.
    for (int off = 0; off < h - 37; off += 10) pair(1, x - 14, x + w + 14, y + 19 + off);
    pair(0, x - 14, x + w + 14, y);
    pair(2, x - 14, x + w + 14, y + h - 19);
}

void AvMain::paintPaper_UpDown(mGraphics& g, int x, int y, int w, int h, int maxw) {
    (void)maxw;
    if (imgPaperDoc.empty()) {
        // The plain paper stands in when the scroll art is not loaded, starting 4 pixels higher so
        // that it covers part of the upper roll's place. The bottom edge remains at y + h.
        paintPaper(g, x, y - 4, w, h + 4, 0, PAPER_NORMAL);
        return;
    }
    const ImageArray& D = imgPaperDoc;
    // The width is made odd here, 200 to 201, and n is the stretch between the end pieces, 163,
    // filled by 17 pieces at steps of 10.
    const int W = w % 2 == 0 ? w + 1 : w;
    const int n = W - 38;
    const auto roll = tileOf(D, 1), rollEnd = tileOf(D, 2), corner = tileOf(D, 4), side = tileOf(D, 6),
               edge = tileOf(D, 7);
    using G = mGraphics;

    // The upper roll is painted before the paper, which then covers its lowest 9 pixels. The lower
    // roll comes at the very end and lies over the paper. Swapping either order changes which part
    // seems to be in front.
    for (int off = 0; off < n; off += 10) drawWhole(g, roll, G::TRANS_NONE, x + 17 + off, y + 9, kBottomLeft);
    drawWhole(g, rollEnd, G::TRANS_NONE, x - 1, y + 9, kBottomLeft);
    drawWhole(g, rollEnd, G::TRANS_MIRROR, x + W - 21, y + 9, kBottomLeft);

    fill(g, kPaperFill, x + 5, y, W - 10, h);

    auto rails = [&](int at, int len) {
        drawPart(g, side, 0, 0, 8, len, G::TRANS_NONE, x + 3, at, kTopLeft);
        drawPart(g, side, 0, 0, 8, len, G::TRANS_MIRROR, x + W - 9, at, kTopLeft);
    };
    // The same helper serves full and partial pieces, as it takes a length. With h 100 the
    // 30-pixel rails start at y + 5, y + 35 and y + 65, and rails of 5 pixels close the gaps at y
    // and y + 95.
    centreRun(
        y, h / 2, [&](int at) { rails(at, 30); }, rails);

    if (h >= 20) {
        for (int off = 0; off < n; off += 10) drawWhole(g, edge, G::TRANS_NONE, x + 19 + off, y, kTopLeft);
        drawWhole(g, corner, G::TRANS_NONE, x + 3, y, kTopLeft);
        drawWhole(g, corner, G::TRANS_MIRROR, x + W - 18, y, kTopLeft);
        for (int off = 0; off < n; off += 10) {
            drawWhole(g, edge, G::TRANS_MIRROR_ROT180, x + 19 + off, y + h, kBottomLeft);
        }
        drawWhole(g, corner, G::TRANS_MIRROR_ROT180, x + 3, y + h, kBottomLeft);
        drawWhole(g, corner, G::TRANS_ROT180, x + W - 18, y + h, kBottomLeft);
    }

    for (int off = 0; off < n; off += 10) drawWhole(g, roll, G::TRANS_MIRROR_ROT180, x + 21 + off, y + h, kBottomLeft);
    drawWhole(g, rollEnd, G::TRANS_MIRROR_ROT180, x + 2, y + h, kBottomLeft);
    drawWhole(g, rollEnd, G::TRANS_ROT180, x + W - 17, y + h, kBottomLeft);
}

namespace {

// Top-edge tiles {left corner, edge, right corner} and their step by framed-background type.
struct TopEdge {
    int left, edge, right, step;
};
// Types other than TYPE_TOP and TYPE_PVP get the plain top edge. Its tiles advance by 36 pixels
// instead of 32, so the step has to travel with the tile numbers.
TopEdge topEdgeOf(int type) {
    if (type == AvMain::TYPE_TOP) return {22, 23, 24, 32};
    if (type == AvMain::TYPE_PVP) return {19, 20, 21, 32};
    return {0, 1, 2, 36};
}

// The outer frame of a framed background over (x, y, w, h) but for its side edges.
void outerTopAndBottom(mGraphics& g, int x, int y, int w, int h, int type) {
    // The side edges are left to the callers: paintBG_AChi lays them with tileRun, while
    // paintBg_WantedList lays them row by row together with its body tiles.
    const auto& A = AvMain::mimgBgA;
    const TopEdge top = topEdgeOf(type);
    tile(g, A, top.left, x, y);
    tile(g, A, top.right, x + w - 36, y);
    const int m = (w - 73) / top.step + 1;
    for (int k = 0; k < m; ++k) tile(g, A, top.edge, x + top.step + k * top.step, y);
    tile(g, A, top.edge, x + w - top.step - 36, y);
    tileRun(x, w, 36, 36, 36, [&](int at) { tile(g, A, 7, at, y + h - 38); });
}

void outerBottomCorners(mGraphics& g, int x, int y, int w, int h) {
    tile(g, AvMain::mimgBgA, 4, x + 4, y + h - 38);
    tile(g, AvMain::mimgBgA, 6, x + w - 40, y + h - 38);
}

// The inner frame and its fill over (x, y, w, h), and for TYPE_ARCHI the title ornament
// around cx.
void innerFrame(mGraphics& g, int x, int y, int w, int h, int type, int cx) {
    const auto& A = AvMain::mimgBgA;
    // The PVP top edge pushes the inner frame 4 pixels further down. Everything inside hangs on e,
    // so the frame moves as a whole.
    const int e = y + (type == AvMain::TYPE_PVP ? 26 : 22);
    tile(g, A, 8, x + 12, e);
    tile(g, A, 10, x + w - 48, e);
    tile(g, A, 12, x + 12, e + h - 66);
    tile(g, A, 14, x + w - 48, e + h - 66);
    tileRun(x, w, 48, 48, 36, [&](int at) {
        tile(g, A, 9, at, e);
        tile(g, A, 15, at, e + h - 66);
    });
    // The inner frame is h - 30 high. Its lower corners at e + h - 66 are exactly 36 above that
    // end, which is why this run uses h - 30 as its length.
    tileRun(e, h - 30, 36, 36, 36, [&](int at) {
        tile(g, A, 11, x + 12, at);
        tile(g, A, 13, x + w - 48, at);
    });
    // Starts one pixel inside the 36-pixel frame tiles and ends the same way, so that no seam
    // shows between fill and frame.
    fill(g, 0xF7E7C6, x + 47, e + 35, w - 94, h - 100);
    if (type == AvMain::TYPE_ARCHI) {
        // Two ends and five middle pieces of 24 pixels make an ornament 168 wide from cx - 84, the
        // same width as the title plate in paintBG_AChi_Low.
        tile(g, A, 16, cx - 84, y - 24);
        tile(g, A, 18, cx + 60, y - 24);
        for (int dx = -60; dx <= 36; dx += 24) tile(g, A, 17, cx + dx, y - 24);
    }
}

// A square frame of s-pixel tiles (corners 0, 2, 4, 6; edges 1, 3, 5, 7) with its fill.
void squareFrame(mGraphics& g, const AvMain::ImageArray& set, int s, int x, int y, int w, int h, int color) {
    tile(g, set, 0, x, y);
    tile(g, set, 2, x + w - s, y);
    tile(g, set, 4, x, y + h - s);
    tile(g, set, 6, x + w - s, y + h - s);
    tileRun(x, w, s, s, s, [&](int at) {
        tile(g, set, 1, at, y);
        tile(g, set, 7, at, y + h - s);
    });
    tileRun(y, h, s, s, s, [&](int at) {
        tile(g, set, 3, x, at);
        tile(g, set, 5, x + w - s, at);
    });
    // The fill overlaps the frame tiles by one pixel on each side: with s 36 it begins at x + 35
    // and is w - 70 wide.
    fill(g, color, x + s - 1, y + s - 1, w - 2 * (s - 1), h - 2 * (s - 1));
}

}  // namespace

void AvMain::paintBG_AChi(mGraphics& g, int x, int y, int w, int h, int type) {
    if (mimgBgA.empty()) {
        // The flat panel is inset by 16 pixels on each side, so it is smaller than the tiled frame
        // for the same box.
        paintBG_AChi_Low(g, x + 16, y + 16, w - 32, h - 32, type);
        return;
    }
    outerTopAndBottom(g, x, y, w, h, type);
    tileRun(y, h, 36, 38, 38, [&](int at) {
        tile(g, mimgBgA, 3, x + 4, at);
        tile(g, mimgBgA, 5, x + w - 40, at);
    });
    outerBottomCorners(g, x, y, w, h);
    innerFrame(g, x, y, w, h, type, x + w / 2);
}

void AvMain::paintBG_AChi_Low(mGraphics& g, int x, int y, int w, int h, int type) {
    if (type != TYPE_ARCHI) {
        // Outside TYPE_ARCHI the type number itself is used as the index into colorLow, clamped to
        // 0 to 5 by the callee. Renumbering the types therefore changes these panel colours.
        paintRectLowGraphic(g, x, y, w, h, type);
        return;
    }
    paintRectLowGraphic(g, x + w / 2 - 84, y - 21, 168, 22, 1);
    paintRectLowGraphic(g, x + 10, y + 14, w - 20, h - 18, 0);
}

void AvMain::paintThongThao(mGraphics& g, int x, int y, int w, int h) {
    if (MotherCanvas::lowGraphic) {
        paintRectLowGraphic(g, x, y, w, h, 1);
        return;
    }
    // Loaded on the first paint that needs it. The set is non-empty after that even when single
    // pictures failed, so the load is not repeated.
    if (mimgBgB.empty()) loadImageBgB();
    squareFrame(g, mimgBgB, 36, x, y, w, h, 0xEAE0CD);
}

void AvMain::paintRuongVip(mGraphics& g, int x, int y, int w, int h) {
    if (MotherCanvas::lowGraphic) {
        paintRectLowGraphic(g, x, y, w, h, 1);
        return;
    }
    if (mimgBgC.empty()) loadImageBgC();
    squareFrame(g, mimgBgC, 46, x, y, w, h, 0xFEF7DF);
}

void AvMain::paintBG_Wanted_Room(mGraphics& g, int x, int y, int w, int h) {
    if (mimgBgA.empty()) {
        paintBG_AChi_Low(g, x + 16, y + 16, w - 32, h - 32, TYPE_PVP);
        return;
    }
    const auto& A = mimgBgA;
    // The fill goes down before the tiles, so that the frame and the two columns of tile 25 at the
    // right lie over it.
    fill(g, 0xE29A4E, x + 36, y + 36, w - 72, h - 72);
    tile(g, A, 19, x, y);
    tile(g, A, 21, x + w - 36, y);
    tile(g, A, 4, x + 4, y + h - 38);
    tile(g, A, 6, x + w - 40, y + h - 38);
    const int m = (w - 73) / 32;
    for (int k = 0; k < m; ++k) tile(g, A, 20, x + 32 + 32 * k, y);
    tile(g, A, 20, x + w - 68, y);
    tileRun(x, w, 36, 36, 36, [&](int at) { tile(g, A, 7, at, y + h - 38); });
    tileRun(y, h, 36, 38, 38, [&](int at) {
        tile(g, A, 3, x + 4, at);
        tile(g, A, 5, x + w - 40, at);
        tile(g, A, 25, x + w - 112, at);
        tile(g, A, 25, x + w - 76, at);
    });
}

void AvMain::paintBg_WantedList(mGraphics& g, int x, int y, int w, int h, int type, int wCmd) {
    // Without the tiles, the flat panel of the other framed backgrounds.
    if (mimgBgA.empty()) {
        paintBG_AChi_Low(g, x + 16, y + 16, w - 32, h - 32, type);
        return;
    }
    const auto& A = mimgBgA;
    outerTopAndBottom(g, x, y, w, h, type);
    // Rows of sides and body are laid downwards and can overrun. With h 200 there are 4 rows, the
    // last from y + 150 to y + 188 at the 38-pixel step, while the bottom corners start at y +
    // 162. The corners are drawn after this loop for that reason.
    for (int k = 0; k <= (h - 75) / 38; ++k) {
        const int at = y + 36 + 38 * k;
        tile(g, A, 3, x + 4, at);
        tile(g, A, 5, x + w - 40, at);
        for (int tx = x + 40; tx <= x + w - 76; tx += 36) tile(g, A, 25, tx, at);
    }
    outerBottomCorners(g, x, y, w, h);

    // The column's slot ends a little before the list's rows, which start 30 pixels into
    // the list box, itself half a column right of the background's left edge.
    const int colRight = x + wCmd - 22;
    const auto corner = tileOf(imgKhung, 1);
    drawPart(g, corner, 0, 0, 20, 20, mGraphics::TRANS_NONE, x + 4, y + 24, kTopLeft);
    drawPart(g, corner, 0, 0, 20, 20, mGraphics::TRANS_MIRROR, colRight - 20, y + 24, kTopLeft);
    drawPart(g, corner, 0, 0, 20, 20, mGraphics::TRANS_MIRROR_ROT180, x + 4, y + h - 28, kTopLeft);
    drawPart(g, corner, 0, 0, 20, 20, mGraphics::TRANS_MIRROR_ROT90, colRight - 20, y + h - 28, kTopLeft);
    // Together with the four turned corners these two bars form the column's slot; each leaves the
    // 20-pixel corner squares free.
    fill(g, 0x8F5634, x + 24, y + 24, colRight - x - 44, h - 32);
    fill(g, 0x8F5634, x + 4, y + 44, colRight - x - 4, h - 72);
    const auto plate = tileOf(imgKhung, 0);
    const int plateW = plate ? plate->w : 0;
    const int plateH = plate ? plate->h / 2 : 0;
    // Plates run down the whole column at the 30-pixel step of WantedList::setPosDsCmd, so places
    // without a button show an empty plate. The picture holds two frames one above the other, and
    // half its height picks the plain one.
    for (int yy = y + 37; yy < y + h - 15; yy += 30) {
        drawPart(g, plate, 0, 0, plateW, plateH, mGraphics::TRANS_NONE, x + 8, yy, kTopLeft);
    }
    // The list's paper, right of the column.
    const int paperX = colRight + 2;
    // The darker rectangle reaches 2 pixels further on each side than the paper laid over it and
    // so forms its border. With wCmd 100 colRight is x + 78 and the border starts at x + 80.
    fill(g, 0x8F5634, paperX, y + 22, x + w - 8 - paperX, h - 34);
    fill(g, 0xF7E7C6, paperX + 2, y + 24, x + w - 12 - paperX, h - 38);
}

namespace {

// A square frame of tiles `inset` inside a width × height box: the edges of `piece`-sized
// tiles first (tiles first+1 top, +6 bottom, +3 left, +4 right), then the corners (first,
// +2, +5, +7).
void tileRing(mGraphics& g, const AvMain::ImageArray& D, int first, int inset, int piece, int width, int height) {
    // With inset 25, piece 40 and width 200, farX is 135 and edge tiles start at 65 and 105. The
    // second reaches 145, past the start of the far corner, so the corners are painted after the
    // edges to cover the overrun.
    const int farX = width - inset - piece;
    const int farY = height - inset - piece;
    for (int at = inset + piece; at < farX; at += piece) {
        tile(g, D, first + 1, at, inset);
        tile(g, D, first + 6, at, farY);
    }
    for (int at = inset + piece; at < farY; at += piece) {
        tile(g, D, first + 3, inset, at);
        tile(g, D, first + 4, farX, at);
    }
    tile(g, D, first, inset, inset);
    tile(g, D, first + 2, farX, inset);
    tile(g, D, first + 5, inset, farY);
    tile(g, D, first + 7, farX, farY);
}

}  // namespace

void AvMain::paintBgDialogTrangTri(mGraphics& g, int x, int y, int width, int height) {
    const auto& D = imgDialogTrangTri;
    g.translate(x, y);
    tileRing(g, D, 0, 0, 25, width, height);

    // The 36-pixel body tiles do not have to fit the box; the clip cuts them off 20 pixels inside
    // it. Their cut ends lie under the rings.
    g.setClip(20, 20, width - 40, height - 40);
    if (loaded(tileOf(D, 8))) {
        for (int ty = 20; ty < height - 20; ty += 36) {
            for (int tx = 20; tx < width - 20; tx += 36) tile(g, D, 8, tx, ty);
        }
    }
    // Resetting removes the clip but also the shift made at the start, so the shift is applied
    // again before the inner ring and taken back at the end.
    CanvasDisplay::resetTrans(g);
    g.translate(x, y);

    // The set holds the outer ring in 0 to 7, the body in 8 and the inner ring from 9 on, so the
    // inner ring starts with 9.
    tileRing(g, D, 9, 25, 40, width, height);
    g.translate(-x, -y);
}

void AvMain::paintWantedPaper(mGraphics& g, int x, int y, int width, int height) {
    const int H = height - 30, W = width - 30;
    g.translate(x, y);
    if (!imgGiua.empty()) {
        size_t i = 0;
        // The body takes its tiles in turn, column by column. A card of 130 by 154 has columns at
        // 30, 60 and 90 and rows at 30, 60, 90 and 120, so 12 tiles. The last row may pass H at
        // 124, which the bottom edge painted afterwards covers.
        for (int tx = 30; tx < W; tx += 30) {
            for (int ty = 30; ty < H; ty += 30) {
                tile(g, imgGiua, static_cast<int>(i), tx, ty);
                i = (i + 1) % imgGiua.size();
            }
        }
    }
    // A missing piece leaves a gap of the grid step instead of stopping the run.
    if (!imgTren.empty()) {
        size_t i = 0;
        for (int tx = 30; tx < W;) {
            tile(g, imgTren, static_cast<int>(i), tx, 0);
            tile(g, imgDuoi, static_cast<int>(i), tx, H);
            // The upper picture sets the advance for both edges, so each lower picture should be
            // as wide as its partner. A width of 0 must not be used as the step, since the loop
            // would not end.
            const int step = widthOf(imgTren[i]);
            tx += step > 0 ? step : 30;
            i = (i + 1) % imgTren.size();
        }
    }
    if (!imgTrai.empty()) {
        size_t i = 0;
        for (int ty = 30; ty < H;) {
            tile(g, imgTrai, static_cast<int>(i), 0, ty);
            tile(g, imgPhai, static_cast<int>(i), W, ty);
            const int step = heightOf(imgTrai[i]);
            ty += step > 0 ? step : 30;
            i = (i + 1) % imgTrai.size();
        }
    }
    // The corners come last, because the edge runs may reach into their places by a part of a
    // tile.
    tile(g, imgGoc, 3, W, H);
    tile(g, imgGoc, 2, 0, H);
    tile(g, imgGoc, 1, W, 0);
    tile(g, imgGoc, 0, 0, 0);
    g.translate(-x, -y);
}

void AvMain::paintBG_Wanted(mGraphics& g, int x, int y, int w, int h, int type) {
    switch (type) {
        case TYPE_LEFT_WANTED:
            // The sheet furthest out is painted first, then the nearer one, and the card itself
            // after the switch, so each covers part of the one before. At either end of the
            // ranking two sheets lie on one side; in between there is one on each.
            paintBG_Left_Right_Wanted(g, x - 14, y - 6, w, h, 0);
            paintBG_Left_Right_Wanted(g, x - 8, y - 3, w, h, 0);
            break;
        case TYPE_RIGHT_WANTED:
            paintBG_Left_Right_Wanted(g, x + 14, y + 6, w, h, 1);
            paintBG_Left_Right_Wanted(g, x + 8, y + 3, w, h, 1);
            break;
        case TYPE_CENTER_WANTED:
            paintBG_Left_Right_Wanted(g, x - 8, y - 3, w, h, 0);
            paintBG_Left_Right_Wanted(g, x + 8, y + 3, w, h, 1);
            break;
        default: break;
    }
    paintBG_WantedFull(g, x, y);
}

void AvMain::paintBG_Left_Right_Wanted(mGraphics& g, int x, int y, int w, int h, int side) {
    (void)h;
    (void)side;
    if (MotherCanvas::lowGraphic) {
        // The flat sheet takes its height from hWanted and not from the argument, in line with the
        // picture in the other branch, which has a fixed size too.
        paintBG_AChi_Low(g, x, y, w, hWanted, 5);
    } else {
        paintBG_WantedFull(g, x, y);
    }
}

void AvMain::paintBG_WantedFull(mGraphics& g, int x, int y) {
    // A poster loaded before a switch to low graphics is not shown in it.
    if (MotherCanvas::lowGraphic) return;
    g.drawImage(imgWanted, x, y, kTopLeft);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const size_t startButtonSheets = AvMain::imgButton.size();

}  // namespace

// Each field is listed by hand, so a new static picture or strip needs its line here, or its
// content survives a reset. Assigning an empty value drops this class's reference; a picture still
// held elsewhere lives on.
void AvMain::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    imgPlus12_2 = {};
    // Builds as many null entries as imgButton started with, which is 2. The count is read during
    // static initialisation, which goes from top to bottom within a source file, so the constant
    // has to stay below the definition of imgButton.
    imgButton = ImageArray(startButtonSheets);
    imgNenfocus = {};
    imgInfoNew = {};
    fratf = {};
    fratf1 = {};
    // Once this set is empty, the painters built on it use their flat panels, as none of them
    // loads it.
    mimgBgA = {};
    // This set, mimgBgC, imgPaper_Cardinal and imgInfoNew are filled by the painters themselves,
    // so emptying them makes the next paint that needs them load them again.
    mimgBgB = {};
    mimgBgC = {};
    imgPaper = {};
    imgPaper_Cardinal = {};
    imgEff_Cardinal = {};
    imgPaperDoc = {};
    // With this set empty, the side buttons of WantedList fall back to their fixed width when they
    // are next placed.
    imgKhung = {};
    imgKhungMem = {};
    imgGoc = {};
    imgTren = {};
    imgDuoi = {};
    imgTrai = {};
    imgPhai = {};
    imgGiua = {};
    imgDialogTrangTri = {};
    imgWanted = {};
    mimgWanted = {};
    mimgWanted2 = {};
    imgGold = {};
    imgSelect = {};
    imgHotKey = {};
    imgIconDel = {};
    imgDieChar = {};
    imgDelay = {};
    imgLg = {};
    imgEffCur = {};
    imgBorderNum = {};
    imgMess = {};
    imgEye = {};
    imgXp = {};
    imgUpgrade = {};
    imgJoin = {};
    imgTrade = {};
    imgTrade2 = {};
    imgcheck = {};
    imgShadowSmall = {};
    imgChat = {};
    imgCombo = {};
    imgBorderCombo = {};
    imgHand = {};
    imgPvpVs = {};
    imgPvpOk = {};
    imgPvpObjdef = {};
    imgPlus12 = {};
    imgBgnum = {};
    imgBgnum2 = {};
    imgDaKham = {};
    imgSafe = {};
    imgTabClan = {};
    imgChatClan = {};
    imgDonateClan = {};
    imgLvClan = {};
    imgBannerClan = {};
    imgPlusClan = {};
    imgTimePvp = {};
    imgTimePvpSmall = {};
    imgBorderIcon = {};
    imgReward = {};
    imgStarMatch = {};
    imgFightMatch = {};
    imgLock = {};
    imgHinhnhan = {};
    imgLvFruitSkill = {};
    imgArrowListServer = {};
    imgInfoLock = {};
    imgInfoClass = {};
    imgInfoStar = {};
    imgBannerRuong = {};
    imgTrangTri = {};
    imgDemoWanted = {};
    imgComplete = {};
    imgKhungItem = {};
    mImgRoomW = {};
    mImgDialogVongQuay = {};
    mImgThanhTich = {};
    fraPk = {};
    fraPk2 = {};
    fraPirate = {};
    fraQuest = {};
    fraMoveTo = {};
    fraBorder = {};
    fraCheck = {};
    fraStatusArea = {};
    imgLoadImage = {};
    fraIconfocus = {};
    fraStatusOnline = {};
    fraButtonTiemNang = {};
    fraTwoTab = {};
    fraMoney = {};
    fraLevelUp = {};
    fraImgEffOnMap0 = {};
    fraDelay = {};
    fraDelay2 = {};
    fraDiePlayer = {};
    fraComboSkill = {};
    fraEquip = {};
    fraIconNpc = {};
    fraShadowFocus = {};
    fraEffBoss = {};
    fraIconClan = {};
    fraBorderClan = {};
    fraBorderClan2 = {};
    fraAutoFire = {};
    fraClanLevelUp = {};
    fraEffItem = {};
    fraEffItem2 = {};
    fraMatch = {};
    fraEventMoon = {};
    fraIconMoon = {};
    fraIconTop = {};
    fraBorderSkill = {};
    fraThongThao = {};
    fraNenThongThao = {};
    fraBanhLai = {};
    fraBorderWanted = {};
    fraIconWanted = {};
    fraIconMenu = {};
    fraIconServer = {};
    fraUniform = {};
    fraBtLogin = {};
    fraBtBanhlai = {};
    fraNew = {};
    fraIconHome = {};
    fraEffOpen = {};
    fraEffDasieucap = {};
    fraPlus = {};
    fraCmdNhanNapThe = {};
    fraNauBanh = {};
    fraTrongCay = {};
}

CORVESSA_STATIC_RESET(AvMain);
