#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/World.h"
#include "worldserver/transport/WorldServer.h"

// What a newcomer meets in the world as it starts: the crew, the harbour standing, the login
// calendar and the scripted company's invitations, unless the world is plain; each of the
// world's windows after the newcomer has walked away from the one before.
namespace {

using namespace worldserver;

constexpr int8_t PARTY = -25;
constexpr int8_t TRADE = -49;

// The commands the first hundred ticks on the harbour send the newcomer, who takes a step to the
// left every tick.
std::set<int8_t> metBy(World& world) {
    worldbodies::enterHarbour(world);
    std::set<int8_t> met;
    for (int i = 0; i < 100; ++i) {
        world.handle(0, cmd::OBJ_MOVE, BodyWriter().shortv(static_cast<int16_t>(480 - i)).shortv(288).take());
        for (const auto& o : world.tick()) {
            if (o.connection == 0) met.insert(o.command);
        }
    }
    return met;
}

TEST(WorldDefaultsTest, ANewcomerMeetsTheCrewStandingCalendarAndCompany) {
    Pictures pictures;
    World world(makeContent(), 3, pictures);
    const auto met = metBy(world);
    for (int8_t c : {cmd::CLAN, cmd::LIST_FROM_SERVER, cmd::DAILY_LOGIN, PARTY, cmd::FRIEND, TRADE, cmd::CHAT_TAB}) {
        EXPECT_EQ(met.count(c), 1u) << int(c);
    }
    const auto notes = world.takeNotes();
    EXPECT_NE(std::find(notes.begin(), notes.end(), "company called on 1: party, friend, trade, mail"), notes.end());
    // The company calls once; the invitations' accepts are answered.
    for (int i = 0; i < 50; ++i) {
        for (const auto& o : world.tick()) EXPECT_NE(o.command, PARTY);
    }
    EXPECT_EQ(worldbodies::of(world.handle(0, PARTY, BodyWriter().byte(4).shortv(901).take()), PARTY).size(), 1u);
    EXPECT_EQ(worldbodies::of(world.handle(0, cmd::FRIEND, BodyWriter().byte(3).intv(902).take()), cmd::FRIEND).size(),
              1u);
    EXPECT_EQ(
        worldbodies::of(world.handle(0, TRADE, BodyWriter().byte(6).shortv(901).byte(0).intv(1).take()), TRADE).size(),
        1u);
}

TEST(WorldDefaultsTest, APlainWorldIsQuiet) {
    WorldOptions options;
    options.plain = true;
    // The test steps the world itself.
    options.tickMs = 1000000;
    WorldServer server(options);
    const auto met = metBy(server.world());
    for (int8_t c : {cmd::CLAN, cmd::LIST_FROM_SERVER, cmd::DAILY_LOGIN, PARTY, cmd::FRIEND, TRADE, cmd::CHAT_TAB}) {
        EXPECT_EQ(met.count(c), 0u) << int(c);
    }
}

// The log keeps a name's letters whole and shows no control or broken sequence.
TEST(WorldDefaultsTest, TheLogShowsNamesInTheirOwnLetters) {
    const struct {
        std::string in, shown;
    } cases[] = {
        {"Bang hội", "Bang hội"},
        {"Tin đến", "Tin đến"},
        {"/storage/servers.txt", "/storage/servers.txt"},
        {"a\nb\x1b[2Jc", "a?b?[2Jc"},
        {"x\xE1\xBBy", "x??y"},       // a sequence cut short
        {"\xC0\xAF", "??"},           // an overlong slash
        {"l\xE2\x80\xAEr", "l???r"},  // a direction override
        {"\xC2\x85", "??"},           // a C1 control
        {std::string(130, 'z'), std::string(120, 'z')},
        {std::string(130, '\xC3'), std::string(120, '?')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(worldserver::printable(c.in), c.shown);
    }
    std::string vietnamese;
    for (int i = 0; i < 130; ++i) vietnamese += "ộ";
    EXPECT_EQ(worldserver::printable(vietnamese).size(), 120u * 3) << "120 letters, none cut";
}

}  // namespace
