#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/MainScreen.h"

class mGraphics;
class mImage;

// The image-pack download screen: shown at start while the stored pack is not this client's,
// it fetches the pack of the zoom level over its own connection to the first server, stores
// every picture as a record and then builds the game. On the iOS device kinds it shows a
// zoom chooser instead and downloads nothing.
class UpdateImageScreen : public MainScreen {
public:
    // statusUpdate: connected or connecting with nothing received; given up, waiting for a
    // tap; a folder announced; everything sent.
    static constexpr int8_t CONNECT = 0;
    static constexpr int8_t FAIL = 1;
    static constexpr int8_t LOADING = 2;
    static constexpr int8_t LOADING_OK = 3;
    static constexpr int WAIT_SERVER_LIST_MS = 8000;
    // How long a connection may stay without an answer before it is tried again.
    static constexpr int CONNECT_TIMEOUT_MS = 16000;
    static constexpr const char* RMS_ZOOM_IOS = "SUB_ZOOMIOS";

    // Pictures announced, pictures received or stored.
    static int maxNum;
    static int curNum;
    static int8_t statusUpdate;
    // The line above the bar.
    static std::string strPaint;

    // Filled and full width of the bar, its height, the bar's centre.
    int wpaint = -1;
    int maxwPaint = 122;
    int hpaint = 14;
    int x = 0;
    int y = 0;
    // Milliseconds: when the current wait began.
    int64_t timeBegin = 0;
    std::shared_ptr<mImage> imglogo;
    std::shared_ptr<mImage> imgsea;
    std::shared_ptr<mImage> imgsky;
    // Bar frame, bar fill, boat.
    std::shared_ptr<mImage> imgloading1;
    std::shared_ptr<mImage> imgloading2;
    std::shared_ptr<mImage> imgloading3;
    int wSky = 0;
    int hSky = 0;
    int wSea = 0;
    int hSea = 0;
    // The zoom chooser is shown.
    bool isCheckIOSZoom = false;
    // The download waits for the server list.
    bool pendingLoadImage = false;

    // Connects at once when the server list is in, else waits for it (at most
    // WAIT_SERVER_LIST_MS); on the iOS kinds shows the chooser.
    UpdateImageScreen();

    // Closes the session, connects to the first server for the download and asks for the
    // pack of the zoom level.
    void beginLoadImage();
    void update() override;
    void paint(mGraphics& g) override;
    void updatePointer() override;

    // curNum := current; maxNum := total when total is 0 or more; state LOADING.
    static void setValueUpdate(int current, int total);
    // Writes the pack mark "1.2.9"; false (logged) when the record could not be written.
    static bool saveVer();

private:
    // A retry: closes the session, counts it, connects again and starts the wait anew.
    void reconnect();
    // Ends the download connection and builds the game; the mark only when the whole pack
    // is stored.
    void finish();
    void chooseZoom(int zoom);
    void paintZoomChooser(mGraphics& g);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
