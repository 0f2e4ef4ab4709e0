#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "support/WorldWireClient.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/World.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/transport/WorldServer.h"

// The local world's duel without a client: the forest's sailor challenges the newcomer, the
// accept through the duel request marks both sides and starts the HUD's clock, the sailor
// strikes, the player's skills aimed at her land on her, and the duel ends with its result.
// Two players duel over real TCP: the challenge reaches the other's inbox, its accept marks
// both, their hits decide it, and a duellist who leaves ends it.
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

// The PK state in a player's record (its fifth field).
int8_t recordSide(const Bytes& record) {
    BodyReader r(record);
    r.shortv();
    r.byte();
    r.byte();
    r.byte();
    return r.byte();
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
    // Mira's record as the client asks for it (a placeholder met again on the map).
    int8_t miraSide() {
        const auto record = of(world.handle(0, cmd::CHAR_INFO, BodyWriter().shortv(kMira).take()), cmd::CHAR_INFO);
        return record.size() == 1 ? recordSide(record[0].body) : -100;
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
        EXPECT_EQ(miraSide(), 5) << "her record asked for again keeps her side";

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
        EXPECT_EQ(miraSide(), -1) << "and her record says so";
    }
}

// Two players over the world's game port, each on a connection of its own.
using Wire = testsupport::WorldWireClient;

WorldOptions quickWorld() {
    WorldOptions o;
    o.plain = true;
    o.tickMs = 20;
    return o;
}

// Logs in (making the account and its one character when a name is given) and has the harbour
// up; the character's id.
int16_t enter(Wire& c, const std::string& user, const std::string& pass, const std::string& newName = "") {
    if (!newName.empty()) {
        c.send(cmd::REGISTER, BodyWriter().utf(user).utf(pass).take());
        c.await(cmd::REGISTER);
        c.send(cmd::LOGIN, worldbodies::loginBody(user, pass, -1));
        c.await(cmd::LIST_CHAR);
        c.send(cmd::CREATE_CHAR, BodyWriter().utf(newName).byte(2).shortv(1).shortv(1).take());
        c.await(cmd::LIST_CHAR);
    }
    c.send(cmd::LOGIN, worldbodies::loginBody(user, pass, 0));
    const auto sheet = c.await(cmd::MAIN_CHAR_INFO);
    if (sheet.body.size() < 2) return -1;
    c.send(cmd::CHANGE_MAP, worldbodies::mapReadyBody());
    // The map's people come once the world has the map up for this connection.
    if (c.await(cmd::LIST_NPC).body.empty()) return -1;
    return BodyReader(sheet.body).shortv();
}

bool saw(const Wire& c, int8_t command, const std::function<bool(BodyReader&)>& what) {
    for (const auto& f : c.seen()) {
        BodyReader r(f.body);
        if (f.command == command && what(r)) return true;
    }
    return false;
}
bool sawSide(const Wire& c, int16_t id, int8_t side) {
    return saw(c, cmd::PK, [&](BodyReader& r) { return r.shortv() == id && r.byte() == side; });
}
// Reads until what was seen holds (at once when it already does).
bool until(Wire& c, const std::function<bool()>& holds) {
    return holds() || !c.await([&](const Wire::Frame&) { return holds(); }).body.empty();
}
// Waits for the banner's call (message 36).
bool called(Wire& c, int8_t call) {
    const auto f = c.await([&](const Wire::Frame& f) {
        return f.command == cmd::PVP_TYPE && !f.body.empty() && static_cast<int8_t>(f.body[0]) == call;
    });
    return !f.body.empty();
}
// The PK state in that player's record as the other's client asks for it.
int8_t sideInRecord(Wire& c, int16_t id) {
    c.send(cmd::CHAR_INFO, BodyWriter().shortv(id).take());
    const auto record = c.await([&](const Wire::Frame& f) {
        return f.command == cmd::CHAR_INFO && f.body.size() >= 2 && BodyReader(f.body).shortv() == id;
    });
    return record.body.empty() ? -100 : recordSide(record.body);
}
Strike strikeIn(const Wire::Frame& f) { return strikeOf(Outgoing{0, f.command, f.body}); }
// A skill aimed at the player; the world's answer to it, as the attacker's screen sees it.
Strike fire(Wire& c, int16_t skill, int16_t attacker, int16_t target) {
    c.send(cmd::PLAYER_FIRE, BodyWriter().shortv(skill).byte(kind::PLAYER).byte(1).shortv(target).take());
    const auto f = c.await([&](const Wire::Frame& f) {
        return (f.command == cmd::FIRE_NEW || f.command == cmd::PLAYER_FIRE) && strikeIn(f).attacker == attacker;
    });
    return f.body.empty() ? Strike{} : strikeIn(f);
}
bool logged(const WorldServer& server, const std::string& text) {
    return LoopbackGameServer::waitFor(
        [&] {
            for (const auto& l : server.log()) {
                if (l.find(text) != std::string::npos) return true;
            }
            return false;
        },
        60000);
}

TEST(DuelBetweenPlayersTest, AChallengeReachesTheOthersInboxItsAcceptMarksBothAndTheirHitsOrALeaveEndIt) {
    enum class End { Hits, Leave };
    for (End end : {End::Hits, End::Leave}) {
        SCOPED_TRACE(end == End::Hits ? "Mira beats her rival" : "the rival leaves");
        WorldServer server(quickWorld());
        server.world().setRestHeals(false);
        server.world().setMonstersWander(false);
        Wire mira(server.gamePort());
        Wire rival(server.gamePort());
        ASSERT_TRUE(mira.keyed() && rival.keyed());
        const int16_t me = enter(mira, "mira", "seabird7");
        const int16_t other = enter(rival, "reefmate", "coral42", "SongBien");
        ASSERT_EQ(me, kMe);
        ASSERT_GT(other, 0);
        ASSERT_NE(other, me);

        // Before any challenge an accept and a hit on a player are refused.
        rival.send(cmd::FIGHT, BodyWriter().byte(kAccept).shortv(me).byte(1).take());
        ASSERT_TRUE(logged(server, "duel of " + std::to_string(other) + " with 1 refused: no challenge"));
        mira.send(cmd::PLAYER_FIRE, BodyWriter().shortv(1).byte(kind::PLAYER).byte(1).shortv(other).take());
        ASSERT_TRUE(logged(server, "fire of 1 at players refused"));

        // Mira's challenge waits in the rival's inbox: her id, name, no price, the kind.
        mira.send(cmd::FIGHT, BodyWriter().byte(0).shortv(other).byte(1).take());
        const auto challenge = rival.await(cmd::FIGHT);
        ASSERT_FALSE(challenge.body.empty());
        BodyReader ch(challenge.body);
        EXPECT_EQ(ch.byte(), 0);
        EXPECT_EQ(ch.shortv(), me);
        EXPECT_EQ(ch.utf(), "MiraSong");
        EXPECT_EQ(ch.shortv(), 0);
        EXPECT_EQ(ch.byte(), 1);
        EXPECT_TRUE(ch.ok());

        // Accepted from the inbox: each hears the start, both are marked as two sides on both screens.
        rival.send(cmd::FIGHT, BodyWriter().byte(kAccept).shortv(me).byte(1).take());
        for (Wire* c : {&mira, &rival}) {
            ASSERT_TRUE(called(*c, 2)) << "the start";
            EXPECT_TRUE(sawSide(*c, other, 4));
            EXPECT_TRUE(sawSide(*c, me, 5));
            EXPECT_TRUE(saw(*c, cmd::TIME_SHOW, [](BodyReader& r) {
                return r.byte() == 0 && r.shortv() == 90 && r.utf() == "Thách đấu";
            })) << "the duel's clock";
        }
        EXPECT_EQ(sideInRecord(mira, other), 4) << "a record asked for mid-duel keeps the mark";
        EXPECT_EQ(sideInRecord(rival, me), 5);

        // The rival strikes once: Mira's own screen sees her hurt.
        const Strike back = fire(rival, 11, other, me);
        EXPECT_EQ(back.target, me);
        EXPECT_EQ(back.targetKind, kind::PLAYER);
        Character sheet;
        ASSERT_TRUE(server.world().character(me, sheet));
        EXPECT_GT(back.hpAfter, 0);
        EXPECT_LT(back.hpAfter, sheet.maxHp);
        mira.forget();
        if (end == End::Hits) {
            Strike last;
            for (int i = 0; i < 60 && last.hpAfter != 1; ++i) {
                last = fire(mira, 1, me, other);
                ASSERT_EQ(last.target, other) << "each hit lands on the rival";
            }
            EXPECT_EQ(last.hpAfter, 1) << "the loser keeps the last hit point";
            EXPECT_TRUE(called(mira, 3)) << "Mira won";
            EXPECT_TRUE(called(rival, 4)) << "the rival lost";
        } else {
            rival.close();
            EXPECT_TRUE(logged(server, "duel of " + std::to_string(other) + " with MiraSong over: left"));
        }
        const auto clockStopped = [&] {
            return saw(mira, cmd::TIME_SHOW, [](BodyReader& r) { return r.byte() == 0 && r.shortv() == 0; });
        };
        EXPECT_TRUE(until(mira, clockStopped)) << "the clock stops";
        EXPECT_TRUE(sawSide(mira, me, -1) && sawSide(mira, other, -1)) << "the marks go";
        if (end == End::Leave) {
            EXPECT_TRUE(until(mira, [&] {
                return saw(mira, cmd::NOTIFY_SERVER, [](BodyReader& r) {
                    r.byte();
                    return r.utf() == "SongBien đã rời trận đấu.";
                });
            })) << "Mira hears why";
        }
        ASSERT_TRUE(server.world().character(me, sheet));
        EXPECT_EQ(sheet.hp, sheet.maxHp) << "healed after the duel";
        if (end == End::Hits) {
            ASSERT_TRUE(server.world().character(other, sheet));
            EXPECT_EQ(sheet.hp, sheet.maxHp);
            EXPECT_EQ(sideInRecord(mira, other), -1);
        }
    }
}

}  // namespace
