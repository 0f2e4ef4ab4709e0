#pragma once

#include <memory>

#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"

// The close, exchange and decorate buttons both decoration dialogs carry. On touch screens they
// take taps where the dialog placed them (close backs out, exchange is the fire key's, decorate
// the menu's); on key devices they are the soft keys.
inline void seatDecorationButtons(MsgDialog& d, const std::shared_ptr<iCommand>& close,
                                  const std::shared_ptr<iCommand>& exchange,
                                  const std::shared_ptr<iCommand>& decorate) {
    if (CanvasDisplay::isTouch) {
        d.cmdList.addElement(close);
        d.cmdList.addElement(exchange);
        d.cmdList.addElement(decorate);
        d.backCMD = close;
        d.okCMD = exchange;
        d.menuCMD = decorate;
    } else {
        d.left = AvMain::setPosCMD(decorate, AvMain::POS_LEFT);
        d.center = AvMain::setPosCMD(exchange, AvMain::POS_CENTER);
        d.right = AvMain::setPosCMD(close, AvMain::POS_RIGHT);
    }
}
