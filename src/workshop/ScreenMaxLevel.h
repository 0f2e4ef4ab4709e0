#pragma once

#include <memory>

#include "ui/ListNew.h"
#include "ui/MainScreen.h"

class iCommand;

// The maximum-level points: the special attributes against their maxima, the mastery level
// and the points left; a tap spends one point on that attribute. The values are the sheet's,
// which only the server's maximum-level message changes.
class ScreenMaxLevel : public MainScreen {
public:
    static constexpr int CMD_CLOSE = 0;

    int w = 0, h = 0, x = 0, y = 0;
    // Row height.
    int wItemCur = 0;
    int idSelect = 0;
    ListNew list;
    std::shared_ptr<iCommand> cmdClose;

    static std::shared_ptr<ScreenMaxLevel> instance;
    static ScreenMaxLevel& gI();

    ScreenMaxLevel();
    // Sizes the panel and the scroll to the sheet's current attribute list.
    void setData();
    // Spends one point on the selected row; nothing for a row outside the list.
    void setAction(int ac);

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;

    static void resetStatics();

private:
    int rowCount() const;
    bool canScroll() const { return list.cmxLim > 0; }
};
