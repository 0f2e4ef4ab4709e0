#include "social/MsgSpamSetup.h"

#include <memory>
#include <vector>

#include "base/CRes.h"
#include "ui/GameCanvas.h"

void MsgSpamSetup::saveClose() {
    CRes::saveRMS("SUB_SPAM", std::make_shared<std::vector<int8_t>>(1, GameCanvas::isTypeSpam));
}
