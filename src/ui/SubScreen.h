#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "ui/MainScreen.h"

class iCommand;

// A screen that draws a centred sub-window over what it paints behind and lays out its
// buttons in rows of two.
class SubScreen : public MainScreen {
public:
    // Kind number, read by the subclass.
    int8_t type = 0;
    // The sub-window.
    int xSub = 0;
    int ySub = 0;
    int wSub = 0;
    int hSub = 0;
    // Row height of the content.
    int hItem = 0;
    // Centre x of the first button column, and the gap between the two columns.
    int xBegin = 0;
    int w2cmd = 0;

    explicit SubScreen(int type);

    // Paints nothing of its own: the subclasses paint.
    void paint(mGraphics& g) override { (void)g; }
    void commandPointer(int index, int subIndex) override {
        (void)index;
        (void)subIndex;
    }
    void setxyPlus12() override;
    // Places the commands at the bottom of the sub-window, two per row, yplus lower.
    virtual void setPosCmdNew(int yplus, const mVector<std::shared_ptr<iCommand>>& vecMenu);

    // The same columns on the screen's bottom dock line.
    void setPosVecMenu(const mVector<std::shared_ptr<iCommand>>& vecMenu);

private:
    // Fixes xBegin and w2cmd for n commands.
    void setColumns(int n);
    int columnX(int i, int n) const;
};
