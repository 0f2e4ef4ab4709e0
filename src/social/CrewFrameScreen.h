#pragma once

#include <memory>

#include "base/mVector.h"
#include "social/ChatTabScreen.h"

class iCommand;

// The crew window's frame, which the master-and-disciple window shares: a strip of tabs over
// the screen it was opened from and a close button, the window's only own command. Each window
// keeps its close button in a static of its own.
class CrewFrameScreen : public ChatTabScreen {
public:
    static constexpr int CMD_CLOSE = 5;
    // The window's size before the screen caps it.
    static constexpr int W_MAX = 240;
    static constexpr int H_MAX = 220;

    // The window's own buttons: only the close command.
    mVector<std::shared_ptr<iCommand>> vecCmd;

    ~CrewFrameScreen() override;

    void getCurTab(int idSe) override;
    void commandPointer(int index, int subIndex) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;

protected:
    // closeSlot is the window's static close button; marks: its tabs carry new marks, which the
    // current tab loses while it is shown.
    CrewFrameScreen(std::shared_ptr<iCommand>& closeSlot, bool marks);

    // Makes the close button, once the tabs are laid out.
    void makeClose();
    void resetCmd();

    const bool marks;

private:
    std::shared_ptr<iCommand>& closeSlot;
};
