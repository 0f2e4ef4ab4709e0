#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "world/LocalCredentialProtector.h"
#include "world/SaveRms.h"
#include "base/ArrayCast.h"
#include "net/Cmd_Message.h"
#include "net/ReadMessenge.h"
#include "platform/AppLoop.h"
#include "platform/DataFolder.h"
#include "ui/GameCanvas.h"
#include "support/ClientRun.h"
#include "support/ScriptLines.h"
#include "support/RunLog.h"
#include "support/LoopbackGameServer.h"
#include "support/TempDir.h"

// The real client against the scripted server, in real time: every login road from the
// first screen to the stored records, and back in after a lost connection. A busy machine may
// run the client slowly: every wait is on a condition with a generous deadline, and the client
// runs until the test has seen what it waits for.
namespace {

using testsupport::plainRecord;
using testsupport::contains;

using testsupport::ClientRun;
using LiveRun = ClientRun::Background;
using Server = testsupport::LoopbackGameServer;
using Bytes = Server::Bytes;
using Frame = Server::Frame;

// Window pixels of a logical point at zoom 2 (the default 1024 × 550 window).
std::string at(int x, int y) { return std::to_string(2 * x) + " " + std::to_string(2 * y); }

// The logical screen at zoom 2 is 512 × 275.
constexpr int kHw = 256;
constexpr int kH = 275;

// Scripted input is handled before the tick after it runs, however slow the frame; a key's
// press and release stay more than a slow frame's ticks apart (kApart) all the same.
constexpr int kApart = platform::AppLoop::MaxStepsPerFrame + 1;
// Script lines that press and release a key from tick `tick` on.
std::string keyStroke(int tick, const std::string& key) { return scriptline::keyStroke(tick, key, kApart); }

// Big-endian reading of the client's request bodies.
class Body {
public:
    explicit Body(const Bytes& b) : b_(b) {}
    std::optional<int> byte() {
        if (pos_ >= b_.size()) return std::nullopt;
        return static_cast<int8_t>(b_[pos_++]);
    }
    std::optional<std::string> utf() {
        if (pos_ + 2 > b_.size()) return std::nullopt;
        const size_t n = (static_cast<size_t>(b_[pos_]) << 8) | b_[pos_ + 1];
        if (pos_ + 2 + n > b_.size()) return std::nullopt;
        std::string s(b_.begin() + static_cast<long>(pos_ + 2), b_.begin() + static_cast<long>(pos_ + 2 + n));
        pos_ += 2 + n;
        return s;
    }

private:
    const Bytes& b_;
    size_t pos_ = 0;
};

struct LoginRequest {
    int type = -100;
    std::string user;
    std::string pass;
    int zoom = -100;
    std::string version;
    int device = -100;
    int character = -100;
};

std::optional<LoginRequest> readLogin(const Frame& f) {
    if (f.command != Cmd_Message::LOGIN) return std::nullopt;
    Body b(f.body);
    LoginRequest r;
    auto type = b.byte();
    auto user = b.utf();
    auto pass = b.utf();
    auto zoom = b.byte();
    auto version = b.utf();
    auto device = b.byte();
    auto character = b.byte();
    if (!type || !user || !pass || !zoom || !version || !device || !character) return std::nullopt;
    r.type = *type;
    r.user = *user;
    r.pass = *pass;
    r.zoom = *zoom;
    r.version = *version;
    r.device = *device;
    r.character = *character;
    return r;
}

// Not worth another try, though it asks for one later: the account is locked.
const std::string kRefusal = "Tài khoản của bạn đã bị khóa, vui lòng thử lại sau.";

// The ten table versions of the version check's answer; none of them is held yet.
const Bytes kVersions(20, 0);

// Ticks (50 a second) of a run that the test stops once it has what it waits for: far more
// than any conversation needs; the time limit of the run lies beyond them.
constexpr int kUntilStopped = 50 * 60;
constexpr int kRunLimitSeconds = 90;
constexpr int kWaitMs = 30000;

class LoginRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
        // The image pack is in place, so the client starts on the first screen.
        seed(GameCanvas::RMS_IMAGE_PACK, std::string("\x00\x05", 2) + GameCanvas::VERSION);
    }
    void TearDown() override { platform::DataFolder::clearOverride(); }

    // The client in real time (50 ticks a second) on a thread of its own, so that the test
    // can answer what it sends; it runs until stopped.
    LiveRun start(const std::string& script = "") { return startFor(kUntilStopped, script); }
    // A run of exactly this many ticks, for what must not happen while it lasts.
    LiveRun startFor(int frames, const std::string& script = "") {
        std::vector<std::string> args = {"--headless",
                                         "--frames",
                                         std::to_string(frames),
                                         "--data-dir",
                                         client.dataDir(),
                                         "--set",
                                         "fallback_host=127.0.0.1",
                                         "--set",
                                         "fallback_port=" + std::to_string(server.port())};
        if (!script.empty()) {
            const std::string file = client.dir().file("script" + std::to_string(++scripts) + ".txt");
            testsupport::writeFile(file, script);
            args.push_back("--script");
            args.push_back(file);
        }
        return client.startRaw(args, kRunLimitSeconds);
    }
    // The run's result once it ended cleanly; `expected` names the one report it may carry.
    static ClientRun::Result finish(LiveRun& run, const std::string& expected = "") {
        return checked(run.finish(), expected);
    }
    // Ends a run that lasts until stopped, as closing the window does.
    static ClientRun::Result stop(LiveRun& run, const std::string& expected = "") {
        return checked(run.stop(), expected);
    }
    static ClientRun::Result checked(ClientRun::Result r, const std::string& expected) {
        EXPECT_EQ(r.exitStatus, 0) << r.err;
        size_t pos = 0;
        while ((pos = r.diagnostics.find("EXCEPTION ", pos)) != std::string::npos) {
            pos += 10;
            EXPECT_TRUE(!expected.empty() && r.diagnostics.compare(pos, expected.size(), expected) == 0)
                << r.diagnostics;
        }
        return r;
    }

    // Waits, while the client runs, for the first connection from `from` on that has sent a
    // frame of this command; its index, or -1.
    int waitFor(int8_t command, int from, const LiveRun& run) {
        int found = -1;
        ClientRun::waitUntil(
            [&] {
                for (int c = from; c < server.connections() && found < 0; ++c) {
                    if (count(c, command) > 0) found = c;
                }
                return found >= 0 || run.ended();
            },
            kWaitMs);
        return found;
    }
    int count(int connection, int8_t command) const {
        int n = 0;
        for (const auto& f : server.received(connection)) n += f.command == command ? 1 : 0;
        return n;
    }
    // Waits until the client has handled everything sent to it so far: the location request
    // is answered in turn, after the messages before it.
    bool settle(const LiveRun& run) {
        const int c = server.connections() - 1;
        const int before = count(c, Cmd_Message::GPS_GIFTCODE);
        if (!server.send(Cmd_Message::GPS_GIFTCODE, {})) return false;
        return ClientRun::waitUntil([&] { return count(c, Cmd_Message::GPS_GIFTCODE) > before || run.ended(); },
                                    kWaitMs) &&
               !run.ended();
    }
    // Waits until the client's diagnostics log holds this text.
    bool logged(const std::string& text, const LiveRun& run) const {
        return ClientRun::waitUntil([&] { return contains(diagnostics(), text) || run.ended(); }, kWaitMs) &&
               contains(diagnostics(), text);
    }
    std::vector<LoginRequest> logins(int connection) const {
        std::vector<LoginRequest> out;
        for (const auto& f : server.received(connection)) {
            if (f.command != Cmd_Message::LOGIN) continue;
            auto r = readLogin(f);
            EXPECT_TRUE(r.has_value()) << "a login request that does not read, connection " << connection;
            if (r) out.push_back(*r);
        }
        return out;
    }
    // Index in the connection's frames of the first one with this command; -1 when none.
    int position(int connection, int8_t command) const {
        const auto frames = server.received(connection);
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].command == command) return static_cast<int>(i);
        }
        return -1;
    }
    // The first login of a run: the version check, and only after its answer the login.
    std::optional<LoginRequest> answerCheckThenLogin(const LiveRun& run, int from = 0) {
        const int c = waitFor(Cmd_Message::CHECK_DATA_VERSION, from, run);
        if (c < 0) {
            ADD_FAILURE() << "no version check; the client's log:\n" << diagnostics();
            return std::nullopt;
        }
        // The login waits for the answer: a login sent too early would be seen in this while.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        EXPECT_EQ(position(c, Cmd_Message::LOGIN), -1) << "a login before the version check was answered";
        server.send(Cmd_Message::CHECK_DATA_VERSION, kVersions);
        if (waitFor(Cmd_Message::LOGIN, c, run) != c) {
            ADD_FAILURE() << "no login after the version check; the client's log:\n" << diagnostics();
            return std::nullopt;
        }
        auto all = logins(c);
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? std::nullopt : std::optional<LoginRequest>(all.front());
    }

    // A record of zoom level 2, as the image pack is kept and as older versions kept the
    // account records.
    void seed(const std::string& name, const std::string& bytes) const {
        testsupport::writeFile(client.dataDir() + "/x2" + name, bytes);
    }
    // The account records are kept once for every window size.
    std::string record(const std::string& name) const {
        const std::string path = client.dataDir() + "/" + name;
        return testsupport::fileExists(path) ? testsupport::readFile(path) : std::string();
    }
    bool hasRecord(const std::string& name) const { return testsupport::fileExists(client.dataDir() + "/" + name); }
    // The plain content of a protected record, read with the key of the client's data folder.
    std::string unprotect(const std::string& stored) const {
        platform::DataFolder::setOverride(client.dataDir());
        auto data = newSbyteArray(stored.size());
        for (size_t i = 0; i < stored.size(); ++i) (*data)[i] = static_cast<int8_t>(stored[i]);
        bool wasProtected = false;
        auto plain = LocalCredentialProtector::UnprotectOrLegacy(data, wasProtected);
        platform::DataFolder::clearOverride();
        EXPECT_TRUE(wasProtected);
        return std::string(plain->begin(), plain->end());
    }
    static bool tagged(const std::string& stored) { return stored.size() > 32 && stored.compare(0, 4, "QVC2") == 0; }

    std::string diagnostics() const {
        const std::string log = client.dataDir() + "/client-diagnostics.log";
        return testsupport::fileExists(log) ? testsupport::readFile(log) : std::string();
    }

    void refusalStopsAutomaticLogin(int8_t command, const Bytes& refusal);

    Server server;
    ClientRun client;
    int scripts = 0;
};

TEST_F(LoginRunTest, QuickPlayMakesAProtectedTokenThatLogsInByItselfAtTheNextStart) {
    const std::string token = "QP-7f3a9c1e5b2d";
    // "Chơi mới" of the first screen without a stored account.
    auto first = start("30 tap " + at(kHw - 76, kH - 60) + "\n");
    auto login = answerCheckThenLogin(first);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->type, 1);
    EXPECT_EQ(login->user, "");
    EXPECT_EQ(login->pass, "");
    EXPECT_EQ(login->zoom, 2);
    EXPECT_EQ(login->version, GameCanvas::VERSION);
    EXPECT_EQ(login->character, -1);
    server.send(Cmd_Message::FRIST_LOGIN, Server::utf(token));
    server.send(Cmd_Message::LOGIN, {});
    EXPECT_TRUE(settle(first));
    stop(first);

    const std::string stored = record(SaveRms::FRIST_LOGIN_RMS);
    ASSERT_TRUE(tagged(stored)) << "the quick-play record is protected";
    EXPECT_FALSE(contains(stored, token));
    EXPECT_EQ(unprotect(stored), plainRecord({token}, {0}));
    EXPECT_FALSE(hasRecord(SaveRms::USER_PASS_RMS));
    EXPECT_FALSE(contains(diagnostics(), token)) << "no token in the log";

    // No input at all: the stored token logs in.
    const int before = server.connections();
    auto second = start();
    auto again = answerCheckThenLogin(second, before);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->type, 1);
    EXPECT_EQ(again->user, token);
    EXPECT_EQ(again->pass, "");
    server.send(Cmd_Message::LOGIN, {});
    EXPECT_TRUE(settle(second));
    stop(second);
    EXPECT_TRUE(server.failures().empty());
}

TEST_F(LoginRunTest, ATypedAccountLogsInWithExactlyItsTextsAndTheServerSentAccountIsStoredProtected) {
    const std::string user = "Captain_Vo";
    const std::string pass = "Pebble42";
    // "Đăng nhập\ntài khoản", then the name, down to the password, the password and the
    // login command (the centre soft key).
    const std::string script = "30 tap " + at(kHw, kH - 60) + "\n" + "45 text " + user + "\n" + keyStroke(50, "Down") +
                               std::to_string(50 + 2 * kApart) + " text " + pass + "\n" +
                               keyStroke(50 + 3 * kApart, "Return");
    auto run = start(script);
    auto login = answerCheckThenLogin(run);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->type, 0);
    EXPECT_EQ(login->user, user);
    EXPECT_EQ(login->pass, pass);
    EXPECT_EQ(login->character, -1);
    // The server names the account anew.
    const std::string named = "vo_captain";
    const std::string secret = "Tide9Moon";
    Bytes created = Server::utf(named);
    for (uint8_t b : Server::utf(secret)) created.push_back(b);
    server.send(Cmd_Message::UPDATE_CREATE_USER_OK, created);
    server.send(Cmd_Message::LOGIN, {});
    EXPECT_TRUE(settle(run));
    auto r = stop(run);

    const std::string stored = record(SaveRms::USER_PASS_RMS);
    ASSERT_TRUE(tagged(stored)) << "the account record is protected";
    for (const auto& clear : {named, secret, user, pass}) EXPECT_FALSE(contains(stored, clear)) << clear;
    // Character, server, automatic login on.
    EXPECT_EQ(unprotect(stored), plainRecord({named, secret}, {-1, 0, 1}));
    EXPECT_FALSE(hasRecord(SaveRms::FRIST_LOGIN_RMS));
    for (const auto& clear : {named, secret, pass}) EXPECT_FALSE(contains(r.diagnostics, clear)) << clear;
    EXPECT_TRUE(server.failures().empty());
}

TEST_F(LoginRunTest, APlainAccountRecordLogsInAtStartAndIsStoredProtectedFromThenOn) {
    const std::string user = "old_sailor";
    const std::string pass = "Anchor1998";
    // Character 1 preselected, server 0, automatic login on.
    const std::string legacy = plainRecord({user, pass}, {1, 0, 1});
    seed(SaveRms::USER_PASS_RMS, legacy);
    auto run = start();
    auto login = answerCheckThenLogin(run);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->type, 0);
    EXPECT_EQ(login->user, user);
    EXPECT_EQ(login->pass, pass);
    EXPECT_EQ(login->character, 1) << "the automatic login re-enters with the stored character";
    server.send(Cmd_Message::LOGIN, {});
    const int c = server.connections() - 1;
    // The login answer with a preselected character asks for the skill data.
    const auto asksSkills = [&] {
        for (const auto& f : server.received(c)) {
            if (f.command == Cmd_Message::GET_DATA && f.body == Bytes{3}) return true;
        }
        return false;
    };
    EXPECT_TRUE(ClientRun::waitUntil([&] { return asksSkills() || run.ended(); }, kWaitMs) && asksSkills());
    auto r = stop(run);

    const std::string stored = record(SaveRms::USER_PASS_RMS);
    ASSERT_TRUE(tagged(stored));
    EXPECT_FALSE(contains(stored, user));
    EXPECT_FALSE(contains(stored, pass));
    EXPECT_EQ(unprotect(stored), legacy) << "the same content, now protected";
    EXPECT_FALSE(contains(r.diagnostics, pass));
    // The login answer with a preselected character asks for the skill data.
    const auto frames = server.received(c);
    const int loginAt = position(c, Cmd_Message::LOGIN);
    int skillsAt = -1;
    for (size_t i = 0; i < frames.size() && skillsAt < 0; ++i) {
        if (frames[i].command == Cmd_Message::GET_DATA && frames[i].body == Bytes{3}) skillsAt = static_cast<int>(i);
    }
    EXPECT_GT(skillsAt, loginAt);
    EXPECT_TRUE(server.failures().empty());
}

// A stored account logs in at start and the server refuses it for good, by one of the ways a
// server carries a refusal; then the next start stays on the login screen.
void LoginRunTest::refusalStopsAutomaticLogin(int8_t command, const Bytes& refusal) {
    const std::string user = "banned_pirate";
    const std::string pass = "Reef77";
    seed(SaveRms::USER_PASS_RMS, plainRecord({user, pass}, {2, 0, 1}));
    auto first = start();
    auto login = answerCheckThenLogin(first);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->user, user);
    server.send(command, refusal);
    // The record is rewritten before the refusal is logged.
    EXPECT_TRUE(logged("Login failed; automatic retry disabled. Reason=" + kRefusal, first)) << diagnostics();
    stop(first);
    const std::string stored = record(SaveRms::USER_PASS_RMS);
    ASSERT_TRUE(tagged(stored));
    // Automatic login off and no preselected character; the account itself stays.
    EXPECT_EQ(unprotect(stored), plainRecord({user, pass}, {-1, 0, 0}));

    // No input: no login goes out.
    const int before = server.connections();
    auto second = startFor(100);
    auto r2 = finish(second);
    for (int c = before; c < server.connections(); ++c) {
        EXPECT_EQ(position(c, Cmd_Message::LOGIN), -1) << "connection " << c;
        EXPECT_EQ(position(c, Cmd_Message::CHECK_DATA_VERSION), -1) << "connection " << c;
    }
    EXPECT_FALSE(contains(r2.diagnostics, "Reconnect attempt"));

    // The login screen holds the stored account: its login command sends it.
    const int third = server.connections();
    auto run = start(keyStroke(30, "Return"));
    auto confirmed = answerCheckThenLogin(run, third);
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->type, 0);
    EXPECT_EQ(confirmed->user, user);
    EXPECT_EQ(confirmed->pass, pass);
    server.send(Cmd_Message::LOGIN, {});
    EXPECT_TRUE(settle(run));
    stop(run);
    EXPECT_TRUE(server.failures().empty());
}

TEST_F(LoginRunTest, ARefusalInTheDisconnectReasonStopsAutomaticLogin) {
    refusalStopsAutomaticLogin(Cmd_Message::DISCONNECT_WHY, Server::utf(kRefusal));
}

TEST_F(LoginRunTest, ARefusalInAServerDialogStopsAutomaticLogin) {
    // Id, kind (a dialog with a close button), title, text, no choices.
    Bytes dialog{0, 1, static_cast<uint8_t>(ReadMessenge::DIALOG_CLOSE)};
    for (uint8_t b : Server::utf("")) dialog.push_back(b);
    for (uint8_t b : Server::utf(kRefusal)) dialog.push_back(b);
    dialog.push_back(0);
    refusalStopsAutomaticLogin(Cmd_Message::DIALOG_SERVER, dialog);
}

TEST_F(LoginRunTest, ALostConnectionInTheGameLogsInAgainWithTheSameAccount) {
    const std::string user = "lamp_keeper";
    const std::string pass = "Lantern5";
    seed(SaveRms::USER_PASS_RMS, plainRecord({user, pass}, {-1, 0, 1}));
    auto run = start();
    auto login = answerCheckThenLogin(run);
    ASSERT_TRUE(login);
    const int c = server.connections() - 1;
    server.send(Cmd_Message::LOGIN, {});
    // A server notice that belongs to the game screen takes the client off the login screen.
    Bytes notice{2};
    for (uint8_t b : Server::utf("Chào mừng trở lại")) notice.push_back(b);
    server.send(Cmd_Message::NEW_DIALOG, notice);
    // What the game has not taken from the connection when it ends goes with it.
    ASSERT_TRUE(settle(run));
    server.dropClient();

    const int again = waitFor(Cmd_Message::LOGIN, c + 1, run);
    ASSERT_GT(again, c) << "no login on a new connection";
    const auto relogin = logins(again);
    ASSERT_EQ(relogin.size(), 1u);
    EXPECT_EQ(relogin.front().type, 0);
    EXPECT_EQ(relogin.front().user, user);
    EXPECT_EQ(relogin.front().pass, pass);
    EXPECT_EQ(position(again, Cmd_Message::CHECK_DATA_VERSION), -1) << "the data were checked in this run already";
    server.send(Cmd_Message::LOGIN, {});
    EXPECT_TRUE(logged("Reconnect loop finished: logged in after 1 attempt(s)", run)) << diagnostics();
    // The server's close is a failed read.
    auto r = stop(run, "Session readMessage");

    const size_t started = r.diagnostics.find("Reconnect loop started. Reason=unexpected-disconnect");
    const size_t attempt = r.diagnostics.find("Reconnect attempt 1 after ");
    const size_t done = r.diagnostics.find("Reconnect loop finished: logged in after 1 attempt(s)");
    ASSERT_NE(started, std::string::npos) << r.diagnostics;
    ASSERT_NE(attempt, std::string::npos) << r.diagnostics;
    ASSERT_NE(done, std::string::npos) << r.diagnostics;
    EXPECT_LT(started, attempt);
    EXPECT_LT(attempt, done);
    EXPECT_FALSE(contains(r.diagnostics, "Reconnect attempt 2"));
    EXPECT_FALSE(contains(r.diagnostics, pass));
    EXPECT_TRUE(server.failures().empty());
}

}  // namespace
