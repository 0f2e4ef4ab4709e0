/*
 * Holds the notice addresses and starts the notice fetch; readNoticeLinks has to run before
 * getThongBao, which otherwise returns an empty string.
 */
#include "shell/GameMidlet.h"

#include "net/Net.h"
#include "platform/EngineLog.h"
#include "shell/ClientConfig.h"
#include "shell/GameCanvas.h"

int8_t GameMidlet::DEVICE = GameMidlet::PC;
std::string GameMidlet::strLinkServerCheck;
std::string GameMidlet::strLinkServerCheck2;
std::string GameMidlet::strLinkServerCheckENG;
std::shared_ptr<connectOk> GameMidlet::achttp;

void GameMidlet::readNoticeLinks() {
    strLinkServerCheck = ClientConfig::get(ClientConfig::NOTICE_URL_VI_1);
    strLinkServerCheck2 = ClientConfig::get(ClientConfig::NOTICE_URL_VI_2);
    strLinkServerCheckENG = ClientConfig::get(ClientConfig::NOTICE_URL_EN);
}

std::string GameMidlet::connectHTTP(const std::string& url) {
    platform::EngineLog::info("connect HTTP URL = " + url);
    // Each call makes a fresh receiver, so achttp refers to the latest fetch only.
    achttp = std::make_shared<connectOk>();
    Net::connectHTTP(url, achttp);
    return "";
}

std::string GameMidlet::getThongBao() {
    // The language is checked first: with language 1, server 3 still gets the English address.
    if (GameCanvas::language == 1) return strLinkServerCheckENG;
    if (GameCanvas::IndexServer != 0) return strLinkServerCheck2;
    return strLinkServerCheck;
}
