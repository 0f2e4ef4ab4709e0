#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/SaveImageRMS.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/PngFile.h"

namespace sessiontest {
namespace {

// Pictures over a real connection: the ordinary frame and the large one with its 4-byte
// length both reach the image caches and the store queue.
class ImageSyncLoopbackTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        GlobalMessageHandler::gI().resetReportsForTests();
        mGraphics::zoomLevel = 1;
        device_ = GameMidlet::DEVICE;
        GameMidlet::DEVICE = GameMidlet::PC;
        clear();
    }
    void TearDown() override {
        clear();
        GameMidlet::DEVICE = device_;
        SessionTest::TearDown();
    }
    static void clear() {
        ObjectData::hashImageItem.clear();
        ObjectData::hashImageBoat.clear();
        SaveImageRMS::vecSaveImage.removeAllElements();
    }
    static Bytes withId(int id, const Bytes& png) {
        Bytes b = {static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)};
        b.insert(b.end(), png.begin(), png.end());
        return b;
    }
    static bool cached(const ObjectData::ImageTable& table, const std::string& key) {
        const auto entry = table.get(key);
        return entry && entry->img && entry->img->image;
    }

    testsupport::HeadlessFrame frame_{32, 32};
    int8_t device_ = GameMidlet::PC;
};

TEST_F(ImageSyncLoopbackTest, SmallAndLargePictureFramesAreCachedAndQueued) {
    Server server;
    session().setHandler(&GlobalMessageHandler::gI());
    session().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::getKeyComplete.load(); }));

    const Bytes small = testsupport::encodePng(5, 3, 0xFFFF0000);
    // Noise does not compress: far more than a 2-byte length can carry.
    const Bytes large = testsupport::encodePng(220, 200, [](int x, int y) {
        uint32_t v = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
        v ^= v >> 13;
        v *= 0x5bd1e995u;
        return 0xFF000000u | (v & 0xFFFFFFu);
    });
    ASSERT_GT(large.size(), 65535u);

    ASSERT_TRUE(server.send(Cmd_Message::LOAD_IMAGE, withId(3020, small)));
    ASSERT_TRUE(server.send(Cmd_Message::LOAD_IMAGE_BIG, withId(8001, large)));
    ASSERT_TRUE(
        pumpUntil([&] { return cached(ObjectData::hashImageItem, "20") && cached(ObjectData::hashImageBoat, "1"); }));
    EXPECT_EQ(ObjectData::hashImageItem.get("20")->w, 5);
    EXPECT_EQ(ObjectData::hashImageBoat.get("1")->w, 220);
    EXPECT_EQ(ObjectData::hashImageBoat.get("1")->h, 200);

    ASSERT_EQ(SaveImageRMS::vecSaveImage.size(), 2);
    const auto first = SaveImageRMS::vecSaveImage.elementAt(0);
    const auto second = SaveImageRMS::vecSaveImage.elementAt(1);
    EXPECT_EQ(first->id, 3020);
    EXPECT_EQ(Bytes(first->mbytImage->begin(), first->mbytImage->end()), small);
    EXPECT_EQ(second->id, 8001);
    EXPECT_EQ(Bytes(second->mbytImage->begin(), second->mbytImage->end()), large);
    EXPECT_TRUE(server.failures().empty());
}

// A server that sends picture after picture: each one is bounded by what the game's pictures
// need, and all of them together by the caches' bound; the least recently drawn go first.
TEST_F(ImageSyncLoopbackTest, APictureBombStaysWithinThePictureBounds) {
    testsupport::LogCapture log(dir_.path());
    Server server;
    session().setHandler(&GlobalMessageHandler::gI());
    session().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::getKeyComplete.load(); }));

    // 4096 x 4096 pixels would be 64 MiB each: refused from the header on.
    for (int id = 3100; id < 3105; ++id) {
        ASSERT_TRUE(server.send(Cmd_Message::LOAD_IMAGE_BIG, withId(id, testsupport::pngHeaderOnly(4096, 4096))));
    }
    // One refusal each on the engine's log (the diagnostics file has them as well).
    ASSERT_TRUE(pumpUntil([&] {
        return log.count(testsupport::LogCapture::Level::Error, "Texture: PNG picture of 4096x4096 refused") == 5;
    })) << log.text();
    EXPECT_EQ(ObjectData::cachedPictureBytes(), 0);

    // The largest picture taken, 2048 x 2048 (16 MiB decoded), under ten ids: eight fit.
    MotherCanvas::timeNow = 1'700'000'000'000;
    const Bytes largest = testsupport::encodePng(2048, 2048, 0xFF808080);
    ASSERT_LT(largest.size(), 4u * 1024 * 1024);
    constexpr int64_t kPicture = int64_t{2048} * 2048 * 4;
    int arrived = 0;
    for (int id = 3000; id < 3010; ++id) {
        ASSERT_TRUE(server.send(Cmd_Message::LOAD_IMAGE_BIG, withId(id, largest)));
        ASSERT_TRUE(pumpUntil([&] { return cached(ObjectData::hashImageItem, std::to_string(id - 3000)); }));
        ++arrived;
        EXPECT_LE(ObjectData::cachedPictureBytes(), ObjectData::MAX_CACHED_PICTURE_BYTES) << arrived;
        EXPECT_EQ(ObjectData::cachedPictureBytes(), std::min<int64_t>(arrived, 8) * kPicture);
        // The first picture is drawn as soon as it comes.
        if (id == 3000) ObjectData::getImageAll(0, ObjectData::hashImageItem, ObjectData::ITEM);
    }
    // The oldest pictures not drawn went, in the order they came; the drawn one stayed.
    EXPECT_TRUE(cached(ObjectData::hashImageItem, "0"));
    EXPECT_FALSE(cached(ObjectData::hashImageItem, "1"));
    EXPECT_FALSE(cached(ObjectData::hashImageItem, "2"));
    for (int key = 3; key < 10; ++key) EXPECT_TRUE(cached(ObjectData::hashImageItem, std::to_string(key))) << key;
    // One line for the first picture dropped; the second, moments later, waits for the next.
    EXPECT_EQ(log.count("Picture caches held 144.0 MiB, over their 128.0 MiB bound: dropped 1 least recently drawn "
                        "pictures since the last such line"),
              1)
        << log.text();
    EXPECT_EQ(log.count("Picture caches held"), 1);
    EXPECT_TRUE(server.failures().empty());
}

}  // namespace
}  // namespace sessiontest
