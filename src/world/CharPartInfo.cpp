#include "world/CharPartInfo.h"

#include "account/TableBlob.h"
#include "base/DataInputStream.h"
#include "net/GlobalService.h"

sbyteArray CharPartInfo::dataCharPart;

void CharPartInfo::LoadDataCharPart(DataInputStream* dis, bool isSave) {
    if (!dis) {
        return;
    }
    dataCharPart = TableBlob::readVersionFirst(*dis, isSave, GlobalService::VerCharPar, "VerdataCharPart");
}
