/*
 * Keeps the client's global state and obtains the server list. updateServer puts the fallback
 * entry in both groups, then creates a ServerListTask and parks it in a single slot; pollHttp
 * advances that task and empties the slot when it ends. TryParseServerLine turns one line of text
 * into a name, host and port without touching the shared tables.
 */
#include "shell/GameCanvas.h"

#include <charconv>

#include "shell/ClientConfig.h"
#include "shell/ClientDiagnostics.h"
#include "shell/GameMidlet.h"

namespace {

constexpr const char* kDefaultFallbackHost = "127.0.0.1";
constexpr int kDefaultFallbackPort = 14445;
constexpr const char* kServerListPath = "/storage/servers.txt";
// The server list is a few lines; a bigger answer is not one.
constexpr size_t kMaxTextBytes = 64 * 1024;

// Both groups hold the one fallback entry.
std::vector<std::vector<std::shared_ptr<ServerInfo>>> fallbackTables() {
    auto fallback = std::make_shared<ServerInfo>("Local", kDefaultFallbackHost, kDefaultFallbackPort);
    return {{fallback}, {fallback}};
}

std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    auto b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

// A decimal integer with an optional sign; false when the text is not one or overflows.
bool parseInt(const std::string& s, int& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars accepts a minus but no plus, so a leading plus is skipped by hand: "+80" gives
    // 80, while "+-80" is refused instead of being read as -80.
    if (b != e && *b == '+') {
        ++b;
        if (b != e && *b == '-') return false;
    }
    if (b == e) return false;
    auto [end, ec] = std::from_chars(b, e, out);
    // The whole text must be consumed: "80x" fails, although out has by then been set to 80.
    return ec == std::errc() && end == e;
}

// One slot kept for the whole run: storing a new task replaces the old one, which pollHttp then no
// longer advances.
std::shared_ptr<ServerListTask>& pendingServerList() {
    static std::shared_ptr<ServerListTask> task;
    return task;
}

}  // namespace

int64_t GameCanvas::timeNow = 0;
int GameCanvas::gameTick = 0;
bool GameCanvas::lowGraphic = false;
bool GameCanvas::isSuperLowGraphic = false;
int GameCanvas::tickSelectChar = 0;
int8_t GameCanvas::language = 0;
std::vector<std::vector<std::shared_ptr<ServerInfo>>> GameCanvas::serverInfos = fallbackTables();
std::vector<std::vector<std::string>> GameCanvas::strListServer{{"Corvessa"}, {"Global"}};
int GameCanvas::IndexServer = 0;
std::atomic<bool> GameCanvas::serverListLoaded{false};
std::string GameCanvas::infoDisConnect;

std::shared_ptr<ServerListTask> GameCanvas::updateServer() {
    std::string fallbackHost = ClientConfig::get(ClientConfig::FALLBACK_HOST);
    if (fallbackHost.empty()) fallbackHost = kDefaultFallbackHost;
    int fallbackPort = ClientConfig::getInt(ClientConfig::FALLBACK_PORT, kDefaultFallbackPort, 1, 65535);
    auto fallback = std::make_shared<ServerInfo>("Local", fallbackHost, fallbackPort);
    serverListLoaded.store(false, std::memory_order_release);
    serverInfos = {{fallback}, {fallback}};
    strListServer = {{"Corvessa"}, {"Global"}};

    // kServerListPath starts with a slash, so trailing ones are removed from the host; a host made
    // only of slashes becomes empty and counts as not configured.
    std::string host = ClientConfig::get(ClientConfig::SERVER_LIST_HOST);
    while (!host.empty() && host.back() == '/') host.pop_back();
    std::shared_ptr<TextFetchTask> fetch;
    if (host.empty()) {
        ClientDiagnostics::Log("No server list host configured");
    } else {
        fetch = GetTextFromURLAsync(host + kServerListPath);
    }
    // fetch is null when no host is configured; the task is still made, with the fallback in hand,
    // and gets its first poll right here instead of at the next tick.
    auto task = std::make_shared<ServerListTask>(fetch, fallback);
    pendingServerList() = task;
    pollHttp();
    return task;
}

void GameCanvas::pollHttp() {
    auto& task = pendingServerList();
    // task refers to the slot itself, so the reset drops only the slot's share; a caller of
    // updateServer keeps its own.
    if (task && task->poll()) task.reset();
}

std::shared_ptr<TextFetchTask> GameCanvas::GetTextFromURLAsync(const std::string& url) {
    return std::make_shared<TextFetchTask>(url, kMaxTextBytes);
}

bool GameCanvas::TryParseServerLine(const std::string& rawLine, std::string& serverName, std::string& serverHost,
                                    int& serverPort) {
    // The outputs are cleared first and filled only after every check, so a refused line leaves
    // two empty strings and 0.
    serverName.clear();
    serverHost.clear();
    serverPort = 0;
    std::string line = trim(rawLine);
    if (line.empty()) return false;
    size_t first = line.find(':');
    size_t last = line.rfind(':');
    // Requires two different colons, with text before the first and after the last: "Local:14445"
    // is refused, while "Local:::1:14445" gives the host "::1".
    if (first == std::string::npos || first == 0 || first >= last || last >= line.size() - 1) return false;
    std::string name = trim(line.substr(0, first));
    std::string host = trim(line.substr(first + 1, last - first - 1));
    int port = 0;
    if (name.empty() || host.empty() || !parseInt(trim(line.substr(last + 1)), port)) return false;
    if (port < 1 || port > 65535) return false;
    serverName = name;
    serverHost = host;
    serverPort = port;
    return true;
}

std::atomic<bool> GameCanvas::isDisConnect{false};

GameCanvas::GameCanvas() = default;

void GameCanvas::update() {
    if (tickSelectChar > 0) --tickSelectChar;
}

bool GameCanvas::isIos() {
    return GameMidlet::DEVICE == GameMidlet::IOS || GameMidlet::DEVICE == GameMidlet::IOS_STORE;
}

void GameCanvas::paint(mGraphics&) {}
void GameCanvas::keyPressed(int) {}
void GameCanvas::keyReleased(int) {}
void GameCanvas::onPointerPressed(int, int) {}
void GameCanvas::onPointerDragged(int, int) {}
void GameCanvas::onPointerReleased(int, int) {}
void GameCanvas::showDisconnectDialog() {}
