#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/MainTab.h"

class Menu;
class iCommand;
class mGraphics;

// The last page of the character screen on devices without touch input: the in-game main
// menu as a list inside the page, so that a keypad player reaches it from here. An entry does
// exactly what it does in the main menu.
class TabMenu : public MainTab {
public:
    using CommandList = mVector<std::shared_ptr<iCommand>>;
    static constexpr int8_t ICON_TAB = 6;

    // The entries and their scrolling.
    std::shared_ptr<Menu> menu;

    TabMenu(const std::string& name, const CommandList& entries);

    void beginFocus() override;
    using MainTab::paint;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void initCmd() {}
    // The separator under row i.
    void paintLine(mGraphics& g, int i);
    // The rows painted: first index and one past the last.
    void visibleRows(int& first, int& end) const;

private:
    void fill(const CommandList& entries);
};
