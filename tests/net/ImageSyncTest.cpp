/*
 * Delivers hand-built server replies for pictures, character parts, effects, decorations, potion
 * texts and id lists, then checks what the client holds afterwards. A body is put together with
 * Wire and the fixture's helpers, handed to deliver() under a command number, and its outcome is
 * read from the static tables, the queue of pictures waiting to be stored, the stored records and
 * the warnings in the log. A picture reply feeds two places at once, its cache and the queue, and
 * a separate step writes the queue to the records. The tables are shared by the whole process, so
 * the fixture empties them around each test and many of the looping tests empty them again for
 * each case. Replies that must be refused are checked both by what stayed unchanged and by the
 * warning they leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RequestCapture.h"
#include "effects/DataSkillEff.h"
#include "engine/EffectData.h"
#include "effects/MainEffectAuto.h"
#include "engine/ImageTestSupport.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "account/AccountMessages.h"
#include "base/Rms.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"
#include "net/SaveImageRMS.h"
#include "scene/GameScreen.h"
#include "base/ClientDiagnostics.h"
#include "ui/GameMidlet.h"
#include "world/CharPartInfo.h"
#include "world/MainObject.h"
#include "world/mPart.h"

namespace {

using imagetest::ImageFixture;
using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;
using testsupport::encodePng;
using Table = ObjectData::ImageTable;
using OD = ObjectData;

// Opaque ARGB values. The colour checks further down compare 24-bit RGB, so a picture made with
// BLUE is expected as 0x0000FF.
constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREEN = 0xFF00FF00;

// Image, part and effect replies through the dispatcher, against the real PNG decoder, the
// real image caches and records in a temporary folder.
class ImageSyncTest : public ImageFixture {
protected:
    // The base set-up comes first and the base tear-down last, so the shared tables are emptied
    // while the fixture's environment is still in place.
    void SetUp() override {
        ImageFixture::SetUp();
        GlobalMessageHandler::gI().resetReportsForTests();
        resetShared();
    }
    void TearDown() override {
        resetShared();
        ImageFixture::TearDown();
    }
    // These containers are static and would carry entries from one test into the next. The id
    // lists of MainObject are not among them, so a test that reads those has to fill them itself
    // first.
    static void resetShared() {
        SaveImageRMS::vecSaveImage.removeAllElements();
        CharPartInfo::hashMyPart.clear();
        DataSkillEff::ALL_EFF_DATA.clear();
        MainEffectAuto::hashTemEffAuto.clear();
        Potion::hashInfoPotion.clear();
        Potion::vecPotionDonotInfo.removeAllElements();
        GameScreenState::vecPlayers.removeAllElements();
        MainItem::ID_POTION_CAN_SELL.clear();
        MainItem::ID_MATERIAL_CAN_SELL.clear();
    }

    // The head is taken by value and returned, which lets calls nest: cat(cat(a, b), c) gives the
    // three parts in order and leaves the arguments of the caller untouched.
    static Bytes cat(Bytes head, const Bytes& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }
    // There is no length between id and picture: the picture is whatever is left of the body. That
    // is why padding or cutting the bytes is enough to build a bad reply.
    static Bytes imageById(int id, const Bytes& png) { return cat(Wire().s(id), png); }
    // The kind goes in front of the number as a byte. The number is local to its kind, not a
    // global id.
    static Bytes imageByKind(int type, int id, const Bytes& png) { return cat(Wire().b(type).s(id), png); }
    // An effect or decoration package: id, frame data length, frame data, picture.
    static Bytes package(int id, const Bytes& frames, const Bytes& png) {
        // Only the frame data has a length. The picture starts where that length ends, so a wrong
        // length moves the split, which the tests of bad packages make use of.
        return cat(cat(Wire().s(id).s(static_cast<int>(frames.size())), frames), png);
    }
    // A null array and an empty one both come back as empty Bytes. Where the difference matters,
    // the tests check the pointer itself.
    static Bytes asBytes(const sbyteArray& a) { return a ? Bytes(a->begin(), a->end()) : Bytes{}; }

    // Tables that hold any entry.
    static std::vector<const Table*> filledTables() {
        // The order is that of allTables. Comparing the result with a one-element vector proves
        // two things at once: the expected table was filled, and no other was touched.
        std::vector<const Table*> out;
        for (const Table* t : imagetest::allTables) {
            if (t->size() > 0) out.push_back(t);
        }
        return out;
    }
    // The ids come in queue order, so a comparison with a list also checks that pictures are
    // queued in the order they arrived.
    static std::vector<int> queuedIds() {
        std::vector<int> ids;
        for (const auto& e : SaveImageRMS::vecSaveImage) ids.push_back(e->id);
        return ids;
    }
    // The log is not emptied between the cases of a loop, so this count keeps growing. Looped
    // cases therefore take a reading first and compare the difference.
    int warnings(const std::string& prefix) const { return log.count(imagetest::Level::Warning, prefix); }
};

// ---- pictures by global id ----

TEST_F(ImageSyncTest, EveryIdRangeFillsOnlyItsOwnCacheUnderItsOwnKey) {
    struct Case {
        int id;
        Table* table;
        const char* key;
    };
    // Mostly the first and last ids of the ranges: 4499 is the skill picture "499", while 4500 is
    // already the small skill picture "0". Two ranges break the pattern. Ids from 21000 to 21999
    // keep the whole id as their key, and ids from 26000 continue the character parts at 10000, so
    // 32767 becomes 32767 - 26000 + 10000 = 16767.
    const std::vector<Case> cases = {
        {0, &OD::HashImageItemMap, "0"},
        {999, &OD::HashImageItemMap, "999"},
        {1000, &OD::HashImageMonster, "0"},
        {1999, &OD::HashImageMonster, "999"},
        {2000, &OD::hashImagePotion, "0"},
        {3000, &OD::hashImageItem, "0"},
        {3999, &OD::hashImageItem, "999"},
        {4000, &OD::hashImageSkill, "0"},
        {4499, &OD::hashImageSkill, "499"},
        {4500, &OD::hashImageSkillSmall, "0"},
        {4999, &OD::hashImageSkillSmall, "499"},
        {5000, &OD::hashImageNPC, "0"},
        {6000, &OD::hashImageQuestPotion, "0"},
        {6499, &OD::hashImageQuestPotion, "499"},
        {6500, &OD::hashImageMaterialPotion, "0"},
        {6999, &OD::hashImageMaterialPotion, "499"},
        {7000, &OD::hashImageIconClan, "0"},
        {8000, &OD::hashImageBoat, "0"},
        {9000, &OD::hashImageItemOther, "0"},
        {9999, &OD::hashImageItemOther, "999"},
        {10000, &OD::HashImageCharPart, "0"},
        {19999, &OD::HashImageCharPart, "9999"},
        {20000, &OD::HashImageFashion, "0"},
        {20999, &OD::HashImageFashion, "999"},
        {21000, &OD::hashImageSkill, "21000"},
        {21999, &OD::hashImageSkill, "21999"},
        {22000, &OD::hashImageIconClanBig, "0"},
        {23000, &OD::HashImageOtherNew, "0"},
        {24000, &OD::HashImageEffClient, "0"},
        {25000, &OD::HashImageEffClientLow, "0"},
        {25999, &OD::HashImageEffClientLow, "999"},
        {26000, &OD::HashImageCharPart, "10000"},
        {32767, &OD::HashImageCharPart, "16767"},
    };
    const Bytes png = encodePng(6, 4, RED);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        clearCaches();
        SaveImageRMS::vecSaveImage.removeAllElements();
        deliver(Cmd_Message::LOAD_IMAGE, imageById(c.id, png));
        ASSERT_EQ(filledTables(), std::vector<const Table*>{c.table});
        ASSERT_EQ(c.table->size(), 1);
        const auto entry = c.table->get(c.key);
        ASSERT_TRUE(entry && entry->img && entry->img->image);
        EXPECT_EQ(entry->w, 6);
        EXPECT_EQ(entry->h, 4);
        // Nothing has stamped the entry yet. Reading it with the table's own get() leaves count
        // alone, whereas a lookup through getImageAll sets it.
        EXPECT_EQ(entry->count, 0);
        // Queued as received, under the global id.
        ASSERT_EQ(queuedIds(), std::vector<int>{c.id});
        EXPECT_EQ(asBytes(SaveImageRMS::vecSaveImage.elementAt(0)->mbytImage), png);
    }
}

TEST_F(ImageSyncTest, TheReplyReplacesThePlaceholderAndTheAskingStops) {
    mGraphics::zoomLevel = 2;
    // The first lookup finds nothing, so it leaves an entry without a picture in the cache and
    // sends one request for it.
    const auto placeholder = ObjectData::getImageAll(15, OD::hashImageItem, OD::ITEM);
    ASSERT_TRUE(placeholder && !placeholder->img);
    ASSERT_EQ(requests(), 1);

    // Number 15 of the items is global id 3015. At zoom level 2 the 48 x 20 pixels count as 24 x
    // 10.
    deliver(Cmd_Message::LOAD_IMAGE_BIG, imageById(3015, encodePng(48, 20, BLUE)));
    const auto entry = ObjectData::getImageAll(15, OD::hashImageItem, OD::ITEM);
    // The reply puts a new entry into the table and does not fill the old one. Code that holds on
    // to a placeholder never sees the picture through it and has to look it up again.
    ASSERT_NE(entry, placeholder);
    ASSERT_TRUE(entry->img && entry->img->image);
    EXPECT_EQ(entry->w, 24);  // logical pixels at zoom level 2
    EXPECT_EQ(entry->h, 10);
    EXPECT_EQ(entry->count, kStartSecond);  // stamped by the lookup
    // A filled entry answers every further lookup from the cache, so the request count stays at
    // the one sent for the placeholder.
    for (int i = 0; i < 300; ++i) ObjectData::getImageAll(15, OD::hashImageItem, OD::ITEM);
    EXPECT_EQ(requests(), 1);
    mGraphics::zoomLevel = 1;
    EXPECT_TRUE(testsupport::HeadlessFrame::near(drawnColour(entry->img), 0x0000FF, 8));
}

// Both replies land in the same table, 4005 under "5" and 21005 under its whole id. If the base
// were taken off the second one as well, it would replace the first.
TEST_F(ImageSyncTest, ComboIconsSitBesideThePlainSkillIconsOfTheSameNumber) {
    deliver(Cmd_Message::LOAD_IMAGE, imageById(4005, encodePng(2, 2, RED)));
    deliver(Cmd_Message::LOAD_IMAGE, imageById(21005, encodePng(2, 2, BLUE)));
    ASSERT_EQ(OD::hashImageSkill.size(), 2);
    EXPECT_TRUE(testsupport::HeadlessFrame::near(drawnColour(OD::hashImageSkill.get("5")->img), 0xFF0000, 8));
    EXPECT_TRUE(testsupport::HeadlessFrame::near(drawnColour(OD::hashImageSkill.get("21005")->img), 0x0000FF, 8));
    EXPECT_EQ(queuedIds(), (std::vector<int>{4005, 21005}));
}

TEST_F(ImageSyncTest, BodiesThatAreNoUsablePictureAreNeitherCachedNorQueued) {
    const Bytes good = encodePng(8, 8, GREEN);
    Bytes oversized = good;
    // One byte more than 4 MiB. Padding as such does not make a picture unusable, as the test of
    // waiting pictures shows with 1 MiB bodies, so here it is the size that is refused.
    oversized.resize(4194305, 0);  // a valid picture padded past the largest frame
    // The bodies fail at different points: nothing to decode, a foreign signature, data that ends
    // early, data that is corrupt, and sizes over a limit. The 4097 x 1 picture is complete and
    // has only 4097 pixels, so the length of a side is limited apart from the number of pixels.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"no picture bytes", {}},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {"cut short", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"damaged data",
         [&] {
             Bytes b = good;
             // The first 33 bytes of a PNG are its signature and header chunk, and the last 12 its
             // end chunk. Both stay intact, so the picture looks right from outside and fails only
             // in the data between.
             for (size_t i = 40; i < b.size() - 12; ++i) b[i] ^= 0x5A;
             return b;
         }()},
        {"header of a huge picture", testsupport::pngHeaderOnly(5000, 10)},
        {"real picture over the side limit", encodePng(4097, 1, GREEN)},
        {"over the size limit", oversized},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        clearCaches();
        // Each case its own lines: the limit on lines of a kind has tests of its own.
        ClientDiagnostics::ResetDroppedForTests();
        // Number 7 of the items is global id 3007, the one the bad replies carry. With a
        // placeholder waiting, the pointer comparison below shows whether a reply replaced it.
        const auto placeholder = ObjectData::getImageAll(7, OD::hashImageItem, OD::ITEM);
        const int before = warnings("Image 3007");
        for (int8_t command : {Cmd_Message::LOAD_IMAGE, Cmd_Message::LOAD_IMAGE_BIG}) {
            deliver(command, imageById(3007, body));
        }
        EXPECT_EQ(OD::hashImageItem.get("7"), placeholder);
        EXPECT_FALSE(placeholder->img);
        EXPECT_EQ(OD::hashImageItem.size(), 1);
        EXPECT_TRUE(queuedIds().empty());
        // Two commands were delivered, and each refusal leaves one warning.
        EXPECT_EQ(warnings("Image 3007") - before, 2) << log.text();
    }
}

TEST_F(ImageSyncTest, IdsOfNoCategoryTouchNoCacheAndNoRecord) {
    // An id of no category must not pass as a key of another one ("-5" of the item-map table)
    // nor as a stored picture.
    for (int id : {-1, -5, -1000, -32768}) {
        SCOPED_TRACE(id);
        deliver(Cmd_Message::LOAD_IMAGE, imageById(id, encodePng(2, 2, RED)));
        EXPECT_TRUE(filledTables().empty());
        EXPECT_TRUE(queuedIds().empty());
        // No reading is taken beforehand because every id has its own text. The colon after the
        // number keeps the line for -1 apart from the one for -1000.
        EXPECT_EQ(warnings("Image " + std::to_string(id) + ": id of no image category"), 1) << log.text();
    }
}

TEST_F(ImageSyncTest, DevicesThatKeepNoPicturesQueueNothingButStillCache) {
    // The flag tells whether the device queues pictures for storing. On JAVA and WP they live in
    // the cache alone and nothing is written.
    const std::vector<std::pair<int8_t, bool>> cases = {
        {GameMidlet::JAVA, false},     {GameMidlet::ANDROID, true}, {GameMidlet::PC, true},
        {GameMidlet::IOS, true},       {GameMidlet::WP, false},     {GameMidlet::ANDROID_STORE, true},
        {GameMidlet::IOS_STORE, true},
    };
    for (const auto& [kind, queued] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameMidlet::DEVICE = kind;
        clearCaches();
        SaveImageRMS::vecSaveImage.removeAllElements();
        // One picture by each route, since both have to respect the device: global id 1005 is
        // monster "5", and character part 5 is queued under 10005.
        deliver(Cmd_Message::LOAD_IMAGE, imageById(1005, encodePng(3, 3, RED)));
        deliver(Cmd_Message::LOAD_IMAGE_NEW, imageByKind(OD::T_CHAR_PART, 5, encodePng(3, 3, BLUE)));
        ASSERT_TRUE(OD::HashImageMonster.get("5"));
        EXPECT_TRUE(OD::HashImageMonster.get("5")->img->image);
        ASSERT_TRUE(OD::HashImageCharPart.get("5"));
        EXPECT_TRUE(OD::HashImageCharPart.get("5")->img->image);
        EXPECT_EQ(queuedIds(), (queued ? std::vector<int>{1005, 10005} : std::vector<int>{}));
    }
}

// ---- pictures by kind and number ----

TEST_F(ImageSyncTest, KindAndNumberPicturesAreTakenOnlyForCharacterParts) {
    struct Case {
        int8_t command;
        int type;
        int id;
        std::optional<int> queuedAs;  // cached under the number exactly when queued
    };
    // The cache key is the number as sent, while the queue needs a global id. Numbers up to 9999
    // are queued at 10000 + number and later ones at 26000 + (number - 10000). Number 16767 thus
    // gets 32767, the highest value of a signed short, and 16768 would need 32768.
    const std::vector<Case> cases = {
        {Cmd_Message::LOAD_IMAGE_NEW, OD::T_CHAR_PART, 57, 10057},
        {Cmd_Message::LOAD_IMAGE_BIG_NEW, OD::T_CHAR_PART, 0, 10000},
        {Cmd_Message::LOAD_IMAGE_NEW, OD::T_CHAR_PART, 9999, 19999},
        {Cmd_Message::LOAD_IMAGE_NEW, OD::T_CHAR_PART, 10000, 26000},
        {Cmd_Message::LOAD_IMAGE_BIG_NEW, OD::T_CHAR_PART, 16767, 32767},
        // No global id left for these numbers.
        {Cmd_Message::LOAD_IMAGE_NEW, OD::T_CHAR_PART, 16768, std::nullopt},
        {Cmd_Message::LOAD_IMAGE_NEW, OD::T_CHAR_PART, -1, std::nullopt},
        // Other kinds have no record of their own: under the bare number they would replace
        // the stored picture of whichever category owns that id.
        {Cmd_Message::LOAD_IMAGE_NEW, 3, 57, std::nullopt},
        {Cmd_Message::LOAD_IMAGE_BIG_NEW, 0, 1005, std::nullopt},
        {Cmd_Message::LOAD_IMAGE_NEW, -1, 57, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.type) + " number " + std::to_string(c.id));
        clearCaches();
        SaveImageRMS::vecSaveImage.removeAllElements();
        const int before = warnings("Image of kind");
        deliver(c.command, imageByKind(c.type, c.id, encodePng(4, 2, BLUE)));
        // A picture is either queued and cached or neither, and a refusal leaves exactly one
        // warning. A picture cached without a record, or stored without being usable, would fail
        // here.
        if (c.queuedAs) {
            EXPECT_EQ(queuedIds(), std::vector<int>{*c.queuedAs});
            ASSERT_EQ(filledTables(), std::vector<const Table*>{&OD::HashImageCharPart});
            const auto entry = OD::HashImageCharPart.get(std::to_string(c.id));
            ASSERT_TRUE(entry && entry->img && entry->img->image);
            EXPECT_EQ(entry->w, 4);
        } else {
            EXPECT_TRUE(queuedIds().empty());
            EXPECT_TRUE(filledTables().empty());
            EXPECT_EQ(warnings("Image of kind") - before, 1);
        }
    }
}

TEST_F(ImageSyncTest, ACharacterPartPictureIsStoredWhereThePartCacheReadsItBack) {
    // Item-map picture 57 and character-part picture 57 share their number, not their record.
    deliver(Cmd_Message::LOAD_IMAGE, imageById(57, encodePng(2, 2, RED)));
    deliver(Cmd_Message::LOAD_IMAGE_NEW, imageByKind(OD::T_CHAR_PART, 57, encodePng(2, 2, BLUE)));
    deliver(Cmd_Message::LOAD_IMAGE_NEW, imageByKind(OD::T_CHAR_PART, 10001, encodePng(2, 2, GREEN)));
    // The third picture, part 10001, is queued as 26000 + 1, so none of the three overwrites the
    // record of another.
    ASSERT_EQ(queuedIds(), (std::vector<int>{57, 10057, 26001}));
    // What the queue's writer does with every entry.
    for (const auto& e : SaveImageRMS::vecSaveImage) ObjectData::setToRms(e->mbytImage, e->id);

    // With the caches empty, the lookups below can get their pictures only from the records or by
    // asking the server. The capture is in place before them, so a record that was missed would
    // show up as a request.
    clearCaches();
    RequestCapture capture;
    const auto itemMap = ObjectData::getImageAll(57, OD::HashImageItemMap, OD::ITEMMAP);
    const auto part = ObjectData::getImageAll(57, OD::HashImageCharPart, OD::CHAR_PART);
    const auto partVer2 = ObjectData::getImageAll(10001, OD::HashImageCharPart, OD::CHAR_PART);
    EXPECT_TRUE(capture.sent().empty());  // all three came from the records
    ASSERT_TRUE(itemMap->img && part->img && partVer2->img);
    EXPECT_TRUE(testsupport::HeadlessFrame::near(drawnColour(itemMap->img), 0xFF0000, 8));
    EXPECT_TRUE(testsupport::HeadlessFrame::near(drawnColour(part->img), 0x0000FF, 8));
    EXPECT_TRUE(testsupport::HeadlessFrame::near(drawnColour(partVer2->img), 0x00FF00, 8));
}

// Calls SetImage directly, without the dispatcher. The casts choose the overload: a picture with
// one short takes a global id, and a picture with a byte and a short takes a kind and a number.
TEST_F(ImageSyncTest, SetImageRefusesIdsOfNoCategoryAndMissingPictures) {
    const auto picture = mImage::createImage(testsupport::pngArray(2, 2, RED), 0, 0);
    EXPECT_FALSE(AccountMessages::SetImage(picture, static_cast<int16_t>(-3)));
    EXPECT_FALSE(AccountMessages::SetImage(mImage::createImage(nullptr, 0, 0), static_cast<int16_t>(3000)));
    EXPECT_FALSE(AccountMessages::SetImage(nullptr, static_cast<int16_t>(3000)));
    EXPECT_FALSE(AccountMessages::SetImage(picture, static_cast<int8_t>(3), static_cast<int16_t>(5)));
    EXPECT_TRUE(filledTables().empty());
    // The same picture is accepted once kind and number are right, which shows that the refusals
    // with it above came from the id or kind and not from the picture.
    EXPECT_TRUE(AccountMessages::SetImage(picture, static_cast<int8_t>(OD::T_CHAR_PART), static_cast<int16_t>(5)));
    EXPECT_TRUE(OD::HashImageCharPart.get("5"));
}

// ---- character parts ----

TEST_F(ImageSyncTest, PartRecordsFillOnePicturePerFrameOfTheirKind) {
    // Each pair is a kind and the number of pictures it has. The record itself carries no count,
    // so the reader must know from the kind how many entries follow.
    const std::vector<std::pair<int, int>> kinds = {{0, 5}, {1, 20}, {2, 15}, {3, 24}, {4, 2}, {5, 2}};
    for (const auto& [type, frames] : kinds) {
        SCOPED_TRACE(type);
        const int id = 300 + type;
        CharPartInfo::hashMyPart.put(std::to_string(id), std::make_shared<mPart>());
        Wire w;
        w.s(id).b(type);
        // Each entry is a picture id and two signed offsets. For 24 frames dx runs from -3 to 20
        // and dy from 0 to -23, so a byte read as unsigned would fail at the first frames.
        for (int i = 0; i < frames; ++i) w.s(1000 + i).b(i - 3).b(-i);
        deliver(Cmd_Message::GET_DATA_PART, w);
        const auto part = CharPartInfo::hashMyPart.get(std::to_string(id));
        ASSERT_TRUE(part && part->pi);
        EXPECT_EQ(part->type, type);
        EXPECT_EQ(part->count, -1);
        ASSERT_EQ(part->pi->size(), static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const PartImage& p = (*part->pi)[static_cast<size_t>(i)];
            EXPECT_EQ(p.id, 1000 + i);
            EXPECT_EQ(p.dx, i - 3);
            EXPECT_EQ(p.dy, -i);
        }
    }
}

TEST_F(ImageSyncTest, PartRecordsOfNoKnownKindOrCutShortLeaveThePlaceholder) {
    testsupport::LogCapture diagnostics(data.path());
    const auto placeholder = std::make_shared<mPart>();
    CharPartInfo::hashMyPart.put("57", placeholder);
    // The number of pictures is given apart from the kind, so that a record can hold fewer than
    // its kind needs.
    auto record = [](int type, int frames) {
        Wire w;
        w.s(57).b(type);
        for (int i = 0; i < frames; ++i) w.s(i).b(0).b(0);
        return Bytes(w);
    };
    // Kinds 6, 7 and -1 carry entries enough, so they can be refused only for the kind. Kind 1
    // needs 20 pictures and gets 19, and the last record ends right after the id.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"kind 6", record(6, 24)},  {"kind 7", record(7, 24)},
        {"kind -1", record(-1, 5)}, {"kind 1 with 19 pictures", record(1, 19)},
        {"no kind", Wire().s(57)},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        deliver(Cmd_Message::GET_DATA_PART, body);
        EXPECT_EQ(CharPartInfo::hashMyPart.get("57"), placeholder);
        EXPECT_EQ(CharPartInfo::hashMyPart.size(), 1);
    }
    // One warning for each of the three unknown kinds. The records that are too short are not
    // counted here; the line about the dropped command is looked for instead.
    EXPECT_EQ(warnings("Character part 57: kind"), 3);
    EXPECT_TRUE(diagnostics.contains("Dropped server command -82"));
}

// ---- sprite effects ----

TEST_F(ImageSyncTest, EffectsArePutOnAndTakenOffObjectsInTheWorld) {
    auto obj = std::make_shared<MainObject>();
    obj->ID = 5;
    auto other = std::make_shared<MainObject>();
    other->ID = 6;
    other->typeObject = 1;
    GameScreenState::vecPlayers.addElement(obj);
    GameScreenState::vecPlayers.addElement(other);
    RequestCapture capture;
    // Sub-command 1 puts an effect on an object. Its time also decides how the effect ends: 3000
    // makes it REMOVE_BY_TIME, -1 NO_REMOVE and 0 REMOVE_BY_FRAME, as the checks below show.
    auto put = [](int idObj, int idEff, int time, int move, int loop) {
        deliver(Cmd_Message::GET_BYTE_DATA_EFF, Wire().b(1).s(idObj).s(idEff).i(time).b(move).b(loop));
    };
    auto takeOff = [](int idObj, int idEff) { deliver(Cmd_Message::GET_BYTE_DATA_EFF, Wire().b(2).s(idObj).s(idEff)); };

    put(5, 12, 3000, DataSkillEff::CHOANG, 2);
    ASSERT_EQ(obj->vecDataEff.size(), 1);
    const auto eff = obj->vecDataEff.elementAt(0);
    EXPECT_EQ(eff->idEff, 12);
    EXPECT_EQ(eff->typeMove, DataSkillEff::CHOANG);
    EXPECT_EQ(eff->waitLoop, 2);
    EXPECT_EQ(eff->typeupdate, DataSkillEff::REMOVE_BY_TIME);
    // Its package is asked for once and waits in the effect cache.
    ASSERT_EQ(capture.sent().size(), 1u);
    EXPECT_EQ(capture.sent()[0].command, Cmd_Message::GET_BYTE_DATA_EFF);
    // The body asked with is a zero byte followed by the effect id as a short, high byte first: 12
    // is 00 0C.
    EXPECT_EQ(requests::hexOf(capture.sent()[0].body), "00 00 0C");
    ASSERT_TRUE(DataSkillEff::ALL_EFF_DATA.get("12"));

    put(5, 12, -1, DataSkillEff::BIENHINH, 0);  // the same id replaces the first
    put(5, 13, 0, 0, 0);
    ASSERT_EQ(obj->vecDataEff.size(), 2);
    EXPECT_EQ(obj->vecDataEff.elementAt(0)->idEff, 12);
    EXPECT_EQ(obj->vecDataEff.elementAt(0)->typeMove, DataSkillEff::BIENHINH);
    EXPECT_EQ(obj->vecDataEff.elementAt(0)->typeupdate, DataSkillEff::NO_REMOVE);
    EXPECT_EQ(obj->vecDataEff.elementAt(1)->typeupdate, DataSkillEff::REMOVE_BY_FRAME);
    EXPECT_EQ(capture.sent().size(), 2u);  // only 13 was new

    takeOff(5, 12);
    ASSERT_EQ(obj->vecDataEff.size(), 1);
    EXPECT_EQ(obj->vecDataEff.elementAt(0)->idEff, 13);

    // An object of another kind with its own id is found too.
    put(6, 20, 0, 0, 0);
    EXPECT_EQ(other->vecDataEff.size(), 1);

    // Objects no longer in the world, and unknown sub-commands, change nothing.
    GameScreenState::vecPlayers.removeElement(obj);
    // The test still owns the object after it has left the list of players, so it can see that
    // neither message reached it: effect 13 stays on although its removal was sent.
    put(5, 14, 0, 0, 0);
    takeOff(5, 13);
    put(99, 14, 0, 0, 0);
    takeOff(99, 20);
    deliver(Cmd_Message::GET_BYTE_DATA_EFF, Wire().b(9).s(5).s(14));
    ASSERT_EQ(obj->vecDataEff.size(), 1);
    EXPECT_EQ(obj->vecDataEff.elementAt(0)->idEff, 13);
    EXPECT_EQ(other->vecDataEff.size(), 1);
    // A message for a missing object must not even start loading its effect, or ids nobody shows
    // would fill the effect cache.
    EXPECT_FALSE(DataSkillEff::ALL_EFF_DATA.get("14"));
}

TEST_F(ImageSyncTest, AnEffectPackageFillsTheWaitingEntryAndIsKept) {
    RequestCapture capture;
    // Constructing an effect is enough to place an entry for its id in ALL_EFF_DATA. The package
    // that follows fills an entry of that kind and does not create one.
    DataSkillEff waiting(12, 0);
    const Bytes pkg = package(12, {1, 2, 0xFF}, encodePng(10, 6, RED));
    // Sub-command 0 brings a package. The leading byte is not part of what is kept: the record
    // below equals the package from its id on.
    deliver(Cmd_Message::GET_BYTE_DATA_EFF_BIG, cat(Wire().b(0), pkg));
    const auto entry = DataSkillEff::ALL_EFF_DATA.get("12");
    ASSERT_TRUE(entry && entry->data && entry->img && entry->img->image);
    EXPECT_EQ(asBytes(entry->data), (Bytes{1, 2, 0xFF}));
    EXPECT_EQ(mImage::getImageWidth(entry->img->image), 10);
    EXPECT_EQ(entry->count, kStartSecond);
    EXPECT_EQ(asBytes(Rms::loadRMS("DataSkillEff12")), pkg);

    // A package nobody asked for is kept but not cached; the store's bound keeps a server
    // from filling the disk with ids.
    const Bytes unasked = package(40, {}, encodePng(2, 2, BLUE));
    deliver(Cmd_Message::GET_BYTE_DATA_EFF, cat(Wire().b(0), unasked));
    EXPECT_FALSE(DataSkillEff::ALL_EFF_DATA.get("40"));
    EXPECT_EQ(asBytes(Rms::loadRMS("DataSkillEff40")), unasked);
}

// Pictures padded far past what they draw, as a server may pad them: those waiting to be
// written stay within their bytes (the rest are dropped with a line), and are written at the
// shell's next step.
TEST_F(ImageSyncTest, PicturesWaitingToBeStoredStayWithinTheirBytes) {
    Bytes padded = encodePng(6, 4, RED);
    // Each body is exactly 1 MiB, so the bound shifted right by 20 bits is the number of pictures
    // that may wait.
    padded.resize(size_t{1} << 20, 0);
    for (int n = 0; n < 20; ++n) deliver(Cmd_Message::LOAD_IMAGE, imageById(1000 + n, padded));
    const size_t fit = static_cast<size_t>(SaveImageRMS::MAX_WAITING_BYTES >> 20);
    // The first arrivals keep their places and later ones are turned away. After saving, record
    // 1000 is therefore there and record 1019 is not.
    EXPECT_EQ(queuedIds().size(), fit);
    // A few lines for the storm, not one for each.
    EXPECT_EQ(warnings("Picture 10"), std::min(ClientDiagnostics::DroppedBurst, static_cast<int>(20 - fit)));
    // Each still reached its cache.
    EXPECT_TRUE(OD::HashImageMonster.get("19"));
    // One call writes the whole queue and empties it. The pictures are stored as received, padding
    // included, so the store grows by 1 MiB for each.
    SaveImageRMS::saveImages();
    EXPECT_TRUE(queuedIds().empty());
    EXPECT_EQ(asBytes(Rms::loadRMS("SUB_image1000")), padded);
    EXPECT_FALSE(Rms::loadRMS("SUB_image1019"));
    EXPECT_EQ(SaveImageRMS::pictureStore.storedBytes(), static_cast<int64_t>(fit) << 20);
}

// A package that does not split is neither cached nor kept; one whose picture does not decode
// brings its frame data, with no picture, and is kept.
TEST_F(ImageSyncTest, EffectPackagesThatDoNotSplitAreDroppedAndUndecodedPicturesLeaveTheFrames) {
    RequestCapture capture;
    const Bytes png = encodePng(2, 2, RED);
    Bytes damaged = png;
    // Bytes 0 to 19 hold the signature, the start of the header chunk and the width. Everything
    // after them is changed, checksums included, so the picture cannot decode while the package
    // around it still splits.
    for (size_t i = 20; i < damaged.size(); ++i) damaged[i] ^= 0x33;
    struct Case {
        const char* name;
        int id;
        Bytes pkg;
        bool splits;
    };
    // A package splits when it has an id and a frame data length that is not negative and fits the
    // rest of the body. A length of 500 is far more than the small picture behind it can fill.
    const std::vector<Case> cases = {
        {"damaged picture", 12, package(12, {1}, damaged), true},
        {"no picture", 13, package(13, {1}, {}), true},
        {"frame data past the end", 14, cat(Wire().s(14).s(500).b(1), png), false},
        {"negative frame data length", 15, cat(Wire().s(15).s(-2), png), false},
        {"no length", 16, Wire().s(16), false},
        {"nothing", 17, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has an id of its own, so its entry and its record cannot be left over from
        // the case before.
        DataSkillEff waiting(static_cast<int16_t>(c.id), 0);
        const int before = warnings("Effect package");
        deliver(Cmd_Message::GET_BYTE_DATA_EFF, cat(Wire().b(0), c.pkg));
        const auto entry = DataSkillEff::ALL_EFF_DATA.get(std::to_string(c.id));
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->img);
        // Both outcomes are reported once: a package that is dropped, and one that is kept without
        // its picture.
        EXPECT_EQ(warnings("Effect package") - before, 1) << log.text();
        const auto kept = Rms::loadRMS("DataSkillEff" + std::to_string(c.id));
        // If the package split, its frame data is usable and the record is the whole package, bad
        // picture included. Otherwise the waiting entry stays as it was and nothing is written.
        if (c.splits) {
            ASSERT_TRUE(entry->data);
            EXPECT_EQ(asBytes(entry->data), (Bytes{1}));
            EXPECT_EQ(asBytes(kept), c.pkg);
        } else {
            EXPECT_FALSE(entry->data);
            EXPECT_FALSE(kept);
        }
    }
}

// ---- map decorations ----

TEST_F(ImageSyncTest, ADecorationTemplateIsCachedAndKeptOnDevicesThatKeepRecords) {
    for (int8_t kind : {GameMidlet::PC, GameMidlet::JAVA}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameMidlet::DEVICE = kind;
        // The device is part of the id. If both devices shared one, the record written on PC would
        // be found again in the check for JAVA.
        const int id = 30 + kind;
        MainEffectAuto::hashTemEffAuto.put(std::to_string(id), std::make_shared<MainEffectAuto>());
        const Bytes body = package(id, {0, 0, 0, 0, 0, 0, 0}, encodePng(12, 5, GREEN));
        deliver(Cmd_Message::EFF_AUTO, body);
        const auto tem = MainEffectAuto::hashTemEffAuto.get(std::to_string(id));
        ASSERT_TRUE(tem && tem->img && tem->img->image);
        EXPECT_EQ(mImage::getImageHeight(tem->img->image), 5);
        // The record is the body as received, with the id and the length in front of the template
        // and the picture.
        const sbyteArray stored = Rms::loadRMS("SUB_dataeffauto" + std::to_string(id));
        if (kind == GameMidlet::JAVA) {
            EXPECT_FALSE(stored);
        } else {
            EXPECT_EQ(asBytes(stored), body);
        }
    }
}

// Stricter than for effects: there the frame data is used even when the picture does not decode,
// whereas here a bad picture drops the whole template and nothing is stored.
TEST_F(ImageSyncTest, ADecorationTemplateWithoutAUsablePictureLeavesThePlaceholder) {
    const auto placeholder = std::make_shared<MainEffectAuto>();
    MainEffectAuto::hashTemEffAuto.put("33", placeholder);
    const Bytes png = encodePng(2, 2, RED);
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"not a PNG", package(33, {1, 2}, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})},
        {"no picture", package(33, {1, 2}, {})},
        {"template past the end", cat(Wire().s(33).s(9000), png)},
        {"negative template length", cat(Wire().s(33).s(-1), png)},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        const int before = warnings("Decoration template");
        deliver(Cmd_Message::EFF_AUTO, body);
        // The same pointer as before the reply, so the template was checked in full before the
        // table was changed.
        EXPECT_EQ(MainEffectAuto::hashTemEffAuto.get("33"), placeholder);
        EXPECT_FALSE(Rms::loadRMS("SUB_dataeffauto33"));
        EXPECT_EQ(warnings("Decoration template") - before, 1) << log.text();
    }
}

// ---- potion texts ----

TEST_F(ImageSyncTest, APotionTextReachesEveryStackWaitingForIt) {
    // The list of waiting potions and the test share one object, so a text filled in through the
    // list can be read from the returned pointer.
    auto waiting = [](int index) {
        auto p = std::make_shared<Potion>();
        p->indexInfoPotion = static_cast<int16_t>(index);
        Potion::vecPotionDonotInfo.addElement(p);
        return p;
    };
    const auto a = waiting(7), b = waiting(8), c = waiting(7);
    deliver(Cmd_Message::GET_DATA_INFO_POTION, Wire().s(7).t("Hồi 100 máu"));
    // The accented letters take more than one byte each in UTF-8 and have to come through the
    // reading of the string unchanged.
    EXPECT_EQ(Potion::hashInfoPotion.get("7"), "Hồi 100 máu");
    EXPECT_EQ(a->info, "Hồi 100 máu");
    EXPECT_EQ(c->info, "Hồi 100 máu");
    EXPECT_EQ(b->info, "");
    // Potions that got their text leave the waiting list and the others stay. Two of the three
    // waited for 7, so the one waiting for 8 is left.
    ASSERT_EQ(Potion::vecPotionDonotInfo.size(), 1);
    EXPECT_EQ(Potion::vecPotionDonotInfo.elementAt(0), b);

    // A text cut short changes nothing.
    deliver(Cmd_Message::GET_DATA_INFO_POTION, cat(Wire().s(8).s(20), {'a', 'b'}));
    EXPECT_FALSE(Potion::hashInfoPotion.containsKey("8"));
    EXPECT_EQ(Potion::vecPotionDonotInfo.size(), 1);
}

// ---- appearance and buy-back lists ----

TEST_F(ImageSyncTest, AppearanceListsReplaceTheOldOnesOnlyWhenTheyCarryIds) {
    using V = std::vector<int16_t>;
    // A list on the wire is a count and then that many ids, both as shorts. Messages with several
    // lists put them one after the other with nothing in between.
    auto list = [](const V& ids) {
        Wire w;
        w.s(static_cast<int>(ids.size()));
        for (int16_t id : ids) w.s(id);
        return w;
    };
    auto send = [](int sub, const Bytes& lists) { deliver(Cmd_Message::INFO_BODY_FASHION, cat(Wire().b(sub), lists)); };

    // Sub-commands 0 and 3 bring one list each. A count of zero or less leaves the list already
    // held as it is.
    send(0, list({100, 101}));
    EXPECT_EQ(MainObject::ListLechHEAD, (V{100, 101}));
    send(0, list({}));
    send(0, Wire().s(-1));
    EXPECT_EQ(MainObject::ListLechHEAD, (V{100, 101}));
    send(3, list({7}));
    send(3, Wire().s(-4));
    send(3, Wire().s(0));
    EXPECT_EQ(MainObject::ListKoLechHEAD, (V{7}));

    // Sub-command 1 brings two lists, and their order decides where they go: potions first, then
    // materials.
    send(1, cat(list({1, 2}), list({})));
    EXPECT_EQ(MainItem::ID_POTION_CAN_SELL, (V{1, 2}));
    EXPECT_EQ(MainItem::ID_MATERIAL_CAN_SELL, V{});
    send(2, cat(cat(list({9}), list({8})), list({7, 6})));
    EXPECT_EQ(MainObject::idEffBody, (V{9}));
    EXPECT_EQ(MainObject::idPlayFrameHead, (V{8}));
    EXPECT_EQ(MainObject::idWeaponF, (V{7, 6}));
    // Here an empty list does count: unlike sub-commands 0 and 3, sub-command 2 clears what it
    // held before.
    send(2, cat(cat(list({}), list({})), list({})));
    EXPECT_EQ(MainObject::idWeaponF, V{});
    EXPECT_EQ(MainObject::idEffBody, V{});
}

TEST_F(ImageSyncTest, AppearanceListsWithABadCountApplyNothingOfTheirMessage) {
    using V = std::vector<int16_t>;
    testsupport::LogCapture diagnostics(data.path());
    // Each list starts with a value of its own that no message below sends, so any list that was
    // changed by mistake can be told from the rest.
    MainItem::ID_POTION_CAN_SELL = {1};
    MainItem::ID_MATERIAL_CAN_SELL = {2};
    MainObject::idEffBody = {3};
    MainObject::idPlayFrameHead = {4};
    MainObject::idWeaponF = {5};
    MainObject::ListLechHEAD = {6};
    auto send = [](int sub, const Bytes& lists) { deliver(Cmd_Message::INFO_BODY_FASHION, cat(Wire().b(sub), lists)); };

    // The first list is complete and could be applied before the second turns out bad. It must not
    // be: all lists of a message have to be read before any is assigned, or 50 would end up among
    // the potions.
    send(1, Wire().s(1).s(50).s(-1));                 // second list negative
    send(1, Wire().s(-3).s(1).s(50));                 // first list negative
    send(2, Wire().s(1).s(60).s(1).s(61).s(-1));      // third list negative
    send(2, Wire().s(1).s(60).s(1).s(61).s(5).s(1));  // third list longer than the body
    send(1, Wire().s(2).s(70));                       // first list longer than the body
    // The count promises three ids and the body holds one. The next message promises 32767 and
    // holds none.
    send(0, Wire().s(3).s(80));
    send(0, Wire().s(32767));
    send(7, Wire().s(1).s(90));  // unknown sub-command
    EXPECT_EQ(MainItem::ID_POTION_CAN_SELL, V{1});
    EXPECT_EQ(MainItem::ID_MATERIAL_CAN_SELL, V{2});
    EXPECT_EQ(MainObject::idEffBody, V{3});
    EXPECT_EQ(MainObject::idPlayFrameHead, V{4});
    EXPECT_EQ(MainObject::idWeaponF, V{5});
    EXPECT_EQ(MainObject::ListLechHEAD, V{6});
    // Only negative counts leave this warning, two under sub-command 1 and one under sub-command
    // 2. For lists that run past the body, the line about dropped command 72 is looked for.
    EXPECT_EQ(warnings("Appearance lists 1: negative count"), 2);
    EXPECT_EQ(warnings("Appearance lists 2: negative count"), 1);
    EXPECT_TRUE(diagnostics.contains("Dropped server command 72"));
}

}  // namespace
