/*
 * Cuts a table's stream into its raw entry bytes and its version, which stands at the end or at
 * the front. Both readers hand the version to takeVersion, which adopts it or compares it with the
 * held one, and the entries are returned only when that step does not throw.
 */
#include "world/TableBlob.h"

#include <stdexcept>
#include <string>

#include "base/ClientDiagnostics.h"
#include "base/DataInputStream.h"
#include "base/Rms.h"
#include "base/myWriter.h"

void TableBlob::saveVersion(int16_t version, const std::string& name) {
    try {
        myWriter w;
        w.writeShort(version);
        Rms::saveRMS(RECORD_PREFIX + name, w.getData());
    } catch (const std::exception& e) {
        ClientDiagnostics::LogDropped("Table version " + name + " not saved: " + e.what());
    }
}

void TableBlob::takeVersion(int16_t read, bool isSave, int16_t& version, const char* verName) {
    if (isSave) {
        version = read;
        if (verName) saveVersion(read, verName);
        return;
    }
    if (read != version) {
        throw std::runtime_error("stored table carries version " + std::to_string(read) + ", its record " +
                                 std::to_string(version));
    }
}

sbyteArray TableBlob::readVersionLast(DataInputStream& dis, bool isSave, int16_t& version, const char* verName) {
    // The last two bytes are the version: with 10 bytes available, 8 become entries and the short
    // after them is read below. Exactly 2 bytes give an empty table, not an error.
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
