#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/connectOk.h"

// The application object.
class GameMidlet {
public:
    // Device kinds.
    static constexpr int8_t JAVA = 0;
    static constexpr int8_t PC = 2;
    static constexpr int8_t WP = 4;
    // Device kind of this build; nothing changes it at run time.
    static int8_t DEVICE;

    // Notice addresses: Vietnamese for server 0, Vietnamese for the other servers, English.
    static std::string strLinkServerCheck;
    static std::string strLinkServerCheck2;
    static std::string strLinkServerCheckENG;
    // Receiver of the last notice fetch.
    static std::shared_ptr<connectOk> achttp;

    // Fills the three notice addresses from the client's settings; part of the midlet's set-up.
    static void readNoticeLinks();
    // Starts the notice fetch of url; returns "" at once, the answer arrives later.
    static std::string connectHTTP(const std::string& url);
    // The notice address for the current language and server.
    static std::string getThongBao();
};
