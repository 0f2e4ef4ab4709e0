/*
 * Builds a server entry, moving both strings into their fields.
 */
#include "base/ServerInfo.h"

#include <utility>

ServerInfo::ServerInfo(std::string name, std::string host, int port)
    : serverName(std::move(name)), serverHost(std::move(host)), serverPort(port) {}
