#include "account/MainHelp.h"

void MainHelp::setNextHelp(bool isNext) { (void)isNext; }
