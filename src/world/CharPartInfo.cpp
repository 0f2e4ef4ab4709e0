#include "world/CharPartInfo.h"

#include "base/StaticState.h"

#include "account/TableBlob.h"
#include "base/DataInputStream.h"
#include "net/GlobalService.h"
#include "world/mPart.h"

sbyteArray CharPartInfo::dataCharPart;
MyHashTable<std::shared_ptr<mPart>> CharPartInfo::hashMyPart;

void CharPartInfo::LoadDataCharPart(DataInputStream* dis, bool isSave) {
    if (!dis) {
        return;
    }
    dataCharPart = TableBlob::readVersionFirst(*dis, isSave, GlobalService::VerCharPar, "VerdataCharPart");
}

CORVESSA_STATIC_RESET(CharPartInfo);

void CharPartInfo::resetStatics() {
    dataCharPart = nullptr;
    hashMyPart.clear();
}
