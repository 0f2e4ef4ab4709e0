#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/World.h"
#include "worldserver/transport/Wire.h"

// The local world's duel without a client: the forest's sailor challenges the newcomer, the
// accept through the duel request marks both sides and starts the HUD's clock, the sailor
// strikes, the player's skills aimed at her land on her, and the duel ends with its result.
namespace {

using namespace worldserver;
using worldbodies::of;

constexpr int16_t kMe = 1, kMira = 903, kForest = 2, kCell = 24;
constexpr int8_t kAccept = 1, kFriendly = 0;

// The first target of an attack result: who struck, at whom, and the target's hit points after.
struct Strike {
    int16_t attacker = -1;
    int16_t target = -1;
    int8_t targetKind = -1;
    int32_t hpAfter = -1;
};
Strike strikeOf(const Outgoing& o) {
    BodyReader r(o.body);
    Strike s;
    s.attacker = r.shortv();
    r.byte();
    r.intv();
    r.intv();
    r.shortv();
    if (r.byte() < 1) return s;
    s.target = r.shortv();
    s.targetKind = r.byte();
    r.intv();
    if (o.command == cmd::FIRE_NEW) r.intv();
    s.hpAfter = r.intv();
    return s;
}

// The PK states sent: id and side.
std::vector<std::pair<int16_t, int8_t>> sides(const std::vector<Outgoing>& out) {
    std::vector<std::pair<int16_t, int8_t>> got;
    for (const auto& o : of(out, cmd::PK)) {
        BodyReader r(o.body);
        const int16_t id = r.shortv();
        got.emplace_back(id, r.byte());
    }
    return got;
}

class DuelWorldTest : public ::testing::Test {
protected:
    DuelWorldTest() : world(makeContent(), 7, pictures) {}
    void SetUp() override {
        world.setMonstersWander(false);
        world.setRestHeals(false);
        ASSERT_TRUE(world.placeCharacter(kMe, kForest, 10 * kCell, 9 * kCell));
        world.handle(0, cmd::LOGIN, worldbodies::loginBody());
        world.handle(0, cmd::CHANGE_MAP, worldbodies::mapReadyBody(kForest));
    }
    std::vector<Outgoing> accept() {
        return world.handle(0, cmd::FIGHT, BodyWriter().byte(kAccept).shortv(kMira).byte(kFriendly).take());
    }
    std::vector<Outgoing> fireAt(int16_t id) {
        return world.handle(0, cmd::PLAYER_FIRE, BodyWriter().shortv(1).byte(0).byte(1).shortv(id).take());
    }
    Pictures pictures;
    World world;
};

TEST_F(DuelWorldTest, AnAcceptedDuelMarksBothSidesStartsTheClockAndIsFoughtToItsEnd) {
    EXPECT_TRUE(of(accept(), cmd::PK).empty()) << "no duel before the challenge";
    EXPECT_TRUE(of(fireAt(kMira), cmd::FIRE_NEW).empty()) << "no fight with a player outside a duel";
    worldbodies::tickUntil(world, cmd::FIGHT, 200);

    struct Case {
        const char* name;
        bool playerFights;
        int8_t result;  // the banner's call: 3 won, 4 lost
    };
    for (const Case& k :
         {Case{"the player beats the sailor", true, 3}, Case{"the sailor beats the player", false, 4}}) {
        SCOPED_TRACE(k.name);
        const auto started = accept();
        EXPECT_EQ(sides(started), (std::vector<std::pair<int16_t, int8_t>>{{kMe, 4}, {kMira, 5}}))
            << "two sides marked";
        const auto clock = of(started, cmd::TIME_SHOW);
        ASSERT_EQ(clock.size(), 1u);
        BodyReader c(clock[0].body);
        EXPECT_EQ(c.byte(), 0) << "the map countdown";
        EXPECT_EQ(c.shortv(), 90);
        EXPECT_EQ(c.utf(), "Giao hữu");
        EXPECT_EQ(of(started, cmd::PVP_TYPE).size(), 1u) << "the start is called";
        const auto told = of(started, cmd::NOTIFY_SERVER);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].body, BodyWriter().byte(0).utf("Trận giao hữu với Mira bắt đầu!").byte(6).take())
            << "the start in the notice band, in the duel's colour";
        EXPECT_TRUE(of(accept(), cmd::PK).empty()) << "one duel at a time";

        std::vector<Strike> onMira, onMe;
        std::vector<Outgoing> ended;
        for (int tick = 0; tick < 900 && ended.empty(); ++tick) {
            auto out = world.tick();
            if (k.playerFights && tick % 3 == 0) {
                auto hit = fireAt(kMira);
                out.insert(out.end(), hit.begin(), hit.end());
            }
            for (const auto& o : out) {
                if (o.command != cmd::FIRE_NEW && o.command != cmd::PLAYER_FIRE) continue;
                const Strike s = strikeOf(o);
                (s.target == kMira ? onMira : onMe).push_back(s);
            }
            if (!of(out, cmd::PVP_TYPE).empty()) ended = out;
        }
        ASSERT_FALSE(ended.empty()) << "the duel ends";
        const auto calls = of(ended, cmd::PVP_TYPE);
        BodyReader banner(calls.back().body);
        EXPECT_EQ(banner.byte(), k.result);
        EXPECT_EQ(sides(ended), (std::vector<std::pair<int16_t, int8_t>>{{kMe, -1}, {kMira, -1}})) << "the marks go";
        const auto stopped = of(ended, cmd::TIME_SHOW);
        ASSERT_EQ(stopped.size(), 1u);
        BodyReader s(stopped[0].body);
        s.byte();
        EXPECT_EQ(s.shortv(), 0) << "the clock stops";
        // Whoever lost is down to the last hit point, and nothing struck a monster.
        const auto& loserHits = k.playerFights ? onMira : onMe;
        ASSERT_FALSE(loserHits.empty());
        EXPECT_EQ(loserHits.back().hpAfter, 1);
        for (const auto& hit : loserHits) EXPECT_EQ(hit.targetKind, 0) << "a player was hit";
        if (k.playerFights) {
            EXPECT_EQ(onMira.front().attacker, kMe);
        } else {
            EXPECT_EQ(onMe.front().attacker, kMira) << "the sailor fights back";
        }
        Character me;
        ASSERT_TRUE(world.character(kMe, me));
        EXPECT_EQ(me.hp, me.maxHp) << "healed after the duel";
        EXPECT_TRUE(of(fireAt(kMira), cmd::FIRE_NEW).empty()) << "the fight is over";
    }
}

}  // namespace
