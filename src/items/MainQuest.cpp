#include "items/MainQuest.h"

#include "items/DataQuest.h"
#include "ui/text/T.h"

std::string MainQuest::getMainSub() const {
    switch (typeMainSub) {
        case MAIN: return T::main;
        case SUB: return T::sub;
        case REPEAT: return T::replay;
        case CLAN: return T::Qclan;
        default: return "";
    }
}

void MainQuest::beginQuest(int idNpc) { (void)idNpc; }
