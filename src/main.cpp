#include <iostream>
#include <string>
#include <vector>

#include "base/ClientConfig.h"
#include "base/InstanceConfig.h"
#include "platform/AppLoop.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/InputScript.h"
#include "platform/LaunchOptions.h"
#include "shell/Main.h"

int main(int argc, char** argv) {
    platform::CommandLine::set(argc, argv);
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);

    platform::LaunchOptions options;
    std::string error;
    if (!platform::LaunchOptions::parse(args, options, error)) {
        std::cerr << "corvessa: " << error << "\n" << platform::LaunchOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << platform::LaunchOptions::usage();
        return 0;
    }
    // A mistyped key would be ignored without a word: name the keys the client reads.
    for (const auto& key : options.setKeys) {
        if (!ClientConfig::isKnown(key)) {
            std::cerr << "corvessa: warning: unknown setting \"" << key << "\" (known: " << ClientConfig::knownKeyList()
                      << ")\n";
        }
    }
    platform::AppLoop::Options loop;
    // A bad script stops the run before anything of the client starts.
    if (!options.script.empty() && !platform::InputScript::load(options.script, loop.script, error)) {
        std::cerr << "corvessa: " << options.script << ": " << error << "\n";
        return 2;
    }
    if (!options.dataDir.empty()) platform::DataFolder::setOverride(options.dataDir);
    // Without a usable data folder nothing could be kept, not even the log: stop here.
    if (!platform::DataFolder::check(error)) {
        std::cerr << "corvessa: " << error << "\n";
        return 1;
    }
    // Nor without the instance's own folder: its records would have nowhere of their own.
    if (!InstanceConfig::checkFolder(error)) {
        std::cerr << "corvessa: " << error << "\n";
        return 1;
    }

    loop.headless = options.headless;
    loop.width = options.width;
    loop.height = options.height;
    loop.ticks = options.frames;
    loop.fast = options.fast;
    loop.screenshot = options.screenshot;

    Main entry;
    return platform::AppLoop::run(entry, loop);
}
