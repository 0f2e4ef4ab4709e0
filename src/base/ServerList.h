#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class ServerInfo;
class ServerListTask;
class TextFetchTask;

// The connectable game servers: two groups (group 0 and group 1, one per language), filled
// from the configured server-list host, with the configured local fallback until the fetch
// ends or when it fails.
class ServerList {
public:
    // The servers of each group and their display names.
    static std::vector<std::vector<std::shared_ptr<ServerInfo>>> serverInfos;
    static std::vector<std::vector<std::string>> strListServer;
    // The chosen server within the group.
    static int IndexServer;
    // The server-list fetch has ended, whatever its outcome.
    static std::atomic<bool> serverListLoaded;

    // Starts the server-list fetch from the configured host, with both groups holding the
    // configured local fallback entry until it ends. Called once at start-up (a later call
    // starts over from the fallback).
    static std::shared_ptr<ServerListTask> updateServer();
    // Advances the server-list fetch; called on the main thread once per tick.
    static void pollHttp();
    // One HTTP GET; the task's result is the response text, or none on any failure.
    static std::shared_ptr<TextFetchTask> GetTextFromURLAsync(const std::string& url);
    // Parses one "name:host:port" entry; the host is everything between the first and the
    // last colon.
    static bool TryParseServerLine(const std::string& rawLine, std::string& serverName, std::string& serverHost,
                                   int& serverPort, std::string* why = nullptr);

    static void resetStatics();
};
