#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "worldserver/transport/Wire.h"

namespace worldserver {

// A PNG of one colour (ARGB), stored without compression: a valid picture of any small size.
Bytes placeholderPng(int width, int height, uint32_t argb);
// A PNG of those pixels (ARGB, row by row; missing ones transparent), stored the same way.
Bytes pixelsPng(int width, int height, const std::vector<uint32_t>& pixels);

// The pictures the world sends: the image pack (folders of named pictures) and single
// pictures by their global image id, each at the zoom level of the client that asks. They
// come from a folder when one is given and holds them, laid out as
//   DIR/pack/FOLDER/NAME.png   the image pack, one subfolder per pack folder
//   DIR/image/ID.png           a picture the client asks for by its global id (or DIR/ID.png)
// or as DIR/x1 .. DIR/x4, each laid out so, one set per zoom level (the art generator's
// build/res/server); and otherwise from generated placeholders. A picture too large for the
// client's picture message (4 MiB with its name or id) is left out.
class Pictures {
public:
    struct PackFolder {
        std::string key;
        std::vector<std::pair<std::string, Bytes>> pictures;
    };
    // The zoom of a client that has not said its own.
    static constexpr int kDefaultZoom = 2;

    // An empty folder name, or one that does not exist, gives the placeholders only.
    explicit Pictures(const std::string& folder = "");

    // The pack at a zoom level (1 to 4; a folder without zoom levels serves every level).
    const std::vector<PackFolder>& pack(int zoom = kDefaultZoom) const;
    // The picture of a global image id at a zoom level: from the folder, else a placeholder
    // whose colour follows the id.
    Bytes image(int id, int zoom = kDefaultZoom) const;
    // Whether the folder holds the picture (a placeholder is sent otherwise).
    bool has(int id, int zoom = kDefaultZoom) const;
    // Whether the pictures come from a folder rather than placeholders alone.
    bool fromFolder() const { return fromFolder_; }
    // Where the pictures came from, for the start-up line.
    const std::string& source() const { return source_; }

private:
    struct Set {
        std::vector<PackFolder> pack;
        std::map<int, Bytes> images;
    };
    // Fills the set from one folder; the number of pictures found.
    static size_t load(const std::string& folder, Set& set);
    const Set& at(int zoom) const;

    // By zoom level; a folder without levels fills 0, which serves them all.
    std::map<int, Set> sets_;
    std::string source_;
    bool fromFolder_ = false;
};

}  // namespace worldserver
