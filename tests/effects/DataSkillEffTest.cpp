#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "base/CRes.h"
#include "effects/DataSkillEff.h"
#include "engine/EffectData.h"
#include "net/Cmd_Message.h"
#include "platform/DataFolder.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"

// Data effects: the package and its frame data read against hostile counts, the four play
// modes over ticks, one request per id (and again when none comes), and the parts drawn around
// a carrier or at the effect's own place.
namespace {

using effecttest::EffectRig;

// Frame data written field by field.
class Data {
public:
    Data& b(int v) {
        bytes.push_back(static_cast<int8_t>(v));
        return *this;
    }
    Data& s(int v) { return b(v >> 8).b(v); }
    // A plain cut, and one in the extended form.
    Data& cut(int id, int x, int y, int w, int h) { return b(id).b(x).b(y).b(w).b(h); }
    Data& bigCut(int id, int x, int y, int w, int h) { return b(255).b(id).s(x).s(y).s(w).s(h); }
    Data& part(int dx, int dy, int cut, int flip, int layer) { return s(dx).s(dy).b(cut).b(flip).b(layer); }
    Data& turned(int dx, int dy, int cut, int flip, int degrees, int layer) {
        return s(dx).s(dy).b(cut).b(-128).b(flip).s(degrees).b(layer);
    }
    Data& sequence(const std::vector<int>& frames) {
        b(static_cast<int>(frames.size()));
        for (int f : frames) s(0x7700 | f);
        return *this;
    }
    sbyteArray array() const { return std::make_shared<std::vector<int8_t>>(bytes); }
    std::vector<int8_t> bytes;
};

// Two cuts, frame 0 with one part in front and one behind, frame 1 with one turned part,
// then the sequence.
Data twoFrames(const std::vector<int>& seq) {
    Data d;
    d.b(2).cut(0, 0, 0, 8, 8).bigCut(1, 8, 0, 8, 8);
    d.s(2);
    d.b(2).part(-4, -60, 0, 0, 0).part(-4, -55, 1, 1, 1);
    d.b(1).turned(2, -50, 1, 1, 90, 0);
    d.sequence(seq).b(0).b(0).b(0).b(0).b(0).b(0);
    return d;
}

sbyteArray package(int id, const Data& d, const sbyteArray& png) {
    auto out = std::make_shared<std::vector<int8_t>>();
    const int n = static_cast<int>(d.bytes.size());
    for (int v : {id >> 8, id, n >> 8, n}) out->push_back(static_cast<int8_t>(v));
    out->insert(out->end(), d.bytes.begin(), d.bytes.end());
    if (png) out->insert(out->end(), png->begin(), png->end());
    return out;
}

std::vector<uint8_t> bodyOf(int8_t sub, const sbyteArray& rest) {
    std::vector<uint8_t> body{static_cast<uint8_t>(sub)};
    for (int8_t v : *rest) body.push_back(static_cast<uint8_t>(v));
    return body;
}

// The injected wall clock of the timed modes.
int64_t gClock = 0;
int64_t fakeClock() { return gClock; }

// Records the turn of each turned drawing as well.
class TurnRecorder : public testsupport::RecordingGraphics {
public:
    std::vector<float> turns;
    void drawRegionRot(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, float x, float y, bool flipX,
                       float rotateDeg, int anchor, float scaleW, float scaleH) override {
        turns.push_back(rotateDeg);
        RecordingGraphics::drawRegionRot(img, x0, y0, w, h, x, y, flipX, rotateDeg, anchor, scaleW, scaleH);
    }
};

class DataSkillEffTest : public EffectRig {
protected:
    void SetUp() override {
        EffectRig::SetUp();
        platform::DataFolder::setOverride(data.path());
        gClock = 5'000'000;
        DataSkillEff::clock = &fakeClock;
    }
    void TearDown() override {
        platform::DataFolder::clearOverride();
        EffectRig::TearDown();
    }
    // The package of id arrives as the server's reply, through the real dispatcher.
    void arrive(int id, const Data& d, int w = 16, int h = 8) {
        requests::deliver(Cmd_Message::GET_BYTE_DATA_EFF,
                          bodyOf(0, package(id, d, testsupport::pngArray(w, h, 0xFF20A0FF))));
    }
    // Frame shown after each update.
    static std::string play(DataSkillEff& e, int ticks, const std::function<void()>& between = nullptr) {
        std::string out = std::to_string(e.Frame);
        for (int t = 0; t < ticks; ++t) {
            if (between) between();
            e.update();
            out += e.Frame < 0 ? std::string("-") : std::to_string(e.Frame);
            if (e.wantDestroy) {
                out += "x";
                break;
            }
        }
        return out;
    }
    testsupport::TempDir data;
};

TEST_F(DataSkillEffTest, ThePackageIsReadIntoCutsFramesAndSequence) {
    DataSkillEff asked(7, 0);
    arrive(7, twoFrames({0, 1, 0}));
    DataSkillEff e(7, 0);
    ASSERT_TRUE(e.isLoadData);
    ASSERT_EQ(e.smallImage.size(), 2u);
    EXPECT_EQ(e.smallImage[1].x, 8);
    ASSERT_EQ(e.listFrame.size(), 2u);
    EXPECT_EQ(e.listFrame[0].listPartTop.size(), 1u);
    EXPECT_EQ(e.listFrame[0].listPartBottom.size(), 1u);
    EXPECT_EQ(e.listFrame[1].listPartTop[0].rotate, 90);
    EXPECT_EQ(e.listFrame[1].listPartTop[0].flip, 1);
    EXPECT_EQ(e.sequence, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(e.min, 50);
    // The package is kept as it came, in its own record.
    const auto saved = CRes::loadRMS("DataSkillEff7");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, *package(7, twoFrames({0, 1, 0}), testsupport::pngArray(16, 8, 0xFF20A0FF)));
    // The mirrored reading takes every cut and part plain and turns every flip over.
    Data plain;
    plain.b(1).cut(0, 0, 0, 8, 8).s(1).b(2).part(0, 0, 0, 0, 0).part(0, 0, 0, 1, 0).sequence({0});
    DataSkillEff m(7, 10, 20, true);
    m.loadData(plain.array(), true);
    ASSERT_EQ(m.listFrame.size(), 1u);
    EXPECT_EQ(m.listFrame[0].listPartTop[0].flip, 1);
    EXPECT_EQ(m.listFrame[0].listPartTop[1].flip, 0);
}

TEST_F(DataSkillEffTest, HostileFrameDataKeepsWhatFitsAndNeverReadsOutside) {
    struct Case {
        const char* name;
        Data data;
        size_t cuts, frames, sequence;
    };
    auto cutsPast = Data().b(100).cut(0, 0, 0, 4, 4);
    auto negativeCuts = Data().b(-3).s(1).b(0).sequence({0});
    auto framesPast = Data().b(1).cut(0, 0, 0, 4, 4).s(30000).b(0);
    auto negativeFrames = Data().b(1).cut(0, 0, 0, 4, 4).s(-2).b(0);
    auto partsPast = Data().b(1).cut(0, 0, 0, 4, 4).s(2).b(1).part(0, 0, 0, 0, 0).b(90).part(0, 0, 0, 0, 0);
    auto sequencePast = Data().b(1).cut(0, 0, 0, 4, 4).s(1).b(0).b(200).s(0).s(0);
    const Case cases[] = {
        {"cuts past the data", cutsPast, 1, 0, 0},
        {"a negative cut count", negativeCuts, 0, 0, 0},
        {"frames past the data", framesPast, 1, 0, 0},
        {"a negative frame count", negativeFrames, 1, 0, 0},
        {"parts past the data", partsPast, 1, 1, 0},
        {"a sequence past the data", sequencePast, 1, 1, 0},
        {"nothing", Data(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        DataSkillEff e(8, 0);
        e.loadData(c.data.array());
        EXPECT_EQ(e.smallImage.size(), c.cuts) << c.name;
        EXPECT_EQ(e.listFrame.size(), c.frames) << c.name;
        EXPECT_EQ(e.sequence.size(), c.sequence) << c.name;
    }
}

TEST_F(DataSkillEffTest, BadIndexesDrawNothingAndAnEmptySequenceEndsTheEffect) {
    DataSkillEff first(9, 0);
    // Frame 0 names cut 5 of 1; the sequence names frames 0 and 200 of 1.
    Data d;
    d.b(1).cut(0, 0, 0, 8, 8).s(1).b(2).part(0, 0, 5, 0, 0).part(1, 1, -1, 0, 1).sequence({0, 200, 0});
    arrive(9, d);
    DataSkillEff e(9, -1);
    for (int t = 0; t < 8; ++t) {
        e.update();
        e.paintTopEff(g, 50, 50, 40);
        e.paintBottomEff(g, 50, 50, 40);
    }
    EXPECT_TRUE(g.calls.empty());
    EXPECT_FALSE(e.wantDestroy);
    // Frames but no sequence: nothing to play, the effect is over at its first tick.
    DataSkillEff noSequence(9, -1);
    noSequence.loadData(Data().b(1).cut(0, 0, 0, 8, 8).s(1).b(1).part(0, 0, 0, 0, 0).b(0).array());
    noSequence.update();
    EXPECT_TRUE(noSequence.wantDestroy);
}

TEST_F(DataSkillEffTest, AMapEffectShowsFrameZeroThenItsSequenceAndGoes) {
    DataSkillEff asked(10, 0);
    Data d;
    d.b(1).cut(0, 0, 0, 8, 8).s(5);
    for (int i = 0; i < 5; ++i) d.b(1).part(0, 0, 0, 0, 0);
    d.sequence({0, 4, 3, 2, 1});
    arrive(10, d);
    DataSkillEff e(10, 100, 100);
    EXPECT_EQ(play(e, 10),
              "04321"
              "0x");
}

TEST_F(DataSkillEffTest, SequencesAndFrameIndexesPast127PlayWhole) {
    DataSkillEff asked(18, 0);
    Data d;
    d.b(1).cut(0, 0, 0, 8, 8).s(151);
    for (int i = 0; i < 151; ++i) d.b(1).part(0, 0, 0, 0, 0);
    std::vector<int> seq;
    for (int i = 0; i < 200; ++i) seq.push_back(i % 2 == 0 ? 150 : i % 100);
    d.sequence(seq);
    arrive(18, d);
    DataSkillEff e(18, 0);
    ASSERT_EQ(e.sequence.size(), 200u);
    int ticks = 0, shown150 = 0;
    while (!e.wantDestroy && ticks < 1000) {
        e.update();
        ++ticks;
        if (!e.wantDestroy) {
            ASSERT_EQ(e.Frame, seq[static_cast<size_t>(ticks)]) << ticks;
            shown150 += e.Frame == 150 ? 1 : 0;
        }
    }
    EXPECT_EQ(ticks, 200);
    EXPECT_EQ(shown150, 99);
}

TEST_F(DataSkillEffTest, ATimedStunLoopsUntilItsTimeIsPast) {
    DataSkillEff asked(11, 0);
    arrive(11, twoFrames({0, 1}));
    DataSkillEff e(11, 3000, DataSkillEff::CHOANG, 0);
    // 400 ms a tick: the update after 3000 ms ends it.
    EXPECT_EQ(play(e, 20, [] { gClock += 400; }),
              "0"
              "10101010x");
    EXPECT_EQ(gClock, 5'000'000 + 8 * 400);
}

TEST_F(DataSkillEffTest, ATimedEffectWhosePackageNeverComesStillEndsAtItsTime) {
    DataSkillEff e(15, 3000, DataSkillEff::CHOANG, 0);
    int updates = 0;
    while (!e.wantDestroy && updates < 100) {
        gClock += 400;
        e.update();
        ++updates;
    }
    EXPECT_TRUE(e.wantDestroy);
    EXPECT_EQ(updates, 8) << "the update after 3000 ms ends it, as with its package";
    EXPECT_FALSE(e.isLoadData);
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), 1);
}

TEST_F(DataSkillEffTest, AnEndlessEffectRestartsAtOnceThenWaitsItsLoopTime) {
    DataSkillEff asked(12, 0);
    arrive(12, twoFrames({0, 1, 1}));
    DataSkillEff e(12, -1, 0, 5);
    // A second a tick: the sequence, one blank tick, an immediate restart, then a wait of
    // more than five seconds from that restart.
    const std::string trace = play(e, 16, [] { gClock += 1000; });
    EXPECT_EQ(trace,
              "0"
              "11-0"
              "11-"
              "--"
              "0"
              "11-"
              "--"
              "0");
}

TEST_F(DataSkillEffTest, OneRequestPerIdAndAnotherWhenNoneComes) {
    DataSkillEff a(13, 0), b(13, -1);
    a.update();
    b.update();
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), 1);
    MotherCanvas::timeNow += DataSkillEff::PENDING_RETRY_MS - 1;
    a.update();
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), 1);
    MotherCanvas::timeNow += 1;
    a.update();
    b.update();
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), 2);
    // Once it is here, both play it.
    arrive(13, twoFrames({1, 0}));
    a.update();
    b.update();
    EXPECT_TRUE(a.isLoadData);
    EXPECT_TRUE(b.isLoadData);
    MotherCanvas::timeNow += 10 * DataSkillEff::PENDING_RETRY_MS;
    a.update();
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), 2);
    // A package whose picture does not decode still brings its frames: the effect plays them
    // with nothing to draw, and is not asked for again.
    DataSkillEff c(14, 0);
    c.update();
    const int sent = sentOf(Cmd_Message::GET_BYTE_DATA_EFF);
    requests::deliver(Cmd_Message::GET_BYTE_DATA_EFF,
                      bodyOf(0, package(14, twoFrames({0}), std::make_shared<std::vector<int8_t>>(4, 1))));
    c.update();
    EXPECT_TRUE(c.isLoadData);
    EXPECT_EQ(c.sequence, (std::vector<int>{0}));
    g.clear();
    c.paintTopEff(g, 60, 60, 30);
    c.paintBottomEff(g, 60, 60, 30);
    EXPECT_TRUE(g.calls.empty());
    MotherCanvas::timeNow += 10 * DataSkillEff::PENDING_RETRY_MS;
    c.update();
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), sent);
}

TEST_F(DataSkillEffTest, PartsAroundACarrierAndTheTallCarrierLift) {
    DataSkillEff asked(15, 0);
    arrive(15, twoFrames({0, 1}), 12, 6);
    auto img = DataSkillEff::ALL_EFF_DATA.get("15")->img;
    g.name(img, "pkg");
    struct Case {
        int hOne, lift;
    };
    for (const Case& c : {Case{62, -8}, Case{61, 0}, Case{63, 0}}) {
        DataSkillEff e(15, -1);
        g.clear();
        e.paintBottomEff(g, 100, 200, c.hOne);
        e.paintTopEff(g, 100, 200, c.hOne);
        ASSERT_EQ(g.calls.size(), 2u) << c.hOne;
        // Behind: cut 1 (8, 0, 8, 8) cut down to the 12 x 6 picture, mirrored.
        EXPECT_EQ(g.calls[0], (testsupport::DrawCall{"pkg", 8, 0, 4, 6, 96, 200 - 55 + c.lift, 2, 0})) << c.hOne;
        EXPECT_EQ(g.calls[1], (testsupport::DrawCall{"pkg", 0, 0, 8, 6, 96, 200 - 60 + c.lift, 0, 0})) << c.hOne;
    }
    // Frame 1's front part is turned 90 degrees and mirrored; the map form has no lift.
    TurnRecorder turned;
    turned.name(img, "pkg");
    DataSkillEff e(15, 30, 40);
    e.update();
    ASSERT_EQ(e.Frame, 1);
    e.paintTopEff(turned);
    e.paintBottomEff(turned);
    ASSERT_EQ(turned.calls.size(), 1u);
    EXPECT_EQ(turned.calls[0], (testsupport::DrawCall{"pkg", 8, 0, 4, 6, 32, -10, 2, 0}));
    EXPECT_EQ(turned.turns, (std::vector<float>{90.0f}));
}

TEST_F(DataSkillEffTest, AnObjectCarriesItsEffectFromTheServersAttachMessage) {
    auto o = placed(21, MainObject::CAT_MONSTER, 60, 90);
    o->hOne = 40;
    std::vector<uint8_t> attach{1, 0, 21, 0, 16, 0, 0, 0x0B, 0xB8, 2, 0};
    requests::deliver(Cmd_Message::GET_BYTE_DATA_EFF, attach);
    ASSERT_EQ(o->vecDataEff.size(), 1);
    EXPECT_EQ(o->vecDataEff.elementAt(0)->typeMove, DataSkillEff::BIENHINH);
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), 1);
    arrive(16, twoFrames({0}));
    o->vecDataEff.elementAt(0)->update();
    g.clear();
    o->paintDataEff(g, 60, 90, 1);
    o->paintDataEff(g, 60, 90, 0);
    EXPECT_EQ(g.calls.size(), 2u);
    // The server takes it off again.
    requests::deliver(Cmd_Message::GET_BYTE_DATA_EFF, std::vector<uint8_t>{2, 0, 21, 0, 16});
    EXPECT_EQ(o->vecDataEff.size(), 0);
}

TEST_F(DataSkillEffTest, AnEffectWhosePackageWasLetGoAsksForItAgain) {
    DataSkillEff asked(17, 0);
    arrive(17, twoFrames({0}));
    DataSkillEff e(17, -1);
    ASSERT_TRUE(e.isLoadData);
    // Two minutes without a drawing: the package leaves the cache.
    MotherCanvas::timeNow += 121'000;
    ObjectData::checkDelHash_Data(DataSkillEff::ALL_EFF_DATA, 120, false);
    ASSERT_FALSE(DataSkillEff::ALL_EFF_DATA.get("17"));
    const int before = sentOf(Cmd_Message::GET_BYTE_DATA_EFF);
    e.paintTopEff(g, 0, 0, 40);
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), before + 1);
    arrive(17, twoFrames({0}));
    g.clear();
    e.paintTopEff(g, 0, 0, 40);
    e.paintTopEff(g, 0, 0, 40);
    EXPECT_EQ(g.calls.size(), 1u);
}

}  // namespace
