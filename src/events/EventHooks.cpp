/*
 * Gives the gift dialog its open-next action, which sends a use request for the ID of the gift
 * held in MsgShowGift, if any.
 */
#include "events/EventHooks.h"

#include <memory>

#include "events/MsgShowGift.h"
#include "items/MainItem.h"
#include "net/GlobalService.h"
#include "ui/MsgDialog.h"

namespace {

class GiftsOfEvents final : public MsgDialog::Gifts {
public:
    void openNextGift() override {
        if (MsgShowGift::gift) GlobalService::Use_Potion(MsgShowGift::gift->ID);
    }
};

}  // namespace

void fillEventHooks() { MsgDialog::gifts.fill(std::make_shared<GiftsOfEvents>()); }
