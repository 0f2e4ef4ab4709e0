#include "base/MainBase.h"

#include "base/StaticState.h"
#include "platform/ThreadName.h"

std::string MainBase::res = "res";
std::string MainBase::mainThreadName = "Main";

bool MainBase::onMainThread() { return platform::ThreadName::current() == mainThreadName; }

void MainBase::resetStatics() {
    res = "res";
    mainThreadName = "Main";
}

CORVESSA_STATIC_RESET(MainBase);
