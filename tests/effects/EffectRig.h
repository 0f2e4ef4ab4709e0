#pragma once

#include <gtest/gtest.h>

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
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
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

    testsupport::HeadlessFrame screen{200, 120};
    testsupport::RecordingGraphics g;
    requests::RequestCapture capture;
};

}  // namespace effecttest
