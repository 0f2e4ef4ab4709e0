#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ByteArrayInputStream.h"
#include "base/DataInputStream.h"
#include "base/mSystem.h"
#include "engine/SmallImage.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "ui/GameCanvas.h"
#include "world/CharPartInfo.h"
#include "world/mPart.h"
#include "../net/RequestCapture.h"

namespace {

using requests::Bytes;
using requests::RequestCapture;
using requests::Wire;

// The canvas clock driven by an injected wall clock, as the canvas refreshes it.
class CharPartCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::setSourceForTests([this] { return nowMs * 10000; });
        setSeconds(1000);
    }
    void TearDown() override { platform::Clock::setSourceForTests(nullptr); }

    void setSeconds(int64_t s) {
        nowMs = s * 1000;
        MotherCanvas::timeNow = mSystem::currentTimeMillis();
    }
    static int partRequests(const RequestCapture& cap, int id) {
        int n = 0;
        for (const auto& s : cap.sent()) {
            if (s.command == Cmd_Message::GET_DATA_PART && s.body == Bytes(Wire().s(id))) ++n;
        }
        return n;
    }
    static void putPart(int id, int type) {
        CharPartInfo::hashMyPart.put(std::to_string(id), std::make_shared<mPart>(type));
    }

    int64_t nowMs = 0;
};

TEST_F(CharPartCacheTest, MissingPartIsAskedOnceThenEvery200Lookups) {
    RequestCapture cap;
    auto first = CharPartInfo::getPart(57);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->pi);
    EXPECT_EQ(partRequests(cap, 57), 1);
    for (int i = 2; i <= 200; ++i) CharPartInfo::getPart(57);
    EXPECT_EQ(partRequests(cap, 57), 1);
    CharPartInfo::getPart(57);
    EXPECT_EQ(partRequests(cap, 57), 2);
    // Another part counts on its own.
    CharPartInfo::getPart(58);
    EXPECT_EQ(partRequests(cap, 58), 1);
    EXPECT_EQ(partRequests(cap, 57), 2);
}

TEST_F(CharPartCacheTest, ArrivedPartIsReturnedWithoutAsking) {
    putPart(12, 1);
    RequestCapture cap;
    auto part = CharPartInfo::getPart(12);
    ASSERT_TRUE(part->pi);
    EXPECT_EQ(part->pi->size(), 20u);
    EXPECT_EQ(part->count, 1000);
    EXPECT_TRUE(cap.sent().empty());
}

TEST_F(CharPartCacheTest, PartsUnusedFor240SecondsAreEvicted) {
    putPart(1, 0);
    putPart(2, 4);             // arrived, never looked up
    CharPartInfo::getPart(1);  // stamped at second 1000
    struct Case {
        int64_t second;
        bool kept;
    };
    for (const Case c : {Case{1240, true}, Case{1241, false}}) {
        setSeconds(c.second);
        CharPartInfo::checkDelHashCharPart(CharPartInfo::hashMyPart, 240);
        EXPECT_EQ(CharPartInfo::hashMyPart.containsKey("1"), c.kept) << "second " << c.second;
        EXPECT_TRUE(CharPartInfo::hashMyPart.containsKey("2")) << "second " << c.second;
    }
    // A part in use keeps its place however long the run.
    putPart(3, 2);
    for (int64_t s = 2000; s <= 3000; s += 100) {
        setSeconds(s);
        CharPartInfo::getPart(3);
        CharPartInfo::checkDelHashCharPart(CharPartInfo::hashMyPart, 240);
        EXPECT_TRUE(CharPartInfo::hashMyPart.containsKey("3"));
    }
}

TEST_F(CharPartCacheTest, PartRecordsFillTheTableByKind) {
    struct Case {
        int type;
        int images;  // -1: the record is refused
    };
    for (const Case c : {Case{1, 20}, Case{4, 2}, Case{7, -1}}) {
        CharPartInfo::hashMyPart.clear();
        RequestCapture cap;
        CharPartInfo::getPart(300);  // the placeholder
        Wire w;
        w.s(300).b(c.type);
        for (int i = 0; i < std::max(c.images, 2); ++i) w.s(900 + i).b(i).b(-i);
        testsupport::LogCapture log;
        requests::deliver(Cmd_Message::GET_DATA_PART, w);
        auto part = CharPartInfo::hashMyPart.get("300");
        ASSERT_TRUE(part);
        if (c.images < 0) {
            EXPECT_FALSE(part->pi) << "type " << c.type;
            continue;
        }
        ASSERT_TRUE(part->pi) << "type " << c.type;
        ASSERT_EQ(static_cast<int>(part->pi->size()), c.images);
        EXPECT_EQ((*part->pi)[1].id, 901);
        EXPECT_EQ((*part->pi)[1].dx, 1);
        EXPECT_EQ((*part->pi)[1].dy, -1);
        EXPECT_EQ(part->count, -1);
    }
}

TEST_F(CharPartCacheTest, CutPartRecordLeavesThePlaceholder) {
    CharPartInfo::getPart(301);
    testsupport::LogCapture log;
    // Type 1 promises 20 pictures; only one comes.
    requests::deliver(Cmd_Message::GET_DATA_PART, Wire().s(301).b(1).s(5).b(0).b(0));
    auto part = CharPartInfo::hashMyPart.get("301");
    ASSERT_TRUE(part);
    EXPECT_FALSE(part->pi);
}

sbyteArray bytesOf(const Bytes& b) { return std::make_shared<std::vector<int8_t>>(b.begin(), b.end()); }

TEST_F(CharPartCacheTest, PictureTableBlobChecksItsLengthFirst) {
    // A table of one row: count 1, then id byte and four shorts.
    const Bytes table = Wire().s(1).b(7).s(1).s(2).s(3).s(4);
    {
        SmallImage::smallImg = nullptr;
        Bytes all = Wire().s(9).i(static_cast<int>(table.size()));
        all.insert(all.end(), table.begin(), table.end());
        DataInputStream full{ByteArrayInputStream(bytesOf(all))};
        CharPartInfo::LoadDataCharPart(&full, 1);
        EXPECT_EQ(GlobalService::VerCharPar, 9);
        ASSERT_TRUE(SmallImage::smallImg);
        ASSERT_EQ(SmallImage::smallImg->size(), 1u);
        EXPECT_EQ((*SmallImage::smallImg)[0], (std::vector<int>{7, 1, 2, 3, 4}));
    }
    // Lengths past the bytes left, or negative, are refused before anything is made or kept.
    for (const int size : {1'000'000'000, 12, -1}) {
        GlobalService::VerCharPar = 3;
        SmallImage::smallImg = nullptr;
        Bytes all = Wire().s(9).i(size);
        all.insert(all.end(), table.begin(), table.end());
        DataInputStream dis{ByteArrayInputStream(bytesOf(all))};
        EXPECT_THROW(CharPartInfo::LoadDataCharPart(&dis, 1), std::exception) << size;
        EXPECT_EQ(GlobalService::VerCharPar, 3) << size;
        EXPECT_FALSE(SmallImage::smallImg) << size;
    }
    // Size 0 hands the reader no data; without a stream the table is asked for.
    {
        DataInputStream dis{ByteArrayInputStream(bytesOf(Wire().s(4).i(0)))};
        CharPartInfo::LoadDataCharPart(&dis, 0);
        EXPECT_FALSE(CharPartInfo::dataCharPart);
        EXPECT_EQ(GlobalService::VerCharPar, 3);
        RequestCapture cap;
        CharPartInfo::LoadDataCharPart(nullptr, 1);
        ASSERT_EQ(cap.sent().size(), 1u);
        EXPECT_EQ(cap.sent()[0].body, Bytes(Wire().b(GlobalService::DATA_PART_IMAGE_NEW)));
    }
}

}  // namespace
