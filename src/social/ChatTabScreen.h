#pragma once

#include <memory>

#include "ui/MainScreen.h"

class ChatDetail;

// The chat window: a screen of chat tabs.
class ChatTabScreen : public MainScreen {
public:
    // The selected tab; null when there is none.
    std::shared_ptr<ChatDetail> tabCur;
};
