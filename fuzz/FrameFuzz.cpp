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

// A run that ends through exit() takes the scratch folder with it.
void removeScratchFolder() {
    std::error_code ignored;
    if (!scratchFolder().empty()) std::filesystem::remove_all(scratchFolder(), ignored);
}

// libFuzzer ends a run that times out, crashes or is interrupted with _Exit(), past the
// handler above; the folder is made in TMPDIR, so that scripts/fuzz.sh, which points it into
// a scratch folder of its own, removes it whatever way the run ends.
std::string scratchTemplate() {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/corvessa-fuzz-XXXXXX";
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
    std::string folder = scratchTemplate();
    if (::mkdtemp(folder.data()) != nullptr) {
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
