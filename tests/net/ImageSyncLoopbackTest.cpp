#include <gtest/gtest.h>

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
#include "ui/GameMidlet.h"
#include "support/HeadlessFrame.h"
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
    ASSERT_TRUE(pumpUntil([&] {
        return cached(ObjectData::hashImageItem, "20") && cached(ObjectData::hashImageBoat, "1");
    }));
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

}  // namespace
}  // namespace sessiontest
