/*
 * Starts the client and keeps the static services used around it: stored records, links, the
 * notice fetch and small text helpers. Construction runs the whole start-up, with the zoom level
 * and notice addresses settled before the game canvas is built. For a notice, getThongBao picks
 * one of the stored addresses and connectHTTP starts the fetch, whose receiver is held in achttp.
 */
#include "ui/GameMidlet.h"

#include "base/Rms.h"
#include "base/ServerList.h"
#include "base/TextUtil.h"
#include "base/mSystem.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "net/Net.h"
#include "platform/Application.h"
#include "platform/EngineLog.h"
#include "platform/UrlOpener.h"
#include "base/ClientConfig.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"

int8_t GameMidlet::ZOOM_IOS = 4;
std::shared_ptr<GameCanvas> GameMidlet::gameCanvas;
GameMidlet* GameMidlet::instance = nullptr;
bool GameMidlet::isPC = true;
std::string GameMidlet::LONG;
std::string GameMidlet::LAT;
std::vector<std::string> GameMidlet::store_listGems;
std::string GameMidlet::strLinkServerCheck;
std::string GameMidlet::strLinkServerCheck2;
std::string GameMidlet::strLinkServerCheckENG;
std::shared_ptr<connectOk> GameMidlet::achttp;

namespace {

constexpr const char* kFormatFailed = "loi ghep chuoi";

// Byte offset of each UTF-8 character of s, and s.size() last; a stray byte is a character.
std::vector<size_t> characterStarts(const std::string& s) {
    std::vector<size_t> starts;
    size_t i = 0;
    while (i < s.size()) {
        starts.push_back(i);
        // The loop ends only because each step is at least one byte, a stray byte included.
        i += TextUtil::utf8CharLength(s, i);
    }
    // The closing offset lets a caller slice the last character like the others: one 1-byte and
    // one 2-byte character give 0, 1, 3, and an empty string gives just 0.
    starts.push_back(s.size());
    return starts;
}

}  // namespace

GameMidlet::GameMidlet() { initGame(); }

GameMidlet::~GameMidlet() {
    // Only the registered midlet clears the pointer, so destroying an older one leaves a newer one
    // registered.
    if (instance == this) instance = nullptr;
}

void GameMidlet::initGame() {
    instance = this;
    MotherCanvas::instance = std::make_shared<MotherCanvas>();
    // The zoom level must be known before the game canvas below is made, as its start-up works out
    // sizes and fonts.
    MotherCanvas::instance->checkZoomLevel();
    store_listGems = {"0,99$ - 20k Doubloon + 4 Ruby",
                      "2,99$ - 60k Doubloon + 20 Ruby",
                      "100$ - 1M Doubloon + 5k Ruby",
                      "650 Gems ($9.99)",
                      "1400 Gems ($24.99)",
                      "3750 Gems ($49.99)",
                      "8000 Gems ($49.99)"};
    readNoticeLinks();
    // The canvas's construction runs its whole start-up; it is published only when done.
    gameCanvas = std::make_shared<GameCanvas>();
}

sbyteArray GameMidlet::loadRMS(const std::string& name) { return Rms::loadRMS(name); }

void GameMidlet::saveRMS(const std::string& name, const sbyteArray& data) { Rms::saveRMS(name, data); }

void GameMidlet::delRMS(const std::string& name) {
    Rms::deleteRecord(name);
    // At zoom level 2 a record "abc" is removed as "x2abc" here and as "abc" on the next line.
    Rms::DeleteStorage("x" + std::to_string(mGraphics::zoomLevel) + name);
    Rms::DeleteStorage(name);
}

void GameMidlet::delRMS() { Rms::clearRMS(); }

void GameMidlet::delAllRms() {
    Rms::clearAll();
    Rms::clearRMS();
}

void GameMidlet::openUrl(const std::string& url) {
    mSystem::outz("openUrl  url = " + url);
    platform::UrlOpener::open(url);
}

void GameMidlet::readNoticeLinks() {
    // These are copies, so a setting changed later has no effect on getThongBao until this runs
    // again.
    strLinkServerCheck = ClientConfig::get(ClientConfig::NOTICE_URL_VI_1);
    strLinkServerCheck2 = ClientConfig::get(ClientConfig::NOTICE_URL_VI_2);
    strLinkServerCheckENG = ClientConfig::get(ClientConfig::NOTICE_URL_EN);
}

std::string GameMidlet::connectHTTP(const std::string& url) {
    // The notice addresses are optional settings: with none set there is no notice to fetch,
    // which is no error. An older fetch is dropped so it cannot show its notice later.
    if (url.empty()) {
        Net::cancel();
        achttp.reset();
        // Without this, a text left from an earlier notice could still appear in the next
        // lost-connection dialog.
        GameCanvas::infoDisConnect.clear();
        return "";
    }
    platform::EngineLog::info("connect HTTP URL = " + url);
    // Each fetch gets a new receiver, so nothing from an earlier answer carries over.
    achttp = std::make_shared<connectOk>();
    Net::connectHTTP(url, achttp);
    return "";
}

std::string GameMidlet::getThongBao() {
    // Language is tested before the server: language 1 on server 3 gives the English address, any
    // other language there the second Vietnamese one.
    if (MotherCanvas::language == 1) return strLinkServerCheckENG;
    if (ServerList::IndexServer != 0) return strLinkServerCheck2;
    return strLinkServerCheck;
}

void GameMidlet::destroy() { platform::Application::quit(); }

void GameMidlet::CheckPerGPS() { GlobalService::send_GPS(LONG, LAT); }

std::string GameMidlet::format(const std::string& pattern, const std::string& arg) {
    // A bad pattern gives the failure text here too rather than an exception in the caller.
    return format(pattern, std::vector<std::string>{arg});
}

// One pass from left to right. Inserted arguments are not scanned again, so braces inside them
// stay as they are. "{0}/{1}" with 3 and 10 gives "3/10", and "{{0}}" gives "{0}".
std::string GameMidlet::format(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return kFormatFailed;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = pattern.find('}', i + 1);
        // Fails on a missing closing brace, on "{}" and on more than nine characters between the
        // braces; nine digits keep the index below 1000000000, so it cannot overflow.
        if (close == std::string::npos || close == i + 1 || close - i - 1 > 9) return kFormatFailed;
        size_t index = 0;
        for (size_t k = i + 1; k < close; ++k) {
            const char d = pattern[k];
            if (d < '0' || d > '9') return kFormatFailed;
            index = index * 10 + static_cast<size_t>(d - '0');
        }
        // Too few arguments fail the whole text, while surplus ones are ignored.
        if (index >= args.size()) return kFormatFailed;
        out += args[index];
        // Continues after the closing brace, which would otherwise be read as a single one and
        // fail.
        i = close;
    }
    return out;
}

std::string GameMidlet::SubStr(const std::string& s, int begin, int end) {
    const std::vector<size_t> starts = characterStarts(s);
    const int count = static_cast<int>(starts.size()) - 1;
    // An end of 1 or less asks for no characters, and an empty s has a count of 0, so every begin
    // is out of range.
    if (begin < 0 || begin >= count || end <= 1) return "";
    // Comparing with the characters left avoids overflow for a huge end. With six characters and
    // begin 2, end 4 gives last 5, so characters 2 to 4; end 9 is cut to last 6.
    const int last = end - 1 >= count - begin ? count : begin + end - 1;
    return s.substr(starts[static_cast<size_t>(begin)],
                    starts[static_cast<size_t>(last)] - starts[static_cast<size_t>(begin)]);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int8_t startDEVICE = GameMidlet::DEVICE;
const int8_t startZOOM_IOS = GameMidlet::ZOOM_IOS;
const bool startIsPC = GameMidlet::isPC;

}  // namespace

void GameMidlet::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    DEVICE = startDEVICE;
    ZOOM_IOS = startZOOM_IOS;
    // Releases this reference to the canvas while instance is still set; the midlet object itself
    // is not destroyed here.
    gameCanvas = {};
    instance = {};
    isPC = startIsPC;
    LONG = {};
    LAT = {};
    store_listGems = {};
    strLinkServerCheck = {};
    strLinkServerCheck2 = {};
    strLinkServerCheckENG = {};
    achttp = {};
}

CORVESSA_STATIC_RESET(GameMidlet);
