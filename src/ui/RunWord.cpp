/*
 * Types a text out over successive updates. startDialogChain splits it and rewinds the position
 * held in dlgRunX and dlgRunY, updateDlg advances that position while showDlg is set, and
 * paintText draws the finished lines plus the typed part of the current one. A dlgRunY equal to
 * the line count means that everything is shown; nextDlgStep jumps to that state, or rewinds from
 * it.
 */
#include "ui/RunWord.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "ui/CanvasDisplay.h"

namespace {

constexpr int kCharsPerUpdate = 2;
constexpr int kAnchorCentre = 2;
// Margin kept clear of the screen edges.
constexpr int kScreenMargin = 10;

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so each byte that fails this test starts
// a character.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset where character n starts (the size when the line is shorter).
size_t offsetOf(const std::string& line, int n) {
    size_t i = 0;
    for (int k = 0; k < n && i < line.size(); ++k) {
        ++i;
        while (i < line.size() && isContinuation(static_cast<unsigned char>(line[i]))) ++i;
    }
    return i;
}

// Lines are typed by character, not by byte: Vietnamese text is mostly multi-byte.
int lengthOf(const std::string& line) {
    int n = 0;
    for (char c : line) n += isContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

std::string prefixOf(const std::string& line, int n) {
    if (n <= 0) return {};
    // Cutting on a character start keeps a multi-byte letter whole: one character of "Đi" is two
    // bytes.
    return line.substr(0, offsetOf(line, n));
}

}  // namespace

void RunWord::startDialogChain(const std::string& text, int actionType, int x, int y, int w,
                               std::shared_ptr<mFont> font) {
    (void)actionType;
    f = std::move(font);
    dlgW = std::min(w, MotherCanvas::w - kScreenMargin);
    dlgChainInfo = f ? f->splitFontArray(text, dlgW) : mFont::split(text, "\n");
    showDlg = true;
    dlgRunX = 0;
    dlgRunY = 0;
    dlgX = x;
    dlgFocusX = x;
    dlgFocusY = y;
}

void RunWord::updateDlg() {
    const int lines = static_cast<int>(dlgChainInfo.size());
    if (!showDlg || dlgRunY < 0 || dlgRunY >= lines) return;
    dlgRunX += kCharsPerUpdate;
    // A five-character line passes 2 and 4, then reaches 6 and gives way to the next line on the
    // third update. An empty line takes one update.
    if (dlgRunX >= lengthOf(dlgChainInfo[static_cast<size_t>(dlgRunY)])) {
        dlgRunX = 0;
        ++dlgRunY;
    }
}

bool RunWord::nextDlgStep() {
    const int lines = static_cast<int>(dlgChainInfo.size());
    dlgRunX = 0;
    if (dlgRunY < lines) {
        dlgRunY = lines;
        return false;
    }
    dlgRunY = 0;
    return true;
}

void RunWord::paintText(mGraphics& g, int anchor) {
    if (!f) return;
    const bool centre = anchor == kAnchorCentre;
    const int x = centre ? dlgX + dlgW / 2 : dlgX;
    const int align = centre ? mFont::CENTER : mFont::LEFT;
    const int lines = static_cast<int>(dlgChainInfo.size());
    // The clamp bounds the loop even if the public dlgRunY was set outside the text.
    const int whole = std::clamp(dlgRunY, 0, lines);
    for (int i = 0; i < whole; ++i) {
        f->drawString(g, dlgChainInfo[static_cast<size_t>(i)], x, dlgFocusY + i * CanvasDisplay::hText, align);
    }
    // Once dlgRunY reaches the line count there is no partial line left to index.
    if (dlgRunY >= 0 && dlgRunY < lines) {
        const std::string typed = prefixOf(dlgChainInfo[static_cast<size_t>(dlgRunY)], dlgRunX);
        f->drawString(g, typed, x, dlgFocusY + dlgRunY * CanvasDisplay::hText, align);
    }
}
