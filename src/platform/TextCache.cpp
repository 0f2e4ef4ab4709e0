/*
 * Keeps rendered labels in a list ordered from most to least recently used, with a hash index of
 * iterators into it. get() moves a hit to the front; on a miss it renders, evicts from the back to
 * make room, then stores the new label. List, index and bytes_ must change together.
 */
#include "platform/TextCache.h"

#include <SDL.h>

#include "platform/EngineLog.h"
#include "platform/FontFace.h"
#include "platform/TextStyle.h"
#include "platform/Texture.h"

namespace platform {

void TextCache::dropLast() {
    bytes_ -= entries_.back().bytes;
    // The index goes first, since its lookup key lies inside the list entry.
    index_.erase(entries_.back().key);
    entries_.pop_back();
}

std::shared_ptr<Texture> TextCache::get(Renderer& renderer, const TextStyle& style, const std::string& whole) {
    if (!style.face || whole.empty()) return nullptr;
    std::string cut;
    if (whole.size() > kMaxTextBytes) {
        // At a character's first byte.
        size_t at = kMaxTextBytes;
        while (at > 0 && (static_cast<unsigned char>(whole[at]) & 0xC0) == 0x80) --at;
        // The loop stepped back over UTF-8 continuation bytes, so a two-byte character across the
        // limit is left out whole.
        cut.assign(whole, 0, at);
    }
    const std::string& text = cut.empty() ? whole : cut;
    const KeyView view{style.face->id(), style.size, style.color.toArgb(), text};
    auto found = index_.find(view);
    if (found != index_.end()) {
        // Splicing relinks the node, so the iterator held in the index stays valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->texture;
    }
    ++renders_;
    SDL_Surface* s = style.face->render(text, style.size, view.argb);
    if (!s) return nullptr;
    auto texture = Texture::fromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (!texture) return nullptr;
    const size_t size =
        static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()) * 4 + text.size();
    while (!entries_.empty() && entries_.size() >= capacity_) dropLast();
    int early = 0;
    // A label larger than maxBytes_ empties the cache and is stored all the same.
    while (!entries_.empty() && bytes_ + size > maxBytes_) {
        dropLast();
        ++early;
    }
    if (early > 0 && evictedForBytes_++ % 1000 == 0) {
        EngineLog::warning("Text labels over " + std::to_string(maxBytes_ >> 20) + " MiB: " + std::to_string(early) +
                           " let go for a label of " + std::to_string(size) + " bytes");
    }
    Key key{view.face, view.size, view.argb, text};
    bytes_ += size;
    entries_.push_front(Entry{key, texture, size});
    index_.emplace(std::move(key), entries_.begin());
    return texture;
}

void TextCache::clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

}  // namespace platform
