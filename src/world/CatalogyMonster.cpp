/*
 * Decodes monster template records from the server or a stored table into shared CatalogyMonster
 * objects and puts them into MainMonster's cache under their decimal id. readTemplate reads one
 * record; the table load repeats it for the announced count and the single-template reply calls it
 * once. Both loaders first take the rest of the stream as raw bytes and parse those. The static
 * copies of the bytes change only after the parsing, and for the table also the version step, has
 * gone through.
 */
#include "world/CatalogyMonster.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "base/DataInputStream.h"
#include "base/StaticState.h"
#include "base/myReader.h"
#include "net/GlobalService.h"
#include "scene/LoadMapScreen.h"
#include "world/MainMonster.h"
#include "world/TableBlob.h"

sbyteArray CatalogyMonster::dataMon;
sbyteArray CatalogyMonster::dataMonTemplate;

CORVESSA_STATIC_RESET(CatalogyMonster);

void CatalogyMonster::resetStatics() {
    dataMon = nullptr;
    dataMonTemplate = nullptr;
}

CatalogyMonster::CatalogyMonster(int id) : idCat(id) {}

CatalogyMonster::CatalogyMonster(int id, int lvNew, int maxHpNew, int8_t typeMoveNew, std::string nameNew,
                                 int8_t isHuman, int16_t hOneNew, int8_t typeMonsterNew)
    : idCat(id),
      lv(lvNew),
      maxHp(maxHpNew),
      typeMove(typeMoveNew),
      isHumanPart(isHuman),
      typeMonster(typeMonsterNew),
      hOne(hOneNew),
      name(std::move(nameNew)),
      isTemplate(true) {}

std::shared_ptr<CatalogyMonster> CatalogyMonster::readTemplate(myReader& r) {
    // The fields are read into locals in wire order because the constructor takes them in another
    // order, and C++ does not fix the order in which arguments are evaluated.
    const int16_t id = r.readShort();
    std::string nameRead = r.readUTF();
    const int16_t lvRead = r.readShort();
    const int16_t hOneRead = r.readShort();
    const int32_t maxHpRead = r.readInt();
    const int8_t typeMoveRead = r.readByte();
    const int8_t isHuman = r.readByte();
    const int8_t typeMonsterRead = r.readByte();
    auto t = std::make_shared<CatalogyMonster>(id, lvRead, maxHpRead, typeMoveRead, std::move(nameRead), isHuman,
                                               hOneRead, typeMonsterRead);
    // The end of a record depends on this kind. Taking the wrong branch would misplace the start
    // of each later record in a table.
    if (isHuman == MON_HUMAN) {
        t->head = r.readShort();
        t->hair = r.readShort();
        // Each slot takes at least its flag byte.
        const int n = r.checkCount(r.readByte(), 1, "monster wear slots");
        t->mWearing.assign(static_cast<size_t>(n), -1);
        for (auto& slot : t->mWearing) {
            // A flag other than 1 has no id behind it. Count 2, flag 0, flag 1 and id 7 give {-1,
            // 7}.
            if (r.readByte() == 1) slot = r.readShort();
        }
    } else {
        t->idIcon = r.readShort();
    }
    return t;
}

namespace {

void putTemplate(const std::shared_ptr<CatalogyMonster>& t) {
    MainMonster::hashMonsterTemplate.put(std::to_string(t->idCat), t);
}

}  // namespace

void CatalogyMonster::LoadDataMon(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_MONSTER);
        return;
    }
    // Whatever this blob holds, the map load must not wait for it: single templates are
    // asked for on first use.
    LoadMapScreen::isLoadDataMon = true;
    // The records come first, the version last; the version is taken only once every record
    // has been read, so a broken blob never becomes the held version.
    sbyteArray blob = dis->r.readRest();
    myReader r(blob);
    const int count = r.readShort();
    // Templates enter the cache one at a time, so those read before a broken record stay there
    // although dataMon keeps its former value.
    for (int i = 0; i < count; ++i) putTemplate(readTemplate(r));
    // For a 100-byte blob the count and records must end at 98, leaving the two version bytes as
    // the tail.
    const int entries = r.posRead;
    sbyteArray tail = r.readRest();
    if (tail->size() != 2) throw std::runtime_error("monster table does not end with its version after its records");
    DataInputStream version{ByteArrayInputStream(tail)};
    TableBlob::readVersionLast(version, isSave, GlobalService::VerMonster, "VerdataMon");
    dataMon = newSbyteArray(static_cast<size_t>(entries));
    std::copy(blob->begin(), blob->begin() + entries, dataMon->begin());
}

void CatalogyMonster::markReadyWithoutTable() { LoadMapScreen::isLoadDataMon = true; }

void CatalogyMonster::LoadDataMonTemplate(DataInputStream& dis) {
    sbyteArray data = dis.r.readRest();
    myReader r(data);
    // Parsing comes before the assignment below, so a record that throws leaves the former bytes
    // in place.
    putTemplate(readTemplate(r));
    dataMonTemplate = data;
}
