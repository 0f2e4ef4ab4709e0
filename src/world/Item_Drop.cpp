/*
 * Moves a dropped item through its life on the map and paints it. A constructor sets the speeds
 * and timeDrop, and update moves the item until timeDrop reaches 0. It then lies still until
 * objMainFocus or bossLittle is set, which starts one last flight that ends in isRemove. Picking
 * either opens a reward dialog at once or sends a request and waits. Painting measures the icon
 * lazily, because pictures may arrive after the drop does.
 */
#include "world/Item_Drop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "events/MsgShowGift.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/MainHelp.h"
#include "ui/AvMain.h"
#include "ui/CanvasScreens.h"
#include "ui/MainScreen.h"
#include "ui/Point_Focus.h"
#include "ui/text/T.h"
#include "world/BigBossPrimeval.h"
#include "world/Camera.h"
#include "world/WorldRequests.h"

std::shared_ptr<MainImage> Item_Drop::imgMainIconXp;

CORVESSA_STATIC_RESET(Item_Drop);

void Item_Drop::resetStatics() { imgMainIconXp = nullptr; }

namespace {

constexpr int kEdge = 48;

// Keeps a start point 48 pixels inside the map: on a map 480 wide, x 10 becomes 48 and x 470
// becomes 432. On a map narrower than 96 the lower bound wins and x is 48.
void clampToMap(int& x, int& y) {
    x = std::max(kEdge, std::min(x, LoadMap::maxWMap - kEdge));
    y = std::max(kEdge, std::min(y, LoadMap::maxHMap - kEdge));
}

}  // namespace

void Item_Drop::setDrop(int id, int8_t category, const std::string& nameNew, int xNew, int yNew, int icon,
                        int8_t colour) {
    ID = static_cast<int16_t>(id);
    typeObject = category;
    name = nameNew;
    IdIcon = static_cast<int16_t>(icon);
    colorName = colour;
    x = xNew;
    y = yNew;
    clampToMap(x, y);
    // -1 means not measured yet; paint fills both in once the icon is loaded.
    wOne = hOne = -1;
    timeRemove = 60;
    isSend = false;
    timeAp = MotherCanvas::timeNow;
    isInfo = true;
}

Item_Drop::Item_Drop(int id, int8_t category, const std::string& nameNew, int xNew, int yNew, int icon, int8_t colour) {
    setDrop(id, category, nameNew, xNew, yNew, icon, colour);
    vx = CRes::random_Am(1, 5);
    // Negative is upwards, and update adds 2 per tick. A start of -6 moves by -6, -4, -2, 0, 2, 4,
    // 6, so the drop is back at its start height after 7 ticks.
    vy = -CRes::random(3, 10);
    timeDrop = CRes::random(5, 12);
    vMax = 16;
    vySea = 4;
    dyShadow = checkXp() ? 20 : 0;
    typeDrop = 0;
}

Item_Drop::Item_Drop(int id, int8_t category, const std::string& nameNew, int xNew, int yNew, int icon, int8_t colour,
                     int toXNew, int toYNew) {
    setDrop(id, category, nameNew, xNew, yNew, icon, colour);
    vMax = 8;
    typeDrop = 1;
    // Runs after setDrop and the vMax line: the distance starts from the clamped position, and
    // speedTo divides by vMax.
    create_Speed(toXNew - x, toYNew - y, nullptr);
}

bool Item_Drop::checkXp() const { return typeObject == CAT_POTION && (IdIcon == 10 || IdIcon == 286); }

// Turns a distance into whole-pixel steps. For a distance of 100 and vMax 8, t is 12 and vx is 100
// / 12 = 8, so 12 ticks cover 96 pixels; the division drops the rest. t is at least 1, which keeps
// the divisions below valid.
void Item_Drop::speedTo(int dx, int dy, int& t) {
    if (dx == 0) dx = 1;
    if (dy == 0) dy = 1;
    t = MainObject::getDistance(0, 0, dx, dy) / std::max(1, vMax);
    if (t == 0) t = 1;
    vx = dx / t;
    vy = dy / t;
    if (std::abs(vx) > std::abs(dx)) vx = dx;
    if (std::abs(vy) > std::abs(dy)) vy = dy;
}

// Without a point the drop itself gets the speed and timeDrop. With one, speedTo still writes to
// vx and vy, so the result is copied to the point and the drop's own speed is put back.
void Item_Drop::create_Speed(int dx, int dy, const std::shared_ptr<Point_Focus>& point) {
    const int keepVx = vx;
    const int keepVy = vy;
    int t = 0;
    speedTo(dx, dy, t);
    if (!point) {
        timeDrop = t;
        return;
    }
    point->vx = vx;
    point->vy = vy;
    point->x = x;
    point->y = y;
    point->toX = x + dx;
    point->toY = y + dy;
    point->fRe = t;
    vx = keepVx;
    vy = keepVy;
}

void Item_Drop::flyToTarget() {
    int t = 0;
    speedTo(toX - x, toY - y, t);
    // One tick more than t makes up for the pixels lost to whole-number division in speedTo.
    timeStopDrop = t + 1;
    timefly = 0;
    timeDrop = 0;
    isUpdateDrop = true;
}

void Item_Drop::setVx_Vy_Item() {
    if (!objMainFocus) return;
    toX = objMainFocus->x;
    // Aims half an icon above the picker's y. Before the first paint hOne is -1, and -1 / 2 is 0,
    // so the aim is then the y itself.
    toY = objMainFocus->y - hOne / 2;
    flyToTarget();
}

void Item_Drop::setVx_Vy_ItemLittle() {
    if (!bossLittle) return;
    toX = bossLittle->type != 0 ? MotherCanvas::w / 2 + 100 : MotherCanvas::w / 2 - 40;
    toY = 60;
    const auto& cam = MainScreen::cameraMain;
    // The target is a screen position, so x must become one before flyToTarget measures the
    // distance. paint adds the camera offset back as long as isPrimeval is set.
    x -= cam ? cam->xCam : 0;
    flyToTarget();
    isPrimeval = true;
}

void Item_Drop::update() {
    if (isRemove) return;
    if (timeDrop > 0) {
        x += vx;
        y += vy;
        if (typeDrop == 0) vy += 2;
        --timeDrop;
        if (timeDrop == 0 && GameScreenState::indexHelp == 8) MainHelp::setNextHelp(false);
    }
    // Once the last flight has begun this branch runs instead of the one below, so the target is
    // fixed at the start and a picker who walks on is not followed.
    if (isUpdateDrop) {
        x += vx;
        y += vy;
        ++timefly;
        if (timefly >= timeStopDrop) isRemove = true;
    } else if (timeDrop <= 0) {
        if (timeDrop == 0) vMax = 8;
        if (objMainFocus) {
            setVx_Vy_Item();
        } else if (bossLittle) {
            setVx_Vy_ItemLittle();
        }
    }
    // An unanswered request is given up after TIME_RELEASE_GET updates, and the item can then be
    // asked for again.
    if (isSend && ++timeGet >= TIME_RELEASE_GET) {
        isSend = false;
        timeGet = 0;
    }
    // timeAp is in milliseconds and timeRemove in seconds; the lifetime also ends a flight that is
    // still under way.
    if ((MotherCanvas::timeNow - timeAp) / 1000 >= timeRemove) isRemove = true;
    if (LoadMap::specMap == LoadMap::MAP_SEA) updateDySea();
    if (timeItemDropEvent > 0 && MotherCanvas::timeNow - timeBeginItemDropEvent > 1000) {
        --timeItemDropEvent;
        // Adding 1000 instead of taking the current time keeps the leftover milliseconds. After a
        // long pause the countdown catches up by one second per update.
        timeBeginItemDropEvent += 1000;
    }
}

// Bobbing on the sea, kept in tenths of a pixel. From 0, with steps of 4, dySea turns round at 4
// and at -52, so painting shifts by 0 to 5 pixels; a random turn comes in between.
void Item_Drop::updateDySea() {
    if (CRes::random(40) == 0) vySea = CRes::random(2) == 0 ? 4 : -4;
    if (dySea > 0 && vySea > 0) vySea = -4;
    if (dySea < -50 && vySea < 0) vySea = 4;
    dySea += vySea;
}

std::shared_ptr<MainImage> Item_Drop::getImg() const {
    // Tested before the kind, so even an experience drop, which ignores its icon id otherwise,
    // needs an id of 0 or more.
    if (IdIcon < 0) return nullptr;
    switch (typeObject) {
        case CAT_ITEM: return ObjectData::getImageAll(IdIcon, ObjectData::hashImageItem, ObjectData::ITEM);
        case CAT_POTION: return ObjectData::getImageAll(IdIcon, ObjectData::hashImagePotion, ObjectData::POTION);
        case CAT_POTION_QUEST:
            return ObjectData::getImageAll(IdIcon, ObjectData::hashImageQuestPotion, ObjectData::QUEST_POTION);
        case CAT_POTION_MATERIAL:
            return ObjectData::getImageAll(IdIcon, ObjectData::hashImageMaterialPotion, ObjectData::MATERIAL_POTION);
        case CAT_XP: return imgMainIconXp;
        case CAT_ITEM_FASHION:
            return ObjectData::getImageAll(IdIcon, ObjectData::HashImageFashion, ObjectData::FASHION);
        case CAT_ITEM_WANTED:
            return ObjectData::getImageAll(IdIcon, ObjectData::HashImageOtherNew, ObjectData::IMAGE_OTHER_NEW);
        default: return nullptr;
    }
}

void Item_Drop::setFraImageVip(const std::shared_ptr<MainImage>& image) {
    // Set even when no strip is found, so the check is made once. The callers wait for a loaded
    // picture before they use it up.
    isloadfra = true;
    if (!image || !image->img || !image->img->image) return;
    const int w = mImage::getImageWidth(image->img->image);
    const int h = mImage::getImageHeight(image->img->image);
    // A strip is at least twice as high as wide: 24 by 72 gives frames of 24 by 24, while 24 by 40
    // stays a still picture.
    if (w <= 0 || h / 2 < w) return;
    fraImgVip = std::make_shared<FrameImage>(image->img, w, w);
    // Set here so that paint does not take the height of the whole strip for the icon's height.
    hOne = w;
}

// A still picture is placed with its bottom centre at (px, py). Without frames the icon must be
// loaded, as its picture is read unchecked.
void Item_Drop::paintIcon(mGraphics& g, const std::shared_ptr<MainImage>& icon, int px, int py, bool clipSea) {
    if (fraImgVip) {
        const int n = std::max(1, fraImgVip->nFrame);
        int fr = (MotherCanvas::gameTick / 3) % n;
        if (fr >= n) fr = 0;
        fraImgVip->drawFrame(fr, px, py, 0, 3, g);
        return;
    }
    const int w = mImage::getImageWidth(icon->img->image);
    const int h = mImage::getImageHeight(icon->img->image);
    if (clipSea && (dySea < -9 || dySea > 9)) {
        // The top stays in place and the lowest rows are left out, as if under water: with hOne 20
        // and dySea -40, 16 rows are drawn.
        const int rows = std::max(0, std::min(h, hOne + dySea / 10));
        g.drawRegion(icon->img, 0, 0, w, rows, 0, static_cast<float>(px - w / 2), static_cast<float>(py - h), 0);
        return;
    }
    g.drawRegion(icon->img, 0, 0, w, h, 0, static_cast<float>(px - w / 2), static_cast<float>(py - h), 0);
}

void Item_Drop::paint(mGraphics& g) {
    if (isPrimeval) {
        const auto& cam = MainScreen::cameraMain;
        paintXY(g, (cam ? cam->xCam : 0) + x, y);
        return;
    }
    const auto icon = getImg();
    const bool loaded = icon && icon->img && icon->img->image;
    if (loaded) {
        if (!isloadfra) setFraImageVip(icon);
        if (wOne < 0) wOne = mImage::getImageWidth(icon->img->image);
        if (hOne < 0) hOne = mImage::getImageHeight(icon->img->image);
        // The shadow appears only after landing, not during the fall.
        if (timeDrop <= 0 && AvMain::imgShadowSmall && AvMain::imgShadowSmall->image) {
            const int sh = mImage::getImageHeight(AvMain::imgShadowSmall->image);
            const int sw = mImage::getImageWidth(AvMain::imgShadowSmall->image);
            g.drawImage(AvMain::imgShadowSmall, x - sw / 2, y - dySea / 10 + dyShadow - 4 - sh, 0);
        }
        paintIcon(g, icon, x, fraImgVip ? y : y, !fraImgVip);
    }
    if (Interface_Game::typeTouch == 1) {
        if (!checkXp()) paintName(g, colorName, false);
    } else if (timeItemDropEvent > 0) {
        AvMain::FontBorderColor(g, "( " + std::to_string(timeItemDropEvent) + " )", x, y - dy - hOne - 18, 2, 6, 7);
    }
}

void Item_Drop::paintName(mGraphics& g, int colour, bool isFocus) {
    if (GameScreen::getIsOffAdmin(0)) return;
    if (!isFocus) {
        if (auto font = AvMain::setTextColor(colour)) font->drawString(g, name, x, y - hOne - dy - 18, 2);
    }
    if (timeItemDropEvent > 0) {
        AvMain::FontBorderColor(g, "( " + std::to_string(timeItemDropEvent) + " )", x, y - dy - hOne - 28, 2, 6, 7);
        AvMain::FontBorderColor(g, namePlayer, x, y - dy - hOne - 38, 2, 5, 7);
    }
}

void Item_Drop::paintInfoFocus(mGraphics& g, int px, int py) {
    AvMain::Font3dColor(g, name, px + 48, py, 1, colorName);
}

void Item_Drop::paintXY(mGraphics& g, int px, int py) {
    const auto icon = getImg();
    if (!icon || !icon->img || !icon->img->image) return;
    // A tall picture is a strip of square frames.
    if (!isloadfra) setFraImageVip(icon);
    const int h = mImage::getImageHeight(icon->img->image);
    // paintIcon puts the bottom of a still picture at its y, so adding h / 2 centres it on py.
    paintIcon(g, icon, px, fraImgVip ? py : py + h / 2, false);
}

void Item_Drop::setTouchPoint() { setFireObject(2); }

void Item_Drop::setFireObject(int /*value*/) {
    if (isRemove) return;
    // A box with contents and no player name opens locally; anything else has to be requested
    // through WorldRequests.
    if (namePlayer.empty() && !mItemDrop.empty()) {
        setOpenBox();
        return;
    }
    if (isSend) return;
    WorldRequests::Get_Item_Map(ID, typeObject);
    isSend = true;
    timeGet = 0;
}

void Item_Drop::setOpenBox() {
    std::vector<MsgShowGift::Reward> rewards;
    for (const auto& item : mItemDrop) {
        if (item) rewards.push_back({item, item->num});
    }
    auto dialog = std::make_shared<MsgShowGift>();
    dialog->setinfoShow_Gift(MsgShowGift::OPEN_BOX, name, T::phanthuong, rewards, -1);
    CanvasScreens::currentDialog = dialog;
    // setFireObject ignores a removed drop, so the box opens once.
    isRemove = true;
}
