// libFuzzer target: arbitrary server streams through the frame decoder, the dispatcher and
// every handler the client routes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FrameFuzzInput.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/Renderer.h"
#include "platform/ThreadName.h"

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
    // Headless whatever the caller's environment says.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::ThreadName::setCurrent("Main");
    // The handlers, and the game behind them, wired as the client wires them at start-up.
    fuzzframes::setUp();
    // Pictures are decoded as in the client, which always draws with a renderer.
    static std::unique_ptr<platform::Renderer> renderer = platform::Renderer::createHeadless(64, 64);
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
