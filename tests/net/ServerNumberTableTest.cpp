// Every server message with the ends of its number fields, through the dispatcher and the
// frames after it: each handler's own reading of its body gives the fields (a body grown
// field by field until the handler reads it to its end, once for each sub-command its first
// byte selects); then each number field in turn, and all of them at once, take the lowest
// and the highest value of their type, after a body that gave the client the other end of
// every field. Under the sanitizers any sum, difference, product or negation that leaves its
// type ends the run; here the client must go on as well.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../fuzz/FrameFuzzInput.h"
#include "../../fuzz/MessageGrower.h"
#include "base/ClientDiagnostics.h"
#include "net/GlobalMessageHandler.h"
#include "net/Session_ME.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/MainMonster.h"
#include "world/Other_Player.h"
#include "platform/DataFolder.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using fuzzframes::Field;
using fuzzframes::Grown;

// The sub-commands tried when a body starts with a byte.
std::vector<int> firstBytes() {
    std::vector<int> v;
    for (int b = -4; b <= 40; ++b) v.push_back(b);
    return v;
}

class ServerNumberTableTest : public ::testing::TestWithParam<GlobalMessageHandler::Route> {
protected:
    void SetUp() override {
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::setOverride(dir.path());
        fuzzframes::setUp();
    }
    void TearDown() override {
        Session_ME::gI().close();
        StaticState::resetAll();
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }
    // The player on the map with a crowd, and whatever a grown body's id 1 names: with bytes
    // of 1 (the kind of a monster) a monster of id 1, with bytes of 0 (the kind of a player)
    // another player of id 1, the own player then being 7.
    static void fresh() {
        StaticState::resetAll();
        fuzzframes::putPlayerOnMap(true);
        if (byteValue == 1) {
            auto monster = std::make_shared<MainMonster>(1, 500, 380);
            monster->Hp = monster->maxHp = 300;
            GameScreenState::vecPlayers.addElement(monster);
        } else {
            GameScreenState::player->ID = 7;
            auto other = std::make_shared<Other_Player>(1, MainObject::CAT_PLAYER, "Crew 1", 500, 360);
            other->Hp = other->maxHp = 800;
            other->isInfo = true;
            GameScreenState::vecPlayers.addElement(other);
        }
    }
    static inline uint8_t byteValue = 1;
    // One frame of the game screen: it reads the moves and attacks that wait for it.
    static void oneFrame() {
        if (!CanvasScreens::gameScr || CanvasScreens::currentScreen != CanvasScreens::gameScr) return;
        try {
            CanvasScreens::gameScr->update();
        } catch (const std::exception&) {
            // What the reading learns is in the map of fields already.
        }
    }
    // Between the steps that grow a body the client is put back only when a handler took the
    // player or the game screen away: the steps learn the reading, not its effects.
    // Boats parked by the steps before are let go as well: each step parks up to 127 more, and
    // the frames of thousands of them made one case outlast ctest's limit under the sanitizers.
    static void enough() {
        if (!GameScreenState::player || !CanvasScreens::gameScr ||
            CanvasScreens::currentScreen != CanvasScreens::gameScr)
            fresh();
        for (int i = GameScreen::vecBoat.size() - 1; i >= 0; --i)
            GameScreen::removeBoatVec_And_mItem(GameScreen::vecBoat.elementAt(i));
        Session_ME::gI().close();
    }
    // One body through the dispatcher, then the frames that run what it started; with a
    // primer, that body first (without its frames), so that the client holds the other end of
    // each field's type when the body comes.
    static void play(int8_t command, const std::vector<uint8_t>& body, const std::vector<uint8_t>* primer = nullptr) {
        fresh();
        if (primer) deliver(command, *primer);
        deliver(command, body);
        try {
            fuzzframes::runFrames();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "a frame after command " << int(command) << " failed: " << e.what();
        }
        // Replies wait on the session; nothing is connected.
        Session_ME::gI().close();
    }
    static void deliver(int8_t command, const std::vector<uint8_t>& body) {
        auto data = std::make_shared<std::vector<int8_t>>(body.begin(), body.end());
        GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(command, data));
        // What the game screen reads of it later (moves, attacks), read now.
        oneFrame();
    }

    testsupport::TempDir dir;
    // Pictures are decoded as in the client, which always has a renderer.
    testsupport::HeadlessFrame frame{64, 64};
    testsupport::LogCapture quiet;
};

TEST_P(ServerNumberTableTest, EveryNumberFieldAtTheEndsOfItsType) {
    const int8_t command = GetParam().command;
    int bodiesTried = 0;
    int variants = 0;
    for (const uint8_t bytes : {uint8_t{1}, uint8_t{0}}) {
        byteValue = bytes;
        SCOPED_TRACE(bytes ? "bytes of 1, id 1 a monster" : "bytes of 0, id 1 another player");
        fresh();
        const std::vector<Grown> bodies = fuzzframes::layouts(command, &ServerNumberTableTest::enough,
                                                              &ServerNumberTableTest::oneFrame, firstBytes(), bytes);
        ASSERT_FALSE(bodies.empty());
        // Each place of the reading gets the ends of its type once, in the first body that reaches it.
        std::set<const void*> tried;
        for (const Grown& g : bodies) {
            SCOPED_TRACE("body of " + std::to_string(g.body.size()) + " bytes" +
                         (g.body.empty() ? std::string() : ", first byte " + std::to_string(int8_t(g.body[0]))));
            std::vector<uint8_t> allLow = g.body;
            std::vector<uint8_t> allHigh = g.body;
            std::vector<const Field*> untried;
            for (const Field& f : g.fields) {
                if (!fuzzframes::isNumber(f.kind)) continue;
                // The sub-command byte that chose this body stays.
                if (f.at == 0 && f.kind == fuzzframes::Kind::Byte && bodies.size() > 1) continue;
                if (tried.insert(f.site).second) untried.push_back(&f);
                allLow = fuzzframes::withNumber(allLow, f, fuzzframes::lowest(f.kind));
                allHigh = fuzzframes::withNumber(allHigh, f, fuzzframes::highest(f.kind));
            }
            // Each field alone at either end, the client holding the other end of every field.
            for (const Field* f : untried) {
                SCOPED_TRACE("field at " + std::to_string(f->at));
                play(command, fuzzframes::withNumber(g.body, *f, fuzzframes::lowest(f->kind)), &allHigh);
                play(command, fuzzframes::withNumber(g.body, *f, fuzzframes::highest(f->kind)), &allLow);
                variants += 2;
            }
            play(command, allLow, &allHigh);
            play(command, allHigh, &allLow);
            variants += 2;
            ++bodiesTried;
        }
    }
    byteValue = 1;
    RecordProperty("bodies", bodiesTried);
    RecordProperty("variants", variants);
}

std::string nameOf(const ::testing::TestParamInfo<GlobalMessageHandler::Route>& info) {
    std::string name = info.param.handler;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name + "_" +
           (info.param.command < 0 ? "m" + std::to_string(-info.param.command) : std::to_string(info.param.command));
}

INSTANTIATE_TEST_SUITE_P(Commands, ServerNumberTableTest, ::testing::ValuesIn(GlobalMessageHandler::commandTable),
                         nameOf);

}  // namespace
