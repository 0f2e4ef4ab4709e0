#pragma once

#include <string>

// One game server of the server list.
class ServerInfo {
public:
    ServerInfo(std::string serverName, std::string serverHost, int serverPort);

    std::string serverName;
    std::string serverHost;
    int serverPort = 0;
};
