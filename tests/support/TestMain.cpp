#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ThreadName.h"
#include "shell/ShellHooks.h"
#include "support/MessageModules.h"
#include "support/UiHooks.h"

int main(int argc, char** argv) {
    // Tests run headless whatever the caller's environment says.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    platform::ThreadName::setCurrent("Main");
    // The game behind the canvas and the other upward hooks, as the client sets them at start.
    ShellHooks::install();
    // Messages reach their handlers as in the client.
    testsupport::installMessageModules();
    // The toolkit reaches the features through hooks the client installs at start-up.
    installUiHooks();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
