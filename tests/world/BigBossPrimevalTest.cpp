/*
 * Puts the two giants of a boss event through attack, hurt and death, and checks where their parts
 * and hit flashes land on screen. Giants stand in the static list GameScreen::vecBigBossPrimeval,
 * through which one giant's blow reaches the other. Some tests place giants there directly and
 * step them with run(); others send PRIMEVAL messages built by Body through deliver() and step the
 * whole list. MotherCanvas::hw has to be set before a giant is made, since its starting column
 * derives from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WorldFixture.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "scene/GameScreen.h"
#include "support/MessageModules.h"
#include "../engine/DrawingTestSupport.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "world/BigBossPrimeval.h"
#include "world/MonsterMessages.h"

namespace {

using worldtest::WorldFixture;
using Boss = BigBossPrimeval;

// Builds a message body with the high byte first. Calls return the object so that they chain:
// b(0).i(5000) leaves 0, 0, 0, 19, -120, because 5000 is 0x1388 and 0x88 reads as -120 in a signed
// byte.
class Body {
public:
    Body& b(int v) {
        bytes.push_back(static_cast<int8_t>(v));
        return *this;
    }
    Body& i(int v) { return b(v >> 24).b(v >> 16).b(v >> 8).b(v); }
    std::vector<int8_t> bytes;
};

void deliver(const Body& body) {
    auto data = std::make_shared<std::vector<int8_t>>(body.bytes);
    GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(Cmd_Message::PRIMEVAL, data));
}

class BigBossPrimevalTest : public WorldFixture {
protected:
    // The base fixture runs first so that its setup cannot overwrite these values. With hw at 300
    // the first giant's home is x 100 and the second's is x 300.
    void SetUp() override {
        WorldFixture::SetUp();
        MotherCanvas::hw = 300;
        GameScreen::vecBigBossPrimeval.removeAllElements();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
    }
    void TearDown() override {
        GameScreen::vecBigBossPrimeval.removeAllElements();
        WorldFixture::TearDown();
    }
    static std::shared_ptr<Boss> add(int type) {
        auto b = std::make_shared<Boss>(static_cast<int8_t>(type));
        GameScreen::vecBigBossPrimeval.addElement(b);
        return b;
    }
    // x relative to home after each of n frames.
    static std::vector<int> run(Boss& b, int n) {
        // The tick restarts at 1 on each call, and the offset is read after update(), so entry 0
        // is already one step into the action. The other giant is not stepped.
        std::vector<int> xs;
        for (int k = 0; k < n; ++k) {
            MotherCanvas::gameTick = 1 + k;
            b.update();
            xs.push_back(b.x - b.homeColumn());
        }
        return xs;
    }
};

// The attack takes 13 frames: five steps of 16 reach 80, three more frames hold there, four steps
// lead back to 16, and the last frame lands on 0, where the giant stands again.
TEST_F(BigBossPrimevalTest, AnAttackLungesHoldsComesBackAndSnapsHome) {
    auto moss = add(0);
    auto stone = add(1);
    // Set before the attack, because the blow on the third frame turns it into the number shown.
    moss->dam = 321;
    moss->setActionBigBoss(Boss::ACTION_BIG_BOSS_FIRE);
    EXPECT_EQ(run(*moss, 13), (std::vector<int>{16, 32, 48, 64, 80, 80, 80, 80, 64, 48, 32, 16, 0}));
    EXPECT_EQ(moss->action, Boss::ACTION_BIG_BOSS_STAND);
    // The other giant was hit on the third frame: it recoils and shows the hit.
    EXPECT_EQ(stone->action, Boss::ACTION_BIG_BOSS_AVA);
    ASSERT_EQ(stone->vecEff.size(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<Effect_End>(stone->vecEff.elementAt(0))->typeEffect, Effect_End::END_BIG_BOSS);
    EXPECT_EQ(std::dynamic_pointer_cast<EffectNum>(stone->vecEff.elementAt(2))->strContent, "-321");
    // The stone was struck during the moss's run but not stepped itself, so its hurt action
    // advances here.
    run(*stone, 7);

    stone->setActionBigBoss(Boss::ACTION_BIG_BOSS_FIRE);
    EXPECT_EQ(run(*stone, 13), (std::vector<int>{-16, -32, -48, -64, -80, -80, -80, -80, -64, -48, -32, -16, 0}));
}

TEST_F(BigBossPrimevalTest, ActionChangesFollowTheGiantsState) {
    auto b = add(0);
    b->setActionBigBoss(Boss::ACTION_BIG_BOSS_FIRE);
    run(*b, 3);
    // Mid-attack a second attack is ignored.
    b->setActionBigBoss(Boss::ACTION_BIG_BOSS_FIRE);
    // f counts the frames of the current action; a restarted attack would have put it back to 0.
    EXPECT_EQ(b->f, 3);
    run(*b, 10);
    b->setActionBigBoss(Boss::ACTION_BIG_BOSS_AVA);
    run(*b, 2);
    // While hurt an attack starts at once from home.
    b->setActionBigBoss(Boss::ACTION_BIG_BOSS_FIRE);
    EXPECT_EQ(b->action, Boss::ACTION_BIG_BOSS_FIRE);
    EXPECT_EQ(b->x, b->homeColumn());
    EXPECT_EQ(b->f, 0);
    // Dead for good: it falls to its resting height and ignores everything.
    b->setActionBigBoss(Boss::ACTION_BIG_BOSS_DIE);
    b->setActionBigBoss(Boss::ACTION_BIG_BOSS_FIRE);
    b->setActionBigBoss(Boss::ACTION_BIG_BOSS_AVA);
    EXPECT_EQ(b->action, Boss::ACTION_BIG_BOSS_DIE);
    run(*b, 20);
    EXPECT_EQ(b->y, b->yDie);
    // It bobs on ticks divisible by 10 only.
    b->vyEff = 1;
    // With a step of 1 from 0, a single bob shows as exactly 1. The tick is set by hand because
    // run() would overwrite it.
    b->yEff = 0;
    MotherCanvas::gameTick = 15;
    b->update();
    EXPECT_EQ(b->yEff, 0);
    MotherCanvas::gameTick = 20;
    b->update();
    EXPECT_EQ(b->yEff, 1);
}

// Type 5 gets the first giant's name, indexAction 0 and column 300 - 200 = 100; type 1 has its
// own, with indexAction 4 and column 300.
TEST_F(BigBossPrimevalTest, AnyTypeButOneIsTheFirstGiantWithTheStartBars) {
    Boss odd(5);
    EXPECT_EQ(odd.name, "Mossgiant");
    EXPECT_EQ(odd.indexAction, 0);
    EXPECT_EQ(odd.x, 300 - 200);
    EXPECT_EQ(odd.hp, 10);
    EXPECT_EQ(odd.mp, 10);
    Boss stone(1);
    EXPECT_EQ(stone.name, "Stonegiant");
    EXPECT_EQ(stone.indexAction, 4);
    EXPECT_EQ(stone.x, 300);
}

TEST_F(BigBossPrimevalTest, PartsAreDrawnAtTheirScreenColumnsWhateverTheCamera) {
    testsupport::HeadlessFrame frame(kScreenW, kScreenH);
    mGraphics::zoomLevel = 1;
    testsupport::RecordingGraphics g;
    for (int id = 0; id < 14; ++id) {
        auto img = std::make_shared<MainImage>(
            drawtest::makeImage(frame.renderer(), 8, 8, [](int, int) { return 0xFF2040A0u; }));
        ObjectData::HashImageOtherNew.put(std::to_string(id), img);
        g.name(img->img, "part" + std::to_string(id));
    }
    Boss stone(1);
    stone.setActionBigBoss(Boss::ACTION_BIG_BOSS_FIRE);
    stone.paint(g, 500);
    // The third of the four calls is part 10 at x 500 + 300 - 77 = 723, that is camera plus home
    // column less the part's offset, and y -40 + 65 = 25.
    ASSERT_EQ(g.calls.size(), 4u);
    EXPECT_EQ(g.calls[2].image, "part10");
    EXPECT_EQ(g.calls[2].x, 500 + 300 - 77);
    EXPECT_EQ(g.calls[2].y, -40 + 65);
    // The panel paints headless without its pictures.
    stone.paintINFO(g);
    // The table is static and its pictures were made with this frame's renderer, so it is emptied
    // before the frame goes away.
    ObjectData::HashImageOtherNew = ObjectData::ImageTable();
}

// A giant's blow shows on the other giant as two hit flashes, drawn by the giant at its screen
// column whatever the camera, on the real renderer.
TEST_F(BigBossPrimevalTest, AGiantsBlowFlashesOnTheOtherGiantAtItsScreenColumn) {
    testsupport::HeadlessFrame frame(kScreenW, kScreenH);
    mGraphics::zoomLevel = 1;
    // Set before the giants are created; it puts the second giant's home at x 60 and the flashes
    // at 160 and 175.
    MotherCanvas::hw = 60;
    constexpr uint32_t kFlash = 0xFFFF2020;
    ObjectData::HashImageEffClient.put("144", std::make_shared<MainImage>(drawtest::makeImage(
                                                  frame.renderer(), 37, 55, [](int, int) { return kFlash; })));
    deliver(Body().b(MonsterMessages::LITTLE_CREATE_BOSS).b(0).i(5000).i(800));
    deliver(Body().b(MonsterMessages::LITTLE_CREATE_BOSS).b(1).i(6000).i(900));
    deliver(Body().b(MonsterMessages::LITTLE_BOSS_FIGHT).b(0).i(77));
    const auto stone = MonsterMessages::getBigBoss(1);
    for (int k = 0; k < 3; ++k) {
        MotherCanvas::gameTick = 1 + k;
        GameScreen::updateBigBossPrimeval();
    }
    ASSERT_EQ(stone->action, Boss::ACTION_BIG_BOSS_AVA);
    mGraphics g;
    // The world is drawn under the camera; the giant adds the camera's x back.
    g.translate(-300, 0);
    for (int pass = 0; pass < 2; ++pass) {
        frame.clear();
        stone->paint(g, 300);
    }
    frame.grab();
    // Flashes of 37 x 55 centred on (hw + 100, 60) and (hw + 115, 66).
    EXPECT_EQ(frame.box([&](uint32_t p) { return p == kFlash; }),
              (testsupport::HeadlessFrame::Box{160 - 18, 60 - 27, 175 + 18, 66 + 27}));
    EXPECT_EQ(g.getTranslateX(), -300);
    ObjectData::HashImageEffClient = ObjectData::ImageTable();
}

TEST_F(BigBossPrimevalTest, TheEventMessageCreatesUpdatesAttacksAndKillsGiants) {
    deliver(Body().b(MonsterMessages::LITTLE_CREATE_BOSS).b(0).i(5000).i(800));
    deliver(Body().b(MonsterMessages::LITTLE_CREATE_BOSS).b(1).i(6000).i(900));
    ASSERT_EQ(GameScreen::vecBigBossPrimeval.size(), 2);
    auto moss = MonsterMessages::getBigBoss(0);
    EXPECT_EQ(moss->MaxHP, 5000);
    EXPECT_EQ(moss->MaxMP, 800);

    // A giant of a type already present replaces it rather than standing twice.
    deliver(Body().b(MonsterMessages::LITTLE_CREATE_BOSS).b(0).i(7000).i(700));
    ASSERT_EQ(GameScreen::vecBigBossPrimeval.size(), 2);
    moss = MonsterMessages::getBigBoss(0);
    EXPECT_EQ(moss->MaxHP, 7000);
    // The replacement takes the old giant's slot instead of going to the end of the list.
    EXPECT_EQ(GameScreen::vecBigBossPrimeval.elementAt(0), moss);

    deliver(Body().b(MonsterMessages::LITTLE_UPDATE_MP_HP).b(0).i(4200).i(300));
    EXPECT_EQ(moss->hp, 4200);
    EXPECT_EQ(moss->mp, 300);
    deliver(Body().b(MonsterMessages::LITTLE_BOSS_FIGHT).b(0).i(77));
    EXPECT_EQ(moss->action, Boss::ACTION_BIG_BOSS_FIRE);
    EXPECT_EQ(moss->dam, 77);
    for (int k = 0; k < 3; ++k) {
        MotherCanvas::gameTick = 1 + k;
        GameScreen::updateBigBossPrimeval();
    }
    EXPECT_EQ(MonsterMessages::getBigBoss(1)->action, Boss::ACTION_BIG_BOSS_AVA);
    deliver(Body().b(MonsterMessages::LITTLE_BOSS_DIE).b(1));
    EXPECT_EQ(MonsterMessages::getBigBoss(1)->action, Boss::ACTION_BIG_BOSS_DIE);

    // Cut bodies, unknown types and unknown sub-commands change nothing.
    deliver(Body().b(MonsterMessages::LITTLE_UPDATE_MP_HP).b(0).i(1));
    deliver(Body().b(MonsterMessages::LITTLE_CREATE_BOSS).b(0).i(9));
    // The constructor takes an unknown type as the first giant, but an update for type 3 must find
    // no giant at all.
    deliver(Body().b(MonsterMessages::LITTLE_UPDATE_MP_HP).b(3).i(1).i(1));
    deliver(Body().b(9).b(0));
    EXPECT_EQ(moss->hp, 4200);
    EXPECT_EQ(GameScreen::vecBigBossPrimeval.size(), 2);
    EXPECT_EQ(MonsterMessages::getBigBoss(0), moss);
}

}  // namespace
