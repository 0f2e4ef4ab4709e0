#include "platform/TextCache.h"

#include <SDL.h>


#include "platform/FontFace.h"
#include "platform/TextStyle.h"
#include "platform/Texture.h"

namespace platform {

std::shared_ptr<Texture> TextCache::get(Renderer& renderer, const TextStyle& style, const std::string& text) {
    if (!style.face || text.empty()) return nullptr;
    const KeyView view{style.face->id(), style.size, style.color.toArgb(), text};
    auto found = index_.find(view);
    if (found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->texture;
    }
    ++renders_;
    SDL_Surface* s = style.face->render(text, style.size, view.argb);
    if (!s) return nullptr;
    auto texture = Texture::fromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (!texture) return nullptr;
    while (!entries_.empty() && entries_.size() >= capacity_) {
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    Key key{view.face, view.size, view.argb, text};
    entries_.push_front(Entry{key, texture});
    index_.emplace(std::move(key), entries_.begin());
    return texture;
}

void TextCache::clear() {
    index_.clear();
    entries_.clear();
}

}  // namespace platform
