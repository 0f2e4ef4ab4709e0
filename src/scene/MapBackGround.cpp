#include "scene/MapBackGround.h"

#include <algorithm>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"

std::shared_ptr<FrameImage> MapBackGround::fraChong;
std::shared_ptr<FrameImage> MapBackGround::fraChongNho;
std::shared_ptr<FrameImage> MapBackGround::fraWatercity;
int MapBackGround::tickRanThunder = 10;
int MapBackGround::vxGotoGod = 0;

namespace {

int camX() { return MainScreen::cameraMain ? MainScreen::cameraMain->xCam : 0; }
int camY() { return MainScreen::cameraMain ? MainScreen::cameraMain->yCam : 0; }
int sw() { return MotherCanvas::w; }
int sh() { return MotherCanvas::h; }

// Cloud row offsets above the cloud line.
constexpr int kCloudRowOffset[3] = {-60, -25, 0};

void fill(mGraphics& g, int rgb, int x, int y, int w, int h) {
    g.setColor(rgb);
    g.fillRect(x, y, w, h);
}

int frameCount(const std::shared_ptr<FrameImage>& f) { return f ? std::max(1, f->nFrame) : 1; }

}  // namespace

MapBackGround::MapBackGround() {
    PosObj12 = {{2, 100, 0}, {3, 160, 0}, {3, 280, 0}};
    PosObj13 = {{2, 40, 10}, {3, 80, 3}, {3, 180, 1}, {2, 300, 14}};
    PosObj14 = {{3, 80, 0}, {2, 140, 0}, {2, 260, 0}, {4, 70, 8}, {5, 20, 1}, {5, 230, 4}, {4, 290, 10}};
    PosObj15 = {{1, 0, 47}, {2, 26, 56}, {3, 62, 75}, {2, 110, 56}, {1, 144, 47}};
    PosObj16 = {{0, 10, 47},  {0, 45, 50},  {0, 105, 54}, {0, 120, 57}, {0, 180, 52}, {0, 210, 48}, {0, 230, 47},
                {0, 280, 50}, {0, 310, 52}, {0, 30, 32},  {0, 140, 27}, {0, 205, 30}, {0, 270, 33}};
    // Snowy slopes: pines and rocks around a clearing, nearest at the bottom.
    PosObj17 = {{2, 0, -50, -180},  {2, 0, 280, -210},  {2, 2, 200, -200},  {2, 2, 105, -175}, {3, 2, 170, -125},
                {0, 0, -339, -260}, {1, 0, -300, -230}, {0, 2, -250, -240}, {1, 2, -200, -190}, {3, 0, -150, -150},
                {4, 0, -120, -110}, {5, 0, -90, -70},   {4, 2, -40, -90},   {5, 2, 10, -60},    {3, 0, 40, -120},
                {0, 0, 60, -230},   {1, 2, 120, -250},  {4, 0, 150, -80},   {5, 0, 210, -51},   {3, 2, 240, -140},
                {4, 2, 270, -95},   {0, 2, 300, -220}};
    PosObj18 = {{0, 0, -127, -165}, {2, 0, 20, -115}, {4, 0, 25, -80},  {2, 2, 260, -135}, {1, 0, -212, -195},
                {3, 0, -180, -120}, {5, 0, -150, -40}, {1, 2, -90, -170}, {3, 2, -60, -90},  {5, 2, -20, 0},
                {0, 2, 60, -180},   {4, 2, 90, -60},   {1, 0, 130, -150}, {3, 0, 170, -100}, {5, 0, 200, -20},
                {0, 0, 230, -190},  {4, 0, 262, -70}};
    PosObj19 = {{5, 0, -30, -12},  {0, 0, 30, -10},   {5, 2, 52, -195}, {3, 2, 52, -160}, {1, 0, -180, -205},
                {2, 0, -150, -150}, {4, 0, -120, -90}, {3, 0, -90, -40},  {1, 2, -60, -170}, {2, 2, 90, -120},
                {4, 2, 120, -70},   {0, 2, 150, -30},  {1, 0, 170, -180}, {2, 0, 185, -100}, {3, 0, 200, -50}};
    PosObj21 = {{20, -42, 1, 0}, {-24, -79, 0, 1}, {-14, -167, 3, 1}, {26, -178, 2, 0}, {16, -115, 1, 1}};
    PosObj22 = {{120, 10, 3}, {250, -5, 4}, {380, 3, 3}, {500, -10, 3}, {630, 5, 4}, {750, 8, 3}, {900, 0, 4}};
    PosObj23 = {{60, 5, 5}, {190, 0, 6}, {320, -5, 5}, {450, 3, 6}};
    PosObj24 = {{30, 0, 8}, {110, -5, 7}, {200, 5, 7}, {300, 3, 8}};
    PosObj25 = {{0, 2, 52, -160},  {0, 0, 72, -85},   {1, 0, -106, -100}, {0, 0, -180, -160},
                {1, 0, 200, -120}, {0, 0, 180, -205}, {1, 0, -100, -205}};
    posKhanGia[0] = {{73, 16}, {55, 13}, {28, 9}, {49, 3}, {40, 1}, {64, -2}};
    posKhanGia[1] = {{53, 17}, {80, 13}, {57, 4}, {64, 3}, {33, 0}};
    posKhanGia[2] = {{23, 16}, {65, 15}, {48, 7}, {77, -3}};
    posKhanGia[3] = {{77, 5}, {55, 4}, {28, 1}, {43, 0}, {62, -2}};
    PosObj20 = {16, 30, 40, 65, 76, 84, 98, 108};
}

std::string MapBackGround::stem(const std::string& prefix, int n) { return prefix + std::to_string(n); }

std::shared_ptr<mImage> MapBackGround::loadBg(const std::string& s) {
    auto img = mImage::createImage("/bg/" + s + ".png");
    if (img && !img->image) return nullptr;
    if (img) img->setWH();
    return img;
}

bool MapBackGround::isPlain() { return GameCanvas::isLowGraOrWP_PvP() || GameCanvas::isOffBg; }

bool MapBackGround::isFullDetail(int type) {
    return type == 8 || type == 17 || type == 22 || type == 23 || type == 51;
}

bool MapBackGround::checkDonotLow() const { return !isFullDetail(typeMap); }

const std::shared_ptr<mImage>& MapBackGround::img(int i) const {
    static const std::shared_ptr<mImage> none;
    return i >= 0 && i < static_cast<int>(mImg.size()) ? mImg[static_cast<size_t>(i)] : none;
}

// ---- set-up ----

void MapBackGround::setBackGround(int8_t type, int16_t h) {
    mVecThunder.clear();
    mVecKhangia.clear();
    isEffKhangia = false;
    bigwhale = nullptr;
    typeMap = type;
    hBack = (type == IDBACK_35 ? 700 : LoadMap::maxHMap) - h;
    yeff = 0;
    isNight = false;
    mImgCloudNight.clear();

    if (isPlain() && !isFullDetail(type)) {
        if (h > 280) hBack = LoadMap::maxHMap - 280;
        color = 0x8EC3FF;
        colorMini = 0x42A2F7;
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
        mHBegin = {hBack - mHImg[0]};
        return;
    }
    if (type != lastMap) {
        yplusCloud = 0;
        if (!setType(type)) {
            // A type without scenery of its own: one layer, no clouds, nothing counted as built.
            mHBegin = {hBack - 96};
            return;
        }
    }
    valueMyRandom = hBack - hLimit + yplusCloud;
    mHBegin.assign(mHImg.size(), 0);
    int sum = 0;
    for (size_t i = 0; i < mHImg.size(); ++i) {
        sum += mHImg[i];
        mHBegin[i] = hBack - sum;
    }
    buildClouds();
    lastMap = type;
}

void MapBackGround::buildClouds() {
    if (GameCanvas::lowGraphic || typeMap == 35 || typeMap == 43 || typeMap == 62) return;
    PosCloud.assign(3, {});
    const int maxW = std::max(1, LoadMap::maxWMap);
    for (int i = 0; i < 3; ++i) {
        const int n = LoadMap::maxWMap / 250 + 1;
        for (int k = 0; k < n; ++k) {
            auto p = std::make_shared<Point>();
            p->x = CRes::random(maxW) * 100;
            p->y = valueMyRandom + kCloudRowOffset[i] + CRes::random_Am_0(10);
            p->vx = -60 / (4 * i + 1);
            p->frame = i;
            PosCloud[static_cast<size_t>(i)].push_back(p);
        }
    }
}

bool MapBackGround::setType(int type) {
    struct L {
        int h, w, s;
    };
    auto row = [&](int limit, const char* sky, int skyH, int c, int cm, std::initializer_list<L> layers,
                   std::initializer_list<const char*> images, int lift) {
        hLimit = limit;
        imgSky = sky ? loadBg(sky) : nullptr;
        hSky = skyH;
        color = c;
        colorMini = cm;
        mHImg.clear();
        mWImg.clear();
        mSpeedImg.clear();
        for (const L& l : layers) {
            mHImg.push_back(l.h);
            mWImg.push_back(l.w);
            mSpeedImg.push_back(l.s);
        }
        mImg.clear();
        for (const char* s : images) mImg.push_back(s && *s ? loadBg(s) : nullptr);
        yplusCloud = lift;
    };
    PosObj.clear();
    PosObj2.clear();
    const bool plain = isPlain();
    switch (type) {
        case 0:
            row(100, "sky0", 75, 0x9DD2FF, 0x00A9E0, {{70, 264, 4}, {-14, 264, 6}, {55, 96, 20}}, {"b00", "b01", "login1"}, 0);
            if (!fraChong || !fraChongNho) {
                fraChong = std::make_shared<FrameImage>(loadBg("chong"), 50, 50);
                fraChongNho = std::make_shared<FrameImage>(loadBg("chongnho"), 24, 24);
            }
            break;
        case 1:
        case 16: row(74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 2}, {72, 96, 4}}, {"b03", "login1"}, -15); break;
        case 35: row(74, "sky4", 105, 0x467078, 0x00A9E0, {{24, 96, 2}, {72, 96, 4}}, {"b03", "login1"}, -15); break;
        case 2:
        case 45: row(80, "sky1", 55, 0x7ECCE7, 0x42A2F7, {{72, 219, 4}, {-5, 209, 12}}, {"b20", "b21", "b22", "b23"}, 0); break;
        case 3: row(85, "sky1", 75, 0x7ECCE7, 0x6EB9DB, {{64, 234, 4}, {-23, 32, 8}, {40, 209, 20}}, {"b10", "b11", "b21"}, 0); break;
        case 4: row(80, "sky1", 75, 0x7ECCE7, 0x42A2F7, {{72, 219, 4}, {-5, 209, 12}}, {"b20", "b21", "b22"}, 0); break;
        case 5: row(70, "sky1", 55, 0x7ECCE7, 0x6EB9DB, {{60, 237, 6}, {10, 209, 20}}, {"b50", "b21"}, 0); break;
        case 6: row(96, "sky0", 35, 0x9DD2FF, 0x8EC3FF, {{96, 96, 20}}, {"login1"}, 0); break;
        case 7: row(35, "sky2", 80, 0x78DCED, 0x79D5FF, {{35, 168, 16}}, {"b40", "b40_n"}, -40); break;
        case 26: row(35, nullptr, 80, 0x284655, 0x284655, {{35, 168, 16}}, {"b40", "b40_n"}, -40); break;
        case 47: row(35, "sky2", 80, 0x78DCED, 0x79D5FF, {{35, 168, 16}}, {"b40", "b40_n", "b23"}, -40); break;
        case 8:
            row(96, "sky0", 35, 0x9DD2FF, 0x42A2F7, {{96, 96, 20}}, {"login1", "", "", "b23"}, 0);
            valueTick = CRes::random(5, 10);
            valueEndTurn = CRes::random(12, 21) * 10;
            break;
        case 9: row(96, "sky0", 105, 0x9DD2FF, 0x068FAA, {{24, 96, 6}, {24, 24, 12}, {48, 96, 12}}, {"b03", "sea0", "login1"}, 0); break;
        case 10: row(74, nullptr, 0, 0x8EC3FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1"}, 0); break;
        case 11: row(107, "sky3", 45, 0x89C7FA, 0x00A9E0, {{107, 240, 4}}, {"b60", "b60_n"}, -20); break;
        case 27: row(107, nullptr, 45, 0x364A5E, 0x00A9E0, {{107, 240, 4}}, {"b60", "b60_n"}, -20); break;
        case 12:
            row(74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1", "nui1", "nui2"}, 0);
            PosObj = PosObj12;
            break;
        case 13:
            row(74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1", "boatnear", "boatfar"}, 0);
            PosObj = PosObj13;
            if (LoadMap::idMap == 191 && !fraWatercity) {
                auto water = loadBg("watercity");
                const int hw = water && water->image ? mImage::getImageHeight(water->image) / 3 : 1;
                const int ww = water && water->image ? mImage::getImageWidth(water->image) : 1;
                fraWatercity = std::make_shared<FrameImage>(water, ww, std::max(1, hw));
            }
            break;
        case 14:
        case 24:
        case 25: {
            const char* a = type == 14 ? "nui1" : type == 24 ? "nui3" : "nui5";
            const char* b = type == 14 ? "nui2" : type == 24 ? "nui4" : "nui6";
            row(74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1", a, b, "boatnear", "boatfar"}, 0);
            PosObj = PosObj14;
            break;
        }
        case 15:
        case 60: row(80, "sky6", 80, 0x78DCED, 0x068FAA, {{57, 125, 1}, {30, 209, 12}}, {"b70", "b21", "b71"}, 0); break;
        case 41:
        case 61: row(80, "sky6", 80, 0xA2C9ED, 0x068FAA, {{57, 125, 1}, {30, 209, 12}}, {"b73", "", "b74"}, 0); break;
        case 17:
            row(110, "sky0", 80, 0x9DD2FF, 0x8EC3FF, {{62, 48, 1}}, {"b80", "b81", "b82", "b83", "b84", "b85", "boateff", ""}, 0);
            break;
        case 18:
            row(150, "sky4", 70, 0x467078, 0x4B7077, {{63, 247, 1}, {-12, 91, 2}}, {"b90", "b91", "b92", "b93", "b94", "b95"}, 0);
            break;
        case 19: row(95, "sky5", 55, 0x84DDF9, 0x79D5FF, {{52, 168, 8}, {-12, 168, 24}}, {"b100", "b101", "b102", "b103"}, 0); break;
        case 20:
            row(120, "sky6", 50, 0xA2C9ED, 0xD2DDE8, {{135, 143, 12}}, {"b110", "b111", "b112", "b113", "b114"}, -20);
            break;
        case 21: row(120, "sky6", 110, 0xA2C9ED, 0xD5E5F6, {{43, 124, 1}, {40, 124, 8}}, {"b120", "b121"}, -20); break;
        case 22:
            row(120, plain ? nullptr : "sky6", 65, plain ? 0xD2DDE8 : 0xA2C9ED, 0xD2DDE8, {{135, 143, 12}},
                {"b110", "b111", "b112", "b113", "b114", "b115"}, -20);
            break;
        case 23:
            row(95, (GameCanvas::lowGraphic || GameCanvas::isOffBg) ? nullptr : "sky5", 55, 0x84DDF9, 0x79D5FF,
                {{52, 168, 8}, {-12, 168, 24}}, {"b100", "b101", "b102", "b103", "b23"}, 0);
            break;
        case 28: row(70, "sky7", 40, 0x0091E0, 0x0091E0, {{66, 126, 2}}, {"b131", "b23"}, 0); break;
        case 29: row(80, "sky8", 70, 0x00B7F4, 0xFFFDAD, {{0, 240, 2}, {20, 190, 8}}, {"b132", "b133"}, -20); break;
        case 30:
        case 32: row(80, "sky8", 70, 0x00B7F4, 0xFFFDAD, {{0, 240, 4}, {20, 190, 12}}, {"b132", "b133", "b135"}, -20); break;
        case 31: row(70, "sky7", 75, 0x0091E0, 0xFFFCB0, {{20, 126, 2}, {20, 190, 8}}, {"b131", "b133"}, 0); break;
        case 33: {
            const bool dark = LoadMap::idMap >= 167 && LoadMap::idMap <= 176;
            const int c = dark ? 0x0C131B : 0xBCB8D1;
            row(80, nullptr, 0, c, c, {{20, 82, 1}, {10, 45, 1}}, {"b140", "b141"}, -20);
            break;
        }
        case 36: row(80, "sky9", 75, 0x97DFFC, 0x97DFFC, {{70, 168, 4}, {-47, 72, 3}}, {"b151", "b150"}, -5); break;
        case 37:
            row(80, nullptr, 75, 0xF2FAFA, 0x97DFFC, {{70, 168, 4}}, {"b160", "b161", "b162", "b163", "b164", "b165", "b151"}, -5);
            break;
        case 38: row(80, nullptr, 75, 0xF2FAFA, 0x97DFFC, {{0, 168, 2}}, {"b160", "b161", "b162", "b163", "b164", "b165"}, -5); break;
        case 39:
            row(80, nullptr, 75, 0xF2FAFA, 0x97DFFC, {{0, 168, 4}},
                {"b160", "b161", "b162", "b163", "b164", "b165", "b170", "b171", "b151", "b172"}, -5);
            break;
        case 40:
        case 42: {
            if (type == 40) {
                row(96, "sky0", 35, 0x9DD2FF, 0x42A2F7, {{96, 96, 20}}, {"login1", "b23", "b72"}, 0);
                valueTick = CRes::random(5, 10);
                valueEndTurn = CRes::random(12, 21) * 10;
            } else {
                row(70, "sky7", 75, 0x0091E0, 0xFFFCB0, {{20, 126, 2}, {20, 190, 8}}, {"b131", "b133", "b72"}, 0);
            }
            // One record per place taken; the list grows with the map instead of a fixed 100.
            PosObj.clear();
            for (int c = 0; c <= LoadMap::maxWMap / 120; ++c) {
                for (int16_t o : PosObj20) {
                    if (CRes::random(5) == 0) continue;
                    const int x = 120 * c + o + CRes::random_Am_0(3);
                    PosObj.push_back({static_cast<int16_t>(x), static_cast<int16_t>(CRes::random(3)),
                                      static_cast<int16_t>(CRes::random(6)), 0, 0,
                                      static_cast<int16_t>(x < LoadMap::maxWMap / 2 ? 2 : 0)});
                }
            }
            break;
        }
        case 43:
        case 62:
            row(70, nullptr, 75, 0x555E3E, 0x555E3E, {{15, 211, 1}, {15, 211, 3}, {15, 211, 12}},
                {"b180", "b181", "b182", "b183", "b184", "b185", "b186", "b187", "b188"}, 0);
            break;
        case 44:
            row(100, "sky9", 130, 0x97DFFC, 0x97DFFC, {{24, 168, 2}, {20, 212, 5}, {40, 250, 8}},
                {"b190", "b191", "b192", "b170", "b171", "b172"}, 0);
            break;
        case 46: row(80, nullptr, 75, 0xF2FAFA, 0x97DFFC, {{0, 168, 4}}, {"b163", "b164"}, 0); break;
        case 51: row(74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1", "b23"}, 0); break;
        case 53: row(85, "sky1", 65, 0x7ECCE7, 0x6EB9DB, {{64, 234, 4}, {-30, 32, 8}, {40, 209, 20}}, {"b10", "b11", "b21", "b23"}, 0); break;
        case 55: row(70, "sky1", 55, 0x7ECCE7, 0x6EB9DB, {{60, 237, 6}, {10, 209, 20}}, {"b50", "b21", "b23"}, 0); break;
        case 63: {
            const int id = LoadMap::idMap;
            const int c = id == 195 ? 0xBA7AAA : id == 196 ? 0xC1AE9C : id == 197 ? 0xE7EFBD : id == 198 ? 0x414365 : 0x000000;
            // The picture is named by the map id less two, written as a whole number.
            const std::string s = stem("b", id - 2);
            if (id == 197) {
                row(80, nullptr, 0, c, c, {{95, 99, 1}, {140, 99, 1}}, {}, -20);
                mImg = {loadBg(s), loadBg(s)};
            } else {
                row(80, nullptr, 0, c, c, {{60, id == 198 ? 124 : 25, 1}}, {}, -20);
                mImg = {loadBg(s)};
            }
            break;
        }
        default:
            imgSky = nullptr;
            color = 0x8EC3FF;
            colorMini = 0x42A2F7;
            mHImg = {96};
            mWImg = {96};
            mSpeedImg = {8};
            mImg = {loadBg("login1")};
            return false;
    }
    if (type == 15 || type == 41) {
        const int w = sw();
        const int s = w < 320 ? 0 : w < 480 ? 24 : 34;
        const int maxW = LoadMap::maxWMap;
        for (int i = 0; i <= maxW / 125 + 1; ++i) {
            const auto& layout = posKhanGia[static_cast<size_t>(CRes::random(4))];
            for (const auto& [x0, y0] : layout) {
                auto p = std::make_shared<Point>();
                p->x = maxW - (maxW % 125) + (LoadMap::limitW % 125) + s + x0 - 125 * i;
                p->y = hBack - y0;
                p->dis = 2 * CRes::random(6);
                mVecKhangia.push_back(p);
            }
        }
    }
    if (type == 17) {
        bigwhale = std::make_shared<Point>(140, 0);
        fraImgNew = std::make_shared<FrameImage>(144, 37, 55);
    }
    if (type == 18) {
        isNight = true;
        posXuongRong.clear();
        posXuongRong2.clear();
        const int maxW = LoadMap::maxWMap;
        const int n1 = maxW + 30 > 189 ? (maxW + 30) / 190 + 1 : 2;
        for (int i = 0; i < n1; ++i) {
            auto p = std::make_shared<Point>(-30 + 190 * i, 0);
            p->frame = (LoadMap::idMap + i) % 2;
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
    if (type == 20 || type == 22) {
        PosObj = PosObj15;
        PosObj2 = PosObj16;
        imgSpec = loadBg("b121");
    }
    return true;
}

// ---- in-game paint ----

void MapBackGround::fillView(mGraphics& g, int rgb) { fill(g, rgb, camX(), camY(), sw(), sh()); }

void MapBackGround::paintLayer(mGraphics& g, int i, int y, int imgIndex) {
    if (i < 0 || i >= static_cast<int>(mWImg.size())) return;
    const int w = mWImg[static_cast<size_t>(i)];
    const int s = mSpeedImg[static_cast<size_t>(i)];
    const auto& image = img(imgIndex);
    if (w <= 0 || s == 0 || !image) return;
    const int xCam = camX();
    const int offset = (xCam / s) % w;
    for (int c = offset; c < w + sw(); c += w) g.drawImage(image, xCam + sw() - c, y, 0);
}

void MapBackGround::paintLayersFarToNear(mGraphics& g) {
    for (int i = static_cast<int>(mWImg.size()) - 1; i >= 0; --i)
        paintLayer(g, i, mHBegin[static_cast<size_t>(i)] + yeff, i);
}

void MapBackGround::paint(mGraphics& g) {
    const int xCam = camX(), yCam = camY();
    const int W = sw();
    if (yCam < 0) fillView(g, color);
    if (isPlain() && !isFullDetail(typeMap)) {
        if (yCam + yeff <= hBack) fillView(g, color);
        if (LoadMap::idTile == 11 || LoadMap::idTile == 14 || mHBegin.empty()) return;
        paintLayer(g, 0, mHBegin[0] + yeff, 0);
        fill(g, colorMini, xCam, mHBegin[0] + yeff + 96, W, 40);
        return;
    }
    if (mHBegin.empty()) return;
    const int last = mHBegin.back();
    const auto layerY = [&](int i) { return mHBegin[static_cast<size_t>(i)] + yeff; };
    const int t = typeMap;
    if (t == 8 || t == 40) {
        if (yCam - yeff < last) fill(g, color, xCam, yCam - hEff, W, last + yeff - (yCam - hEff));
    } else if (t != 20) {
        if (yCam - yeff < last) {
            const int x0 = xCam - GameScreen::dx, y0 = yCam - GameScreen::dy;
            fill(g, color, x0, y0, xCam + W - x0, last + yeff + 10 - y0);
        }
    }
    if (t != 20) paintSky(g);
    const int nLayers = static_cast<int>(mWImg.size());
    switch (t) {
        case 0:
            for (int i = nLayers - 1; i >= 0; --i) {
                const int w = mWImg[static_cast<size_t>(i)];
                const int s = mSpeedImg[static_cast<size_t>(i)];
                const int offset = (xCam / s) % w;
                for (int c = offset; c < w + W; c += w) {
                    const int tx = xCam + W - c;
                    if (img(i)) g.drawImage(img(i), tx, layerY(i), 0);
                    if (i == 1 && fraChongNho)
                        fraChongNho->drawFrame(GameCanvas::gameTickChia4 % frameCount(fraChongNho), tx + 243,
                                               layerY(1) + 4, 0, 3, g);
                    if (i == 0 && fraChong)
                        fraChong->drawFrame((GameCanvas::gameTick / 3) % frameCount(fraChong), tx + 187, layerY(0) + 7,
                                            0, 3, g);
                }
            }
            paintCloud(g);
            break;
        case 1: case 3: case 5: case 6: case 10: case 35: case 36: case 51: case 53: case 55:
            paintLayersFarToNear(g);
            paintCloud(g);
            break;
        case 2: case 4: case 45:
            paintCloud(g);
            paintLayer(g, 1, layerY(1), 1);
            if (t != 45 && img(2)) g.drawImage(img(2), xCam - xCam / 16 + 120, hBack + yeff - 112, 0);
            paintLayer(g, 0, layerY(0), 0);
            break;
        case 7: case 26: case 47:
            paintCloud(g);
            paintLayer(g, 0, layerY(0) - 18, 0);
            if (t == 26) paintLayer(g, 0, layerY(0) - 18, 1);
            break;
        case 8:
            paintLayer(g, 0, layerY(0) - hEff, 0);
            paintCloud(g);
            break;
        case 9:
            paintCloud(g);
            paintLayer(g, 2, layerY(2), 2);
            if (nLayers > 1 && img(1)) {
                const int w = mWImg[1], s = mSpeedImg[1];
                const int offset = (xCam / s) % w;
                for (int c = offset; c < w + W; c += w)
                    g.drawRegion(img(1), 0, 24 * ((GameCanvas::gameTick / 8) % 2), 24, 24, 0,
                                 static_cast<float>(xCam + W - c), static_cast<float>(layerY(1)), 0);
            }
            paintLayer(g, 0, layerY(0), 0);
            break;
        case 11: case 27:
            paintLayer(g, 0, layerY(0), 0);
            if (t == 27) paintLayer(g, 0, layerY(0), 1);
            paintCloud(g);
            break;
        case 12: case 13: case 14: case 24: case 25:
            paintLayersFarToNear(g);
            paintCloud(g);
            for (const auto& r : PosObj) {
                if (r.size() < 3 || !img(r[0])) continue;
                g.drawImage(img(r[0]), xCam + r[1] - xCam / mSpeedImg.back(), hBack + yeff + r[2] - 48, 33);
            }
            if (t == 13 && LoadMap::idMap == 191 && fraWatercity)
                fraWatercity->drawFrame((GameCanvas::gameTick / 3) % frameCount(fraWatercity), xCam + W / 2 - xCam / 4,
                                        yeff + 45, 0, 3, g);
            break;
        case 15: case 60: case 41: case 61: {
            if (t == 15 || t == 60) paintLayer(g, 1, layerY(1), 1);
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
            break;
        }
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
        case 19: case 23: {
            const bool plain = isPlain();
            if (!plain) paintCloud(g);
            paintLayer(g, 1, layerY(1), 1);
            if (!plain) {
                const int X = xCam - xCam / 12;
                if (img(3)) g.drawImage(img(3), X + 180, hBack + yeff - 70, 0);
                if (img(2)) g.drawImage(img(2), X + 60, hBack + yeff - 90, 0);
            }
            paintLayer(g, 0, layerY(0), 0);
            break;
        }
        case 20: case 22: {
            const bool plain = isPlain();
            fillView(g, color);
            paintSky(g);
            fill(g, colorMini, xCam, mHBegin[0] + 30, W, 100);
            if (!plain) {
                for (const auto& r : PosObj)
                    if (r.size() >= 3 && img(r[0])) g.drawImage(img(r[0]), xCam - xCam / 24 + r[1] + 80, hBack + yeff - r[2] - 100, 0);
                paintLayer(g, 0, layerY(0), 0);
                for (const auto& r : PosObj2)
                    if (r.size() >= 3 && img(4)) g.drawImage(img(4), xCam - xCam / 12 + r[1], hBack + yeff - r[2] - 45, 0);
            }
            if (imgSpec) {
                const int m = xCam % 124;
                for (int k = 0; m + 124 * k < W + 124; ++k) g.drawImage(imgSpec, xCam + W - m - 124 * k, mHBegin[0] + 80, 0);
            }
            if (!plain) paintCloud(g);
            break;
        }
        case 21:
            fillView(g, color);
            paintSky(g);
            if (nLayers > 1) fill(g, colorMini, xCam, mHBegin[1] + yeff + 4, W, 100);
            paintLayer(g, 1, layerY(1), 1);
            if (img(0)) g.drawImage(img(0), xCam - xCam / 8 + 200, hBack + yeff - 35, 33);
            paintLayer(g, 0, layerY(0), 1);
            paintCloud(g);
            break;
        case 28:
            paintLayer(g, 0, layerY(0), 0);
            paintCloud(g);
            break;
        case 29:
            fill(g, colorMini, xCam, mHBegin[0] + 20, W, 100);
            paintLayer(g, 1, layerY(1), 1);
            paintLayer(g, 0, layerY(0), 0);
            paintCloud(g);
            break;
        case 30: case 32: {
            fill(g, colorMini, xCam, mHBegin[0] + 10, W, 100);
            paintLayer(g, 1, layerY(1), 1);
            if (t == 30) paintLayer(g, 0, layerY(0), 0);
            const int X = t == 30 ? xCam - xCam / 4 : xCam - xCam / 8;
            const int y = hBack + yeff - (t == 30 ? 75 : 85);
            if (img(2)) {
                g.drawImage(img(2), X + 160, y, 0);
                g.drawRegion(img(2), 0, 0, 92, 125, mGraphics::TRANS_MIRROR, static_cast<float>(X + 252), static_cast<float>(y), 0);
            }
            if (t == 32) paintLayer(g, 0, layerY(0), 0);
            paintCloud(g);
            break;
        }
        case 31: case 42:
            fill(g, colorMini, xCam, mHBegin[0] + 10, W, 100);
            paintLayersFarToNear(g);
            paintCloud(g);
            break;
        case 33:
            if (LoadMap::idMap >= 167 && LoadMap::idMap <= 176) break;
            paintLayer(g, 1, layerY(1), 1);
            paintLayer(g, 0, layerY(0), 0);
            break;
        case 37: case 38: {
            fillView(g, color);
            const Rows& rows = t == 37 ? PosObj17 : PosObj18;
            for (const auto& r : rows)
                if (r.size() >= 4 && img(r[0]))
                    g.drawRegion(img(r[0]), 0, 0, img(r[0])->w, img(r[0])->h, r[1], static_cast<float>(xCam + r[2] - xCam / 8 + 120),
                                 static_cast<float>(yeff + hBack + r[3]), 3);
            if (t == 37) paintLayer(g, 0, layerY(0), 6);
            paintCloud(g);
            break;
        }
        case 39: {
            fillView(g, color);
            const int X = xCam - xCam / 8 + 180;
            paintTower(g, X, 9, 6, 7);
            for (const auto& r : PosObj19)
                if (r.size() >= 4 && img(r[0]))
                    g.drawRegion(img(r[0]), 0, 0, img(r[0])->w, img(r[0])->h, r[1], static_cast<float>(X + r[2]),
                                 static_cast<float>(yeff + hBack + r[3] + 30), 3);
            paintLayer(g, 0, layerY(0), 8);
            paintCloud(g);
            break;
        }
        case 40:
            paintLayer(g, 0, layerY(0) - hEff, 0);
            paintCloud(g);
            paintBeachPeople(g, false);
            break;
        case 43: {
            fillView(g, color);
            const auto decor = [&](const Rows& rows, int parallax, int layer, bool world) {
                if (layer >= static_cast<int>(mHBegin.size())) return;
                for (const auto& r : rows) {
                    if (r.size() < 3 || !img(r[2])) continue;
                    const int x = world ? r[0] : xCam + r[0] - (parallax ? xCam / parallax : 0);
                    if (x < xCam - 120 || x > xCam + W + 120) continue;
                    g.drawImage(img(r[2]), x, yeff + mHBegin[static_cast<size_t>(layer)] + r[1] + 40, 33);
                }
            };
            paintLayer(g, 2, layerY(2), 2);
            decor(PosObj24, 12, 2, false);
            paintLayer(g, 1, layerY(1), 1);
            decor(PosObj23, 3, 1, false);
            paintLayer(g, 0, layerY(0), 0);
            decor(PosObj22, 0, 0, true);
            paintCloud(g);
            break;
        }
        case 44:
            paintTower(g, xCam - xCam / 12 + 180, 5, 3, 4);
            paintLayersFarToNear(g);
            paintCloud(g);
            break;
        case 46:
            fillView(g, color);
            for (const auto& r : PosObj25)
                if (r.size() >= 4 && img(r[0]))
                    g.drawRegion(img(r[0]), 0, 0, img(r[0])->w, img(r[0])->h, r[1], static_cast<float>(xCam + r[2] - xCam / 4 + 180),
                                 static_cast<float>(yeff + hBack + r[3] + 30), 3);
            paintCloud(g);
            break;
        case 62:
            paintGodPassage(g);
            paintCloud(g);
            break;
        case 63:
            paintLayersFarToNear(g);
            break;
        default: break;
    }
}

void MapBackGround::paintTower(mGraphics& g, int X, int frames, int base, int segment) {
    const auto rowsOf = [&](int layer) {
        if (!img(frames)) return;
        for (const auto& r : PosObj21)
            if (r.size() >= 4 && r[3] == layer)
                g.drawRegion(img(frames), 0, r[2] * 18, 18, 18, 0, static_cast<float>(X + r[0]),
                             static_cast<float>(yeff + hBack + r[1]), 3);
    };
    rowsOf(0);
    if (img(base)) g.drawImage(img(base), X, hBack + yeff + 7, 3);
    if (img(segment))
        for (int n = 235; n >= 47; n -= 47) g.drawImage(img(segment), X, hBack + yeff + n - 275, 3);
    rowsOf(1);
}

void MapBackGround::paintWhale(mGraphics& g) {
    const int xCam = camX(), W = sw();
    const int T = mHBegin[0];
    if (xCam <= 219 && img(5)) g.drawImage(img(5), 0, T - 85, 0);
    if (bigwhale) {
        const int f = bigwhale->f;
        if (f >= 20 && f <= 27 && fraImgNew)
            fraImgNew->drawFrame(((f - 20) / 4) % 2, bigwhale->x + 4, T + bigwhale->y + 12, 0, 3, g);
        if (img(4)) g.drawImage(img(4), bigwhale->x, T + bigwhale->y, 0);
        if (f <= 119 && img(6))
            g.drawRegion(img(6), 0, 12 * ((f / 4) % 2), 78, 12, 0, static_cast<float>(bigwhale->x), static_cast<float>(T - 2), 0);
    }
    if (xCam <= 95 && img(1)) g.drawImage(img(1), 0, T - 30, 0);
    for (int off = 0; off < LoadMap::maxWMap - 180; off += 96) {
        const int x = off + 180;
        if (x < xCam - 96 || x > xCam + W) continue;
        const auto& piece = off == 0 ? img(3) : img(2);
        if (piece) g.drawImage(piece, x, T - 30, 0);
    }
}

void MapBackGround::paintCactus(mGraphics& g) {
    const int xCam = camX(), W = sw();
    for (const auto& p : posXuongRong2) {
        if (p->isSmall) continue;
        const int b = xCam / 8 + p->x;
        if (b >= xCam - 145 && b <= xCam + W && img(4)) g.drawImage(img(4), b, yeff + p->y + mHBegin[0] - 55, 0);
    }
    for (const auto& p : posXuongRong) {
        if (p->isSmall) continue;
        const int b = xCam / 6 + p->x;
        if (b >= xCam - 145 && b <= xCam + W && img(2 + p->frame))
            g.drawImage(img(2 + p->frame), b, yeff + p->y + mHBegin[0] - 65, 0);
    }
    paintLayer(g, 1, mHBegin.size() > 1 ? mHBegin[1] + yeff : 0, 1);
    paintLayer(g, 0, mHBegin[0] + yeff, 0);
    if (img(5)) g.drawImage(img(5), xCam + W / 3 - xCam / 16 + 100, mHBegin[0] - 120, 0);
}

void MapBackGround::paintGodPassage(mGraphics& g) {
    const int xCam = camX(), W = sw();
    fillView(g, color);
    xCamOffline -= vxGotoGod;
    const int V = xCamOffline + xCam;
    const Rows* decor[3] = {&PosObj22, &PosObj23, &PosObj24};
    const int div[3] = {1, 3, 12};
    for (int i = std::min<int>(2, static_cast<int>(mWImg.size()) - 1); i >= 0; --i) {
        const int w = mWImg[static_cast<size_t>(i)];
        if (w <= 0) continue;
        for (int c = (V / mSpeedImg[static_cast<size_t>(i)]) % w; c < xCam + W + w; c += w)
            if (c >= -w && img(i)) g.drawImage(img(i), c, mHBegin[static_cast<size_t>(i)] + yeff, 0);
        const Rows& rows = *decor[i];
        int e = V / div[i];
        bool moved = true;
        while (e < xCam + W && moved) {
            moved = false;
            for (const auto& r : rows) {
                if (r.size() < 3) continue;
                e += r[0];
                moved = moved || r[0] > 0;
                if (e >= -30 && img(r[2])) g.drawImage(img(r[2]), e, yeff + mHBegin[static_cast<size_t>(i)] + r[1] + 40, 33);
            }
        }
    }
}

void MapBackGround::paintSky(mGraphics& g) {
    const int xCam = camX(), W = sw();
    if (imgSky && !mHBegin.empty())
        for (int k = 0; k * 20 < W; ++k) g.drawImage(imgSky, xCam + k * 20, mHBegin[0] - hSky, 0);
    if (tickRanThunder >= 0 && tickRanThunder <= 6 && tickRanThunder != 4) fillView(g, 0xF7F9FB);
    if (imgThunder && !mHBegin.empty()) {
        for (const auto& p : mVecThunder) {
            if (p->f <= p->fRe) continue;
            const int height = std::min(101, ((p->f - p->fRe) / 2) * 27 + 20);
            g.drawRegion(imgThunder, 0, 0, 41, height, p->dis, static_cast<float>(p->x),
                         static_cast<float>(p->y + mHBegin[0] - hSky - 20), 0);
        }
    }
}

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
    for (int i = 0; i < 3; ++i) mImgCloud.push_back(loadBg(stem(prefix, i)));
}

void MapBackGround::loadImageCloudNight() {
    mImgCloudNight.clear();
    for (int i = 0; i < 3; ++i) mImgCloudNight.push_back(loadBg(stem("cloud1", i)));
}

void MapBackGround::paintCloudsWith(mGraphics& g, const std::vector<std::shared_ptr<mImage>>& imgs, int a) {
    if (mSpeedImg.empty()) return;
    const int xCam = camX();
    const int s = mSpeedImg.back();
    for (const auto& row : PosCloud)
        for (const auto& p : row) {
            if (p->frame < 0 || p->frame >= static_cast<int>(imgs.size())) continue;
            const auto& c = imgs[static_cast<size_t>(p->frame)];
            if (c) g.drawImage(c, xCam + p->x / 100 - xCam / s, a + p->y + yeff, 6);
        }
}

void MapBackGround::paintCloud(mGraphics& g) {
    if (mImgCloud.empty()) {
        loadImgCloud(false);
        return;
    }
    paintCloudsWith(g, mImgCloud, typeMap == 8 ? -hEff : 0);
}

void MapBackGround::paintCloudNight(mGraphics& g) {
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
            if (p->x < -8099) {
                const int r = static_cast<int>(row);
                p->x = (CRes::random_Am_0(125) + LoadMap::mapW * LoadMap::wTile) * 100;
                p->y = valueMyRandom + CRes::random_Am_0(10) + kCloudRowOffset[std::min(r, 2)];
                p->vx = -60 / (4 * r + 1);
                p->frame = r;
            }
        }
}

void MapBackGround::paintTideStrip(mGraphics& g) {
    const int xCam = camX(), W = sw();
    const int maxH = LoadMap::maxHMap;
    fill(g, colorMini, xCam, maxH - hEff - 20, W, hEff + 20);
    const auto& strip = typeMap == 8 ? img(3) : img(1);
    if (!strip) return;
    const int m = xCam % 64;
    for (int k = 0; m + 64 * k < W + 64; ++k)
        g.drawRegion(strip, 0, 12 * ((GameCanvas::gameTickChia4 + k) % 4), 64, 12, 0, static_cast<float>(xCam + W - m - 64 * k),
                     static_cast<float>(maxH - hEff - 28), 0);
    for (int k = 0; m + 64 * k < W + 128; ++k)
        g.drawRegion(strip, 0, 12 * ((GameCanvas::gameTickChia4 + k + 2) % 4), 64, 12, 0,
                     static_cast<float>(xCam + W + 12 - m - 64 * k), static_cast<float>(maxH - hEff - 12), 0);
}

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
        case 2: case 22: case 23: case 28: case 47: case 51: case 53: case 55: depth = 18; band = 6; break;
        case 45: depth = 22; band = 10; break;
        default: return;
    }
    if (yCam <= LoadMap::limitH - 25 || mImg.empty()) return;
    fill(g, colorMini, camX(), LoadMap::maxHMap - band - hEff, sw(), hEff + band);
    paintSeaLast(g, mImg.back(), 64, 12, depth);
}

void MapBackGround::paintSeaLast(mGraphics& g, const std::shared_ptr<mImage>& image, int w, int h, int hbegin) {
    if (!image || w <= 0) return;
    const int xCam = camX(), W = sw();
    const int y = LoadMap::maxHMap - hbegin - hEff;
    const int m = xCam % w;
    for (int k = 0; m + w * k < w + W; ++k)
        g.drawRegion(image, 0, h * ((GameCanvas::gameTickChia4 + k) % 4), w, h, 0, static_cast<float>(xCam + W - m - w * k),
                     static_cast<float>(y), 0);
    for (int k = 0; m + w * k < 2 * w + W; ++k)
        g.drawRegion(image, 0, h * ((GameCanvas::gameTickChia4 + k + 2) % 4), w, h, 0,
                     static_cast<float>(xCam + W + 12 - m - w * k), static_cast<float>(y + 10), 0);
}

void MapBackGround::paintBeachPeople(mGraphics& g, bool front) {
    const auto& sheet = img(2);
    if (!sheet || mHBegin.empty()) return;
    const int xCam = camX(), W = sw();
    for (const auto& r : PosObj) {
        if (r.size() < 6) break;
        const int x = r[0];
        if (!(x + 12 > xCam - 17 && x + 12 < xCam + W + 17)) continue;
        g.drawRegion(sheet, r[2] * 17, r[3] * 30, 17, 30, r[5], static_cast<float>(front ? x + 12 : x),
                     static_cast<float>(mHBegin[0] + r[1] + (front ? 133 : 73)), 33);
    }
}

// ---- animation ----

void MapBackGround::update() {
    const int xCam = camX(), yCam = camY(), W = sw();
    for (const auto& p : mVecThunder) {
        ++p->f;
        if (p->fRe == p->f + 1) p->x += xCam;
        if (p->f > p->fRe + 10) {
            p->f = 0;
            p->x = CRes::random(0, W);
            p->y = -CRes::random(40);
            p->dis = 2 * CRes::random(2);
            p->fRe = CRes::random(50, 150);
            if (CRes::random(4) == 0) mSound::playSound(Sound_Key::SOUND_EFF_THUNDER, mSound::volumeSound);
        }
    }
    if (!mVecThunder.empty()) {
        ++tickRanThunder;
        if (tickRanThunder > 50 && CRes::random(60) == 0) tickRanThunder = 0;
    }
    const int t = typeMap;
    const bool plain = isPlain();
    switch (t) {
        case 2: case 22: case 23: case 45: case 47: case 51: case 53: case 55: updateSwell(); break;
        case 8: updateTide(); break;
        case 40:
            if (plain) return;
            updateTide();
            updateBeachPeople();
            break;
        case 42:
            if (plain) return;
            updateBeachPeople();
            break;
        case 15: case 41: updateSpectators(); break;
        case 17: updateWhale(); break;
        default: break;
    }
    switch (t) {
        case 15: case 41: case 60: case 61: case 28: case 31: case 33: case 42: case 43: case 63: yeff = 0; break;
        case 20: case 21: case 22:
            yeff = GameCanvas::isLowGraOrWP_PvP() ? 0 : std::max(0, yCam / 6);
            break;
        case 40:
            yeff = plain ? 0 : std::max(0, yCam / 6);
            break;
        case 6: yeff = std::max(0, yCam / 12); break;
        default: yeff = std::max(0, yCam / 6); break;
    }
}

void MapBackGround::updateSwell() {
    if (isEff) {
        if (hEff > 0 && CRes::random(15) == 0) hEff -= 1;
        if (CRes::random(200) == 0) isEff = false;
    } else {
        if (hEff <= 5 && CRes::random(15) == 0) hEff += 1;
        if (CRes::random(200) == 0) isEff = true;
    }
}

void MapBackGround::updateTide() {
    const int tick = GameCanvas::gameTick;
    if (valueTick > 0 && tick % valueTick == 0) {
        if (isEff) {
            if (hEff > 0) --hEff;
        } else if (hEff <= 11) {
            ++hEff;
        }
    }
    if (valueEndTurn > 0 && tick % valueEndTurn == 0) {
        isEff = !isEff;
        valueTick = CRes::random(5, 10);
        valueEndTurn = CRes::random(12, 21) * 10;
    }
}

void MapBackGround::updateBeachPeople() {
    const auto player = GameScreen::player;
    for (auto& r : PosObj) {
        if (r.size() < 6) break;
        if (r[3] == 0) {
            if (CRes::random(32) == 0) {
                r[3] = 1;
                r[4] = 0;
            }
            continue;
        }
        const int was = r[4];
        r[4] = static_cast<int16_t>(was + 1);
        if (was == 3) r[3] = 2;
        if (was == 7) {
            r[3] = 0;
            if (player) r[5] = static_cast<int16_t>(r[0] < player->x ? 2 : 0);
        }
    }
}

void MapBackGround::updateSpectators() {
    const int xCam = camX(), W = sw();
    for (const auto& p : mVecKhangia) {
        if (p->x < xCam - 25 || p->x > xCam + W + 25) continue;
        ++p->f;
        if (p->frame == 1) {
            if (p->f > 15) {
                p->frame = 0;
                p->f = 0;
            }
        } else if (isEffKhangia ? CRes::random(5) != 0 : CRes::random(30) == 0) {
            p->frame = 1;
            p->f = 0;
        }
    }
    if (isEffKhangia) {
        if (CRes::random(2) == 0) isEffKhangia = false;
    } else if (CRes::random(100) == 0) {
        isEffKhangia = true;
    }
}

void MapBackGround::updateWhale() {
    if (!bigwhale) return;
    auto& w = *bigwhale;
    w.x += w.vx;
    w.y += w.vy;
    const int before = w.f;
    if (before == 9) {
        w.vx = -6;
        w.vy = -4;
    } else if (before == 19) {
        w.vx = w.vy = 0;
        LoadMap::timeVibrateScreen = 8;
    }
    ++w.f;
    if (w.f == 100) {
        w.vx = 5;
        w.vy = 3;
    } else if (w.f == 116) {
        w.vx = w.vy = 0;
    }
    if (w.f >= 161 && CRes::random(40) == 0) {
        w.f = 0;
        w.x = 140;
        w.y = 0;
    }
}

// ---- weather skies ----

void MapBackGround::setSkySnow() {
    if (LoadMap::idMap == 69 || LoadMap::idMap == 113) return;
    imgSky = loadBg("sky6");
    color = 0xA2C9ED;
}

void MapBackGround::setSkyDragon() {
    const int t = typeMap;
    if (!(t == 1 || t == 16 || t == 18 || t == 33 || t == 35 || t == 63 || LoadMap::idMap == 113)) {
        color = 0x77A0C2;
        imgSky = loadBg("sky10");
    }
    const int W = sw();
    const int n = std::min(W / 150, 2) + 1;
    // A repeated dragon sky tops the bolts up instead of piling more on.
    for (int i = 0; i < n && static_cast<int>(mVecThunder.size()) < MAX_THUNDER; ++i) {
        auto p = std::make_shared<Point>();
        p->x = CRes::random(0, W);
        p->y = -CRes::random(40);
        p->dis = 2 * CRes::random(2);
        p->fRe = CRes::random(100, 200);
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
    mImgCloud.assign(3, nullptr);
    if (GameScreen::effMap)
        for (int i = 0; i < 3; ++i) mImgCloud[static_cast<size_t>(i)] = loadBg(stem("cloud1", i));
}

// ---- login and loading scenes ----

void MapBackGround::addCloudRows(const int (&base)[3]) {
    const int w = sw(), h = sh();
    for (int i = 0; i < 3; ++i) {
        std::vector<PointPtr> row;
        const int n = CRes::random(1, 3);
        for (int k = 0; k < n; ++k) {
            auto p = std::make_shared<Point>();
            p->x = CRes::random(std::max(1, w)) * 100;
            p->y = h + CRes::random_Am_0(10) + base[i];
            p->vx = -CRes::random(100, 200) / (4 * i + 1);
            p->frame = i;
            row.push_back(p);
        }
        PosCloud.push_back(row);
    }
}

std::vector<MapBackGround::PointPtr> MapBackGround::makeStars(int count, int top) {
    std::vector<PointPtr> row;
    const int w = sw();
    for (int i = 0; i < count; ++i) {
        auto p = std::make_shared<Point>();
        p->x = w / 10 + w * (i % 5) / 5 + CRes::random_Am_0(std::max(1, w / 10));
        p->y = top - CRes::random(std::max(top, 1));
        p->frame = 3 * CRes::random(4);
        p->f = 4;
        if (CRes::random(100) == 0) {
            p->isSmall = true;
            p->f = CRes::random(4);
        }
        row.push_back(p);
    }
    return row;
}

void MapBackGround::setBGLogin() {
    isLogin = true;
    lastMap = -1;
    addObj();
    PosCloud.clear();
    indexBg = 0;
    color = COLOR_LOGIN_SKY;
    const int w = sw(), h = sh();
    if (GameCanvas::Day_Night == GameCanvas::NIGHT) {
        indexBg = 2;
        color = COLOR_LOGIN_NIGHT;
        PosCloud.push_back(makeStars(w / 18, h - 230));
    } else if (h > 230) {
        addCloudRows({-290, -255, -230});
    }
    loadBGLogin();
}

void MapBackGround::addObj() {
    const int w = sw(), h = sh();
    const int D = GameCanvas::Day_Night;
    const auto r = [](int n) { return CRes::random_Am_0(n); };
    mPointObj.clear();
    const auto add = [&](int x, int y, int slot) {
        auto p = std::make_shared<Point>(x, y);
        p->frame = slot;
        mPointObj.push_back(p);
        return p;
    };
    auto ship = add(w + r(20) - 40, h + r(10) - 140, 12);
    if (D == GameCanvas::DAY) ship->vx = -CRes::random(10, 30);
    ship->x2 = ship->x * 100;
    add(20 + r(10), h - 25 + r(10), 4 * D + 6);
    add(180 + r(10), h - 8 + r(10), 4 * D + 6);
    add(100 + r(10), h - 30 + r(10), 4 * D + 5);
    add(w - 25 + r(10), h - 65 + r(10), 4);
    add(20 + r(10), h - 70 + r(5), 7);
    if (w > 300) {
        add(w / 3 + w / 2 + r(10), h - 65 + r(10), 7);
        add(w / 2 - w / 3 + r(10), h - 70 + r(5), 4);
    }
}

void MapBackGround::loadBGLogin() {
    if (!imgBgLogin.empty() && !imgSeaLogin.empty()) return;
    const bool night = GameCanvas::Day_Night == GameCanvas::NIGHT;
    imgBgLogin.assign(11, nullptr);
    const std::vector<int> slots = night ? std::vector<int>{2, 3, 4, 7, 9, 10} : std::vector<int>{0, 1, 4, 5, 6, 7};
    for (int k : slots) imgBgLogin[static_cast<size_t>(k)] = loadBg(stem("login", k));
    imgSeaLogin = {loadBg(night ? "sea3" : "sea0")};
    imgSky = loadBg(night ? "sky4" : "sky0");
}

void MapBackGround::setBGLoading() {
    PosCloud.clear();
    lastMap = -1;
    indexBg = 0;
    color = 0x9DD2FF;
    colorMini = 0x42A2F7;
    const int w = sw(), h = sh();
    const bool night = GameCanvas::Day_Night == GameCanvas::NIGHT;
    if (!night) {
        imgSky = loadBg("sky0");
        if (h > 230) {
            addCloudRows({-270, -220, -180});
        }
    } else {
        imgSky = loadBg("sky4");
        indexBg = 2;
        color = 0x467078;
        colorMini = 0x3377B1;
        PosCloud.push_back(makeStars(w / 14, h - 175));
    }
    mPointObj.clear();
    auto ship = std::make_shared<Point>(w + CRes::random_Am_0(20) - 40, h + CRes::random_Am_0(10) - 90);
    ship->frame = 12;
    if (!night) ship->vx = -CRes::random(10, 30);
    ship->x2 = ship->x * 100;
    mPointObj.push_back(ship);
}

namespace {

void tileAcross(mGraphics& g, const std::shared_ptr<mImage>& img, int step, int y) {
    if (!img || step <= 0) return;
    for (int k = 0; step * k < MotherCanvas::w; ++k) g.drawImage(img, step * k, y, 0);
}

void regionAcross(mGraphics& g, const std::shared_ptr<mImage>& img, int sx, int sy, int w, int h, int step, int y) {
    if (!img || step <= 0) return;
    for (int k = 0; step * k < MotherCanvas::w; ++k)
        g.drawRegion(img, sx, sy, w, h, 0, static_cast<float>(step * k), static_cast<float>(y), 0);
}

const std::shared_ptr<mImage>& slot(const std::vector<std::shared_ptr<mImage>>& v, int i) {
    static const std::shared_ptr<mImage> none;
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : none;
}

}  // namespace

void MapBackGround::paintBgLogin(mGraphics& g) {
    GameCanvas::resetTrans(g);
    const int w = sw(), h = sh();
    fill(g, color, 0, 0, w, h);
    if (imgBgLogin.empty()) {
        loadBGLogin();
        return;
    }
    tileAcross(g, imgSky, 20, h - 275);
    tileAcross(g, slot(imgBgLogin, indexBg + 1), 96, h - 239);
    tileAcross(g, slot(imgBgLogin, indexBg), 48, h - 191);
    regionAcross(g, slot(imgSeaLogin, 0), 0, 24 * ((GameCanvas::gameTick / 8) % 2), 24, 24, 24, h - 191);
    if (GameCanvas::Day_Night == GameCanvas::NIGHT) {
        paintStarLogin(g);
    } else {
        paintCloudLogin(g);
    }
}

void MapBackGround::paintBgLoading(mGraphics& g) {
    const int w = sw(), h = sh();
    fill(g, color, 0, 0, w, h);
    tileAcross(g, imgSky, 20, h - 215);
    if (imgBgLogin.empty() || imgSeaLogin.empty()) {
        loadBGLogin();
        return;
    }
    fill(g, colorMini, 0, h - 140, w, 140);
    regionAcross(g, slot(imgBgLogin, indexBg), 0, 10, 48, 85, 48, h - 101);
    regionAcross(g, slot(imgBgLogin, indexBg + 1), 0, 0, 96, 48, 96, h - 184);
    regionAcross(g, slot(imgSeaLogin, 0), 0, 24 * ((GameCanvas::gameTick / 8) % 2), 24, 20, 24, h - 136);
    if (GameCanvas::Day_Night == GameCanvas::NIGHT) {
        paintStarLogin(g);
    } else {
        paintCloudLogin(g);
    }
}

void MapBackGround::paintCloudLogin(mGraphics& g) {
    if (mImgCloud.empty()) {
        loadImgCloud(true);
        return;
    }
    for (const auto& row : PosCloud)
        for (const auto& p : row) {
            const auto& c = slot(mImgCloud, p->frame);
            if (c) g.drawImage(c, p->x / 100, p->y, 3);
        }
}

void MapBackGround::loadImgStar() { fraStar = std::make_shared<FrameImage>(loadBg("star"), 5, 5); }

void MapBackGround::paintStarLogin(mGraphics& g) {
    if (!fraStar) {
        loadImgStar();
        return;
    }
    for (const auto& row : PosCloud)
        for (const auto& p : row) fraStar->drawFrame(p->frame + p->f / 2, p->x, p->y, 0, 3, g);
}

void MapBackGround::updateCloudLogin() {
    if (isPlain() || PosCloud.empty()) return;
    const bool night = GameCanvas::Day_Night == GameCanvas::NIGHT;
    const int w = sw();
    for (size_t row = 0; row < PosCloud.size(); ++row)
        for (const auto& p : PosCloud[row]) {
            if (night) {
                if (p->isSmall) {
                    if (++p->f > 5) {
                        p->isSmall = false;
                        p->f = 4;
                    }
                } else if (CRes::random(100) == 0) {
                    p->frame = 3 * CRes::random(4);
                    p->f = CRes::random(4);
                    p->isSmall = true;
                }
                continue;
            }
            p->x += p->vx;
            if (p->x < -9000) {
                const int r = static_cast<int>(row);
                p->x = (w + CRes::random_Am_0(10)) * 100 + 6000;
                p->vx = -CRes::random(100, 200) / (4 * r + 1);
                p->frame = r;
            }
        }
}

void MapBackGround::updateBoat() {
    if (mPointObj.empty()) return;
    auto& p = *mPointObj[0];
    p.x2 += p.vx;
    p.x = p.x2 / 100;
    if (p.x2 < -10099) p.x2 = (sw() + CRes::random_Am_0(10)) * 100 + 6000;
    if (CRes::random(40) == 0) p.vy = CRes::random(2) == 0 ? -4 : 4;
    if (p.dis < -60 && p.vy < 0) p.vy = 4;
    if (p.dis > 0 && p.vy > 0) p.vy = -4;
    p.dis += p.vy;
}

void MapBackGround::paintLoginObjects(mGraphics& g, size_t from, size_t to) {
    if (imgBgLogin.empty()) {
        loadBGLogin();
        return;
    }
    for (size_t i = from; i < to && i < mPointObj.size(); ++i) {
        const auto& p = mPointObj[i];
        const auto& image = slot(imgBgLogin, p->frame);
        if (image) g.drawImage(image, p->x, p->y, 33);
    }
}

void MapBackGround::paintObjFristLogin(mGraphics& g) { paintLoginObjects(g, 1, 4); }

void MapBackGround::paintObjLastLogin(mGraphics& g) { paintLoginObjects(g, 4, mPointObj.size()); }

void MapBackGround::paintObjLoading(mGraphics& g) {
    if (imgBgLogin.empty()) {
        loadBGLogin();
        return;
    }
    for (size_t i = 1; i < mPointObj.size(); ++i) {
        const auto& p = mPointObj[i];
        const auto& image = slot(imgBgLogin, p->frame);
        if (image) g.drawRegion(image, 0, 0, 90, p->dis / 24 + 74, 0, static_cast<float>(p->x), static_cast<float>(p->y), 33);
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MapBackGround::resetStatics() {
    fraChong = {};
    fraChongNho = {};
    fraWatercity = {};
    tickRanThunder = 10;
    vxGotoGod = 0;
}

CORVESSA_STATIC_RESET(MapBackGround);
