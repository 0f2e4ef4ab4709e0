#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/MainDialog.h"

class iCommand;

// The message dialog.
class MsgDialog : public MainDialog {
public:
    // Kinds.
    static constexpr int8_t NORMAL = 0;
    static constexpr int8_t RE_CONNECT = 9;

    // The reconnect prompt should come back by itself; cleared by player input.
    static bool isAuroReconect;

    // The command buttons, in layout order.
    mVector<std::shared_ptr<iCommand>> cmdList;

    // The text, the commands, whether the player may close it, the kind. A reconnect kind
    // asks for the prompt to come back unless the own player's automatic re-login is at
    // step 6.
    void setinfo(const std::string& info, const mVector<std::shared_ptr<iCommand>>& vector, bool isCmdClose,
                 int type);
};
