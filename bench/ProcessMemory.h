#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

// The resident memory of this process and the size of a folder, for the benchmarks' reports.
namespace benchmem {

// The peak so far, in MiB.
inline double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Now, in MiB.
inline double rssNowMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The regular files under the folder, in MiB.
inline double folderMb(const std::filesystem::path& dir) {
    double bytes = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (e.is_regular_file(ec)) bytes += static_cast<double>(e.file_size(ec));
    }
    return bytes / (1024.0 * 1024.0);
}

}  // namespace benchmem
