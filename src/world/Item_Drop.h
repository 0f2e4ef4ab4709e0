#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "world/MainObject.h"

class FrameImage;
class MainImage;
class Point_Focus;

// An item lying on the map: it falls or flies to its landing point, lies until a player
// picks it or its lifetime ends, then flies into the picker. Also holds one reward item of
// the gift dialogs.
class Item_Drop : public MainObject {
public:
    static constexpr int8_t GIFT_DAILY_NORMAL = 0;
    static constexpr int8_t GIFT_DAILY_CURRENT = 1;
    static constexpr int8_t GIFT_DAILY_GOT = 2;
    static constexpr int8_t GIFT_DAILY_MISS = 3;
    // Ticks a pick request stays pending without an answer.
    static constexpr int TIME_RELEASE_GET = 41;

    static void resetStatics();

    // The icon of dropped experience; null while its picture is missing.
    static std::shared_ptr<MainImage> imgMainIconXp;

    // A reward holder of the gift dialogs, filled by its reader.
    Item_Drop() = default;
    // A falling drop.
    Item_Drop(int id, int8_t category, const std::string& name, int x, int y, int icon, int8_t colour);
    // A drop that flies straight to (toX, toY).
    Item_Drop(int id, int8_t category, const std::string& name, int x, int y, int icon, int8_t colour, int toX,
              int toY);

    int64_t timeAp = 0;
    // Ticks left of the fall or of the flight to the landing point; 0 once landed.
    int timeDrop = 0;
    // 0 falling arc with gravity, 1 straight flight.
    int8_t typeDrop = 0;
    int timefly = 0;
    int timeStopDrop = 0;
    // Ticks since the pick request was sent.
    int timeGet = 0;
    // Flying towards the picker or a primeval boss.
    bool isUpdateDrop = false;
    // x is a screen coordinate (flight to a primeval boss).
    bool isPrimeval = false;
    std::shared_ptr<FrameImage> fraImgVip;
    bool isloadfra = false;
    int num = 0;
    int8_t typeGiftDaily = GIFT_DAILY_NORMAL;

    void paint(mGraphics& g) override;
    void update() override;
    using MainObject::paintName;
    void paintName(mGraphics& g, int colour, bool isFocus);
    void updateDySea() override;
    void paintInfoFocus(mGraphics& g, int x, int y) override;
    void setTouchPoint() override;
    void setFireObject(int value) override;

    void paintXY(mGraphics& g, int x, int y);
    std::shared_ptr<MainImage> getImg() const;
    void setFraImageVip(const std::shared_ptr<MainImage>& image);
    void create_Speed(int dx, int dy, const std::shared_ptr<Point_Focus>& point);
    void setVx_Vy_Item();
    void setVx_Vy_ItemLittle();
    void setOpenBox();
    bool checkXp() const;

private:
    // What both kinds of drop start with: who it is, where it lies, and its lifetime.
    void setDrop(int id, int8_t category, const std::string& name, int x, int y, int icon, int8_t colour);
    // Landing or flight speeds towards (dx, dy) away; t is the flight length in ticks.
    void speedTo(int dx, int dy, int& t);
    // The flight towards (toX, toY) starts.
    void flyToTarget();
    void paintIcon(mGraphics& g, const std::shared_ptr<MainImage>& icon, int px, int py, bool clipSea);
};
