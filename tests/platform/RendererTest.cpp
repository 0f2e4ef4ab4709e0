/*
 * Draws into small headless frames and compares the pixels that come back, covering mirroring,
 * rotation, clipping, PNG files, labels, fonts and the screen size. The usual path is to build a
 * texture, draw it, call grab() to copy the frame, then ask at(), litBox() or litCount() about
 * that copy. Renderers share one "current" slot, which a newly made renderer takes over, so tests
 * that create a second one have to mind which is current. Refusals are checked through error lines
 * in the engine log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/EngineLog.h"
#include "platform/FontFace.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/TextStyle.h"
#include "platform/Texture.h"
#include "support/HeadlessFrame.h"
#include "support/TempDir.h"

namespace {

using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;
using platform::Renderer;
using platform::Texture;

// A 4 × 3 texture whose pixels are all different: red = column + 1, green = row + 1.
std::shared_ptr<Texture> cells(Renderer& r) {
    std::vector<uint32_t> px;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) px.push_back(0xFF000000u | static_cast<uint32_t>((x + 1) << 16 | (y + 1) << 8));
    }
    return Texture::fromPixels(r, 4, 3, px.data());
}
// The colour cells() gives to column x, row y: cell(3, 2) is 0xFF040300. Both formulas have to
// stay the same, or every orientation check fails.
uint32_t cell(int x, int y) { return 0xFF000000u | static_cast<uint32_t>((x + 1) << 16 | (y + 1) << 8); }

// Collects the engine log's error lines while it lives.
class ErrorLines {
public:
    // The listener holds this object's address, so the object must stay where it was made. lines
    // is declared before id_ and therefore exists before the listener can be called.
    ErrorLines()
        : id_(platform::EngineLog::addListener(
              [this](const std::string& m, const std::string&, platform::EngineLog::Level l) {
                  if (l == platform::EngineLog::Level::Error) lines.push_back(m);
              })) {}
    // Unregistering comes before the members are destroyed, so no log call can reach a list that
    // is gone.
    ~ErrorLines() { platform::EngineLog::removeListener(id_); }
    std::vector<std::string> lines;

private:
    int id_;
};

TEST(RendererTest, HeadlessFrameIsTheCurrentRendererAndReadsBack) {
    HeadlessFrame frame(64, 32, 0xFF102030);
    EXPECT_EQ(Renderer::current(), &frame.renderer());
    EXPECT_EQ(frame.renderer().width(), 64);
    EXPECT_EQ(frame.renderer().height(), 32);
    // at() reads the copy taken by grab(), so drawing done after a grab stays unseen until the
    // next one.
    frame.grab();
    EXPECT_EQ(frame.at(0, 0), 0xFF102030u);
    EXPECT_EQ(frame.at(63, 31), 0xFF102030u);
    EXPECT_EQ(platform::Screen::width(), 64);
    EXPECT_EQ(platform::Screen::height(), 32);
    EXPECT_EQ(platform::Screen::safeAreaLeft(), 0);
}

TEST(RendererTest, NegativeExtentsMirrorFromTheFarEdge) {
    HeadlessFrame frame(32, 32);
    auto t = cells(frame.renderer());
    // Starting at x = 14 with width -4 covers columns 10 to 13, and y = 13 with height -3 covers
    // rows 10 to 12. Texture column 0 lands at 13 and row 0 at 12.
    frame.renderer().drawTexture(*t, 0, 0, 4, 3, 14, 13, -4, -3);
    frame.grab();
    EXPECT_EQ(frame.litBox(), (Box{10, 10, 13, 12}));
    EXPECT_EQ(frame.at(10, 10), cell(3, 2));
    EXPECT_EQ(frame.at(13, 12), cell(0, 0));
}

// Mirrored draws are made from a mirrored copy of the texture: they must show exactly what a
// plain draw of the mirrored pixels shows, translucent pixels blended alike, clipped alike, and
// the copy made inside a clip group must leave the clip in force.
TEST(RendererTest, MirroredRegionsShowTheMirroredPixels) {
    constexpr int W = 24, H = 10;
    std::vector<uint32_t> px, across;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Columns 0, 5, 10 and so on are transparent, other multiples of 3 are half
            // transparent and the rest opaque, so that blending is tested along with placement.
            const uint32_t alpha = x % 5 == 0 ? 0x00 : x % 3 == 0 ? 0x80 : 0xFF;
            px.push_back(alpha << 24 | static_cast<uint32_t>(x * 10) << 16 | static_cast<uint32_t>(y * 20) << 8 | 0x40);
        }
    }
    for (int y = 0; y < H; ++y) {
        // The same rows reversed: column 0 here takes column 23 of px.
        for (int x = 0; x < W; ++x) across.push_back(px[static_cast<size_t>(y * W + (W - 1 - x))]);
    }
    struct Case {
        const char* what;
        int sx, sy, sw, sh;
        float x, y;
        bool clip;
    };
    const Case cases[] = {
        {"whole", 0, 0, W, H, 5, 4, false},
        {"region", 3, 2, 9, 6, 20, 10, false},
        {"past the left edge", 0, 0, W, H, -7, 3, false},
        {"past the bottom right", 2, 1, 20, 9, 30, 25, false},
        {"clipped", 0, 0, W, H, 12, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> mirrored, plain;
        // Each case is drawn in two equal frames, once by mirroring px and once plainly from the
        // reversed pixels.
        for (bool viaMirror : {true, false}) {
            HeadlessFrame frame(48, 32, 0xFF205080);
            Renderer& r = frame.renderer();
            auto t = Texture::fromPixels(r, W, H, viaMirror ? px.data() : across.data());
            if (c.clip) r.beginClipGroup(14, 13, 10, 6);
            // A clip group moves the origin to its corner (14, 13). Subtracting it keeps the
            // picture at the same place in the frame, where the clip then cuts it.
            const float ox = c.clip ? -14.0f : 0.0f, oy = c.clip ? -13.0f : 0.0f;
            if (viaMirror) {
                // Moving the start right by sw and making the width negative covers the same span
                // as the plain draw: for "whole", 5 + 24 = 29 with width -24 covers columns 5 to
                // 28.
                r.drawTexture(*t, c.sx, c.sy, c.sw, c.sh, c.x + ox + static_cast<float>(c.sw), c.y + oy,
                              -static_cast<float>(c.sw), static_cast<float>(c.sh));
            } else {
                // A region has to be looked up from the other side in the reversed pixels: with sx
                // = 3 and sw = 9 it starts at 24 - 3 - 9 = 12.
                r.drawTexture(*t, W - c.sx - c.sw, c.sy, c.sw, c.sh, c.x + ox, c.y + oy, static_cast<float>(c.sw),
                              static_cast<float>(c.sh));
            }
            // The same draw again, now from the copy made by the first.
            if (viaMirror) {
                r.drawTexture(*t, 0, 0, 4, 4, 44 + ox, 26 + oy, -4.0f, 4.0f);
            } else {
                r.drawTexture(*t, W - 4, 0, 4, 4, 40 + ox, 26 + oy, 4.0f, 4.0f);
            }
            if (c.clip) r.endClipGroup();
            r.present();
            (viaMirror ? mirrored : plain) = frame.grab();
        }
        EXPECT_EQ(mirrored.size(), plain.size());
        EXPECT_TRUE(mirrored == plain);
    }
}

// A mirrored copy is made once per texture, and none of a huge picture, which is mirrored as
// it is drawn.
TEST(RendererTest, MirroredCopiesAreMadeOnceAndNotOfHugePictures) {
    HeadlessFrame frame(64, 32);
    Renderer& r = frame.renderer();
    auto small = cells(r);
    // Counting live textures makes the hidden mirrored copy visible: two mirrored draws may add
    // one texture, not two.
    const int before = Texture::liveCount();
    r.drawTexture(*small, 0, 0, 4, 3, 14, 13, -4, 3);
    r.drawTexture(*small, 0, 0, 4, 3, 24, 13, -4, 3);
    EXPECT_EQ(Texture::liveCount(), before + 1);

    // 1.1 million pixels, yet each side is still within what a texture may have, so the texture
    // itself is made.
    constexpr int W = 1100, H = 1000;
    std::vector<uint32_t> px(static_cast<size_t>(W) * H, 0xFF101010u);
    // Only the first pixel is red. Mirrored from x = 40 with width -2, it has to land in column
    // 39, with its grey neighbour in 38.
    px[0] = 0xFFFF0000u;
    auto huge = Texture::fromPixels(r, W, H, px.data());
    ASSERT_TRUE(huge);
    const int withHuge = Texture::liveCount();
    r.drawTexture(*huge, 0, 0, 2, 2, 40, 20, -2, 2);
    EXPECT_EQ(Texture::liveCount(), withHuge);
    frame.grab();
    EXPECT_EQ(frame.at(39, 20), 0xFFFF0000u);
    EXPECT_EQ(frame.at(38, 20), 0xFF101010u);
}

TEST(RendererTest, TurnsComposeWithTranslationsAndAreRestored) {
    HeadlessFrame frame(40, 40);
    Renderer& r = frame.renderer();
    auto t = cells(r);
    // Made outside pushTransform, so this shift still holds after popTransform.
    r.translate(10, 5);
    r.pushTransform();
    // Half a turn about (3, 0), then about (0, 0): a plain shift by (−6, 0).
    r.rotateAround(180, 0, 0);
    // The turn added last acts on the points first: (x, y) becomes (6 - x, -y), and the earlier
    // turn makes that (x - 6, y). With the shift of (10, 5) the corner lands on (4, 5).
    r.rotateAround(180, 3, 0);
    r.drawTexture(*t, 0, 0, 4, 3, 0, 0, 4, 3);
    r.popTransform();
    frame.grab();
    EXPECT_EQ(frame.litBox(), (Box{4, 5, 7, 7}));
    EXPECT_EQ(frame.at(4, 5), cell(0, 0));

    frame.clear();
    r.pushTransform();
    r.rotateAround(90, 0, 0);  // (x, y) → (−y, x): the 4 × 3 rectangle becomes 3 wide, 4 high
    // The rectangle spans x 2 to 6 and y 1 to 4. Turned, it spans x -4 to -1 and y 2 to 6, and the
    // shift of (10, 5) makes that columns 6 to 8 and rows 7 to 10.
    r.drawTexture(*t, 0, 0, 4, 3, 2, 1, 4, 3);
    r.popTransform();
    frame.grab();
    EXPECT_EQ(frame.litBox(), (Box{6, 7, 8, 10}));
    EXPECT_EQ(frame.at(8, 7), cell(0, 0));  // top-left turned to top-right
    // After the pop only the shift is left, so an unturned draw at (0, 0) starts at (10, 5).
    r.drawTexture(*t, 0, 0, 4, 3, 0, 0, 4, 3);
    frame.grab();
    EXPECT_EQ(frame.at(10, 5), cell(0, 0));
}

TEST(RendererTest, ClipGroupsNestMoveTheOriginAndRestore) {
    HeadlessFrame frame(60, 60);
    Renderer& r = frame.renderer();
    const uint32_t white = 0xFFFFFFFF;
    auto t = Texture::fromPixels(r, 1, 1, &white);
    r.beginClipGroup(10, 10, 30, 30);
    r.beginClipGroup(20, -5, 30, 20);  // (30, 5)..(60, 25) cut to the outer group
    r.drawTexture(*t, 0, 0, 1, 1, -100, -100, 300, 300);
    r.endClipGroup();
    frame.grab();
    // The outer group covers 10 to 39 both ways; the inner one adds columns from 30 and rows up to
    // 24, which leaves columns 30 to 39 and rows 10 to 24.
    EXPECT_EQ(frame.litBox(), (Box{30, 10, 39, 24}));
    r.drawTexture(*t, 0, 0, 1, 1, 0, 0, 1, 1);  // origin back at the outer group's corner
    r.endClipGroup();
    frame.grab();
    EXPECT_NE(frame.at(10, 10), frame.background());

    frame.clear();
    r.beginClipGroup(5, 5, 5, 5);
    // The inner group starts at (25, 25) and the outer one ends before (10, 10). The empty overlap
    // has to hide everything and must not be taken for "no clip".
    r.beginClipGroup(20, 20, 5, 5);  // disjoint: nothing may show
    r.drawTexture(*t, 0, 0, 1, 1, -100, -100, 300, 300);
    r.endClipGroup();
    r.endClipGroup();
    r.drawTexture(*t, 0, 0, 1, 1, 50, 50, 2, 2);  // no clip any more
    frame.grab();
    EXPECT_EQ(frame.litBox(), (Box{50, 50, 51, 51}));
}

// The fills run far beyond the frame. For the first one -5000 + 5010 = 10 and -8000 + 8020 = 20,
// so columns 0 to 9 and rows 0 to 19 are lit.
TEST(RendererTest, OneTexelFillsReachingPastTheFrameShowExactlyTheirVisiblePart) {
    HeadlessFrame frame(40, 30);
    Renderer& r = frame.renderer();
    const uint32_t white = 0xFFFFFFFF;
    auto t = Texture::fromPixels(r, 1, 1, &white);
    struct Case {
        const char* what;
        float x, y, w, h;
        Box lit;
    };
    const std::vector<Case> cases = {
        {"far above and to the left", -5000, -8000, 5010, 8020, {0, 0, 9, 19}},
        {"far below and to the right", 30, 25, 9000, 7000, {30, 25, 39, 29}},
        {"mirrored, reaching back off the frame", 5, 5, -3000, -3000, {0, 0, 4, 4}},
        {"over the whole frame and more", -100, -100, 300, 300, {0, 0, 39, 29}},
        {"wholly outside", 50, 0, 100, 10, {}},
    };
    for (const Case& c : cases) {
        frame.clear();
        r.drawTexture(*t, 0, 0, 1, 1, c.x, c.y, c.w, c.h);
        frame.grab();
        EXPECT_EQ(frame.litBox(), c.lit) << c.what;
        if (!c.lit.empty()) {
            // The box alone would miss holes. Comparing the count with its area, 10 * 20 = 200 for
            // the first case, shows that every pixel inside is lit.
            EXPECT_EQ(frame.litCount(), (c.lit.x1 - c.lit.x0 + 1) * (c.lit.y1 - c.lit.y0 + 1)) << c.what;
        }
    }
}

TEST(RendererTest, TexturesOfAnotherOrAGoneRendererDrawNothing) {
    HeadlessFrame frame(16, 16);
    std::shared_ptr<Texture> foreign;
    {
        // Creating this renderer makes it the current one in place of the frame's, which the check
        // after the scope relies on.
        auto other = Renderer::createHeadless(8, 8);
        foreign = cells(*other);
        EXPECT_TRUE(foreign->belongsTo(*other));
        EXPECT_FALSE(foreign->belongsTo(frame.renderer()));
        frame.renderer().drawTexture(*foreign, 0, 0, 4, 3, 0, 0, 4, 3);
    }
    EXPECT_EQ(Renderer::current(), nullptr);  // the other one was current and is gone
    // The texture outlives its renderer through the shared pointer. Drawing it elsewhere has to be
    // ignored both while its owner lives and now that it is gone.
    frame.renderer().drawTexture(*foreign, 0, 0, 4, 3, 0, 0, 4, 3);
    frame.grab();
    EXPECT_TRUE(frame.litBox().empty());
    foreign.reset();  // releasing after the renderer went is safe
}

TEST(RendererTest, PixelBlocksOutsideTheLimitsAreRefused) {
    HeadlessFrame frame(8, 8);
    ErrorLines errors;
    // There is one pixel behind this pointer, so the block 4097 wide has to be refused before its
    // pixels are read.
    const uint32_t px = 0;
    EXPECT_EQ(Texture::fromPixels(frame.renderer(), 0, 1, &px), nullptr);
    EXPECT_EQ(Texture::fromPixels(frame.renderer(), 4097, 1, &px), nullptr);
    EXPECT_EQ(Texture::fromPixels(frame.renderer(), 1, 1, nullptr), nullptr);
    EXPECT_EQ(errors.lines.size(), 3u);
}

// Makes its PNG input by painting and saving a second renderer, then decodes it for the renderer
// of frame.
class PngTest : public ::testing::Test {
protected:
    // PNG bytes of a headless frame painted by `paint`.
    std::vector<uint8_t> png(int w, int h, const std::function<void(Renderer&)>& paint) {
        auto r = Renderer::createHeadless(w, h);
        r->clear(0xFF000000);
        paint(*r);
        // The counter gives every picture its own file, so several can be made in one test.
        const std::string path = dir.file("p" + std::to_string(n++) + ".png");
        EXPECT_TRUE(r->savePng(path));
        const std::string bytes = testsupport::readFile(path);
        // The temporary renderer took over as the current one; this gives the place back to the
        // frame before the test draws.
        frame.renderer().makeCurrent();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    testsupport::TempDir dir;
    HeadlessFrame frame{32, 32};
    int n = 0;
};

TEST_F(PngTest, SavedFrameDecodesToTheSamePixels) {
    const auto bytes = png(4, 3, [](Renderer& r) {
        auto t = cells(r);
        r.drawTexture(*t, 0, 0, 4, 3, 0, 0, 4, 3);
    });
    auto t = Texture::fromPng(frame.renderer(), bytes.data(), bytes.size());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 3);
    frame.renderer().drawTexture(*t, 0, 0, 4, 3, 5, 6, 4, 3);
    frame.grab();
    for (int y = 0; y < 3; ++y) {
        // Colours have to come back exactly, as at() is compared with the full 32-bit value.
        for (int x = 0; x < 4; ++x) EXPECT_EQ(frame.at(5 + x, 6 + y), cell(x, y));
    }
}

TEST_F(PngTest, ScaledDrawsSampleNearestPixels) {
    const auto bytes = png(2, 1, [](Renderer& r) {
        const uint32_t px[2] = {0xFFFF0000, 0xFF0000FF};
        auto t = Texture::fromPixels(r, 2, 1, px);
        r.drawTexture(*t, 0, 0, 2, 1, 0, 0, 2, 1);
    });
    auto t = Texture::fromPng(frame.renderer(), bytes.data(), bytes.size());
    ASSERT_TRUE(t);
    // Two texels over ten columns give five each: red in 0 to 4, blue in 5 to 9. Smoothing would
    // mix the two at columns 4 and 5, which are checked.
    frame.renderer().drawTexture(*t, 0, 0, 2, 1, 0, 0, 10, 3);
    frame.grab();
    EXPECT_EQ(frame.at(4, 1), 0xFFFF0000u);
    EXPECT_EQ(frame.at(5, 1), 0xFF0000FFu);
}

TEST_F(PngTest, OversizedDamagedAndForeignDataIsRefusedWithALogLine) {
    const auto good = png(4, 4, [](Renderer&) {});
    // A proper PNG that is one row taller than a texture may be.
    std::vector<uint8_t> tall = png(1, 4097, [](Renderer&) {});
    // In a PNG the width is stored big-endian in bytes 16 to 19, after the 8-byte signature and
    // the length and type of the header chunk.
    std::vector<uint8_t> claimsHuge = good;
    claimsHuge[16] = 0x00;  // width 0x0000C350 (50000) in the header, nothing behind it
    claimsHuge[17] = 0x00;
    claimsHuge[18] = 0xC3;
    claimsHuge[19] = 0x50;
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> scrambled = good;
    // Byte 41 follows the signature (8), the header chunk (25) and the next chunk's length and
    // type (8); the last 12 bytes are the end chunk. Only what lies between is changed, and there
    // every byte is, since v * 7 + 3 never equals v modulo 256.
    for (size_t i = 41; i < scrambled.size() - 12; ++i) scrambled[i] = static_cast<uint8_t>(scrambled[i] * 7 + 3);
    std::vector<uint8_t> text = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0,
                                 0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0};

    for (const auto* bytes : {&tall, &claimsHuge, &truncated, &scrambled, &text}) {
        // A fresh collector for each input, so that each refusal has to log exactly one line.
        ErrorLines errors;
        EXPECT_EQ(Texture::fromPng(frame.renderer(), bytes->data(), bytes->size()), nullptr);
        EXPECT_EQ(errors.lines.size(), 1u) << bytes->size();
    }
    ErrorLines errors;
    EXPECT_EQ(Texture::fromPng(frame.renderer(), nullptr, 0), nullptr);
    EXPECT_EQ(Texture::fromPng(frame.renderer(), good.data(), 10), nullptr);
    // The untouched data still decodes after all the failures and adds no line: the two errors
    // come from the null and the 10-byte input.
    EXPECT_TRUE(Texture::fromPng(frame.renderer(), good.data(), good.size()));
    EXPECT_EQ(errors.lines.size(), 2u);
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        style.face = platform::FontFace::load("FontSys/fontnho");
        // A fatal failure in SetUp keeps the test body from running, so no test uses a missing
        // face.
        ASSERT_TRUE(style.face);
        style.size = 24;
        // Green 220 is 0xDC, which makes full-strength text pixels 0xFFFFDC00, the value counted
        // in the colour test.
        style.color = platform::Color{1.0f, 220 / 255.0f, 0.0f, 1.0f};
    }
    HeadlessFrame frame{400, 60};
    platform::TextStyle style;
};

TEST_F(TextTest, VietnameseTextIsMeasuredAndDrawnInItsColour) {
    const std::string text = "Đăng nhập – Mật khẩu ữ ặ";
    int w = 0, h = 0;
    ASSERT_TRUE(style.measure(text, w, h));
    EXPECT_GT(w, 200);
    EXPECT_GT(h, 20);
    frame.renderer().drawText(style, text, 10, 5, 380, 100);
    frame.grab();
    // Only pixels of the exact colour count; the softened edges of letters are blended with the
    // background and left out.
    EXPECT_GT(frame.count([](uint32_t p) { return p == 0xFFFFDC00; }), 500);
    const Box box = frame.litBox();
    EXPECT_GE(box.x0, 10);
    // Every lit pixel has to lie inside the measured size, so a caller can lay out by what
    // measure() returns.
    EXPECT_LE(box.x1, 10 + w);
    EXPECT_GE(box.y0, 5);
    EXPECT_LE(box.y1, 5 + h);
}

TEST_F(TextTest, AlignmentPlacesTheLabelInsideItsBox) {
    int w = 0, h = 0;
    ASSERT_TRUE(style.measure("Mm", w, h));
    // The box runs from 50 to 250. The label therefore starts at 50, at 50 plus half the spare
    // width, or at 250 less its own width.
    for (auto [align, left] : {std::pair{platform::TextStyle::Align::UpperLeft, 50},
                               std::pair{platform::TextStyle::Align::UpperCenter, 50 + (200 - w) / 2},
                               std::pair{platform::TextStyle::Align::UpperRight, 250 - w}}) {
        frame.clear();
        style.align = align;
        frame.renderer().drawText(style, "Mm", 50, 10, 200, 100);
        frame.grab();
        const Box box = frame.litBox();
        EXPECT_GE(box.x0, left);
        // Up to three columns are allowed because a glyph may leave a little space before its
        // first inked pixel.
        EXPECT_LE(box.x0, left + 3);
        EXPECT_LE(box.x1, left + w - 1);
    }
}

TEST_F(TextTest, RenderedLabelsAreCachedByFaceSizeColourAndText) {
    auto& cache = frame.renderer().textCache();
    const int before = cache.renders();
    frame.renderer().drawText(style, "cached", 0, 0, 400, 60);
    frame.renderer().drawText(style, "cached", 0, 20, 400, 60);
    // The second draw differs only in position, which is not part of the key, so the label is
    // rendered once.
    EXPECT_EQ(cache.renders(), before + 1);
    style.color = platform::Color{0, 0, 1, 1};
    frame.renderer().drawText(style, "cached", 0, 0, 400, 60);
    style.size = 12;
    frame.renderer().drawText(style, "cached", 0, 0, 400, 60);
    // The new colour and then the new size each cost one more rendering. Empty text, drawn next,
    // must cost none.
    EXPECT_EQ(cache.renders(), before + 3);
    frame.renderer().drawText(style, "", 0, 0, 400, 60);
    EXPECT_EQ(cache.renders(), before + 3);

    // Ten labels more than the cache can hold: older ones have to make room so that its size stops
    // at the capacity.
    for (size_t i = 0; i < cache.capacity() + 10; ++i)
        frame.renderer().drawText(style, std::to_string(i), 0, 0, 400, 60);
    EXPECT_EQ(cache.size(), cache.capacity());
}

// Thirty names of 30,000 bytes each, as a server may send them: every label shows what fits
// a texture, what passes its box is cut off, and the cache stays within its bytes.
TEST_F(TextTest, EndlessTextsStayWithinTheirBoxAndTheCacheWithinItsBytes) {
    auto& cache = frame.renderer().textCache();
    style.align = platform::TextStyle::Align::UpperCenter;
    for (int n = 0; n < 30; ++n) {
        std::string name(30000, static_cast<char>('a' + n % 26));
        // The letters repeat after 26 names, so the number is what tells name 0 from name 26.
        name += std::to_string(n);
        frame.clear();
        frame.renderer().drawText(style, name, 100, 5, 200, 40);
        frame.grab();
        const Box box = frame.litBox();
        EXPECT_GE(box.x0, 100) << n;
        // Columns 100 to 299 and rows 5 to 44 are the box of 200 by 40 placed at (100, 5).
        EXPECT_LE(box.x1, 299) << n;
        EXPECT_LE(box.y1, 44) << n;
        EXPECT_LE(cache.bytes(), cache.maxBytes()) << n;
    }
    // What stays is at most a texture's width of each label.
    EXPECT_LE(cache.bytes(), cache.size() * (static_cast<size_t>(platform::Texture::kMaxSide) * 64 * 4 +
                                             platform::TextCache::kMaxTextBytes));
    // A label that fits its box is drawn whole, without a clip.
    style.align = platform::TextStyle::Align::UpperLeft;
    frame.clear();
    frame.renderer().drawText(style, "Mm", 10, 5, 380, 100);
    frame.grab();
    EXPECT_GE(frame.litBox().x0, 10);
}

TEST(FontFaceTest, FacesAreSharedAndBadOrMissingNamesRefused) {
    auto a = platform::FontFace::load("FontSys/fontbu");
    ASSERT_TRUE(a);
    // Comparing the pointers shows that a second load returns the face already held, not an equal
    // copy.
    EXPECT_EQ(platform::FontFace::load("FontSys/fontbu"), a);
    for (const char* name : {"FontSys/fontx1", "FontSys/chelthm", "FontSys/fontnho"}) {
        EXPECT_TRUE(platform::FontFace::load(name)) << name;
    }
    ErrorLines errors;
    // Face names lead to files, so a path upwards, an absolute path, a blank inside the name and
    // an empty name are refused, with one error line each.
    for (const char* name :
         {"../FontSys/fontbu", "/usr/share/fonts/truetype/dejavu/DejaVuSans", "FontSys/font bu", ""}) {
        EXPECT_EQ(platform::FontFace::load(name), nullptr) << name;
    }
    EXPECT_EQ(platform::FontFace::load("FontSys/nosuchface"), nullptr);
    EXPECT_EQ(platform::FontFace::load("FontSys/nosuchface"), nullptr);
    EXPECT_EQ(errors.lines.size(), 5u);  // the missing face is reported once
    int w = 0, h = 0;
    // 0 and kMaxSize + 1 lie just outside the sizes that can be measured.
    EXPECT_FALSE(a->measure("x", 0, w, h));
    EXPECT_FALSE(a->measure("x", platform::FontFace::kMaxSize + 1, w, h));
}

TEST(ScreenTest, TestsCanDescribeAnotherScreen) {
    platform::Screen::setForTests(2400, 1080, 96);
    EXPECT_EQ(platform::Screen::width(), 2400);
    EXPECT_EQ(platform::Screen::height(), 1080);
    EXPECT_EQ(platform::Screen::safeAreaLeft(), 96);
    // The description is shared by the whole process; left in place, it would give later tests a
    // margin of 96.
    platform::Screen::clearForTests();
    EXPECT_EQ(platform::Screen::safeAreaLeft(), 0);
}

TEST(RendererWindowTest, WindowOnTheDummyDriverDrawsAndReadsBack) {
    auto r = Renderer::createWindow("test", 64, 48);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->width(), 64);
    r->clear(0xFF00FF00);
    const std::vector<uint32_t> px = r->readPixels();
    // Checked with ASSERT because px[0] below would read past the end of an empty result.
    ASSERT_EQ(px.size(), 64u * 48u);
    EXPECT_EQ(px[0], 0xFF00FF00u);
    r->present();
}

}  // namespace
