/*
 * Loads PNG pictures from a folder into sets keyed by zoom level, and draws plain PNGs in memory
 * where a picture is missing. The constructor does all the loading and leaves at least one set,
 * each with a non-empty pack. Lookups go through at(), which settles on one set for the requested
 * zoom, so an id or pack is searched in that set alone. The helpers at the top check files on the
 * way in and write the chunks and checksums of generated pictures.
 */
#include "worldserver/engine/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace worldserver {

namespace {

// The CRC that ends each PNG chunk, a byte at a time from a table built on first use. The value is
// inverted on entry and on return, so an earlier result passed as crc continues the same sum.
uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// High byte first, as PNG stores its integers: 0x01020304 goes out as 01 02 03 04.
void put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers the four type letters as well; that is
// why both are joined in body first.
void chunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size()));
}

// The client takes a picture message of at most 4 MiB; a picture in the folder that would not
// fit one with its name or id in front of it (prefixBytes) is left out.
constexpr std::uintmax_t kMaxMessageBytes = 4u * 1024u * 1024u;

bool readPicture(const std::filesystem::path& path, std::uintmax_t prefixBytes, Bytes& out) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before reading, so an oversized file is never loaded. With a 2-byte
    // prefix the largest accepted picture is 4194302 bytes.
    if (ec || size == 0 || size > kMaxMessageBytes - prefixBytes) return false;
    std::ifstream in(path, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return out.size() == size && std::equal(sig, sig + 8, out.begin());
}

// A whole decimal number of at most five digits, or -1.
int idOf(const std::string& stem) {
    // Five digits reach 99999 at most, so the sum below cannot overflow. Leading zeros are
    // accepted: "007" gives 7.
    if (stem.empty() || stem.size() > 5) return -1;
    int v = 0;
    for (char c : stem) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

Bytes placeholderPng(int width, int height, uint32_t argb) {
    width = std::clamp(width, 1, 256);
    height = std::clamp(height, 1, 256);
    // The sizes are clamped before the pixels are made, so the vector matches the picture: 300 by
    // 300 becomes 256 by 256 with 65536 pixels.
    return pixelsPng(width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), argb));
}

Bytes pixelsPng(int width, int height, const std::vector<uint32_t>& pixels) {
    width = std::clamp(width, 1, 256);
    height = std::clamp(height, 1, 256);
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    for (uint8_t b : {8, 6, 0, 0, 0}) ihdr.push_back(b);  // 8-bit RGBA
    chunk(out, "IHDR", ihdr);
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type; 0 means the bytes are stored unfiltered.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y * width + x);
            // Pixels beyond the end of the vector come out as fully transparent black.
            const uint32_t argb = at < pixels.size() ? pixels[at] : 0;
            // PNG wants red, green, blue, alpha: 0xFF3A7CA5 is written as 3A 7C A5 FF.
            raw.push_back(static_cast<uint8_t>(argb >> 16));
            raw.push_back(static_cast<uint8_t>(argb >> 8));
            raw.push_back(static_cast<uint8_t>(argb));
            raw.push_back(static_cast<uint8_t>(argb >> 24));
        }
    }
    // zlib stream of stored blocks, with its Adler-32.
    Bytes z = {0x78, 0x01};
    size_t off = 0;
    do {
        // A stored block holds at most 65535 bytes. A 256 by 256 picture has 256 * 1025 = 262400
        // raw bytes and takes five blocks, the last of 260.
        const size_t n = std::min<size_t>(65535, raw.size() - off);
        const bool last = off + n == raw.size();
        z.push_back(last ? 1 : 0);
        // Length, then its complement, both low byte first unlike the chunk fields. For a 24 by 24
        // picture n is 2328, written 18 09 E7 F6.
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(off), raw.begin() + static_cast<long>(off + n));
        off += n;
    } while (off < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

size_t Pictures::load(const std::string& folder, Set& set) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root(folder);
    size_t found = 0;
    if (folder.empty() || !fs::is_directory(root, ec)) return 0;
    const fs::path packDir = root / "pack";
    if (fs::is_directory(packDir, ec)) {
        std::vector<fs::path> dirs;
        for (const auto& e : fs::directory_iterator(packDir, ec)) {
            if (e.is_directory(ec)) dirs.push_back(e.path());
        }
        // Directory iteration has no defined order; sorting folders and files gives the pack the
        // same order on every run.
        std::sort(dirs.begin(), dirs.end());
        for (const auto& d : dirs) {
            PackFolder f{d.filename().string(), {}};
            std::vector<fs::path> files;
            for (const auto& e : fs::directory_iterator(d, ec)) {
                if (e.is_regular_file(ec) && e.path().extension() == ".png") files.push_back(e.path());
            }
            std::sort(files.begin(), files.end());
            for (const auto& p : files) {
                Bytes png;
                const std::string name = p.filename().string();
                if (readPicture(p, 2 + name.size(), png)) f.pictures.emplace_back(name, std::move(png));
            }
            found += f.pictures.size();
            if (!f.pictures.empty()) set.pack.push_back(std::move(f));
        }
    }
    // Pictures by id sit in image/, or beside pack/ as the art generator lays them out.
    const fs::path imageDir = fs::is_directory(root / "image", ec) ? root / "image" : root;
    // When this is the root itself, the pack folder is passed over because its name is not a
    // number.
    if (fs::is_directory(imageDir, ec)) {
        for (const auto& e : fs::directory_iterator(imageDir, ec)) {
            const int id = idOf(e.path().stem().string());
            Bytes png;
            // Ids stop at 32767, the largest signed 16-bit value.
            if (id >= 0 && id < 32768 && e.path().extension() == ".png" && readPicture(e.path(), 2, png)) {
                set.images[id] = std::move(png);
                ++found;
            }
        }
    }
    return found;
}

Pictures::Pictures(const std::string& folder) {
    size_t found = 0;
    for (int zoom = 1; zoom <= 4; ++zoom) {
        Set set;
        const size_t n = folder.empty() ? 0 : load(folder + "/x" + std::to_string(zoom), set);
        // A level without a usable picture gets no set, so at() falls back to another level
        // instead of finding an empty one.
        if (n == 0) continue;
        found += n;
        sets_[zoom] = std::move(set);
    }
    // The folder itself is read as a single set, under key 0, only when no zoom subfolder gave a
    // picture. Key 0 therefore never stands beside real levels, and it is stored even when nothing
    // was found.
    if (sets_.empty()) {
        Set set;
        found = load(folder, set);
        sets_[0] = std::move(set);
    }
    for (auto& [zoom, set] : sets_) {
        if (set.pack.empty()) {
            // The client shows its own pictures when the pack has nothing it knows; one small
            // picture makes a complete pack.
            set.pack.push_back({"interface", {{"world_placeholder.png", placeholderPng(4, 4, 0xFF3A7CA5)}}});
        }
    }
    const bool levels = sets_.count(0) == 0;
    fromFolder_ = found > 0;
    source_ = found > 0 ? folder + " (" + std::to_string(found) + " pictures" + (levels ? ", by zoom level" : "") + ")"
                        : "generated placeholders";
}

const Pictures::Set& Pictures::at(int zoom) const {
    auto it = sets_.find(zoom);
    if (it != sets_.end()) return it->second;
    it = sets_.find(0);
    if (it != sets_.end()) return it->second;
    // A zoom level the folder lacks: the nearest one it has.
    auto best = sets_.begin();
    for (auto i = sets_.begin(); i != sets_.end(); ++i) {
        // With levels 1 and 4, a request for 3 gets 4. On a tie the strict comparison keeps the
        // level met first.
        if (std::abs(i->first - zoom) < std::abs(best->first - zoom)) best = i;
    }
    return best->second;
}

const std::vector<Pictures::PackFolder>& Pictures::pack(int zoom) const { return at(zoom).pack; }

bool Pictures::has(int id, int zoom) const { return at(zoom).images.count(id) > 0; }

Bytes Pictures::image(int id, int zoom) const {
    const Set& set = at(zoom);
    auto it = set.images.find(id);
    if (it != set.images.end()) return it->second;
    // A colour per id, so that neighbouring pictures can be told apart on screen.
    const uint32_t h = static_cast<uint32_t>(id) * 2654435761u;
    // The multiplication wraps at 32 bits and its upper 24 bits become the colour, with alpha
    // forced to opaque: id 1 gives 0xFF9E3779. A caller that must tell a drawn square from a
    // loaded picture has to ask has().
    return placeholderPng(24, 24, 0xFF000000u | (h >> 8));
}

}  // namespace worldserver
