#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's crew without a client: the data the window asks for, the chat line every
// playing member gets back, and nothing at all while the world has no crew.
namespace {

using namespace worldserver;

class CrewWorldTest : public ::testing::Test {
protected:
    CrewWorldTest() : world(makeContent(), 7, pictures) {}
    void enter(int connection) { worldbodies::enterHarbour(world, connection); }
    // The crew frames of out, as their ops.
    static std::vector<int> ops(const std::vector<Outgoing>& out) {
        std::vector<int> got;
        for (const auto& o : out) {
            if (o.command == cmd::CLAN && !o.body.empty()) got.push_back(static_cast<int8_t>(o.body[0]));
        }
        return got;
    }
    Pictures pictures;
    World world;
};

TEST_F(CrewWorldTest, TheWindowsRequestGetsTheCrewItsMembersAndItsChat) {
    world.setCrewAboard(true);
    enter(0);
    bool announced = false;
    for (int i = 0; i < 20 && !announced; ++i) {
        for (int op : ops(world.tick())) announced = announced || op == 0;
    }
    EXPECT_TRUE(announced) << "the player learns his crew on the map";
    EXPECT_EQ(ops(world.handle(0, cmd::CLAN, BodyWriter().byte(9).take())), (std::vector<int>{0, 2, 17, 3, 4, 9}));
    EXPECT_EQ(ops(world.handle(0, cmd::CLAN, BodyWriter().byte(17).take())), (std::vector<int>{3}));

    const auto said = world.handle(0, cmd::CLAN, BodyWriter().byte(0).utf("Hoist the colours").byte(0).take());
    ASSERT_EQ(ops(said), (std::vector<int>{8}));
    BodyReader r(said[0].body);
    r.byte();
    EXPECT_EQ(r.byte(), -1) << "a plain line";
    r.shortv();
    r.shortv();
    r.utf();
    EXPECT_EQ(r.utf(), "Hoist the colours");
    EXPECT_TRUE(r.ok());

    // Cut or empty lines and unknown types get nothing.
    EXPECT_TRUE(world.handle(0, cmd::CLAN, BodyWriter().byte(0).take()).empty());
    EXPECT_TRUE(world.handle(0, cmd::CLAN, BodyWriter().byte(0).utf("").byte(0).take()).empty());
    EXPECT_TRUE(world.handle(0, cmd::CLAN, BodyWriter().byte(44).take()).empty());
    EXPECT_TRUE(world.handle(0, cmd::CLAN, {}).empty());
}

TEST_F(CrewWorldTest, WithoutACrewTheWorldSaysNothingOfOne) {
    world.setCrewAboard(false);
    enter(0);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(ops(world.tick()).empty());
    EXPECT_TRUE(world.handle(0, cmd::CLAN, BodyWriter().byte(9).take()).empty());
}

}  // namespace
