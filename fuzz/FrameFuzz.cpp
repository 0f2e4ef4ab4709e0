// libFuzzer target: arbitrary server streams through the frame decoder and the dispatcher.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FrameFuzzInput.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/ThreadName.h"
#include "shell/ShellHooks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::ThreadName::setCurrent("Main");
    // The handlers reach the game through the hooks the client sets at start-up.
    ShellHooks::install();
    platform::EngineLog::setEchoLevel(platform::EngineLog::Level::Exception);
    // Diagnostics lines go to a scratch folder, not the user's.
    char folder[] = "/tmp/corvessa-fuzz-XXXXXX";
    if (::mkdtemp(folder) != nullptr) platform::DataFolder::setOverride(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzframes::run(data, size);
    return 0;
}
