// The local world's showcase maps without a client: the ferryman's menu and crossings, a
// passage's prompts judged key by key, and the giants made once for a visitor.
#include <gtest/gtest.h>

#include "support/ClientRun.h"
#include "support/TempDir.h"
#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/World.h"

namespace {

using namespace worldserver;
using worldbodies::of;

constexpr int8_t RAMPART = -72;
constexpr int8_t PRIMEVAL = -79;

class ShowcaseWorldTest : public ::testing::Test {
protected:
    // Mira in the game on that map at that point, her client with the map up.
    void enter(int16_t map, int16_t x, int16_t y) {
        ASSERT_TRUE(world.placeCharacter(1, map, x, y));
        world.handle(0, cmd::LOGIN, worldbodies::loginBody());
        world.handle(0, cmd::CHANGE_MAP, worldbodies::mapReadyBody(map));
    }
    // The frames of that command over the next ticks.
    std::vector<Outgoing> tickFor(int ticks, int8_t command) {
        std::vector<Outgoing> out;
        for (int i = 0; i < ticks; ++i) {
            for (const auto& o : of(world.tick(), command)) out.push_back(o);
        }
        return out;
    }
    std::vector<Outgoing> key(int8_t type, int8_t k) { return world.handle(0, RAMPART, BodyWriter().byte(type).byte(k).take()); }

    World world{makeContent(), 1, Pictures()};
};

TEST_F(ShowcaseWorldTest, TheFerrymanNamesEveryShowcaseMapAndRowsToTheOneChosen) {
    enter(3, 11 * 24, 12 * 24);
    const auto menu = of(world.handle(0, cmd::SHOP_NPC, BodyWriter().shortv(30).take()), cmd::DYNAMIC_MENU);
    ASSERT_EQ(menu.size(), 1u);
    BodyReader r(menu[0].body);
    r.byte();
    EXPECT_EQ(r.shortv(), 30);
    r.byte();
    r.utf();
    int showcases = 0;
    for (const auto& m : makeContent().maps) showcases += m.id >= showcase::kSkillYard && m.id != kArena;
    const int entries = r.byte();
    EXPECT_EQ(entries, showcases);
    EXPECT_EQ(r.utf(), "Sân Võ Gió Lộng") << "the drill yard first";
    // The second entry, the isle of chiefs; the map change names it.
    const auto crossing = of(world.handle(0, cmd::DYNAMIC_MENU, BodyWriter().shortv(30).byte(30).byte(1).take()), cmd::CHANGE_MAP);
    ASSERT_EQ(crossing.size(), 1u);
    EXPECT_EQ((crossing[0].body[0] << 8) | crossing[0].body[1], showcase::kChiefIsle);
    EXPECT_TRUE(of(world.handle(0, cmd::DYNAMIC_MENU, BodyWriter().shortv(30).byte(30).byte(99).take()), cmd::CHANGE_MAP).empty());
}

TEST_F(ShowcaseWorldTest, APassagesPromptsAreJudgedInOrderAndItsEndRowsTheBoatBack) {
    enter(showcase::kRampartLane, 100, 200);
    const auto prompts = tickFor(60, RAMPART);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].body[0], 0) << "the lane's prompts";
    EXPECT_EQ(prompts[0].body[1], 4) << "four of them";
    EXPECT_TRUE(key(0, 3).empty()) << "down is not the first prompt: not counted";
    EXPECT_TRUE(key(0, 1).empty());
    EXPECT_TRUE(key(0, 2).empty());
    EXPECT_TRUE(key(0, 3).empty());
    const auto finish = of(key(0, 0), RAMPART);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].body, Bytes{2}) << "the lane's finish";
    EXPECT_TRUE(key(0, 1).empty()) << "nothing more to answer";
    const auto back = of(key(2, 0), cmd::CHANGE_MAP);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ((back[0].body[0] << 8) | back[0].body[1], 3) << "back at the cape";
}

TEST_F(ShowcaseWorldTest, ALaneWhoseTimeRunsOutFailsAndTheSkyPassageKeepsTheTimeItself) {
    enter(showcase::kRampartLane, 100, 200);
    ASSERT_EQ(tickFor(60, RAMPART).size(), 1u);
    const auto fail = of(key(0, 10), RAMPART);
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_EQ(fail[0].body, Bytes{1});
    World sky{makeContent(), 1, Pictures()};
    ASSERT_TRUE(sky.placeCharacter(1, showcase::kSeaToSky, 100, 200));
    sky.handle(0, cmd::LOGIN, worldbodies::loginBody());
    sky.handle(0, cmd::CHANGE_MAP, worldbodies::mapReadyBody(showcase::kSeaToSky));
    std::vector<Bytes> orders;
    for (int i = 0; i < 250; ++i) {
        for (const auto& o : of(sky.tick(), RAMPART)) orders.push_back(Bytes(o.body.begin(), o.body.begin() + 1));
    }
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0], Bytes{3}) << "the sky's prompts";
    EXPECT_EQ(orders[1], Bytes{4}) << "the sky's fail once the time is over";
}

// Opaque pixels on the line that lies that far from the side a key points to (0 left, 1 up,
// 2 right, 3 down), as the client decodes the picture.
int across(const testsupport::PngImage& p, int8_t key, int d) {
    int n = 0;
    for (int i = 0; i < 20; ++i) {
        const int x = key == 0 ? d : key == 2 ? p.width - 1 - d : i;
        const int y = key == 1 ? d : key == 3 ? p.height - 1 - d : i;
        n += (p.at(x, y) >> 24) > 128;
    }
    return n;
}

TEST_F(ShowcaseWorldTest, TheShrinePassagesPromptsAreArrowsPointingTheirKeys) {
    enter(showcase::kShrinePassage, 100, 200);
    const auto prompts = tickFor(60, RAMPART);
    ASSERT_EQ(prompts.size(), 1u);
    BodyReader r(prompts[0].body);
    EXPECT_EQ(r.byte(), 3) << "the shrine's prompts";
    const int n = r.byte();
    ASSERT_EQ(n, 4);
    const int8_t keys[] = {1, 2, 3, 0};
    testsupport::TempDir dir;
    for (int i = 0; i < n; ++i) {
        const int32_t length = r.intv();
        ASSERT_TRUE(r.ok() && length > 0 && static_cast<size_t>(length) <= r.remaining());
        std::string png;
        for (int32_t k = 0; k < length; ++k) png.push_back(static_cast<char>(r.byte()));
        const std::string file = dir.file("prompt" + std::to_string(i) + ".png");
        testsupport::writeFile(file, png);
        const auto picture = testsupport::readPng(file);
        ASSERT_FALSE(picture.empty()) << "prompt " << i << " decodes";
        // An arrow: narrow at its tip, widest where the head meets the shaft, the shaft narrower.
        const int tip = across(picture, keys[i], 2), head = across(picture, keys[i], 8), shaft = across(picture, keys[i], 15);
        EXPECT_LT(tip, head) << "prompt " << i << " points to key " << int(keys[i]);
        EXPECT_LT(shaft, head) << "prompt " << i;
        EXPECT_GT(shaft, 0) << "prompt " << i;
    }
    EXPECT_GT(r.intv(), 0) << "the time allowed";
}

TEST_F(ShowcaseWorldTest, TheGiantsAreMadeOnceAndFightByTurns) {
    enter(showcase::kPrimevalField, 480, 240);
    const auto frames = tickFor(100, PRIMEVAL);
    int made = 0, blows0 = 0, blows1 = 0;
    for (const auto& f : frames) {
        made += f.body[0] == 0;
        if (f.body[0] == 2) (f.body[1] == 0 ? blows0 : blows1)++;
    }
    EXPECT_EQ(made, 2) << "one of each giant";
    EXPECT_GE(blows0, 2);
    EXPECT_GE(blows1, 2);
}

}  // namespace
