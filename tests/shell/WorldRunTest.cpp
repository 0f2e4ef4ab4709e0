#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "world/SaveRms.h"
#include "net/Cmd_Message.h"
#include "ui/GameCanvas.h"
#include "support/RunTestKit.h"

extern char** environ;

// The real client against the local world: found through the world's server list, the image
// pack, quick play and a typed account, and a long run against the world's hostile mode.
namespace {

using namespace runkit;

// Window pixels of a logical point at zoom 2 (the default 1024 × 550 window).
std::string at(int x, int y) { return std::to_string(2 * x) + " " + std::to_string(2 * y); }
constexpr int kHw = 256;
constexpr int kH = 275;
// "Chơi mới" and "Đăng nhập tài khoản" of the first screen.
const std::string kQuickPlay = at(kHw - 76, kH - 60);
const std::string kTypedAccount = at(kHw, kH - 60);

// The light paper of the client's message dialogs.
bool dialogPaper(uint32_t p) {
    const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
              b = static_cast<int>(p & 0xFF);
    return r > 220 && g > 200 && b > 150 && b < r;
}

// The orange of the creation screen's name field.
bool nameField(uint32_t p) {
    const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
              b = static_cast<int>(p & 0xFF);
    return r > 220 && g > 140 && g < 200 && b < 130;
}

// Waits for a condition with a generous deadline, returning as soon as it holds.
bool waitUntil(const std::function<bool()>& pred, int seconds = 40) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return pred();
}

class WorldRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set"; }

    // The image pack is in place, so the client starts on the first screen.
    void seedPack() const {
        testsupport::writeFile(client.dataDir() + "/x2" + GameCanvas::RMS_IMAGE_PACK,
                               std::string("\x00\x05", 2) + GameCanvas::VERSION);
    }
    // The client in real time, pointed at the world's server list.
    ClientRun::Result play(const std::string& listHost, int frames, const std::string& script) {
        const std::string file = client.dir().file("script" + std::to_string(++runs) + ".txt");
        const std::string shot = client.dir().file("shot" + std::to_string(runs) + ".png");
        testsupport::writeFile(file, script);
        auto r = client.runRaw({"--headless", "--frames", std::to_string(frames), "--data-dir", client.dataDir(),
                                "--set", "server_list_host=" + listHost, "--script", file, "--screenshot", shot},
                               90);
        r.screenshot = testsupport::readPng(shot);
        return r;
    }
    // A record of zoom level 2 (the image pack), or one kept for every size (the account's).
    bool hasRecord(const std::string& name) const { return testsupport::fileExists(client.dataDir() + "/x2" + name); }
    bool hasSharedRecord(const std::string& name) const {
        return testsupport::fileExists(client.dataDir() + "/" + name);
    }

    ClientRun client;
    int runs = 0;
};

TEST_F(WorldRunTest, AFreshClientFindsTheWorldInItsListTakesThePackAndPlaysQuickly) {
    WorldServer world(runkit::plainOptions());
    // The pack goes first; the first screen then takes the tap.
    auto r = play(world.listHost(), 400, "200 tap " + kQuickPlay + "\n");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_FALSE(contains(r.diagnostics, "EXCEPTION")) << r.diagnostics;

    const auto log = world.log();
    EXPECT_EQ(count(log, "http GET /storage/servers.txt 200"), 1) << joined(log);
    EXPECT_TRUE(world.received(-38)) << "the image pack";
    EXPECT_TRUE(world.received(Cmd_Message::CHECK_DATA_VERSION));
    EXPECT_TRUE(world.received(Cmd_Message::GET_DATA));
    EXPECT_TRUE(world.received(Cmd_Message::LOGIN));
    EXPECT_EQ(count(log, " LOGIN len="), 1);
    EXPECT_TRUE(hasRecord(GameCanvas::RMS_IMAGE_PACK));
    EXPECT_TRUE(hasSharedRecord(SaveRms::FRIST_LOGIN_RMS)) << "the world's quick-play token is kept";
    // The fresh account has no character: the world's empty list opens the creation screen,
    // its name field at the bottom centre.
    ASSERT_FALSE(r.screenshot.empty());
    EXPECT_TRUE(world.received(Cmd_Message::LOGIN));
    EXPECT_FALSE(dialogPaper(r.screenshot.at(400, 340))) << std::hex << r.screenshot.at(400, 340);
    EXPECT_TRUE(nameField(r.screenshot.at(512, 480))) << std::hex << r.screenshot.at(512, 480);
}

TEST_F(WorldRunTest, ATypedAccountWithAWrongPasswordIsRefusedAndNeverLogged) {
    seedPack();
    WorldServer world(runkit::plainOptions());
    const std::string secret = "Wrong_Tide5";
    const std::string script = "120 tap " + kTypedAccount + "\n" + "135 text mira\n" +
                               "140 key Down\n141 keyup Down\n" + "145 text " + secret + "\n" +
                               "150 key Return\n151 keyup Return\n";
    auto r = play(world.listHost(), 400, script);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(contains(r.diagnostics, std::string("Login failed; automatic retry disabled. Reason=") +
                                            worldserver::World::kWrongLogin))
        << r.diagnostics;
    const auto log = world.log();
    EXPECT_EQ(count(log, " LOGIN len="), 1) << joined(log);
    EXPECT_EQ(count(log, secret), 0);
    EXPECT_EQ(count(log, "mira"), 0) << "no user names in the request log";
    EXPECT_FALSE(contains(r.diagnostics, secret));
    ASSERT_FALSE(r.screenshot.empty());
    EXPECT_TRUE(dialogPaper(r.screenshot.at(400, 340))) << "the refusal stays on screen";
}

TEST_F(WorldRunTest, TheRightPasswordLogsIn) {
    seedPack();
    WorldServer world(runkit::plainOptions());
    const std::string script = "120 tap " + kTypedAccount + "\n" + "135 text mira\n" +
                               "140 key Down\n141 keyup Down\n" + "145 text seabird7\n" +
                               "150 key Return\n151 keyup Return\n";
    auto r = play(world.listHost(), 400, script);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_FALSE(contains(r.diagnostics, "Login failed")) << r.diagnostics;
    EXPECT_FALSE(contains(r.diagnostics, "seabird7"));
    EXPECT_EQ(count(world.log(), " LOGIN len="), 1);
    // The client stores the account once it reaches the character list, which it cannot
    // show yet; the login itself went through.
    EXPECT_FALSE(contains(r.diagnostics, "Login aborted")) << r.diagnostics;
}

// Up to ten thousand ticks, stopped as soon as the client has met and dropped the world's
// spoiled messages: what a fast machine sees at once, a slow one sees later, within the ticks.
TEST_F(WorldRunTest, ARunAgainstTheHostileWorldEndsCleanlyWithDroppedMessagesLogged) {
    seedPack();
    WorldOptions options;
    options.hostile = true;
    options.seed = 11;
    WorldServer world(options);
    const std::string script = client.dir().file("hostile.txt");
    const std::string shot = client.dir().file("hostile.png");
    testsupport::writeFile(script, "30 tap " + kQuickPlay + "\n");
    auto run = client.startRaw({"--headless", "--fast", "--frames", "10000", "--data-dir", client.dataDir(), "--script",
                                script, "--screenshot", shot, "--set", "fallback_host=127.0.0.1", "--set",
                                "fallback_port=" + std::to_string(world.gamePort())},
                               kRunLimitSeconds);
    const std::string diagnostics = client.dataDir() + "/client-diagnostics.log";
    const auto met = [&] {
        if (count(world.log(), "hostile conn=") == 0 || !world.received(Cmd_Message::LOGIN) ||
            !testsupport::fileExists(diagnostics))
            return false;
        const std::string d = testsupport::readFile(diagnostics);
        return contains(d, "Dropped server command ") && contains(d, "60000x60000");
    };
    waitUntil([&] { return run.ended() || met(); }, 100);
    auto r = run.stop();
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const auto log = world.log();
    EXPECT_GT(count(log, "hostile conn="), 0) << joined(log);
    EXPECT_TRUE(world.received(Cmd_Message::LOGIN));
    EXPECT_TRUE(contains(r.diagnostics, "Dropped server command ")) << r.diagnostics;
    // The huge picture's header is refused before anything is made of it.
    EXPECT_TRUE(contains(r.diagnostics, "60000x60000")) << r.diagnostics;
    EXPECT_FALSE(testsupport::readPng(shot).empty());
}

// The world as its own program, as scripts/world.sh starts it.
class WorldProgram {
public:
    explicit WorldProgram(const testsupport::TempDir& dir) : out_(dir.file("world.out")) {
        const char* bin = std::getenv("CORVESSA_WORLD");
        if (!bin || !*bin) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<std::string> args = {bin, "--seed", "5"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, bin, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~WorldProgram() { stop(); }
    bool started() const { return pid_ > 0; }
    std::string output() const { return testsupport::fileExists(out_) ? testsupport::readFile(out_) : ""; }
    // The status it ended with after a polite request to stop; -2 when it had not ended after
    // a generous while (it is killed then).
    int stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        int status = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        pid_t done = 0;
        while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (done != pid_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -2;
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::string out_;
    pid_t pid_ = -1;
};

TEST_F(WorldRunTest, TheProgramPrintsItsPortsLogsEachRequestOnALineAndStopsOnRequest) {
    seedPack();
    WorldProgram program(client.dir());
    ASSERT_TRUE(program.started()) << "CORVESSA_WORLD not set or not started";
    std::smatch m;
    const std::regex hostLine("world server_list_host=(http://127\\.0\\.0\\.1:[0-9]+)\n");
    ASSERT_TRUE(waitUntil([&] {
        const std::string out = program.output();
        return std::regex_search(out, hostLine);
    })) << program.output();
    const std::string out = program.output();
    ASSERT_TRUE(std::regex_search(out, m, hostLine));
    EXPECT_TRUE(std::regex_search(out, std::regex("world game_port=[0-9]+ http_port=[0-9]+\n")));
    auto r = play(m[1].str(), 200, "30 tap " + kQuickPlay + "\n");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    ASSERT_TRUE(waitUntil([&] { return contains(program.output(), "cmd=-2 LOGIN len="); })) << program.output();
    // Idle clients that never say a word keep none of its threads from ending.
    std::smatch port;
    ASSERT_TRUE(std::regex_search(out, port, std::regex("game_port=([0-9]+)")));
    std::vector<int> idle;
    for (int i = 0; i < 40; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(std::stoi(port[1].str())));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) idle.push_back(fd);
    }
    EXPECT_EQ(idle.size(), 40u);
    EXPECT_EQ(program.stop(), 0) << "SIGTERM stops it";
    for (int fd : idle) ::close(fd);
    const std::string all = program.output();
    EXPECT_TRUE(contains(all, "request conn=0 cmd=-6 CHECK_DATA_VERSION len=0")) << all;
    EXPECT_TRUE(contains(all, "world stopping"));
}

}  // namespace

// The character list and creation against the world: a fresh quick-play account creates a
// character and sees it listed; a typed account chooses its character and enters the game.
namespace {

// The creation screen's create command (left soft key) and the list's centre slot.
const std::string kCreateKey = at(37, kH - 16);
const std::string kCentreSlot = at(kHw, kH - 75);

}  // namespace

TEST_F(WorldRunTest, AFreshAccountCreatesACharacterAndSeesItListed) {
    seedPack();
    WorldServer world(runkit::plainOptions());
    const std::string script = "30 tap " + kQuickPlay + "\n" + "120 text Tomas\n" + "140 tap " + kCreateKey + "\n";
    auto r = play(world.listHost(), 260, script);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_FALSE(contains(r.diagnostics, "EXCEPTION")) << r.diagnostics;
    const auto log = world.log();
    EXPECT_EQ(count(log, " CREATE_CHAR len="), 1) << joined(log);
    ASSERT_FALSE(r.screenshot.empty());
    // The list, not the creation screen: no name field at the bottom centre, and the new
    // character's name and level above the centre slot.
    EXPECT_FALSE(nameField(r.screenshot.at(512, 480))) << std::hex << r.screenshot.at(512, 480);
    int light = 0;
    for (int y = 285; y < 325; ++y) {
        for (int x = 470; x < 550; ++x) light += (r.screenshot.at(x, y) & 0xFF) > 200 ? 1 : 0;
    }
    EXPECT_GT(light, 40) << "the name and level of the listed character";
}

TEST_F(WorldRunTest, ATypedAccountChoosesItsCharacterAndEntersTheGame) {
    seedPack();
    WorldServer world(runkit::plainOptions());
    const std::string script = "120 tap " + kTypedAccount + "\n" + "135 text mira\n" +
                               "140 key Down\n141 keyup Down\n" + "145 text seabird7\n" +
                               "150 key Return\n151 keyup Return\n" + "240 tap " + kCentreSlot + "\n";
    auto r = play(world.listHost(), 420, script);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_FALSE(contains(r.diagnostics, "EXCEPTION")) << r.diagnostics;
    const auto log = world.log();
    EXPECT_EQ(count(log, " SELECT_CHAR len="), 1) << joined(log);
    EXPECT_TRUE(world.received(Cmd_Message::GET_DATA));
    ASSERT_FALSE(r.screenshot.empty());
    // The list has given way to the map change (its beach backdrop is gone).
    EXPECT_NE(r.screenshot.at(512, 200), 0xFF0B2A4Au) << std::hex << r.screenshot.at(512, 200);
}
