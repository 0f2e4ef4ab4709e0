#include "ui/AvMain.h"

#include <algorithm>

#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "shell/GameCanvas.h"
#include "shell/MotherCanvas.h"
#include "ui/iCommand.h"

const int8_t AvMain::PAPER_NORMAL = 0;
const int8_t AvMain::PAPER_CARDINAL = 1;
const int AvMain::wWanted = 130;
const int AvMain::hWanted = 154;

const int AvMain::colorRect[7][2] = {
    {0xF8B060, 0xD88828}, {0xD89840, 0xC06808}, {0xA38F78, 0x7B634A}, {0xAF9169, 0x6A4B2A},
    {0x866C4E, 0x6A4B2A}, {0xF3B74E, 0xE27F08}, {0x5B4A35, 0x48331D},
};
const int AvMain::colorButton[3][5] = {
    {0x5E4833, 0x443628, 0x87715B, 0x716250, 0xFAF3D4},
    {0x906B49, 0x644D37, 0xC4AC8B, 0xAC9679, 0xFAF3D4},
    {0x9D744B, 0x6B5037, 0xD1BA99, 0xBAA484, 0xFAF3D4},
};
const int AvMain::colorLow[6] = {0xD6C7AE, 0x9C8C77, 0x706354, 0x887A67, 0x4B4339, 0xC8AD84};
const int AvMain::colorMenu[5] = {0x481810, 0xF8B848, 0x989078, 0xE0D0B8, 0xD8BA89};
const int AvMain::mValue7Color[7] = {6, 3, 5, 1, 4, 0, 2};

std::shared_ptr<mImage> AvMain::imgPlus12_2;
std::vector<std::shared_ptr<mImage>> AvMain::imgButton(2);

void AvMain::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    if (!GameCanvas::isDialogOrMenuShow()) paintCmd(g);
}

void AvMain::paintHideAvatar(mGraphics& g) { AvMain::paint(g); }

int AvMain::dockY() { return MotherCanvas::h - iCommand::hButtonCmdNor / 2 + 2; }

void AvMain::paintCmd(mGraphics& g) {
    const int y = dockY();
    // A left key placed by its owner is painted there; right and center always at their docks.
    if (auto cmd = left) {
        if (cmd->xCmd >= 1 && cmd->yCmd >= 1) {
            cmd->paint(g, cmd->xCmd, cmd->yCmd);
        } else {
            cmd->paintXY(g, GameCanvas::wCommand - 3, y);
        }
    }
    if (auto cmd = right) cmd->paintXY(g, MotherCanvas::w - GameCanvas::wCommand + 3, y);
    if (auto cmd = center) cmd->paintXY(g, MotherCanvas::hw, y);
}

void AvMain::paintOnlyCaption(mGraphics& g) {
    const int y = MotherCanvas::h - iCommand::hButtonCmdNor / 2 - 1;
    const int inset = (GameCanvas::wCommand / 3) * 2;
    if (auto cmd = left) cmd->paintOnlyCaption(g, inset, y);
    if (auto cmd = right) cmd->paintOnlyCaption(g, MotherCanvas::w - inset, y);
    if (auto cmd = center) cmd->paintOnlyCaption(g, MotherCanvas::hw, y);
}

std::shared_ptr<iCommand> AvMain::setPosCMD(std::shared_ptr<iCommand> cmd, int pos) {
    if (!cmd) return cmd;
    int x;
    switch (pos) {
        case POS_CENTER: x = MotherCanvas::hw; break;
        case POS_RIGHT: x = MotherCanvas::w - GameCanvas::wCommand + (GameCanvas::isTaiTho ? -2 : 3); break;
        case POS_LEFT: x = GameCanvas::wCommand + (GameCanvas::isTaiTho ? 2 : -3); break;
        default: return cmd;
    }
    cmd->setPos(x, dockY(), nullptr, cmd->caption);
    return cmd;
}

int AvMain::resetSelect(int select, int max, bool isreset) {
    if (select < 0) return isreset ? max : 0;
    if (select > max) return isreset ? 0 : max;
    return select;
}

void AvMain::updatekey() {
    int key;
    std::shared_ptr<iCommand> cmd;
    if (GameCanvas::keyMyHold[5]) {
        key = 5;
        cmd = center;
    } else if (GameCanvas::keyMyHold[12]) {
        key = 12;
        cmd = left;
    } else if (GameCanvas::keyMyHold[13]) {
        key = 13;
        cmd = right;
    } else {
        return;
    }
    if (!cmd) return;
    GameCanvas::clearKeyPressed(key);
    GameCanvas::clearKeyHold(key);
    cmd->perform();
}

namespace {

// Clears the slot that fired, then performs the command.
void performByKey(int key, const std::shared_ptr<iCommand>& cmd) {
    if (!cmd) return;
    GameCanvas::clearKeyPressed(key);
    GameCanvas::clearKeyHold(key);
    cmd->perform();
}

}  // namespace

void AvMain::updatekeyPC() {
    const bool touch = GameCanvas::isTouch;
    if (GameCanvas::UseKey(5)) {
        performByKey(5, okCMD);
    } else if (GameCanvas::UseKey(40) || (touch && GameCanvas::UseKey(12))) {
        performByKey(GameCanvas::UseKey(40) ? 40 : 12, menuCMD);
    } else if (GameCanvas::UseKey(41) || (touch && GameCanvas::UseKey(13))) {
        performByKey(GameCanvas::UseKey(41) ? 41 : 13, backCMD);
    }
}

void AvMain::updatekeyPCForTField() {
    const bool touch = GameCanvas::isTouch;
    if (GameCanvas::UseKey(5)) {
        performByKey(5, okCMD);
    } else if (touch && GameCanvas::UseKey(12)) {
        performByKey(12, menuCMD);
    } else if (touch && GameCanvas::UseKey(13)) {
        performByKey(13, backCMD);
    }
}

void AvMain::updatePointer() {
    if (!GameCanvas::isTouch) return;
    const int w = MotherCanvas::w;
    const int wc = GameCanvas::wCommand;
    const int y = MotherCanvas::h - GameCanvas::hCommand - 5;
    const int hBox = GameCanvas::hCommand + 10;
    // Copies: a performed command may replace this object's soft keys.
    const std::shared_ptr<iCommand> keys[3] = {left, right, center};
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

void AvMain::paintRectButton(mGraphics& g, int x, int y, int w, int h, int row) { paintImgButton(g, x, y, w, h, row); }

void AvMain::paintImgButton(mGraphics& g, int x, int y, int w, int h, int row) {
    row = std::clamp(row, 0, 2);
    const int W = w % 2 != 0 ? w + 1 : w;
    const int H = h % 2 != 0 ? h + 1 : h;
    const int* S = colorButton[row];
    auto fill = [&g](int color, int fx, int fy, int fw, int fh) {
        g.setColor(color);
        g.fillRect(fx, fy, fw, fh);
    };
    fill(S[2], x + 2, y + 2, W - 4, H - 4);
    const auto& corners = imgButton[0];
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
    const auto& gloss = imgButton[1];
    g.drawRegion(gloss, 0, 12 * row, 15, 6, mGraphics::TRANS_NONE, static_cast<float>(x + 3), static_cast<float>(y + 3),
                 0);
    g.drawRegion(gloss, 0, 12 * row + 6, 15, 6, mGraphics::TRANS_NONE, static_cast<float>(x + W - 3),
                 static_cast<float>(y + H - 3), mGraphics::BOTTOM | mGraphics::RIGHT);
    fill(S[4], x + 3, y, W - 6, 1);
    fill(S[4], x + 3, y + H - 1, W - 6, 1);
    fill(S[4], x, y + 3, 1, H - 6);
    fill(S[4], x + W - 1, y + 3, 1, H - 6);
    fill(S[0], x + 3, y + 1, W - 6, 1);
    fill(S[0], x + 1, y + 3, 1, H - 6);
    fill(S[1], x + 3, y + H - 2, W - 6, 1);
    fill(S[1], x + W - 2, y + 3, 1, H - 6);
}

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
    drawText(mFont::tahoma_7b_black, g, text, x + 1, y + 1, ar);
    drawText(setTextColorName(color), g, text, x, y, ar);
}

void AvMain::Font3dColor(mGraphics& g, const std::string& text, int x, int y, int ar, int shadowColor, int textColor) {
    drawText(setTextColorName(shadowColor), g, text, x + 1, y + 1, ar);
    drawText(setTextColorName(textColor), g, text, x, y, ar);
}
