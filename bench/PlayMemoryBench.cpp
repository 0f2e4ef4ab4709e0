// The peak resident memory of the real client playing a minute in the local world, once per
// zoom level: the world (in this process) serves the generated pictures, the client logs in
// with Mira's stored account, walks the harbour and fights the crab in real time, headless,
// at the window size of each zoom level. Reported per level: the peak (VmHWM) and what the
// client holds at the end of its minute (VmRSS just before it quits). With --flood KIND the
// world sends one of a hostile server's floods (bench/Floods.h) once the client stands on
// its map, and the report is of the flooded minute.
//   corvessa_play_memory_bench [--seconds N] [--zoom Z] [--flood KIND]
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Floods.h"
#include "ProcessMemory.h"
#include "support/PlainRecord.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/transport/WorldServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Zoom {
    int level;
    int w, h;
};
// The window sizes the client picks each level from (4 from 1280 x 960, 3 from 960 x 720, 2
// above 600 x 400, else 1); level 2 is the default 1024 x 550 window.
constexpr Zoom kZooms[] = {{1, 600, 355}, {2, 1024, 550}, {3, 960, 720}, {4, 1280, 960}};

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// kB of a line of /proc/PID/status ("VmHWM:", "VmRSS:"); -1 when it cannot be read.
long statusKb(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

// The walk and the fight of one minute, repeated: right along the landing, a hotkey strike at
// the crab, back left, the character screen opened and closed, the chat line.
std::string script(int seconds) {
    std::string s;
    for (int t = 400; t < seconds * 50; t += 500) {
        const auto at = [&](int dt) { return std::to_string(t + dt) + " "; };
        s += at(0) + "key Right\n" + at(40) + "keyup Right\n";
        s += at(60) + "key 1\n" + at(62) + "keyup 1\n";
        s += at(200) + "key Left\n" + at(240) + "keyup Left\n";
        s += at(300) + "key i\n" + at(302) + "keyup i\n";
        s += at(360) + "key Escape\n" + at(362) + "keyup Escape\n";
    }
    return s;
}

struct Peak {
    long hwmKb = -1;
    long endKb = -1;
    int status = -1;
    double diskMb = 0;
};

Peak runOnce(const std::string& client, worldserver::WorldServer& world, const Zoom& z, int seconds,
             const std::string& flood) {
    const std::string listHost = world.listHost();
    char pattern[] = "/tmp/corvessa-memory-XXXXXX";
    const fs::path dir = ::mkdtemp(pattern);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    writeFile(data / "x2Main_Load_Image_Android_OK", std::string("\x00\x05", 2) + "1.2.9");
    writeFile(data / ("x" + std::to_string(z.level) + "Main_Load_Image_Android_OK"),
              std::string("\x00\x05", 2) + "1.2.9");
    writeFile(data / ("x" + std::to_string(z.level) + "MAIN_user_pass"),
              testsupport::plainRecord({"mira", "seabird7"}, {0, 0, 1}));
    writeFile(dir / "script.txt", script(seconds));
    std::vector<std::string> args = {client,       "--headless",
                                     "--size",     std::to_string(z.w) + "x" + std::to_string(z.h),
                                     "--frames",   std::to_string(seconds * 50),
                                     "--data-dir", data.string(),
                                     "--script",   (dir / "script.txt").string(),
                                     "--set",      "server_list_host=" + listHost,
                                     "--set",      "random_seed=7"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Peak peak;
    pid_t pid = -1;
    if (posix_spawn(&pid, client.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return peak;
    std::atomic<bool> ended{false};
    std::thread flooder([&] {
        if (flood.empty()) return;
        // Once the client has confirmed its map, a batch every frame (20 ms).
        while (!ended && !world.received(worldserver::cmd::CHANGE_MAP))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        floods::make(flood, {{901, 902}, 101}, [&](floods::Batch&& batch) {
            for (const auto& [command, body] : batch) world.game().send(command, body);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
    });
    for (;;) {
        const long hwm = statusKb(pid, "VmHWM:");
        const long rss = statusKb(pid, "VmRSS:");
        if (hwm > peak.hwmKb) peak.hwmKb = hwm;
        if (rss > 0) peak.endKb = rss;
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            peak.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ended = true;
    flooder.join();
    peak.diskMb = benchmem::folderMb(data);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return peak;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 60;
    int only = 0;
    std::string flood;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seconds") seconds = std::max(5, std::atoi(argv[i + 1]));
        if (a == "--zoom") only = std::atoi(argv[i + 1]);
        if (a == "--flood") flood = argv[i + 1];
    }
    const char* client = std::getenv("CORVESSA_BINARY");
    const std::string binary = client && *client ? client : CORVESSA_CLIENT_BINARY;
    const char* art = std::getenv("CORVESSA_SERVER_ART_DIR");
    worldserver::WorldOptions options;
    options.seed = 5;
    options.pictures = art && *art ? art : CORVESSA_SERVER_ART;
    worldserver::WorldServer world(options);
    std::printf("%-6s %-11s %12s %12s %12s %7s\n", "zoom", "window", "peak MiB", "end MiB", "records MiB", "status");
    for (const Zoom& z : kZooms) {
        if (only != 0 && z.level != only) continue;
        const Peak p = runOnce(binary, world, z, seconds, flood);
        std::printf("%-6d %4dx%-6d %12.1f %12.1f %12.1f %7d\n", z.level, z.w, z.h, p.hwmKb / 1024.0, p.endKb / 1024.0,
                    p.diskMb, p.status);
        std::fflush(stdout);
    }
    return 0;
}
