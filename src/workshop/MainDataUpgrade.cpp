#include "workshop/MainDataUpgrade.h"

#include <stdexcept>
#include <string>

#include "base/ArrayCast.h"
#include "base/DataInputStream.h"
#include "net/GlobalService.h"
#include "world/TableBlob.h"

std::vector<std::shared_ptr<MainDataUpgrade>> MainDataUpgrade::table;

namespace {

std::shared_ptr<MainDataUpgrade> readLevel(DataInputStream& dis) {
    auto d = std::make_shared<MainDataUpgrade>();
    d->lv = dis.readByte();
    d->per = dis.readShort();
    d->preLv = dis.readByte();
    d->coin = dis.readInt();
    d->coin_white_green = dis.readInt();
    d->ruby = dis.readShort();
    d->perAtt = dis.readShort();
    const int8_t m = dis.readByte();
    if (m < 0) throw std::runtime_error("material count " + std::to_string(m));
    // Bounded by the byte count, never by a count the server claims.
    if (m * 4 > dis.available()) throw std::runtime_error("materials past the end of the table");
    d->mMaterial.reserve(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
        const int16_t color = dis.readByte();
        const int16_t id = dis.readByte();
        const int16_t count = dis.readShort();
        d->mMaterial.push_back({id, count, color});
    }
    return d;
}

}  // namespace

void MainDataUpgrade::LoadDataUpgrade(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_UPGRADE);
        return;
    }
    // The version sits last; a stored copy must carry the one its record names.
    int16_t version = GlobalService::VerDataUpgrade;
    const sbyteArray entries = TableBlob::readVersionLast(*dis, isSave, version, nullptr);
    DataInputStream body{ByteArrayInputStream(entries)};
    const int8_t n = body.readByte();
    if (n < 0) throw std::runtime_error("level count " + std::to_string(n));
    table.assign(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        // A cut keeps the levels before it; the rest stay empty.
        table[static_cast<size_t>(i)] = readLevel(body);
    }
    if (isSave) {
        GlobalService::VerDataUpgrade = version;
        TableBlob::saveVersion(version, "VerdataUpgradeSave");
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainDataUpgrade::resetStatics() { table = {}; }

CORVESSA_STATIC_RESET(MainDataUpgrade);
