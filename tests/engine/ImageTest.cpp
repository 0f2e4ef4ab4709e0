/*
 * Checks how pictures are found, decoded and handed between threads. The first group runs on the
 * main thread and covers the order of sources (stored record, then packed file of the current zoom
 * level), the limits on PNG data and the sizes reported afterwards. The second group lets worker
 * threads ask for pictures while the test plays the main thread, serving Rms::update and
 * Image::update by hand. A worker's request stays in the single image slot until it is served or
 * times out, so these tests decide exactly when serving begins.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/ImageTestSupport.h"
#include "platform/ThreadName.h"

namespace {

using imagetest::ImageFixture;
using imagetest::Level;
using testsupport::encodePng;
using testsupport::pngArray;
using testsupport::toArray;
using SteadyClock = std::chrono::steady_clock;

// Written as 0xAARRGGBB with full alpha, so a drawn pixel can be compared directly.
constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

class ImageTest : public ImageFixture {};

TEST_F(ImageTest, LogicalSizeDropsTheRemainderOfTheZoomDivision) {
    // Both sides leave a remainder: 100 / 3 gives 33 and 50 / 3 gives 16. The Image keeps the real
    // pixel size; only the getters divide.
    mGraphics::zoomLevel = 3;
    auto img = mImage::createImage(pngArray(100, 50, RED), 0, 0);
    ASSERT_TRUE(img->image);
    EXPECT_EQ(img->image->w, 100);
    EXPECT_EQ(img->image->h, 50);
    EXPECT_EQ(mImage::getImageWidth(img->image), 33);
    EXPECT_EQ(mImage::getImageHeight(img->image), 16);
    EXPECT_EQ(img->w, 0);  // only setWH fills the handle's own size
    img->setWH();
    EXPECT_EQ(img->w, 33);
    EXPECT_EQ(img->h, 16);
}

TEST_F(ImageTest, CutPngRemovesEveryOccurrence) {
    EXPECT_EQ(Image::cutPng("/a.png/b.png.c.png"), "/a/b.c");
    EXPECT_EQ(Image::cutPng("/interface/abc"), "/interface/abc");
    // A name that is nothing but the extension becomes empty, and a partial ".pn" is left alone.
    EXPECT_EQ(Image::cutPng(".png"), "");
    EXPECT_EQ(Image::cutPng("x.pn"), "x.pn");
}

TEST_F(ImageTest, PackedArtComesFromTheZoomFolderWithOrWithoutExtensionOnDisk) {
    struct Case {
        int zoom;
        std::string url;
        std::string onDisk;  // relative to the resource root
    };
    const Case cases[] = {
        {1, "/interface/abc.png", "x1/interface/abc"},
        {2, "/interface/abc.png", "x2/interface/abc.png"},
        {2, "/eff/g12.png", "x2/eff/g12"},
        // ".png" in the middle and at the end both go before the lookup.
        {3, "/bg/sea.png.tile.png", "x3/bg/sea.tile"},
        {4, "/bg/sea.png.tile.png", "x4/bg/sea.tile.png"},
        // This art exists only at zoom level 1.
        {3, "/interface/noeff_mui_ten.png", "x1/interface/noeff_mui_ten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onDisk);
        // Each case gets its own folder holding a single file, so a picture written for an earlier
        // case cannot satisfy a later one.
        testsupport::TempDir root;
        platform::Resources::setRootForTests(root.path());
        testsupport::writeBytes(root.file(c.onDisk), encodePng(8, 4, GREEN));
        mGraphics::zoomLevel = c.zoom;
        auto img = mImage::createImage(c.url);
        ASSERT_TRUE(img);
        ASSERT_TRUE(img->image);
        EXPECT_EQ(img->image->w, 8);
        EXPECT_EQ(img->image->h, 4);
    }
}

TEST_F(ImageTest, OtherZoomFoldersAreNotConsulted) {
    packed("x1/interface/abc", 4, 4, RED);
    mGraphics::zoomLevel = 2;
    EXPECT_EQ(mImage::createImage("/interface/abc.png"), nullptr);
    // Nor does ordinary art fall back to zoom level 1 the way noeff_mui_ten is placed there.
    packed("x2/interface/noeff_mui_ten", 4, 4, RED);
    EXPECT_EQ(mImage::createImage("/interface/noeff_mui_ten.png"), nullptr);
}

TEST_F(ImageTest, MissingPackedFileGivesNullAndIsLookedUpOnlyOnce) {
    EXPECT_EQ(mImage::createImage("/interface/none.png"), nullptr);
    // The same file asked for by its full path, zoom folder included, is just as absent.
    EXPECT_EQ(Image::createImage("/x1/interface/none.png"), nullptr);
    // The miss is remembered: a file that appears later is not looked for again.
    packed("x1/interface/none", 4, 4, RED);
    EXPECT_EQ(mImage::createImage("/interface/none.png"), nullptr);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ImageTest, BrokenPackedFileIsReportedOnceNotEveryFrame) {
    packed("x1/interface/broken", std::vector<uint8_t>{1, 2, 3, 4});
    // Stands for a paint loop that asks for the picture in each frame: thirty lookups may leave
    // one error line between them.
    for (int frameNo = 0; frameNo < 30; ++frameNo) EXPECT_EQ(mImage::createImage("/interface/broken.png"), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(ImageTest, StoredImagePackRecordTakesPrecedenceOverThePackedFile) {
    mGraphics::zoomLevel = 2;
    packed("x2/interface/abc", 4, 4, RED);
    // The record name is built from the path: a fixed prefix, slashes turned into underscores, the
    // extension kept. The size and colour differ from the packed file's, so the assertions can
    // tell which source was used.
    record("Main_Image_interface_abc.png", encodePng(6, 2, BLUE));
    auto img = mImage::createImage("/interface/abc.png");
    ASSERT_TRUE(img && img->image);
    EXPECT_EQ(img->image->w, 6);
    EXPECT_EQ(drawnColour(img), BLUE);
    // Records are kept per zoom level: the record of level 2 does not serve level 1.
    packed("x1/interface/abc", 4, 4, GREEN);
    mGraphics::zoomLevel = 1;
    img = mImage::createImage("/interface/abc.png");
    ASSERT_TRUE(img && img->image);
    EXPECT_EQ(drawnColour(img), GREEN);
}

TEST_F(ImageTest, StoredRecordThatDoesNotDecodeIsDroppedAndThePackedFileUsed) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"garbage", {0x89, 'P', 'N', 'G', 1, 2, 3}},
        {"truncated",
         [] {
             auto b = encodePng(16, 16, BLUE);
             b.resize(b.size() / 2);
             return b;
         }()},
        {"over 4096 on a side", encodePng(4097, 1, BLUE)},
        {"header of a 5000x5000 picture", testsupport::pngHeaderOnly(5000, 5000)},
    };
    packed("x1/interface/abc", 4, 4, RED);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew in each round, because the lookup deletes a record that does not decode.
        record("Main_Image_interface_abc.png", c.bytes);
        auto img = mImage::createImage("/interface/abc.png");
        ASSERT_TRUE(img && img->image);
        // The caller still gets a picture: a bad record costs only the record, not the lookup.
        EXPECT_EQ(drawnColour(img), RED);
        EXPECT_FALSE(recordExists("Main_Image_interface_abc.png"));
        EXPECT_TRUE(log.contains("Stored image Main_Image_interface_abc.png does not decode"));
    }
}

TEST_F(ImageTest, UntrustedBytesAreRefusedWithALogLineAndDrawNothing) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    auto truncated = encodePng(16, 16, BLUE);
    // The IEND chunk that closes a PNG takes 12 bytes, so cutting 20 also damages the chunk in
    // front of it.
    truncated.resize(truncated.size() - 20);
    // Two limits apply: 4096 per side and 4194304 pixels in all. 4096x4096 passes the first but
    // has 16777216 pixels; 4096x1025 has 4198400, one row too many. The header-only cases carry no
    // picture data, so the refusal has to come from the claimed size.
    const Case cases[] = {
        {"not a PNG",
         {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "not a PNG"},
        {"truncated", truncated, "damaged"},
        {"4097 wide", encodePng(4097, 2, BLUE), "refused"},
        {"4097 high", encodePng(1, 4097, BLUE), "refused"},
        {"claims 5000x5000", testsupport::pngHeaderOnly(5000, 5000), "refused"},
        {"claims 0x0", testsupport::pngHeaderOnly(0, 0), "refused"},
        {"claims 4096x4096", testsupport::pngHeaderOnly(4096, 4096), "refused (limit 4194304 pixels)"},
        {"claims one row past 4096x1024", testsupport::pngHeaderOnly(4096, 1025), "refused (limit 4194304 pixels)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log collects over the whole loop, so each case is measured against the count before
        // it and must add exactly one line.
        const size_t before = log.errors().size();
        auto img = mImage::createImage(toArray(c.bytes), 10, 10);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->image, nullptr);
        ASSERT_EQ(log.errors().size(), before + 1);
        EXPECT_NE(log.errors().back().find(c.logged), std::string::npos) << log.errors().back();
        frame.clear();
        // The handle exists but holds no picture. Both ways of drawing must accept that and leave
        // the frame dark.
        g.drawImage(img, 0, 0, 0);
        g.drawRegion(img, 0, 0, 10, 10, 0, 0, 0, 0);
        frame.grab();
        EXPECT_EQ(frame.litCount(), 0);
    }
}

TEST_F(ImageTest, ThePixelBoundItselfDecodes) {
    // 2048 x 2048 and 4096 x 1024 both come to exactly 4194304 pixels, so the limit is inclusive,
    // as is 4096 for a side.
    for (const auto& [w, h] : {std::pair{2048, 2048}, std::pair{4096, 1024}}) {
        auto img = mImage::createImage(pngArray(w, h, GREEN), 0, 0);
        ASSERT_TRUE(img->image) << w << "x" << h;
        EXPECT_EQ(img->image->w, w);
        EXPECT_EQ(img->image->h, h);
    }
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ImageTest, ByteLoaderAlwaysReturnsAHandle) {
    // An absent array and an array of length zero are ordinary input here: a handle without a
    // picture and no log line, unlike bytes that fail to decode.
    auto none = mImage::createImage(sbyteArray{}, 0, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->image, nullptr);
    auto empty = mImage::createImage(newSbyteArray(0), 0, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->image, nullptr);
    EXPECT_TRUE(log.errors().empty());
    // The two 99s have no influence on the size, which comes from the PNG.
    auto img = mImage::createImage(pngArray(3, 5, GREEN), 99, 99);
    ASSERT_TRUE(img->image);
    EXPECT_EQ(img->image->w, 3);
    EXPECT_EQ(img->image->h, 5);
    EXPECT_EQ(drawnColour(img), GREEN);
}

TEST_F(ImageTest, CreateImageAllReadsOutsideTheZoomFolders) {
    // Stored without a zoom folder and read at zoom level 2, so the path is taken as given apart
    // from its extension.
    packed("update/pack", 5, 5, GREEN);
    mGraphics::zoomLevel = 2;
    auto img = mImage::createImageAll("/update/pack.png");
    ASSERT_TRUE(img && img->image);
    EXPECT_EQ(img->image->w, 5);
    EXPECT_EQ(mImage::createImageAll("/update/absent.png"), nullptr);
}

TEST_F(ImageTest, NamesThatLeaveTheResourceRootAreNotFound) {
    // The root moves one folder down, so that "outside" is a real file just above it. A null
    // result then means the name was refused, not that there was nothing to find.
    platform::Resources::setRootForTests(res.file("root"));
    packed("root/x1/inside", 2, 2, RED);
    packed("outside", 2, 2, RED);
    EXPECT_TRUE(Image::createImage("/x1/inside.png"));
    EXPECT_EQ(Image::createImage("/../outside"), nullptr);
    // Two steps up are needed here: the first only cancels the zoom folder that mImage puts in
    // front of the name.
    EXPECT_EQ(mImage::createImage("/../../outside.png"), nullptr);
}

// Threads named as workers; joined when the object goes, so declare it after the state the
// threads write to.
class Workers {
public:
    ~Workers() {
        // Joining serves no slot. A request still waiting when a test ends early is left to its
        // own timeout, so the destructor returns late but does return.
        for (auto& t : threads) t.join();
    }
    template <class F>
    void start(F f) {
        threads.emplace_back([f] {
            // The name is set before the work starts, since it is what marks the thread as
            // something other than the main one.
            platform::ThreadName::setCurrent("worker");
            f();
        });
    }

private:
    std::vector<std::thread> threads;
};

// The hand-off slot: another thread asks, the main thread makes the texture. Record reads
// of other threads have their own slot, which the fixed step serves first.
class ImageHandOffTest : public ImageFixture {
protected:
    void TearDown() override {
        // The test's local variables are destroyed before TearDown runs, so its workers are
        // already joined and this last pass meets no new request.
        Image::update();
        ImageFixture::TearDown();
    }
    // Serves the record store only, until the image slot shows the state.
    static bool waitForStatus(int wanted) {
        auto deadline = SteadyClock::now() + std::chrono::seconds(30);
        // The deadline turns a request that never arrives into a failed assertion instead of a
        // hang.
        while (Image::status.load() != wanted) {
            if (SteadyClock::now() > deadline) return false;
            // A worker looks for a stored record before it asks for the packed file. Unless record
            // reads are served here, it would not get as far as the image slot.
            Rms::update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Serves both slots, as the fixed step does, until done.
    static void serveUntil(const std::atomic<bool>& done) {
        auto deadline = SteadyClock::now() + std::chrono::seconds(30);
        // Also returns when the deadline passes, so callers must check the flag themselves before
        // they read any result.
        while (!done.load() && SteadyClock::now() < deadline) {
            Rms::update();
            Image::update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
};

TEST_F(ImageHandOffTest, EachKindOfRequestIsMadeOnTheMainThread) {
    packed("x1/interface/abc", 7, 3, GREEN);
    std::shared_ptr<mImage> packedImg, bytesImg;
    std::shared_ptr<Image> blank;
    std::atomic<bool> done{false};
    auto bytes = pngArray(2, 9, BLUE);
    Workers workers;
    workers.start([&] {
        packedImg = mImage::createImage("/interface/abc.png");
        bytesImg = mImage::createImage(bytes, 0, 0);
        blank = Image::createEmptyImage();
        // Set last on purpose. The atomic store publishes the three pointers written before it,
        // and the test reads them only after it has seen true.
        done = true;
    });
    // Nothing is made until the main thread serves the slot.
    ASSERT_TRUE(waitForStatus(Image::WANT_PACKED));
    // Nothing is served during this pause, so the request must still be waiting, unchanged, when
    // it ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Image::status.load(), Image::WANT_PACKED);
    serveUntil(done);
    ASSERT_TRUE(done.load());
    ASSERT_TRUE(packedImg && packedImg->image);
    EXPECT_EQ(packedImg->image->w, 7);
    EXPECT_EQ(drawnColour(packedImg), GREEN);
    ASSERT_TRUE(bytesImg && bytesImg->image);
    EXPECT_EQ(bytesImg->image->h, 9);
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->texture);
    // A blank image has a texture but no size.
    EXPECT_EQ(blank->w, 0);
    EXPECT_EQ(blank->h, 0);
    EXPECT_EQ(Image::status.load(), Image::IDLE);
}

TEST_F(ImageHandOffTest, FailedRequestGivesNull) {
    // Starts as a real object, so the null checked below can only have been put there by the
    // worker.
    std::shared_ptr<Image> missing = std::make_shared<Image>();
    std::atomic<bool> done{false};
    Workers workers;
    workers.start([&] {
        missing = Image::createImage("/x1/none.png");
        done = true;
    });
    serveUntil(done);
    ASSERT_TRUE(done.load());
    EXPECT_EQ(missing, nullptr);
}

TEST_F(ImageHandOffTest, SecondRequestWhileTheSlotIsTakenGetsNullAtOnce) {
    packed("x1/a", 2, 2, RED);
    std::atomic<bool> firstDone{false}, secondDone{false};
    std::shared_ptr<Image> first;
    std::shared_ptr<Image> second = std::make_shared<Image>();
    std::chrono::milliseconds waited{};
    auto bytes = pngArray(2, 2, RED);
    Workers workers;
    workers.start([&] {
        first = Image::createImage("/x1/a.png");
        firstDone = true;
    });
    // The second worker may start only once the first request holds the slot; otherwise either of
    // them could get there first.
    ASSERT_TRUE(waitForStatus(Image::WANT_PACKED));
    workers.start([&] {
        auto t0 = SteadyClock::now();
        second = Image::decode(bytes);
        waited = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t0);
        secondDone = true;
    });
    auto deadline = SteadyClock::now() + std::chrono::seconds(30);
    // Neither slot is served in this loop, so the second request's null cannot come from the main
    // thread. The loop must also end soon, while the first request is still within its waiting
    // time.
    while (!secondDone.load() && SteadyClock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(secondDone.load());
    EXPECT_EQ(second, nullptr);
    // Well inside the 2.5 s a waiting request is allowed.
    EXPECT_LT(waited.count(), 2000);
    // The refused request must not have disturbed the one in the slot, which is now served
    // normally.
    serveUntil(firstDone);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->w, 2);
}

TEST_F(ImageHandOffTest, UnservedRequestFreesTheSlotAndGetsNull) {
    packed("x1/a", 2, 2, RED);
    std::atomic<bool> done{false}, againDone{false};
    std::shared_ptr<Image> result = std::make_shared<Image>();
    std::shared_ptr<Image> again;
    std::chrono::milliseconds waited{};
    Workers workers;
    workers.start([&] {
        auto t0 = SteadyClock::now();
        result = Image::createImage("/x1/a.png");
        waited = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t0);
        done = true;
    });
    // The main thread only sleeps here, so the request has no way to end but its own timeout.
    auto deadline = SteadyClock::now() + std::chrono::seconds(30);
    while (!done.load() && SteadyClock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(done.load());
    EXPECT_EQ(result, nullptr);
    // INTERVAL is the length of one wait in milliseconds and MAXTIME the number of waits. The 50
    // ms taken off allow for clock rounding.
    EXPECT_GE(waited.count(), Image::INTERVAL * Image::MAXTIME - 50);
    EXPECT_EQ(Image::status.load(), Image::IDLE);
    // The withdrawn request is gone: the slot takes the next request and serves it.
    workers.start([&] {
        again = Image::createImage("/x1/a.png");
        againDone = true;
    });
    // This time the slot is served. The file was there all along, so the earlier null was due to
    // the timeout alone.
    serveUntil(againDone);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->w, 2);
}

}  // namespace
