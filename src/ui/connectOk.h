#pragma once

#include <string>

#include "net/IKAction.h"

// Receiver of the notice fetch: the answer becomes the next lost-connection notice.
class connectOk : public IKAction {
public:
    void perform(const std::string& text) override;
};
