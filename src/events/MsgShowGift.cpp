#include "events/MsgShowGift.h"

#include "items/MainItem.h"

std::shared_ptr<MainItem> MsgShowGift::gift;
