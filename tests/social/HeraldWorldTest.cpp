/*
 * A world and the client's screens run here in one process, with no socket between them. A test
 * passes a request body to world.handle() or calls world.tick(), checks the returned messages, and
 * gives them to toClient(), which delivers them to the client's handlers. The result is then read
 * from the screens' static state, such as WantedList::instance or CanvasScreens::subDialog. The
 * world's log is read with takeNotes(), which also empties it, so exact comparisons depend on
 * where it was last called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/RequestCapture.h"
#include "social/BlackList.h"
#include "social/InfoMemList.h"
#include "social/ListDungeon.h"
#include "social/MsgOtherCharInfo.h"
#include "social/MsgTableMatch.h"
#include "social/RoomWantedScreen.h"
#include "social/Sudo_Mem.h"
#include "social/Sudo_Screen.h"
#include "social/WantedList.h"
#include "support/MessageModules.h"
#include "support/WorldBodies.h"
#include "ui/Menu.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"
#include "world/Other_Player.h"

// The local world's profiles, black list and the cape's herald without the real binary: what
// the world sends opens the client's own screens through its reader, and the screens' requests
// are answered and logged.
namespace {

namespace ws = worldserver;
using ws::BodyReader, ws::BodyWriter, ws::Outgoing;
using worldbodies::loginBody, worldbodies::of;

constexpr int16_t kHerald = 20;
constexpr int16_t kCape = 3;
// These are command numbers as handle() takes them and Outgoing carries them. They are signed
// bytes, which is why most are negative.
constexpr int8_t PROFILE = -42, WANTED = -89, ROOM = -85, LOBBY = -74, WAR = 101;

class HeraldWorldTest : public tabtest::TabFixture {
protected:
    HeraldWorldTest() : world(ws::makeContent(), 7, pictures) {}
    // The order matters: the login creates the session, the character is then put on the cape, and
    // only then does the client report that map as ready. 16 * 24 and 9 * 24 give pixel 384, 216,
    // the corner of column 16, row 9. The notes of these steps are thrown away so that a test's
    // first takeNotes() holds only its own.
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        world.handle(0, ws::cmd::LOGIN, loginBody());
        world.placeCharacter(1, kCape, 16 * 24, 9 * 24);
        world.handle(0, ws::cmd::CHANGE_MAP, worldbodies::mapReadyBody(kCape));
        world.takeNotes();
        CanvasScreens::gameScr->Show();
    }
    // The current screen and both dialogs are static and would outlive the test, so they are let
    // go before the base fixture takes down its part.
    void TearDown() override {
        if (CanvasScreens::currentScreen) CanvasScreens::currentScreen->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        CanvasScreens::subDialog = nullptr;
        TabFixture::TearDown();
    }
    // Delivers in the order the world sent, which matters where a later message relies on the
    // screen an earlier one opened.
    static void toClient(const std::vector<Outgoing>& out) {
        for (const auto& o : out) requests::deliver(o.command, o.body);
    }
    // Picks an entry of the herald's menu by its zero-based position. The body names him twice,
    // first as a short and then as a byte, so his id has to fit in a byte.
    std::vector<Outgoing> choose(int entry) {
        return world.handle(0, ws::cmd::DYNAMIC_MENU, BodyWriter().shortv(kHerald).byte(kHerald).byte(entry).take());
    }
    // The world refuses with a server dialog. A request it ignores returns nothing at all, and
    // tests check that with empty() instead.
    static bool refused(const std::vector<Outgoing>& out) { return !of(out, ws::cmd::DIALOG_SERVER).empty(); }
    // Must stay declared above world: members are built in declaration order, and the world's
    // constructor is given pictures.
    ws::Pictures pictures;
    ws::World world;
};

TEST_F(HeraldWorldTest, HisMenuOpensEveryBoardOnTheClient) {
    const auto talk =
        of(world.handle(0, ws::cmd::SHOP_NPC, BodyWriter().shortv(kHerald).take()), ws::cmd::DYNAMIC_MENU);
    ASSERT_EQ(talk.size(), 1u);
    EXPECT_EQ(talk[0].body[0], 0) << "a list menu";
    struct Case {
        int entry;
        const char* name;
        std::function<bool()> shown;
    };
    // Each predicate looks at the client, not at the message, so a board passes only if its body
    // was read and its screen was filled. The entries follow the order of the herald's list.
    const std::vector<Case> cases = {
        {0, "wanted", [] { return WantedList::instance && WantedList::instance->vecPlayer->size() == 3; }},
        {1, "bountyRoom",
         [] {
             return RoomWantedScreen::instance &&
                    CanvasScreens::currentScreen == std::static_pointer_cast<MainScreen>(RoomWantedScreen::instance);
         }},
        {2, "matchTable", [] { return std::dynamic_pointer_cast<MsgTableMatch>(CanvasScreens::subDialog) != nullptr; }},
        {3, "dungeonLobby", [] { return ListDungeon::instance && ListDungeon::vecDungeon->size() == 3; }},
        {4, "crewWar",
         [] {
             return CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu &&
                    CanvasScreens::menuCur->menuItems->size() >= 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every board starts from the game screen with no dialog over it, so what a predicate
        // finds there was opened by its own entry.
        CanvasScreens::gameScr->Show();
        CanvasScreens::subDialog = nullptr;
        const auto out = choose(c.entry);
        ASSERT_FALSE(out.empty());
        // The first pass is exact too, so the talk request above must not have left a note of its
        // own.
        EXPECT_EQ(world.takeNotes(), (std::vector<std::string>{std::string("herald ") + c.name + " opened for 1"}));
        toClient(out);
        EXPECT_TRUE(c.shown()) << "the client's screen of the board";
        // The crewWar predicate reads isShowMenu, so a menu left up by an earlier board would
        // count for it.
        if (CanvasScreens::menuCur) CanvasScreens::menuCur->isShowMenu = false;
    }
    // Entry 5 is one past the last board: the client gets nothing, and the world leaves a single
    // note.
    EXPECT_TRUE(choose(5).empty());
    EXPECT_EQ(world.takeNotes().size(), 1u) << "no such entry";
}

TEST_F(HeraldWorldTest, AScriptedPlayersProfileOpensItsDialog) {
    const auto out = world.handle(0, PROFILE, BodyWriter().utf("Cô Hạnh").take());
    EXPECT_TRUE(refused(out)) << "an NPC is no player";
    // A second world, because Tomas is looked up in the harbour while the fixture's player stands
    // on the cape. It has its own sessions and notes and shares only the pictures.
    ws::World harbour(ws::makeContent(), 7, pictures);
    worldbodies::enterHarbour(harbour);
    const auto profile = harbour.handle(0, PROFILE, BodyWriter().utf("Tomas").take());
    ASSERT_EQ(of(profile, PROFILE).size(), 1u);
    toClient(profile);
    const auto dialog = std::dynamic_pointer_cast<MsgOtherCharInfo>(CanvasScreens::currentDialog);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->obj);
    EXPECT_EQ(dialog->obj->name, "Tomas");
    EXPECT_EQ(dialog->obj->Lv, 7);
    // The own character is found too; a cut request is not answered.
    EXPECT_EQ(of(harbour.handle(0, PROFILE, BodyWriter().utf("MiraSong").take()), PROFILE).size(), 1u);
    // The length prefix 0, 5 promises five bytes but only 'T' follows, so the name can't be read.
    EXPECT_TRUE(harbour.handle(0, PROFILE, ws::Bytes{0, 5, 'T'}).empty());
}

TEST_F(HeraldWorldTest, TheMasterAndDiscipleWindowShowsItsGroup) {
    // The window asks for its members and its standing as it opens, and shows with the latter.
    Sudo_Screen::open();
    std::vector<Outgoing> answers;
    // Plays the network's part: the requests the window sent on opening are picked out by command
    // and passed to the world. The answers keep the order of asking, type 2 for the members and
    // then type 3 for the standing, so the members are already there when the window shows.
    for (const auto& sent : requests.sent()) {
        if (sent.command != -108) continue;
        const ws::Bytes body(sent.body.begin(), sent.body.end());
        for (auto& o : world.handle(0, -108, body)) answers.push_back(o);
    }
    ASSERT_EQ(answers.size(), 2u);
    toClient(answers);
    EXPECT_EQ(Sudo_Mem::vecSudo.size(), 3);
    EXPECT_TRUE(Sudo_Screen::shown());
    EXPECT_EQ(world.takeNotes(), (std::vector<std::string>{"master and disciple type=2 of 1 members",
                                                           "master and disciple type=3 of 1 standing"}));
    EXPECT_TRUE(world.handle(0, -108, ws::Bytes{9}).empty());
    // TearDown does not clear this static, so the test drops the window itself.
    CanvasScreens::SudoScr = nullptr;
}

TEST_F(HeraldWorldTest, AWorldChannelLineReachesEveryoneInTheGameUnderItsSendersName) {
    world.handle(1, ws::cmd::LOGIN, loginBody("mira", "seabird7"));  // the same account again: the first is sent away
    const std::string line = "Ai đi Mũi Đá Xám không?";
    const auto out = world.handle(1, -46, BodyWriter().byte(0).utf(line).take());
    const auto notices = of(out, ws::cmd::NOTIFY_SERVER);
    ASSERT_EQ(notices.size(), 1u) << "one player in the game";
    BodyReader r(notices[0].body);
    EXPECT_EQ(r.byte(), 1);
    EXPECT_EQ(r.utf(), "MiraSong: Ai đi Mũi Đá Xám không?");
    const auto notes = world.takeNotes();
    ASSERT_FALSE(notes.empty());
    // The length is in bytes, not letters: the line has 23 characters, and six of them take two
    // bytes in UTF-8, so it is logged as 29. Only the last note is compared because the second
    // login may leave notes before it.
    EXPECT_EQ(notes.back(), "world channel from 1 len=" + std::to_string(line.size())) << "the length, never the words";
    // Three bodies that must reach nobody: a first byte other than 0, an empty line, and a length
    // of 5 with a single byte after it.
    for (const ws::Bytes& body : {ws::Bytes{1, 0, 1, 'a'}, ws::Bytes{0, 0, 0}, ws::Bytes{0, 0, 5, 'a'}}) {
        EXPECT_TRUE(of(world.handle(1, -46, body), ws::cmd::NOTIFY_SERVER).empty());
    }
}

TEST_F(HeraldWorldTest, TheForestsSailorChallengesANewcomerToADuelOnce) {
    constexpr int16_t kForest = 2, kMira = 903;
    world.placeCharacter(1, kForest, 10 * 24, 9 * 24);
    world.handle(0, ws::cmd::CHANGE_MAP, worldbodies::mapReadyBody(kForest));
    std::vector<Outgoing> challenge;
    // Stops at the first tick that brings a challenge; 80 ticks is only the upper limit. The same
    // number of ticks is run again below to show that no second one follows.
    for (int i = 0; i < 80 && challenge.empty(); ++i) challenge = of(world.tick(), -35);
    ASSERT_EQ(challenge.size(), 1u);
    toClient(challenge);
    const auto entry = InfoMemList::getEvent("Mira", InfoMemList::ADD_FIGHT);
    ASSERT_TRUE(entry) << "the challenge waits in the inbox";
    for (int i = 0; i < 80; ++i) EXPECT_TRUE(of(world.tick(), -35).empty()) << "offered once";
    // Empties the log of the move and the challenge, so the comparison below sees only what
    // accepting writes.
    world.takeNotes();
    // Accepted from the inbox: the duel is on. Mira met on the map before her record came (a
    // placeholder takes no PK state) gets her side's mark with the record, asked for as often
    // as the client likes.
    auto mira = std::make_shared<Other_Player>(kMira, MainObject::CAT_PLAYER, "Mira", 90, 60);
    GameScreen::addPlayer(mira);
    // The body is the action, the other player's id and the kind of duel: 1 accepts and 0
    // challenges. Here it accepts Mira's challenge of kind 0, as the first note repeats.
    const auto accepted = world.handle(0, -35, BodyWriter().byte(1).shortv(kMira).byte(0).take());
    EXPECT_EQ(of(accepted, ws::cmd::NOTIFY_SERVER).size(), 1u);
    EXPECT_EQ(world.takeNotes(),
              (std::vector<std::string>{"duel of 1 with 903 accepted kind=0", "duel of 1 with 903 fought for 90s"}));
    toClient(accepted);
    // The second round matters because a repeated record must bring the mark again and not wipe
    // it.
    for (int ask = 0; ask < 2; ++ask) {
        const auto record = world.handle(0, ws::cmd::CHAR_INFO, BodyWriter().shortv(kMira).take());
        ASSERT_EQ(of(record, ws::cmd::CHAR_INFO).size(), 1u);
        toClient(record);
        EXPECT_TRUE(mira->isInfo);
        EXPECT_EQ(mira->typePK, 5) << "her record, asked for " << ask + 1 << " times";
    }
    // The player list is static, so the Mira added by this test is taken out of it again.
    GameScreenState::vecPlayers.removeAllElements();
    // One duel at a time, with someone on the map; anyone else, or a strange kind, is refused.
    EXPECT_TRUE(
        of(world.handle(0, -35, BodyWriter().byte(0).shortv(901).byte(1).take()), ws::cmd::NOTIFY_SERVER).empty());
    // No one on the map has id 555. The next request names a real player but asks for kind 7. Both
    // are dropped without any answer.
    EXPECT_TRUE(world.handle(0, -35, BodyWriter().byte(0).shortv(555).byte(0).take()).empty());
    EXPECT_TRUE(world.handle(0, -35, BodyWriter().byte(0).shortv(901).byte(7).take()).empty());
}

TEST_F(HeraldWorldTest, TheBlackListOpensItsScreen) {
    const auto out = world.handle(0, ws::cmd::LIST_FROM_SERVER, BodyWriter().byte(2).byte(2).byte(0).take());
    ASSERT_EQ(of(out, ws::cmd::LIST_FROM_SERVER).size(), 1u);
    toClient(out);
    ASSERT_TRUE(BlackList::instance);
    EXPECT_EQ(BlackList::instance->vecPlayer->size(), 1);
    EXPECT_EQ(world.takeNotes(), (std::vector<std::string>{"black list for 1"}));
    EXPECT_TRUE(world.handle(0, ws::cmd::LIST_FROM_SERVER, BodyWriter().byte(3).byte(2).byte(1).take()).empty())
        << "one page only";
}

TEST_F(HeraldWorldTest, EachBoardAnswersItsRequests) {
    // A warrant's poster, and one that is not out.
    const auto poster = world.handle(0, WANTED, BodyWriter().byte(1).shortv(32).byte(0).take());
    ASSERT_EQ(of(poster, WANTED).size(), 1u);
    toClient(poster);
    EXPECT_TRUE(WantedPoster::instance);
    // Unlike a malformed body, a well-formed request for a warrant that is not out gets a dialog.
    EXPECT_TRUE(refused(world.handle(0, WANTED, BodyWriter().byte(1).shortv(99).byte(0).take())));
    EXPECT_EQ(of(world.handle(0, WANTED, BodyWriter().byte(0).shortv(-1).take()), WANTED).size(), 1u)
        << "the list again";
    // The bounty room searches, and after three seconds finds no one: the room goes back to
    // its find button with the time to the next search, and a dialog says so.
    const auto search = of(world.handle(0, ROOM, ws::Bytes{1}), ROOM);
    ASSERT_EQ(search.size(), 1u);
    EXPECT_EQ(search[0].body, (ws::Bytes{1}));
    std::vector<ws::Outgoing> end;
    // The loop ends after the first tick that brings a ROOM message, with that tick's whole output
    // kept. Both ROOM messages counted below must therefore come in the same tick, and the dialog
    // no later than it.
    for (int i = 0; i < 40 && of(end, ROOM).empty(); ++i) {
        for (const auto& o : world.tick()) end.push_back(o);
    }
    ASSERT_EQ(of(end, ROOM).size(), 2u);
    EXPECT_EQ(of(end, ROOM)[0].body, (ws::Bytes{3}));
    // A 5 followed by a big-endian int: 0, 0, 0, 30 reads as 30.
    EXPECT_EQ(of(end, ROOM)[1].body, (ws::Bytes{5, 0, 0, 0, 30}));
    EXPECT_EQ(of(end, ws::cmd::DIALOG_SERVER).size(), 1u);
    EXPECT_EQ(of(world.handle(0, ROOM, ws::Bytes{1}), ROOM).size(), 1u) << "a second search";
    EXPECT_EQ(of(world.handle(0, ROOM, ws::Bytes{3}), ROOM).size(), 1u) << "the search stopped";
    // As many ticks as the loop above allowed a search to end in, so the silence shows that the
    // stop took effect and not that the end is still to come.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(of(world.tick(), ROOM).empty()) << "a stopped search says nothing";
    // 0xFF is -1 as a signed byte, the action for leaving. It is answered with a map change even
    // when no search is running.
    EXPECT_EQ(of(world.handle(0, ROOM, ws::Bytes{0xFF}), ws::cmd::CHANGE_MAP).size(), 1u)
        << "leaving moves the player on";
    // Leaving in the middle of a search ends it: no dialog follows the player out of the room.
    EXPECT_EQ(of(world.handle(0, ROOM, ws::Bytes{1}), ROOM).size(), 1u) << "a search";
    EXPECT_EQ(of(world.handle(0, ROOM, ws::Bytes{0xFF}), ws::cmd::CHANGE_MAP).size(), 1u) << "left while searching";
    for (int i = 0; i < 40; ++i) {
        const auto after = world.tick();
        EXPECT_TRUE(of(after, ROOM).empty() && of(after, ws::cmd::DIALOG_SERVER).empty()) << "a left room says nothing";
    }
    // The lobby's start (the player leads) marks the group ready and takes it into the cave; a
    // cancel breaks a lobby up.
    toClient(choose(3));
    const auto started = world.handle(0, LOBBY, BodyWriter().byte(1).shortv(7).take());
    const auto ready = of(started, LOBBY);
    ASSERT_EQ(ready.size(), 3u);
    // Action 1, then two big-endian shorts: 0, 7 is the lobby and 0, 1 is the member, here the
    // player's own character.
    EXPECT_EQ(ready[0].body, (ws::Bytes{1, 0, 7, 0, 1}));
    toClient(ready);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ListDungeon::vecDungeon->elementAt(i)->typeOnline, 1) << i;
    const auto into = of(started, ws::cmd::CHANGE_MAP);
    ASSERT_EQ(into.size(), 1u);
    // The map id leads the body as a big-endian short, so it is put together from its first two
    // bytes.
    EXPECT_EQ((into[0].body[0] << 8) | into[0].body[1], ws::kCave);
    EXPECT_TRUE(world.handle(0, LOBBY, BodyWriter().byte(1).shortv(8).take()).empty()) << "another lobby";
    // Lobby 7 still answers a cancel after its start, while lobby 8 above gets nothing.
    EXPECT_EQ(of(world.handle(0, LOBBY, BodyWriter().byte(2).shortv(7).take()), LOBBY).size(), 1u);
    // A crew-war challenge is answered.
    EXPECT_EQ(of(world.handle(0, WAR, BodyWriter().byte(5).shortv(41).take()), WAR).size(), 1u);
}

}  // namespace
