#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Manifest.h"
#include "engine/FrameImage.h"

// The test server serves effect picture id as "/<24000 + id>.png", drawn by the art generator.
// Header only: the test programs that use it link the generator's table.
namespace testsupport {

// The generated server picture of effect picture `effectId`, or null when the art makes none.
inline const artgen::Picture* serverSheet(int effectId) {
    static const std::vector<artgen::Picture> all = artgen::serverPictures();
    const std::string path = "/" + std::to_string(24000 + effectId) + ".png";
    for (const auto& p : all) {
        if (p.path == path) return &p;
    }
    return nullptr;
}

// How closely a sheet's frames must match those of its picture.
enum class SheetFit {
    Exact,        // the picture's frames are the sheet's own size
    WholeFrames,  // the picture is a whole number of the sheet's frames across and down
    WholeRows,    // the picture is a whole number of the sheet's rows, at least a frame wide
};

// Checks a sheet as an effect loads it against the picture generated for its id: a sheet cut by
// count finds as many rows as it counts, one cut by size finds frames that fit, and a grid finds
// as many frames down each column as it reads. Returns the picture for the caller's own checks,
// or null (with a failure) when none is generated.
inline const artgen::Picture* expectGeneratedSheet(const FrameImage& sheet, SheetFit fit) {
    const artgen::Picture* p = serverSheet(sheet.Id);
    if (!p) {
        ADD_FAILURE() << "effect picture " << sheet.Id << " is not generated";
        return nullptr;
    }
    EXPECT_EQ(p->scope, artgen::Scope::Server) << sheet.Id;
    if (sheet.isFormFrame) {
        // Cut once the picture comes: nFrame rows of its full width.
        EXPECT_EQ(p->frames * p->columns, sheet.nFrame) << sheet.Id;
        if (sheet.nFrame > 0) {
            EXPECT_EQ(p->height() % sheet.nFrame, 0) << sheet.Id;
        } else {
            ADD_FAILURE() << "effect picture " << sheet.Id << " is cut into " << sheet.nFrame << " rows";
        }
        return p;
    }
    if (sheet.frameWidth <= 0 || sheet.frameHeight <= 0) {
        ADD_FAILURE() << "effect picture " << sheet.Id << " is cut into " << sheet.frameWidth << " x "
                      << sheet.frameHeight << " frames";
        return p;
    }
    if (fit == SheetFit::Exact) {
        EXPECT_EQ(p->fw, sheet.frameWidth) << sheet.Id;
        EXPECT_EQ(p->fh, sheet.frameHeight) << sheet.Id;
    } else {
        if (fit == SheetFit::WholeFrames) {
            EXPECT_EQ(p->width() % sheet.frameWidth, 0) << sheet.Id;
        }
        EXPECT_GE(p->width(), sheet.frameWidth) << sheet.Id;
        EXPECT_EQ(p->height() % sheet.frameHeight, 0) << sheet.Id;
        EXPECT_GE(p->height(), sheet.frameHeight) << sheet.Id;
    }
    if (sheet.maxNumFrame > 1) {
        EXPECT_EQ(p->frames, sheet.maxNumFrame) << sheet.Id;
    }
    return p;
}

}  // namespace testsupport
