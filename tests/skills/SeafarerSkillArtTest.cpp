#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "Manifest.h"
#include "engine/FrameImage.h"

// Every sheet the navigator's, gunner's and chef's skill effects load is drawn by the art
// generator, in frames the client's cut fits.
namespace {

const artgen::Picture* serverPicture(int effectId) {
    static const std::vector<artgen::Picture> all = artgen::serverPictures();
    const std::string path = "/" + std::to_string(24000 + effectId) + ".png";
    for (const auto& p : all) {
        if (p.path == path) return &p;
    }
    return nullptr;
}

using SeafarerSkillArtTest = skilltest::ClassSkillRig;

TEST_F(SeafarerSkillArtTest, EverySheetTheSkillsLoadIsGeneratedWithItsFrames) {
    const int ids[] = {31, 55, 56, 191, 223, 313, 513, 11, 139, 140, 57, 58, 126, 192, 159, 224, 301, 501, 64, 66,
                       127, 193, 225, 302, 502, 67, 68, 69, 194, 226, 303, 503, 7, 141, 142};
    int sheets = 0;
    for (const int id : ids) {
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill()) << id;
        for (const auto& sheet : {e->fraImgEff, e->fraImgSubEff, e->fraImgSub2Eff, e->fraImgSub3Eff, e->fraImgSub4Eff}) {
            if (!sheet) continue;
            ++sheets;
            SCOPED_TRACE("effect " + std::to_string(id) + ", picture " + std::to_string(sheet->Id));
            const artgen::Picture* p = serverPicture(sheet->Id);
            ASSERT_TRUE(p) << "not generated";
            EXPECT_EQ(p->scope, artgen::Scope::Server);
            if (sheet->isFormFrame) {
                EXPECT_EQ(p->frames * p->columns, sheet->nFrame);
                continue;
            }
            ASSERT_GT(sheet->frameWidth, 0);
            ASSERT_GT(sheet->frameHeight, 0);
            EXPECT_EQ(p->width() % sheet->frameWidth, 0);
            EXPECT_EQ(p->height() % sheet->frameHeight, 0);
            EXPECT_GE(p->height(), sheet->frameHeight);
            // A grid reads maxNumFrame frames down each column.
            if (sheet->maxNumFrame > 1) {
                EXPECT_EQ(p->frames, sheet->maxNumFrame);
            }
        }
    }
    EXPECT_GT(sheets, 60);
}

TEST_F(SeafarerSkillArtTest, BulletSheetsHoldTheThreeDirectionFrames) {
    for (const int id : {111, 418, 12, 196}) {
        SCOPED_TRACE(id);
        const artgen::Picture* p = serverPicture(id);
        ASSERT_TRUE(p);
        EXPECT_GE(p->frames * p->columns, 3);
    }
}

}  // namespace
