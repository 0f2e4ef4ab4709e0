/*
 * Keeps the server tables usable at every stage of the list fetch. updateServer fills both groups
 * with a fallback entry, starts a fetch when the configured host allows one, and parks the task in
 * a single pending slot. pollHttp advances that task and empties the slot once it ends. The task
 * splits the answer and hands each piece to TryParseServerLine, then replaces the tables itself.
 */
#include "base/ServerList.h"

#include <charconv>

#include "base/ClientConfig.h"
#include "base/ClientDiagnostics.h"
#include "base/ServerInfo.h"
#include "base/ServerListTask.h"
#include "base/StaticState.h"
#include "base/TextFetchTask.h"
#include "base/TextUtil.h"

namespace {

constexpr const char* kDefaultFallbackHost = "127.0.0.1";
constexpr int kDefaultFallbackPort = 14445;
constexpr const char* kServerListPath = "/storage/servers.txt";
// The server list is a few lines; a bigger answer is not one.
constexpr size_t kMaxTextBytes = 64 * 1024;

// Both groups hold the one fallback entry.
std::vector<std::vector<std::shared_ptr<ServerInfo>>> fallbackTables() {
    // Both groups point at the same object, so a change made through one shows in the other.
    auto fallback = std::make_shared<ServerInfo>("Local", kDefaultFallbackHost, kDefaultFallbackPort);
    return {{fallback}, {fallback}};
}

std::vector<std::vector<std::string>> defaultNames() { return {{"Corvessa"}, {"Global"}}; }

// A decimal integer with an optional sign; false when the text is not one or overflows.
bool parseInt(const std::string& s, int& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars takes a minus sign but no plus, so the plus is skipped by hand; "+-5" is refused
    // here because the rest would otherwise read as -5.
    if (b != e && *b == '+') {
        ++b;
        if (b != e && *b == '-') return false;
    }
    if (b == e) return false;
    auto [end, ec] = std::from_chars(b, e, out);
    // The whole text must be consumed: "80x" stops at the x and fails.
    return ec == std::errc() && end == e;
}

std::shared_ptr<ServerListTask>& pendingServerList() {
    static std::shared_ptr<ServerListTask> task;
    return task;
}

}  // namespace

std::vector<std::vector<std::shared_ptr<ServerInfo>>> ServerList::serverInfos = fallbackTables();
std::vector<std::vector<std::string>> ServerList::strListServer = defaultNames();
int ServerList::IndexServer = 0;
std::atomic<bool> ServerList::serverListLoaded{false};

void ServerList::resetStatics() {
    // Dropped along with the tables, or a later pollHttp could let the old task overwrite the
    // reset values.
    pendingServerList().reset();
    serverInfos = fallbackTables();
    strListServer = defaultNames();
    IndexServer = 0;
    serverListLoaded.store(false);
}

CORVESSA_STATIC_RESET(ServerList);

std::shared_ptr<ServerListTask> ServerList::updateServer() {
    std::string fallbackHost = ClientConfig::get(ClientConfig::FALLBACK_HOST);
    if (fallbackHost.empty()) fallbackHost = kDefaultFallbackHost;
    int fallbackPort = ClientConfig::getInt(ClientConfig::FALLBACK_PORT, kDefaultFallbackPort, 1, 65535);
    auto fallback = std::make_shared<ServerInfo>("Local", fallbackHost, fallbackPort);
    serverListLoaded.store(false, std::memory_order_release);
    serverInfos = {{fallback}, {fallback}};
    strListServer = defaultNames();

    // Trailing slashes are cut because the list path begins with its own. A setting of only
    // slashes ends up empty and counts as no host.
    std::string host = ClientConfig::get(ClientConfig::SERVER_LIST_HOST);
    while (!host.empty() && host.back() == '/') host.pop_back();
    std::shared_ptr<TextFetchTask> fetch;
    std::string why;
    if (host.empty()) {
        ClientDiagnostics::Log("No server list host configured");
        why = "no server list host set";
    } else if (host.find("://") == std::string::npos) {
        // "127.0.0.1:8080" is no address the fetch can take; say what is missing.
        why = "server_list_host has no http:// or https:// in front";
    } else {
        fetch = GetTextFromURLAsync(host + kServerListPath);
    }
    // With no fetch, the task carries the reason instead and ends at its first poll.
    auto task = std::make_shared<ServerListTask>(fetch, fallback, why);
    pendingServerList() = task;
    // Polled at once, so a task without a fetch has finished before this returns; the returned
    // pointer keeps it alive after the slot is emptied.
    pollHttp();
    return task;
}

void ServerList::pollHttp() {
    auto& task = pendingServerList();
    if (task && task->poll()) task.reset();
}

std::shared_ptr<TextFetchTask> ServerList::GetTextFromURLAsync(const std::string& url) {
    return std::make_shared<TextFetchTask>(url, kMaxTextBytes);
}

bool ServerList::TryParseServerLine(const std::string& rawLine, std::string& serverName, std::string& serverHost,
                                    int& serverPort, std::string* why) {
    // The outputs are cleared before the line is read, so rawLine must not be one of them.
    serverName.clear();
    serverHost.clear();
    serverPort = 0;
    const auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    std::string line = TextUtil::trim(rawLine);
    if (line.empty()) return refuse("blank");
    size_t first = line.find(':');
    size_t last = line.rfind(':');
    // A single colon is found by both searches at the same position, so "a:80" is refused here.
    if (first == std::string::npos || first >= last) return refuse("not name:host:port");
    std::string name = TextUtil::trim(line.substr(0, first));
    // For "A:b:c:80" the colons used are at 1 and 5, giving name "A", host "b:c" and port 80.
    std::string host = TextUtil::trim(line.substr(first + 1, last - first - 1));
    int port = 0;
    if (name.empty()) return refuse("no name");
    if (host.empty()) return refuse("no host");
    if (!parseInt(TextUtil::trim(line.substr(last + 1)), port)) return refuse("port is not a number");
    if (port < 1 || port > 65535) return refuse("port outside 1 to 65535");
    // Assigned only after every check, so a refused line leaves empty strings and port 0.
    serverName = name;
    serverHost = host;
    serverPort = port;
    return true;
}
