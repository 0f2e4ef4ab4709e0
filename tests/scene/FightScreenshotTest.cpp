/*
 * Sets up a fight scene, advances it by a fixed number of ticks and compares the painted frame
 * with a stored picture. Pictures are put into the client's image cache first, then effects are
 * started by a server message, a posting call or a skill launch, and then they are stepped before
 * painting. The clock and tick counter are moved by hand, so the moment shown does not depend on
 * real time. The scene lives in static lists and settings, which the fixture prepares and clears
 * around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/InstanceConfig.h"
#include "base/Point.h"
#include "effects/Effect_End.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Start_Skill.h"
#include "support/ClientRun.h"
#include "support/HeadlessFrame.h"
#include "support/MessageModules.h"
#include "support/PngFile.h"
#include "support/ReferenceShot.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/BigBossPrimeval.h"
#include "world/MonsterMessages.h"
#include "world/Player.h"
#include "world/WorldFixture.h"

// Headless pictures of a fight in the middle of its run, drawn with the generated art: a giant's
// hit flashes, the fruit's maelstrom, a gladiator's area burst on its target and the HUD's
// combo flash after a launch, each against a stored picture. CORVESSA_UPDATE_REFERENCE=1 stores
// the new pictures instead.
namespace {

// One size serves the canvas settings, the headless frame and the comparison, so the three cannot
// disagree; the stored pictures have to match it too.
constexpr int kW = 240;
constexpr int kH = 160;

// Built from this source file's own path, so the pictures are looked for beside it and not in the
// working directory.
std::string referencePath(const std::string& name) {
    return (std::filesystem::path(__FILE__).parent_path() / "reference" / (name + ".png")).string();
}

class FightScreenshotTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, so the settings below are applied on top of its world;
        // TearDown runs the other way and calls it last.
        WorldFixture::SetUp();
        platform::Resources::setRootForTests("");
        // Points the game's data folder at a temporary one, keeping saved files of a real
        // installation out of the test.
        platform::DataFolder::setOverride(data.path());
        InstanceConfig::storageSubfolder.clear();
        // Zoom 1 goes with the `x1` folder the served pictures are read from.
        mGraphics::zoomLevel = 1;
        MotherCanvas::w = kW;
        MotherCanvas::h = kH;
        MotherCanvas::hw = kW / 2;
        MotherCanvas::hh = kH / 2;
        CRes::loadSinCos();
        T::loadT();
        testsupport::installMessageModules();
        // Both image caches start empty, so a test draws with the pictures it serves itself and
        // not with another test's.
        ObjectData::HashImageEffClient.clear();
        ObjectData::HashImageOtherNew.clear();
    }
    void TearDown() override {
        ObjectData::HashImageEffClient.clear();
        ObjectData::HashImageOtherNew.clear();
        GameScreen::vecBigBossPrimeval.removeAllElements();
        platform::DataFolder::clearOverride();
        WorldFixture::TearDown();
    }

    // The generated server picture of that global id, as the image cache would hold it.
    std::shared_ptr<MainImage> served(int globalId) {
        const std::string bytes =
            testsupport::readFile(platform::Resources::path("server/x1/" + std::to_string(globalId) + ".png"));
        // A non-fatal check, since the fatal kind cannot be used in a function that returns a
        // value; the failure names the picture's id.
        EXPECT_FALSE(bytes.empty()) << globalId << " is generated";
        return std::make_shared<MainImage>(
            mImage::createImage(testsupport::toArray(std::vector<uint8_t>(bytes.begin(), bytes.end())), 0, 0));
    }
    // The cache key is the bare effect id, while the file is found under the id plus the
    // client-effect offset.
    void serveEffects(const std::vector<int>& ids) {
        for (int id : ids)
            ObjectData::HashImageEffClient.put(std::to_string(id), served(ObjectData::IMAGE_EFF_CLIENT + id));
    }

    // The game screen's run of its effects: the live ones step, then the queued ones are set up
    // and taken; `frames` times.
    void runEffects(int frames) {
        for (int n = 0; n < frames; ++n) {
            // Each frame is one tick and 20 ms of game time, so 22 frames advance the clock by 440
            // ms.
            ++MotherCanvas::gameTick;
            MotherCanvas::timeNow += 20;
            // The index loop reads the size again at each step and holds its own reference to the
            // effect, so an update that changes the list does not invalidate the loop.
            for (int i = 0; i < GameScreen::vecEffect.size(); ++i) {
                const auto e = GameScreen::vecEffect.elementAt(i);
                if (e && !e->isStop && !e->isRemove) e->update();
            }
            // Draining after the update pass means a newly taken effect gets its first update in
            // the next frame: one queued before a run of 22 frames is updated at most 21 times.
            // The loop repeats until the queue is empty, so effects queued by an update or by
            // another's setup are taken in the same frame.
            while (GameScreen::vecEffTam.size() > 0) {
                const auto e = GameScreen::vecEffTam.elementAt(0);
                GameScreen::vecEffTam.removeElementAt(0);
                // An effect whose setup returns false is dropped, having already left the queue.
                if (e && e->CreateEffectSkill()) GameScreen::vecEffect.addElement(e);
            }
        }
    }
    // The effects in their three layers, as the game screen paints them.
    static void paintEffects(mGraphics& g) {
        // Layers are painted from low to high, so layer 1 covers what the others drew; within a
        // layer the list order decides.
        for (const int layer : {-1, 0, 1}) {
            for (const auto& e : GameScreen::vecEffect) {
                if (e && !e->isStop && !e->isRemove && e->levelPaint == layer) e->paint(g);
            }
        }
    }

    // Paints twice (the first paint loads what it draws) and compares with the stored picture.
    void expectLooksLike(const std::string& name, const std::function<void(mGraphics&)>& paint) {
        mGraphics g;
        for (int i = 0; i < 2; ++i) {
            frame.clear();
            // Undoes what the first pass left in the graphics state, such as the giants' 40 px
            // shift, which would otherwise add up to 80 on the second.
            g.reset();
            paint(g);
        }
        const auto& got = frame.grab();
        // Guards against an empty picture matching, or being stored as, an equally empty
        // reference: more than 200 of the 38400 pixels must be lit.
        EXPECT_GT(frame.litCount(), 200) << name << " shows something";
        testsupport::expectLooksLikeStored(referencePath(name), got, kW, kH, name);
    }

    testsupport::TempDir data;
    testsupport::HeadlessFrame frame{kW, kH, 0xFF101828};
    // Pictures missing from the cache are asked of no server.
    requests::RequestCapture capture;
};

// The whole exchange goes through server messages: two giants are created in slots 0 and 1, then
// slot 0 is told to fight, and the effect is looked for on slot 1.
TEST_F(FightScreenshotTest, AGiantsBlowFlashesOnTheOtherGiant) {
    serveEffects({144});
    using MM = MonsterMessages;
    requests::deliver(Cmd_Message::PRIMEVAL, requests::Wire().b(MM::LITTLE_CREATE_BOSS).b(0).i(5000).i(800).bytes);
    requests::deliver(Cmd_Message::PRIMEVAL, requests::Wire().b(MM::LITTLE_CREATE_BOSS).b(1).i(6000).i(900).bytes);
    requests::deliver(Cmd_Message::PRIMEVAL, requests::Wire().b(MM::LITTLE_BOSS_FIGHT).b(0).i(77).bytes);
    // Four ticks, numbered 1 to 4, bring the blow to the point where the struck giant has changed
    // action and carries its flash.
    for (int k = 0; k < 4; ++k) {
        MotherCanvas::gameTick = 1 + k;
        GameScreen::updateBigBossPrimeval();
    }
    const auto stone = MM::getBigBoss(1);
    ASSERT_EQ(stone->action, BigBossPrimeval::ACTION_BIG_BOSS_AVA);
    // Stops the test before the comparison if no flash exists, so a missing effect is reported as
    // such and not as a picture difference.
    ASSERT_GT(stone->vecEff.size(), 0);
    expectLooksLike("giant-hit", [&](mGraphics& g) {
        // The world under a camera 40 px along; the giants keep their screen columns.
        g.translate(-40, 0);
        // The camera offset passed to each giant equals the shift applied above, which lets it
        // cancel the movement.
        for (const auto& boss : GameScreen::vecBigBossPrimeval) boss->paint(g, 40);
    });
}

TEST_F(FightScreenshotTest, TheFruitsMaelstromStandsOnItsTarget) {
    // Served before the effect is posted, so the pictures are in the cache by the time its setup
    // and painting ask for them.
    serveEffects({240, 241, 242, 246, 17, 223});
    auto caster = placed(3, MainObject::CAT_MONSTER, 30, 130);
    caster->hOne = 40;
    caster->Hp = 100;
    auto target = placed(9, MainObject::CAT_PLAYER, 130, 132);
    target->hOne = 44;
    target->Hp = 100;
    mVector<std::shared_ptr<Object_Effect_Skill>> recs;
    // The record names its target by id and object type, not by pointer, so the target must be
    // placed in the world under the same pair.
    auto r = std::make_shared<Object_Effect_Skill>(target->ID, target->typeObject);
    r->setHP(40, 60, 0);
    recs.addElement(r);
    GameScreen::addEffectSkill(std::make_shared<MainSkill>(int16_t{-1}, Effect_Skill::EFF_TRAI_SUC_MANH_XOAY_NUOC),
                               caster, recs);
    runEffects(22);
    expectLooksLike("maelstrom", paintEffects);
}

TEST_F(FightScreenshotTest, AGladiatorsAreaBurstLandsOnItsTarget) {
    serveEffects({172, 173});
    auto gladiator = placed(3, MainObject::CAT_PLAYER, 60, 110);
    gladiator->hOne = 50;
    gladiator->Hp = 100;
    // Sent to play facing right, its first position on the target at (170, 96).
    auto skill = std::make_shared<MainSkill>(int16_t{-1}, int16_t{10001});
    skill->setTypeBuff(MainSkill::BUFF_SPEC, 10001, 3000);
    mVector<std::shared_ptr<Point>> points;
    points.addElement(std::make_shared<Point>(170, 96));
    // The skill starts at the gladiator's own position (60, 110), and the first point lies 110 px
    // to its right, in line with the direction it is sent with.
    skill->setPos(60, 110, points, 2);
    GameScreen::addEffectSkillSpec(skill, gladiator);
    runEffects(20);
    expectLooksLike("gladiator-burst", paintEffects);
}

TEST_F(FightScreenshotTest, TheComboFlashesItsNewStepAfterALaunch) {
    frame.clear();
    mFont::loadmFont();
    auto hud = std::make_shared<Interface_Game>();
    // The launch and the drawing reach the HUD and the player through these globals, so both are
    // installed before the skill begins.
    GameScreenState::interfaceGame = hud;
    LoadImageStatic::LoadAllImage();
    auto me = std::make_shared<Player>();
    me->ID = 1;
    me->isInfo = true;
    me->Hp = me->maxHp = 500;
    me->Mp = me->maxMp = 300;
    me->x = 60;
    me->y = 80;
    GameScreenState::player = me;
    GameScreenState::vecPlayers.addElement(me);
    auto crab = placed(8, MainObject::CAT_MONSTER, 90, 80);
    crab->Hp = 100;
    // A combo of five steps standing at index 1, which leaves a next step for the launch to move
    // to.
    Player::mComboSkill = {1, 2, 3, 4, 5};
    Player::indexCombo = 1;
    mVector<std::shared_ptr<Object_Effect_Skill>> recs;
    recs.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
    Start_Skill launch(me, recs, std::make_shared<MainSkill>(int16_t{7}, int16_t{3}));
    launch.beginSkill();
    // The launch must have moved the flash on from step 1 to step 2; without that the picture
    // would show the wrong icon lit.
    ASSERT_EQ(Interface_Game::indexEffCombo, 2);
    expectLooksLike("combo-flash", [&](mGraphics& g) {
        // Mid-flash: the third of its four frames.
        Interface_Game::frameCombo = 4;
        // The flash frame is set inside the callback because painting happens twice, so both
        // passes start from the same value.
        hud->paintComboSkill(g);
    });
    // These are static and outlive the test; clearing them keeps a later test from meeting this
    // HUD and combo.
    GameScreenState::interfaceGame = nullptr;
    Player::mComboSkill.clear();
}

}  // namespace
