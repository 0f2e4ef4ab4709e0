#include "account/UpdateImageScreen.h"

#include <algorithm>
#include <exception>

#include "base/Rms.h"
#include "base/ServerList.h"
#include "base/mSystem.h"
#include "base/myWriter.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "account/AccountRequests.h"
#include "net/SaveImageRMS.h"
#include "net/Session_ME.h"
#include "base/ClientDiagnostics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "engine/MotherCanvas.h"
#include "ui/text/T.h"

int UpdateImageScreen::maxNum = 0;
int UpdateImageScreen::curNum = 0;
int8_t UpdateImageScreen::statusUpdate = UpdateImageScreen::CONNECT;
std::string UpdateImageScreen::strPaint;

namespace {

constexpr int kSkyColor = 0x5BC7FF;
constexpr int kSeaColor = 0xFFD37B;
// Height of the bar's fill picture.
constexpr int kFillHeight = 16;

int widthOf(const std::shared_ptr<mImage>& img) { return img ? mImage::getImageWidth(img->image) : 0; }
int heightOf(const std::shared_ptr<mImage>& img) { return img ? mImage::getImageHeight(img->image) : 0; }

void drawCentred(mGraphics& g, const std::string& text, int x, int y) {
    if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, text, x, y, mFont::CENTER);
}

// Draws the picture tiled across the screen from x 0, its top at y.
void tile(mGraphics& g, const std::shared_ptr<mImage>& img, int w, int y) {
    if (!img || w <= 0) return;
    for (int i = 0; i <= MotherCanvas::w / w; ++i) g.drawImage(img, i * w, y, 0);
}

}  // namespace

UpdateImageScreen::UpdateImageScreen() {
    x = MotherCanvas::w / 2;
    y = MotherCanvas::h / 5 * 4 - 7;
    if (CanvasDisplay::isIos()) {
        isCheckIOSZoom = true;
    } else if (ServerList::serverListLoaded.load()) {
        beginLoadImage();
    } else {
        pendingLoadImage = true;
    }
    timeBegin = mSystem::currentTimeMillis();
    statusUpdate = CONNECT;
    strPaint = T::pleaseWaiting;
    imglogo = mImage::createImage(MotherCanvas::language == 1 ? "/new/lgv_e.png" : "/new/lgv.png");
    imgloading1 = mImage::createImage("/new/koload.png");
    imgloading2 = mImage::createImage("/new/load.png");
    imgloading3 = mImage::createImage("/new/thuyen.png");
    // Sky and sea are the same at every zoom level and never come from a stored pack.
    imgsea = mImage::createImageAll("/up0.png");
    imgsky = mImage::createImageAll("/up1.png");
    wSky = widthOf(imgsky);
    hSky = heightOf(imgsky);
    wSea = widthOf(imgsea);
    hSea = heightOf(imgsea);
}

void UpdateImageScreen::beginLoadImage() {
    isCheckIOSZoom = false;
    Session_ME::gI().close();
    SaveImageRMS::resetAndroidCounts();
    GameCanvas::connectDownload();
    AccountRequests::Request_Image_Android();
}

void UpdateImageScreen::reconnect() {
    GameCanvas::indexdownload++;
    beginLoadImage();
    // The clock itself, as at the screen's start: a refused connect can end the first attempt
    // before the canvas's copy of the clock is first set (every fifth tick), and a start of 0
    // would count as a time-out at once.
    timeBegin = mSystem::currentTimeMillis();
}

void UpdateImageScreen::setValueUpdate(int current, int total) {
    curNum = current;
    if (total >= 0) maxNum = total;
    statusUpdate = LOADING;
}

bool UpdateImageScreen::saveVer() {
    try {
        myWriter w;
        w.writeUTF(GameCanvas::VERSION);
        Rms::saveRMS(GameCanvas::RMS_IMAGE_PACK, w.getData());
        return true;
    } catch (const std::exception& e) {
        ClientDiagnostics::Log(std::string("Image pack mark not written: ") + e.what());
        return false;
    }
}

void UpdateImageScreen::update() {
    if (isCheckIOSZoom) return;
    if (pendingLoadImage) {
        if (!ServerList::serverListLoaded.load() && mSystem::currentTimeMillis() - timeBegin <= WAIT_SERVER_LIST_MS)
            return;
        if (!ServerList::serverListLoaded.load()) {
            ClientDiagnostics::Log("Server list not in after " + std::to_string(WAIT_SERVER_LIST_MS / 1000) +
                                   " s; downloading the image pack from the servers known so far");
        }
        pendingLoadImage = false;
        beginLoadImage();
        timeBegin = MotherCanvas::timeNow;
        return;
    }
    if (maxNum >= 1) {
        wpaint = static_cast<int>(std::min<int64_t>(maxwPaint, static_cast<int64_t>(maxwPaint) * curNum / maxNum));
    }
    // A refused connect is known at once (the session is neither connected nor connecting):
    // that attempt is over, with no need to wait out the time-out meant for a silent server.
    const bool refused = !Session_ME::connected.load() && !Session_ME::connecting.load();
    if (statusUpdate == CONNECT && (refused || MotherCanvas::timeNow - timeBegin >= CONNECT_TIMEOUT_MS)) {
        if (GameCanvas::indexdownload == 0) {
            reconnect();
        } else {
            // Given up until the player taps: the silent connection goes now, not at the next try.
            Session_ME::gI().close();
            ClientDiagnostics::Log("Image pack download given up after " +
                                   std::to_string(GameCanvas::indexdownload + 1) +
                                   (refused ? " attempts, the connection refused" : " attempts without an answer") +
                                   "; a tap tries again");
            strPaint = T::disconnectUpdateImage;
            statusUpdate = FAIL;
        }
    }
    // A connection lost in the middle of the pack would otherwise leave the bar standing.
    if (statusUpdate == LOADING && !Session_ME::connected.load() && !Session_ME::connecting.load()) {
        ClientDiagnostics::Log("Image pack connection lost after " + std::to_string(curNum) + " of " +
                               std::to_string(maxNum) + " pictures");
        strPaint = T::disconnectUpdateImage;
        statusUpdate = FAIL;
    }
    if (statusUpdate == LOADING_OK && SaveImageRMS::vecSaveImageAndroid.size() == 0) finish();
}

void UpdateImageScreen::finish() {
    // The game connects to the chosen server of its own; the download connection is done.
    Session_ME::gI().close();
    GameCanvas::isLoadImage = false;
    const int failed = SaveImageRMS::failedAndroid;
    const int stored = SaveImageRMS::storedAndroid;
    if (GameCanvas::instance) GameCanvas::instance->beginGame();
    if (failed > 0) {
        // Without the mark the next start downloads the pack again.
        ClientDiagnostics::Log("Image pack incomplete: " + std::to_string(failed) + " of " +
                               std::to_string(failed + stored) + " pictures not stored; pack mark not written");
        return;
    }
    saveVer();
}

void UpdateImageScreen::chooseZoom(int zoom) {
    GameCanvas::isPointerSelect = false;
    isCheckIOSZoom = false;
    if (zoom > 0) GameMidlet::ZOOM_IOS = static_cast<int8_t>(zoom);
    if (GameCanvas::instance) GameCanvas::instance->beginGame();
    saveVer();
    if (zoom <= 0) return;
    try {
        Rms::saveRMS(RMS_ZOOM_IOS, std::make_shared<std::vector<int8_t>>(1, static_cast<int8_t>(zoom)));
    } catch (const std::exception& e) {
        ClientDiagnostics::Log(std::string("Zoom choice not stored: ") + e.what());
    }
}

void UpdateImageScreen::updatePointer() {
    const int hw = MotherCanvas::w / 2;
    if (isCheckIOSZoom) {
        if (GameCanvas::isPointSelect(hw - 50, y + 12, 30, 20)) {
            chooseZoom(1);
        } else if (GameCanvas::isPointSelect(hw - 15, y + 12, 30, 20)) {
            chooseZoom(2);
        } else if (GameCanvas::isPointSelect(hw + 20, y + 12, 30, 20)) {
            chooseZoom(0);
        }
    } else if (statusUpdate == FAIL && GameCanvas::isPointerSelect) {
        GameCanvas::isPointerSelect = false;
        reconnect();
        statusUpdate = CONNECT;
        strPaint = T::pleaseWaiting;
    }
    MainScreen::updatePointer();
}

void UpdateImageScreen::paintZoomChooser(mGraphics& g) {
    const int hw = MotherCanvas::w / 2;
    drawCentred(g, T::ZoomIos1, hw, y - 13);
    drawCentred(g, T::ZoomIos2, hw, y + 2);
    for (int bx : {hw - 50, hw - 15, hw + 20}) {
        g.setColor(0x000000);
        g.fillRect(bx, y + 12, 30, 20);
        g.setColor(0xFFFFFF);
        g.fillRect(bx + 1, y + 13, 28, 18);
    }
    drawCentred(g, T::ratThap, hw - 35, y + 25);
    drawCentred(g, T::Thap, hw, y + 25);
    drawCentred(g, T::Cao, hw + 35, y + 25);
}

void UpdateImageScreen::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    const int w = MotherCanvas::w;
    const int h = MotherCanvas::h;
    const int hw = w / 2;
    const int hh = h / 2;
    g.setColor(kSkyColor);
    g.fillRect(0, 0, w, hh);
    g.setColor(kSeaColor);
    g.fillRect(0, hh, w, h - hh);
    tile(g, imgsky, wSky, hh - hSky / 2);
    tile(g, imgsea, wSea, hh + hSky / 2);
    if (imglogo) g.drawImage(imglogo, hw, h / 5, mGraphics::HCENTER | mGraphics::VCENTER);
    if (isCheckIOSZoom) {
        paintZoomChooser(g);
        return;
    }
    drawCentred(g, strPaint, hw, y - 13);
    if (statusUpdate != LOADING && statusUpdate != LOADING_OK) return;
    if (imgloading1) g.drawImage(imgloading1, x - 61, y - 8, 0);
    if (wpaint >= 0 && imgloading2) {
        const int fill = std::min(wpaint, std::max(0, widthOf(imgloading2)));
        g.drawRegion(imgloading2, 0, 0, fill, kFillHeight, 0, static_cast<float>(x - 61), static_cast<float>(y - 8), 0);
    }
    drawCentred(g, std::to_string(curNum) + " / " + std::to_string(maxNum), hw, y + 4);
    if (imgloading3) {
        g.drawImage(imgloading3, x - 60 + std::min(110, std::max(wpaint, 10)), y,
                    mGraphics::HCENTER | mGraphics::VCENTER);
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int8_t startStatusUpdate = UpdateImageScreen::statusUpdate;

}  // namespace

void UpdateImageScreen::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    maxNum = {};
    curNum = {};
    statusUpdate = startStatusUpdate;
    strPaint = {};
}

CORVESSA_STATIC_RESET(UpdateImageScreen);
