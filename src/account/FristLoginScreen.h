#pragma once

#include <memory>

#include "ui/MainScreen.h"

class InputDialog;
class iCommand;

class mGraphics;

// The first screen: shown when the game proper is built; it waits for the server list before
// it logs in or offers a new account.
class FristLoginScreen : public MainScreen {
public:
    // The personal-information form the server can open, and its confirm command.
    static std::shared_ptr<InputDialog> input;
    static std::shared_ptr<iCommand> cmdRegister;

    // Background until the screen's own art is in.
    static constexpr int COLOR_BG = 0x0B2A4A;

    // The start-up handed over to this screen.
    void setBeginGame();
    void paint(mGraphics& g) override;
};
