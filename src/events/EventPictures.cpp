#include "events/EventPictures.h"

#include "engine/MotherCanvas.h"
#include "engine/mImage.h"
#include "scene/LoadImageStatic.h"
#include "ui/AvMain.h"

EventPictures& EventPictures::gI() {
    static EventPictures set;
    return set;
}

void EventPictures::load() {
    AvMain::fraEffOpen = LoadImageStatic::loadFraImage("/interface/effopen.png", 25, 25);
    AvMain::imgBorderIcon = mImage::createImage("/interface/bordericon.png");
    AvMain::imgReward = mImage::createImage("/interface/reward.png");
    AvMain::imgBannerRuong = mImage::createImage("/interface/bannerruong0.png");
    AvMain::fraCmdNhanNapThe = LoadImageStatic::loadFraImage("/interface/04.png", 52, 20);
    // The wheel prizes' grid: corner ornament, two side pieces, cell backs, row markers.
    AvMain::mImgDialogVongQuay = LoadImageStatic::loadFamily("/interface/diavongquay", 0, 4);
    // Art that low graphics goes without.
    if (MotherCanvas::lowGraphic) return;
    AvMain::fraBorderWanted = LoadImageStatic::loadFraImage("/interface/borderwanted.png", 13, 28);
}
