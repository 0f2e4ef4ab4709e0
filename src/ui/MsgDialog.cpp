#include "ui/MsgDialog.h"

bool MsgDialog::isAuroReconect = false;
