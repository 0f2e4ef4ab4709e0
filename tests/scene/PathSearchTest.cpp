/*
 * Checks grid pathfinding and the marking of blocked cells against small maps drawn as text. Each
 * test first calls grid(), which overwrites the static LoadMap fields, then runs a search and
 * inspects the returned list of packed cells, or marks a footprint and reads mapType back. A found
 * route runs from goal to start. The map, specMap and the player list are static state shared
 * between tests, so a test has to set up whatever its search depends on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "world/Boat.h"
#include "world/MainObject.h"

namespace {

// A walk grid drawn as text: '#' blocked, '~' water, anything else walkable.
void grid(const std::vector<std::string>& rows) {
    // The width comes from the first row, so rows must be non-empty and equally long; a shorter
    // row would be indexed past its end.
    LoadMap::mapH = static_cast<int>(rows.size());
    LoadMap::mapW = static_cast<int>(rows[0].size());
    LoadMap::maxWMap = LoadMap::mapW * 24;
    LoadMap::maxHMap = LoadMap::mapH * 24;
    // Refilling the whole array drops marks left by an earlier map or footprint.
    LoadMap::mapType.assign(static_cast<size_t>(LoadMap::mapW * LoadMap::mapH), 0);
    for (int y = 0; y < LoadMap::mapH; ++y)
        for (int x = 0; x < LoadMap::mapW; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            LoadMap::mapType[static_cast<size_t>(x + y * LoadMap::mapW)] = c == '#' ? 1 : c == '~' ? 2 : 0;
        }
}

// Undoes the packing x * 256 + y: 1283 gives column 5 here and row 3 in cy(). This holds for
// non-negative entries with y below 256.
int cx(int16_t e) { return e / 256; }
int cy(int16_t e) { return e % 256; }

// The route leads from goal to start through 4-neighbours over free cells.
void expectConnected(const std::vector<int16_t>& r, int xF, int yF, int xTo, int yTo) {
    // A fatal assertion returns from this helper only, which keeps front() and back() off an empty
    // list.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r.front(), xTo * 256 + yTo);
    EXPECT_EQ(r.back(), xF * 256 + yF);
    // Stopping one entry early avoids reading past the end and leaves the start cell out of the
    // walkability check.
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        EXPECT_EQ(std::abs(cx(r[i]) - cx(r[i + 1])) + std::abs(cy(r[i]) - cy(r[i + 1])), 1) << i;
        EXPECT_FALSE(LoadMap::Tile_Stand(LoadMap::mapType[static_cast<size_t>(cx(r[i]) + cy(r[i]) * LoadMap::mapW)]));
    }
}

TEST(PathSearchTest, RoutesAndFailures) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int xF, yF, xTo, yTo, maxSize;
        // -1 nothing, -2 the failure list, otherwise the route's length.
        int expect;
    };
    const std::string corridor25(25, '.');
    const std::vector<Case> cases = {
        {"open ground, straight", {"......", "......"}, 0, 0, 5, 0, 100, 6},
        {"around a wall", {".#...", ".#.#.", "...#."}, 0, 0, 4, 0, 100, 9},
        {"water is free", {"~~~~~"}, 0, 0, 4, 0, 100, 5},
        {"dead end: the goal walled off", {"..#..", "..#..", "..#.."}, 0, 0, 4, 1, 100, -2},
        {"goal on a blocked cell", {"....#"}, 0, 0, 4, 0, 100, -2},
        {"start and goal adjacent", {"...."}, 1, 0, 2, 0, 100, -1},
        {"start equals goal", {"...."}, 1, 0, 1, 0, 100, -1},
        {"start beyond the grid", {"...."}, 9, 0, 1, 0, 100, -1},
        {"start a few cells beyond a wide map", {"......"}, 7, 0, 0, 0, 100, -1},
        {"goal beyond the grid", {"...."}, 0, 0, 40, 0, 100, -1},
        {"negative goal", {"...."}, 3, 0, -2, 0, 100, -1},
        {"corridor beyond the step limit", {corridor25}, 24, 0, 0, 0, 20, -2},
        {"corridor within the limit", {corridor25}, 24, 0, 0, 0, 200, 25},
    };
    for (const auto& c : cases) {
        grid(c.rows);
        const auto r = LoadMap::updateFindRoad(c.xF, c.yF, c.xTo, c.yTo, c.maxSize, nullptr);
        if (c.expect == -1) {
            EXPECT_TRUE(r.empty()) << c.what;
        } else if (c.expect == -2) {
            // Failure is maxSize + 1 zeros, so a limit of 100 gives 101 entries. Zero is also the
            // packed cell (0, 0), so the length has to be checked too.
            EXPECT_EQ(r.size(), static_cast<size_t>(c.maxSize + 1)) << c.what;
            for (auto e : r) EXPECT_EQ(e, 0) << c.what;
        } else {
            EXPECT_EQ(r.size(), static_cast<size_t>(c.expect)) << c.what;
            expectConnected(r, c.xF, c.yF, c.xTo, c.yTo);
        }
    }
}

TEST(PathSearchTest, RouteLengthStopsShortOf127) {
    // Columns run from 0 to 126. Starting at 125 needs 126 entries and succeeds; starting at 126
    // needs 127 and yields the failure list of 200 + 1, although maxSize would allow more.
    grid({std::string(127, '.')});
    const auto r126 = LoadMap::updateFindRoad(125, 0, 0, 0, 200, nullptr);
    EXPECT_EQ(r126.size(), 126u);
    const auto r127 = LoadMap::updateFindRoad(126, 0, 0, 0, 200, nullptr);
    EXPECT_EQ(r127.size(), 201u);
}

TEST(PathSearchTest, TheIterationLimitEndsASearchOfAClosedMaze) {
    // A serpentine of 1-wide corridors longer than the step budget, goal sealed.
    std::vector<std::string> rows;
    for (int y = 0; y < 60; ++y)
        rows.push_back(y % 2 == 0 ? std::string(60, '.')
                                  : (y % 4 == 1 ? std::string(59, '#') + "." : "." + std::string(59, '#')));
    // The goal (59, 59) has two neighbours inside the grid, (58, 59) and (59, 58). This line
    // blocks the first and the next line the second.
    rows.back() = std::string(58, '.') + "#.";
    rows[58] = std::string(59, '.') + "#";
    grid(rows);
    const auto r = LoadMap::updateFindRoad(0, 0, 59, 59, 5000, nullptr);
    EXPECT_EQ(r.size(), 5001u);
}

TEST(PathSearchTest, ABlockedStartIsStillTheRoutesEnd) {
    grid({"#...."});
    const auto r = LoadMap::updateFindRoad(0, 0, 4, 0, 100, nullptr);
    ASSERT_EQ(r.size(), 5u);
    // The blocked start (0, 0) packs to 0 and is still listed last.
    EXPECT_EQ(r.back(), 0);
}

TEST(PathSearchTest, ABoardingWalkerIgnoresWalls) {
    grid({".#.", ".#.", ".#."});
    MainObject walker;
    // Column 1 is walled on every row, so a three-cell route can only pass through the wall.
    walker.typeActionBoat = 1;
    const auto r = LoadMap::updateFindRoad(0, 0, 2, 0, 100, &walker);
    EXPECT_EQ(r.size(), 3u);
}

TEST(PathSearchTest, AnotherShipAtSeaForcesADetourTheOwnShipDoesNot) {
    grid({"..........", "..........", "..........", "..........", ".........."});
    // grid() does not touch specMap, so the sea setting is made separately.
    LoadMap::specMap = LoadMap::MAP_SEA;
    auto other = std::make_shared<MainObject>();
    other->ID = 5;
    other->boatSea = std::make_shared<Boat>();
    other->boatSea->ID = 5;
    // Its touch box (90 x 12 from 11 or 17 pixels behind x) covers columns 3..7 of row 2.
    other->boatSea->x = 4 * 24;
    other->boatSea->y = 2 * 24 + 12;
    GameScreenState::vecPlayers.addElement(other);
    const auto r = LoadMap::updateFindRoad(4, 4, 4, 0, 100, nullptr);
    // Straight up column 4 would be 5 cells. Passing the ship by column 2 takes 8 moves, hence 9
    // cells.
    ASSERT_GT(r.size(), 5u);
    expectConnected(r, 4, 4, 4, 0);
    for (auto e : r) EXPECT_FALSE(cy(e) == 2 && cx(e) >= 3 && cx(e) <= 7) << cx(e) << "," << cy(e);

    // The same ship as the walker's own is never in its way.
    const auto straight = LoadMap::updateFindRoad(4, 4, 4, 0, 100, other.get());
    EXPECT_EQ(straight.size(), 5u);
    // The list outlives the test, so the ship is removed to keep it out of later searches.
    GameScreenState::vecPlayers.removeAllElements();
}

TEST(PathSearchTest, NpcFootprintsBlockWholeCells) {
    grid({"......", "......", "......"});
    LoadMap::setBlockNPC(60, 36, 48, 24);
    // Two cells wide, one high, centred on pixel (60, 36): columns 2 and 3 of row 1.
    EXPECT_EQ(LoadMap::mapType[1 + 1 * 6], 0);
    EXPECT_EQ(LoadMap::mapType[2 + 1 * 6], 1);
    EXPECT_EQ(LoadMap::mapType[3 + 1 * 6], 1);
    EXPECT_EQ(LoadMap::mapType[4 + 1 * 6], 0);
    // A width of 20 pixels is less than one 24-pixel cell, so nothing is blocked even though the
    // height spans two cells.
    LoadMap::setBlockNPC(12, 12, 20, 48);
    EXPECT_EQ(LoadMap::mapType[0], 0);
}

}  // namespace
