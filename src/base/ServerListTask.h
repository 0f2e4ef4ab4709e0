#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/ServerInfo.h"
#include "base/TextFetchTask.h"

// The server-list fetch: waits for the text, then puts the parsed servers into the
// server list's tables (or keeps the fallback) and marks the list loaded.
class ServerListTask {
public:
    // Without a fetch (no endpoint configured, or one that is no address) the task finishes at
    // its first poll; noFetch says why, for the log line.
    ServerListTask(std::shared_ptr<TextFetchTask> fetch, std::shared_ptr<ServerInfo> fallback,
                   std::string noFetch = "");

    // True once the list is loaded. Never waits.
    bool poll();
    bool done() const { return done_; }

    // Malformed entries logged one by one; the rest are counted in one line.
    static constexpr int MAX_MALFORMED_LINES = 20;

private:
    void apply(const std::optional<std::string>& text);
    // " host:port (fallback_host, fallback_port)": the server kept, for the log lines.
    std::string fallbackText() const;

    std::shared_ptr<TextFetchTask> fetch_;
    std::shared_ptr<ServerInfo> fallback_;
    bool done_ = false;
    // Why the fetch failed, for the log line.
    std::string failure_;
    std::string noFetch_;
};
