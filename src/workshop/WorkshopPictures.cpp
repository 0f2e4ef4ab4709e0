#include "workshop/WorkshopPictures.h"

#include "scene/LoadImageStatic.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"

WorkshopPictures& WorkshopPictures::gI() {
    static WorkshopPictures set;
    return set;
}

void WorkshopPictures::load() {
    // Art that low graphics goes without.
    if (GameCanvas::lowGraphic) return;
    AvMain::fraThongThao = LoadImageStatic::loadFraImage("/interface/thong_thao.png", 89, 21);
    AvMain::fraBanhLai = LoadImageStatic::loadFraImage("/interface/banh_lai.png", 33, 33);
}
