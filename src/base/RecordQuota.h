#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "base/ArrayCast.h"

// The disk space of one family of per-zoom records (all names that start with one prefix,
// such as the stored pictures): a save that takes the family past its bound removes the
// family's oldest records first, with a line in the diagnostics log. The family's files are
// looked at once, at its first save; from then on the quota keeps count itself.
class RecordQuota {
public:
    RecordQuota(std::string prefix, int64_t maxBytes) : prefix_(std::move(prefix)), maxBytes_(maxBytes) {}

    // Saves the record (Rms::saveRMS; name starts with the prefix) and keeps the family
    // within its bound. A record larger than the bound is not saved. Throws as saveRMS does.
    void save(const std::string& name, const sbyteArray& data);
    // Bytes of the family's records at the current zoom level, as counted.
    int64_t storedBytes();
    int64_t maxBytes() const { return maxBytes_; }
    // Forgets what was counted (the next save looks at the files again).
    void forget();

private:
    struct Family {
        bool scanned = false;
        int64_t bytes = 0;
        uint64_t nextOrder = 0;
        // File name -> (order of writing, size); and the same by order, oldest first.
        std::map<std::string, std::pair<uint64_t, int64_t>> files;
        std::set<std::pair<uint64_t, std::string>> byAge;
    };
    Family& family(const std::string& zoomedPrefix);
    void put(Family& f, const std::string& file, int64_t size);
    void drop(Family& f, const std::string& file);

    std::string prefix_;
    int64_t maxBytes_;
    // One count per zoom level's prefix ("x2" + prefix).
    std::map<std::string, Family> families_;
    int overflows_ = 0;
};
