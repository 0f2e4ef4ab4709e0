#pragma once

#include <atomic>
#include <string>

#include "base/ArrayCast.h"

// The record store: each named record is one file of exactly its bytes in the record folder.
// Calls from threads other than the main thread are handed to the main thread, which serves
// them once per fixed step (update).
class Rms {
public:
    static constexpr int INTERVAL = 5;   // ms between checks of a waiting request
    static constexpr int MAXTIME = 500;  // checks before a waiting request gives up

    // Per-zoom-level records ("x" + zoom level + name). A failed save throws.
    static void saveRMS(const std::string& filename, const sbyteArray& data);
    static sbyteArray loadRMS(const std::string& filename);
    // Records shared by all zoom levels (bare file names).
    static void saveRMS2(const std::string& filename, const sbyteArray& data);
    static sbyteArray loadRMS2(const std::string& filename);
    static void saveRMSInt2(const std::string& file, int x);
    static int loadRMSInt2(const std::string& file);

    static void DeleteStorage(const std::string& path);
    static void clearAll();
    static void deleteRecord(const std::string& name);
    static void clearRMS();
    static void update();
    static std::string GetiPhoneDocumentsPath();

    // The hand-off slot: 0 idle, 2 save requested, 3 load requested, 1 being served.
    static std::atomic<int> status;
};
