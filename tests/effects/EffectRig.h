#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "effects/DataSkillEff.h"
#include "effects/EffectNum.h"
#include "effects/NumberDam.h"
#include "engine/DrawingTestSupport.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mSound.h"
#include "platform/Resources.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "support/TempDir.h"
#include "support/WavFile.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/WorldFixture.h"

namespace effecttest {

// A monster whose move kind the test chooses (some kinds take no sideways knock).
class FakeMonster : public MainObject {
public:
    int moveKind = 0;
    int getTypeMoveMonster() override { return moveKind; }
};

// The headless rig of the effect tests: the small world of WorldFixture (fake objects, a
// fixed clock and tick, a seeded random source), a real renderer for the pictures, a
// recording drawing context and a capture of the requests sent. The sinks the effects write
// to are the game screen's own lists (end effects queued and live, numbers), the objects'
// knock fields and the map's shake counter; the rig reads them back.
class EffectRig : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        CRes::loadSinCos();
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecHighDataEff.removeAllElements();
        LoadMap::timeVibrateScreen = 0;
        ObjectData::HashImageEffClient.clear();
        NumberDam::resetStatics();
        EffectNum::resetStatics();
        DataSkillEff::resetStatics();
        mGraphics::zoomLevel = 1;
    }
    void TearDown() override {
        if (sounds) platform::Resources::setRootForTests("");
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecHighDataEff.removeAllElements();
        ObjectData::HashImageEffClient.clear();
        NumberDam::resetStatics();
        DataSkillEff::resetStatics();
        WorldFixture::TearDown();
    }

    // Puts effect picture id (w x h, one colour) into the effect image cache, named "e<id>"
    // in the recording context.
    std::shared_ptr<mImage> effectPicture(int id, int w, int h, uint32_t argb = 0xFFFF8000) {
        auto img = drawtest::makeImage(screen.renderer(), w, h, [argb](int, int) { return argb; });
        ObjectData::HashImageEffClient.put(std::to_string(id), std::make_shared<MainImage>(img));
        g.name(img, "e" + std::to_string(id));
        return img;
    }
    // The numbers of the game screen's number list.
    static std::vector<std::shared_ptr<EffectNum>> numbers() {
        std::vector<std::shared_ptr<EffectNum>> out;
        for (const auto& e : GameScreen::VecNum) {
            if (auto n = std::dynamic_pointer_cast<EffectNum>(e)) out.push_back(n);
        }
        return out;
    }
    // Requests of one command sent so far.
    int sentOf(int8_t command) const {
        int n = 0;
        for (const auto& s : capture.sent()) n += s.command == command ? 1 : 0;
        return n;
    }

    // The sound sink: the real mixer over the dummy audio driver, with a clip for every effect
    // sound number; heard(n) tells whether effect sound n is playing.
    void listenToSounds() {
        sounds = std::make_unique<testsupport::TempDir>();
        std::filesystem::create_directories(sounds->file("sound"));
        const std::string clip = testsupport::wavBytes(2000);
        for (int n = 0; n < 54; ++n) testsupport::writeFile(sounds->file("sound/s" + std::to_string(n) + ".wav"), clip);
        platform::Resources::setRootForTests(sounds->path());
        mSound::init(7, 54);
        mSound::isSound = true;
    }
    static bool heard(int n) {
        const auto index = static_cast<size_t>(mSound::l1 + n);
        if (mSound::player.empty() || index >= mSound::music.size() || !mSound::music[index]) return false;
        return mSound::player.at(0)->voicesPlaying(mSound::music[index].get()) > 0;
    }

    std::unique_ptr<testsupport::TempDir> sounds;
    testsupport::HeadlessFrame screen{200, 120};
    testsupport::RecordingGraphics g;
    requests::RequestCapture capture;
};

}  // namespace effecttest
