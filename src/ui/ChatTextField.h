#pragma once

#include <memory>

#include "ui/AvMain.h"

// The one-line world chat input over the game screen.
class ChatTextField : public AvMain {
public:
    // The line is open.
    static bool isShow;

    // The single line, made on first use.
    static std::shared_ptr<ChatTextField> gI();

    // A key press while the line is open and no dialog is.
    virtual void keyPressed(int keyCode) { (void)keyCode; }

    static std::shared_ptr<ChatTextField> instance;
};
