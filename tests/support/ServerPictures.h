#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mImage.h"
#include "support/PngFile.h"
#include "support/TempDir.h"

namespace testsupport {

// A generated picture of the game server's set at a zoom level (its file name under xN/, as
// "24237.png"), made for the current renderer; null when it is missing or does not decode.
inline std::shared_ptr<mImage> serverPicture(int zoom, const std::string& file) {
    const std::string png = readFile(std::string(CORVESSA_SERVER_ART_DIR) + "/x" + std::to_string(zoom) + "/" + file);
    if (png.empty()) return nullptr;
    auto img = mImage::createImage(toArray(std::vector<uint8_t>(png.begin(), png.end())), 0, 0);
    return img && img->image ? img : nullptr;
}

}  // namespace testsupport
