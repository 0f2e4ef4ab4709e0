/*
 * Connects three command ids to handlers for the player's automation. For HP/MP and pick-up the
 * current switch decides: when it is off, a filled settings dialog becomes the current one; when
 * it is on, the switch is cleared and saved and the captions are refreshed. The fire command opens
 * its dialog whatever the state.
 */
#include "world/WorldCommands.h"

#include <memory>

#include "scene/GameScreen.h"
#include "ui/CanvasScreens.h"
#include "world/MsgAutoFire.h"
#include "world/MsgAutoGetItem.h"
#include "world/MsgAutoMPHP.h"
#include "world/Player.h"
#include "world/SaveRms.h"

namespace {

void openAutoFire() {
    auto d = std::make_shared<MsgAutoFire>();
    d->setinfoAuto_Fire();
    CanvasScreens::currentDialog = d;
}

// Turning a switch off is done here; turning it on goes through its settings dialog.
void autoHpMp(int) {
    if (!Player::isMPHP) {
        auto d = std::make_shared<MsgAutoMPHP>();
        d->setinfoAuto_MP_HP();
        CanvasScreens::currentDialog = d;
        return;
    }
    // Cleared before the save, because SaveAutoMp_Hp builds its blob from the current values.
    Player::isMPHP = false;
    if (auto rms = CanvasScreens::saveRms) rms->SaveAutoMp_Hp();
    GameScreen::setCaptionCmdAutoGetItem();
}

void autoPickUp(int) {
    if (!Player::isGetItem) {
        auto d = std::make_shared<MsgAutoGetItem>();
        d->setinfoAuto_Get_Item();
        CanvasScreens::currentDialog = d;
        return;
    }
    Player::isGetItem = false;
    if (auto rms = CanvasScreens::saveRms) rms->SaveAutoGetItem();
    GameScreen::setCaptionCmdAutoGetItem();
}

void autoFire(int) { openAutoFire(); }

}  // namespace

void WorldCommands::registerCommands(GameCommands& c) {
    c.route(18, "autoHpMp", &autoHpMp);
    c.route(19, "autoFire", &autoFire);
    c.route(25, "autoPickUp", &autoPickUp);
}
