#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FrameImage;
class Point;
class mGraphics;
class mImage;

// The scenery behind a map (sky, parallax layers, clouds, animated decor, the front sea
// strip), chosen by the server's backdrop type, and the fixed scenes behind the login and
// loading screens.
class MapBackGround {
public:
    // The backdrop types the server names.
    static constexpr int8_t IDBACK_0 = 0, IDBACK_1 = 1, IDBACK_2 = 2, IDBACK_3 = 3, IDBACK_4 = 4, IDBACK_5 = 5,
                            IDBACK_6 = 6, IDBACK_7 = 7, IDBACK_8 = 8, IDBACK_9 = 9, IDBACK_10 = 10, IDBACK_11 = 11,
                            IDBACK_12 = 12, IDBACK_13 = 13, IDBACK_14 = 14, IDBACK_15 = 15, IDBACK_16 = 16,
                            IDBACK_17 = 17, IDBACK_18 = 18, IDBACK_19 = 19, IDBACK_20 = 20, IDBACK_21 = 21,
                            IDBACK_22 = 22, IDBACK_23 = 23, IDBACK_24 = 24, IDBACK_25 = 25, IDBACK_26 = 26,
                            IDBACK_27 = 27, IDBACK_28 = 28, IDBACK_29 = 29, IDBACK_30 = 30, IDBACK_31 = 31,
                            IDBACK_32 = 32, IDBACK_33 = 33, IDBACK_34 = 34, IDBACK_35 = 35, IDBACK_36 = 36,
                            IDBACK_37 = 37, IDBACK_38 = 38, IDBACK_39 = 39, IDBACK_40 = 40, IDBACK_41 = 41,
                            IDBACK_42 = 42, IDBACK_43 = 43, IDBACK_44 = 44, IDBACK_45 = 45, IDBACK_46 = 46,
                            IDBACK_47 = 47, IDBACK_51 = 51, IDBACK_53 = 53, IDBACK_55 = 55, IDBACK_60 = 60,
                            IDBACK_61 = 61, IDBACK_62 = 62, IDBACK_63 = 63;
    // The day sky of the login scene; the night one is COLOR_LOGIN_NIGHT.
    static constexpr int COLOR_LOGIN_SKY = 0x9DD2FF;
    static constexpr int COLOR_LOGIN_NIGHT = 0x467078;
    // Most thunder bolts a dragon sky keeps, however often the weather repeats it.
    static constexpr int MAX_THUNDER = 3;

    using Rows = std::vector<std::vector<int16_t>>;
    using PointPtr = std::shared_ptr<Point>;

    MapBackGround();

    // ---- state (world pixels of the map unless said otherwise) ----
    int8_t typeMap = 0;
    // Per scenery layer (0 the nearest): height step, tile width, parallax divisor, top y.
    std::vector<int> mHImg, mWImg, mSpeedImg, mHBegin;
    int hLimit = 0;
    // World y of the cloud line.
    int valueMyRandom = 0;
    // Sea swell or tide height, and the tide's periods in ticks.
    int hEff = 0;
    int valueTick = 3;
    int valueEndTurn = 150;
    int yplusCloud = 0;
    int hSky = 0;
    // World y of the base line (bottom of layer 0).
    int hBack = 0;
    bool isEff = false;
    bool isEffKhangia = false;
    bool isNight = false;
    // The backdrop shows the login scene.
    bool isLogin = false;
    std::vector<PointPtr> mVecKhangia;
    std::vector<PointPtr> mVecThunder;
    // Three cloud rows in game (x in 1/100 px); the login clouds or star row outside it.
    std::vector<std::vector<PointPtr>> PosCloud;
    PointPtr bigwhale;
    Rows PosObj12, PosObj13, PosObj14, PosObj15, PosObj16, PosObj17, PosObj18, PosObj19, PosObj21, PosObj22, PosObj23,
        PosObj24, PosObj25;
    // The decor lists the current type draws, or the beach people of types 40 and 42
    // (x, y jitter, kind, pose, pose counter, transform); the beach list grows with the map.
    Rows PosObj, PosObj2;
    std::array<std::vector<std::pair<int16_t, int16_t>>, 4> posKhanGia;
    std::array<int16_t, 8> PosObj20{};
    std::vector<std::shared_ptr<mImage>> mImg;
    std::vector<std::shared_ptr<mImage>> mImgCloud, mImgCloudNight;
    std::vector<std::shared_ptr<mImage>> imgBgLogin, imgSeaLogin;
    std::shared_ptr<mImage> imgSpec, imgSky, imgThunder;
    std::shared_ptr<FrameImage> fraStar, fraImgNew;
    int color = 0;
    int colorMini = 0;
    int8_t lastMap = -1;
    std::vector<PointPtr> posXuongRong, posXuongRong2;
    int xCamOffline = 0;
    int yeff = 0;
    int8_t indexBg = 0;
    std::vector<PointPtr> mPointObj;

    // Windmills of type 0 and the water of map 191: made once for the process.
    static std::shared_ptr<FrameImage> fraChong, fraChongNho, fraCanalport;
    // Lightning-flash counter.
    static int tickRanThunder;
    // Scroll speed of the shrine passage's backdrop (type 62); the passage sets it.
    static int vxGotoShrine;

    // ---- set-up ----
    void setBackGround(int8_t type, int16_t h);
    bool checkDonotLow() const;
    // Plain mode: lean scenery or the background switched off.
    static bool isPlain();
    static bool isFullDetail(int type);

    // ---- in-game paint and clouds ----
    void paint(mGraphics& g);
    void paintLast(mGraphics& g);
    void updateCloud();
    void paintSky(mGraphics& g);
    void paintCloud(mGraphics& g);
    void paintCloudNight(mGraphics& g);
    void loadImgCloud(bool islogin);
    void loadImageCloudNight();
    void paintSeaLast(mGraphics& g, const std::shared_ptr<mImage>& img, int w, int h, int hbegin);

    // ---- animation ----
    void update();

    // ---- weather skies ----
    void setSkySnow();
    void setSkyDragon();
    void setDark();

    // ---- login and loading scenes (screen coordinates) ----
    void setBGLogin();
    void setBGLoading();
    void paintBgLogin(mGraphics& g);
    void paintObjFristLogin(mGraphics& g);
    void paintObjLastLogin(mGraphics& g);
    void paintBgLoading(mGraphics& g);
    void paintObjLoading(mGraphics& g);
    void updateCloudLogin();
    void updateBoat();
    void addObj();
    void loadBGLogin();
    void paintCloudLogin(mGraphics& g);
    void paintStarLogin(mGraphics& g);
    void loadImgStar();

    // A packed backdrop picture by stem ("b20" is /bg/b20.png); null when missing.
    static std::shared_ptr<mImage> loadBg(const std::string& stem);
    // A stem from a prefix and a number, the number written as a whole decimal.
    static std::string stem(const std::string& prefix, int n);

    static void resetStatics();

private:
    // The login decorations from index `from` up to `to` (exclusive), loading them first.
    void paintLoginObjects(mGraphics& g, size_t from, size_t to);
    // The one layer of plain mode, or none on the snowy tile sets.
    void setPlainScenery(int type, int h);
    // The type's row of scenery and its extras; false for a type without one.
    bool setType(int type);
    // The scenery of a type without a row: one login1 layer, no sky strip.
    void setDefaultScenery();
    void addExtras(int type);
    static void loadWindmills();
    static void loadCanalportWater();
    void setTidePeriods();
    void addSpectators();
    void addCacti();
    void addBeachPeople();
    // Each layer's top from the base line and the height steps.
    void setLayerTops();
    void buildClouds();
    // The drawing by steps: plain mode's one layer, the sky fill behind everything, and each
    // type's scenery after the sky.
    void paintPlain(mGraphics& g);
    void paintSkyFill(mGraphics& g);
    void paintScenery(mGraphics& g);
    void paintWindmillHills(mGraphics& g);
    void paintCoast(mGraphics& g);
    void paintSeaBay(mGraphics& g);
    void paintHillsWithDecor(mGraphics& g);
    void paintArena(mGraphics& g);
    void paintFarIslands(mGraphics& g);
    void paintIce(mGraphics& g);
    void paintSnowField(mGraphics& g);
    void paintTwinRocks(mGraphics& g);
    void paintSnowSlopes(mGraphics& g);
    void paintThreeLayerDecor(mGraphics& g);
    // Rows (picture, transform, x, y) drawn whole and centred at (X + x, Y + y).
    void paintDecorRows(mGraphics& g, const Rows& rows, int X, int Y);
    // The y of layer i with the vertical parallax.
    int layerY(int i) const { return mHBegin[static_cast<size_t>(i)] + yeff; }
    void paintLayer(mGraphics& g, int i, int y, int imgIndex);
    void paintLayerAt(mGraphics& g, int i, int y) { paintLayer(g, i, y, i); }
    void paintLayersFarToNear(mGraphics& g);
    void fillView(mGraphics& g, int rgb);
    void paintBeachPeople(mGraphics& g, bool front);
    void paintTower(mGraphics& g, int X, int frames, int base, int segment);
    void paintWhale(mGraphics& g);
    void paintCactus(mGraphics& g);
    void paintShrinePassage(mGraphics& g);
    void paintCloudsWith(mGraphics& g, const std::vector<std::shared_ptr<mImage>>& imgs, int a);
    void paintTideStrip(mGraphics& g);
    const std::shared_ptr<mImage>& img(int i) const;
    void updateSwell();
    void updateTide();
    void updateBeachPeople();
    void updateSpectators();
    void updateWhale();
    static std::vector<PointPtr> makeStars(int count, int top);
    // Three rows of one to three drifting clouds; row i sits base[i] below the screen's foot
    // and the higher rows drift slower.
    void addCloudRows(const int (&base)[3]);
};
