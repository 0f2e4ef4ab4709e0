#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"
#include "support/ServerSheets.h"

// The catalogue's sizes are the generator's: every sheet the rows cut is drawn by the art
// family its row names, at the row's frame size, and the server set sends it so.
namespace {

struct Row {
    const char* name;
    int id, w, h;
    const char* familyName;
    artgen::Family family;
};

TEST(SheetIds, EverySheetIsDrawnByItsFamilyAtItsFrameSize) {
    static const Row rows[] = {
#define CORVESSA_SHEET_ROW(name, id, w, h, family) {#name, id, w, h, #family, &artgen::family},
        CORVESSA_SHEET_IDS(CORVESSA_SHEET_ROW)
#undef CORVESSA_SHEET_ROW
    };
    std::map<artgen::Family, std::vector<artgen::Picture>> drawn;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto& pictures = drawn[r.family];
        if (pictures.empty()) pictures = r.family();
        const std::string path = "/" + std::to_string(24000 + r.id) + ".png";
        const artgen::Picture* own = nullptr;
        for (const auto& p : pictures) {
            if (p.path == path) own = &p;
        }
        ASSERT_TRUE(own) << r.familyName << " draws no " << path;
        EXPECT_EQ(own->scope, artgen::Scope::Server);
        EXPECT_EQ(own->fw, r.w);
        EXPECT_EQ(own->fh, r.h);
        // The picture the server set ends up sending is that one.
        const artgen::Picture* served = testsupport::serverSheet(r.id);
        ASSERT_TRUE(served) << path << " is not served";
        EXPECT_EQ(served->fw, r.w);
        EXPECT_EQ(served->fh, r.h);
        EXPECT_EQ(served->frames, own->frames);
        EXPECT_EQ(served->columns, own->columns);
    }
}

// A cut at another size keeps its picture, and an id chosen at run time finds its row.
TEST(SheetIds, CutsAndLookUpsKeepThePicture) {
    using namespace sheetids;
    EXPECT_EQ(cutAt(SHEET_SPLINTER, 12, 12).id, SHEET_SPLINTER.id);
    EXPECT_EQ(sheetById(SHEET_SWORDMAN_CUT_RED.id).w, SHEET_SWORDMAN_CUT_RED.w);
    EXPECT_EQ(sheetById(-5).w, 0) << "an id the catalogue does not hold has no size";
    // The run of trigger names is drawn whole, each at the first one's size.
    for (int code = 0; code < 12; ++code) {
        const artgen::Picture* p = testsupport::serverSheet(sheetAfter(SHEET_TRIGGER_NAME, code).id);
        ASSERT_TRUE(p) << code;
        EXPECT_EQ(p->fw, SHEET_TRIGGER_NAME.w);
        EXPECT_EQ(p->fh, SHEET_TRIGGER_NAME.h);
    }
}

}  // namespace
