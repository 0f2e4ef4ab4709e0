#include "account/TableBlob.h"

#include <stdexcept>
#include <string>

#include "account/SaveRms.h"
#include "base/DataInputStream.h"

void TableBlob::takeVersion(int16_t read, bool isSave, int16_t& version, const char* verName) {
    if (isSave) {
        version = read;
        if (verName) SaveRms::saveVer(read, verName);
        return;
    }
    if (read != version) {
        throw std::runtime_error("stored table carries version " + std::to_string(read) + ", its record " +
                                 std::to_string(version));
    }
}

sbyteArray TableBlob::readVersionLast(DataInputStream& dis, bool isSave, int16_t& version, const char* verName) {
    const int entries = dis.available() - 2;
    if (entries < 0) throw std::runtime_error("table shorter than its version");
    sbyteArray data = newSbyteArray(static_cast<size_t>(entries));
    if (entries > 0) dis.read(data);
    takeVersion(dis.readShort(), isSave, version, verName);
    return data;
}

sbyteArray TableBlob::readVersionFirst(DataInputStream& dis, bool isSave, int16_t& version, const char* verName) {
    const int16_t read = dis.readShort();
    sbyteArray data = newSbyteArray(static_cast<size_t>(dis.available()));
    if (!data->empty()) dis.read(data);
    takeVersion(read, isSave, version, verName);
    return data;
}
