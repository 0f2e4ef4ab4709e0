#include "net/ReconnectController.h"

#include "ui/MsgDialog.h"

bool ReconnectController::active = false;

void ReconnectController::Update() {}

void ReconnectController::Stop(const std::string& reason) {
    (void)reason;
    active = false;
    MsgDialog::isAuroReconect = false;
}
