#pragma once

#include <memory>

#include "ui/MsgDialog.h"

class MainItem;

// The dialog that shows a gift.
class MsgShowGift : public MsgDialog {
public:
    // The gift shown; the open-next command asks the server to open it.
    static std::shared_ptr<MainItem> gift;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
