#include "platform/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/EngineLog.h"
#include "platform/FileSystem.h"
#include "platform/Resources.h"
#include "platform/Texture.h"

#ifndef CORVESSA_DEFAULT_RES_DIR
#define CORVESSA_DEFAULT_RES_DIR "res"
#endif

namespace platform {

struct FontFace::Sizes {
    std::map<int, TTF_Font*> fonts;
    // Measured texts by size: the same labels are measured every frame, and shaping a text
    // costs far more than finding it.
    std::map<int, std::unordered_map<std::string, std::pair<int, int>>> measured;
};

namespace {

uint64_t nextId = 1;
constexpr size_t kMeasuredTexts = 4096;
// Longer texts are measured each time instead of remembered: a server's endless name would
// otherwise stay in memory with every size it was measured at.
constexpr size_t kMeasuredTextBytes = 512;

// Bytes of the first `characters` characters of UTF-8 text (all of it when shorter).
size_t utf8Prefix(const std::string& text, size_t characters) {
    size_t at = 0;
    for (size_t n = 0; n < characters && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

std::map<std::string, std::weak_ptr<FontFace>>& openFaces() {
    static std::map<std::string, std::weak_ptr<FontFace>> faces;
    return faces;
}

bool ttfReady() {
    static const bool ready = [] {
        if (TTF_Init() == 0) return true;
        EngineLog::error(std::string("FontFace: the text library does not start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

// Names are the client's own constants, but a name never leaves the resource folder.
bool nameAllowed(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '/' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::string FontFace::resourceRoot() { return Resources::root(); }

std::shared_ptr<FontFace> FontFace::load(const std::string& name) {
    if (!nameAllowed(name)) {
        EngineLog::error("FontFace: refused the face name \"" + name + "\"");
        return nullptr;
    }
    const std::string path = FileSystem::join(resourceRoot(), name + ".ttf");
    auto& faces = openFaces();
    if (auto open = faces[path].lock()) return open;
    if (!FileSystem::exists(path) || !ttfReady()) {
        static std::set<std::string> reported;
        if (reported.insert(path).second) EngineLog::error("FontFace: missing font face " + path);
        return nullptr;
    }
    std::shared_ptr<FontFace> face(new FontFace(name, path));
    faces[path] = face;
    return face;
}

FontFace::FontFace(std::string name, std::string path)
    : name_(std::move(name)), path_(std::move(path)), id_(nextId++), sizes_(std::make_unique<Sizes>()) {}

FontFace::~FontFace() {
    for (auto& [size, font] : sizes_->fonts) {
        if (font) TTF_CloseFont(font);
    }
}

namespace {
TTF_Font* fontAt(std::map<int, TTF_Font*>& fonts, const std::string& path, int sizePx) {
    if (sizePx < 1 || sizePx > FontFace::kMaxSize) return nullptr;
    auto it = fonts.find(sizePx);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), sizePx);
    if (!f)
        EngineLog::error("FontFace: cannot open " + path + " at " + std::to_string(sizePx) + " px: " + TTF_GetError());
    fonts[sizePx] = f;
    return f;
}
}  // namespace

bool FontFace::measure(const std::string& text, int sizePx, int& w, int& h) {
    TTF_Font* f = fontAt(sizes_->fonts, path_, sizePx);
    if (!f) return false;
    auto& known = sizes_->measured[sizePx];
    if (auto it = known.find(text); it != known.end()) {
        w = it->second.first;
        h = it->second.second;
        return true;
    }
    int tw = 0, th = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &tw, &th) != 0) return false;
    // Bounded: texts that change every frame (timers, numbers) would otherwise pile up.
    if (text.size() > kMeasuredTextBytes) {
        w = tw;
        h = th;
        return true;
    }
    if (known.size() >= kMeasuredTexts) known.clear();
    known.emplace(text, std::make_pair(tw, th));
    w = tw;
    h = th;
    return true;
}

SDL_Surface* FontFace::render(const std::string& text, int sizePx, uint32_t argb) {
    TTF_Font* f = fontAt(sizes_->fonts, path_, sizePx);
    if (!f || text.empty()) return nullptr;
    const SDL_Color c{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                      static_cast<Uint8>(argb >> 24)};
    // No label is wider than a texture may be: a longer text shows what fits of it.
    int extent = 0, count = 0;
    std::string cut;
    const char* shown = text.c_str();
    if (TTF_MeasureUTF8(f, shown, Texture::kMaxSide, &extent, &count) == 0 && count >= 0) {
        const size_t bytes = utf8Prefix(text, static_cast<size_t>(count));
        if (bytes < text.size()) {
            if (bytes == 0) return nullptr;
            cut.assign(text, 0, bytes);
            shown = cut.c_str();
        }
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, shown, c);
    if (!s) return nullptr;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    return s;
}

}  // namespace platform
