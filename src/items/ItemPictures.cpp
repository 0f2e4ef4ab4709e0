/*
 * Loads the item interface pictures into AvMain's static fields, where the painting code finds
 * them. MotherCanvas::lowGraphic has to be settled before load runs, because it decides whether
 * the second group is read.
 */
#include "items/ItemPictures.h"

#include "engine/MotherCanvas.h"
#include "engine/mImage.h"
#include "scene/LoadImageStatic.h"
#include "ui/AvMain.h"

ItemPictures& ItemPictures::gI() {
    // Built on the first call and kept until the program ends.
    static ItemPictures set;
    return set;
}

void ItemPictures::load() {
    AvMain::fraEffDasieucap = LoadImageStatic::loadFraImage("/interface/eff_dasieucap.png", 20, 20);
    AvMain::fraPlus = LoadImageStatic::loadFraImage("/interface/iconplus.png", 24, 24);
    AvMain::fraUniform = LoadImageStatic::loadFraImage("/interface/coloruniform.png", 8, 8);
    AvMain::fraTwoTab = LoadImageStatic::loadFraImage("/interface/two_tab.png", 11, 16);
    AvMain::fraEffItem2 = LoadImageStatic::loadFraImage("/interface/effitem_2.png", 9, 9);
    AvMain::imgLock = mImage::createImage("/interface/lock.png");
    AvMain::imgLvFruitSkill = mImage::createImage("/interface/lvfruitskill.png");
    AvMain::imgcheck = mImage::createImage("/interface/iconcheck.png");
    AvMain::imgKhungItem = mImage::createImage("/interface/03.png");
    // Art that low graphics goes without.
    if (MotherCanvas::lowGraphic) return;
    AvMain::fraButtonTiemNang = LoadImageStatic::loadFraImage("/interface/button_tiemnang.png", 30, 28);
    AvMain::fraEquip = LoadImageStatic::loadFraImage("/interface/equip.png", 18, 19);
    AvMain::mImgRoomW = LoadImageStatic::loadFamily("/interface/roomw", 0, 4);
}
