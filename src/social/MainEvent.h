#pragma once

#include <memory>

#include "base/mVector.h"

class FrameImage;
class mImage;

// The invitations inbox.
class MainEvent {
public:
    // The inbox screen of that kind over the entries (read from the list as it changes).
    MainEvent(int type, const mVector<std::shared_ptr<MainEvent>>& entries);
    int type = 0;
    // The inbox's "new" mark, drawn blinking by menus.
    static std::shared_ptr<mImage> imgNew;
    // The inbox icons, one frame per kind.
    static std::shared_ptr<FrameImage> fraEvent;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
