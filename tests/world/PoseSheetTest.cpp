#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "support/ClientRun.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "world/CharPartInfo.h"
#include "world/MainObject.h"
#include "world/mPart.h"
#include "worldserver/Looks.h"
#include "WorldFixture.h"

// Every pose of the five classes, facing both ways, drawn headless from the local world's part
// records and the generated part pictures: each figure is one piece, and the sheet looks as
// stored. CORVESSA_UPDATE_REFERENCE=1 stores the new picture instead.
namespace {

namespace looks = worldserver::looks;

constexpr int kFrames = MainObject::NUM_BODY_FRAMES;
// One cell per figure: the ground point 12 pixels above the cell's foot, in its middle.
constexpr int kCellW = 84, kCellH = 80, kFoot = 12;
constexpr int kColumns = 31;
constexpr int kRowsPerLook = 2 * (kFrames / kColumns);
constexpr int kW = kColumns * kCellW, kH = 5 * kRowsPerLook * kCellH;
constexpr uint32_t kBackground = 0xFF2C4A5E;

std::string referencePath() {
    return (std::filesystem::path(__FILE__).parent_path() / "reference" / "poses.png").string();
}

class PoseSheetTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        mGraphics::zoomLevel = 1;
        CharPartInfo::hashMyPart.clear();
        ObjectData::HashImageCharPart.clear();
        // The parts as the world sends them, their pictures as the generator drew them.
        for (int16_t id : looks::partIds()) {
            const looks::Part p = looks::part(id);
            auto part = std::make_shared<mPart>(p.type);
            ASSERT_EQ(part->pi->size(), p.images.size()) << "part " << id;
            for (size_t i = 0; i < p.images.size(); ++i) {
                PartImage& image = (*part->pi)[i];
                image.id = p.images[i].image;
                image.dx = p.images[i].dx;
                image.dy = p.images[i].dy;
            }
            CharPartInfo::hashMyPart.put(std::to_string(id), part);
            for (int16_t picture : looks::picturesOf(id)) {
                const std::string file =
                    std::string(CORVESSA_SERVER_ART_DIR) + "/x1/" + std::to_string(10000 + picture) + ".png";
                const std::string png = testsupport::readFile(file);
                auto img = mImage::createImage(testsupport::toArray(std::vector<uint8_t>(png.begin(), png.end())), 0, 0);
                ASSERT_TRUE(img && img->image) << file;
                ObjectData::HashImageCharPart.put(std::to_string(picture), std::make_shared<MainImage>(img));
            }
        }
    }
    void TearDown() override {
        CharPartInfo::hashMyPart.clear();
        ObjectData::HashImageCharPart.clear();
        WorldFixture::TearDown();
    }

    // The character of a class in its own clothes, with a weapon.
    static std::shared_ptr<MainObject> dressed(int8_t clazz) {
        auto ch = object(clazz, MainObject::CAT_PLAYER);
        const looks::ClassLook look = looks::classLook(clazz);
        ch->clazz = clazz;
        ch->head = look.head;
        ch->hair = look.hair;
        ch->body = look.body;
        ch->leg = look.leg;
        ch->weapon = look.weapon;
        ch->hat = -1;
        ch->indexEye = -1;
        return ch;
    }

    testsupport::HeadlessFrame frame{kW, kH, kBackground};
};

// The separate pieces of what was drawn in a cell: groups of pixels other than the
// background that touch each other (the eight neighbours count).
int pieces(const testsupport::HeadlessFrame& f, int x0, int y0) {
    std::vector<char> seen(static_cast<size_t>(kCellW * kCellH), 0);
    auto drawn = [&](int x, int y) { return (f.at(x0 + x, y0 + y) | 0xFF000000u) != kBackground; };
    int n = 0;
    for (int y = 0; y < kCellH; ++y) {
        for (int x = 0; x < kCellW; ++x) {
            if (seen[static_cast<size_t>(y * kCellW + x)] || !drawn(x, y)) continue;
            ++n;
            std::queue<std::pair<int, int>> todo;
            todo.push({x, y});
            seen[static_cast<size_t>(y * kCellW + x)] = 1;
            while (!todo.empty()) {
                const auto [cx, cy] = todo.front();
                todo.pop();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = cx + dx, ny = cy + dy;
                        if (nx < 0 || ny < 0 || nx >= kCellW || ny >= kCellH) continue;
                        char& s = seen[static_cast<size_t>(ny * kCellW + nx)];
                        if (s || !drawn(nx, ny)) continue;
                        s = 1;
                        todo.push({nx, ny});
                    }
                }
            }
        }
    }
    return n;
}

TEST_F(PoseSheetTest, EveryClassIsWholeInEveryPoseAndDirection) {
    mGraphics g;
    frame.clear();
    struct Cell {
        int clazz, dir, fr, x, y;
    };
    std::vector<Cell> cells;
    for (int clazz = 1; clazz <= 5; ++clazz) {
        auto ch = dressed(static_cast<int8_t>(clazz));
        for (int d = 0; d < 2; ++d) {
            const int dir = d == 0 ? 0 : 2;
            for (int fr = 0; fr < kFrames; ++fr) {
                const int row = (clazz - 1) * kRowsPerLook + d * (kRowsPerLook / 2) + fr / kColumns;
                const int x = (fr % kColumns) * kCellW, y = row * kCellH;
                ch->paintBody(g, x + kCellW / 2, y + kCellH - kFoot, fr, dir, false);
                cells.push_back({clazz, dir, fr, x, y});
            }
        }
    }
    frame.grab();
    for (const Cell& c : cells) {
        EXPECT_EQ(pieces(frame, c.x, c.y), 1)
            << "class " << c.clazz << " facing " << (c.dir == 2 ? "right" : "left") << ", frame " << c.fr;
    }

    const std::string path = referencePath();
    const char* update = std::getenv("CORVESSA_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        testsupport::writeBytes(path, testsupport::encodePng(kW, kH, [&](int x, int y) { return frame.at(x, y); }));
    }
    const testsupport::PngImage want = testsupport::readPng(path);
    ASSERT_EQ(want.width, kW) << path << " missing";
    ASSERT_EQ(want.height, kH);
    int differing = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const uint32_t a = frame.at(x, y), b = want.at(x, y);
            for (int shift : {16, 8, 0}) {
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8) {
                    ++differing;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels differ from " << path;
}

}  // namespace
