#pragma once

#include <memory>

#include "base/mVector.h"

class FrameImage;
class InfoMemList;
class mGraphics;
class mImage;

// The invitations inbox.
class MainEvent {
public:
    // Size of the HUD pop-up box of a new entry.
    static constexpr int wShort = 120;
    static constexpr int hShort = 40;

    // The inbox screen of that kind over the entries (read from the list as it changes).
    MainEvent(int type, const mVector<std::shared_ptr<InfoMemList>>& entries);
    int type = 0;
    // The entry the inbox's commands act on.
    std::shared_ptr<InfoMemList> memCur;
    // The inbox's "new" mark, drawn blinking by menus.
    static std::shared_ptr<mImage> imgNew;
    // The inbox icons, one frame per kind.
    static std::shared_ptr<FrameImage> fraEvent;

    // The pop-up box of an entry, centred on x with its top at y: icon, name and preview.
    static void paintShort(mGraphics& g, int x, int y, const std::shared_ptr<InfoMemList>& mem);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
