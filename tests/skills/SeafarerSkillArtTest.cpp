/*
 * Creates each listed skill effect through the rig and checks the sheets it loaded against the art
 * generator's output, then checks the bullet sheets by picture id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/FrameImage.h"
#include "support/ServerSheets.h"

// Every sheet the navigator's, gunner's and chef's skill effects load is drawn by the art
// generator, in frames the client's cut fits.
namespace {

using SeafarerSkillArtTest = skilltest::ClassSkillRig;

TEST_F(SeafarerSkillArtTest, EverySheetTheSkillsLoadIsGeneratedWithItsFrames) {
    const int ids[] = {31, 55, 56,  191, 223, 313, 513, 11, 139, 140, 57,  58,  126, 192, 159, 224, 301, 501,
                       64, 66, 127, 193, 225, 302, 502, 67, 68,  69,  194, 226, 303, 503, 7,   141, 142};
    int sheets = 0;
    for (const int id : ids) {
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill()) << id;
        // An effect fills only the picture slots it needs, so null ones are skipped.
        for (const auto& sheet :
             {e->fraImgEff, e->fraImgSubEff, e->fraImgSub2Eff, e->fraImgSub3Eff, e->fraImgSub4Eff}) {
            if (!sheet) continue;
            ++sheets;
            SCOPED_TRACE("effect " + std::to_string(id) + ", picture " + std::to_string(sheet->Id));
            testsupport::expectGeneratedSheet(*sheet, testsupport::SheetFit::WholeFrames);
        }
    }
    // Without this floor the test would pass if effects stopped loading sheets, as null slots
    // check nothing.
    EXPECT_GT(sheets, 60);
}

TEST_F(SeafarerSkillArtTest, BulletSheetsHoldTheThreeDirectionFrames) {
    for (const int id : {111, 418, 12, 196}) {
        SCOPED_TRACE(id);
        const artgen::Picture* p = testsupport::serverSheet(id);
        ASSERT_TRUE(p);
        // The product is the number of cells in the sheet, so three frames may be laid out in rows
        // or columns.
        EXPECT_GE(p->frames * p->columns, 3);
    }
}

}  // namespace
