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

// Every effect picture the marks, the digits and the whale bay load is drawn by the art
// generator, cut as the client cuts it.
namespace {

using effecttest::EffectRig;

struct Loaded {
    std::string by;
    std::shared_ptr<FrameImage> sheet;
    int framesNeeded;
};

const artgen::Picture* serverPicture(int effectId) {
    static const std::vector<artgen::Picture> all = artgen::serverPictures();
    const std::string path = "/" + std::to_string(24000 + effectId) + ".png";
    for (const auto& p : all) {
        if (p.path == path) return &p;
    }
    return nullptr;
}

class EffectArtTest : public EffectRig {};

TEST_F(EffectArtTest, EveryEffectPictureLoadedIsGeneratedWithItsFrames) {
    std::vector<Loaded> loaded;
    auto o = object(1, MainObject::CAT_PLAYER);
    o->hOne = 40;
    for (int kind = -3; kind <= 20; ++kind) {
        Effect_Spec mark(o, kind, 10);
        if (mark.fraImgEff) loaded.push_back({"mark " + std::to_string(kind), mark.fraImgEff, 1});
    }
    EXPECT_EQ(loaded.size(), 16u) << "every mark kind with a picture";
    for (int kind : {13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 25}) NumberDam::loadImg(kind);
    for (const auto& digits : {NumberDam::fraImgSmallYellow, NumberDam::fraImgSmallRed, NumberDam::fraImgSmallWhite,
                               NumberDam::fraImgBigRed, NumberDam::fraImgSuperBig, NumberDam::fraImgSmallViolet,
                               NumberDam::fraImgSmallGreen, NumberDam::fraImgSmallEffRed, NumberDam::fraImgSmallEffBlue})
        loaded.push_back({"digits", digits, 12});
    for (const auto& badge : {NumberDam::fraImgCri, NumberDam::fraImgMiss, NumberDam::fraImgHapThu})
        loaded.push_back({"badge", badge, 1});
    MapBackGround bay;
    bay.setBackGround(17, 100);
    loaded.push_back({"whale bay", bay.fraImgNew, 2});

    for (const Loaded& l : loaded) {
        ASSERT_TRUE(l.sheet) << l.by;
        const artgen::Picture* p = serverPicture(l.sheet->Id);
        ASSERT_TRUE(p) << l.by << ": effect picture " << l.sheet->Id << " is not generated";
        EXPECT_EQ(p->scope, artgen::Scope::Server) << l.by;
        if (l.sheet->isFormFrame) {
            EXPECT_EQ(p->frames * p->columns, l.sheet->nFrame) << l.by << " " << l.sheet->Id;
            continue;
        }
        EXPECT_EQ(p->fw, l.sheet->frameWidth) << l.by << " " << l.sheet->Id;
        EXPECT_EQ(p->fh, l.sheet->frameHeight) << l.by << " " << l.sheet->Id;
        // A grid reads maxNumFrame frames down each column.
        if (l.sheet->maxNumFrame > 1) {
            EXPECT_EQ(p->frames, l.sheet->maxNumFrame) << l.by << " " << l.sheet->Id;
        }
        EXPECT_GE(p->frames * p->columns, l.framesNeeded) << l.by << " " << l.sheet->Id;
    }
    // The wanted digits are packed with the interface.
    bool wanted = false;
    for (const auto& p : artgen::packedPictures()) wanted = wanted || p.path == "/interface/numwanted.png";
    EXPECT_TRUE(wanted);
}

}  // namespace
