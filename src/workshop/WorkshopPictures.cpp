#include "workshop/WorkshopPictures.h"

#include "engine/MotherCanvas.h"
#include "engine/mImage.h"
#include "scene/LoadImageStatic.h"
#include "ui/AvMain.h"
#include "workshop/TradeScreen.h"

WorkshopPictures& WorkshopPictures::gI() {
    static WorkshopPictures set;
    return set;
}

void WorkshopPictures::load() {
    // The mark of an offered bag item tells the player what is on the table: every graphics level has it.
    TradeScreen::imgIconTrade = mImage::createImage("/interface/icontrade2.png");
    // Art that low graphics goes without.
    if (MotherCanvas::lowGraphic) return;
    AvMain::fraThongThao = LoadImageStatic::loadFraImage("/interface/thong_thao.png", 89, 21);
    AvMain::fraBanhLai = LoadImageStatic::loadFraImage("/interface/banh_lai.png", 33, 33);
}
