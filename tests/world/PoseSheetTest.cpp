#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "support/HeadlessFrame.h"
#include "support/ServerPictures.h"
#include "world/CharPartInfo.h"
#include "world/MainObject.h"
#include "world/mPart.h"
#include "worldserver/engine/Looks.h"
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
                auto img = testsupport::serverPicture(1, std::to_string(10000 + picture) + ".png");
                ASSERT_TRUE(img) << "picture " << picture;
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
        EXPECT_EQ(frame.pieces(c.x, c.y, kCellW, kCellH), 1)
            << "class " << c.clazz << " facing " << (c.dir == 2 ? "right" : "left") << ", frame " << c.fr;
    }

    EXPECT_TRUE(frame.looksAsStored(referencePath()));
}

}  // namespace
