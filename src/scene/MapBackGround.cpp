/*
 * Picks and paints the scenery behind a map: a sky strip, tiled layers that scroll at their own
 * speeds, clouds and decor. setBackGround looks the type up in a table, loads its pictures, stacks
 * the layers upwards from the ground line hBack and scatters the clouds. It has to run before
 * paint, which draws from the sky towards the viewer, and before paintLast, which adds the water
 * along the map's bottom edge. The paint methods find pictures by their slot in mImg, so the
 * table's picture order and the paint code must agree. The weather methods replace the sky, its
 * colour or the clouds on top of what setBackGround built.
 */
#include "scene/MapBackGround.h"

#include <algorithm>

#include "base/CRes.h"
#include "base/Point.h"
#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGroundParts.h"
#include "ui/CanvasDisplay.h"

// The choice of the scenery by backdrop type and its layers, clouds and weather skies. The
// animated decor is in MapBackGroundDecor.cpp, the login and loading scenes in
// MapBackGroundLogin.cpp.

using namespace backdrop;

// Static, so the sheets outlive a change of map: their loaders return at once when they are
// already filled, and resetStatics lets them go.
std::shared_ptr<FrameImage> MapBackGround::fraChong;
std::shared_ptr<FrameImage> MapBackGround::fraChongNho;
std::shared_ptr<FrameImage> MapBackGround::fraCanalport;
// 10 lies outside the 0 to 6 that paintSky treats as a lightning flash, so the screen stays unlit
// until the counter enters that range.
int MapBackGround::tickRanThunder = 10;
int MapBackGround::vxGotoShrine = 0;

// Fills the placement tables and loads no picture. The rows name pictures by slot in mImg, so a
// table fits only a type whose picture list has those slots. The order of the values in a row
// differs from table to table.
MapBackGround::MapBackGround() {
    // Rows of slot, x and y for paintHillsWithDecor, which draws at hBack + y - 48: {2, 40, 10}
    // puts picture 2 at x 40, 38 above hBack.
    PosObj12 = {{2, 100, 0}, {3, 160, 0}, {3, 280, 0}};
    PosObj13 = {{2, 40, 10}, {3, 80, 3}, {3, 180, 1}, {2, 300, 14}};
    PosObj14 = {{3, 80, 0}, {2, 140, 0}, {2, 260, 0}, {4, 70, 8}, {5, 20, 1}, {5, 230, 4}, {4, 290, 10}};
    // Slot, x and height for paintIce. The third value is subtracted here, not added: {3, 62, 75}
    // is drawn at hBack - 75 - 100, that is 175 above hBack.
    PosObj15 = {{1, 0, 47}, {2, 26, 56}, {3, 62, 75}, {2, 110, 56}, {1, 144, 47}};
    // paintIce reads the x and the height from these rows but draws slot 4 for each of them, so
    // the leading 0 does not choose a picture.
    PosObj16 = {{0, 10, 47},  {0, 45, 50},  {0, 105, 54}, {0, 120, 57}, {0, 180, 52}, {0, 210, 48}, {0, 230, 47},
                {0, 280, 50}, {0, 310, 52}, {0, 30, 32},  {0, 140, 27}, {0, 205, 30}, {0, 270, 33}};
    // Snowy slopes: pines and rocks around a clearing, nearest at the bottom.
    PosObj17 = {{2, 0, -50, -180},  {2, 0, 280, -210},  {2, 2, 200, -200},  {2, 2, 105, -175},  {3, 2, 170, -125},
                {0, 0, -339, -260}, {1, 0, -300, -230}, {0, 2, -250, -240}, {1, 2, -200, -190}, {3, 0, -150, -150},
                {4, 0, -120, -110}, {5, 0, -90, -70},   {4, 2, -40, -90},   {5, 2, 10, -60},    {3, 0, 40, -120},
                {0, 0, 60, -230},   {1, 2, 120, -250},  {4, 0, 150, -80},   {5, 0, 210, -51},   {3, 2, 240, -140},
                {4, 2, 270, -95},   {0, 2, 300, -220}};
    // Slot, drawRegion transform, x and y, as in the table above. Rows are painted in list order,
    // so a later row covers an earlier one where they overlap.
    PosObj18 = {{0, 0, -127, -165}, {2, 0, 20, -115},  {4, 0, 25, -80},   {2, 2, 260, -135}, {1, 0, -212, -195},
                {3, 0, -180, -120}, {5, 0, -150, -40}, {1, 2, -90, -170}, {3, 2, -60, -90},  {5, 2, -20, 0},
                {0, 2, 60, -180},   {4, 2, 90, -60},   {1, 0, 130, -150}, {3, 0, 170, -100}, {5, 0, 200, -20},
                {0, 0, 230, -190},  {4, 0, 262, -70}};
    PosObj19 = {{5, 0, -30, -12},   {0, 0, 30, -10},   {5, 2, 52, -195},  {3, 2, 52, -160},  {1, 0, -180, -205},
                {2, 0, -150, -150}, {4, 0, -120, -90}, {3, 0, -90, -40},  {1, 2, -60, -170}, {2, 2, 90, -120},
                {4, 2, 120, -70},   {0, 2, 150, -30},  {1, 0, 170, -180}, {2, 0, 185, -100}, {3, 0, 200, -50}};
    PosObj21 = {{20, -42, 1, 0}, {-24, -79, 0, 1}, {-14, -167, 3, 1}, {26, -178, 2, 0}, {16, -115, 1, 1}};
    // This table and the next two put the slot last: x, y, slot. paintThreeLayerDecor reads them
    // for the nearest, middle and farthest layer in turn.
    PosObj22 = {{120, 10, 3}, {250, -5, 4}, {380, 3, 3}, {500, -10, 3}, {630, 5, 4}, {750, 8, 3}, {900, 0, 4}};
    PosObj23 = {{60, 5, 5}, {190, 0, 6}, {320, -5, 5}, {450, 3, 6}};
    PosObj24 = {{30, 0, 8}, {110, -5, 7}, {200, 5, 7}, {300, 3, 8}};
    PosObj25 = {{0, 2, 52, -160},  {0, 0, 72, -85},   {1, 0, -106, -100}, {0, 0, -180, -160},
                {1, 0, 200, -120}, {0, 0, 180, -205}, {1, 0, -100, -205}};
    // Layouts of the crowd on one 125-wide piece of the stands, as x and height above hBack. A
    // negative height places the figure below hBack.
    posKhanGia[0] = {{73, 16}, {55, 13}, {28, 9}, {49, 3}, {40, 1}, {64, -2}};
    posKhanGia[1] = {{53, 17}, {80, 13}, {57, 4}, {64, 3}, {33, 0}};
    posKhanGia[2] = {{23, 16}, {65, 15}, {48, 7}, {77, -3}};
    posKhanGia[3] = {{77, 5}, {55, 4}, {28, 1}, {43, 0}, {62, -2}};
    // The places, as x offsets, inside each 120-wide stretch of beach that addBeachPeople fills.
    PosObj20 = {16, 30, 40, 65, 76, 84, 98, 108};
}

std::string MapBackGround::stem(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// A wrapper that came back without a picture is turned into null, so callers need to test just the
// pointer. setWH runs before the image is handed out because paintDecorRows reads its w and h.
std::shared_ptr<mImage> MapBackGround::loadBg(const std::string& s) {
    auto img = mImage::createImage("/bg/" + s + ".png");
    if (img && !img->image) return nullptr;
    if (img) img->setWH();
    return img;
}

bool MapBackGround::isPlain() { return CanvasDisplay::isLowGraOrWP_PvP() || CanvasDisplay::isOffBg; }

// These types keep their full scenery on plain settings too. setBackGround, paint and paintLast
// all make this same test; if one of them differed, it would work with layers that another had not
// built.
bool MapBackGround::isFullDetail(int type) { return type == 8 || type == 17 || type == 22 || type == 23 || type == 51; }

bool MapBackGround::checkDonotLow() const { return !isFullDetail(typeMap); }

// Out-of-range slots give null, the same as a slot left empty in the table, so one null test
// covers both. The static null lets the method return a reference, which holds only until mImg is
// refilled.
const std::shared_ptr<mImage>& MapBackGround::img(int i) const {
    static const std::shared_ptr<mImage> none;
    return i >= 0 && i < static_cast<int>(mImg.size()) ? mImg[static_cast<size_t>(i)] : none;
}

// ---- set-up ----

namespace {

// One scenery layer: its height step, tile width and parallax divisor.
struct LayerRow {
    // The divisor s sets how far the layer moves on screen: with 1 it moves with the world, with
    // 20 it shifts one pixel for every 20 the camera moves. A negative h starts the layer lower
    // than the nearer one before it.
    int h, w, s;
};

// The scenery of one or more backdrop types: the cloud line's height, the sky strip (none
// when empty) and how far it reaches above the nearest layer, the sky and second colours,
// the layers from the nearest, the pictures by stem (an empty stem leaves its slot empty)
// and the cloud line's lift.
struct SceneryRow {
    std::vector<int> types;
    // Clouds are spread around the line hBack - hLimit + lift, so a negative lift raises them: 74
    // and -15 give hBack - 89.
    int hLimit;
    std::string sky;
    int hSky;
    int color, colorMini;
    std::vector<LayerRow> layers;
    // The position in this list is the slot the paint methods use, so inserting a picture in the
    // middle shifts the ones after it. For types with a sea strip in paintLast, the strip must
    // also stay last.
    std::vector<std::string> images;
    int lift;
};

// The backdrop types' scenery. Rows vary by map or by mode only where sceneryForThisMap says.
const std::vector<SceneryRow>& sceneryRows() {
    // Built on the first call and kept for the rest of the run, which is why findScenery may
    // return a pointer into it.
    static const std::vector<SceneryRow> rows = {
        // types, hLimit, sky, hSky, color, colorMini, layers (height, width, speed), pictures, lift
        {{0},
         100,
         "sky0",
         75,
         0x9DD2FF,
         0x00A9E0,
         {{70, 264, 4}, {-14, 264, 6}, {55, 96, 20}},
         {"b00", "b01", "login1"},
         0},
        {{1, 16}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 2}, {72, 96, 4}}, {"b03", "login1"}, -15},
        {{35}, 74, "sky4", 105, 0x467078, 0x00A9E0, {{24, 96, 2}, {72, 96, 4}}, {"b03", "login1"}, -15},
        {{2, 45}, 80, "sky1", 55, 0x7ECCE7, 0x42A2F7, {{72, 219, 4}, {-5, 209, 12}}, {"b20", "b21", "b22", "b23"}, 0},
        {{3},
         85,
         "sky1",
         75,
         0x7ECCE7,
         0x6EB9DB,
         {{64, 234, 4}, {-23, 32, 8}, {40, 209, 20}},
         {"b10", "b11", "b21"},
         0},
        {{4}, 80, "sky1", 75, 0x7ECCE7, 0x42A2F7, {{72, 219, 4}, {-5, 209, 12}}, {"b20", "b21", "b22"}, 0},
        {{5}, 70, "sky1", 55, 0x7ECCE7, 0x6EB9DB, {{60, 237, 6}, {10, 209, 20}}, {"b50", "b21"}, 0},
        {{6}, 96, "sky0", 35, 0x9DD2FF, 0x8EC3FF, {{96, 96, 20}}, {"login1"}, 0},
        {{7}, 35, "sky2", 80, 0x78DCED, 0x79D5FF, {{35, 168, 16}}, {"b40", "b40_n"}, -40},
        {{26}, 35, "", 80, 0x284655, 0x284655, {{35, 168, 16}}, {"b40", "b40_n"}, -40},
        {{47}, 35, "sky2", 80, 0x78DCED, 0x79D5FF, {{35, 168, 16}}, {"b40", "b40_n", "b23"}, -40},
        {{8}, 96, "sky0", 35, 0x9DD2FF, 0x42A2F7, {{96, 96, 20}}, {"login1", "", "", "b23"}, 0},
        {{9},
         96,
         "sky0",
         105,
         0x9DD2FF,
         0x068FAA,
         {{24, 96, 6}, {24, 24, 12}, {48, 96, 12}},
         {"b03", "sea0", "login1"},
         0},
        {{10}, 74, "", 0, 0x8EC3FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1"}, 0},
        {{11}, 107, "sky3", 45, 0x89C7FA, 0x00A9E0, {{107, 240, 4}}, {"b60", "b60_n"}, -20},
        {{27}, 107, "", 45, 0x364A5E, 0x00A9E0, {{107, 240, 4}}, {"b60", "b60_n"}, -20},
        {{12}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1", "nui1", "nui2"}, 0},
        // clang-format off
        {{13}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}},
         {"b03", "login1", "boatnear", "boatfar"}, 0},
        {{14}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}},
         {"b03", "login1", "nui1", "nui2", "boatnear", "boatfar"}, 0},
        {{24}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}},
         {"b03", "login1", "nui3", "nui4", "boatnear", "boatfar"}, 0},
        {{25}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}},
         {"b03", "login1", "nui5", "nui6", "boatnear", "boatfar"}, 0},
        {{15, 60}, 80, "sky6", 80, 0x78DCED, 0x068FAA, {{57, 125, 1}, {30, 209, 12}}, {"b70", "b21", "b71"}, 0},
        {{41, 61}, 80, "sky6", 80, 0xA2C9ED, 0x068FAA, {{57, 125, 1}, {30, 209, 12}}, {"b73", "", "b74"}, 0},
        {{17}, 110, "sky0", 80, 0x9DD2FF, 0x8EC3FF, {{62, 48, 1}},
         {"b80", "b81", "b82", "b83", "b84", "b85", "boateff", ""}, 0},
        {{18}, 150, "sky4", 70, 0x467078, 0x4B7077, {{63, 247, 1}, {-12, 91, 2}},
         {"b90", "b91", "b92", "b93", "b94", "b95"}, 0},
        {{19}, 95, "sky5", 55, 0x84DDF9, 0x79D5FF, {{52, 168, 8}, {-12, 168, 24}}, {"b100", "b101", "b102", "b103"}, 0},
        {{20}, 120, "sky6", 50, 0xA2C9ED, 0xD2DDE8, {{135, 143, 12}}, {"b110", "b111", "b112", "b113", "b114"}, -20},
        {{21}, 120, "sky6", 110, 0xA2C9ED, 0xD5E5F6, {{43, 124, 1}, {40, 124, 8}}, {"b120", "b121"}, -20},
        {{22}, 120, "sky6", 65, 0xA2C9ED, 0xD2DDE8, {{135, 143, 12}},
         {"b110", "b111", "b112", "b113", "b114", "b115"}, -20},
        {{23}, 95, "sky5", 55, 0x84DDF9, 0x79D5FF, {{52, 168, 8}, {-12, 168, 24}},
         {"b100", "b101", "b102", "b103", "b23"}, 0},
        // clang-format on
        {{28}, 70, "sky7", 40, 0x0091E0, 0x0091E0, {{66, 126, 2}}, {"b131", "b23"}, 0},
        {{29}, 80, "sky8", 70, 0x00B7F4, 0xFFFDAD, {{0, 240, 2}, {20, 190, 8}}, {"b132", "b133"}, -20},
        {{30, 32}, 80, "sky8", 70, 0x00B7F4, 0xFFFDAD, {{0, 240, 4}, {20, 190, 12}}, {"b132", "b133", "b135"}, -20},
        {{31}, 70, "sky7", 75, 0x0091E0, 0xFFFCB0, {{20, 126, 2}, {20, 190, 8}}, {"b131", "b133"}, 0},
        {{33}, 80, "", 0, 0xBCB8D1, 0xBCB8D1, {{20, 82, 1}, {10, 45, 1}}, {"b140", "b141"}, -20},
        {{36}, 80, "sky9", 75, 0x97DFFC, 0x97DFFC, {{70, 168, 4}, {-47, 72, 3}}, {"b151", "b150"}, -5},
        {{37},
         80,
         "",
         75,
         0xF2FAFA,
         0x97DFFC,
         {{70, 168, 4}},
         {"b160", "b161", "b162", "b163", "b164", "b165", "b151"},
         -5},
        {{38}, 80, "", 75, 0xF2FAFA, 0x97DFFC, {{0, 168, 2}}, {"b160", "b161", "b162", "b163", "b164", "b165"}, -5},
        {{39},
         80,
         "",
         75,
         0xF2FAFA,
         0x97DFFC,
         {{0, 168, 4}},
         {"b160", "b161", "b162", "b163", "b164", "b165", "b170", "b171", "b151", "b172"},
         -5},
        {{40}, 96, "sky0", 35, 0x9DD2FF, 0x42A2F7, {{96, 96, 20}}, {"login1", "b23", "b72"}, 0},
        {{42}, 70, "sky7", 75, 0x0091E0, 0xFFFCB0, {{20, 126, 2}, {20, 190, 8}}, {"b131", "b133", "b72"}, 0},
        // clang-format off
        {{43, 62}, 70, "", 75, 0x555E3E, 0x555E3E, {{15, 211, 1}, {15, 211, 3}, {15, 211, 12}},
         {"b180", "b181", "b182", "b183", "b184", "b185", "b186", "b187", "b188"}, 0},
        {{44}, 100, "sky9", 130, 0x97DFFC, 0x97DFFC, {{24, 168, 2}, {20, 212, 5}, {40, 250, 8}},
         {"b190", "b191", "b192", "b170", "b171", "b172"}, 0},
        // clang-format on
        {{46}, 80, "", 75, 0xF2FAFA, 0x97DFFC, {{0, 168, 4}}, {"b163", "b164"}, 0},
        {{51}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1", "b23"}, 0},
        {{53},
         85,
         "sky1",
         65,
         0x7ECCE7,
         0x6EB9DB,
         {{64, 234, 4}, {-30, 32, 8}, {40, 209, 20}},
         {"b10", "b11", "b21", "b23"},
         0},
        {{55}, 70, "sky1", 55, 0x7ECCE7, 0x6EB9DB, {{60, 237, 6}, {10, 209, 20}}, {"b50", "b21", "b23"}, 0},
        // Colours, layers and picture by map: see sceneryForThisMap.
        {{63}, 80, "", 0, 0x000000, 0x000000, {}, {}, -20},
    };
    return rows;
}

// Null means the type has no row, and setType then falls back to the default scenery. The first
// row that lists the type wins, so a type listed twice would never reach its second row.
const SceneryRow* findScenery(int type) {
    for (const SceneryRow& row : sceneryRows())
        for (int t : row.types)
            if (t == type) return &row;
    return nullptr;
}

// The row as this map and this mode show it.
SceneryRow sceneryForThisMap(const SceneryRow& row, int type) {
    // Works on a copy, since the table is shared by all maps and a change made for one of them
    // would stay for the next.
    SceneryRow out = row;
    const int id = LoadMap::idMap;
    switch (type) {
        case 22:
            // Plain mode keeps type 22 (full detail) but without its sky strip.
            if (MapBackGround::isPlain()) {
                out.sky.clear();
                out.color = 0xD2DDE8;
            }
            break;
        case 23:
            if (MotherCanvas::lowGraphic || CanvasDisplay::isOffBg) out.sky.clear();
            break;
        case 33:
            // The dark halls of maps 167 to 176.
            if (id >= 167 && id <= 176) out.color = out.colorMini = 0x0C131B;
            break;
        case 63: {
            // The first map id that matches gives both colours; an id outside 195 to 198 gets
            // black.
            out.color = out.colorMini = id == 195   ? 0xBA7AAA
                                        : id == 196 ? 0xC1AE9C
                                        : id == 197 ? 0xE7EFBD
                                        : id == 198 ? 0x414365
                                                    : 0x000000;
            // The picture is named by the map id less two, written as a whole number.
            const std::string s = MapBackGround::stem("b", id - 2);
            if (id == 197) {
                // Map 197 shows one picture in two layers. Their heights add up in setLayerTops,
                // so the tops lie 95 and 235 above hBack.
                out.layers = {{95, 99, 1}, {140, 99, 1}};
                out.images = {s, s};
            } else {
                out.layers = {{60, id == 198 ? 124 : 25, 1}};
                out.images = {s};
            }
            break;
        }
        default: break;
    }
    return out;
}

}  // namespace

// Call it when a map opens, with h as the distance of the ground line from the map's bottom. The
// per-map lists and offsets are cleared first, because the steps below fill in just what the new
// type needs.
void MapBackGround::setBackGround(int8_t type, int16_t h) {
    mVecThunder.clear();
    mVecKhangia.clear();
    isEffKhangia = false;
    bigwhale = nullptr;
    typeMap = type;
    // hBack is the ground line from which layers, decor and clouds are measured. One type measures
    // it from a fixed 700 instead of the map's height.
    hBack = (type == IDBACK_35 ? 700 : LoadMap::maxHMap) - h;
    yeff = 0;
    isNight = false;
    mImgCloudNight.clear();

    // Leaves without touching lastMap, so lastMap keeps naming the last type built with full
    // scenery.
    if (isPlain() && !isFullDetail(type)) {
        setPlainScenery(type, h);
        return;
    }
    // A repeat of the last built type skips the table and the picture loading. The tops and the
    // clouds are still worked out again below, because hBack can differ from map to map.
    if (type != lastMap) {
        yplusCloud = 0;
        if (!setType(type)) {
            // A type without scenery of its own: one layer, no clouds, nothing counted as built.
            mHBegin = {hBack - 96};
            return;
        }
    }
    // Must follow setType, which sets hLimit and yplusCloud. updateCloud uses this height again
    // each time a cloud re-enters.
    valueMyRandom = hBack - hLimit + yplusCloud;
    setLayerTops();
    buildClouds();
    lastMap = type;
}

// One layer at most and no sky strip. An h above 280 counts as 280, so the ground line is never
// placed more than 280 above the map's bottom by this method.
void MapBackGround::setPlainScenery(int type, int h) {
    if (h > 280) hBack = LoadMap::maxHMap - 280;
    color = 0x8EC3FF;
    colorMini = 0x42A2F7;
    // With tile sets 11 and 14 the backdrop is a single colour. The empty lists matter: paintPlain
    // stops after the fill when mHBegin is empty, and paintLayer finds no layer to draw.
    if (LoadMap::idTile == 11 || LoadMap::idTile == 14) {
        color = colorMini = 0xF2FAFA;
        mHImg.clear();
        mWImg.clear();
        mSpeedImg.clear();
        mHBegin.clear();
        mImg.clear();
        return;
    }
    mHImg = {96};
    mWImg = {96};
    mSpeedImg = {8};
    mImg = {loadBg("login1")};
    if (type == 20 || type == 21 || type == 41) {
        mImg = {loadBg("b121")};
        mWImg = {124};
        mHImg = {type == 21 ? 45 : 55};
        mSpeedImg = {1};
        color = colorMini = 0xD5E5F6;
    } else if (type == 18) {
        mImg = {loadBg("login3")};
        isNight = true;
        color = 0x5E7B86;
        colorMini = 0x2570AF;
    }
    // Computed after the type's choice above, since the height may have changed: type 21 starts 45
    // above hBack, the default layer 96.
    mHBegin = {hBack - mHImg[0]};
}

// Each top is hBack less the sum of the heights so far, counted from the nearest layer. Type 0 has
// 70, -14 and 55, so its tops are hBack - 70, hBack - 56 and hBack - 111. It also keeps mHBegin as
// long as mHImg, which the painters rely on when they index both.
void MapBackGround::setLayerTops() {
    mHBegin.assign(mHImg.size(), 0);
    int sum = 0;
    for (size_t i = 0; i < mHImg.size(); ++i) {
        sum += mHImg[i];
        mHBegin[i] = hBack - sum;
    }
}

void MapBackGround::buildClouds() {
    // These types are painted without moving clouds, or low graphics is on; PosCloud is then left
    // as it was.
    if (MotherCanvas::lowGraphic || typeMap == 35 || typeMap == 43 || typeMap == 62) return;
    PosCloud.assign(3, {});
    // Keeps the range handed to random at 1 or more, even while the map width is still zero.
    const int maxW = std::max(1, LoadMap::maxWMap);
    for (int i = 0; i < 3; ++i) {
        // One cloud in each row for every 250 of map width, plus one: a map 1000 wide gets 5 in
        // each of the three rows.
        const int n = LoadMap::maxWMap / 250 + 1;
        for (int k = 0; k < n; ++k) {
            auto p = std::make_shared<Point>();
            // Cloud x is held in hundredths of a pixel so that a cloud can move by less than a
            // pixel per update; paintCloudsWith divides by 100.
            p->x = CRes::random(maxW) * 100;
            p->y = valueMyRandom + kCloudRowOffset[i] + CRes::random_Am_0(10);
            // Integer division gives -60, -12 and -6 for the three rows, or 0.6, 0.12 and 0.06
            // pixels to the left per update.
            p->vx = -60 / (4 * i + 1);
            p->frame = i;
            PosCloud[static_cast<size_t>(i)].push_back(p);
        }
    }
}

// Replaces the sky, colours, layers and pictures with those of the type, then adds its extras.
// Returns false when the table has no row, which tells setBackGround not to record the type as
// built.
bool MapBackGround::setType(int type) {
    PosObj.clear();
    PosObj2.clear();
    const SceneryRow* row = findScenery(type);
    if (!row) {
        setDefaultScenery();
        return false;
    }
    const SceneryRow scenery = sceneryForThisMap(*row, type);
    hLimit = scenery.hLimit;
    imgSky = scenery.sky.empty() ? nullptr : loadBg(scenery.sky);
    hSky = scenery.hSky;
    color = scenery.color;
    colorMini = scenery.colorMini;
    mHImg.clear();
    mWImg.clear();
    mSpeedImg.clear();
    for (const LayerRow& l : scenery.layers) {
        mHImg.push_back(l.h);
        mWImg.push_back(l.w);
        mSpeedImg.push_back(l.s);
    }
    mImg.clear();
    // An empty stem still pushes a null, which keeps the later pictures in the slots the paint
    // code expects.
    for (const std::string& s : scenery.images) mImg.push_back(s.empty() ? nullptr : loadBg(s));
    yplusCloud = scenery.lift;
    addExtras(type);
    return true;
}

void MapBackGround::setDefaultScenery() {
    imgSky = nullptr;
    color = 0x8EC3FF;
    colorMini = 0x42A2F7;
    mHImg = {96};
    mWImg = {96};
    mSpeedImg = {8};
    mImg = {loadBg("login1")};
}

// The decor, animation and sheets a type brings beside its row.
void MapBackGround::addExtras(int type) {
    // Types that share a painter can differ here: 60 and 61 use the arena of 15 and 41 but get no
    // spectators, and paintArena skips the crowd for them as well.
    switch (type) {
        case 0: loadWindmills(); break;
        case 8: setTidePeriods(); break;
        case 12: PosObj = PosObj12; break;
        case 13:
            PosObj = PosObj13;
            if (LoadMap::idMap == 191) loadCanalportWater();
            break;
        case 14:
        case 24:
        case 25: PosObj = PosObj14; break;
        case 15:
        case 41: addSpectators(); break;
        case 17:
            bigwhale = std::make_shared<Point>(140, 0);
            fraImgNew = std::make_shared<FrameImage>(144, 37, 55);
            break;
        case 18:
            isNight = true;
            addCacti();
            break;
        case 20:
        case 22:
            PosObj = PosObj15;
            PosObj2 = PosObj16;
            imgSpec = loadBg("b121");
            break;
        case 40:
            setTidePeriods();
            addBeachPeople();
            break;
        case 42: addBeachPeople(); break;
        default: break;
    }
}

void MapBackGround::loadWindmills() {
    if (fraChong && fraChongNho) return;
    fraChong = std::make_shared<FrameImage>(loadBg("chong"), 50, 50);
    fraChongNho = std::make_shared<FrameImage>(loadBg("chongnho"), 24, 24);
}

void MapBackGround::loadCanalportWater() {
    if (fraCanalport) return;
    auto water = loadBg("canalport");
    // The sheet holds three frames one above the other, so a frame is a third of its height. When
    // the picture is missing or very low, the size falls back to 1 rather than 0.
    const int hw = water && water->image ? mImage::getImageHeight(water->image) / 3 : 1;
    const int ww = water && water->image ? mImage::getImageWidth(water->image) : 1;
    fraCanalport = std::make_shared<FrameImage>(water, ww, std::max(1, hw));
}

void MapBackGround::setTidePeriods() {
    valueTick = CRes::random(5, 10);
    valueEndTurn = CRes::random(12, 21) * 10;
}

void MapBackGround::addSpectators() {
    const int w = sw();
    // paintArena tiles the stands from the view's right edge, so their place in the world depends
    // on the screen width. s moves the crowd by 0 below a width of 320, by 24 below 480 and by 34
    // from there on.
    const int s = w < 320 ? 0 : w < 480 ? 24 : 34;
    const int maxW = LoadMap::maxWMap;
    for (int i = 0; i <= maxW / 125 + 1; ++i) {
        const auto& layout = posKhanGia[static_cast<size_t>(CRes::random(4))];
        for (const auto& [x0, y0] : layout) {
            auto p = std::make_shared<Point>();
            // Counts pieces of 125 leftwards from the map's right end; the loop runs past the last
            // whole piece so that the left end is filled too.
            p->x = maxW - (maxW % 125) + (LoadMap::limitW % 125) + s + x0 - 125 * i;
            p->y = hBack - y0;
            // An even row of the sheet. paintArena adds frame to it, so the two pictures of a
            // figure lie next to each other: dis 6 with frame 1 reads the strip at 7 * 15 = 105.
            p->dis = 2 * CRes::random(6);
            mVecKhangia.push_back(p);
        }
    }
}

// Two rows of plants, each 190 apart and shifted 120 against the other. Their look comes from the
// map id and not from random numbers, so a map shows the same plants on each visit.
void MapBackGround::addCacti() {
    posXuongRong.clear();
    posXuongRong2.clear();
    const int maxW = LoadMap::maxWMap;
    // Enough to reach the right end, and at least two. A map 600 wide gives 630 / 190 + 1 = 4, at
    // x -30, 160, 350 and 540.
    const int n1 = maxW + 30 > 189 ? (maxW + 30) / 190 + 1 : 2;
    for (int i = 0; i < n1; ++i) {
        auto p = std::make_shared<Point>(-30 + 190 * i, 0);
        p->frame = (LoadMap::idMap + i) % 2;
        // Remainder 1 is odd, so a small plant of this row has frame 1. The other row uses
        // remainder 3, so the same index is not small in both rows.
        p->isSmall = (LoadMap::idMap + i) % 4 == 1;
        posXuongRong.push_back(p);
    }
    const int n2 = maxW - 90 > 189 ? (maxW - 90) / 190 + 1 : 2;
    for (int i = 0; i < n2; ++i) {
        auto p = std::make_shared<Point>(90 + 190 * i, 0);
        p->isSmall = (LoadMap::idMap + i) % 4 == 3;
        posXuongRong2.push_back(p);
    }
}

void MapBackGround::addBeachPeople() {
    // One record per place taken; the list grows with the map instead of a fixed 100.
    PosObj.clear();
    for (int c = 0; c <= LoadMap::maxWMap / 120; ++c) {
        for (int16_t o : PosObj20) {
            // Leaves about one place in five empty, so that the 120-wide stretches do not all look
            // alike.
            if (CRes::random(5) == 0) continue;
            const int x = 120 * c + o + CRes::random_Am_0(3);
            // The last value depends on the side: 2 for people in the left half of the map, 0 for
            // those in the right half.
            PosObj.push_back({static_cast<int16_t>(x), static_cast<int16_t>(CRes::random(3)),
                              static_cast<int16_t>(CRes::random(6)), 0, 0,
                              static_cast<int16_t>(x < LoadMap::maxWMap / 2 ? 2 : 0)});
        }
    }
}

// ---- in-game paint ----

void MapBackGround::fillView(mGraphics& g, int rgb) { fill(g, rgb, camX(), camY(), sw(), sh()); }

// Tiles one layer across the view, from right to left. The picture slot is passed separately
// because it need not equal the layer: type 21 uses slot 1 for both of its layers, and type 26
// draws slot 1 over layer 0.
void MapBackGround::paintLayer(mGraphics& g, int i, int y, int imgIndex) {
    if (i < 0 || i >= static_cast<int>(mWImg.size())) return;
    const int w = mWImg[static_cast<size_t>(i)];
    const int s = mSpeedImg[static_cast<size_t>(i)];
    const auto& image = img(imgIndex);
    // A zero width or divisor would divide by zero just below, and a zero width would also keep
    // the loop from ending.
    if (w <= 0 || s == 0 || !image) return;
    const int xCam = camX();
    // With width 96, divisor 4 and the camera at 200 the offset is 50. On a 320-wide screen the
    // tiles then land at screen x 270, 174, 78 and -18, which covers it from edge to edge.
    const int offset = (xCam / s) % w;
    for (int c = offset; c < w + sw(); c += w) g.drawImage(image, xCam + sw() - c, y, 0);
}

void MapBackGround::paintLayersFarToNear(mGraphics& g) {
    // Layer 0 is the nearest, so the count runs down and nearer layers cover farther ones. Layer i
    // is drawn with picture i.
    for (int i = static_cast<int>(mWImg.size()) - 1; i >= 0; --i)
        paintLayer(g, i, mHBegin[static_cast<size_t>(i)] + yeff, i);
}

void MapBackGround::paint(mGraphics& g) {
    // Above the map's top edge there is no scenery, so the colour has to cover the view before
    // anything else is drawn.
    if (camY() < 0) fillView(g, color);
    if (isPlain() && !isFullDetail(typeMap)) {
        paintPlain(g);
        return;
    }
    // paintSkyFill reads the last top and other painters read the first, so nothing below may run
    // on an empty list.
    if (mHBegin.empty()) return;
    paintSkyFill(g);
    // The ice scene paints its own sky.
    if (typeMap != 20) paintSky(g);
    paintScenery(g);
}

void MapBackGround::paintPlain(mGraphics& g) {
    if (camY() + yeff <= hBack) fillView(g, color);
    if (LoadMap::idTile == 11 || LoadMap::idTile == 14 || mHBegin.empty()) return;
    paintLayer(g, 0, mHBegin[0] + yeff, 0);
    fill(g, colorMini, camX(), mHBegin[0] + yeff + 96, sw(), 40);
}

void MapBackGround::paintSkyFill(mGraphics& g) {
    const int xCam = camX(), yCam = camY(), W = sw();
    const int last = mHBegin.back();
    const int t = typeMap;
    // Once the view's top is below the top of the farthest layer, no open sky is left to fill.
    // Type 20 fills the view itself in paintIce.
    if (yCam - yeff >= last || t == 20) return;
    if (t == 8 || t == 40) {
        fill(g, color, xCam, yCam - hEff, W, last + yeff - (yCam - hEff));
    } else {
        // Reaches past the shaken view so that a shake shows no gap.
        const int x0 = xCam - GameScreen::dx, y0 = yCam - GameScreen::dy;
        fill(g, color, x0, y0, xCam + W - x0, last + yeff + 10 - y0);
    }
}

// What each type draws after the sky, back to front: a table, one case list per line.
// clang-format off
void MapBackGround::paintScenery(mGraphics& g) {
    const int t = typeMap;
    switch (t) {
        case 0:
            paintWindmillHills(g);
            paintCloud(g);
            break;
        // These need no more than their layers and the clouds over them; type 63 goes without
        // clouds.
        case 1: case 3: case 5: case 6: case 10: case 35: case 36: case 51: case 53: case 55: case 63:
            paintLayersFarToNear(g);
            if (t != 63) paintCloud(g);
            break;
        case 2: case 4: case 45: paintCoast(g); break;
        case 7: case 26: case 47:
            paintCloud(g);
            paintLayer(g, 0, layerY(0) - 18, 0);
            // Type 26's night overlay.
            if (t == 26) paintLayer(g, 0, layerY(0) - 18, 1);
            break;
        // The layer is raised by hEff, the same amount by which paintLast's water grows. For type
        // 8 the clouds are raised with it in paintCloud.
        case 8: case 40:
            paintLayer(g, 0, layerY(0) - hEff, 0);
            paintCloud(g);
            if (t == 40) paintBeachPeople(g, false);
            break;
        case 9: paintSeaBay(g); break;
        case 11: case 27:
            paintLayer(g, 0, layerY(0), 0);
            if (t == 27) paintLayer(g, 0, layerY(0), 1);
            paintCloud(g);
            break;
        case 12: case 13: case 14: case 24: case 25: paintHillsWithDecor(g); break;
        case 15: case 60: case 41: case 61: paintArena(g); break;
        case 16:
            fillView(g, color);
            paintCloud(g);
            break;
        case 17:
            paintWhale(g);
            paintLayer(g, 0, mHBegin[0], 0);
            paintCloud(g);
            break;
        case 18:
            paintCactus(g);
            paintCloudNight(g);
            break;
        case 19: case 23: paintFarIslands(g); break;
        case 20: case 22: paintIce(g); break;
        case 21: paintSnowField(g); break;
        case 28:
            paintLayer(g, 0, layerY(0), 0);
            paintCloud(g);
            break;
        case 29: case 31: case 42:
            fill(g, colorMini, camX(), mHBegin[0] + (t == 29 ? 20 : 10), sw(), 100);
            paintLayersFarToNear(g);
            paintCloud(g);
            break;
        case 30: case 32: paintTwinRocks(g); break;
        case 33:
            // Nothing more in the dark halls of maps 167 to 176.
            if (LoadMap::idMap >= 167 && LoadMap::idMap <= 176) break;
            paintLayersFarToNear(g);
            break;
        case 37: case 38: case 39: case 46: paintSnowSlopes(g); break;
        case 43: paintThreeLayerDecor(g); break;
        case 44:
            // The slots repeat the order used by type 39 in paintSnowSlopes, but point to where
            // type 44's own picture list keeps the same three pictures. Drawn first, so the layers
            // cover its foot.
            paintTower(g, camX() - camX() / 12 + 180, 5, 3, 4);
            paintLayersFarToNear(g);
            paintCloud(g);
            break;
        case 62:
            paintShrinePassage(g);
            paintCloud(g);
            break;
        default: break;
    }
}
// clang-format on

void MapBackGround::paintWindmillHills(mGraphics& g) {
    // Repeats paintLayer's tiling because each tile also carries a windmill at a fixed place on
    // the hill. Drawing the sails inside the loop lets the nearer hills cover those of the farther
    // ones.
    const int xCam = camX(), W = sw();
    for (int i = static_cast<int>(mWImg.size()) - 1; i >= 0; --i) {
        const int w = mWImg[static_cast<size_t>(i)];
        const int s = mSpeedImg[static_cast<size_t>(i)];
        const int offset = (xCam / s) % w;
        for (int c = offset; c < w + W; c += w) {
            const int tx = xCam + W - c;
            if (img(i)) g.drawImage(img(i), tx, layerY(i), 0);
            if (i == 1 && fraChongNho)
                fraChongNho->drawFrame(CanvasDisplay::gameTickChia4 % frameCount(fraChongNho), tx + 243, layerY(1) + 4,
                                       0, 3, g);
            if (i == 0 && fraChong)
                fraChong->drawFrame((MotherCanvas::gameTick / 3) % frameCount(fraChong), tx + 187, layerY(0) + 7, 0, 3,
                                    g);
        }
    }
}

void MapBackGround::paintCoast(mGraphics& g) {
    const int xCam = camX();
    paintCloud(g);
    paintLayer(g, 1, layerY(1), 1);
    // Slot 2 stands between the two layers and moves at a sixteenth of the camera's speed. Type 45
    // has the same pictures but leaves this one out.
    if (typeMap != 45 && img(2)) g.drawImage(img(2), xCam - xCam / 16 + 120, hBack + yeff - 112, 0);
    paintLayer(g, 0, layerY(0), 0);
}

void MapBackGround::paintSeaBay(mGraphics& g) {
    const int xCam = camX(), W = sw();
    paintCloud(g);
    paintLayer(g, 2, layerY(2), 2);
    // Layer 1 is open sea in two frames, toggling every 8 ticks.
    if (mWImg.size() > 1 && img(1)) {
        const int w = mWImg[1], s = mSpeedImg[1];
        const int offset = (xCam / s) % w;
        for (int c = offset; c < w + W; c += w)
            g.drawRegion(img(1), 0, 24 * ((MotherCanvas::gameTick / 8) % 2), 24, 24, 0,
                         static_cast<float>(xCam + W - c), static_cast<float>(layerY(1)), 0);
    }
    paintLayer(g, 0, layerY(0), 0);
}

void MapBackGround::paintHillsWithDecor(mGraphics& g) {
    const int xCam = camX(), W = sw();
    paintLayersFarToNear(g);
    paintCloud(g);
    for (const auto& r : PosObj) {
        // The table is shared by several types, so a row whose slot is empty or missing is
        // skipped.
        if (r.size() < 3 || !img(r[0])) continue;
        // Divides by the speed of the farthest layer, so the decor keeps step with that layer as
        // the camera moves.
        g.drawImage(img(r[0]), xCam + r[1] - xCam / mSpeedImg.back(), hBack + yeff + r[2] - 48, 33);
    }
    if (typeMap == 13 && LoadMap::idMap == 191 && fraCanalport)
        fraCanalport->drawFrame((MotherCanvas::gameTick / 3) % frameCount(fraCanalport), xCam + W / 2 - xCam / 4,
                                yeff + 45, 0, 3, g);
}

void MapBackGround::paintArena(mGraphics& g) {
    const int xCam = camX(), W = sw();
    const int t = typeMap;
    if (t == 15 || t == 60) paintLayer(g, 1, layerY(1), 1);
    // The stands are tiled from the map's right end.
    const int rest = LoadMap::maxWMap % 125;
    if (img(0)) {
        const int offset = (xCam / mSpeedImg[0]) % mWImg[0];
        for (int c = offset; c < 125 + W + rest; c += 125) g.drawImage(img(0), xCam + W + rest - c, layerY(0), 0);
    }
    if (t == 15 || t == 41) {
        if (img(2))
            for (const auto& p : mVecKhangia)
                if (p->x > xCam - 25 && p->x < xCam + W + 25)
                    g.drawRegion(img(2), 0, (p->frame + p->dis) * 15, 25, 15, 0, static_cast<float>(p->x),
                                 static_cast<float>(p->y), 33);
    }
    paintCloud(g);
}

void MapBackGround::paintFarIslands(mGraphics& g) {
    const int xCam = camX();
    // Type 19 does not get here on plain settings but type 23 does; it then shows just its two
    // layers, without islands or clouds.
    const bool plain = isPlain();
    if (!plain) paintCloud(g);
    paintLayer(g, 1, layerY(1), 1);
    if (!plain) {
        const int X = xCam - xCam / 12;
        if (img(3)) g.drawImage(img(3), X + 180, hBack + yeff - 70, 0);
        if (img(2)) g.drawImage(img(2), X + 60, hBack + yeff - 90, 0);
    }
    paintLayer(g, 0, layerY(0), 0);
}

void MapBackGround::paintIce(mGraphics& g) {
    const int xCam = camX(), W = sw();
    const bool plain = isPlain();
    // Covers everything paint has drawn so far, so the sky strip has to be drawn after it, for
    // type 22 a second time.
    fillView(g, color);
    paintSky(g);
    fill(g, colorMini, xCam, mHBegin[0] + 30, W, 100);
    if (!plain) {
        for (const auto& r : PosObj)
            if (r.size() >= 3 && img(r[0]))
                g.drawImage(img(r[0]), xCam - xCam / 24 + r[1] + 80, hBack + yeff - r[2] - 100, 0);
        paintLayer(g, 0, layerY(0), 0);
        for (const auto& r : PosObj2)
            if (r.size() >= 3 && img(4)) g.drawImage(img(4), xCam - xCam / 12 + r[1], hBack + yeff - r[2] - 45, 0);
    }
    // The ice strip is fixed to the world.
    if (imgSpec) {
        const int m = xCam % 124;
        for (int k = 0; m + 124 * k < W + 124; ++k) g.drawImage(imgSpec, xCam + W - m - 124 * k, mHBegin[0] + 80, 0);
    }
    if (!plain) paintCloud(g);
}

void MapBackGround::paintSnowField(mGraphics& g) {
    const int xCam = camX(), W = sw();
    // As in paintIce, the fill wipes what came before and the sky follows it. Slot 0 is a single
    // object between the layers, and both layers use slot 1.
    fillView(g, color);
    paintSky(g);
    if (mWImg.size() > 1) fill(g, colorMini, xCam, mHBegin[1] + yeff + 4, W, 100);
    paintLayer(g, 1, layerY(1), 1);
    if (img(0)) g.drawImage(img(0), xCam - xCam / 8 + 200, hBack + yeff - 35, 33);
    paintLayer(g, 0, layerY(0), 1);
    paintCloud(g);
}

void MapBackGround::paintTwinRocks(mGraphics& g) {
    const int xCam = camX();
    // Type 30 puts the rock in front of layer 0 and moves it at that layer's speed, a quarter of
    // the camera's. Type 32 puts it behind that layer, at an eighth.
    const bool near = typeMap == 30;
    fill(g, colorMini, xCam, mHBegin[0] + 10, sw(), 100);
    paintLayer(g, 1, layerY(1), 1);
    if (near) paintLayer(g, 0, layerY(0), 0);
    const int X = near ? xCam - xCam / 4 : xCam - xCam / 8;
    const int y = hBack + yeff - (near ? 75 : 85);
    // The rock and its mirrored half.
    if (img(2)) {
        g.drawImage(img(2), X + 160, y, 0);
        // The picture is 92 wide, so the mirrored half begins at 160 + 92 = 252 and meets the
        // first without a gap.
        g.drawRegion(img(2), 0, 0, 92, 125, mGraphics::TRANS_MIRROR, static_cast<float>(X + 252), static_cast<float>(y),
                     0);
    }
    if (!near) paintLayer(g, 0, layerY(0), 0);
    paintCloud(g);
}

void MapBackGround::paintSnowSlopes(mGraphics& g) {
    const int xCam = camX();
    const int t = typeMap;
    fillView(g, color);
    if (t == 39) {
        const int X = xCam - xCam / 8 + 180;
        paintTower(g, X, 9, 6, 7);
        paintDecorRows(g, PosObj19, X, yeff + hBack + 30);
        paintLayer(g, 0, layerY(0), 8);
    } else if (t == 46) {
        paintDecorRows(g, PosObj25, xCam - xCam / 4 + 180, yeff + hBack + 30);
    } else {
        // The layer is painted after the rows and hides their lower parts. Slots 6 here and 8
        // above both hold the picture b151, which sits at a different place in each type's list.
        paintDecorRows(g, t == 37 ? PosObj17 : PosObj18, xCam - xCam / 8 + 120, yeff + hBack);
        if (t == 37) paintLayer(g, 0, layerY(0), 6);
    }
    paintCloud(g);
}

void MapBackGround::paintDecorRows(mGraphics& g, const Rows& rows, int X, int Y) {
    for (const auto& r : rows)
        if (r.size() >= 4 && img(r[0]))
            g.drawRegion(img(r[0]), 0, 0, img(r[0])->w, img(r[0])->h, r[1], static_cast<float>(X + r[2]),
                         static_cast<float>(Y + r[3]), 3);
}

void MapBackGround::paintThreeLayerDecor(mGraphics& g) {
    const int xCam = camX(), W = sw();
    fillView(g, color);
    // Rows (x, y, picture) on a layer, at that parallax or fixed to the world; only near the view.
    const auto decor = [&](const Rows& rows, int parallax, int layer, bool world) {
        if (layer >= static_cast<int>(mHBegin.size())) return;
        for (const auto& r : rows) {
            if (r.size() < 3 || !img(r[2])) continue;
            // Decor on a layer must use that layer's divisor or it slides over the ground; 3 and
            // 12 below repeat the table's values. With the camera at 300, x 190 and divisor 3 it
            // is drawn at 390, or 90 on screen.
            const int x = world ? r[0] : xCam + r[0] - (parallax ? xCam / parallax : 0);
            if (x < xCam - 120 || x > xCam + W + 120) continue;
            g.drawImage(img(r[2]), x, yeff + mHBegin[static_cast<size_t>(layer)] + r[1] + 40, 33);
        }
    };
    // Each layer is followed by its own decor, so the next nearer layer covers the foot of it.
    paintLayer(g, 2, layerY(2), 2);
    decor(PosObj24, 12, 2, false);
    paintLayer(g, 1, layerY(1), 1);
    decor(PosObj23, 3, 1, false);
    paintLayer(g, 0, layerY(0), 0);
    // Layer 0 has divisor 1 and moves with the world, so its decor uses plain map positions.
    decor(PosObj22, 0, 0, true);
    paintCloud(g);
}

void MapBackGround::paintSky(mGraphics& g) {
    const int xCam = camX(), W = sw();
    if (imgSky && !mHBegin.empty())
        for (int k = 0; k * 20 < W; ++k) g.drawImage(imgSky, xCam + k * 20, mHBegin[0] - hSky, 0);
    // Whitens the view while the counter is between 0 and 6; the gap at 4 makes the flash flicker.
    if (tickRanThunder >= 0 && tickRanThunder <= 6 && tickRanThunder != 4) fillView(g, 0xF7F9FB);
    if (imgThunder && !mHBegin.empty()) {
        for (const auto& p : mVecThunder) {
            if (p->f <= p->fRe) continue;
            // The bolt grows downwards as f passes fRe: a difference of 1 shows 20 rows, 2 shows
            // 47, 4 shows 74, and from 6 on it stays at 101.
            const int height = std::min(101, ((p->f - p->fRe) / 2) * 27 + 20);
            g.drawRegion(imgThunder, 0, 0, 41, height, p->dis, static_cast<float>(p->x),
                         static_cast<float>(p->y + mHBegin[0] - hSky - 20), 0);
        }
    }
}

// Thunder weather decides first, then the login scene, then the backdrop type, then the tile set.
// The index is added to the stem, so "cloud1" leads to cloud10, cloud11 and cloud12.
void MapBackGround::loadImgCloud(bool islogin) {
    if (isPlain()) return;
    std::string prefix = "cloud";
    const auto& weather = GameScreen::effMap;
    if (weather && weather->type == Effect_Map::RAIN_THUNDER) {
        prefix = "cloud1";
    } else if (islogin) {
        prefix = "cloud";
    } else if ((typeMap >= 28 && typeMap <= 31) || typeMap == 42) {
        prefix = "cloud2";
    } else if (LoadMap::idTile == 11 || LoadMap::idTile == 14) {
        prefix = "cloud3";
    }
    mImgCloud.clear();
    // Pushes an entry even when a picture fails to load. The list is then no longer empty, so
    // paintCloud does not try to load again on every frame.
    for (int i = 0; i < 3; ++i) mImgCloud.push_back(loadBg(stem(prefix, i)));
}

void MapBackGround::loadImageCloudNight() {
    mImgCloudNight.clear();
    for (int i = 0; i < 3; ++i) mImgCloudNight.push_back(loadBg(stem("cloud1", i)));
}

void MapBackGround::paintCloudsWith(mGraphics& g, const std::vector<std::shared_ptr<mImage>>& imgs, int a) {
    // Without layers there is no far layer whose speed the clouds could follow, and back() needs
    // an entry.
    if (mSpeedImg.empty()) return;
    const int xCam = camX();
    const int s = mSpeedImg.back();
    for (const auto& row : PosCloud)
        for (const auto& p : row) {
            if (p->frame < 0 || p->frame >= static_cast<int>(imgs.size())) continue;
            const auto& c = imgs[static_cast<size_t>(p->frame)];
            // Clouds drift with the farthest layer. At camera 200 with divisor 20, an x of 15000
            // gives 200 + 150 - 10 = 340, which is 140 on screen.
            if (c) g.drawImage(c, xCam + p->x / 100 - xCam / s, a + p->y + yeff, 6);
        }
}

void MapBackGround::paintCloud(mGraphics& g) {
    // Loads on first use, so the clouds appear one frame later.
    if (mImgCloud.empty()) {
        loadImgCloud(false);
        return;
    }
    paintCloudsWith(g, mImgCloud, typeMap == 8 ? -hEff : 0);
}

void MapBackGround::paintCloudNight(mGraphics& g) {
    // setBackGround empties this list, so the pictures are loaded on the first frame after it.
    if (mImgCloudNight.empty()) {
        loadImageCloudNight();
        return;
    }
    paintCloudsWith(g, mImgCloudNight, typeMap == 8 || typeMap == 40 ? -hEff : 0);
}

void MapBackGround::updateCloud() {
    if (isPlain() || PosCloud.empty()) return;
    for (size_t row = 0; row < PosCloud.size(); ++row)
        for (const auto& p : PosCloud[row]) {
            p->x += p->vx;
            // Past about 81 pixels left of the map the cloud is sent back to the right end, at a
            // new height in its own row. Height, speed and frame follow the same formulas as in
            // buildClouds.
            if (p->x < -8099) {
                const int r = static_cast<int>(row);
                p->x = (CRes::random_Am_0(125) + LoadMap::mapW * LoadMap::wTile) * 100;
                p->y = valueMyRandom + CRes::random_Am_0(10) + kCloudRowOffset[std::min(r, 2)];
                p->vx = -60 / (4 * r + 1);
                p->frame = r;
            }
        }
}

// Draws the water at the map's bottom edge and, for type 42, the beach people. It does nothing on
// plain settings, except for the full-detail types.
void MapBackGround::paintLast(mGraphics& g) {
    const int t = typeMap;
    if (isPlain() && !isFullDetail(t)) return;
    const int yCam = camY();
    if (t == 8 || t == 40) {
        if (yCam > LoadMap::limitH - 40) paintTideStrip(g);
        return;
    }
    if (t == 42) {
        paintBeachPeople(g, true);
        return;
    }
    int depth = 0, band = 0;
    switch (t) {
        case 2:
        case 22:
        case 23:
        case 28:
        case 47:
        case 51:
        case 53:
        case 55:
            depth = 18;
            band = 6;
            break;
        case 45:
            depth = 22;
            band = 10;
            break;
        default: return;
    }
    // The strip is near the map's bottom, so it is skipped until the camera comes within 25 of its
    // lowest position.
    if (yCam <= LoadMap::limitH - 25 || mImg.empty()) return;
    // The band goes first so that the waves are drawn over it. It reaches from the raised water
    // line to the map's end.
    fill(g, colorMini, camX(), LoadMap::maxHMap - band - hEff, sw(), hEff + band);
    paintSeaLast(g, mImg.back(), 64, 12, depth);
}

// Draws two rows of waves from a sheet with four frames, one above the other. Neighbouring tiles
// show successive frames, which makes the wave seem to travel along the row.
void MapBackGround::paintSeaLast(mGraphics& g, const std::shared_ptr<mImage>& image, int w, int h, int hbegin) {
    if (!image || w <= 0) return;
    const int xCam = camX(), W = sw();
    const int y = LoadMap::maxHMap - hbegin - hEff;
    const int m = xCam % w;
    for (int k = 0; m + w * k < w + W; ++k)
        g.drawRegion(image, 0, h * ((CanvasDisplay::gameTickChia4 + k) % 4), w, h, 0,
                     static_cast<float>(xCam + W - m - w * k), static_cast<float>(y), 0);
    // The second row is 10 lower, 12 further right and two frames ahead, half a cycle. The shift
    // could leave up to 12 pixels open at the left edge, so the loop runs one tile further than
    // the first.
    for (int k = 0; m + w * k < 2 * w + W; ++k)
        g.drawRegion(image, 0, h * ((CanvasDisplay::gameTickChia4 + k + 2) % 4), w, h, 0,
                     static_cast<float>(xCam + W + 12 - m - w * k), static_cast<float>(y + 10), 0);
}

// ---- weather skies ----

void MapBackGround::setSkySnow() {
    // Maps 69 and 113 keep their own sky. For the others only the strip and the colour change; it
    // has to come after setBackGround, which overwrites both for a new type.
    if (LoadMap::idMap == 69 || LoadMap::idMap == 113) return;
    imgSky = loadBg("sky6");
    color = 0xA2C9ED;
}

void MapBackGround::setSkyDragon() {
    const int t = typeMap;
    // The types listed here and map 113 keep their sky and colour, but still get the bolts and the
    // clouds.
    if (!(t == 1 || t == 16 || t == 18 || t == 33 || t == 35 || t == 63 || LoadMap::idMap == 113)) {
        color = 0x77A0C2;
        imgSky = loadBg("sky10");
    }
    const int W = sw();
    // One bolt for each 150 of screen width plus one, up to three: a width of 240 gives 2, a width
    // of 320 gives 3.
    const int n = std::min(W / 150, 2) + 1;
    // A repeated dragon sky tops the bolts up instead of piling more on.
    for (int i = 0; i < n && static_cast<int>(mVecThunder.size()) < MAX_THUNDER; ++i) {
        auto p = std::make_shared<Point>();
        p->x = CRes::random(0, W);
        p->y = -CRes::random(40);
        // 0 or 2, handed to drawRegion as the transform, so the bolts do not all look the same.
        p->dis = 2 * CRes::random(2);
        p->fRe = CRes::random(100, 200);
        // Starts below fRe, so a new bolt stays hidden until f has passed its own waiting time;
        // the random values keep the bolts from striking together.
        p->f = CRes::random(100);
        mVecThunder.push_back(p);
    }
    if (!imgThunder) imgThunder = loadBg("thunder");
    loadImgCloud(false);
    tickRanThunder = 10;
}

void MapBackGround::setDark() {
    color = 0x283541;
    imgSky = loadBg("sky11");
    // Three null entries, not an empty list: paintCloud would answer an empty list by loading the
    // usual clouds. Without a weather effect the entries stay null and no clouds are drawn from
    // this list.
    mImgCloud.assign(3, nullptr);
    if (GameScreen::effMap)
        for (int i = 0; i < 3; ++i) mImgCloud[static_cast<size_t>(i)] = loadBg(stem("cloud1", i));
}

// Static state: every field back to its start value.
void MapBackGround::resetStatics() {
    fraChong = {};
    fraChongNho = {};
    fraCanalport = {};
    tickRanThunder = 10;
    vxGotoShrine = 0;
}

CORVESSA_STATIC_RESET(MapBackGround);
