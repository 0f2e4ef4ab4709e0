/*
 * Drives a game screen with hand-set static key flags to see who consumes the select key, then
 * checks the soft key offsets the screen sets.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PlayerTestSupport.h"
#include "scene/GameScreen.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace {

class CountingListener : public AvMain {
public:
    int performed = 0;
    void commandPointer(int, int) override { ++performed; }
};

class GameScreenInputTest : public playertest::PlayerFixture {};

// While cooking the select key is the cake step: it runs once and nothing else sees the key.
TEST_F(GameScreenInputTest, CookingTakesTheSelectKeyForTheCakeStep) {
    struct Case {
        bool cooking;
        int performed;
    } const cases[] = {{true, 1}, {false, 0}};  // not cooking, the own player's keys take it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cooking ? "cooking" : "not cooking");
        CountingListener listener;
        screen->center = std::make_shared<iCommand>("Nướng", 62, &listener);
        me->isNauBanh = c.cooking;
        // Held and pressed are separate flags, and both must come back cleared, whether the cake
        // step or the own player took the key.
        MotherCanvas::keyMyHold[5] = true;
        MotherCanvas::keyMyPressed[5] = true;
        screen->updatekey();
        EXPECT_EQ(listener.performed, c.performed);
        EXPECT_FALSE(MotherCanvas::keyMyHold[5]);
        EXPECT_FALSE(MotherCanvas::keyMyPressed[5]);
        // The command was given the address of this pass's listener, so it is dropped before the
        // listener goes out of scope.
        screen->center = nullptr;
        GameCanvas::clearAll();
    }
}

TEST_F(GameScreenInputTest, ShowingTheScreenSetsTheSoftKeyOffsets) {
    CanvasDisplay::xPlus12 = 0;
    CanvasDisplay::yPlus12 = 0;
    screen->setxyPlus12();
    EXPECT_EQ(CanvasDisplay::xPlus12, 2);
    EXPECT_EQ(CanvasDisplay::yPlus12, 2);
}

}  // namespace
