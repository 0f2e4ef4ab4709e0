// libFuzzer target: arbitrary server streams through the frame decoder and the dispatcher.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrameFuzzInput.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/ThreadName.h"
#include "shell/ShellHooks.h"

namespace {

std::string& scratchFolder() {
    static std::string folder;
    return folder;
}

// libFuzzer ends a run through exit(), so the scratch folder goes with it.
void removeScratchFolder() {
    std::error_code ignored;
    if (!scratchFolder().empty()) std::filesystem::remove_all(scratchFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::ThreadName::setCurrent("Main");
    // The handlers reach the game through the hooks the client sets at start-up.
    ShellHooks::install();
    platform::EngineLog::setEchoLevel(platform::EngineLog::Level::Exception);
    // Diagnostics lines go to a scratch folder, not the user's.
    char folder[] = "/tmp/corvessa-fuzz-XXXXXX";
    if (::mkdtemp(folder) != nullptr) {
        scratchFolder() = folder;
        std::atexit(removeScratchFolder);
        platform::DataFolder::setOverride(folder);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzframes::run(data, size);
    return 0;
}
