#include "items/MainQuest.h"

#include "account/TableBlob.h"
#include "base/DataInputStream.h"
#include "items/DataQuest.h"
#include "net/GlobalService.h"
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

sbyteArray MainQuest::dataNamePotionQuest;

void MainQuest::LoadNamePotionQuest(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_NAME_POTION_QUEST);
        return;
    }
    dataNamePotionQuest = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerNamePotionQuest, "VerdataNamePotionquest");
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainQuest::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    dataNamePotionQuest = {};
}

CORVESSA_STATIC_RESET(MainQuest);
