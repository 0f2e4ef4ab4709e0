#pragma once

#include <cstdint>
#include <string>

#include "ui/MainScreen.h"

// The chat window.
class ChatTabScreen : public MainScreen {
public:
    // Finds the tab called name, or appends one of that kind; isFocus selects it. A non-empty
    // content is added to the tab as FristContent + content.
    virtual void addNewChat(const std::string& name, const std::string& FristContent, const std::string& content,
                            int8_t type, bool isFocus);
};
