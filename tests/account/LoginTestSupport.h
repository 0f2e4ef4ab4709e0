#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "base/ArrayCast.h"
#include "base/ClientConfig.h"
#include "base/ClientDiagnostics.h"
#include "base/InstanceConfig.h"
#include "base/Rms.h"
#include "base/ServerInfo.h"
#include "base/ServerList.h"
#include "engine/MotherCanvas.h"
#include "engine/ScaleGUI.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/GlobalService.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"
#include "net/ReconnectController.h"
#include "net/RequestCapture.h"
#include "net/Session_ME.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/DeviceIdentity.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "support/ArtlessResources.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/LoopbackGameServer.h"
#include "support/NoonClock.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/ILoginFields.h"
#include "world/Player.h"
#include "world/SaveRms.h"

namespace logintest {

using requests::Bytes;
using requests::RequestCapture;
using requests::Sent;
using requests::Wire;
using Server = testsupport::LoopbackGameServer;
using Lines = std::vector<std::string>;

// What the login flow sent: picture requests of the start-up's image caches are left out
// (they are made whatever the screen decides).
inline std::vector<Sent> loginRequests(const RequestCapture& capture) {
    std::vector<Sent> out;
    for (auto& s : capture.sent()) {
        if (s.command != Cmd_Message::LOAD_IMAGE) out.push_back(std::move(s));
    }
    return out;
}

// Client key codes.
constexpr int kUp = -1;
constexpr int kDown = -2;
constexpr int kLeft = -3;
constexpr int kRight = -4;
constexpr int kFire = -5;

// The fields of a login request that the login flow chooses.
struct LoginRequest {
    int type = -1;
    std::string user;
    std::string pass;
    int character = 0;
};

inline std::string utfAt(const Bytes& b, size_t& at) {
    if (at + 2 > b.size()) return "<cut>";
    const size_t n = static_cast<size_t>(b[at]) << 8 | b[at + 1];
    at += 2;
    if (at + n > b.size()) return "<cut>";
    std::string s(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
    return s;
}

// type, user, password, zoom, version, device, character, ...
inline LoginRequest parseLogin(const Bytes& b) {
    LoginRequest r;
    if (b.empty()) return r;
    r.type = static_cast<int8_t>(b[0]);
    size_t at = 1;
    r.user = utfAt(b, at);
    r.pass = utfAt(b, at);
    at += 1;
    utfAt(b, at);
    at += 1;
    if (at < b.size()) r.character = static_cast<int8_t>(b[at]);
    return r;
}

inline std::vector<LoginRequest> loginsIn(const std::vector<Sent>& sent) {
    std::vector<LoginRequest> out;
    for (const auto& s : sent) {
        if (s.command == Cmd_Message::LOGIN) out.push_back(parseLogin(s.body));
    }
    return out;
}

inline int countOf(const std::vector<Sent>& sent, int8_t command) {
    int n = 0;
    for (const auto& s : sent) n += s.command == command;
    return n;
}

inline std::vector<std::string> captions(const mVector<std::shared_ptr<iCommand>>& cmds) {
    std::vector<std::string> out;
    for (int i = 0; i < cmds.size(); ++i) out.push_back(cmds.elementAt(i) ? cmds.elementAt(i)->caption : "<none>");
    return out;
}

inline sbyteArray bytesOf(const std::string& s) {
    auto a = newSbyteArray(s.size());
    for (size_t i = 0; i < s.size(); ++i) (*a)[i] = static_cast<int8_t>(s[i]);
    return a;
}

// The client's start-up in-process on a 320 × 320 touch screen at zoom level 1, with a
// temporary data folder and the current image pack stored; three Vietnamese servers and one
// English server, none listening, so a connection attempt fails quietly.
class LoginFlowTest : public ::testing::Test {
protected:
    static constexpr int kW = 320;
    static constexpr int kH = 320;
    static constexpr int kClosedPort = 1;
    // The login scene's sky is the day one whatever the hour of the run.
    testsupport::NoonClock noon;

    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        ClientConfig::reload();
        testsupport::writeFile(dir.file(platform::DeviceIdentity::SECRET_FILE_NAME),
                               "0123456789abcdef0123456789abcdef");
        Session_ME::gI().close();
        clock = 1700000000000;
        resetState();
        setServers({"Alpha", "Bravo", "Charlie"}, kClosedPort);
    }
    void TearDown() override {
        canvas.reset();
        Session_ME::gI().close();
        EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));
        // What the case left in the statics goes while its data folder is still in place.
        resetState();
        platform::DataFolder::clearOverride();
    }

    // Every static at its start value, then what these tests use in its place. Also puts the
    // test's clock back in place of the real one.
    void resetState() {
        canvasfake::resetCanvas();
        platform::Clock::setSourceForTests([this] { return clock * 10000; });
        canvasfake::setScreen(kW, kH);
        // Text is laid out in a box as wide as the window.
        ScaleGUI::WIDTH = kW;
        ScaleGUI::HEIGHT = kH;
        T::loadT();
        ServerList::serverListLoaded = true;
        GameCanvas::lv = 1;
        Session_ME::connectTimeoutMs = 1000;
        ReconnectController::Stop("");
        // Classes that do not reset their own statics yet.
        GlobalService::isGetKichAn = false;
        GlobalService::isGetMaterial = false;
    }

    static void setServers(const std::vector<std::string>& vietnamese, int port) {
        std::vector<std::shared_ptr<ServerInfo>> group;
        for (const auto& name : vietnamese) group.push_back(std::make_shared<ServerInfo>(name, "127.0.0.1", port));
        ServerList::serverInfos = {group, {std::make_shared<ServerInfo>("Global", "127.0.0.1", port)}};
        ServerList::strListServer = {vietnamese, {"Global"}};
    }

    // Records as the client writes them.
    static void storeAccount(const std::string& user, const std::string& pass, bool autoLogin, int server = 0,
                             int character = -1) {
        const int keptServer = ServerList::IndexServer;
        const int keptCharacter = ListChar_Screen::IndexCharSelected;
        ServerList::IndexServer = server;
        ListChar_Screen::IndexCharSelected = static_cast<int8_t>(character);
        SaveRms().saveUserPassInternal(user, pass, autoLogin);
        ServerList::IndexServer = keptServer;
        ListChar_Screen::IndexCharSelected = static_cast<int8_t>(keptCharacter);
        SaveRms::autoLoginEnabled = true;
    }
    static void storeQuickPlay(const std::string& token, int server) {
        const int kept = ServerList::IndexServer;
        ServerList::IndexServer = server;
        SaveRms().saveFristLogin(token);
        ServerList::IndexServer = kept;
    }
    // A protected quick-play record that no key opens.
    void storeUnreadableQuickPlay() const {
        std::string junk = "QVC1";
        for (int i = 0; i < 48; ++i) junk.push_back(static_cast<char>(i * 37 + 11));
        testsupport::writeFile(recordPath(SaveRms::FRIST_LOGIN_RMS), junk);
    }
    static void storeLastCharacter(const std::string& name) { SaveRms().saveUserLast(name); }
    // The account records and the player's settings are kept once for every zoom level.
    std::string recordPath(const std::string& name) const { return dir.file(name); }
    bool recordExists(const std::string& name) const { return testsupport::fileExists(recordPath(name)); }
    std::string record(const std::string& name) const { return testsupport::readFile(recordPath(name)); }

    // The start-up as the client runs it.
    void start() {
        Rms::saveRMS(GameCanvas::RMS_IMAGE_PACK, bytesOf(std::string("\0\x05", 2) + GameCanvas::VERSION));
        canvas = std::make_unique<GameCanvas>();
        ASSERT_TRUE(CanvasScreens::loginScr);
        ASSERT_TRUE(CanvasScreens::fristLoginScr);
    }
    static std::shared_ptr<LoginScreen> login() { return CanvasScreens::loginScr; }
    static std::shared_ptr<FristLoginScreen> first() { return CanvasScreens::fristLoginScr; }
    static std::shared_ptr<MsgDialog> dialog() {
        return std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    }
    static std::string dialogText() {
        std::string s;
        if (auto d = dialog()) {
            for (const auto& line : d->strinfo) s += (s.empty() ? "" : " ") + line;
        }
        return s;
    }

    // The version check's reply as the server sends it: ten versions.
    static void answerVersionCheck() {
        Wire w;
        for (int i = 0; i < 10; ++i) w.s(-1);
        requests::deliver(Cmd_Message::CHECK_DATA_VERSION, w.bytes);
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) canvas->update();
    }
    void tap(int x, int y) {
        canvas->onPointerPressed(x, y);
        canvas->onPointerReleased(x, y);
        canvas->update();
    }
    void tap(const iCommand& cmd) { tap(cmd.xCmd, cmd.yCmd); }
    void press(int key) {
        canvas->keyPressed(key);
        canvas->update();
        canvas->keyReleased(key);
    }
    const std::vector<uint32_t>& paintFrame() {
        frame.clear();
        canvas->paint(*canvas->g);
        return frame.grab();
    }

    testsupport::TempDir dir;
    // These screens are tested as they paint without the generated art.
    testsupport::ArtlessResources artless;
    testsupport::HeadlessFrame frame{kW, kH};
    std::unique_ptr<GameCanvas> canvas;
    int64_t clock = 0;
};

}  // namespace logintest
