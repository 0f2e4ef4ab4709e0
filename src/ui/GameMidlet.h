#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ArrayCast.h"
#include "base/DeviceKind.h"
#include "ui/connectOk.h"

class GameCanvas;

// The application object: made once by the shell's set-up, it chooses the zoom level and
// logical screen size and makes the game canvas. Its thin services are used client-wide. The
// device kinds and DEVICE come from DeviceKind.
class GameMidlet : public DeviceKind {
public:
    // Zoom byte of the login and image-pack requests.
    static int8_t ZOOM_IOS;
    // Set once the canvas and its whole start-up are built.
    static std::shared_ptr<GameCanvas> gameCanvas;
    static GameMidlet* instance;
    // Not a phone (set at first start).
    static bool isPC;
    // Location texts of the location request; never filled on the desktop.
    static std::string LONG;
    static std::string LAT;
    // Captions of the top-up store menu.
    static std::vector<std::string> store_listGems;

    // Notice addresses: Vietnamese for server 0, Vietnamese for the other servers, English.
    static std::string strLinkServerCheck;
    static std::string strLinkServerCheck2;
    static std::string strLinkServerCheckENG;
    // Receiver of the last notice fetch.
    static std::shared_ptr<connectOk> achttp;

    // Runs initGame.
    GameMidlet();
    ~GameMidlet();
    GameMidlet(const GameMidlet&) = delete;
    GameMidlet& operator=(const GameMidlet&) = delete;

    void initGame();

    // Records of the current zoom level; none (null) when absent.
    static sbyteArray loadRMS(const std::string& name);
    static void saveRMS(const std::string& name, const sbyteArray& data);
    // Deletes one record under its zoom-prefixed and its bare file name.
    static void delRMS(const std::string& name);
    // Drops the preference keys; no record file is touched.
    static void delRMS();
    // Every file of the record folder and the preference keys.
    static void delAllRms();

    // Opens an http or https link in the system browser; other links are refused.
    static void openUrl(const std::string& url);
    // Fills the three notice addresses from the client's settings; part of the midlet's set-up.
    static void readNoticeLinks();
    // Starts the notice fetch of url; returns "" at once, the answer arrives later.
    static std::string connectHTTP(const std::string& url);
    // The notice address for the current language and server.
    static std::string getThongBao();
    // Quits the application.
    static void destroy();
    // Sends the location request.
    static void CheckPerGPS();

    // The pattern with {0} (every occurrence) replaced by arg; "{{" and "}}" are braces.
    static std::string format(const std::string& pattern, const std::string& arg);
    // The pattern with {0}, {1}, ... replaced; "loi ghep chuoi" when pattern and arguments
    // do not fit.
    static std::string format(const std::string& pattern, const std::vector<std::string>& args);
    // end - 1 characters of s from character index begin, cut to what s holds.
    static std::string SubStr(const std::string& s, int begin, int end);
    static std::string fixString(const std::string& s) { return s; }
    // The extra text of the login request.
    static std::string loginPlus() { return ""; }
    static void loginOk() {}
    static void removeEditText() {}
    // The store's purchase hook for the server's store notice; this client sells nothing
    // through a store, so the text is not used.
    static void CheckThanhToan(const std::string& text) { (void)text; }

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
