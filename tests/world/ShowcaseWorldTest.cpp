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

// Carries both directions of a passage. From the world, the first body byte is the order: 0 or 3
// for prompts, 1 or 4 for a fail, 2 or 5 for a finish. From the client it is the request type,
// followed by the key.
constexpr int8_t RAMPART = -72;
// The giants' frames. The first body byte is 0 when a giant is made and 2 for a blow, where the
// second byte tells which giant.
constexpr int8_t PRIMEVAL = -79;

class ShowcaseWorldTest : public ::testing::Test {
protected:
    // Mira in the game on that map at that point, her client with the map up.
    void enter(int16_t map, int16_t x, int16_t y) {
        // The character is placed before the login, so the login already finds it on the wanted
        // map. The map-ready message then has to name that same map.
        ASSERT_TRUE(world.placeCharacter(1, map, x, y));
        world.handle(0, cmd::LOGIN, worldbodies::loginBody());
        world.handle(0, cmd::CHANGE_MAP, worldbodies::mapReadyBody(map));
    }
    // The frames of that command over the next ticks.
    std::vector<Outgoing> tickFor(int ticks, int8_t command) {
        // Gathers from ticks alone: frames returned by handle, such as the replies dropped in
        // enter, are not in the result.
        std::vector<Outgoing> out;
        for (int i = 0; i < ticks; ++i) {
            for (const auto& o : of(world.tick(), command)) out.push_back(o);
        }
        return out;
    }
    // Returns every frame of the reply, so callers filter it by command.
    std::vector<Outgoing> key(int8_t type, int8_t k) { return world.handle(0, RAMPART, BodyWriter().byte(type).byte(k).take()); }

    World world{makeContent(), 1, Pictures()};
};

TEST_F(ShowcaseWorldTest, TheFerrymanNamesEveryShowcaseMapAndRowsToTheOneChosen) {
    enter(3, 11 * 24, 12 * 24);
    const auto menu = of(world.handle(0, cmd::SHOP_NPC, BodyWriter().shortv(30).take()), cmd::DYNAMIC_MENU);
    ASSERT_EQ(menu.size(), 1u);
    // The reader moves through the body in order, so the unchecked fields must be read too;
    // skipping one would shift all that follow.
    BodyReader r(menu[0].body);
    r.byte();
    EXPECT_EQ(r.shortv(), 30);
    r.byte();
    r.utf();
    int showcases = 0;
    // Counted from the same content the world is built from, so a new showcase map raises both
    // sides together. The arena shares the id range but has no place on the menu.
    for (const auto& m : makeContent().maps) showcases += m.id >= showcase::kSkillYard && m.id != kArena;
    const int entries = r.byte();
    EXPECT_EQ(entries, showcases);
    EXPECT_EQ(r.utf(), "Sân Võ Gió Lộng") << "the drill yard first";
    // The second entry, the isle of chiefs; the map change names it.
    const auto crossing = of(world.handle(0, cmd::DYNAMIC_MENU, BodyWriter().shortv(30).byte(30).byte(1).take()), cmd::CHANGE_MAP);
    ASSERT_EQ(crossing.size(), 1u);
    // The map id comes high byte first: bytes 0 and 3 would give 0 * 256 + 3 = 3.
    EXPECT_EQ((crossing[0].body[0] << 8) | crossing[0].body[1], showcase::kChiefIsle);
    EXPECT_TRUE(of(world.handle(0, cmd::DYNAMIC_MENU, BodyWriter().shortv(30).byte(30).byte(99).take()), cmd::CHANGE_MAP).empty());
}

// Each passage: its kind's prompts, the keys of its request type, its fail and finish orders,
// and whether the journey is ridden on a party leader's boat.
struct PassageCase {
    const char* name;
    int16_t map;
    int8_t prompts, keyType, fail, finish;
    bool partyBoat;
};
// The two boat journeys share one set of numbers, 3 for prompts and keys, 4 for the fail and 5 for
// the finish. The lane uses 0, 1 and 2.
const PassageCase kPassages[] = {
    {"lane", showcase::kRampartLane, 0, 0, 1, 2, false},
    {"sky", showcase::kSeaToSky, 3, 3, 4, 5, true},
    {"shrine", showcase::kShrinePassage, 3, 3, 4, 5, true},
};

// The party messages of the frames: each one's op, and for a list its members' ids and leaders.
std::vector<std::string> parties(const std::vector<Outgoing>& frames) {
    std::vector<std::string> out;
    for (const auto& f : of(frames, cmd::PARTY)) {
        BodyReader r(f.body);
        std::string line = "op " + std::to_string(r.byte());
        // Op 5 is the member list; other ops leave just their number, as in "op 3".
        if (f.body[0] == 5) {
            const int n = r.byte();
            // The reader's state is checked as well as the count, so a body shorter than its count
            // ends the loop.
            for (int i = 0; i < n && r.ok(); ++i) {
                const int16_t id = r.shortv();
                r.utf();
                r.shortv();
                line += " member " + std::to_string(id) + (r.byte() == 1 ? " leads" : "");
                // Read and dropped, so that the next member starts at its id.
                r.byte();
            }
        }
        out.push_back(line);
    }
    return out;
}

TEST_F(ShowcaseWorldTest, APassagesPromptsAnsweredInOrderFinishItAndItsEndRowsTheBoatBack) {
    for (const auto& p : kPassages) {
        SCOPED_TRACE(p.name);
        // Each passage gets a world of its own, so no finished journey or party is carried into
        // the next case.
        World passage{makeContent(), 1, Pictures()};
        ASSERT_TRUE(passage.placeCharacter(1, p.map, 100, 200));
        passage.handle(0, cmd::LOGIN, worldbodies::loginBody());
        // The replies to the map-ready message are kept with the frames of the ticks, so the
        // boat's parts and the party list are found whichever of the two brings them.
        std::vector<Outgoing> sent = passage.handle(0, cmd::CHANGE_MAP, worldbodies::mapReadyBody(p.map));
        std::vector<Outgoing> prompts;
        for (int i = 0; i < 60; ++i) {
            for (const auto& o : passage.tick()) {
                sent.push_back(o);
                if (o.command == RAMPART) prompts.push_back(o);
            }
        }
        // The boat under the passenger is told its parts.
        const auto parts = of(sent, cmd::UPDATE_PART_BOAT);
        ASSERT_EQ(parts.size(), 1u);
        BodyReader partsRead(parts[0].body);
        EXPECT_EQ(partsRead.shortv(), 1);
        partsRead.byte();
        EXPECT_EQ(partsRead.byte(), 4) << "hull, two sails and the rail";
        // A lone passenger rides the journeys as the leader of a party of one.
        EXPECT_EQ(parties(sent), p.partyBoat ? std::vector<std::string>{"op 5 member 1 leads"} : std::vector<std::string>{});
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].body[0], p.prompts);
        EXPECT_EQ(prompts[0].body[1], 4) << "four of them";
        // Keeps just the passage's own orders, so an empty result means that the key was neither
        // the end nor a mistake.
        auto press = [&](int8_t k) { return of(passage.handle(0, RAMPART, BodyWriter().byte(p.keyType).byte(k).take()), RAMPART); };
        // The right order is 1, 2, 3, 0, that is up, right, down, left. The first three are
        // accepted in silence and the fourth brings the finish.
        EXPECT_TRUE(press(1).empty());
        EXPECT_TRUE(press(2).empty());
        EXPECT_TRUE(press(3).empty());
        const auto finish = press(0);
        ASSERT_EQ(finish.size(), 1u);
        EXPECT_EQ(finish[0].body, Bytes{p.finish});
        EXPECT_TRUE(press(1).empty()) << "nothing more to answer";
        // The lane's passenger asks to go back with request type 2, while the boat journeys return
        // by themselves as the world ticks.
        std::vector<Outgoing> back = p.partyBoat ? std::vector<Outgoing>{} : passage.handle(0, RAMPART, BodyWriter().byte(2).byte(0).take());
        // Each tick replaces the frames before it, so the loop ends with the batch that holds the
        // map change. The party's end is looked for in that same batch.
        for (int i = 0; i < 60 && of(back, cmd::CHANGE_MAP).empty(); ++i) back = passage.tick();
        ASSERT_EQ(of(back, cmd::CHANGE_MAP).size(), 1u);
        EXPECT_EQ((of(back, cmd::CHANGE_MAP)[0].body[0] << 8) | of(back, cmd::CHANGE_MAP)[0].body[1], 3) << "back at the cape";
        EXPECT_EQ(parties(back), p.partyBoat ? std::vector<std::string>{"op 3"} : std::vector<std::string>{}) << "the party of one ends";
    }
}

TEST_F(ShowcaseWorldTest, AKeyOutOfTurnFailsThePassageAtOnce) {
    for (const auto& p : kPassages) {
        // The first right key is 1. Keys 2, 3 and 0 are right later in the row, so this shows that
        // a good key pressed too early fails as well.
        for (int8_t wrong : {0, 2, 3}) {
            SCOPED_TRACE(std::string(p.name) + " key " + std::to_string(wrong));
            World passage{makeContent(), 1, Pictures()};
            ASSERT_TRUE(passage.placeCharacter(1, p.map, 100, 200));
            passage.handle(0, cmd::LOGIN, worldbodies::loginBody());
            passage.handle(0, cmd::CHANGE_MAP, worldbodies::mapReadyBody(p.map));
            int prompted = 0;
            // The ticks are needed to bring the prompts up before a key can be judged; 60 of them
            // must bring exactly one set.
            for (int i = 0; i < 60; ++i) prompted += static_cast<int>(of(passage.tick(), RAMPART).size());
            ASSERT_EQ(prompted, 1);
            const auto fail = of(passage.handle(0, RAMPART, BodyWriter().byte(p.keyType).byte(wrong).take()), RAMPART);
            ASSERT_EQ(fail.size(), 1u) << "the fail comes with the wrong key";
            EXPECT_EQ(fail[0].body, Bytes{p.fail});
            // Key 1 would have been the right first answer, so the silence comes from the passage
            // being over.
            EXPECT_TRUE(of(passage.handle(0, RAMPART, BodyWriter().byte(p.keyType).byte(1).take()), RAMPART).empty())
                << "a failed passage answers no more keys";
        }
    }
}

TEST_F(ShowcaseWorldTest, ALaneWhoseTimeRunsOutFailsAndTheSkyPassageKeepsTheTimeItself) {
    enter(showcase::kRampartLane, 100, 200);
    ASSERT_EQ(tickFor(60, RAMPART).size(), 1u);
    // Key 10 is no direction: in the lane it is the client's report that the time has run out, and
    // it is answered with the lane's fail, 1.
    const auto fail = of(key(0, 10), RAMPART);
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_EQ(fail[0].body, Bytes{1});
    World sky{makeContent(), 1, Pictures()};
    ASSERT_TRUE(sky.placeCharacter(1, showcase::kSeaToSky, 100, 200));
    sky.handle(0, cmd::LOGIN, worldbodies::loginBody());
    sky.handle(0, cmd::CHANGE_MAP, worldbodies::mapReadyBody(showcase::kSeaToSky));
    std::vector<Bytes> orders;
    // No key is sent at all, so the fail must come from the world's own clock within these 250
    // ticks.
    for (int i = 0; i < 250; ++i) {
        // Cut to the order byte, since the prompts carry pictures behind it and would not compare
        // equal to a single byte.
        for (const auto& o : of(sky.tick(), RAMPART)) orders.push_back(Bytes(o.body.begin(), o.body.begin() + 1));
    }
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0], Bytes{3}) << "the sky's prompts";
    EXPECT_EQ(orders[1], Bytes{4}) << "the sky's fail once the time is over";
}

// Opaque pixels on the line that lies that far from the side a key points to (0 left, 1 up,
// 2 right, 3 down), as the client decodes the picture.
int across(const testsupport::PngImage& p, int8_t key, int d) {
    // Counts along a line of 20 pixels lying across the arrow. For key 2 in a picture 20 wide, a
    // distance of 2 gives x = 20 - 1 - 2 = 17, with y running from 0 to 19.
    int n = 0;
    for (int i = 0; i < 20; ++i) {
        const int x = key == 0 ? d : key == 2 ? p.width - 1 - d : i;
        const int y = key == 1 ? d : key == 3 ? p.height - 1 - d : i;
        // The top byte is the pixel's alpha. At 128 or below the pixel is left out, so faint edges
        // do not widen the arrow.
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
    // The order in which the passage takes its keys, so picture i must point the way of the i-th
    // right answer.
    const int8_t keys[] = {1, 2, 3, 0};
    testsupport::TempDir dir;
    for (int i = 0; i < n; ++i) {
        const int32_t length = r.intv();
        // Checked before the copy, so a wrong length stops the test instead of running the reader
        // past the body's end.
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
    // The time follows the last picture, so it reads properly just when all the picture lengths
    // before it were right.
    EXPECT_GT(r.intv(), 0) << "the time allowed";
}

TEST_F(ShowcaseWorldTest, TheGiantsAreMadeOnceAndFightByTurns) {
    enter(showcase::kPrimevalField, 480, 240);
    const auto frames = tickFor(100, PRIMEVAL);
    int made = 0, blows0 = 0, blows1 = 0;
    for (const auto& f : frames) {
        made += f.body[0] == 0;
        // Giant 0 has its own count and any other number falls to the second one.
        if (f.body[0] == 2) (f.body[1] == 0 ? blows0 : blows1)++;
    }
    // Counted over all 100 ticks, so a giant made a second time would raise the sum above 2.
    EXPECT_EQ(made, 2) << "one of each giant";
    EXPECT_GE(blows0, 2);
    EXPECT_GE(blows1, 2);
}

}  // namespace
