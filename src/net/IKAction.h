#pragma once

#include <string>

// A one-operation callback that receives a text.
class IKAction {
public:
    virtual ~IKAction() = default;
    virtual void perform(const std::string& text) = 0;
};
