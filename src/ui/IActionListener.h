#pragma once

#include <memory>

// Receives an action by id with an optional payload.
class IActionListener {
public:
    virtual ~IActionListener() = default;
    virtual void perform(int idAction, const std::shared_ptr<void>& p) = 0;
};
