/*
 * Loads the crew, list and event pictures into static fields of AvMain and MainEvent, where the
 * screens read them. Painting code first calls need() on the one shared set, as
 * RoomWantedScreen::paint does.
 */
#include "social/SocialPictures.h"

#include "engine/mImage.h"
#include "scene/LoadImageStatic.h"
#include "social/MainEvent.h"
#include "ui/AvMain.h"

SocialPictures& SocialPictures::gI() {
    // Created on the first call and kept until the program ends, so all callers share one set.
    static SocialPictures set;
    return set;
}

// Assigns every picture anew except the icon border, which is kept if it is already there.
void SocialPictures::load() {
    AvMain::imgDonateClan = mImage::createImage("/interface/donateclan.png");
    AvMain::imgLvClan = mImage::createImage("/interface/lvclan.png");
    AvMain::imgBannerClan = mImage::createImage("/interface/bannerclan.png");
    AvMain::imgPlusClan = mImage::createImage("/interface/plusclan.png");
    AvMain::imgTabClan = mImage::createImage("/interface/tabclan.png");
    AvMain::imgChatClan = mImage::createImage("/interface/chatclan.png");
    AvMain::fraClanLevelUp = LoadImageStatic::loadFraImage("/interface/clanlevelup.png", 12, 12);
    AvMain::fraIconClan = LoadImageStatic::loadFraImage("/interface/iconclan.png", 23, 16);
    AvMain::fraStatusOnline = LoadImageStatic::loadFraImage("/interface/statusonline.png", 5, 5);
    AvMain::fraIconTop = LoadImageStatic::loadFraImage("/interface/icontop.png", 24, 24);
    // The group member rows frame their heads with the event screens' border.
    if (!AvMain::imgBorderIcon) AvMain::imgBorderIcon = mImage::createImage("/interface/bordericon.png");
    AvMain::imgComplete = mImage::createImage("/interface/complete.png");
    MainEvent::fraEvent = LoadImageStatic::loadFraImage("/interface/event.png", 22, 22);
    // This is the picture the inbox mark hands out.
    MainEvent::imgNew = mImage::createImage("/interface/new.png");
}
