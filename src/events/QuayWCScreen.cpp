/*
 * Sets up a variant of the lucky wheel with two spin buttons and a ticket picture fetched by id.
 * The spin and most of the painting stay with the base class; this code supplies the pictures, the
 * cell positions, the ticket count and the requests. Because the ticket picture may come late,
 * paint asks for it again until its slot is filled.
 */
#include "events/QuayWCScreen.h"

#include <string>

#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "events/EventRequests.h"
#include "items/MainItem.h"
#include "scene/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

std::shared_ptr<QuayWCScreen> QuayWCScreen::instance;

namespace {
constexpr int kPictures = 6;
constexpr size_t kTicketSlot = 5;
}  // namespace

QuayWCScreen::QuayWCScreen() {
    StepQuaySo = STEP_WAIT_BEGIN;
    layOutLucky();
    // An empty set makes loadImgVongQuay load this wheel's pictures instead of keeping others.
    mImgVongquay.clear();
    loadImgVongQuay();
    loadIconVongQuay();
    // No buy button: the tickets are the server's.
    dropLuckyButtons();
    cmdQuay = std::make_shared<iCommand>("", 2, 1, this);
    cmdQuay->setPos(xButton, yButton + 2 * wButton, fraImg1Lan, "");
    cmdQuay3Lan = std::make_shared<iCommand>("", 2, 2, this);
    cmdQuay3Lan->setPos(xButton, yButton + 3 * wButton, fraImg5Lan, "");
    cmdClose = std::make_shared<iCommand>(T::close, -1, this);
    vecCmd.addElement(cmdQuay);
    vecCmd.addElement(cmdQuay3Lan);
    vecCmd.addElement(cmdClose);
    idSelect = -1;
    placeClose();
    mItemShow.clear();
}

void QuayWCScreen::loadImgVongQuay() {
    if (mImgVongquay.empty()) {
        mImgVongquay = LoadImageStatic::loadFamily("/interface/lucky", 0, kPictures - 2);
        // The family is loaded only up to number 4; the resize adds an empty slot 5 for
        // loadIconVongQuay to fill.
        mImgVongquay.resize(kPictures);
    }
    if (!fraImgBuy) {
        fraImgBuy = LoadImageStatic::loadFraImage("/interface/lucky8.png", 37, 27);
        fraImg1Lan = LoadImageStatic::loadFraImage("/interface/lucky6.png", 40, 42);
        fraImg5Lan = LoadImageStatic::loadFraImage("/interface/lucky7.png", 40, 42);
    }
}

void QuayWCScreen::loadIconVongQuay() {
    // Nothing is asked for while the slot is missing, already filled, or the id is still -1.
    if (mImgVongquay.size() <= kTicketSlot || mImgVongquay[kTicketSlot] || idIconVongQuay == -1) return;
    const auto record = ObjectData::getImageAll(idIconVongQuay, ObjectData::HashImageOtherNew, ICON_CATEGORY);
    if (record && record->img) mImgVongquay[kTicketSlot] = record->img;
}

void QuayWCScreen::commandPointer(int index, int subIndex) {
    if (index == 2) {
        // The button's sub-index, 1 or 2, goes out unchanged as the kind of spin.
        EventRequests::QuayWC(subIndex);
    } else if (index == 1) {
        EventRequests::QuayWC(EventRequests::QUAY_BUY);
    } else if (index == -1) {
        closeScreen();
    }
}

void QuayWCScreen::setPosPotion() {
    for (int i = 0; i < prizeCount(); ++i) {
        const auto item = prize(i);
        if (!item) continue;
        if (i < 8) {
            // Eight outer cells stand 45 degrees apart.
            ringPos(*item, 360 * i / 8, 66, 0);
        } else {
            // Each odd inner cell sits opposite its even neighbour.
            const int angle = (i % 2 == 1 ? (i / 2) * 60 + 210 : (i / 2) * 60 + 30) % 360;
            // Cell 8 gets 4 * 60 + 30 = 270 and cell 9 gets 4 * 60 + 210 = 450, which is 90 and so
            // directly across.
            ringPos(*item, angle, 32, 1);
        }
    }
}

int QuayWCScreen::updateNumve() { return numVe; }

void QuayWCScreen::paint(mGraphics& g) {
    // Must come before the base paint, so that a picture that has just arrived is used in this
    // frame.
    loadIconVongQuay();
    LuckyScreen::paint(g);
    mFont::tahoma_7b_black->drawString(g, "QUAY", xButton, yButton + wButton - 7, 2);
    AvMain::FontBorderSmall(g, std::to_string(numLanDaQuay), xButton, yButton + wButton + 5, 2, 4);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void QuayWCScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(QuayWCScreen);
