#include "workshop/MainDataUpgrade.h"

#include "base/DataInputStream.h"
#include "net/GlobalService.h"
#include "world/TableBlob.h"

sbyteArray MainDataUpgrade::dataUpgrade;

void MainDataUpgrade::LoadDataUpgrade(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_UPGRADE);
        return;
    }
    dataUpgrade = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerDataUpgrade, "VerdataUpgradeSave");
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainDataUpgrade::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    dataUpgrade = {};
}

CORVESSA_STATIC_RESET(MainDataUpgrade);
