/*
 * Drives the image pack download from the first request to the built game, against a scripted
 * server on the local machine. The server announces a folder with its picture count, sends
 * pictures that are stored as records on arrival, and ends the pack; the client then writes a
 * version mark if no picture was refused, and opens the login screen. Progress lives in statics of
 * UpdateImageScreen and SaveImageRMS, so the fixture resets state around each case. Network
 * messages take effect when a case steps the canvas, and time passes when it moves the clock.
 * Further cases call the handlers, the name check and the store queues directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "account/FristLoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "base/Rms.h"
#include "base/ServerList.h"
#include "engine/Image.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/RequestCapture.h"
#include "net/SaveImageRMS.h"
#include "net/Session_ME.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "base/ClientDiagnostics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "base/InstanceConfig.h"
#include "engine/MotherCanvas.h"
#include "base/ServerInfo.h"
#include "support/ArtlessResources.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "support/ImagePackFrames.h"
#include "support/LogCapture.h"
#include "support/LoopbackGameServer.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "ui/text/T.h"
#include "ui/text/T_E.h"

namespace {

using Server = testsupport::LoopbackGameServer;
using Bytes = Server::Bytes;
using testsupport::HeadlessFrame;
namespace fs = std::filesystem;

// The client sends this one, with the zoom level as its body. The three below come from the
// server: a folder with its picture count, one picture, and the end of the pack.
constexpr int8_t kRequest = -38;
constexpr int8_t kFolder = -41;
constexpr int8_t kPicture = -39;
constexpr int8_t kDone = -40;

using requests::deliver;
using testsupport::packFolder;
using testsupport::packPicture;

// A picture of one colour; different sizes and colours let a case tell which picture it got back.
Bytes png(int w, int h, uint32_t argb) { return testsupport::encodePng(w, h, argb); }

// Gives the bytes the type that record() returns, so that a stored file can be compared whole.
std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The pack mark as the screen writes it: a UTF string.
std::string markRecord() { return std::string("\x00\x05", 2) + "1.2.9"; }

// Connections are numbered from 0 in the order they were made, so a first retry is looked up as
// connection 1.
bool sent(const Server& server, int connection, int8_t command) {
    for (const auto& f : server.received(connection)) {
        if (f.command == command) return true;
    }
    return false;
}

// The canvas on a 240 × 160 logical screen at zoom level 1, records in a temporary folder, a
// headless renderer for decoding and painting, the server list in and pointing at a scripted
// server, and a wall clock the test moves.
class UpdateImageScreenTest : public ::testing::Test {
protected:
    // A fixed start lets the time-out cases name exact moments, such as one millisecond before a
    // limit.
    static constexpr int64_t kStartMs = 1700000000000;

    void SetUp() override {
        canvasfake::resetCanvas();
        platform::DataFolder::setOverride(dir.path());
        // Also brings the Vietnamese texts back after a case that loaded the English ones.
        T::loadT();
        ServerList::serverListLoaded = true;
        auto entry = std::make_shared<ServerInfo>("Test", "127.0.0.1", server.port());
        // Both lists hold the same entry, so the client reaches the scripted server whichever of
        // the two it picks.
        ServerList::serverInfos = {{entry}, {entry}};
        Session_ME::connectTimeoutMs = 1000;
        Session_ME::gI().close();
        nowMs = kStartMs;
        // The source counts 10000 units to the millisecond, hence the factor.
        platform::Clock::setSourceForTests([this] { return nowMs.load() * 10000; });
        // This script ends after the pack request, which leaves a case free to send frames by
        // hand. A case that wants a scripted pack replaces it before startCanvas().
        server.setScript(pack({}));
    }
    void TearDown() override {
        Session_ME::gI().close();
        // The network threads must have ended before the canvas and the data folder they may still
        // use are taken away.
        EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));
        canvas.reset();
        platform::Resources::setRootForTests("");
        // What the case left in the statics goes while its data folder is still in place.
        canvasfake::resetCanvas();
        platform::DataFolder::clearOverride();
        // The message after << is evaluated on failure alone, when the list has an entry, so
        // front() is not called on an empty list.
        EXPECT_TRUE(server.failures().empty()) << server.failures().front();
    }

    // The handshake, the pack request, then these frames.
    static std::vector<Server::Step> pack(const std::vector<Server::Step>& frames) {
        auto steps = Server::handshake();
        // The server waits for the request here, so no pack frame goes out before the client has
        // asked for it.
        steps.push_back(Server::expect(kRequest));
        steps.insert(steps.end(), frames.begin(), frames.end());
        return steps;
    }

    // Building the canvas is what opens the download screen. Statics that steer this choice, such
    // as the device kind or the server list flag, must be set before the call.
    void startCanvas() {
        canvas = std::make_unique<GameCanvas>();
        screen = CanvasScreens::updateImageAndroidScr;
        ASSERT_TRUE(screen);
        ASSERT_EQ(CanvasScreens::currentScreen, screen);
    }
    // One GUI event's delivery and one fixed step.
    void step() {
        // Messages are delivered before the canvas updates, so a step already acts on what arrived
        // since the last one.
        Session_ME::update();
        canvas->update();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Runs one step for each poll until the condition holds or the real time limit passes. The
    // wall clock of the test stands still meanwhile, so a slow machine cannot set off the screen's
    // own time-outs.
    bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
        return Server::waitFor(
            [&] {
                step();
                return done();
            },
            timeoutMs);
    }
    // Moves the wall clock and runs the five steps that bring the canvas clock up to it.
    void advanceTo(int64_t ms) {
        nowMs = ms;
        steps(5);
    }
    // The press and the release are both in before the step, which then handles them as one tap.
    void tap(int x, int y) {
        canvas->onPointerPressed(x, y);
        canvas->onPointerReleased(x, y);
        step();
    }

    // The record files carry the x1 prefix of zoom level 1.
    std::string recordPath(const std::string& name) const { return dir.file("x1" + name); }
    bool hasRecord(const std::string& name) const { return testsupport::fileExists(recordPath(name)); }
    std::string record(const std::string& name) const { return testsupport::readFile(recordPath(name)); }
    std::vector<std::string> packRecords() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string n = e.path().filename().string();
            // The prefix is 13 characters long, so substr(13) leaves the bare picture name. The
            // file check skips the folders that a case puts in a record's place to make its write
            // fail.
            if (n.rfind("x1Main_Image_", 0) == 0 && e.is_regular_file()) names.push_back(n.substr(13));
        }
        // A directory is listed in no fixed order; sorting lets the cases compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The first test is needed because two null pointers would compare equal before any screen
    // exists.
    bool gameBuilt() const {
        return CanvasScreens::fristLoginScr && CanvasScreens::currentScreen == CanvasScreens::fristLoginScr;
    }

    // Declared first because log is built from its path, and members are destroyed in reverse
    // order, so the folder outlives everything below it.
    testsupport::TempDir dir;
    // These screens are tested as they paint without the generated art.
    testsupport::ArtlessResources artless;
    testsupport::LogCapture log{dir.path()};
    HeadlessFrame frame{240, 160};
    Server server;
    std::atomic<int64_t> nowMs{kStartMs};
    std::unique_ptr<GameCanvas> canvas;
    std::shared_ptr<UpdateImageScreen> screen;
};

TEST_F(UpdateImageScreenTest, PicturesAreStoredAsTheyArriveThenTheMarkAndTheGameFollow) {
    startCanvas();
    // The request is waited for before any frame is sent by hand, as the handshake has to be over
    // by then.
    ASSERT_TRUE(pumpUntil([&] { return sent(server, 0, kRequest); }));
    ASSERT_EQ(server.received(0).back().body, Bytes{1}) << "the zoom level";
    EXPECT_TRUE(GameCanvas::isLoadImage);
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::CONNECT);
    EXPECT_EQ(UpdateImageScreen::strPaint, T::pleaseWaiting);

    const Bytes a = png(4, 3, 0xFFFF0000), b = png(5, 2, 0xFF00FF00), c = png(2, 2, 0xFF0000FF);
    ASSERT_TRUE(server.send(kFolder, packFolder("interface", 2)));
    ASSERT_TRUE(pumpUntil([] { return UpdateImageScreen::statusUpdate == UpdateImageScreen::LOADING; }));
    EXPECT_EQ(UpdateImageScreen::strPaint, "Đang nạp Giao diện");
    EXPECT_EQ(UpdateImageScreen::maxNum, 2);
    EXPECT_EQ(UpdateImageScreen::curNum, 0);

    ASSERT_TRUE(server.send(kPicture, packPicture("interface_a.png", a)));
    // Waiting on the counter shows that the picture was handled, not merely sent.
    ASSERT_TRUE(pumpUntil([] { return UpdateImageScreen::curNum == 1; }));
    EXPECT_EQ(record("Main_Image_interface_a.png"), text(a)) << "written before the pack ends";
    EXPECT_EQ(SaveImageRMS::vecSaveImageAndroid.size(), 0);
    // The bar is 122 pixels wide at full length, so 1 picture of 2 gives 122 * 1 / 2 = 61.
    EXPECT_EQ(screen->wpaint, 61);

    ASSERT_TRUE(server.send(kPicture, packPicture("interface_b.png", b)));
    ASSERT_TRUE(pumpUntil([] { return UpdateImageScreen::curNum == 2; }));
    EXPECT_EQ(screen->wpaint, 122);

    ASSERT_TRUE(server.send(kFolder, packFolder("bg", 1)));
    // The total drops from 2 to 1, which tells that the second folder has been handled; the
    // picture counter starts again at 0 with it.
    ASSERT_TRUE(pumpUntil([] { return UpdateImageScreen::maxNum == 1; }));
    EXPECT_EQ(UpdateImageScreen::strPaint, "Đang nạp Hình nền");
    EXPECT_EQ(UpdateImageScreen::curNum, 0);
    ASSERT_TRUE(server.send(kPicture, packPicture("bg_sky.png", c)));
    ASSERT_TRUE(pumpUntil([] { return UpdateImageScreen::curNum == 1; }));
    // With all three pictures stored the mark is still missing: it waits for the end frame, so a
    // download cut short here would not count as whole.
    EXPECT_FALSE(hasRecord(GameCanvas::RMS_IMAGE_PACK));
    EXPECT_FALSE(gameBuilt());

    ASSERT_TRUE(server.send(kDone, {}));
    ASSERT_TRUE(pumpUntil([&] { return gameBuilt(); }));
    EXPECT_EQ(UpdateImageScreen::strPaint, T::dangcai);
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::LOADING_OK);
    // While loading, the numbers cover one folder; at the end they cover the whole pack, here 2 +
    // 1 = 3.
    EXPECT_EQ(UpdateImageScreen::maxNum, 3) << "every picture of the pack";
    EXPECT_EQ(UpdateImageScreen::curNum, 3);
    EXPECT_EQ(record(GameCanvas::RMS_IMAGE_PACK), markRecord());
    EXPECT_EQ(GameCanvas::loadImagePackVersion(), GameCanvas::VERSION);
    EXPECT_EQ(packRecords(), (std::vector<std::string>{"bg_sky.png", "interface_a.png", "interface_b.png"}));
    EXPECT_EQ(record("Main_Image_bg_sky.png"), text(c));
    // The download connection is over; the game makes its own.
    EXPECT_FALSE(GameCanvas::isLoadImage);
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }));
    EXPECT_EQ(server.connections(), 1);

    // The loader now finds the pack's picture in place of the packed one.
    auto stored = mImage::createImage("/interface/a.png");
    ASSERT_TRUE(stored && stored->image);
    EXPECT_EQ(stored->image->w, 4);
    EXPECT_EQ(stored->image->h, 3);
}

TEST_F(UpdateImageScreenTest, RefusedPicturesAreNotStoredAndTheMarkIsNotWritten) {
    const Bytes good = png(3, 3, 0xFF112233);
    // Claims more pixels than a picture may have.
    const Bytes huge = testsupport::pngHeaderOnly(5000, 5000);
    // Seven entries fail by name and three by content, and the last one is sound. It comes after
    // the others to show that a refusal does not stop the pictures behind it.
    const std::vector<std::pair<std::string, Bytes>> pictures = {
        {"../escape.png", good},
        {"interface/../../escape.png", good},
        {"a/b.png", good},
        {"a\\b.png", good},
        {"", good},
        {"name with space.png", good},
        {std::string(121, 'n'), good},
        {"interface_text.png", Bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'}},
        {"interface_empty.png", Bytes{}},
        {"interface_huge.png", huge},
        {"interface_good.png", good},
    };
    // The announced total counts the refused pictures too, so it is 11 while a single one gets
    // stored.
    std::vector<Server::Step> frames = {
        Server::frame(kFolder, packFolder("interface", static_cast<int>(pictures.size())))};
    for (const auto& [name, bytes] : pictures) frames.push_back(Server::frame(kPicture, packPicture(name, bytes)));
    frames.push_back(Server::frame(kDone, {}));
    server.setScript(pack(frames));

    startCanvas();
    // Refused pictures do not hold the player back: the game is built all the same, and what is
    // withheld is the mark.
    ASSERT_TRUE(pumpUntil([&] { return gameBuilt(); }));
    EXPECT_EQ(packRecords(), std::vector<std::string>{"interface_good.png"});
    EXPECT_EQ(record("Main_Image_interface_good.png"), text(good));
    // A name that climbed out of the data folder would leave its file in the parent folder.
    EXPECT_FALSE(fs::exists(fs::path(dir.path()).parent_path() / "escape.png"));
    EXPECT_FALSE(hasRecord(GameCanvas::RMS_IMAGE_PACK));
    EXPECT_EQ(UpdateImageScreen::maxNum, static_cast<int>(pictures.size()));
    // 11 pictures less the good one makes 10, the same number the summary in the log gives.
    EXPECT_EQ(SaveImageRMS::failedAndroid, static_cast<int>(pictures.size()) - 1);
    EXPECT_TRUE(log.contains("not stored: not a plain name")) << log.text();
    EXPECT_TRUE(log.contains("'interface_text.png' (7 bytes) not stored: not a PNG picture")) << log.text();
    EXPECT_TRUE(log.contains("'interface_huge.png' (")) << log.text();
    EXPECT_TRUE(log.contains("Image pack incomplete: 10 of 11 pictures not stored")) << log.text();
}

// A picture as large as a download frame can carry is stored, so the pack mark is written
// and the next start does not download the whole pack again.
TEST_F(UpdateImageScreenTest, APictureOfSeveralMegabytesIsStoredAndMarksThePackWhole) {
    uint32_t seed = 12345;
    // Noise hardly compresses, so the encoded file stays large, which a plain colour would not.
    // The unsigned product wraps around by definition and the seed is fixed, so the picture is the
    // same in each run. The top byte is set to make the pixels opaque.
    const Bytes large = testsupport::encodePng(1000, 1000, [&seed](int, int) {
        seed = seed * 1664525u + 1013904223u;
        return 0xFF000000u | (seed >> 8);
    });
    // These two checks guard the case itself: the picture must be over 2 MiB to be worth sending,
    // and at least 1024 bytes below the limit so that it is not refused for its size.
    ASSERT_GT(large.size(), 2u * 1024 * 1024);
    ASSERT_LT(large.size() + 1024, SaveImageRMS::MAX_PICTURE_BYTES);
    server.setScript(pack({Server::frame(kFolder, packFolder("bg", 1)),
                           Server::frame(kPicture, packPicture("bg_large.png", large)), Server::frame(kDone, {})}));

    startCanvas();
    ASSERT_TRUE(pumpUntil([&] { return gameBuilt(); }, 10000));
    EXPECT_EQ(packRecords(), std::vector<std::string>{"bg_large.png"});
    EXPECT_EQ(record("Main_Image_bg_large.png"), text(large));
    EXPECT_EQ(record(GameCanvas::RMS_IMAGE_PACK), markRecord());
}

TEST_F(UpdateImageScreenTest, PictureBytesOverTheFrameLimitAreRefusedBeforeDecoding) {
    // The bytes begin as a valid 2 × 2 picture and are padded with zeros to one byte over the
    // limit, so the length is the reason for the refusal.
    auto bytes = testsupport::pngArray(2, 2, 0xFF000000);
    bytes->resize(SaveImageRMS::MAX_PICTURE_BYTES + 1, 0);
    // Queued by hand and saved directly, without a server or a canvas.
    SaveImageRMS::vecSaveImageAndroid.addElement(std::make_shared<idSaveImage>("bg_over.png", bytes));
    SaveImageRMS().saveAndroid();
    EXPECT_EQ(SaveImageRMS::failedAndroid, 1);
    EXPECT_TRUE(log.contains("not stored: missing or over")) << log.text();
    EXPECT_FALSE(hasRecord("Main_Image_bg_over.png"));
}

TEST_F(UpdateImageScreenTest, AFailedWriteLeavesTheMarkOutSoTheNextStartDownloadsAgain) {
    // A folder where the record would go: the write cannot replace it.
    fs::create_directories(recordPath("Main_Image_interface_a.png"));
    const Bytes a = png(2, 2, 0xFFFF0000), b = png(2, 2, 0xFF00FF00);
    server.setScript(pack({Server::frame(kFolder, packFolder("interface", 2)),
                           Server::frame(kPicture, packPicture("interface_a.png", a)),
                           Server::frame(kPicture, packPicture("interface_b.png", b)), Server::frame(kDone, {})}));
    startCanvas();
    // As with refused pictures, a failed write lets the game start but withholds the mark.
    ASSERT_TRUE(pumpUntil([&] { return gameBuilt(); }));
    EXPECT_EQ(record("Main_Image_interface_b.png"), text(b));
    EXPECT_TRUE(fs::is_directory(recordPath("Main_Image_interface_a.png")));
    EXPECT_FALSE(hasRecord(GameCanvas::RMS_IMAGE_PACK));
    EXPECT_TRUE(log.contains("'interface_a.png' (" + std::to_string(a.size()) + " bytes) not stored: write failed"))
        << log.text();
    EXPECT_TRUE(log.contains("Image pack incomplete: 1 of 2 pictures not stored; pack mark not written"));

    // The next start shows the download again and asks for the pack on a new connection.
    Session_ME::gI().close();
    canvas.reset();
    // With the folder out of the way, the second download can write the record that failed before.
    fs::remove(recordPath("Main_Image_interface_a.png"));
    startCanvas();
    EXPECT_NE(CanvasScreens::currentScreen, CanvasScreens::fristLoginScr);
    // The server plays the same script again on the new connection, which has index 1.
    ASSERT_TRUE(pumpUntil([&] { return server.connections() == 2 && sent(server, 1, kRequest); }));
    ASSERT_TRUE(pumpUntil([&] { return gameBuilt(); }));
    EXPECT_EQ(record("Main_Image_interface_a.png"), text(a));
    EXPECT_EQ(record(GameCanvas::RMS_IMAGE_PACK), markRecord());
}

TEST_F(UpdateImageScreenTest, AnUnwritableMarkIsReported) {
    // A folder in the place of the mark makes its write fail; once it is removed below, the same
    // call succeeds.
    fs::create_directories(recordPath(GameCanvas::RMS_IMAGE_PACK));
    EXPECT_FALSE(UpdateImageScreen::saveVer());
    EXPECT_TRUE(log.contains("Image pack mark not written")) << log.text();
    fs::remove(recordPath(GameCanvas::RMS_IMAGE_PACK));
    EXPECT_TRUE(UpdateImageScreen::saveVer());
    EXPECT_EQ(record(GameCanvas::RMS_IMAGE_PACK), markRecord());
}

TEST_F(UpdateImageScreenTest, ALostConnectionWhileLoadingFailsAndATapTriesAgain) {
    startCanvas();
    ASSERT_TRUE(pumpUntil([&] { return sent(server, 0, kRequest); }));
    ASSERT_TRUE(server.send(kFolder, packFolder("map", 5)));
    ASSERT_TRUE(pumpUntil([] { return UpdateImageScreen::statusUpdate == UpdateImageScreen::LOADING; }));
    ASSERT_TRUE(server.send(kPicture, packPicture("map_1.png", png(2, 2, 0xFF123456))));
    ASSERT_TRUE(pumpUntil([] { return UpdateImageScreen::curNum == 1; }));
    // The loss comes after 1 of 5 pictures, while the screen is loading.
    server.dropClient();
    ASSERT_TRUE(pumpUntil([] { return UpdateImageScreen::statusUpdate == UpdateImageScreen::FAIL; }));
    // A picture that was stored before the loss stays; what keeps the pack from counting as whole
    // is the missing mark.
    EXPECT_EQ(packRecords(), std::vector<std::string>{"map_1.png"});
    EXPECT_EQ(UpdateImageScreen::strPaint, T::disconnectUpdateImage);
    EXPECT_FALSE(CanvasScreens::currentDialog) << "the screen shows the loss itself";
    EXPECT_FALSE(GameCanvas::isDisConnect);
    EXPECT_FALSE(hasRecord(GameCanvas::RMS_IMAGE_PACK));
    // Gives the screen time to reconnect on its own, which it must not do after a loss during
    // loading.
    steps(20);
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::FAIL) << "it waits for the player";
    EXPECT_EQ(server.connections(), 1);

    tap(120, 80);
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::CONNECT);
    EXPECT_EQ(UpdateImageScreen::strPaint, T::pleaseWaiting);
    // The index counts the retries, so it is 1 after the first tap.
    EXPECT_EQ(GameCanvas::indexdownload, 1);
    ASSERT_TRUE(pumpUntil([&] { return server.connections() == 2 && sent(server, 1, kRequest); }));
    // The second answer is an end frame without any folder or picture. Nothing was refused on this
    // connection, so the mark is written.
    ASSERT_TRUE(server.send(kDone, {}));
    ASSERT_TRUE(pumpUntil([&] { return gameBuilt(); }));
    EXPECT_EQ(record(GameCanvas::RMS_IMAGE_PACK), markRecord());
}

TEST_F(UpdateImageScreenTest, ConnectTimeOutRetriesOnceInTheRunThenEveryTapRetries) {
    startCanvas();
    ASSERT_TRUE(pumpUntil([&] { return sent(server, 0, kRequest); }));
    // One millisecond short of the limit the first attempt still stands.
    advanceTo(kStartMs + UpdateImageScreen::CONNECT_TIMEOUT_MS - 1);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(GameCanvas::indexdownload, 0);

    // The automatic retry, once.
    advanceTo(kStartMs + UpdateImageScreen::CONNECT_TIMEOUT_MS);
    // The limit itself already counts as expired: the retry starts by itself and the screen goes
    // on showing the connecting state.
    EXPECT_EQ(GameCanvas::indexdownload, 1);
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::CONNECT);
    ASSERT_TRUE(pumpUntil([&] { return server.connections() == 2 && sent(server, 1, kRequest); }));
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }));

    // The second attempt began when the first ran out, so its own limit falls at twice the
    // time-out from the start.
    int64_t t = kStartMs + 2 * UpdateImageScreen::CONNECT_TIMEOUT_MS;
    advanceTo(t);
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::FAIL);
    EXPECT_EQ(UpdateImageScreen::strPaint, T::disconnectUpdateImage);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    advanceTo(t + 60000);
    EXPECT_EQ(server.connections(), 2) << "no retry without a tap";

    // Attempts 3 and 4 are started by taps. Attempt 3 uses connection index 2 and is retry number
    // 2, so both numbers are attempt - 1.
    for (int attempt = 3; attempt <= 4; ++attempt) {
        SCOPED_TRACE(attempt);
        tap(10, 10);
        EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::CONNECT);
        EXPECT_EQ(GameCanvas::indexdownload, attempt - 1);
        ASSERT_TRUE(pumpUntil([&] { return server.connections() == attempt && sent(server, attempt - 1, kRequest); }));
        // After the one automatic retry a time-out goes straight to the tap screen.
        t = nowMs + UpdateImageScreen::CONNECT_TIMEOUT_MS;
        advanceTo(t);
        EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::FAIL);
        EXPECT_EQ(server.connections(), attempt);
        // Each attempt that is given up has to close its own connection, or they would pile up
        // with the taps.
        EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(attempt - 1); }));
    }
}

// The server takes the connection and never answers: once given up, the connection is closed
// at once, not left open until the player taps or the client quits.
TEST_F(UpdateImageScreenTest, AGivenUpDownloadClosesItsConnection) {
    startCanvas();
    ASSERT_TRUE(pumpUntil([&] { return sent(server, 0, kRequest); }));
    // The first limit spends the automatic retry; the second one below leaves nothing but the tap.
    advanceTo(kStartMs + UpdateImageScreen::CONNECT_TIMEOUT_MS);
    ASSERT_TRUE(pumpUntil([&] { return server.connections() == 2 && sent(server, 1, kRequest); }));
    advanceTo(kStartMs + 2 * UpdateImageScreen::CONNECT_TIMEOUT_MS);
    ASSERT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::FAIL);
    // The client must hold neither an open connection nor an attempt in progress; the server's
    // view is checked separately below.
    EXPECT_FALSE(Session_ME::gI().isConnected());
    EXPECT_FALSE(Session_ME::connecting.load());
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(1); })) << "the server sees the close";
    EXPECT_TRUE(log.contains("Image pack download given up after 2 attempts without an answer; a tap tries again"))
        << log.text();
    // Closing the connection on purpose must not be taken for a loss later, which would open a
    // dialog or connect again.
    steps(20);
    EXPECT_EQ(server.connections(), 2);
    EXPECT_FALSE(CanvasScreens::currentDialog) << "the screen shows the loss itself";
    EXPECT_FALSE(GameCanvas::isDisConnect);
}

TEST_F(UpdateImageScreenTest, TheDownloadWaitsForTheServerListAtMostEightSeconds) {
    // Set before the canvas is built, so that the screen starts out waiting instead of connecting.
    ServerList::serverListLoaded = false;
    startCanvas();
    EXPECT_TRUE(screen->pendingLoadImage);
    // At exactly the limit the screen still waits; it takes one millisecond more to go on.
    advanceTo(kStartMs + UpdateImageScreen::WAIT_SERVER_LIST_MS);
    EXPECT_TRUE(screen->pendingLoadImage);
    EXPECT_FALSE(Session_ME::connecting || Session_ME::connected);
    EXPECT_EQ(server.connections(), 0);
    // Just over eight seconds: the list held so far is used.
    nowMs = kStartMs + UpdateImageScreen::WAIT_SERVER_LIST_MS + 1;
    step();
    EXPECT_FALSE(screen->pendingLoadImage);
    EXPECT_TRUE(GameCanvas::isLoadImage);
    EXPECT_TRUE(log.contains("Server list not in after 8 s")) << log.text();
    ASSERT_TRUE(pumpUntil([&] { return sent(server, 0, kRequest); }));
    // The connect time-out counts from the connect.
    advanceTo(kStartMs + UpdateImageScreen::WAIT_SERVER_LIST_MS + UpdateImageScreen::CONNECT_TIMEOUT_MS - 10);
    // Had the time-out run from the start of the wait, it would have expired by now and the index
    // would be 1.
    EXPECT_EQ(GameCanvas::indexdownload, 0);
}

TEST_F(UpdateImageScreenTest, TheDownloadStartsOnceTheServerListArrives) {
    ServerList::serverListLoaded = false;
    startCanvas();
    advanceTo(kStartMs + 100);
    EXPECT_TRUE(screen->pendingLoadImage);
    ServerList::serverListLoaded = true;
    // A single step after the list is in ends the wait, long before the limit.
    step();
    EXPECT_FALSE(screen->pendingLoadImage);
    ASSERT_TRUE(pumpUntil([&] { return sent(server, 0, kRequest); }));
}

TEST_F(UpdateImageScreenTest, PaintWithoutArtShowsSkyAndSea) {
    startCanvas();
    ASSERT_TRUE(pumpUntil([&] { return sent(server, 0, kRequest); }));
    auto paintAndCheck = [&](const char* what) {
        SCOPED_TRACE(what);
        frame.clear();
        canvas->paint(*canvas->g);
        frame.grab();
        // The left edge, the middle and the right edge. Without art the screen splits at half its
        // height: rows 0 to 79 are sky, rows 80 to 159 sea.
        for (int x : {0, 119, 239}) {
            EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 0), 0x5BC7FF, 3)) << std::hex << frame.at(x, 0);
            EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 79), 0x5BC7FF, 3)) << std::hex << frame.at(x, 79);
            EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 80), 0xFFD37B, 3)) << std::hex << frame.at(x, 80);
            EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 159), 0xFFD37B, 3)) << std::hex << frame.at(x, 159);
        }
    };
    paintAndCheck("connecting");
    // 1 picture of 2, which gives the bar a part to paint as well.
    UpdateImageScreen::setValueUpdate(1, 2);
    step();
    paintAndCheck("loading");
    UpdateImageScreen::statusUpdate = UpdateImageScreen::FAIL;
    paintAndCheck("failed");
    EXPECT_FALSE(log.contains("EXCEPTION")) << log.text();
}

TEST_F(UpdateImageScreenTest, PaintTilesSkyAndSeaAndFillsTheBarToTheProgress) {
    // Packed sky and sea art; a stored pack picture of the same name is never used for them.
    testsupport::TempDir res;
    // Sky is blue and sea is green, while the stored record of the sky's name is magenta, so a
    // wrong choice of source shows in the pixels.
    testsupport::writeBytes(res.file("up1.png"), png(100, 20, 0xFF0000FF));
    testsupport::writeBytes(res.file("up0.png"), png(100, 10, 0xFF00FF00));
    platform::Resources::setRootForTests(res.path());
    Rms::saveRMS("Main_Image_up1.png", testsupport::pngArray(100, 20, 0xFFFF00FF));
    // The bar's fill from the stored pack.
    Rms::saveRMS("Main_Image_new_load.png", testsupport::pngArray(122, 16, 0xFFFF0000));
    // Keeps the new screen waiting for the list, so it opens no connection while it is set up.
    ServerList::serverListLoaded = false;
    auto s = std::make_shared<UpdateImageScreen>();
    EXPECT_EQ(s->wSky, 100);
    EXPECT_EQ(s->hSky, 20);
    EXPECT_EQ(s->hSea, 10);
    EXPECT_EQ(s->x, 120);
    EXPECT_EQ(s->y, 121);
    UpdateImageScreen::setValueUpdate(1, 2);
    // Ends the wait by hand, so that update() goes on to work out the bar.
    s->pendingLoadImage = false;
    s->update();
    EXPECT_EQ(s->wpaint, 61);
    // No connection here: the update took it for a lost one.
    UpdateImageScreen::statusUpdate = UpdateImageScreen::LOADING;

    mGraphics g;
    frame.clear();
    s->paint(g);
    frame.grab();
    // Sky rows 70..89 across the whole width (three tiles), sea rows 90..99 under it.
    for (int x : {0, 99, 100, 239}) {
        EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 70), 0x0000FF, 3)) << x;
        EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 89), 0x0000FF, 3)) << x;
        EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 90), 0x00FF00, 3)) << x;
        EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 99), 0x00FF00, 3)) << x;
        EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 69), 0x5BC7FF, 3)) << x;
        EXPECT_TRUE(HeadlessFrame::near(frame.at(x, 100), 0xFFD37B, 3)) << x;
    }
    // Half the bar: 61 of 122 pixels from x - 61, 16 rows from y - 8.
    const auto red = frame.box([](uint32_t p) { return HeadlessFrame::near(p, 0xFF0000, 3); });
    // The box edges are inclusive: 120 - 61 = 59 and 59 + 61 - 1 = 119 across, 121 - 8 = 113 and
    // 113 + 16 - 1 = 128 down.
    EXPECT_EQ(red, (HeadlessFrame::Box{59, 113, 119, 128}));

    // Before any folder is announced the bar is not drawn.
    UpdateImageScreen::statusUpdate = UpdateImageScreen::CONNECT;
    frame.clear();
    s->paint(g);
    frame.grab();
    EXPECT_EQ(frame.count([](uint32_t p) { return HeadlessFrame::near(p, 0xFF0000, 3); }), 0);
}

TEST_F(UpdateImageScreenTest, IosKindsChooseTheZoomInsteadOfDownloading) {
    struct Case {
        int8_t device;
        int box;  // 0, 1, 2 from the left
        int8_t zoom;
        const char* stored;  // the zoom record, null: none
    };
    const Case cases[] = {
        {GameMidlet::IOS, 0, 1, "\x01"},
        {GameMidlet::IOS_STORE, 1, 2, "\x02"},
        {GameMidlet::IOS, 2, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The choice of a zoom writes these records, so those of the case before are removed to
        // make this a first start again.
        fs::remove(recordPath(GameCanvas::RMS_IMAGE_PACK));
        fs::remove(recordPath(UpdateImageScreen::RMS_ZOOM_IOS));
        GameMidlet::DEVICE = c.device;
        // Starts at 4, so the choices 1 and 2 show as a change; the third box gives 4 and leaves
        // no zoom record.
        GameMidlet::ZOOM_IOS = 4;
        // Dropped so that gameBuilt() can pass only on a login screen made in this case.
        CanvasScreens::fristLoginScr.reset();
        canvas.reset();
        startCanvas();
        EXPECT_TRUE(screen->isCheckIOSZoom);
        // Several steps pass without a choice, and no download may start meanwhile.
        steps(10);
        EXPECT_FALSE(Session_ME::connecting || Session_ME::connected);
        EXPECT_FALSE(GameCanvas::isLoadImage);

        frame.clear();
        canvas->paint(*canvas->g);
        frame.grab();
        const int y = screen->y;
        // The boxes are 30 pixels wide and 35 apart, covering 70 to 99, 105 to 134 and 140 to 169.
        // Two opposite corners must be black and the pixel just inside the first one white.
        for (int bx : {70, 105, 140}) {
            EXPECT_TRUE(HeadlessFrame::near(frame.at(bx, y + 12), 0x000000, 3)) << bx;
            EXPECT_TRUE(HeadlessFrame::near(frame.at(bx + 29, y + 31), 0x000000, 3)) << bx;
            EXPECT_TRUE(HeadlessFrame::near(frame.at(bx + 1, y + 13), 0xFFFFFF, 3)) << bx;
        }

        // Hits the middle column of the chosen box: 85, 120 or 155.
        tap(70 + 35 * c.box + 15, y + 14);
        EXPECT_TRUE(gameBuilt());
        EXPECT_EQ(GameMidlet::ZOOM_IOS, c.zoom);
        EXPECT_EQ(record(GameCanvas::RMS_IMAGE_PACK), markRecord());
        if (c.stored) {
            // The record is a single byte holding the zoom, not its digit as text.
            EXPECT_EQ(record(UpdateImageScreen::RMS_ZOOM_IOS), std::string(c.stored, 1));
        } else {
            EXPECT_FALSE(hasRecord(UpdateImageScreen::RMS_ZOOM_IOS));
        }
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(UpdateImageScreenTest, KeypadAndWpKindsNeverShowTheDownload) {
    for (int8_t device : {GameMidlet::JAVA, GameMidlet::WP}) {
        GameMidlet::DEVICE = device;
        // Cleared first, so that a screen found afterwards must come from this canvas.
        CanvasScreens::updateImageAndroidScr.reset();
        // Built directly, because startCanvas() insists on a download screen.
        canvas = std::make_unique<GameCanvas>();
        EXPECT_FALSE(CanvasScreens::updateImageAndroidScr) << int(device);
        EXPECT_TRUE(gameBuilt()) << int(device);
        canvas.reset();
    }
}

// The handlers on their own, as the dispatcher calls them.
class ImagePackHandlerTest : public UpdateImageScreenTest {
protected:
    void SetUp() override {
        UpdateImageScreenTest::SetUp();
        // The handlers act on pack messages while this flag is set, and no canvas is built here to
        // set it. The text "before" makes it visible when a message changed nothing.
        GameCanvas::isLoadImage = true;
        UpdateImageScreen::statusUpdate = UpdateImageScreen::CONNECT;
        UpdateImageScreen::strPaint = "before";
    }
};

TEST_F(ImagePackHandlerTest, FolderKeysAreShownByTheirNames) {
    struct Case {
        bool english;
        const char* key;
        const char* shown;
    };
    const Case cases[] = {
        {false, "bg", "Đang nạp Hình nền"},
        {false, "mfont", "Đang nạp Font chữ"},
        {false, "hinhkhonglo", "Đang nạp Khổng lồ"},
        {false, "sounds", "Đang nạp sounds"},
        // Shown names are looked up as well: the string after one is shown.
        {false, "Hình nền", "Đang nạp big"},
        {true, "point", "Downloading Touchscreen"},
        {true, "big", "Downloading Character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (c.english) {
            T_E::loadT_E();
        } else {
            T::loadT();
        }
        // Put back for each key, so the loading state must come from the message just delivered.
        UpdateImageScreen::statusUpdate = UpdateImageScreen::CONNECT;
        deliver(kFolder, packFolder(c.key, 7));
        EXPECT_EQ(UpdateImageScreen::strPaint, c.shown);
        EXPECT_EQ(UpdateImageScreen::maxNum, 7);
        EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::LOADING);
    }
}

TEST_F(ImagePackHandlerTest, TheLastStringAsKeyDropsTheMessageAndANegativeTotalKeepsTheCount) {
    deliver(kFolder, packFolder("map", 9));
    // A made-up progress, to show below whether a message touched the counter.
    UpdateImageScreen::curNum = 4;
    // This string closes the list of keys and names, so there is no string after it to show. The
    // whole message is dropped: text, total and counter stay as they were.
    deliver(kFolder, packFolder("Khổng lồ", 3));
    EXPECT_EQ(UpdateImageScreen::strPaint, "Đang nạp Địa hình");
    EXPECT_EQ(UpdateImageScreen::maxNum, 9);
    EXPECT_EQ(UpdateImageScreen::curNum, 4);

    UpdateImageScreen::statusUpdate = UpdateImageScreen::CONNECT;
    // The key is known, so the text, the state and the counter change as usual; the total of -1 is
    // ignored and 9 remains.
    deliver(kFolder, packFolder("eff", -1));
    EXPECT_EQ(UpdateImageScreen::strPaint, "Đang nạp Hiệu ứng");
    EXPECT_EQ(UpdateImageScreen::maxNum, 9);
    EXPECT_EQ(UpdateImageScreen::curNum, 0);
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::LOADING);
}

TEST_F(ImagePackHandlerTest, APictureBeforeAnyFolderStillCounts) {
    deliver(kPicture, packPicture("eff_a.png", png(2, 2, 0xFFFFFFFF)));
    EXPECT_EQ(UpdateImageScreen::curNum, 1);
    // A picture alone does not start the loading state; that takes a folder message.
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::CONNECT);
    EXPECT_TRUE(hasRecord("Main_Image_eff_a.png"));
    // A body that ends inside the name still counts and stores nothing.
    deliver(kPicture, Bytes{0x00, 0x09, 'a'});
    EXPECT_EQ(UpdateImageScreen::curNum, 2);
    EXPECT_EQ(packRecords(), std::vector<std::string>{"eff_a.png"});
}

TEST_F(ImagePackHandlerTest, PackMessagesOutsideTheDownloadConnectionChangeNothing) {
    // With the flag off all three kinds of message must be ignored, or any connection could write
    // pack records.
    GameCanvas::isLoadImage = false;
    deliver(kFolder, packFolder("bg", 5));
    deliver(kPicture, packPicture("interface_hotkey.png", png(2, 2, 0xFFFFFFFF)));
    deliver(kDone, {});
    EXPECT_EQ(UpdateImageScreen::strPaint, "before");
    EXPECT_EQ(UpdateImageScreen::curNum, 0);
    EXPECT_EQ(UpdateImageScreen::maxNum, 0);
    EXPECT_EQ(UpdateImageScreen::statusUpdate, UpdateImageScreen::CONNECT);
    EXPECT_TRUE(packRecords().empty());
}

// Needs no fixture, since the check depends on the name alone. Up to 120 characters pass, a single
// dot is plain, but two dots in a row are refused anywhere in the name.
TEST(PackNameTest, OnlyPlainNamesBecomeRecordNames) {
    struct Case {
        std::string name;
        bool plain;
    };
    const std::vector<Case> cases = {
        {"interface_hotkey.png", true},
        {"bg-1.v2.png", true},
        {"ABC_xyz_09", true},
        {std::string(120, 'a'), true},
        {std::string(121, 'a'), false},
        {"", false},
        {".", true},
        {"..", false},
        {"a..b.png", false},
        {"../x.png", false},
        {"a/b.png", false},
        {"a\\b.png", false},
        {"a b.png", false},
        {"a:b.png", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"ảnh.png", false},
    };
    // The name with a zero byte is built with an explicit length above; as a bare literal it would
    // end at the zero and read as the plain name "a".
    for (const Case& c : cases) EXPECT_EQ(SaveImageRMS::isPackName(c.name), c.plain) << '"' << c.name << '"';
}

TEST_F(UpdateImageScreenTest, StartWritesBothQueuesAndCountsThePackProgressDown) {
    UpdateImageScreen::maxNum = 3;
    for (int i = 0; i < 3; ++i) {
        SaveImageRMS::vecSaveImageAndroid.addElement(std::make_shared<idSaveImage>(
            "map_" + std::to_string(i) + ".png", testsupport::pngArray(1, 1, 0xFF000000)));
    }
    SaveImageRMS::vecSaveImage.addElement(
        std::make_shared<idSaveImage>(static_cast<int16_t>(7), testsupport::pngArray(1, 1, 0xFF000000)));
    // This entry carries no picture bytes: it must leave the queue like the others, but without a
    // record.
    SaveImageRMS::vecSaveImage.addElement(std::make_shared<idSaveImage>(static_cast<int16_t>(9), sbyteArray()));
    SaveImageRMS().start();
    EXPECT_EQ(SaveImageRMS::vecSaveImage.size(), 0);
    EXPECT_EQ(SaveImageRMS::vecSaveImageAndroid.size(), 0);
    // Set before each write: the last write sees one still queued.
    EXPECT_EQ(UpdateImageScreen::curNum, 2);
    EXPECT_EQ(packRecords(), (std::vector<std::string>{"map_0.png", "map_1.png", "map_2.png"}));
    EXPECT_TRUE(hasRecord("SUB_image7"));
    EXPECT_FALSE(hasRecord("SUB_image9"));
    EXPECT_TRUE(log.contains("Picture 9 not stored")) << log.text();
    // Picture 7 is stored too but belongs to the other queue, so the pack count stays at 3.
    EXPECT_EQ(SaveImageRMS::storedAndroid, 3);
}

}  // namespace
