#include "net/GlobalLogicHandler.h"

#include "base/mSystem.h"
#include "shell/GameCanvas.h"

void GlobalLogicHandler::onDisconnect() {
    mSystem::outz("disconect global");
    GameCanvas::isDisConnect.store(true);
}
