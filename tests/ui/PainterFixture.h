#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "scene/LoadImageStatic.h"
#include "engine/FrameImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"

namespace paintertest {

using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;
using Pixels = std::vector<uint32_t>;

// An opaque colour that names piece k (0 to 127); none of them is the black background.
inline uint32_t pieceColor(int k) {
    return 0xFF000000u | (static_cast<uint32_t>(30 + (k % 16) * 14) << 16) |
           (static_cast<uint32_t>(30 + (k / 16) * 28) << 8) | 0x55u;
}
// An opaque colour that names source column c of a picture.
inline uint32_t columnColor(int c) { return 0xFF000000u | (static_cast<uint32_t>(c + 1) << 16) | 0x9000u | 0x21u; }

// Flat fills are drawn with channels divided by 256, so they may come back one step darker.
inline bool near(uint32_t p, int rgb, int tolerance = 3) { return HeadlessFrame::near(p, rgb, tolerance); }

// Packed art in a temporary resource folder, records in a temporary data folder, a headless
// frame of the logical screen's size at zoom level 1 and every painter's art unloaded.
class PainterFixture : public ::testing::Test {
protected:
    static constexpr int kW = 320;
    static constexpr int kH = 240;

    // The statics start from their start values (no art loaded, zoom level 1, tick 0); these
    // tests paint on a screen of their own size.
    void SetUp() override {
        platform::Resources::setRootForTests(res.path());
        platform::DataFolder::setOverride(data.path());
        MotherCanvas::w = kW;
        MotherCanvas::h = kH;
        MotherCanvas::hw = kW / 2;
        MotherCanvas::hh = kH / 2;
        g.reset();
    }
    void TearDown() override {
        platform::Resources::setRootForTests("");
        platform::DataFolder::clearOverride();
    }

    // A packed picture of the current zoom level by application path ("/interface/tf.png").
    void packed(const std::string& path, int w, int h, const std::function<uint32_t(int, int)>& pixel) {
        testsupport::writeBytes(res.file("x1" + path), testsupport::encodePng(w, h, pixel));
    }
    void packed(const std::string& path, int w, int h, uint32_t argb) {
        testsupport::writeBytes(res.file("x1" + path), testsupport::encodePng(w, h, argb));
    }

    static AvMain::ImageArray loadSet(const std::string& prefix, int first, int count) {
        AvMain::ImageArray set;
        for (int i = first; i < first + count; ++i) {
            set.push_back(mImage::createImage(prefix + std::to_string(i) + ".png"));
        }
        return set;
    }
    static AvMain::ImageArray loadSet(std::initializer_list<const char*> paths) {
        AvMain::ImageArray set;
        for (const char* p : paths) set.push_back(mImage::createImage(p));
        return set;
    }

    // The painters' art as the start-up loader fills it, from whatever the folder holds.
    static void loadStartArt() {
        AvMain::imgNenfocus = LoadImageStatic::LoadNewInterface("/nenfocus.png");
        AvMain::fratf = std::make_shared<FrameImage>(mImage::createImage("/interface/tf.png"), 6, 6);
        AvMain::fratf1 = std::make_shared<FrameImage>(mImage::createImage("/interface/tf1.png"), 6, 6);
        AvMain::imgButton = loadSet("/interface/button", 0, 2);
        if (!MotherCanvas::lowGraphic) {
            AvMain::mimgBgA = loadSet("/interface/bga", 0, 26);
            AvMain::imgPaper = loadSet("/interface/paper", 0, 8);
            AvMain::imgPaperDoc = loadSet("/interface/paper_", 0, 8);
            AvMain::imgWanted = mImage::createImage("/interface/wanted.png");
        }
        AvMain::imgKhung = loadSet({"/interface/khung.png", "/interface/khung_1.png"});
        AvMain::imgKhungMem = mImage::createImage("/interface/1.png");
        AvMain::imgGoc = loadSet({"/interface/4_giay_tren_trai.png", "/interface/4_giay_tren_phai.png",
                                  "/interface/4_giay_duoi_trai.png", "/interface/4_giay_duoi_phai.png"});
        AvMain::imgTren = loadSet("/interface/4_tren_", 1, 4);
        AvMain::imgDuoi = loadSet("/interface/4_duoi_", 1, 4);
        AvMain::imgTrai = loadSet("/interface/4_trai_", 1, 5);
        AvMain::imgPhai = loadSet("/interface/4_phai_", 1, 5);
        AvMain::imgGiua = loadSet("/interface/4_giua_", 1, 4);
        AvMain::imgDialogTrangTri = loadSet("/interface/tt0", 0, 10);
        for (auto& img : loadSet("/interface/tt", 10, 7)) AvMain::imgDialogTrangTri.push_back(img);
    }

    // An art array of n unloaded pieces with piece k loaded as a w × h picture of pieceColor(k).
    static AvMain::ImageArray setWith(int n, std::initializer_list<int> loadedPieces, int w, int h) {
        AvMain::ImageArray set(static_cast<size_t>(n));
        for (int k : loadedPieces) set[static_cast<size_t>(k)] = solid(w, h, pieceColor(k));
        return set;
    }
    // Pictures made in memory; the fixture's frame is the renderer they are made for.
    static std::shared_ptr<mImage> solid(int w, int h, uint32_t argb) {
        return picture(w, h, [argb](int, int) { return argb; });
    }
    static std::shared_ptr<mImage> picture(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
        return mImage::createImage(testsupport::toArray(testsupport::encodePng(w, h, pixel)), 0, 0);
    }

    // What the frame shows after fn paints on a cleared frame.
    Pixels shot(const std::function<void()>& fn) {
        frame.clear();
        fn();
        return frame.grab();
    }
    Box boxOf(uint32_t argb) const {
        return frame.box([argb](uint32_t p) { return p == argb; });
    }
    Box boxNear(int rgb) const {
        return frame.box([rgb](uint32_t p) { return near(p, rgb); });
    }

    testsupport::TempDir res;
    testsupport::TempDir data;
    HeadlessFrame frame{kW, kH};
    mGraphics g;
    std::shared_ptr<AvMain> av = std::make_shared<AvMain>();
};

}  // namespace paintertest
