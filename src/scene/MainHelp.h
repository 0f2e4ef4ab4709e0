#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/AvMain.h"

class Point_Focus;
class RunWord;
class iCommand;
class mFont;

// One step of the new-player tutorial: a typewriter text box, usually with a pointing hand,
// over the control or tab it explains. Steps queue in GameScreenState::vecHelp; only the first is
// shown and reacts. Progress is GameScreenState::indexHelp, kept as the server setting 4.
class MainHelp : public AvMain {
public:
    static constexpr int HELLO_1 = 0, MP_HP = 1, HOT_KEY = 2, MOVE = 3, NEXT_FOCUS = 4, CHANGE_HOT_KEY = 5, CHAT = 6,
                         EVENT_M = 7, GET_ITEM = 8, INVENTORY = 9, NEXT_INVENTORY = 10, EQUIP = 11, INFO = 12,
                         LV_UP = 13, QUEST = 14, SKILL = 15, SETTING = 16, END = 17, BEGINNEW = 18, BUY_SELL = 19,
                         UPGRADE = 20, BOSS = 21;

    MainHelp(int type, int typeSub);
    ~MainHelp() override;

    int x = 0, y = 0, archor = 0, w = 100, h = 0, xbegin = 0, ybegin = 0;
    int type = 0, typeSub = 0;
    std::string str;
    std::vector<std::string> strShow;
    bool isBreak = true, isRemove = false, isInMap = false;
    std::shared_ptr<iCommand> cmd;
    // The pointing hand, or none.
    std::shared_ptr<Point_Focus> p;
    std::shared_ptr<RunWord> runText;

    // Queues the step the help index names (opened: the character window was just opened).
    static void setNextHelp(int opened);
    // Drops the queued steps of that type.
    static void checkRemoveIndexHelp(int type);
    // Sets the help index and stores it as the server setting.
    static void storeIndex(int index);
    // The step whose dialog is showing: its commands point at it, so it lives until then.
    static std::shared_ptr<MainHelp> dialogStep;

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    // A key or a tap on the shown step.
    void setActionHelp();
    // The welcome and start-question steps open their dialog once the step is made.
    void openDialog();
    // Places the box from (x, y) by archor.
    void setPosBox();

    static void resetStatics();

private:
    void createPoint(int px, int py, int dir);
    void setUp();
    void placeBottomCentre();
    void showStartQuestion();
    bool reacts() const;
};
