#include "platform/TextCache.h"

#include <SDL.h>

#include <cstring>

#include "platform/FontFace.h"
#include "platform/TextStyle.h"
#include "platform/Texture.h"

namespace platform {

std::shared_ptr<Texture> TextCache::get(Renderer& renderer, const TextStyle& style, const std::string& text) {
    if (!style.face || text.empty()) return nullptr;
    const uint64_t face = style.face->id();
    const int32_t size = style.size;
    const uint32_t argb = style.color.toArgb();
    std::string key(sizeof face + sizeof size + sizeof argb, '\0');
    std::memcpy(key.data(), &face, sizeof face);
    std::memcpy(key.data() + sizeof face, &size, sizeof size);
    std::memcpy(key.data() + sizeof face + sizeof size, &argb, sizeof argb);
    key += text;

    auto found = index_.find(key);
    if (found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->texture;
    }
    ++renders_;
    SDL_Surface* s = style.face->render(text, style.size, argb);
    if (!s) return nullptr;
    auto texture = Texture::fromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (!texture) return nullptr;
    while (!entries_.empty() && entries_.size() >= capacity_) {
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front(Entry{key, texture});
    index_[std::move(key)] = entries_.begin();
    return texture;
}

void TextCache::clear() {
    index_.clear();
    entries_.clear();
}

}  // namespace platform
