#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "effects/MainEffect.h"
#include "engine/mSound.h"
#include "net/Cmd_Message.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGround.h"

// The rig's sinks hear what the world and its effects do, and the whale bay's backdrop plays
// its spout from the effect picture and shakes the screen as the whale lands.
namespace {

using effecttest::EffectRig;

class EffectRigTest : public EffectRig {};

TEST_F(EffectRigTest, EverySinkHearsItsEvent) {
    listenToSounds();
    auto target = placed(4, MainObject::CAT_MONSTER, 90, 70);
    target->Hp = 10;
    GameScreen::addEffectEnd(28, 0, 90, 70, 2, GameScreenState::player);
    GameScreen::addEffectNum("+1", 90, 70, 0);
    MainEffect knock;
    knock.Dir = 2;
    knock.setAva(1, target);
    mSound::playSound(3, mSound::volumeSound);
    DataSkillEff asks(40, 0);
    EXPECT_EQ(postedKinds(), (std::vector<int>{50, 28})) << "the level-up's first sparkle, then the level-up";
    EXPECT_EQ(numbers().size(), 1u);
    EXPECT_EQ(target->vXEffAva, 4);
    EXPECT_TRUE(heard(3));
    EXPECT_FALSE(heard(4));
    EXPECT_EQ(sentOf(Cmd_Message::GET_BYTE_DATA_EFF), 1);
}

TEST_F(EffectRigTest, TheWhaleSpoutsFromItsEffectPictureAndShakesTheScreenAsItLands) {
    effectPicture(144, 37, 110);
    MapBackGround bay;
    bay.setBackGround(17, 100);
    std::vector<int> spoutAt, shakeAt;
    for (int tick = 0; tick < 40; ++tick) {
        LoadMap::timeVibrateScreen = 0;
        bay.update();
        if (LoadMap::timeVibrateScreen > 0) shakeAt.push_back(tick);
        g.clear();
        bay.paint(g);
        for (const auto& c : g.calls) {
            if (c.image == "e144") spoutAt.push_back(c.sy / 55);
        }
    }
    EXPECT_EQ(shakeAt, (std::vector<int>{19}));
    // Eight ticks of the spout, four of each frame.
    EXPECT_EQ(spoutAt, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));
}

}  // namespace
