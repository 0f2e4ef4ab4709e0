#include <gtest/gtest.h>

#include <cstdlib>

#include "base/StaticState.h"
#include "platform/Clock.h"
#include "platform/ThreadName.h"
#include "shell/ShellHooks.h"
#include "support/MessageModules.h"

namespace {

// Every case starts from the classes' start values, whatever the case before it changed, and
// what a case left in the statics does not outlive it.
class StaticStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetAll(); }
    static void resetAll() {
        StaticState::resetAll();
        // The platform layer sits below the registry; the wall clock's stand-in is put back here.
        platform::Clock::setSourceForTests(nullptr);
    }
};

}  // namespace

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
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StaticStateReset);
    return RUN_ALL_TESTS();
}
