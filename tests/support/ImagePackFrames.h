#pragma once

#include <cstdint>
#include <string>

#include "support/LoopbackGameServer.h"

namespace testsupport {

// The body of a folder announcement of the image pack: the folder key, then the number of
// pictures that follow.
inline LoopbackGameServer::Bytes packFolder(const std::string& key, int total) {
    LoopbackGameServer::Bytes b = LoopbackGameServer::utf(key);
    b.push_back(static_cast<uint8_t>((total >> 8) & 0xFF));
    b.push_back(static_cast<uint8_t>(total & 0xFF));
    return b;
}

// The body of one pack picture: its name, then the PNG bytes to the end.
inline LoopbackGameServer::Bytes packPicture(const std::string& name, const LoopbackGameServer::Bytes& png) {
    LoopbackGameServer::Bytes b = LoopbackGameServer::utf(name);
    b.insert(b.end(), png.begin(), png.end());
    return b;
}

}  // namespace testsupport
