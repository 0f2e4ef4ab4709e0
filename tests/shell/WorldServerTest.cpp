#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ClientRun.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/transport/Hostile.h"
#include "worldserver/transport/LogFolder.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/RequestTable.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldMessages.h"

// The world's rules without a client: requests in, frames out.
namespace {

using namespace worldserver;

Bytes loginBody(int type, const std::string& user, const std::string& pass, int character = -1) {
    BodyWriter w;
    w.byte(type).utf(user).utf(pass).byte(2).utf("1.2.9").byte(1).byte(character).utf("").utf("test");
    return w.take();
}

// Where a player beside a gate reports himself on the path: the ground maps are walled five
// cells deep at both ends.
constexpr int16_t kLeftGateSide = 5 * 24, kRightGateSide = 35 * 24 - 4;

class WorldServerTest : public ::testing::Test {
protected:
    WorldServerTest() : world(makeContent(), 7, pictures) {}

    std::vector<Outgoing> ask(int8_t command, const Bytes& body = {}, int connection = 0) {
        return world.handle(connection, command, body);
    }
    static std::vector<int8_t> commands(const std::vector<Outgoing>& out, int connection = -1) {
        std::vector<int8_t> c;
        for (const auto& o : out) {
            if (connection < 0 || o.connection == connection) c.push_back(o.command);
        }
        return c;
    }
    static std::optional<Outgoing> first(const std::vector<Outgoing>& out, int8_t command, int connection = -1) {
        for (const auto& o : out) {
            if (o.command == command && (connection < 0 || o.connection == connection)) return o;
        }
        return std::nullopt;
    }
    // Ticks until a frame of this command goes out; what went out in that tick.
    std::vector<Outgoing> tickUntil(int8_t command, int limit) {
        for (int i = 0; i < limit; ++i) {
            auto out = world.tick();
            if (first(out, command)) return out;
        }
        return {};
    }
    // The known account, in the game on the harbour with its map loaded.
    int16_t enter(int connection = 0) {
        auto out = ask(cmd::LOGIN, loginBody(0, "mira", "seabird7", 0), connection);
        EXPECT_TRUE(first(out, cmd::MAIN_CHAR_INFO));
        ask(cmd::CHANGE_MAP, BodyWriter().shortv(1).byte(0).take(), connection);
        return world.characterOf(connection);
    }
    // A report at (x, y): at a gate the world only offers the link; the client's word takes it.
    std::vector<Outgoing> throughGate(int16_t x, int16_t y) {
        const auto offered = ask(cmd::OBJ_MOVE, BodyWriter().shortv(x).shortv(y).take());
        EXPECT_TRUE(first(offered, cmd::OK_CHANGE_MAP_LINK)) << "no link offered at " << x << "," << y;
        EXPECT_FALSE(first(offered, cmd::CHANGE_MAP)) << "moved without the client's word";
        return ask(cmd::OK_CHANGE_MAP_LINK);
    }
    bool gateOffered(int16_t x, int16_t y) {
        return first(ask(cmd::OBJ_MOVE, BodyWriter().shortv(x).shortv(y).take()), cmd::OK_CHANGE_MAP_LINK).has_value();
    }

    Pictures pictures;
    World world;
};

TEST_F(WorldServerTest, TypedAccountsLogInAndWrongOnesAreRefusedAlike) {
    struct Case {
        const char* user;
        const char* pass;
        std::vector<int8_t> answer;
    } cases[] = {
        {"mira", "seabird7", {cmd::LOGIN, cmd::LIST_CHAR}},
        {"mira", "seabird8", {cmd::DIALOG_SERVER}},
        {"mira", "", {cmd::DIALOG_SERVER}},
        {"Mira", "seabird7", {cmd::DIALOG_SERVER}},
        {"nobody", "seabird7", {cmd::DIALOG_SERVER}},
    };
    int connection = 0;
    for (const Case& c : cases) {
        auto out = ask(cmd::LOGIN, loginBody(0, c.user, c.pass), ++connection);
        EXPECT_EQ(commands(out), c.answer) << c.user << " / " << c.pass;
        if (auto refusal = first(out, cmd::DIALOG_SERVER)) {
            const std::string body(refusal->body.begin(), refusal->body.end());
            EXPECT_NE(body.find(World::kWrongLogin), std::string::npos);
        }
    }
    // A cut login request is not answered.
    Bytes cut = loginBody(0, "mira", "seabird7");
    cut.resize(cut.size() - 20);
    EXPECT_TRUE(ask(cmd::LOGIN, cut, 99).empty());
}

TEST_F(WorldServerTest, QuickPlayIssuesATokenThatLogsTheSameAccountInAgain) {
    auto out = ask(cmd::LOGIN, loginBody(1, "", ""));
    ASSERT_EQ(commands(out), (std::vector<int8_t>{cmd::FRIST_LOGIN, cmd::LOGIN, cmd::LIST_CHAR}));
    BodyReader token(out[0].body);
    const std::string issued = token.utf();
    ASSERT_TRUE(token.ok());
    EXPECT_EQ(issued.rfind("QP-", 0), 0u);
    EXPECT_EQ(out[2].body, Bytes{0}) << "a new account has no characters";

    // A character on the quick account, then the token alone finds it again.
    ask(cmd::CREATE_CHAR, BodyWriter().utf("Sóng_Bạc").byte(1).shortv(2).shortv(3).take());
    auto again = ask(cmd::LOGIN, loginBody(1, issued, ""), 1);
    ASSERT_EQ(commands(again), (std::vector<int8_t>{cmd::LOGIN, cmd::LIST_CHAR}));
    EXPECT_EQ(again[1].body.front(), 1);
    // Another token is another new account.
    auto other = ask(cmd::LOGIN, loginBody(1, "QP-unknown", ""), 2);
    EXPECT_EQ(commands(other).front(), cmd::FRIST_LOGIN);
}

TEST_F(WorldServerTest, CharactersAreCreatedCheckedDeletedRestoredAndChosen) {
    ask(cmd::LOGIN, loginBody(0, "mira", "seabird7"));
    struct Case {
        const char* name;
        int8_t answer;
    } cases[] = {
        {"Tomas_Lưới", cmd::LIST_CHAR},      {"MiraSong", cmd::DIALOG_SERVER}, {"ab", cmd::DIALOG_SERVER},
        {"có dấu cách", cmd::DIALOG_SERVER}, {"Bến_Sỏi_9", cmd::LIST_CHAR},    {"Thừa_Ra", cmd::DIALOG_SERVER},
    };
    for (const Case& c : cases) {
        auto out = ask(cmd::CREATE_CHAR, BodyWriter().utf(c.name).byte(0).shortv(1).shortv(1).take());
        EXPECT_EQ(commands(out), std::vector<int8_t>{c.answer}) << c.name;
    }
    auto list = ask(cmd::LOGIN, loginBody(0, "mira", "seabird7"));
    ASSERT_TRUE(first(list, cmd::LIST_CHAR));
    EXPECT_EQ(first(list, cmd::LIST_CHAR)->body.front(), 3) << "three characters, no more";

    // Deletion pending: the list says so, the character cannot be chosen, type 1 takes it back.
    auto del = ask(cmd::DEL_CHAR, BodyWriter().byte(0).shortv(1).take());
    ASSERT_EQ(commands(del), std::vector<int8_t>{cmd::DEL_CHAR});
    EXPECT_EQ(del[0].body, (Bytes{0, 1, CHAR_DEL, 0, 0, 0x05, 0xA0}));
    EXPECT_EQ(commands(ask(cmd::SELECT_CHAR, BodyWriter().shortv(1).byte(1).shortv(1).take())),
              std::vector<int8_t>{cmd::DIALOG_SERVER});
    EXPECT_EQ(ask(cmd::DEL_CHAR, BodyWriter().byte(1).shortv(1).take())[0].body, (Bytes{0, 1, CHAR_NORMAL}));
    // Someone else's character id changes nothing.
    EXPECT_TRUE(ask(cmd::DEL_CHAR, BodyWriter().byte(0).shortv(77).take()).empty());

    auto in = ask(cmd::SELECT_CHAR, BodyWriter().shortv(1).byte(1).shortv(1).take());
    EXPECT_EQ(commands(in), (std::vector<int8_t>{cmd::MAIN_CHAR_INFO, cmd::CHANGE_MAP}));
    EXPECT_EQ(world.characterOf(0), 1);
}

TEST_F(WorldServerTest, TheMapArrivesWhole) {
    auto out = ask(cmd::LOGIN, loginBody(0, "mira", "seabird7", 0));
    auto change = first(out, cmd::CHANGE_MAP);
    ASSERT_TRUE(change);
    BodyReader r(change->body);
    EXPECT_EQ(r.shortv(), 1);
    r.byte();
    r.byte();
    const int16_t x = r.shortv();
    const int16_t y = r.shortv();
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
    for (int i = 0; i < 4; ++i) EXPECT_GT(r.intv(), 0);
    EXPECT_EQ(r.byte(), 1) << "online";
    EXPECT_EQ(r.byte(), 0) << "an ordinary map";
    const int32_t tiles = r.intv();
    const int8_t w = r.byte();
    const int8_t h = r.byte();
    EXPECT_EQ(tiles, 3 + w * h);
    r.byte();
    // The ends of every land row are cliffs (blocked from 30 on), so nobody stands on the edge.
    for (int i = 0; i < w * h; ++i) {
        const int cell = static_cast<uint8_t>(r.byte());
        if (i % w == 0 || i % w == w - 1) {
            EXPECT_GE(cell, 30) << "row " << i / w;
        }
        // The top cliff and the two rows at its foot are blocked: a body standing there would
        // be drawn on the cliff.
        if (i / w < 4) {
            EXPECT_GE(cell, 30) << "column " << i % w << " row " << i / w;
        }
    }
    EXPECT_EQ(r.intv(), 4) << "an item blob of two empty counts";
    r.shortv();
    r.shortv();
    const int8_t gates = r.byte();
    ASSERT_EQ(gates, 1);
    EXPECT_EQ(r.utf(), "Rừng Tre Gió");
    const int16_t gx = r.shortv();
    EXPECT_GT(gx, (w - 5) * 24) << "a right-hand gate";
    r.shortv();
    r.byte();
    r.shortv();
    EXPECT_EQ(r.byte(), -1) << "no weather";
    r.byte();
    r.byte();
    EXPECT_EQ(r.utf(), "Bến Sỏi");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

// The HUD's pad covers the window's left 104 logical pixels and its skill buttons the right
// 102, and the camera is held on the map, so a player within those of a map's end stands under
// them at every window size. Every ground map keeps its ground clear of both (a body is 24 px
// wide), its gates (left ones up to x 114, right ones from the width less 114) in the world's
// 48-px reach of the path beside them, its arrivals on the ground and out of every gate's
// reach, and its dwellers inside its walls.
TEST(WorldContentTest, TheGroundMapsKeepThePlayerClearOfThePadAndTheButtons) {
    constexpr int kPad = 104, kButtons = 102, kHalfBody = 12, kReach = 48, kPathY = 12 * 24;
    const WorldContent content = makeContent();
    auto mapOf = [&](int16_t id) -> const MapDef* {
        for (const MapDef& m : content.maps) {
            if (m.id == id) return &m;
        }
        return nullptr;
    };
    auto walkable = [](const MapDef& m, int x, int y) {
        if (x < 0 || y < 0 || x >= m.width * 24 || y >= m.height * 24) return false;
        return m.cells[static_cast<size_t>((y / 24) * m.width + x / 24)] < 20;
    };
    auto near = [](int x, int y, const Gate& g) {
        return (x - g.x) * (x - g.x) + (y - g.y) * (y - g.y) <= kReach * kReach;
    };
    for (const int16_t id : {int16_t{1}, int16_t{2}, int16_t{3}, kCave, kArena}) {
        const MapDef* m = mapOf(id);
        ASSERT_NE(m, nullptr) << id;
        const int right = m->width * 24;
        // The ground's westmost and eastmost points.
        int west = right, east = -1;
        for (int x = 0; x < right; ++x) {
            for (int y = 0; y < m->height * 24; y += 24) {
                if (walkable(*m, x, y)) west = std::min(west, x), east = std::max(east, x);
            }
        }
        EXPECT_GE(west - kHalfBody, kPad) << "map " << id << ": under the pad at x " << west;
        EXPECT_LE(east + kHalfBody, right - kButtons) << "map " << id << ": under the buttons at x " << east;
        for (const Gate& g : m->gates) {
            EXPECT_TRUE(g.x <= 114 || g.x >= right - 114) << "map " << id << " gate at " << g.x;
            bool reached = false;
            for (int x = g.x - kReach; x <= g.x + kReach; ++x)
                reached = reached || (walkable(*m, x, kPathY) && near(x, kPathY, g));
            EXPECT_TRUE(reached) << "map " << id << " gate at " << g.x << " out of reach of the path";
            const MapDef* to = mapOf(g.toMap);
            ASSERT_NE(to, nullptr);
            EXPECT_TRUE(walkable(*to, g.toX, g.toY)) << "arrival on map " << g.toMap << " at " << g.toX;
            for (const Gate& back : to->gates) {
                EXPECT_FALSE(near(g.toX, g.toY, back)) << "arrival on map " << g.toMap << " at a gate";
            }
        }
        std::vector<int> xs;
        for (const NpcDef& n : m->npcs) xs.push_back(n.x);
        for (const Monster& n : m->monsters) xs.push_back(n.homeX);
        for (const Bot& b : m->bots) {
            for (const auto& p : b.route) xs.push_back(p.first);
        }
        for (const int x : xs) EXPECT_TRUE(walkable(*m, x, kPathY)) << "map " << id << " dweller in the wall at " << x;
    }
}

TEST_F(WorldServerTest, AConfirmedMapShowsItsDwellersAndAGateLeadsOn) {
    auto out = ask(cmd::LOGIN, loginBody(0, "mira", "seabird7", 0));
    auto confirmed = ask(cmd::CHANGE_MAP, BodyWriter().shortv(1).byte(0).take());
    const auto c = commands(confirmed);
    EXPECT_EQ(c.front(), cmd::LIST_NPC);
    EXPECT_EQ(std::count(c.begin(), c.end(), cmd::MONSTER_INFO), 3);
    auto moves = first(confirmed, cmd::OBJ_MOVE);
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->body.size(), 2u * 7u) << "the two scripted players of the harbour";
    // A scripted player's record on request.
    auto info = ask(cmd::CHAR_INFO, BodyWriter().shortv(901).take());
    EXPECT_EQ(commands(info), (std::vector<int8_t>{cmd::CHAR_INFO, cmd::CHAR_WEARING}));

    // Through the harbour's gate to the forest, and the position is the forest's.
    auto through = throughGate(kRightGateSide, 12 * 24);
    auto change = first(through, cmd::CHANGE_MAP);
    ASSERT_TRUE(change);
    BodyReader r(change->body);
    EXPECT_EQ(r.shortv(), 2);
    Character now;
    ASSERT_TRUE(world.character(1, now));
    EXPECT_EQ(now.mapId, 2);
    EXPECT_GE(now.x, kLeftGateSide) << "off the west wall";
    EXPECT_LT(now.x, 8 * 24);
    // Positions are kept inside the map.
    ask(cmd::CHANGE_MAP, BodyWriter().shortv(2).byte(0).take());
    ask(cmd::OBJ_MOVE, BodyWriter().shortv(-500).shortv(30000).take());
    ASSERT_TRUE(world.character(1, now));
    EXPECT_EQ(now.x, 0);
    EXPECT_EQ(now.y, 20 * 24);
}

// Through a gate and on: the arrival point lies out of the gate back's reach, so a player who
// keeps walking the way it came through does not bounce straight back.
TEST_F(WorldServerTest, AnArrivalThroughAGateDoesNotLeadStraightBack) {
    enter();
    auto through = throughGate(kRightGateSide, 12 * 24);
    ASSERT_TRUE(first(through, cmd::CHANGE_MAP));
    ask(cmd::CHANGE_MAP, BodyWriter().shortv(2).byte(0).take());
    Character arrived;
    ASSERT_TRUE(world.character(1, arrived));
    ASSERT_EQ(arrived.mapId, 2);
    for (int step = 0; step < 5; ++step) {
        const int16_t x = static_cast<int16_t>(arrived.x + step * 8);
        EXPECT_FALSE(gateOffered(x, arrived.y)) << "bounced back at x " << x;
    }
    // And back the other way: from the forest's left gate to the harbour's right side.
    auto back = throughGate(kLeftGateSide, 12 * 24);
    ASSERT_TRUE(first(back, cmd::CHANGE_MAP));
    ask(cmd::CHANGE_MAP, BodyWriter().shortv(1).byte(0).take());
    ASSERT_TRUE(world.character(1, arrived));
    ASSERT_EQ(arrived.mapId, 1);
    EXPECT_FALSE(gateOffered(static_cast<int16_t>(arrived.x - 8), arrived.y));
}

// A gate is taken only on the client's word, and only by a character still in the gate's reach:
// a client that was fighting or walking on when the link came says nothing, and a word sent
// from elsewhere moves nobody.
TEST_F(WorldServerTest, AGateIsTakenOnlyOnTheClientsWordAtTheGate) {
    enter();
    const auto offered = ask(cmd::OBJ_MOVE, BodyWriter().shortv(kRightGateSide).shortv(12 * 24).take());
    ASSERT_TRUE(first(offered, cmd::OK_CHANGE_MAP_LINK));
    EXPECT_FALSE(first(offered, cmd::CHANGE_MAP));
    // The fight went on: the next report is away from the gate, then the word comes late.
    ask(cmd::OBJ_MOVE, BodyWriter().shortv(30 * 24).shortv(12 * 24).take());
    EXPECT_FALSE(first(ask(cmd::OK_CHANGE_MAP_LINK), cmd::CHANGE_MAP));
    Character c;
    ASSERT_TRUE(world.character(1, c));
    EXPECT_EQ(c.mapId, 1);
    // Away from every gate, neither a report nor a word leads anywhere.
    EXPECT_FALSE(gateOffered(20 * 24, 12 * 24));
    EXPECT_FALSE(first(ask(cmd::OK_CHANGE_MAP_LINK), cmd::CHANGE_MAP));
    // Back at the gate and standing, the word takes the character through.
    EXPECT_TRUE(first(throughGate(kRightGateSide, 12 * 24), cmd::CHANGE_MAP));
    ASSERT_TRUE(world.character(1, c));
    EXPECT_EQ(c.mapId, 2);
}

TEST_F(WorldServerTest, MonstersFightBackKillAndAreKilledDropAndRevive) {
    const int16_t me = enter();
    ASSERT_EQ(me, 1);
    const Bytes hitCrab = BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(101).take();
    auto hit = ask(cmd::PLAYER_FIRE, hitCrab);
    auto fire = first(hit, cmd::PLAYER_FIRE);
    ASSERT_TRUE(fire);
    BodyReader r(fire->body);
    EXPECT_EQ(r.shortv(), me);
    EXPECT_EQ(r.byte(), kind::PLAYER);
    r.intv();
    r.intv();
    r.shortv();
    EXPECT_EQ(r.byte(), 1);
    EXPECT_EQ(r.shortv(), 101);
    EXPECT_EQ(r.byte(), kind::MONSTER);
    const int32_t shown = r.intv();
    EXPECT_EQ(r.intv(), 60 - shown);

    // The crab fights back until the character falls.
    auto strike = tickUntil(cmd::PLAYER_FIRE, 100);
    ASSERT_TRUE(first(strike, cmd::PLAYER_FIRE)) << "the crab strikes back";
    EXPECT_EQ(BodyReader(first(strike, cmd::PLAYER_FIRE)->body).shortv(), 101);
    auto death = tickUntil(cmd::PLAYER_DIE, 3000);
    ASSERT_TRUE(first(death, cmd::PLAYER_DIE));
    Character dead;
    ASSERT_TRUE(world.character(me, dead));
    EXPECT_EQ(dead.hp, 0);
    EXPECT_TRUE(ask(cmd::PLAYER_FIRE, hitCrab).empty()) << "the dead do not fight";
    EXPECT_TRUE(first(ask(cmd::PLAYER_REVICE, Bytes{1}), cmd::PLAYER_REVICE));
    EXPECT_TRUE(ask(cmd::PLAYER_REVICE, Bytes{1}).empty()) << "only the dead revive";

    // Then the crab goes down: experience and a drop for the killer.
    std::vector<Outgoing> last;
    for (int i = 0; i < 10 && !first(last, cmd::ITEM_DROP); ++i) last = ask(cmd::PLAYER_FIRE, hitCrab);
    ASSERT_TRUE(first(last, cmd::UPDATE_XP));
    auto drop = first(last, cmd::ITEM_DROP);
    ASSERT_TRUE(drop);
    BodyReader d(drop->body);
    EXPECT_EQ(d.byte(), 1);
    const int16_t dropId = d.shortv();
    const int8_t category = d.byte();
    Character after;
    ASSERT_TRUE(world.character(me, after));
    EXPECT_GT(after.xp + after.level, dead.xp + dead.level);
    EXPECT_TRUE(ask(cmd::PLAYER_FIRE, hitCrab).empty()) << "a dead crab takes no hits";
    EXPECT_TRUE(ask(cmd::MONSTER_INFO, BodyWriter().shortv(101).take()).empty());
    auto pick = ask(cmd::GET_ITEM_MAP, BodyWriter().shortv(dropId).byte(category).take());
    EXPECT_EQ(commands(pick), (std::vector<int8_t>{cmd::GET_ITEM_MAP, cmd::NOTIFY_SERVER}));
    EXPECT_TRUE(ask(cmd::GET_ITEM_MAP, BodyWriter().shortv(dropId).byte(category).take()).empty()) << "picked once";

    auto back = tickUntil(cmd::MONSTER_INFO, 200);
    auto revived = first(back, cmd::MONSTER_INFO);
    ASSERT_TRUE(revived);
    EXPECT_EQ(BodyReader(revived->body).shortv(), 101);
}

// A notice band line's text; empty when the frame is not one.
std::string noticeText(const std::optional<Outgoing>& o) {
    if (!o || o->command != cmd::NOTIFY_SERVER) return {};
    BodyReader r(o->body);
    r.byte();
    return r.utf();
}

// A monster that fights back closes in to its prey's side, on its row, and strikes from there,
// wherever the prey stands: from above or below it, it would be drawn over the prey or under it.
TEST_F(WorldServerTest, AMonsterStrikesFromItsPreysSideOnItsRow) {
    const int16_t me = enter();
    world.setRestHeals(false);
    // Where the character stands from the crab, and on which side of it the crab strikes.
    struct Case {
        const char* name;
        int dx, dy;
        int side;
    };
    const Case cases[] = {
        {"right above it", 0, -20, 1},
        {"right below it", 0, 24, 1},
        {"to its left, a little higher", -48, -12, 1},
        {"to its right and below", 30, 30, -1},
    };
    int crabX = 22 * 24, crabY = 12 * 24;
    bool hit = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int x = crabX + c.dx, y = crabY + c.dy;
        ask(cmd::OBJ_MOVE, BodyWriter().shortv(static_cast<int16_t>(x)).shortv(static_cast<int16_t>(y)).take());
        if (!hit) ask(cmd::PLAYER_FIRE, BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(101).take());
        hit = true;
        bool struck = false;
        for (int i = 0; i < 200 && !struck; ++i) {
            for (const auto& o : world.tick()) {
                BodyReader r(o.body);
                while (o.command == cmd::OBJ_MOVE && r.remaining() >= 7) {
                    const int8_t k = r.byte();
                    const int16_t id = r.shortv();
                    const int16_t mx = r.shortv(), my = r.shortv();
                    if (k == kind::MONSTER && id == 101) crabX = mx, crabY = my;
                }
                struck = struck || (o.command == cmd::PLAYER_FIRE && BodyReader(o.body).shortv() == 101);
            }
        }
        ASSERT_TRUE(struck) << "the crab strikes";
        EXPECT_LE(std::abs(crabY - y), 6) << "on the character's row: " << crabX << "," << crabY;
        EXPECT_GE((crabX - x) * c.side, 30) << "beside the character: " << crabX << "," << crabY;
    }
    Character after;
    ASSERT_TRUE(world.character(me, after));
    EXPECT_GT(after.hp, 0);
}

// The fallen hear who felled them and what each way back costs, the HUD counts down the time to
// choose, and the killer leaves the grave; getting up here costs gold and shields, going home is
// free and comes by itself when the time is up.
TEST_F(WorldServerTest, TheFallenAreToldTheWaysBackAndEachIsAnswered) {
    const int16_t me = enter();
    world.setRestHeals(false);
    ASSERT_TRUE(world.setHitPoints(me, 1));
    ask(cmd::PLAYER_FIRE, BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(101).take());
    auto death = tickUntil(cmd::PLAYER_DIE, 600);
    ASSERT_TRUE(first(death, cmd::PLAYER_DIE));

    auto countdown = first(death, cmd::TIME_SHOW, 0);
    ASSERT_TRUE(countdown);
    BodyReader c(countdown->body);
    EXPECT_EQ(c.byte(), 3) << "the revive countdown";
    EXPECT_EQ(c.shortv(), 30);
    EXPECT_EQ(c.utf(), "Về làng");
    const std::string told = noticeText(first(death, cmd::NOTIFY_SERVER, 0));
    EXPECT_NE(told.find("Cua Cát"), std::string::npos) << told;
    EXPECT_NE(told.find("Hồi sinh tại chỗ: 50 vàng"), std::string::npos) << told;
    EXPECT_NE(told.find("Về làng: miễn phí"), std::string::npos) << told;
    bool walksOff = false;
    for (const auto& o : death) {
        BodyReader h(o.body);
        while (o.command == cmd::OBJ_MOVE && h.remaining() >= 7) {
            const int8_t k = h.byte();
            const int16_t id = h.shortv();
            h.shortv(), h.shortv();
            walksOff = walksOff || (k == kind::MONSTER && id == 101);
        }
    }
    EXPECT_TRUE(walksOff) << "the crab walks off the grave";

    // Here, with the gold: the revive, the shield and the word, 50 gold paid.
    Character before;
    ASSERT_TRUE(world.character(me, before));
    const auto here = ask(cmd::PLAYER_REVICE, Bytes{1});
    ASSERT_TRUE(first(here, cmd::PLAYER_REVICE));
    auto shield = first(here, cmd::AUTO_REVICE, 0);
    ASSERT_TRUE(shield);
    BodyReader p(shield->body);
    EXPECT_EQ(p.byte(), 1);
    EXPECT_EQ(p.shortv(), me);
    EXPECT_EQ(p.byte(), kind::PLAYER);
    EXPECT_EQ(p.intv(), 5);
    EXPECT_EQ(noticeText(first(here, cmd::NOTIFY_SERVER, 0)), "Đã hồi sinh tại chỗ, trả 50 vàng. Được bảo vệ 5 giây.");
    Character after;
    ASSERT_TRUE(world.character(me, after));
    EXPECT_EQ(before.gold - after.gold, 50);

    // Fallen again without the gold: here is refused; the time runs out and brings the
    // character home, free.
    ASSERT_TRUE(world.setHitPoints(me, 1));
    ASSERT_TRUE(world.setGold(me, 20));
    ask(cmd::PLAYER_FIRE, BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(101).take());
    ASSERT_TRUE(first(tickUntil(cmd::PLAYER_DIE, 600), cmd::PLAYER_DIE));
    EXPECT_EQ(commands(ask(cmd::PLAYER_REVICE, Bytes{1})), std::vector<int8_t>{cmd::DIALOG_SERVER});
    std::vector<Outgoing> later;
    int ticks = 0;
    while (!first(later, cmd::PLAYER_REVICE) && ticks < 400) later = world.tick(), ++ticks;
    ASSERT_TRUE(first(later, cmd::PLAYER_REVICE)) << "brought home when the time is up";
    EXPECT_GE(ticks, 290);
    EXPECT_TRUE(first(later, cmd::CHANGE_MAP));
    EXPECT_EQ(noticeText(first(later, cmd::NOTIFY_SERVER, 0)), "Bạn đã về làng hồi phục.");
    ASSERT_TRUE(world.character(me, after));
    EXPECT_EQ(after.gold, 20);
    EXPECT_GT(after.hp, 0);
}

TEST_F(WorldServerTest, ScriptedPlayersWalkAndTalkAndAnotherClientSeesTheFirst) {
    const int16_t me = enter(0);
    auto walk = tickUntil(cmd::OBJ_MOVE, 20);
    ASSERT_TRUE(first(walk, cmd::OBJ_MOVE));
    auto chat = tickUntil(cmd::CHAT_POPUP, 600);
    auto line = first(chat, cmd::CHAT_POPUP);
    ASSERT_TRUE(line);
    BodyReader r(line->body);
    EXPECT_GE(r.shortv(), 901);
    EXPECT_EQ(r.byte(), kind::PLAYER);
    EXPECT_FALSE(r.utf().empty());

    // A second client with a quick-play character on the same map.
    ask(cmd::LOGIN, loginBody(1, "", ""), 5);
    ask(cmd::CREATE_CHAR, BodyWriter().utf("Hạt_Cát").byte(2).shortv(1).shortv(1).take(), 5);
    ask(cmd::SELECT_CHAR, BodyWriter().shortv(2).byte(1).shortv(2).take(), 5);
    auto seen = ask(cmd::CHANGE_MAP, BodyWriter().shortv(1).byte(0).take(), 5);
    ASSERT_TRUE(first(seen, cmd::OBJ_MOVE, 0)) << "the first client sees the newcomer";
    ASSERT_TRUE(first(seen, cmd::OBJ_MOVE, 5));
    EXPECT_EQ(first(seen, cmd::OBJ_MOVE, 5)->body.size(), 3u * 7u) << "two scripted players and the first client";
    auto said = ask(cmd::CHAT_POPUP, BodyWriter().utf("Chào Tomas").take(), 5);
    EXPECT_TRUE(first(said, cmd::CHAT_POPUP, 0));
    EXPECT_TRUE(first(said, cmd::CHAT_POPUP, 5)) << "Tomas answers";
    auto gone = world.disconnected(5);
    ASSERT_TRUE(first(gone, cmd::REMOVE_CHAR, 0));
    (void)me;
}

TEST_F(WorldServerTest, NpcsTalkThroughTheirMenus) {
    enter();
    auto menu = ask(cmd::SHOP_NPC, BodyWriter().shortv(1).take());
    ASSERT_EQ(commands(menu), std::vector<int8_t>{cmd::DYNAMIC_MENU});
    BodyReader r(menu[0].body);
    EXPECT_EQ(r.byte(), 2);
    EXPECT_EQ(r.shortv(), 1);
    r.byte();
    EXPECT_EQ(r.utf(), "Bà Lụa");
    EXPECT_EQ(r.byte(), 3);
    struct Case {
        int choice;
        bool answered;
    } cases[] = {{0, true}, {2, true}, {3, false}, {-1, false}};
    for (const Case& c : cases) {
        auto out = ask(cmd::DYNAMIC_MENU, BodyWriter().shortv(1).byte(1).byte(c.choice).take());
        EXPECT_EQ(!out.empty(), c.answered) << c.choice;
        if (!out.empty()) {
            EXPECT_EQ(out[0].command, cmd::NEW_DIALOG);
        }
    }
    EXPECT_TRUE(ask(cmd::SHOP_NPC, BodyWriter().shortv(3).take()).empty()) << "that NPC stands on another map";
}

TEST_F(WorldServerTest, TablesCarryTheirEntriesAndVersion) {
    auto versions = ask(cmd::CHECK_DATA_VERSION);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].body.size(), 20u);
    auto monsters = ask(cmd::GET_DATA, Bytes{15});
    ASSERT_EQ(monsters.size(), 1u);
    BodyReader r(monsters[0].body);
    EXPECT_EQ(r.byte(), 15);
    const int16_t n = r.shortv();
    const auto kinds = makeContent().monsterTemplates;
    ASSERT_EQ(n, static_cast<int16_t>(kinds.size()));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(r.shortv(), kinds[static_cast<size_t>(i)].id);
        EXPECT_FALSE(r.utf().empty());
        r.shortv();
        r.shortv();
        EXPECT_GT(r.intv(), 0);
        r.byte();
        EXPECT_EQ(r.byte(), 0) << "drawn from a strip";
        r.byte();
        r.shortv();
    }
    EXPECT_EQ(r.shortv(), 2) << "the version ends the table";
    EXPECT_EQ(r.remaining(), 0u);
    auto names = ask(cmd::GET_DATA, Bytes{6});
    ASSERT_EQ(names.size(), 1u);
    BodyReader m(names[0].body);
    m.byte();
    // Indexed by map id, up to the last showcase map.
    int16_t top = 0;
    for (const auto& map : makeContent().maps) top = std::max(top, map.id);
    ASSERT_EQ(m.shortv(), top + 1);
    m.utf();
    EXPECT_EQ(m.utf(), "Bến Sỏi");
    auto one = ask(cmd::CMD_GET_TEMPLATE, BodyWriter().byte(1).shortv(2).take());
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].body, BodyWriter()
                               .byte(1)
                               .bytes(msg::monsterTemplate(makeContent().monsterTemplates[1], Language::Vietnamese))
                               .take());
    EXPECT_TRUE(ask(cmd::CMD_GET_TEMPLATE, BodyWriter().byte(1).shortv(99).take()).empty());
    EXPECT_TRUE(ask(cmd::GET_DATA, Bytes{}).empty());
    EXPECT_TRUE(ask(cmd::GET_DATA, Bytes{3}).empty()) << "skills belong to a character in the game";
    enter();
    auto skills = ask(cmd::GET_DATA, Bytes{3});
    ASSERT_EQ(skills.size(), 1u);
    BodyReader s(skills[0].body);
    EXPECT_EQ(s.byte(), 3);
    // The class's three land skills and its sea skill; the first two learned.
    const int8_t count = s.byte();
    ASSERT_EQ(count, 4);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(s.shortv(), i + 1) << "the index on the server: the skill's id";
        EXPECT_EQ(s.shortv(), i + 1);
        s.shortv();
        EXPECT_EQ(s.byte(), i == 3 ? 4 : 1) << "active, the last at sea";
        s.byte();
        EXPECT_FALSE(s.utf().empty());
        s.shortv();
        EXPECT_GT(s.shortv(), 0) << "range";
        EXPECT_GE(s.byte(), 1) << "targets";
        s.shortv();
        EXPECT_GT(s.intv(), 0) << "damage";
        s.shortv();
        EXPECT_GT(s.intv(), 0) << "cool-down";
        s.byte();
        s.utf();
        EXPECT_EQ(s.byte(), i < 2 ? 1 : -1) << "learned";
        s.shortv();
        for (int k = 0; k < 5; ++k) EXPECT_EQ(s.byte(), 0);
    }
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(s.remaining(), 0u);
}

TEST_F(WorldServerTest, AFreshCharactersHotkeysHoldItsFirstSkillUntilItStoresItsOwn) {
    const auto askSetting = [&](int id) { return ask(cmd::SAVE_RMS, BodyWriter().byte(0).byte(id).take()); };
    EXPECT_TRUE(askSetting(0).empty()) << "no character in the game yet";
    enter();
    auto fresh = askSetting(0);
    ASSERT_EQ(fresh.size(), 1u);
    BodyReader r(fresh[0].body);
    EXPECT_EQ(r.byte(), 0);
    const int16_t n = r.shortv();
    EXPECT_EQ(n, 14) << "two bars of six slots";
    EXPECT_EQ(r.byte(), 1) << "a skill in the first slot";
    const int16_t skill = r.shortv();
    for (int i = 1; i < 12; ++i) EXPECT_EQ(r.byte(), -1) << "slot " << i << " empty";
    EXPECT_EQ(r.remaining(), 0u);
    // The skill is the first of the character's list.
    auto skills = ask(cmd::GET_DATA, Bytes{3});
    ASSERT_EQ(skills.size(), 1u);
    BodyReader list(skills[0].body);
    list.byte();
    list.byte();
    list.shortv();
    EXPECT_EQ(list.shortv(), skill);
    // Other settings stay unanswered until stored; a stored bar wins over the default.
    EXPECT_TRUE(askSetting(5).empty());
    ask(cmd::SAVE_RMS, BodyWriter().byte(1).byte(0).shortv(2).byte(-1).byte(-1).take());
    auto stored = askSetting(0);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].body, msg::saveRms(0, Bytes{0xFF, 0xFF}));
}

// Left alone, a hurt character heals a little every second; a potion dropped by a crab heals
// at once when picked up; a character under attack does not heal.
TEST_F(WorldServerTest, HitPointsComeBackAtRestAndFromPotions) {
    const int16_t me = enter();
    ASSERT_TRUE(world.setMonsterKind(1, 5000, 30));
    // The crab strikes until the character is low.
    ask(cmd::PLAYER_FIRE, BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(101).take());
    Character c;
    for (int i = 0; i < 400 && (world.character(me, c), c.hp > 40); ++i) world.tick();
    ASSERT_TRUE(world.character(me, c));
    ASSERT_GT(c.hp, 0);
    ASSERT_LE(c.hp, 40);
    const int32_t hurt = c.hp;
    // The crab falls; left alone, the character heals.
    world.setMonsterKind(1, 1, 0);
    std::vector<Outgoing> kill =
        ask(cmd::PLAYER_FIRE, BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(101).take());
    auto drop = first(kill, cmd::ITEM_DROP);
    ASSERT_TRUE(drop);
    std::vector<Outgoing> healed;
    for (int i = 0; i < 200 && !first(healed, cmd::UPDATE_MP_HP_NEW, 0); ++i) healed = world.tick();
    auto update = first(healed, cmd::UPDATE_MP_HP_NEW, 0);
    ASSERT_TRUE(update) << "no regeneration";
    BodyReader r(update->body);
    EXPECT_EQ(r.shortv(), me);
    EXPECT_EQ(r.byte(), kind::PLAYER);
    EXPECT_EQ(r.intv(), c.maxHp);
    EXPECT_GT(r.intv(), hurt);
    EXPECT_EQ(r.intv(), 0) << "regeneration floats no numbers";
    // The crab's drop is a small potion that gives back hit points the moment it is picked up.
    BodyReader d(drop->body);
    d.byte();
    const int16_t dropId = d.shortv();
    const int8_t category = d.byte();
    ASSERT_TRUE(world.character(me, c));
    auto pick = ask(cmd::GET_ITEM_MAP, BodyWriter().shortv(dropId).byte(category).take());
    auto drunk = first(pick, cmd::UPDATE_MP_HP_NEW);
    ASSERT_TRUE(drunk);
    BodyReader p(drunk->body);
    p.shortv();
    p.byte();
    p.intv();
    EXPECT_GT(p.intv(), c.hp);
    EXPECT_GT(p.intv(), 0) << "the potion's hit points float over the player";
}

TEST_F(WorldServerTest, ALevelUpSendsTheOwnSheetWithTheNewLevelAndHitPoints) {
    const int16_t me = enter();
    Character before;
    ASSERT_TRUE(world.character(me, before));
    ASSERT_TRUE(world.setMonsterKind(1, 1, 0));
    // Crabs fall at one blow and come back; their experience adds up to the next level.
    std::optional<Outgoing> sheet;
    for (int kill = 0; kill < 200 && !sheet; ++kill) {
        for (int16_t crab : {101, 102, 103}) {
            const auto out =
                ask(cmd::PLAYER_FIRE, BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(crab).take());
            if (!sheet) sheet = first(out, cmd::MAIN_CHAR_INFO);
            if (!sheet) {
                EXPECT_FALSE(first(out, cmd::NOTIFY_SERVER)) << "a level-up notice without the new sheet";
            }
        }
        for (int i = 0; i < 101 && !sheet; ++i) world.tick();
    }
    ASSERT_TRUE(sheet) << "no level-up";
    EXPECT_EQ(sheet->connection, 0);
    BodyReader r(sheet->body);
    EXPECT_EQ(r.shortv(), me);
    r.utf();
    EXPECT_EQ(r.intv(), before.maxHp + 20) << "max HP";
    r.intv();
    r.intv();
    r.intv();
    EXPECT_EQ(r.shortv(), before.level + 1) << "level";
}

// What the world could not answer as asked is noted for the log: a command no subsystem
// claims, a request that always gets an answer and got none, a picture the folder lacks.
TEST(WorldNotesTest, UnclaimedUnansweredAndPlaceholderRequestsAreNoted) {
    testsupport::TempDir dir;
    testsupport::writeBytes(dir.file("art/x2/7.png"), testsupport::encodePng(2, 2, 0xFF00FF00));
    Pictures art(dir.file("art"));
    World world(makeContent(), 3, art);
    world.handle(0, cmd::LOGIN, loginBody(0, "mira", "seabird7", 0));
    EXPECT_TRUE(world.takeNotes().empty());
    world.handle(0, cmd::GPS_GIFTCODE, {});
    world.handle(0, cmd::GET_DATA_PART, BodyWriter().shortv(999).take());
    world.handle(0, cmd::LOAD_IMAGE, BodyWriter().shortv(7).take());
    world.handle(0, cmd::LOAD_IMAGE, BodyWriter().shortv(8).take());
    const auto notes = world.takeNotes();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].rfind("unhandled conn=0 cmd=61 ", 0), 0u) << notes[0];
    EXPECT_EQ(notes[1].rfind("unanswered conn=0 cmd=-82 GET_DATA_PART", 0), 0u) << notes[1];
    EXPECT_EQ(notes[2], "placeholder conn=0 id=8 zoom=2");
    EXPECT_TRUE(world.takeNotes().empty()) << "taken once";
}

// The character panel asks for the PK points; the client's periodic list of the players it
// shows gets those who are not on its map taken away.
TEST_F(WorldServerTest, PkPointsAreAnsweredAndPlayersNotOnTheMapAreTakenAway) {
    const int16_t me = enter();
    auto pk = ask(cmd::UPDATE_PK_POINT);
    ASSERT_EQ(commands(pk), std::vector<int8_t>{cmd::UPDATE_PK_POINT});
    EXPECT_EQ(pk[0].body, (Bytes{0, 0, 0, 0}));
    auto shown = ask(cmd::CHECK_PLAYER_IN_MAP, BodyWriter().shortv(me).shortv(901).shortv(903).shortv(77).take());
    ASSERT_EQ(commands(shown), (std::vector<int8_t>{cmd::REMOVE_CHAR, cmd::REMOVE_CHAR}))
        << "Mira walks the forest, and 77 is nobody";
    EXPECT_EQ(BodyReader(shown[0].body).shortv(), 903);
    EXPECT_EQ(BodyReader(shown[1].body).shortv(), 77);
}

TEST_F(WorldServerTest, NoMapIsAVillage) {
    auto villages = ask(cmd::GET_DATA, Bytes{10});
    ASSERT_EQ(villages.size(), 1u);
    BodyReader r(villages[0].body);
    EXPECT_EQ(r.byte(), 10);
    EXPECT_EQ(r.byte(), 0) << "crabs by the landing can be fought";
}

// A request claimed by two subsystems stops the world before it starts, as the client's
// dispatcher refuses a command routed twice.
void claimLogin(RequestTable& t) {
    t.route(cmd::LOGIN, "anotherLogin", [](WorldState&, int, const Bytes&, Replies&) {});
}
void stepTwice(RequestTable& t) {
    const RequestTable::Step none = [](WorldState&, MapDef&, Replies&) {};
    t.step("twice", none);
    t.step("twice", none);
}

TEST(WorldRequestTableTest, EachRequestHasOneSubsystemAndAClaimTwiceIsRefusedAtStart) {
    const RequestTable all = RequestTable::of(worldSubsystems());
    std::vector<int8_t> routed;
    for (const auto& r : all.routes()) {
        routed.push_back(r.command);
        EXPECT_FALSE(r.label.empty());
    }
    // clang-format off
    for (int8_t c : {cmd::CHECK_DATA_VERSION, cmd::LOGIN, cmd::REGISTER, cmd::CREATE_CHAR, cmd::DEL_CHAR,
                     cmd::SELECT_CHAR, cmd::GET_DATA, cmd::DATA_LIST_SERVER, cmd::CMD_GET_TEMPLATE, cmd::LOAD_IMAGE,
                     cmd::REQUEST_IMAGE_ANDROID, cmd::SAVE_RMS, cmd::CHANGE_MAP, cmd::NEXT_MAP, cmd::OBJ_MOVE,
                     cmd::PLAYER_FIRE, cmd::PLAYER_REVICE, cmd::AUTO_REVICE, cmd::GET_ITEM_MAP, cmd::CHAT_POPUP,
                     cmd::SHOP_NPC, cmd::DYNAMIC_MENU, cmd::MONSTER_INFO, cmd::CHAR_INFO, cmd::GET_DATA_PART,
                     cmd::NUM_PLAYER_MAP, cmd::UPDATE_PK_POINT, cmd::CHECK_PLAYER_IN_MAP,
                     cmd::CHAT_TAB, cmd::FRIEND, cmd::USE_ITEM, cmd::CLAN, cmd::LIST_FROM_SERVER, cmd::PVP}) {
        // clang-format on
        EXPECT_NE(std::find(routed.begin(), routed.end(), c), routed.end()) << int(c);
    }
    EXPECT_EQ(all.steps().size(), 21u)
        << "monsters, scripted players, regeneration, chat greetings, the starting bag, the "
           "crew announcement, the harbour standing, the arena match, the daily gift's offer, the company's "
           "calls, the drill yard, the chiefs and gladiators, the showcase transfers, the "
           "open sea, the passages, the primeval giants, the festival's prize notices, the "
           "auction's company bids, the forest's duel challenge, the duels fought and the bounty room's search "
           "step on their own";
    // The subsystems enrol themselves; their ranks, not the link order, order the steps.
    std::vector<std::string> stepOrder;
    for (const auto& [name, step] : all.steps()) stepOrder.push_back(name);
    // clang-format off
    EXPECT_EQ(stepOrder, (std::vector<std::string>{"scripted players", "monsters", "regeneration", "chatGreeting", "sendBag",
                                                   "crewAnnouncement", "harbourStanding", "arenaMatch", "dailyGiftOffer",
                                                   "callOnNewcomers", "skill yard", "chiefs and gladiators",
                                                   "showcase transfers", "the open sea", "passages",
                                                   "the primeval giants", "festivalPrizeNotices", "auctionCompany",
                                                   "duelChallenge", "duelFight", "bountySearch"}));
    // clang-format on

    Pictures none;
    auto withClaim = worldSubsystems();
    withClaim.push_back(claimLogin);
    EXPECT_THROW(World(makeContent(), 1, none, withClaim), std::logic_error);
    EXPECT_THROW(World(makeContent(), 1, none, {stepTwice}), std::logic_error);
    RequestTable t;
    EXPECT_THROW(t.route(cmd::LOGIN, "login", nullptr), std::logic_error);
    EXPECT_TRUE(t.routes().empty()) << "a refused route leaves nothing behind";
    // A world of one subsystem answers its own requests and no others.
    World only(makeContent(), 1, none, {registerDataSyncRequests});
    EXPECT_EQ(only.handle(0, cmd::CHECK_DATA_VERSION, {}).size(), 1u);
    EXPECT_TRUE(only.handle(0, cmd::LOGIN, loginBody(0, "mira", "seabird7")).empty());
}

TEST(WorldPicturesTest, PlaceholdersAreRealPicturesAndAFolderOverridesThem) {
    testsupport::TempDir dir;
    const Bytes png = placeholderPng(5, 3, 0xFF336699);
    testsupport::writeBytes(dir.file("p.png"), png);
    auto decoded = testsupport::readPng(dir.file("p.png"));
    ASSERT_FALSE(decoded.empty());
    EXPECT_EQ(decoded.width, 5);
    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.at(4, 2), 0xFF336699u);

    Pictures none(dir.file("missing"));
    ASSERT_EQ(none.pack().size(), 1u);
    EXPECT_EQ(none.source(), "generated placeholders");

    const auto seven = testsupport::encodePng(2, 2, 0xFF00FF00);
    testsupport::writeBytes(dir.file("art/image/7.png"), seven);
    testsupport::writeBytes(dir.file("art/image/notanumber.png"), seven);
    testsupport::writeFile(dir.file("art/image/8.png"), "not a picture");
    testsupport::writeBytes(dir.file("art/pack/interface/a.png"), seven);
    testsupport::writeBytes(dir.file("art/pack/bg/b.png"), seven);
    Pictures art(dir.file("art"));
    EXPECT_EQ(art.image(7), Bytes(seven.begin(), seven.end()));
    EXPECT_NE(art.image(8), Bytes(seven.begin(), seven.end())) << "a file that is no PNG is not sent";
    ASSERT_EQ(art.pack().size(), 2u);
    EXPECT_EQ(art.pack()[0].key, "bg");
    EXPECT_EQ(art.pack()[1].pictures.front().first, "a.png");
}

// A folder of zoom levels serves each client the pictures of its own zoom, from its login on.
TEST(WorldPicturesTest, EachClientGetsThePicturesOfItsZoom) {
    testsupport::TempDir dir;
    for (int z = 1; z <= 4; ++z) {
        testsupport::writeBytes(dir.file("art/x" + std::to_string(z) + "/23020.png"),
                                testsupport::encodePng(z, z, 0xFF00FF00));
        testsupport::writeBytes(dir.file("art/x" + std::to_string(z) + "/pack/interface/a.png"),
                                testsupport::encodePng(z, 1, 0xFF00FF00));
    }
    Pictures art(dir.file("art"));
    World world(makeContent(), 3, art);
    auto sizeOf = [&](const Bytes& png) {
        testsupport::writeBytes(dir.file("got.png"), png);
        return testsupport::readPng(dir.file("got.png")).width;
    };
    auto image = [&](int connection) {
        auto out = world.handle(connection, cmd::LOAD_IMAGE, BodyWriter().shortv(23020).take());
        return Bytes(out.at(0).body.begin() + 2, out.at(0).body.end());
    };
    EXPECT_EQ(sizeOf(image(0)), 2) << "before a login: the default window's zoom";
    for (int zoom : {1, 3, 4}) {
        BodyWriter login;
        login.byte(0).utf("mira").utf("seabird7").byte(zoom).utf("1.2.9").byte(1).byte(-1).utf("").utf("test");
        world.handle(zoom, cmd::LOGIN, login.take());
        EXPECT_EQ(sizeOf(image(zoom)), zoom) << zoom;
    }
    auto pack = world.handle(9, cmd::REQUEST_IMAGE_ANDROID, Bytes{3});
    ASSERT_GE(pack.size(), 2u);
    BodyReader name(pack[1].body);
    EXPECT_EQ(name.utf(), "a.png");
    EXPECT_TRUE(world.takeNotes().empty());
}

// The program's output sums up a burst of data requests from one connection and passes every
// other line as it comes.
TEST(WorldLogFolderTest, ABurstOfPartRequestsPrintsItsFirstLineAndASum) {
    std::vector<std::string> printed;
    LogFolder folder([&](const std::string& l) { printed.push_back(l); });
    for (int id : {0, 1, 24, 26}) {
        folder.line("request conn=0 cmd=-82 GET_DATA_PART len=2 id=" + std::to_string(id));
    }
    folder.line("request conn=1 cmd=-82 GET_DATA_PART len=2 id=5");
    folder.line("request conn=0 cmd=1 OBJ_MOVE len=4 x=10 y=20");
    folder.line("request conn=0 cmd=1 OBJ_MOVE len=4 x=10 y=20");
    folder.line("closed conn=0");
    folder.line("request conn=0 cmd=-51 LOAD_IMAGE len=2 id=23020");
    folder.line("request conn=0 cmd=-51 LOAD_IMAGE len=2 id=23070");
    folder.flush();
    const std::vector<std::string> want = {
        "request conn=0 cmd=-82 GET_DATA_PART len=2 id=0",
        "request conn=0 cmd=-82 GET_DATA_PART and 3 more alike: id=1 id=24 id=26",
        "request conn=1 cmd=-82 GET_DATA_PART len=2 id=5",
        "request conn=0 cmd=1 OBJ_MOVE len=4 x=10 y=20",
        "request conn=0 cmd=1 OBJ_MOVE len=4 x=10 y=20",
        "closed conn=0",
        "request conn=0 cmd=-51 LOAD_IMAGE len=2 id=23020",
        "request conn=0 cmd=-51 LOAD_IMAGE and 1 more alike: id=23070",
    };
    EXPECT_EQ(printed, want);
}

// The client takes a picture message of up to 4 MiB: the world serves every picture that fits
// one with its name or id, and leaves out only those that do not.
TEST(WorldPicturesTest, PicturesUpToTheClientsLimitAreServedInFramesTheyFit) {
    constexpr size_t kLimit = 4u * 1024u * 1024u;
    const auto picture = [](size_t size, uint8_t fill) {
        Bytes b(size, fill);
        const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        std::copy(sig, sig + 8, b.begin());
        return b;
    };
    testsupport::TempDir dir;
    // A pack picture travels after its name (a UTF text), a picture by id after its id (a short).
    const Bytes fullPack = picture(kLimit - 2 - std::string("full.png").size(), 1);
    const Bytes fullById = picture(kLimit - 2, 2);
    const Bytes small = testsupport::encodePng(2, 2, 0xFF00FF00);
    testsupport::writeBytes(dir.file("art/pack/bg/full.png"), fullPack);
    testsupport::writeBytes(dir.file("art/pack/bg/over.png"),
                            picture(kLimit - 2 - std::string("over.png").size() + 1, 3));
    testsupport::writeBytes(dir.file("art/pack/bg/small.png"), small);
    testsupport::writeBytes(dir.file("art/image/9.png"), fullById);
    testsupport::writeBytes(dir.file("art/image/10.png"), picture(kLimit - 1, 4));
    testsupport::writeBytes(dir.file("art/image/11.png"), picture(3u * 1024u * 1024u, 5));
    testsupport::writeBytes(dir.file("art/image/12.png"), small);
    Pictures art(dir.file("art"));
    ASSERT_EQ(art.pack().size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, png] : art.pack()[0].pictures) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"full.png", "small.png"}));
    EXPECT_EQ(art.image(9), fullById);
    EXPECT_NE(art.image(10).size(), kLimit - 1) << "one byte over: a placeholder instead";

    World world(makeContent(), 7, art);
    struct Case {
        int16_t id;
        int8_t command;
        size_t pictureBytes;
    };
    const Case cases[] = {
        {9, cmd::LOAD_IMAGE_BIG, fullById.size()},
        {11, cmd::LOAD_IMAGE_BIG, 3u * 1024u * 1024u},
        {12, cmd::LOAD_IMAGE, small.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto out = world.handle(0, cmd::LOAD_IMAGE, BodyWriter().shortv(c.id).take());
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].command, c.command);
        EXPECT_EQ(out[0].body.size(), 2 + c.pictureBytes);
        EXPECT_LE(out[0].body.size(), isLargePayload(out[0].command) ? kLimit : 65535u);
    }
    size_t packPictures = 0;
    for (const auto& o : world.handle(0, cmd::REQUEST_IMAGE_ANDROID, {})) {
        EXPECT_LE(o.body.size(), isLargePayload(o.command) ? kLimit : 65535u) << int(o.command);
        packPictures += o.command == cmd::SAVE_IMAGE_ANDROID;
    }
    EXPECT_EQ(packPictures, 2u);
}

TEST(WorldHostileTest, EveryCraftedBodyFitsItsFrameAndSpoilingKeepsTheCommand) {
    Hostile h(3);
    for (size_t i = 0; i < h.catalogueSize(); ++i) {
        const auto f = h.next();
        const size_t bound = isLargePayload(f.first) ? 4u * 1024u * 1024u : 65535u;
        EXPECT_LE(f.second.size(), bound) << int(f.first);
    }
    const Bytes body = msg::listChar({});
    int changed = 0;
    for (int i = 0; i < 60; ++i) {
        const auto f = h.spoil(cmd::LIST_CHAR, body);
        EXPECT_EQ(f.first, cmd::LIST_CHAR);
        if (f.second != body) ++changed;
    }
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, 60);
}

}  // namespace

// The arena queue's match, played through: the player searches, confirms, loads the arena and
// either fights the opponent down or stands with one hit point left; the run records the
// banner's calls, the score tables, the map changes that follow and the world's notes.
class ArenaMatchTest : public WorldServerTest {
protected:
    struct Run {
        std::vector<int8_t> calls;
        std::vector<int16_t> maps;
        int readyTick = -1, startTick = -1;
        std::vector<std::array<int, 3>> scores;
        std::vector<std::string> notes;
        bool back = false;
    };

    Run play(int16_t me, bool playerFights) {
        world.setBoardsAboard(true);
        world.setRestHeals(false);
        ask(cmd::PVP, Bytes{1});
        auto confirmed = ask(cmd::PVP, Bytes{4});
        auto moved = first(confirmed, cmd::CHANGE_MAP);
        EXPECT_TRUE(moved) << "both confirmed, the match takes the player to the arena";
        if (moved) {
            EXPECT_EQ(BodyReader(moved->body).shortv(), kArena);
        }
        ask(cmd::CHANGE_MAP, BodyWriter().shortv(kArena).byte(0).take());
        Run run;
        for (int tick = 0; tick < 1500 && !run.back; ++tick) {
            if (!playerFights && run.startTick >= 0 && tick == run.startTick + 1) {
                EXPECT_TRUE(world.setHitPoints(me, 1));
            }
            std::vector<Outgoing> out = world.tick();
            if (playerFights && run.startTick >= 0 && tick % 3 == 0) {
                auto hit = ask(cmd::PLAYER_FIRE,
                               BodyWriter().shortv(0).byte(kind::MONSTER).byte(1).shortv(kArenaOpponent).take());
                out.insert(out.end(), hit.begin(), hit.end());
            }
            for (const auto& o : out) {
                BodyReader r(o.body);
                if (o.command == cmd::PVP_TYPE) {
                    run.calls.push_back(r.byte());
                    if (run.calls.back() == 0) run.readyTick = tick;
                    if (run.calls.back() == 2) run.startTick = tick;
                } else if (o.command == cmd::TIME_SHOW && r.byte() == 4) {
                    const int seconds = r.shortv();
                    const int mine = r.byte();
                    run.scores.push_back({seconds, mine, r.byte()});
                } else if (o.command == cmd::CHANGE_MAP) {
                    run.maps.push_back(r.shortv());
                    run.back = true;
                }
            }
            for (auto& n : world.takeNotes()) run.notes.push_back(n);
        }
        return run;
    }
};

TEST_F(ArenaMatchTest, BothConfirmedTheMatchIsCalledFoughtAndEndsBackWhereThePlayerStood) {
    struct Case {
        const char* name;
        bool playerFights;  // else the player stands with one hit point left and falls
        int8_t result;
    };
    for (const Case& k :
         {Case{"the player beats the opponent", true, 3}, Case{"the opponent fells the player", false, 4}}) {
        SCOPED_TRACE(k.name);
        const int16_t me = enter();
        Character before;
        ASSERT_TRUE(world.character(me, before));
        const Run run = play(me, k.playerFights);
        ASSERT_TRUE(run.back) << "brought back when the match is over";
        EXPECT_EQ(run.calls, (std::vector<int8_t>{0, 1, 2, k.result})) << "ready, three seconds, start, the result";
        EXPECT_GE(run.startTick - run.readyTick, 50) << "the three seconds take their time";
        ASSERT_GE(run.scores.size(), 2u);
        EXPECT_EQ(run.scores.front(), (std::array<int, 3>{90, 0, 0})) << "the clock of the match";
        const bool won = k.result == 3;
        EXPECT_EQ(run.scores.back(), (std::array<int, 3>{0, won ? 1 : 0, won ? 0 : 1}));
        EXPECT_EQ(run.maps, std::vector<int16_t>{1});
        Character after;
        ASSERT_TRUE(world.character(me, after));
        EXPECT_EQ(after.mapId, before.mapId);
        EXPECT_EQ(after.x, before.x);
        EXPECT_GT(after.hp, 0) << "on his feet again";
        EXPECT_NE(std::find_if(run.notes.begin(), run.notes.end(),
                               [](const std::string& l) { return l.find("arena match over") != std::string::npos; }),
                  run.notes.end());
        ask(cmd::CHANGE_MAP, BodyWriter().shortv(1).byte(0).take());
    }
}
