#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../fuzz/CorpusSeeds.h"
#include "../../fuzz/FrameFuzzInput.h"
#include "net/GlobalMessageHandler.h"
#include "scene/GameScreen.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// A failure that escaped a handler, or anything unhandled, is a finding; a refusal a handler
// logs on purpose ("Read character list", a picture that does not decode) is not.
bool isFinding(const std::string& line) {
    for (const char* mark : {"Handle server command", "Handle immediate server command", "Dispatch connection event",
                             "UNHANDLED", " thread\n"}) {
        if (line.find(mark) != std::string::npos) return true;
    }
    return false;
}

std::filesystem::path corpusFolder() {
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "fuzz" / "corpus" / "frames";
}

std::vector<uint8_t> readInput(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every input of the kept fuzz corpus, crash reproducers included, through the decoder, the
// dispatcher and the handlers as the fuzzer feeds them.
TEST(FuzzCorpusTest, EveryKeptInputRunsCleanly) {
    testsupport::TempDir dir;
    ClientDiagnostics::ResetForTests();
    platform::DataFolder::setOverride(dir.path());
    // Pictures are decoded as in the client, which always has a renderer.
    testsupport::HeadlessFrame frame(64, 64);
    const auto folder = corpusFolder();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<uint8_t> bytes = readInput(entry.path());
        std::vector<std::string> runs[2];
        for (auto& lines : runs) {
            testsupport::LogCapture log;
            ClientDiagnostics::ResetForTests();
            fuzzframes::run(bytes.data(), bytes.size());
            lines = log.errors();
        }
        for (const std::string& e : runs[0]) {
            if (isFinding(e)) ADD_FAILURE() << e;
        }
        // Fed whole again, an input behaves the same: nothing is kept between inputs.
        EXPECT_EQ(runs[0], runs[1]);
        ++inputs;
    }
    EXPECT_GE(inputs, 10);
    ClientDiagnostics::ResetForTests();
    platform::DataFolder::clearOverride();
}

// The kept corpus carries a frame of every command the server sends and a fire of every skill
// effect with a row, so the fuzzer starts from every handler and every effect; a command or an
// effect added since the seeds were made is named here with the tool that makes its seed.
TEST(FuzzCorpusTest, TheKeptCorpusHoldsEveryCommandAndEverySkillEffect) {
    fuzzframes::setUp();
    fuzzframes::Reached reached;
    for (const auto& entry : std::filesystem::directory_iterator(corpusFolder())) {
        if (entry.is_regular_file()) fuzzframes::framesOf(readInput(entry.path()), reached);
    }
    const char* remake = "; make the seeds again: build/tests/corvessa_fuzz_seeds fuzz/corpus/frames";
    for (const commands::Entry& e : commands::kAll) {
        if (e.handler[0] != '\0') {
            EXPECT_TRUE(reached.commands.count(e.number)) << e.constant << remake;
        }
    }
    const auto rows = EffectRegistry::gI().skills.rows();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_TRUE(reached.effects.count(row.id)) << row.label << remake;
}

// Unless its first byte says otherwise, an input finds the player standing on a map, so that
// the handlers of play are reached: an HP change of the own player floats its number and the
// frames after the stream run it; with bit 1 there is no player, with bit 2 a crowd.
TEST(FuzzCorpusTest, ThePreludeStandsThePlayerOnAMapWithACrowdOnRequest) {
    testsupport::TempDir dir;
    platform::DataFolder::setOverride(dir.path());
    testsupport::HeadlessFrame frame(64, 64);
    testsupport::LogCapture log;
    // Command 28: the own player's HP goes from 1000 to 640.
    const std::vector<uint8_t> hp = {28, 0, 15, 0, 1, 0, 0, 0, 2, 128, 0, 0, 1, 144, 255, 255, 0, 0};
    const auto input = [&](uint8_t mode) {
        std::vector<uint8_t> bytes{mode};
        bytes.insert(bytes.end(), hp.begin(), hp.end());
        fuzzframes::run(bytes.data(), bytes.size());
    };
    input(0xF8);
    ASSERT_TRUE(GameScreenState::player);
    EXPECT_EQ(GameScreenState::player->Hp, 640);
    EXPECT_GT(GameScreen::VecNum.size(), 0) << "the change floats over the player";
    EXPECT_EQ(GameScreenState::vecPlayers.size(), 1);
    input(0xFC);
    EXPECT_EQ(GameScreenState::vecPlayers.size(), 12) << "the player, four others, six monsters and an NPC";
    input(0xFA);
    EXPECT_FALSE(GameScreenState::player);
    StaticState::resetAll();
    platform::DataFolder::clearOverride();
}

// The fuzz target's set-up routes every command the client routes at start-up, so that its
// inputs reach the handlers and not the end of unknown commands.
TEST(FuzzCorpusTest, TheFuzzTargetRoutesEveryCommandTheClientHandles) {
    auto& dispatcher = GlobalMessageHandler::gI();
    const auto labels = [&dispatcher] {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& r : dispatcher.routes()) out.emplace_back(r.command, r.label);
        return out;
    };
    // The test program wired itself as the client does.
    const auto client = labels();
    ASSERT_GT(client.size(), 100u);
    dispatcher.install({});
    ASSERT_TRUE(dispatcher.routes().empty());
    fuzzframes::setUp();
    EXPECT_EQ(labels(), client);
}

}  // namespace
