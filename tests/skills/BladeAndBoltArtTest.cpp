#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/FrameImage.h"
#include "support/ServerSheets.h"

// Every sheet the swordman's rush and drawn blade and the navigator's bursts and bolts cut is
// drawn by the art generator, in the frames they cut it into.
namespace {

using BladeAndBoltArtTest = skilltest::ClassSkillRig;

TEST_F(BladeAndBoltArtTest, EverySheetTheSkillsCutIsGeneratedWithItsFrames) {
    const int ids[] = {29,  87, 161, 184, 216, 282, 482, 19,  42, 43, 121, 122, 123, 185, 217, 283,
                       483, 16, 51,  52,  189, 221, 311, 511, 9,  53, 63,  163, 190, 222, 312, 512};
    for (const int id : ids) {
        for (const bool turned : {false, true}) {
            auto e = effect(id);
            fighter->indexEff_1 = 4;
            if (turned) fighter->type_left_right = 0;
            ASSERT_TRUE(e->CreateEffectSkill()) << id;
            for (const auto& sheet :
                 {e->fraImgEff, e->fraImgSubEff, e->fraImgSub2Eff, e->fraImgSub3Eff, e->fraImgSub4Eff}) {
                if (!sheet) continue;
                SCOPED_TRACE("effect " + std::to_string(id) + " sheet " + std::to_string(sheet->Id));
                // The glitter is cut square from the taller sparkle frames another skill uses.
                const bool glitter = sheet->Id == 27;
                const artgen::Picture* p = testsupport::expectGeneratedSheet(
                    *sheet, glitter ? testsupport::SheetFit::WholeFrames : testsupport::SheetFit::Exact);
                if (!p) continue;
                if (glitter) {
                    EXPECT_EQ(p->fw, sheet->frameWidth);
                }
                // The navigator's grids have a column for every weapon variant.
                const bool weaponGrid = sheet->Id == 298 || sheet->Id == 299 || sheet->Id == 273 || sheet->Id == 326;
                if (weaponGrid) {
                    EXPECT_GE(p->columns, 5);
                }
            }
            e->removeEff();
            fighter->type_left_right = 2;
        }
    }
}

}  // namespace
