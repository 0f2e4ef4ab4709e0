/*
 * Draws one cached map picture at its position plus offset, with an optional lamp light painted
 * before it and a closed gate in place of two pictures. The lamp's blink phase advances from
 * painting, driven by the game tick.
 */
#include "world/ItemMap.h"

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"

std::shared_ptr<mImage> ItemMap::imgGate;

CORVESSA_STATIC_RESET(ItemMap);

void ItemMap::resetStatics() { imgGate = nullptr; }

ItemMap::ItemMap(int idItem, int idImage, int dx2, int dyNew, std::vector<std::pair<int, int>> block, int layerNew)
    : MainItemMap(idItem, idImage, dx2, dyNew, std::move(block), layerNew) {
    TypeItem = ITEM_MAP;
}

void ItemMap::setInfoItem(int xNew, int yNew) {
    x = xNew;
    y = yNew;
    ySort = yNew;
}

std::shared_ptr<MainImage> ItemMap::getImage() const {
    return ObjectData::getImageAll(IDImage, ObjectData::HashImageItemMap, ObjectData::ITEMMAP);
}

void ItemMap::loadgate() {
    if (!imgGate) imgGate = mImage::createImage("/bg/gate.png");
}

// A blinking lamp is lit for t 0 to 140, dark from 141 except for flashes at 190 and 195, and
// returns to phase 0 at 199. The switches test exact ticks: with no call at t 140 the lamp stays
// lit for another cycle.
bool ItemMap::lightShows(int tick) {
    if (typeEff == LIGHT_0) return true;
    if (typeEff != LIGHT_1) return false;
    const int t = tick % 200;
    if (stepEff == 0) {
        if (t == 140) stepEff = 1;
        return true;
    }
    if (t == 199) stepEff = 0;
    return t == 190 || t == 195;
}

void ItemMap::paintFrist(mGraphics& g) {
    if (!imgEff) {
        imgEff = std::make_shared<FrameImage>(LIGHT_IMAGE, LIGHT_W, LIGHT_H);
        return;
    }
    if (lightShows(MotherCanvas::gameTick)) imgEff->drawFrame(0, x + dx + 11, y + dy + 14, 0, 3, g);
}

void ItemMap::paint(mGraphics& g) {
    const auto entry = getImage();
    if (typeEff >= 0) paintFrist(g);
    if ((IDImage == GATE_LEFT || IDImage == GATE_RIGHT) && !GameScreen::isOpenDao) {
        loadgate();
        if (imgGate && imgGate->image) g.drawImage(imgGate, x + dx, y + dy, 0);
        // Returning here keeps the normal picture hidden even when the gate picture is not loaded.
        return;
    }
    if (entry && entry->img && entry->img->image) g.drawImage(entry->img, x + dx, y + dy, 0);
}
