/*
 * Turns the fetched text into the server tables, one poll at a time. While the fetch runs, poll
 * returns false; when it ends, the text goes to apply, which either replaces both tables or leaves
 * the fallback standing. Success, failure and exceptions all end with the task done and the loaded
 * flag raised.
 */
#include "base/ServerListTask.h"

#include <utility>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/ServerList.h"

ServerListTask::ServerListTask(std::shared_ptr<TextFetchTask> fetch, std::shared_ptr<ServerInfo> fallback,
                               std::string noFetch)
    : fetch_(std::move(fetch)), fallback_(std::move(fallback)), noFetch_(std::move(noFetch)) {}

std::string ServerListTask::fallbackText() const {
    if (!fallback_) return "";
    // The address the client will try, and the settings that choose another.
    return " " + fallback_->serverHost + ":" + std::to_string(fallback_->serverPort) +
           " (fallback_host, fallback_port)";
}

bool ServerListTask::poll() {
    // Later calls stop here, so the tables are filled at most once per task.
    if (done_) return true;
    std::optional<std::string> text;
    try {
        if (fetch_) {
            if (!fetch_->poll()) return false;
            text = fetch_->result();
            // Copied before the fetch is released, since apply puts it in the log line.
            failure_ = fetch_->error();
            fetch_.reset();
        } else {
            failure_ = noFetch_.empty() ? "no server list host set" : noFetch_;
        }
        apply(text);
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "Update server list");
    }
    // An exception above can skip the earlier release, so it is repeated here.
    fetch_.reset();
    done_ = true;
    // Written after the tables, so a reader that sees the flag also sees them.
    ServerList::serverListLoaded.store(true, std::memory_order_release);
    return true;
}

void ServerListTask::apply(const std::optional<std::string>& text) {
    // Text of nothing but whitespace counts as an empty answer, not as a malformed entry.
    if (!text || text->find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
        const std::string why = !text ? (failure_.empty() ? std::string("no answer") : failure_) : "empty answer";
        ClientDiagnostics::Log("Server list unavailable; keeping bundled fallback" + fallbackText() + "; " + why);
        return;
    }
    std::vector<std::shared_ptr<ServerInfo>> servers;
    std::vector<std::string> names;
    int malformed = 0;
    int entry = 0;
    size_t pos = 0;
    // Splits at commas. "A:h:1,B:h:2," yields three pieces; the last is empty and is counted as
    // malformed entry 3.
    while (true) {
        size_t comma = text->find(',', pos);
        std::string piece = text->substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        ++entry;
        std::string name, host, why;
        int port = 0;
        if (ServerList::TryParseServerLine(piece, name, host, port, &why)) {
            servers.push_back(std::make_shared<ServerInfo>(name, host, port));
            // Pushed together with the server, so one index fits both lists.
            names.push_back(name);
        } else if (++malformed <= MAX_MALFORMED_LINES) {
            // The entry's text stays out of the line: it is the server's, not ours to echo.
            ClientDiagnostics::Log("Ignored malformed server-list entry " + std::to_string(entry) + " (" + why + ")");
        }
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    // With 25 malformed entries, 20 have their own line and this one reports 5 more.
    if (malformed > MAX_MALFORMED_LINES) {
        ClientDiagnostics::Log("Ignored " + std::to_string(malformed - MAX_MALFORMED_LINES) +
                               " more malformed server-list entries");
    }
    if (servers.empty()) {
        ClientDiagnostics::Log("Server list had no valid entries; keeping bundled fallback" + fallbackText());
        return;
    }
    // Both tables are built completely before either static is replaced.
    std::vector<std::vector<std::shared_ptr<ServerInfo>>> infos{std::move(servers), {fallback_}};
    std::vector<std::vector<std::string>> lists{std::move(names), {"Global"}};
    // Taken from infos because servers has been moved from, and before infos is moved in turn.
    int count = static_cast<int>(infos[0].size());
    ServerList::serverInfos = std::move(infos);
    ServerList::strListServer = std::move(lists);
    // An index chosen against an earlier list may be past the end: 4 with three servers becomes 0.
    if (ServerList::IndexServer < 0 || ServerList::IndexServer >= count) ServerList::IndexServer = 0;
}
