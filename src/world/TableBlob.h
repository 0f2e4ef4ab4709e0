#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayCast.h"

class DataInputStream;

// The framing every cached data table shares: its entries and its 16-bit version. A server
// blob sets the held version and saves it; a stored copy must carry the version its record
// names, so a blob cut short or written over by another table is refused, not half-used.
// Refusals throw std::runtime_error; the caller drops the message or the stored copy.
class TableBlob {
public:
    // The records of the tables and their versions are named with this prefix.
    static constexpr const char* RECORD_PREFIX = "MAIN_";

    // Saves a table's version record (logged, not thrown, when the store refuses it).
    static void saveVersion(int16_t version, const std::string& name);

    // Entries, then the version. verName null: the version is read and not saved.
    static sbyteArray readVersionLast(DataInputStream& dis, bool isSave, int16_t& version, const char* verName);
    // The version, then the entries.
    static sbyteArray readVersionFirst(DataInputStream& dis, bool isSave, int16_t& version, const char* verName);

private:
    static void takeVersion(int16_t read, bool isSave, int16_t& version, const char* verName);
};
