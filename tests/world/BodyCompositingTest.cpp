/*
 * Checks how a character is put together from worn parts: the order, offsets and mirroring of the
 * draws, then the setters that choose the parts, then layers around the body such as shadow and
 * glow. A part table maps an id to an mPart, whose picture ids lead to cached pictures. SetUp()
 * fills both, naming pictures after their ids, so "p201" in the log is picture 1 of part 20. Tests
 * compare the recorder's calls or the character's fields, and one paints on the real renderer. The
 * tables are static and have to be cleared between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "effects/DataSkillEff.h"
#include "world/CharPartInfo.h"
#include "world/MainBuff.h"
#include "world/MainObject.h"
#include "world/mPart.h"
#include "../engine/DrawingTestSupport.h"
#include "../net/RequestCapture.h"
#include "WorldFixture.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// The worn parts of the fixture character: part id p of kind k has pictures 10·p + i, each a
// 4 × 4 square; the head's pictures sit one pixel right and up of the table's point.
constexpr int HEAD = 10, LEG = 20, BODY = 30, WEAPON = 40, HAT = 50, HAIR = 60;

class BodyCompositingTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        CharPartInfo::hashMyPart.clear();
        ObjectData::HashImageCharPart.clear();
        ObjectData::HashImageOtherNew.clear();
        mGraphics::zoomLevel = 1;
        // The second argument is the part's kind: 0 head, 1 body, 2 leg, 3 weapon, 4 hat, 5 hair.
        // The head alone gets an offset here, so a lost dx or dy shows in its expected point.
        addPart(HEAD, 0, 1, -1);
        addPart(LEG, 2);
        addPart(BODY, 1);
        addPart(WEAPON, 3);
        addPart(HAT, 4);
        addPart(HAIR, 5);
        AvMain::imgEye = picture("eye", 10, 10);
        ch = object(1, 0, 100, 200);
        ch->head = HEAD;
        ch->leg = LEG;
        ch->body = BODY;
        ch->weapon = WEAPON;
        ch->hat = HAT;
        ch->hair = HAIR;
        ch->indexEye = -1;
    }
    void TearDown() override {
        AvMain::imgEye = nullptr;
        CanvasScreens::gameScr = nullptr;
        CharPartInfo::hashMyPart.clear();
        ObjectData::HashImageCharPart.clear();
        ObjectData::HashImageOtherNew.clear();
        WorldFixture::TearDown();
    }

    std::shared_ptr<mImage> picture(const std::string& name, int w, int h, uint32_t argb = 0xFF808080u) {
        auto img = drawtest::makeImage(frame.renderer(), w, h, [argb](int, int) { return argb; });
        g.name(img, name);
        return img;
    }
    // A part whose pictures are all in the picture cache.
    void addPart(int id, int type, int dx = 0, int dy = 0, uint32_t argb = 0xFF808080u) {
        auto part = std::make_shared<mPart>(type);
        for (size_t i = 0; i < part->pi->size(); ++i) {
            PartImage& p = (*part->pi)[i];
            // Part 20 gets pictures 200, 201 and so on. Adding an id again replaces the part and
            // its cached pictures, which later tests use to change colours or kinds.
            p.id = static_cast<int16_t>(id * 10 + static_cast<int>(i));
            p.dx = static_cast<int8_t>(dx);
            p.dy = static_cast<int8_t>(dy);
            const std::string name = "p" + std::to_string(p.id);
            ObjectData::HashImageCharPart.put(std::to_string(p.id),
                                              std::make_shared<MainImage>(picture(name, 4, 4, argb)));
        }
        CharPartInfo::hashMyPart.put(std::to_string(id), part);
    }
    std::vector<DrawCall> paint(int fr, int dirr, bool eyes = false) {
        g.calls.clear();
        ch->paintBody(g, 100, 200, fr, dirr, eyes);
        return g.calls;
    }
    static DrawCall left(const std::string& img, int x, int y) { return {img, 0, 0, 4, 4, x, y, 0, 0}; }
    // A mirrored draw carries transform 2 and another anchor, and its x is the left-facing one
    // reflected about the character: for x 100 the standing leg is at 89 facing left and 111
    // facing right.
    static DrawCall right(const std::string& img, int x, int y) { return {img, 0, 0, 4, 4, x, y, 2, 24}; }
    static std::vector<std::string> names(const std::vector<DrawCall>& calls) {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.image);
        return out;
    }

    testsupport::HeadlessFrame frame{64, 64};
    RecordingGraphics g;
    std::shared_ptr<MainObject> ch;
};

// The weapon comes last in frame 0. The head's table point is (95, 158), and its own offset of (1,
// -1) gives (96, 157).
TEST_F(BodyCompositingTest, StandingFacingLeftDrawsHeadBeforeWeapon) {
    const std::vector<DrawCall> want = {
        left("p200", 89, 182),  // leg
        left("p300", 92, 170),  // body
        left("p100", 96, 157),  // head, with its own offset
        left("p600", 92, 156),  // hair
        left("p500", 91, 156),  // hat
        left("p400", 85, 161),  // weapon
    };
    EXPECT_EQ(paint(0, 0), want);
}

// Frame 2 takes picture 1 of leg, body and weapon, while head, hair and hat stay on picture 0. The
// eye tile is 5 × 5, at column indexEye and row eye: 2 × 5 = 10 and 1 × 5 = 5. Its x is 110 - 8 -
// 1 = 101.
TEST_F(BodyCompositingTest, RunningFacingRightIsMirroredWithTheWeaponFirst) {
    ch->dxEye = 1;
    ch->indexEye = 2;
    ch->eye = 1;
    const std::vector<DrawCall> want = {
        right("p201", 118, 182),               // leg
        right("p301", 111, 169),               // body
        right("p401", 118, 158),               // weapon
        right("p100", 110, 159),               // head
        {"eye", 10, 5, 5, 5, 101, 165, 2, 0},  // eyes at x − 8 − dxEye
        right("p600", 114, 158),               // hair
        right("p500", 115, 158),               // hat
    };
    EXPECT_EQ(paint(2, 2, true), want);
}

// lechYHead of -6 moves head, hair and hat up, so the head goes from 157 to 151 and the hair from
// 156 to 150; leg and body keep their place.
TEST_F(BodyCompositingTest, BigBodyLiftsTheHeadAndShiftsTheWeapon) {
    ch->lechYHead = -6;
    ch->clazz = 3;
    ch->indexEye = 0;
    ch->eye = 0;
    const std::vector<DrawCall> want = {
        left("p200", 89, 182), left("p300", 92, 170), left("p100", 96, 151), {"eye", 0, 0, 5, 5, 99, 157, 0, 0},
        left("p600", 92, 150), left("p500", 91, 150), left("p400", 84, 159),  // class 3, frame 0: one left, two up
    };
    EXPECT_EQ(paint(0, 0, true), want);
    // A head that stays in place, and a tall body that moves the hair further.
    ch->isKoLechHead = true;
    ch->body = 963;
    // The body has to be in the table, or its draw would drop out of the seven. With it the hair
    // moves from (92, 150) to (87, 130), while isKoLechHead puts the head back at 157.
    addPart(963, 1);
    const auto calls = paint(0, 0, true);
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[2], left("p100", 96, 157));
    EXPECT_EQ(calls[4], left("p600", 87, 130));
}

// indexEye and eye are set so that eyes would show, which makes a count of 0 the work of the case
// itself: frames 17 and 53 are profiles, and low graphics drops the eyes even in frame 0.
TEST_F(BodyCompositingTest, ProfileFramesAndLowGraphicsDrawNoEyes) {
    ch->indexEye = 0;
    ch->eye = 0;
    struct Case {
        int fr;
        bool low;
        bool eyes;
    };
    for (const Case c : {Case{0, false, true}, Case{17, false, false}, Case{53, false, false}, Case{0, true, false}}) {
        MotherCanvas::lowGraphic = c.low;
        const auto n = names(paint(c.fr, 0, true));
        EXPECT_EQ(std::count(n.begin(), n.end(), "eye"), c.eyes ? 1 : 0) << "frame " << c.fr << " low " << c.low;
    }
    // Blink state 2 draws none.
    MotherCanvas::lowGraphic = false;
    ch->eye = 2;
    const auto n = names(paint(0, 0, true));
    EXPECT_EQ(std::count(n.begin(), n.end(), "eye"), 0);
}

// Under isDragon hair and hat exclude each other: with timeDragon 0 the hat stays, with 5 the hair
// does, and a hidden hat brings the hair back even at 0. Fashion weapon 804 takes the place of
// weapon 40, while 700 is drawn after it.
TEST_F(BodyCompositingTest, SlotSwitchesHideHatHairAndWeapons) {
    addPart(700, 3);
    addPart(804, 3);
    struct Case {
        const char* what;
        bool isDragon;
        int timeDragon;
        int8_t isDonotShowHat;
        int16_t weaponFashion;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"dragon, no time", true, 0, 0, -1, {"p200", "p300", "p100", "p500", "p400"}},
        {"dragon, time 5", true, 5, 0, -1, {"p200", "p300", "p100", "p600", "p400"}},
        {"hat hidden, dragon", true, 0, 1, -1, {"p200", "p300", "p100", "p600", "p400"}},
        {"fashion weapon 804 replaces", false, 0, 0, 804, {"p200", "p300", "p100", "p600", "p500", "p8040"}},
        {"fashion weapon 700 adds", false, 0, 0, 700, {"p200", "p300", "p100", "p600", "p500", "p400", "p7000"}},
    };
    for (const Case& c : cases) {
        ch->isDragon = c.isDragon;
        ch->timeDragon = c.timeDragon;
        ch->isDonotShowHat = c.isDonotShowHat;
        ch->weaponFashion = c.weaponFashion;
        EXPECT_EQ(names(paint(0, 0)), c.want) << c.what;
    }
}

// Part 999 is not in the table. One request goes out with the id as a short, and the paint carries
// on without the body.
TEST_F(BodyCompositingTest, MissingPartIsAskedForAndTheRestDrawn) {
    requests::RequestCapture cap;
    ch->body = 999;
    EXPECT_EQ(names(paint(0, 0)), (std::vector<std::string>{"p200", "p100", "p600", "p500", "p400"}));
    ASSERT_EQ(cap.sent().size(), 1u);
    EXPECT_EQ(cap.sent()[0].body, requests::Bytes(requests::Wire().s(999)));
}

TEST_F(BodyCompositingTest, BadFramesAndPictureIndexesSkipAndLogOnce) {
    testsupport::LogCapture log;
    for (const int fr : {62, -1, 62}) EXPECT_TRUE(paint(fr, 0).empty()) << fr;
    EXPECT_EQ(log.count("Body frame 62 is outside the frame table"), 1);
    // The server named a hat-kind part (two pictures) as the body; frame 8 wants body picture 5.
    ch->body = HAT;
    for (int i = 0; i < 2; ++i) {
        // The hat-kind part has just pictures 0 and 1, so index 5 must be checked against its size
        // before use. The other five parts are drawn as usual, and two paints leave one log line.
        EXPECT_EQ(names(paint(8, 0)), (std::vector<std::string>{"p207", "p101", "p600", "p500", "p406"}));
    }
    EXPECT_EQ(log.count("has no picture 5 for body frame 8"), 1);
}

TEST_F(BodyCompositingTest, OtherPlayersWearPlainPartsInLowGraphics) {
    for (const int id : {0, 31, 30, 28}) addPart(id, id == 0 ? 0 : id == 31 ? 2 : id == 30 ? 1 : 5);
    CanvasScreens::gameScr = std::make_shared<GameScreen>();
    CanvasScreens::currentScreen = CanvasScreens::gameScr;
    MotherCanvas::lowGraphic = true;
    ch->clazz = 3;
    EXPECT_EQ(names(paint(0, 0)), (std::vector<std::string>{"p310", "p300", "p0", "p280", "p400"}));
    // The own player keeps its look; a monster wears the monster stand-ins.
    GameScreenState::player = ch;
    EXPECT_EQ(names(paint(0, 0)), (std::vector<std::string>{"p200", "p300", "p100", "p600", "p500", "p400"}));
    GameScreenState::player = nullptr;
    // Part 10, the fixture's head, is registered anew as a leg, so p100 in the monster's list is
    // its leg, followed by body 9 and head 8. For the boss monster the count alone is checked: six
    // draws mean no slot was dropped.
    for (const int id : {8, 9, 10}) addPart(id, id == 8 ? 0 : id == 9 ? 1 : 2);
    ch->typeObject = 1;
    EXPECT_EQ(names(paint(0, 0)), (std::vector<std::string>{"p100", "p90", "p80", "p400"}));
    ch->typeBossMonster = 1;
    EXPECT_EQ(names(paint(0, 0)).size(), 6u);
}

TEST_F(BodyCompositingTest, HairStripShowsItsRowsThenThePlainHair) {
    ch->idHairbay = 77;
    auto strip = picture("hair strip", 4, 16);
    ObjectData::HashImageOtherNew.put("77", std::make_shared<MainImage>(strip));
    // The first paint measures the strip and draws the plain hair.
    CanvasDisplay::gameTickChia4 = 0;
    auto first = paint(0, 0);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[3], left("p600", 92, 156));
    EXPECT_EQ(ch->nFrameEffHair, 4);
    // The cycle has one step more than the strip has rows: steps 0 to 3 show source y 0, 4, 8 and
    // 12, and step 4 the plain hair. Index 3 of the calls is the hair, after leg, body and head.
    const std::vector<DrawCall> want = {
        {"hair strip", 0, 0, 4, 4, 92, 156, 0, 0},
        {"hair strip", 0, 4, 4, 4, 92, 156, 0, 0},
        {"hair strip", 0, 8, 4, 4, 92, 156, 0, 0},
        {"hair strip", 0, 12, 4, 4, 92, 156, 0, 0},
        left("p600", 92, 156),
    };
    for (int t = 0; t < 5; ++t) {
        CanvasDisplay::gameTickChia4 = t;
        EXPECT_EQ(paint(0, 0)[3], want[static_cast<size_t>(t)]) << "step " << t;
    }
    // Profile frames keep the plain hair (frame 17 uses hair picture 1).
    CanvasDisplay::gameTickChia4 = 1;
    EXPECT_EQ(paint(17, 0)[3].image, "p601");
}

TEST_F(BodyCompositingTest, OneOffFrameShowsOnTwoPaints) {
    ch->frameOneStep = 8;
    EXPECT_EQ(paint(0, 0)[0].image, "p207");
    EXPECT_EQ(paint(0, 0)[0].image, "p207");
    EXPECT_EQ(paint(0, 0)[0].image, "p200");
    EXPECT_EQ(ch->frameOneStep, -1);
}

// Both painters use the layout of the standing frame, with the head 4 left of x and 43 above the
// foot line: 60 - 43 = 17. paintHead() takes a y 38 smaller for the same height, 22 against 60. It
// obeys isDonotShowHat, whereas the static painter has no character to ask.
TEST_F(BodyCompositingTest, HeadPaintersDrawHeadHairAndHat) {
    g.calls.clear();
    MainObject::paintHeadEveryWhere(g, HEAD, HAIR, HAT, 50, 60, 0);
    EXPECT_EQ(g.calls, (std::vector<DrawCall>{left("p100", 46, 17), left("p600", 42, 16), left("p500", 41, 16)}));
    g.calls.clear();
    ch->isDonotShowHat = 1;
    ch->paintHead(g, 50, 22, 2);
    EXPECT_EQ(g.calls, (std::vector<DrawCall>{right("p100", 54, 17), right("p600", 58, 16)}));
}

// The same character on the real software renderer: each part a colour of its own.
TEST_F(BodyCompositingTest, ComposedCharacterOnTheHeadlessRenderer) {
    addPart(HEAD, 0, 1, -1, 0xFFFF0000u);
    addPart(BODY, 1, 0, 0, 0xFF00FF00u);
    addPart(WEAPON, 3, 0, 0, 0xFF0000FFu);
    ch->leg = ch->hat = ch->hair = -1;
    frame.clear();
    // With forward set, the recorder passes its draws on to the renderer. The head lands at 40 - 4
    // = 36 and 60 - 43 = 17 and is four pixels wide, so its box ends at 39 and 20.
    g.forward = true;
    ch->paintBody(g, 40, 60, 0, 0, false);
    frame.grab();
    using F = testsupport::HeadlessFrame;
    auto isColour = [](int rgb) { return [rgb](uint32_t p) { return F::near(p, rgb, 8); }; };
    EXPECT_EQ(frame.box(isColour(0xFF0000)), (F::Box{36, 17, 39, 20}));  // head
    EXPECT_EQ(frame.box(isColour(0x00FF00)), (F::Box{32, 30, 35, 33}));  // body
    EXPECT_EQ(frame.box(isColour(0x0000FF)), (F::Box{25, 21, 28, 24}));  // weapon
}

// ---------------------------------------------------------------- look setters

using LookSettersTest = BodyCompositingTest;

TEST_F(LookSettersTest, EyesFollowTheHeadAndTheHat) {
    struct Case {
        int head;
        int hat;
        int zoom;
        int indexEye, dxEye, dyEye;
    };
    // An indexEye of -1 means no eyes: head 573 has them under HAT but not under hat 460. The
    // offset also depends on zoom, 3 at zoom 1 and 2 at zoom 2. In rows with -1 the offsets are
    // not compared.
    const std::vector<Case> cases = {
        {0, HAT, 1, 0, 0, 0},    {573, HAT, 1, 0, 3, 0},  {573, HAT, 2, 0, 2, 0},   {768, HAT, 3, 3, 4, -2},
        {574, HAT, 1, 1, 1, -1}, {573, 460, 1, -1, 3, 0}, {HEAD, HAT, 1, -1, 3, 0},
    };
    for (const Case& c : cases) {
        mGraphics::zoomLevel = c.zoom;
        ch->hat = static_cast<int16_t>(c.hat);
        ch->sethead(c.head);
        EXPECT_EQ(ch->indexEye, c.indexEye) << "head " << c.head << " hat " << c.hat;
        if (c.indexEye >= 0) {
            EXPECT_EQ(ch->dxEye, c.dxEye) << "head " << c.head;
            EXPECT_EQ(ch->dyEye, c.dyEye) << "head " << c.head;
        }
    }
    mGraphics::zoomLevel = 1;
    // Head 573 draws its eyes 3 pixels further out than head 0, on the side it faces.
    addPart(573, 0);
    addPart(0, 0);
    ch->eye = 0;
    auto eyeX = [&](int headId, int dirr) {
        ch->sethead(headId);
        for (const auto& c : paint(0, dirr, true)) {
            if (c.image == "eye") return c.x;
        }
        // Marks a paint without eyes; two such paints would differ by 0 and fail both checks
        // below.
        return -1000;
    };
    EXPECT_EQ(eyeX(573, 0) - eyeX(0, 0), 3);
    EXPECT_EQ(eyeX(573, 2) - eyeX(0, 2), -3);
}

TEST_F(LookSettersTest, WearingAndTryOn) {
    using W = std::vector<int16_t>;
    // The slots are 0 weapon, 1 hat, 3 body and 5 leg. A hat of 0 counts as none and is stored as
    // -1. The head and hair in use are kept in headMain and hairMain.
    ch->setWearing(W{41, 0, -1, 31, -1, 21});
    EXPECT_EQ(ch->weapon, 41);
    EXPECT_EQ(ch->hat, -1);
    EXPECT_EQ(ch->body, 31);
    EXPECT_EQ(ch->leg, 21);
    EXPECT_EQ(ch->headMain, HEAD);
    EXPECT_EQ(ch->hairMain, HAIR);
    EXPECT_EQ(ch->bodyMain, 31);
    // A short list counts as none for the missing slots.
    ch->setWearing(W{42});
    EXPECT_EQ(ch->body, -1);
    EXPECT_EQ(ch->leg, -1);
    // Try-on: -1 everywhere changes nothing, hat -2 takes hat and hair off.
    ch->setWearing(W{41, HAT, -1, 31, -1, 21});
    // Round brackets make eight entries of -1; braces would make the two entries 8 and -1.
    ch->setWearingIsNull(W(8, -1));
    EXPECT_EQ(std::vector<int>({ch->weapon, ch->hat, ch->body, ch->leg, ch->head, ch->hair}),
              std::vector<int>({41, HAT, 31, 21, HEAD, HAIR}));
    // Slot 6 is the head and slot 7 the hair. A hat of -2 wins over the hair 66 in the same list,
    // so both end at -1.
    ch->setWearingIsNull(W{-1, -2, -1, -1, -1, -1, -1, 66});
    EXPECT_EQ(ch->hat, -1);
    EXPECT_EQ(ch->hair, -1);
    ch->setWearingIsNull(W{-1, 0, -1, 33, -1, -1, 12, 66});
    EXPECT_EQ(std::vector<int>({ch->hat, ch->body, ch->head, ch->hair}), std::vector<int>({-1, 33, 12, 66}));
    EXPECT_EQ(ch->bodyMain, 31);
}

TEST_F(LookSettersTest, BigBodiesDragonsAndStripIds) {
    struct Case {
        int8_t typeObject;
        int16_t body;
        int lechYHead, hOne;
        bool isDragon;
    };
    // Body 748 sets lechYHead to -6 and hOne to 62 instead of 52, but with typeObject 1 the fields
    // stay at 0. Body 719 is as big without being a dragon.
    for (const Case c : {Case{0, 748, -6, 62, true}, Case{1, 748, 0, 0, false}, Case{0, 719, -6, 62, false},
                         Case{0, 31, 0, 52, false}}) {
        auto o = object(2, c.typeObject);
        o->body = c.body;
        o->setHeadBigBody();
        EXPECT_EQ(o->lechYHead, c.lechYHead) << "kind " << int(c.typeObject) << " body " << c.body;
        EXPECT_EQ(o->hOne, c.hOne) << "kind " << int(c.typeObject) << " body " << c.body;
        EXPECT_EQ(o->isDragon, c.isDragon) << "kind " << int(c.typeObject) << " body " << c.body;
    }
    ch->setBodyBay(350);
    EXPECT_EQ(ch->idBodybay, 350);
    // The non-zero count makes the reset visible: setBodyBay(120) leaves the id at 350 yet still
    // puts nFrameEffBody back to 0.
    ch->nFrameEffBody = 3;
    ch->setBodyBay(120);
    EXPECT_EQ(ch->idBodybay, 350);
    EXPECT_EQ(ch->nFrameEffBody, 0);
    ch->setBodyBay(-1);
    EXPECT_EQ(ch->idBodybay, -1);
}

TEST_F(LookSettersTest, TransformingBuffKeepsTheWornLookForItsEnd) {
    auto buff = std::make_shared<MainBuff>(int16_t{0});
    buff->setFruitBuff(12, 748, 22);
    // The buff has to be in the list before setWearing(), which then shows the buff's head 12,
    // body 748 and leg 22 and no hair, while the Main fields take the worn look. setResetWearing()
    // restores from those fields, here with the buff still in the list.
    ch->vecBuffCur.addElement(buff);
    ch->setWearing(std::vector<int16_t>{WEAPON, HAT, -1, BODY, -1, LEG});
    EXPECT_EQ(std::vector<int>({ch->head, ch->body, ch->leg, ch->hair}), std::vector<int>({12, 748, 22, -1}));
    EXPECT_TRUE(ch->isBuffFruit);
    EXPECT_EQ(ch->lechYHead, 0);
    EXPECT_EQ(ch->hOne, 52);
    EXPECT_EQ(std::vector<int>({ch->headMain, ch->bodyMain, ch->legMain, ch->hairMain}),
              std::vector<int>({HEAD, BODY, LEG, HAIR}));
    ch->setResetWearing();
    EXPECT_EQ(std::vector<int>({ch->head, ch->body, ch->leg, ch->hair}), std::vector<int>({HEAD, BODY, LEG, HAIR}));
}

TEST_F(LookSettersTest, BlinkShowsSevenOverlayStepsThenOpenEyes) {
    struct Case {
        int8_t clazz;
        int lo, hi;
    };
    for (const Case c : {Case{4, 20, 70}, Case{2, 50, 100}}) {
        ch->clazz = c.clazz;
        ch->eye = 0;
        ch->timeEye = 0;
        std::vector<int> rows;
        // The first seven updates go through the overlay rows, and the eighth sets eye to 2, which
        // draws no eyes. endEye falls between lo and hi - 1, so class 4 keeps its eyes open for 20
        // to 69 updates.
        for (int i = 0; i < 7; ++i) {
            ch->updateEye();
            rows.push_back(ch->eye);
        }
        EXPECT_EQ(rows, (std::vector<int>{0, 1, 1, 1, 1, 0, 0}));
        ch->updateEye();
        EXPECT_EQ(ch->eye, 2);
        EXPECT_GE(ch->endEye, c.lo);
        EXPECT_LT(ch->endEye, c.hi);
        int open = 0;
        // The cap of 200 lies above the largest endEye, 99, and ends the loop if the eye never
        // leaves state 2.
        while (ch->eye == 2 && open < 200) {
            ch->updateEye();
            ++open;
        }
        EXPECT_EQ(open, ch->endEye) << "class " << int(c.clazz);
    }
}

// ---------------------------------------------------------------- layers around the body

using CharacterLayersTest = BodyCompositingTest;

TEST_F(CharacterLayersTest, ShadowUnderTheBodyAndNothingWhenInvisible) {
    MainObject::imgShadow = picture("shadow", 20, 8);
    ch->x = 100;
    ch->y = 200;
    g.calls.clear();
    ch->paintCharAllPart(g, 0);
    ASSERT_EQ(g.calls.size(), 7u);
    // One shadow and six parts make seven calls. The shadow lies 2 to the right of x 100 when
    // facing left and 2 to the left when facing right. Below, a dy of 5 lifts the leg from 182 to
    // 177 and leaves the shadow at 200.
    EXPECT_EQ(g.calls[0], (DrawCall{"shadow", 0, 0, 20, 8, 102, 200, 0, 3}));
    EXPECT_EQ(g.calls[1], left("p200", 89, 182));
    // A hop lifts the body, not the shadow; facing right moves the shadow the other way.
    ch->dy = 5;
    ch->type_left_right = 2;
    g.calls.clear();
    ch->paintCharAllPart(g, 0);
    EXPECT_EQ(g.calls[0], (DrawCall{"shadow", 0, 0, 20, 8, 98, 200, 0, 3}));
    EXPECT_EQ(g.calls[1], right("p200", 111, 177));
    ch->isTanHinh = true;
    g.calls.clear();
    ch->paintCharAllPart(g, 0);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(CharacterLayersTest, DataEffectOfMoveKindTwoHidesTheBody) {
    MainObject::imgShadow = picture("shadow", 20, 8);
    ch->addDataEff(12, 100, 2, 0);
    // Adding effect 12 again leaves one entry, so a single removeDataEff(12) is enough to bring
    // the body back.
    ch->addDataEff(12, 100, 2, 0);
    EXPECT_EQ(ch->vecDataEff.size(), 1);
    g.calls.clear();
    ch->paintCharAllPart(g, 0);
    EXPECT_EQ(names(g.calls), (std::vector<std::string>{"shadow"}));
    ch->removeDataEff(12);
    g.calls.clear();
    ch->paintCharAllPart(g, 0);
    EXPECT_EQ(g.calls.size(), 7u);
}

TEST_F(CharacterLayersTest, MonsterShadowKinds) {
    MainObject::imgShadow = picture("shadow", 20, 10);
    AvMain::imgShadowSmall = picture("small", 10, 4);
    ch->y = 200;
    struct Case {
        int kind;
        std::vector<DrawCall> want;
    };
    // The shadow's y is 200 plus the offset 3. Kind 4 draws two pieces 18 wide, placed 9 to either
    // side of 50 with the second mirrored, so they meet at 50.
    const std::vector<Case> cases = {
        {0, {{"shadow", 0, 0, 20, 10, 50, 203, 0, 3}}},
        {1, {{"small", 0, 0, 10, 4, 50, 203, 0, 3}}},
        {4, {{"shadow", 0, 0, 18, 10, 41, 203, 0, 3}, {"shadow", 0, 0, 18, 10, 59, 203, 2, 3}}},
        {9, {}},
    };
    for (const Case& c : cases) {
        g.calls.clear();
        ch->paintShadowMonster(g, 50, 3, c.kind);
        EXPECT_EQ(g.calls, c.want) << "kind " << c.kind;
    }
    AvMain::imgShadowSmall = nullptr;
}

TEST_F(CharacterLayersTest, FullSetGlowBehindAndInFront) {
    ch->leg = ch->hat = ch->hair = ch->weapon = ch->head = -1;  // the body alone between the glows
    for (int i = 0; i < 10; ++i) {
        MainObject::mfraImgFullSet[static_cast<size_t>(i)] =
            std::make_shared<FrameImage>(picture("glow " + std::to_string(i), 10, 30), 10, 10);
    }
    // Level 2 uses strip 1 behind the body and strip 6 in front. A strip of 10 × 30 has three
    // frames of 10, so frame 1 starts at source y 10 and frame 2 at 20.
    ch->indexFullSet = 2;
    ch->timeFullSet = 40;
    MotherCanvas::gameTick = 5;        // back frame 1
    CanvasDisplay::gameTickChia4 = 2;  // front frame 2
    g.calls.clear();
    ch->paintChar(g, 100, 200);
    const std::vector<DrawCall> want = {
        {"glow 1", 0, 10, 10, 10, 101, 200, 0, 33},
        left("p300", 92, 170),
        {"glow 6", 0, 20, 10, 10, 101, 201, 0, 33},
    };
    EXPECT_EQ(g.calls, want);
    // A big body adds the 8-pixel foot band and lifts the back glow by 6.
    ch->lechYHead = -6;
    ch->type_left_right = 2;
    g.calls.clear();
    ch->paintChar(g, 100, 200);
    ASSERT_EQ(g.calls.size(), 5u);
    EXPECT_EQ(g.calls[0], (DrawCall{"glow 1", 0, 12, 10, 8, 99, 200, 2, 33}));
    EXPECT_EQ(g.calls[1], (DrawCall{"glow 1", 0, 10, 10, 10, 99, 194, 2, 33}));
    EXPECT_EQ(g.calls[4], (DrawCall{"glow 6", 0, 20, 10, 10, 99, 201, 2, 33}));
    // Below the build-up no glow shows for levels under 4.
    ch->timeFullSet = 20;
    g.calls.clear();
    ch->paintChar(g, 100, 200);
    EXPECT_EQ(g.calls.size(), 1u);
}

TEST_F(CharacterLayersTest, LevelFiveDrawsThreeFlickeringBackGlows) {
    for (int i = 0; i < 10; ++i) {
        MainObject::mfraImgFullSet[static_cast<size_t>(i)] =
            std::make_shared<FrameImage>(picture("glow " + std::to_string(i), 10, 30), 10, 10);
    }
    ch->indexFullSet = 5;
    int drawn = 0;
    std::vector<std::string> order;
    // The flicker leaves out some draws, so the total is bounded and not fixed: 300 paints of
    // three glows give at most 900, and more than 720 must appear. order keeps the last paint in
    // which all three came through.
    for (int i = 0; i < 300; ++i) {
        g.calls.clear();
        ch->paintEffFullSet(g, 100, 200, 0);
        drawn += static_cast<int>(g.calls.size());
        if (g.calls.size() == 3) order = names(g.calls);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"glow 4", "glow 3", "glow 2"}));
    EXPECT_GT(drawn, 900 * 8 / 10);
    EXPECT_LT(drawn, 900);
    // An empty slot is filled on that paint and not drawn.
    MainObject::mfraImgFullSet[1] = nullptr;
    ch->indexFullSet = 2;
    g.calls.clear();
    ch->paintEffFullSet(g, 100, 200, 0);
    EXPECT_TRUE(g.calls.empty());
    EXPECT_TRUE(MainObject::mfraImgFullSet[1]);
}

}  // namespace
