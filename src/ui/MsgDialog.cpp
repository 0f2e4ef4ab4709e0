#include "ui/MsgDialog.h"

#include "ui/iCommand.h"
#include "world/Player.h"

bool MsgDialog::isAuroReconect = false;

void MsgDialog::setinfo(const std::string& info, const mVector<std::shared_ptr<iCommand>>& vector, bool isCmdClose,
                        int type) {
    strinfo = {info};
    cmdList = vector;
    isBack = isCmdClose;
    this->type = type;
    if (type == RE_CONNECT && Player::StepAutoRe != 6) isAuroReconect = true;
}
