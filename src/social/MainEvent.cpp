#include "social/MainEvent.h"

#include "engine/FrameImage.h"
#include "engine/mImage.h"

std::shared_ptr<mImage> MainEvent::imgNew;
std::shared_ptr<FrameImage> MainEvent::fraEvent;

MainEvent::MainEvent(int type, const mVector<std::shared_ptr<MainEvent>>& entries) : type(type) { (void)entries; }

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainEvent::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    imgNew = {};
    fraEvent = {};
}

CORVESSA_STATIC_RESET(MainEvent);
