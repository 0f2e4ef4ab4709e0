#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/MainScreen.h"

class ChatDetail;

// The chat window: a screen of chat tabs.
class ChatTabScreen : public MainScreen {
public:
    // The selected tab; null when there is none.
    std::shared_ptr<ChatDetail> tabCur;

    // Finds the tab called name, or appends one of that kind; isFocus selects it. A non-empty
    // content is added to the tab as FristContent + content.
    virtual void addNewChat(const std::string& name, const std::string& FristContent, const std::string& content,
                            int8_t type, bool isFocus);
};
