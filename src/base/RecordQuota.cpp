#include "base/RecordQuota.h"

#include <algorithm>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/Rms.h"
#include "base/ScreenZoom.h"
#include "platform/FileSystem.h"

namespace {

std::string zoomed(const std::string& name) { return "x" + std::to_string(ScreenZoom::zoomLevel) + name; }

std::string mib(int64_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MiB"; }

}  // namespace

RecordQuota::Family& RecordQuota::family(const std::string& zoomedPrefix) {
    Family& f = families_[zoomedPrefix];
    if (f.scanned) return f;
    f.scanned = true;
    // What earlier runs left, oldest first by the time it was written.
    const std::string folder = Rms::GetiPhoneDocumentsPath();
    std::vector<std::pair<int64_t, std::string>> found;
    for (const auto& name : platform::FileSystem::listFiles(folder)) {
        if (name.compare(0, zoomedPrefix.size(), zoomedPrefix) != 0) continue;
        found.emplace_back(platform::FileSystem::modifiedNs(platform::FileSystem::join(folder, name)), name);
    }
    std::sort(found.begin(), found.end());
    for (const auto& [when, name] : found) {
        (void)when;
        put(f, name, std::max<int64_t>(0, platform::FileSystem::fileSize(platform::FileSystem::join(folder, name))));
    }
    return f;
}

void RecordQuota::put(Family& f, const std::string& file, int64_t size) {
    drop(f, file);
    const uint64_t order = f.nextOrder++;
    f.files[file] = {order, size};
    f.byAge.emplace(order, file);
    f.bytes += size;
}

void RecordQuota::drop(Family& f, const std::string& file) {
    const auto it = f.files.find(file);
    if (it == f.files.end()) return;
    f.bytes -= it->second.second;
    f.byAge.erase({it->second.first, file});
    f.files.erase(it);
}

void RecordQuota::save(const std::string& name, const sbyteArray& data) {
    const int64_t size = data ? static_cast<int64_t>(data->size()) : 0;
    if (size > maxBytes_) {
        ClientDiagnostics::Log("Record " + name + " (" + std::to_string(size) + " bytes) is larger than its store's " +
                               mib(maxBytes_) + "; not stored");
        return;
    }
    Family& f = family(zoomed(prefix_));
    Rms::saveRMS(name, data);
    put(f, zoomed(name), size);
    if (f.bytes <= maxBytes_) return;
    const std::string folder = Rms::GetiPhoneDocumentsPath();
    int removed = 0;
    while (f.bytes > maxBytes_ && f.byAge.size() > 1) {
        const std::string oldest = f.byAge.begin()->second;
        drop(f, oldest);
        platform::FileSystem::remove(platform::FileSystem::join(folder, oldest));
        ++removed;
    }
    // A full store removes a record for nearly every one it takes: the first and then every
    // hundredth time are told.
    if (overflows_++ % 100 == 0) {
        ClientDiagnostics::Log("Records " + prefix_ + "*: over their " + mib(maxBytes_) + "; the " +
                               std::to_string(removed) + " oldest removed (" + std::to_string(overflows_) +
                               " times so far)");
    }
}

int64_t RecordQuota::storedBytes() { return family(zoomed(prefix_)).bytes; }

void RecordQuota::forget() {
    families_.clear();
    overflows_ = 0;
}
