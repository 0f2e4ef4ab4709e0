#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "worldserver/Wire.h"

namespace worldserver {

// A PNG of one colour (ARGB), stored without compression: a valid picture of any small size.
Bytes placeholderPng(int width, int height, uint32_t argb);

// The pictures the world sends: the image pack (folders of named pictures) and single
// pictures by their global image id. They come from a folder when one is given and holds
// them, laid out as
//   DIR/pack/FOLDER/NAME.png   the image pack, one subfolder per pack folder
//   DIR/image/ID.png           a picture the client asks for by its global id
// and otherwise from generated placeholders. A picture too large for the client's picture
// message (4 MiB with its name or id) is left out.
class Pictures {
public:
    struct PackFolder {
        std::string key;
        std::vector<std::pair<std::string, Bytes>> pictures;
    };

    // An empty folder name, or one that does not exist, gives the placeholders only.
    explicit Pictures(const std::string& folder = "");

    const std::vector<PackFolder>& pack() const { return pack_; }
    // The picture of a global image id: from the folder, else a placeholder whose colour
    // follows the id.
    Bytes image(int id) const;
    // Where the pictures came from, for the start-up line.
    const std::string& source() const { return source_; }

private:
    std::vector<PackFolder> pack_;
    std::map<int, Bytes> images_;
    std::string source_;
};

}  // namespace worldserver
