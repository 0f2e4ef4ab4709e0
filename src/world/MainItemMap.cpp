#include "world/MainItemMap.h"

#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mImage.h"
#include "engine/MotherCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"

MainItemMap::MainItemMap() = default;

MainItemMap::MainItemMap(int ID) : layer(-1), IDItem(static_cast<int16_t>(ID)), isLoadDataOk(false) {}

MainItemMap::MainItemMap(int idItem, int idImage, int dx2, int dyNew, std::vector<std::pair<int, int>> block,
                         int layerNew)
    : layer(static_cast<int8_t>(layerNew)),
      IDItem(static_cast<int16_t>(idItem)),
      IDImage(static_cast<int16_t>(idImage)),
      Block(std::move(block)) {
    dx = dx2;
    dy = dyNew;
}

bool MainItemMap::isInScreen() {
    if (TypeItem != 1 && (wOne == 0 || hOne == 0)) {
        auto entry = ObjectData::getImageAll(IDImage, ObjectData::HashImageItemMap, ObjectData::ITEMMAP);
        if (entry && entry->img && entry->img->image) {
            wOne = mImage::getImageWidth(entry->img->image);
            hOne = mImage::getImageHeight(entry->img->image);
        }
    }
    const auto& cam = MainScreen::cameraMain;
    const int xCam = cam ? cam->xCam : 0;
    const int yCam = cam ? cam->yCam : 0;
    const int a = x + dx;
    const int b = y + dy;
    return a + wOne >= xCam && a - wOne <= xCam + MotherCanvas::w && b + hOne >= yCam &&
           b - hOne <= yCam + MotherCanvas::h;
}
