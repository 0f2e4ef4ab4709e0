#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/WorldBodies.h"
#include "support/WorldWireClient.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/Speech.h"
#include "worldserver/engine/World.h"
#include "worldserver/transport/WorldServer.h"

// The world speaks the client's language: each text of its content is written twice, and the
// port a client comes through says which of the two it reads.
namespace {

using namespace worldserver;

TEST(WorldLanguageTest, ATextIsReadInTheLanguageOfItsConnection) {
    const Said greeting{"Chào cháu.", "Hello, dear."};
    const Said name{"Bến Sỏi", ""};
    struct Case {
        int connection;
        Language language;
        const char* greeting;
    } cases[] = {
        {0, Language::Vietnamese, "Chào cháu."},
        {kEnglishConnections - 1, Language::Vietnamese, "Chào cháu."},
        {englishConnection(0), Language::English, "Hello, dear."},
        {englishConnection(41), Language::English, "Hello, dear."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection);
        EXPECT_EQ(languageOf(c.connection), c.language);
        EXPECT_EQ(say(c.connection, greeting), c.greeting);
        // A text written once, a name, reads the same in both.
        EXPECT_EQ(say(c.connection, name), "Bến Sỏi");
    }
    const std::vector<Said> menu{{"Mua", "Buy"}, {"Tạm biệt", "Goodbye"}};
    EXPECT_EQ(say(englishConnection(3), menu), (std::vector<std::string>{"Buy", "Goodbye"}));
    EXPECT_EQ(say(3, menu), (std::vector<std::string>{"Mua", "Tạm biệt"}));
}

// What a client reads of the harbour: the first NPC's name and talk entry, the map's name in
// the map-name table, and the table version.
struct Read {
    std::string npc;
    std::string talk;
    std::string map;
    int16_t version = 0;
};
Read readAs(World& world, int connection) {
    Read got;
    const auto versions = world.handle(connection, cmd::CHECK_DATA_VERSION, {});
    if (!versions.empty()) got.version = BodyReader(versions[0].body).shortv();
    world.handle(connection, cmd::LOGIN, worldbodies::loginBody());
    for (const auto& o :
         worldbodies::of(world.handle(connection, cmd::CHANGE_MAP, worldbodies::mapReadyBody()), cmd::LIST_NPC)) {
        BodyReader r(o.body);
        r.byte();
        r.shortv();
        got.npc = r.utf();
        got.talk = r.utf();
    }
    for (const auto& o : world.handle(connection, cmd::GET_DATA, Bytes{6})) {
        BodyReader r(o.body);
        r.byte();
        r.shortv();
        r.utf();
        got.map = r.utf();
    }
    world.disconnected(connection);
    return got;
}

TEST(WorldLanguageTest, TheWorldsContentReachesEachClientInItsLanguage) {
    Pictures pictures;
    World world(makeContent(), 3, pictures);
    const Read vi = readAs(world, 0);
    const Read en = readAs(world, englishConnection(0));
    EXPECT_EQ(vi.npc, "Bà Lụa");
    EXPECT_EQ(vi.talk, "Nói chuyện");
    EXPECT_EQ(vi.map, "Bến Sỏi");
    EXPECT_EQ(en.npc, "Granny Lụa");
    EXPECT_EQ(en.talk, "Talk");
    EXPECT_EQ(en.map, "Pebble Wharf");
    // Each language's tables are cached under versions of their own.
    EXPECT_NE(vi.version, en.version);
}

TEST(WorldLanguageTest, EnglishClientsHaveAGamePortOfTheirOwn) {
    WorldOptions options;
    options.tickMs = 1000;
    WorldServer world(options);
    ASSERT_GT(world.englishPort(), 0);
    EXPECT_NE(world.englishPort(), world.gamePort());
    EXPECT_TRUE(testsupport::WorldWireClient(world.englishPort()).keyed());
    EXPECT_TRUE(testsupport::WorldWireClient(world.gamePort()).keyed());
    EXPECT_EQ(world.game().connections(), 1);
}

}  // namespace
