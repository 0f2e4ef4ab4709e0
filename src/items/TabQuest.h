#pragma once

#include <memory>
#include <string>

#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/MarqueeText.h"
#include "ui/Scroll.h"

class MainQuest;
class iCommand;
class mGraphics;

// The quest page of the character screen: one row per quest of the character's list, with
// its status icon, title and the place of its NPC; the chosen quest opens its dialog. The page
// keeps no copy of the list, so quest messages show at once.
class TabQuest : public MainTab {
public:
    // Command index of the show command.
    static constexpr int CMD_SHOW = 0;
    // Colour of the scroll bar.
    static constexpr int SCROLL_COLOUR = 0x866C4E;

    explicit TabQuest(const std::string& name);

    // Some quest can be accepted or returned: the tab row blinks this page's mark.
    static bool isNewQuest;
    // The show command, listener the page.
    static std::shared_ptr<iCommand> cmdShow;

    ListNew list;
    std::shared_ptr<MainQuest> questCur;
    MarqueeText marName;
    MarqueeText marInfo;
    Scroll scrQuest;
    // Rows drawn per frame.
    int maxPaint = 0;

    using MainTab::paint;
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    void beginFocus() override;

    void initCmd();
    // Selects the quest at that index of the character's list (none outside it).
    void getQuestCur(int index);
    // Opens the quest dialog of the selected quest.
    void showDialogQuest();
    void setClip(mGraphics& g);
    // x offset of the selection arrow at that tick, from miniItem + 16.
    static int arrowShift(int tick);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    // The title of a row as the list draws it.
    static std::string rowTitle(const MainQuest& q);
    int questCount() const;
    std::shared_ptr<MainQuest> questAt(int index) const;
};
