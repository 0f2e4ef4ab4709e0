#pragma once

#include <memory>
#include <string>
#include <vector>

class mFont;
class mGraphics;

// Type-writer text of NPC talk, quest talk and the tutorial: two more characters per update.
// The owner calls nextDlgStep on a tap or fire: the first completes the text, the second
// moves on.
class RunWord {
public:
    bool showDlg = false;
    // The text split into lines.
    std::vector<std::string> dlgChainInfo;
    // Top-left of the text.
    int dlgFocusX = 0;
    int dlgFocusY = 0;
    // Characters shown of the line being typed, and its index.
    int dlgRunX = 0;
    int dlgRunY = 0;
    // Line width and left x.
    int dlgW = 0;
    int dlgX = 0;
    std::shared_ptr<mFont> f;

    RunWord() = default;

    // Starts typing text at (x, y) in lines at most w wide (and never wider than the screen
    // minus 10). Without a font the text stays one line per text line break.
    void startDialogChain(const std::string& text, int actionType, int x, int y, int w, std::shared_ptr<mFont> font);
    void updateDlg();
    // While typing: shows everything, false. When all is shown: rewinds, true.
    bool nextDlgStep();
    // Anchor 2 centres every line in the line width; any other anchor aligns left at dlgX.
    void paintText(mGraphics& g, int anchor);
};
