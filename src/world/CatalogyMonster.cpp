#include "world/CatalogyMonster.h"

#include <stdexcept>

#include "account/TableBlob.h"
#include "base/DataInputStream.h"
#include "net/GlobalService.h"

sbyteArray CatalogyMonster::dataMon;
sbyteArray CatalogyMonster::dataMonTemplate;

void CatalogyMonster::LoadDataMon(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_MONSTER);
        return;
    }
    dataMon = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerMonster, "VerdataMon");
}

void CatalogyMonster::LoadDataMonTemplate(DataInputStream& dis) {
    if (dis.available() <= 0) throw std::runtime_error("empty monster template");
    auto data = newSbyteArray(static_cast<size_t>(dis.available()));
    dis.read(data);
    dataMonTemplate = data;
}
