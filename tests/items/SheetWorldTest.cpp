#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The character screen's attribute points without a client: spent on a row, the attributes and
// the point count come back; what the points or the row's cap do not allow is refused.
namespace {

using namespace worldserver;
using worldbodies::of;

constexpr int8_t ADD_POINT_ATTRIBUTE = -16;
constexpr int8_t ATTRIBUTE_PLAYER = -78;

// The value of each attribute row of an attribute block.
std::vector<int> valuesIn(const Bytes& body) {
    BodyReader r(body);
    std::vector<int> values;
    const int n = r.byte();
    for (int i = 0; i < n && r.ok(); ++i) {
        r.utf();
        values.push_back(r.shortv());
        r.shortv();
        const int lines = r.byte();
        for (int k = 0; k < lines; ++k) r.byte(), r.intv();
    }
    return values;
}

TEST(SheetWorldTest, PointsSpentOnAnAttributeComeBackWithItsValue) {
    Pictures pictures;
    World world(makeContent(), 3, pictures);
    worldbodies::enterHarbour(world);
    const auto spend = [&](int row, int points) {
        return world.handle(0, ADD_POINT_ATTRIBUTE, BodyWriter().byte(row).shortv(points).take());
    };
    // Strength (5 + level 4) takes two of the five points.
    const auto out = spend(0, 2);
    const auto attributes = of(out, ATTRIBUTE_PLAYER);
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(valuesIn(attributes[0].body), (std::vector<int>{11, 7, 6, 8}));
    const auto sheet = of(out, cmd::MAIN_CHAR_INFO);
    ASSERT_EQ(sheet.size(), 1u);
    Character c;
    ASSERT_TRUE(world.character(1, c));
    EXPECT_EQ(c.attributePoints, 3);
    struct Case {
        const char* name;
        int row, points;
    } refused[] = {
        {"more than are left", 1, 4},
        {"none", 1, 0},
        {"a row the sheet has not", 4, 1},
        {"a negative row", -1, 1},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(spend(r.row, r.points).empty());
    }
    EXPECT_TRUE(world.handle(0, ADD_POINT_ATTRIBUTE, BodyWriter().byte(0).take()).empty()) << "cut short";
    ASSERT_TRUE(world.character(1, c));
    EXPECT_EQ(c.attributePoints, 3) << "nothing refused was spent";
}

}  // namespace
