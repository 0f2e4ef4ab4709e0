#pragma once

#include <memory>

class mImage;

// The invitations inbox.
class MainEvent {
public:
    // The inbox's "new" mark, drawn blinking by menus.
    static std::shared_ptr<mImage> imgNew;
};
