#pragma once

#include <string>
#include <vector>

namespace platform {

// The command line of the client:
//   corvessa [--headless] [--size WxH] [--data-dir DIR] [--frames N] [--fast]
//            [--screenshot FILE] [--script FILE] [--set key=value]... [-inst=NAME]
// "--set" and "-inst=" are read by the client's settings and its instance switch; they are
// only checked for shape here.
class LaunchOptions {
public:
    bool headless = false;
    // 0 × 0 when the window size is left to the client.
    int width = 0;
    int height = 0;
    std::string dataDir;
    // Fixed ticks to run before quitting; 0 runs until the window closes.
    int frames = 0;
    bool fast = false;
    std::string screenshot;
    std::string script;
    // --help (or -h): print the usage and quit with status 0.
    bool help = false;
    // The keys of the --set arguments, in order.
    std::vector<std::string> setKeys;

    static constexpr int MaxSize = 16384;
    // The longest -inst= name.
    static constexpr size_t MaxInstanceName = 64;

    // args without the program name. False with error set when an argument is wrong.
    static bool parse(const std::vector<std::string>& args, LaunchOptions& options, std::string& error);
    static std::string usage();
    // A -inst= name that can stand as one folder name inside the data folder.
    static bool isInstanceName(const std::string& name);
};

}  // namespace platform
