#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

// A font face packed with the application, opened at any pixel size on demand.
class FontFace {
public:
    // Largest size in real pixels a face is opened at.
    static constexpr int kMaxSize = 512;

    // The face "<resources>/<name>.ttf", name such as "FontSys/fontbu". A face already open
    // is shared. Null, with one error line per missing file, when it cannot be opened.
    static std::shared_ptr<FontFace> load(const std::string& name);
    // The packed resources: $CORVESSA_RES_DIR when set, else the folder the build installed.
    static std::string resourceRoot();

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    // Distinct for every face opened in the process.
    uint64_t id() const { return id_; }

    // Size of one line of UTF-8 text at sizePx real pixels.
    bool measure(const std::string& text, int sizePx, int& w, int& h);

private:
    friend class TextCache;
    struct Sizes;
    FontFace(std::string name, std::string path);
    // A new ARGB8888 surface with the text blended in the colour, or null; of a text wider
    // than a texture may be, what fits of its start.
    SDL_Surface* render(const std::string& text, int sizePx, uint32_t argb);

    std::string name_;
    std::string path_;
    uint64_t id_;
    std::unique_ptr<Sizes> sizes_;
};

}  // namespace platform
