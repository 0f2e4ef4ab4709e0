/*
 * Gathers sheets from three sources (freshly built marks, NumberDam's static fields and a map
 * background) into one list, then holds each against the art generator's pictures. A label travels
 * with each sheet, so a failed check names its source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "Manifest.h"
#include "effects/Effect_Spec.h"
#include "effects/NumberDam.h"
#include "engine/FrameImage.h"
#include "scene/MapBackGround.h"
#include "support/ServerSheets.h"

// Every effect picture the marks, the digits and the whale bay load is drawn by the art
// generator, cut as the client cuts it.
namespace {

using effecttest::EffectRig;

struct Loaded {
    std::string by;
    std::shared_ptr<FrameImage> sheet;
    // Lowest number of cells, frames times columns, the picture must offer: 1 for a mark or badge,
    // 12 for digits, 2 for the bay.
    int framesNeeded;
};

class EffectArtTest : public EffectRig {};

TEST_F(EffectArtTest, EveryEffectPictureLoadedIsGeneratedWithItsFrames) {
    std::vector<Loaded> loaded;
    auto o = object(1, MainObject::CAT_PLAYER);
    o->hOne = 40;
    for (int kind = -3; kind <= 20; ++kind) {
        Effect_Spec mark(o, kind, 10);
        if (mark.fraImgEff) loaded.push_back({"mark " + std::to_string(kind), mark.fraImgEff, 1});
    }
    // Kinds without a picture are skipped above, so one that lost its picture would go unnoticed
    // but for this count: 16 of the 24 kinds from -3 to 20.
    EXPECT_EQ(loaded.size(), 16u) << "every mark kind with a picture";
    // These calls fill the static fields listed next; a field left null would end the test at the
    // ASSERT below.
    for (int kind : {13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 25}) NumberDam::loadImg(kind);
    for (const auto& digits :
         {NumberDam::fraImgSmallYellow, NumberDam::fraImgSmallRed, NumberDam::fraImgSmallWhite, NumberDam::fraImgBigRed,
          NumberDam::fraImgSuperBig, NumberDam::fraImgSmallViolet, NumberDam::fraImgSmallGreen,
          NumberDam::fraImgSmallEffRed, NumberDam::fraImgSmallEffBlue})
        loaded.push_back({"digits", digits, 12});
    for (const auto& badge : {NumberDam::fraImgCri, NumberDam::fraImgMiss, NumberDam::fraImgHapThu})
        loaded.push_back({"badge", badge, 1});
    MapBackGround bay;
    bay.setBackGround(17, 100);
    loaded.push_back({"whale bay", bay.fraImgNew, 2});

    for (const Loaded& l : loaded) {
        ASSERT_TRUE(l.sheet) << l.by;
        SCOPED_TRACE(l.by);
        const artgen::Picture* p = testsupport::expectGeneratedSheet(*l.sheet, testsupport::SheetFit::Exact);
        if (!p) continue;
        EXPECT_GE(p->frames * p->columns, l.framesNeeded) << l.sheet->Id;
    }
    // The wanted digits are packed with the interface.
    bool wanted = false;
    for (const auto& p : artgen::packedPictures()) wanted = wanted || p.path == "/interface/numwanted.png";
    EXPECT_TRUE(wanted);
}

}  // namespace
