/*
 * Checks the image tables of ObjectData: what a lookup returns, when it asks the server, and when
 * entries are dropped. A lookup that misses tries the local sources, then files a placeholder
 * under the caller's id and logs a request under a global id; a later reply replaces that
 * placeholder. Most tests go through the item table and move the canvas clock to age its entries.
 * The last test covers MainImage alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/EffectData.h"
#include "engine/ImageTestSupport.h"
#include "platform/ThreadName.h"

namespace {

using imagetest::ImageFixture;
using testsupport::encodePng;
using testsupport::pngArray;

constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF;

class ObjectDataTest : public ImageFixture {
protected:
    static std::shared_ptr<MainImage> lookItem(int16_t id) {
        return ObjectData::getImageAll(id, ObjectData::hashImageItem, ObjectData::ITEM);
    }
    // What the image reply files into a cache.
    static void reply(ObjectData::ImageTable& table, int16_t id, int w, int h) {
        // Files a new MainImage under the same key and leaves the old one untouched. Whoever still
        // holds the placeholder sees no picture until the next lookup.
        table.put(std::to_string(id), std::make_shared<MainImage>(mImage::createImage(pngArray(w, h, BLUE), 0, 0)));
    }
};

TEST_F(ObjectDataTest, MissingImageIsAskedForAtTheFirstThe200thAndThe400thLookup) {
    auto mi = lookItem(15);
    ASSERT_TRUE(mi);
    EXPECT_EQ(mi->img, nullptr);
    EXPECT_EQ(requests(), 1);
    // The global id is the category's offset plus the caller's id, here 3000 + 15.
    EXPECT_TRUE(requested(3015));
    EXPECT_EQ(mi->timeImageNull, 1);
    EXPECT_EQ(ObjectData::hashImageItem.get("15"), mi);  // stored at once
    // The first lookup left the counter at 1, and these 198 bring it to 199. The next one reaches
    // 200, asks again and resets the counter to 0.
    for (int n = 2; n <= 199; ++n) lookItem(15);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(mi->timeImageNull, 199);
    EXPECT_EQ(lookItem(15), mi);  // the 200th
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(mi->timeImageNull, 0);
    // Counting from 0 again, these 199 lookups stop just short of the next request.
    for (int n = 201; n <= 399; ++n) lookItem(15);
    EXPECT_EQ(requests(), 2);
    lookItem(15);  // the 400th
    EXPECT_EQ(requests(), 3);
    EXPECT_EQ(ObjectData::hashImageItem.size(), 1);
}

TEST_F(ObjectDataTest, LookupAfterTheReplyReturnsItsPictureAndLogicalSize) {
    mGraphics::zoomLevel = 2;
    lookItem(15);
    // At zoom level 2 the 48x20 pixels become a logical 24x10.
    reply(ObjectData::hashImageItem, 15, 48, 20);
    auto mi = lookItem(15);
    ASSERT_TRUE(mi->img && mi->img->image);
    EXPECT_EQ(mi->w, 24);
    EXPECT_EQ(mi->h, 10);
    // Each use stamps the entry with the clock's whole second, which the purge later measures
    // from.
    EXPECT_EQ(mi->count, kStartSecond);
    // More than the 200 lookups that would repeat a request for a missing picture; with a picture
    // present they cause none.
    for (int n = 0; n < 300; ++n) lookItem(15);
    EXPECT_EQ(requests(), 1);  // only the first lookup's
}

TEST_F(ObjectDataTest, StoredCopyServesTheMissWithoutAskingTheServer) {
    mGraphics::zoomLevel = 2;
    // The record carries the same global id as the request would, so a copy saved from a reply is
    // found by the next miss.
    record("SUB_image3015", encodePng(30, 12, RED));
    auto mi = lookItem(15);
    ASSERT_TRUE(mi->img && mi->img->image);
    EXPECT_EQ(mi->w, 15);
    EXPECT_EQ(mi->h, 6);
    EXPECT_EQ(drawnColour(mi->img), RED);
    EXPECT_EQ(requests(), 0);
}

TEST_F(ObjectDataTest, CharacterPartsUseTheirGlobalIds) {
    struct Case {
        int16_t id;
        const char* recordName;
        int globalId;
    };
    // The offset depends on the id: below 10000 it is 10000, so 7 becomes 10007; from 10000 on it
    // is 16000, so 10005 becomes 26005.
    const Case cases[] = {
        {7, "SUB_image10007", 10007},
        {10000, "SUB_image26000", 26000},
        {10005, "SUB_image26005", 26005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordName);
        auto missing = ObjectData::getImageAll(c.id, ObjectData::HashImageCharPart, ObjectData::CHAR_PART);
        EXPECT_EQ(missing->img, nullptr);
        EXPECT_TRUE(requested(c.globalId));
        // The first lookup left a placeholder in the table. Removing it makes the second lookup a
        // miss again, which is when the record is read.
        clearCaches();
        record(c.recordName, encodePng(4, 4, RED));
        auto found = ObjectData::getImageAll(c.id, ObjectData::HashImageCharPart, ObjectData::CHAR_PART);
        ASSERT_TRUE(found->img && found->img->image);
        EXPECT_EQ(ObjectData::HashImageCharPart.get(std::to_string(c.id)), found);  // keyed by the caller's id
    }
}

TEST_F(ObjectDataTest, StoredCopyThatDoesNotDecodeIsDroppedAndAskedForAgain) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"damaged", {0x89, 'P', 'N', 'G', 0, 0}},
        {"over 4096 on a side", encodePng(4097, 1, RED)},
        {"claims 5000x5000", testsupport::pngHeaderOnly(5000, 5000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearCaches();
        // The log runs on through all cases, so each one is compared with the count before it.
        const int before = requests();
        record("SUB_image3015", c.bytes);
        auto mi = lookItem(15);
        EXPECT_EQ(mi->img, nullptr);
        EXPECT_EQ(requests(), before + 1);
        // The bad record is deleted, so the next miss does not have to decode it again.
        EXPECT_FALSE(recordExists("SUB_image3015"));
        frame.clear();
        // There is not even a handle here: a null pointer must be accepted and draw nothing.
        g.drawImage(mi->img, 0, 0, 0);
        frame.grab();
        EXPECT_EQ(frame.litCount(), 0);
    }
}

TEST_F(ObjectDataTest, IdMinusOneMeansNoImage) {
    // Nothing is stored for -1, not even a placeholder, so callers must expect a null pointer for
    // this id.
    EXPECT_EQ(lookItem(-1), nullptr);
    EXPECT_EQ(ObjectData::hashImageItem.size(), 0);
    EXPECT_EQ(requests(), 0);
}

TEST_F(ObjectDataTest, OtherNegativeIdsAskNobodyOnTheFirstLookup) {
    auto mi = lookItem(-3);
    ASSERT_TRUE(mi);
    // Unlike -1, these ids do get a placeholder in the table, just no request.
    EXPECT_EQ(ObjectData::hashImageItem.get("-3"), mi);
    EXPECT_EQ(requests(), 0);
}

TEST_F(ObjectDataTest, EffectImagesComeFromThePackedFolderFirst) {
    mGraphics::zoomLevel = 2;
    packed("x2/eff/g12", 10, 40, RED);
    // Both sources hold a picture for id 12, in different sizes. 10x40 at zoom level 2 gives the
    // 5x20 expected below; the record would have given 1x1.
    record("SUB_image24012", encodePng(2, 2, BLUE));
    auto mi = ObjectData::getImageAll(12, ObjectData::HashImageEffClient, ObjectData::IMAGE_EFF_CLIENT);
    ASSERT_TRUE(mi->img && mi->img->image);
    EXPECT_EQ(mi->w, 5);
    EXPECT_EQ(mi->h, 20);
    // Without a packed file the stored copy serves it.
    auto stored = ObjectData::getImageAll(13, ObjectData::HashImageEffClient, ObjectData::IMAGE_EFF_CLIENT);
    // Id 13 has neither a packed file nor a record, so it ends in a request for 24000 + 13.
    EXPECT_EQ(stored->img, nullptr);
    EXPECT_TRUE(requested(24013));
    record("SUB_image24014", encodePng(2, 2, BLUE));
    EXPECT_TRUE(ObjectData::getImageAll(14, ObjectData::HashImageEffClient, ObjectData::IMAGE_EFF_CLIENT)->img);
    // Other categories never read packed files on this device kind.
    packed("x2/server/items/15", 4, 4, RED);
    // The file lies where the item category would be looked up, yet the lookup passes it by.
    EXPECT_EQ(lookItem(15)->img, nullptr);
}

TEST_F(ObjectDataTest, PackedFilePathsByCategory) {
    struct Case {
        int16_t id;
        int typeImage;
        ObjectData::ImageTable* table;
        const char* file;
    };
    // Two categories split at 500 and subtract it: skill 503 is file 3 in skill_small and boat 510
    // is file 10 in boat, while smaller ids keep their number in the other folder.
    const Case cases[] = {
        {12, ObjectData::SKILL, &ObjectData::hashImageSkill, "x1/server/skill/12"},
        {503, ObjectData::SKILL, &ObjectData::hashImageSkill, "x1/server/skill_small/3"},
        {7, ObjectData::BOAT, &ObjectData::hashImageBoat, "x1/server/boat_part/7"},
        {510, ObjectData::BOAT, &ObjectData::hashImageBoat, "x1/server/boat/10"},
        {9, ObjectData::IMAGE_EFF_CLIENT, &ObjectData::HashImageEffClient, "x1/eff/g9"},
        {4, ObjectData::NPC, &ObjectData::hashImageNPC, "x1/server/npc/4"},
        {5, ObjectData::CHAR_PART, &ObjectData::HashImageCharPart, "x1/server/char_part/Small5"},
        {6, ObjectData::IMAGE_EFF_CLIENT_LOW, &ObjectData::HashImageEffClientLow, "x1/efflow/6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Asked first against the fixture's own root, which has none of these files: a missing
        // file gives null, not an empty handle.
        EXPECT_EQ(ObjectData::getImageServerIOS(nullptr, c.id, c.typeImage, *c.table), nullptr);
        testsupport::TempDir root;
        platform::Resources::setRootForTests(root.path());
        testsupport::writeBytes(root.file(c.file), encodePng(3, 3, RED));
        auto img = ObjectData::getImageServerIOS(nullptr, c.id, c.typeImage, *c.table);
        ASSERT_TRUE(img && img->image);
        // Puts the fixture's root back before this round's folder goes away, so the next round
        // again starts from a root without the file.
        platform::Resources::setRootForTests(res.path());
    }
}

TEST_F(ObjectDataTest, PurgeKeepsRecordsUsedWithinTheTime) {
    lookItem(1);  // used at the start second
    setSecond(kStartSecond + 1);
    lookItem(2);
    // A MainImage built around a picture starts with count 0. Its age is therefore the whole clock
    // value, and the first purge takes it.
    reply(ObjectData::hashImageItem, 3, 4, 4);  // made by a reply, never used
    setSecond(kStartSecond + 121);
    // The limit is inclusive: id 2 is exactly 120 seconds old and stays, id 1 is 121 and goes.
    ObjectData::checkDelHash(ObjectData::hashImageItem, 120, false);
    EXPECT_FALSE(ObjectData::hashImageItem.containsKey("1"));  // 121 s ago
    EXPECT_TRUE(ObjectData::hashImageItem.containsKey("2"));   // 120 s ago
    EXPECT_FALSE(ObjectData::hashImageItem.containsKey("3"));
    // A record nobody ever used (count -1) is not aged.
    ObjectData::hashImageItem.put("4", std::make_shared<MainImage>());
    setSecond(kStartSecond + 1000);
    // By now id 2 was last used 999 seconds ago.
    ObjectData::checkDelHash(ObjectData::hashImageItem, 120, false);
    EXPECT_FALSE(ObjectData::hashImageItem.containsKey("2"));
    EXPECT_TRUE(ObjectData::hashImageItem.containsKey("4"));
}

TEST_F(ObjectDataTest, PurgeWithIsTrueEmptiesTheTable) {
    lookItem(1);
    reply(ObjectData::hashImageItem, 2, 4, 4);
    lookItem(2);
    // With true as the last argument age no longer counts: id 2 was used in this very second and
    // goes too.
    ObjectData::checkDelHash(ObjectData::hashImageItem, 120, true);
    EXPECT_EQ(ObjectData::hashImageItem.size(), 0);
}

TEST_F(ObjectDataTest, EffectDataTablesAgeTheSameWay) {
    ObjectData::EffectDataTable table;
    auto used = std::make_shared<EffectData>();
    used->count = kStartSecond;
    auto old = std::make_shared<EffectData>();
    old->count = kStartSecond - 1;
    table.put("1", used);
    table.put("2", old);
    table.put("3", std::make_shared<EffectData>());
    // Puts "1" at exactly 120 seconds and "2" at 121, the same boundary as for images.
    setSecond(kStartSecond + 120);
    ObjectData::checkDelHash_Data(table, 120, false);
    EXPECT_TRUE(table.containsKey("1"));
    EXPECT_FALSE(table.containsKey("2"));
    EXPECT_TRUE(table.containsKey("3"));
    ObjectData::checkDelHash_Data(table, 120, true);
    EXPECT_EQ(table.size(), 0);
}

TEST_F(ObjectDataTest, EvictedRecordIsFetchedAgainWhileHoldersKeepTheirs) {
    record("SUB_image3015", encodePng(4, 4, RED));
    auto held = lookItem(15);
    ASSERT_TRUE(held->img);
    setSecond(kStartSecond + 500);
    ObjectData::checkDelHash(ObjectData::hashImageItem, 120, false);
    EXPECT_EQ(ObjectData::hashImageItem.size(), 0);
    // The table gave up only its own reference. The shared pointer held here keeps the picture
    // alive, so it can still be drawn after the purge.
    EXPECT_EQ(drawnColour(held->img), RED);
    auto fresh = lookItem(15);
    // The second lookup builds a new object from the stored record, so two separate copies exist
    // from here on.
    EXPECT_NE(fresh, held);
    EXPECT_TRUE(fresh->img);
}

TEST_F(ObjectDataTest, OtherImagesAreLookedUpByOffset) {
    // The tile kind adds 20 to the id before the lookup: 3 is stored under "23" and requested as
    // 23000 + 23.
    auto mi = ObjectData::getImageOther(3, ObjectData::OTHER_TILE);
    EXPECT_TRUE(ObjectData::HashImageOtherNew.containsKey("23"));
    EXPECT_EQ(mi, ObjectData::HashImageOtherNew.get("23"));
    EXPECT_TRUE(requested(23023));
}

TEST_F(ObjectDataTest, LookupOffTheMainThreadLeavesTheTablesToTheMainThread) {
    std::shared_ptr<MainImage> fromWorker;
    std::thread worker([&] {
        // Without a name of its own the thread could not be told from the main one, and the lookup
        // would touch the tables.
        platform::ThreadName::setCurrent("worker");
        fromWorker = lookItem(15);
    });
    // Joining makes the worker's result safe to read without a lock.
    worker.join();
    ASSERT_TRUE(fromWorker);
    // The worker gets a placeholder that is neither stored nor followed by a request, so it must
    // be ready to ask again later.
    EXPECT_EQ(fromWorker->img, nullptr);
    EXPECT_EQ(ObjectData::hashImageItem.size(), 0);
    EXPECT_EQ(requests(), 0);
}

TEST_F(ObjectDataTest, StoringCopiesIgnoresFailures) {
    ObjectData::setToRms(pngArray(2, 2, RED), 3015);
    EXPECT_TRUE(recordExists("SUB_image3015"));
    ObjectData::saveImageToRmsAndroid(pngArray(2, 2, RED), "interface_abc.png");
    EXPECT_TRUE(recordExists("Main_Image_interface_abc.png"));
    // The name points out of the data folder. Storing is only a convenience for the next start, so
    // a failure must not reach the caller.
    EXPECT_NO_THROW(ObjectData::saveImageToRmsAndroid(pngArray(2, 2, RED), "../escape"));
    EXPECT_NO_THROW(ObjectData::setToRms(nullptr, 1));
    EXPECT_TRUE(ObjectData::setIdOK(0));
    // A stored image-pack picture takes the place of the packed file.
    packed("x1/interface/abc", 4, 4, BLUE);
    // Red is the copy stored above under the picture's record name; blue would mean the packed
    // file had been used.
    EXPECT_EQ(drawnColour(mImage::createImage("/interface/abc.png")), RED);
}

TEST(MainImageTest, SizesAndFrames) {
    mGraphics::zoomLevel = 1;
    // Without the fixture there is no frame yet, so the test brings its own as the current
    // renderer.
    testsupport::HeadlessFrame frame(8, 8);
    auto strip = std::make_shared<MainImage>(mImage::createImage(pngArray(32, 96, RED), 0, 0));
    EXPECT_EQ(strip->count, 0);
    EXPECT_EQ(strip->frame, -1);
    strip->set_Frame();
    // Frames are taken as square when no height is given: 96 high by 32 wide makes 3.
    EXPECT_EQ(strip->frame, 3);
    strip->set_Frame(32);
    EXPECT_EQ(strip->frame, 3);
    // A frame height of 0 gives 0 frames instead of a division by zero.
    strip->set_Frame(0);
    EXPECT_EQ(strip->frame, 0);
    // A picture 0 logical pixels wide (narrower than the zoom level).
    mGraphics::zoomLevel = 2;
    auto narrow = std::make_shared<MainImage>(mImage::createImage(pngArray(1, 8, RED), 0, 0));
    // 1 / 2 drops to 0 while the height is still 4, so a square frame would have side 0. The
    // result is then a single frame.
    EXPECT_EQ(narrow->w, 0);
    narrow->set_Frame();
    EXPECT_EQ(narrow->frame, 1);
    mGraphics::zoomLevel = 1;
    MainImage placeholder;
    EXPECT_EQ(placeholder.count, -1);
    EXPECT_EQ(placeholder.frame, -1);
    // With no picture to measure, both calls leave the fields as they were built.
    placeholder.set_Frame();
    placeholder.set_W_H();
    EXPECT_EQ(placeholder.frame, -1);
    EXPECT_EQ(placeholder.w, 0);
}

}  // namespace
