#include "events/EventUiHooks.h"

#include "events/MsgShowGift.h"
#include "items/MainItem.h"
#include "net/GlobalService.h"
#include "ui/FeatureHooks.h"

void installEventUiHooks() {
    FeatureHooks::events.openNextGift = [] {
        if (MsgShowGift::gift) GlobalService::Use_Potion(MsgShowGift::gift->ID);
    };
}
