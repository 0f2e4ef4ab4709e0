#include "events/MsgShowGift.h"

#include "items/MainItem.h"

std::shared_ptr<MainItem> MsgShowGift::gift;

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MsgShowGift::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    gift = {};
}

CORVESSA_STATIC_RESET(MsgShowGift);
