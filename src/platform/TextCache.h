#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class Renderer;
class Texture;
struct TextStyle;

// Rendered text labels of one renderer, keyed by (face, size, colour, text). The least
// recently drawn label goes first when the cache holds `capacity` labels or its labels'
// pixels and texts pass `maxBytes` together.
class TextCache {
public:
    // Longer texts are drawn as their first this many bytes (cut at a character): no label
    // can show more, at a pixel a character, than a texture is wide.
    static constexpr size_t kMaxTextBytes = 4 * 4096;

    TextCache(size_t capacity, size_t maxBytes) : capacity_(capacity), maxBytes_(maxBytes) {}

    // The label's texture, rendered on a miss; null for empty text or a style without face.
    std::shared_ptr<Texture> get(Renderer& renderer, const TextStyle& style, const std::string& text);

    size_t size() const { return entries_.size(); }
    size_t capacity() const { return capacity_; }
    // Pixels (4 bytes each) and text bytes of the labels held.
    size_t bytes() const { return bytes_; }
    size_t maxBytes() const { return maxBytes_; }
    // Labels let go early because the cache was at its byte bound.
    int evictedForBytes() const { return evictedForBytes_; }
    // Labels rendered so far (cache misses).
    int renders() const { return renders_; }
    void clear();

private:
    // Face, size and colour beside the text: a lookup hashes the text where it lies, without
    // building a key.
    template <class Text>
    struct KeyOf {
        uint64_t face;
        int32_t size;
        uint32_t argb;
        Text text;
    };
    using Key = KeyOf<std::string>;
    using KeyView = KeyOf<std::string_view>;
    struct KeyHash {
        using is_transparent = void;
        template <class Text>
        size_t operator()(const KeyOf<Text>& k) const {
            size_t h = std::hash<std::string_view>{}(std::string_view(k.text));
            h ^= (k.face * 0x9E3779B97F4A7C15ull) +
                 (static_cast<uint64_t>(static_cast<uint32_t>(k.size)) << 32 | k.argb) + (h << 6) + (h >> 2);
            return h;
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const KeyOf<A>& a, const KeyOf<B>& b) const {
            return a.face == b.face && a.size == b.size && a.argb == b.argb &&
                   std::string_view(a.text) == std::string_view(b.text);
        }
    };
    struct Entry {
        Key key;
        std::shared_ptr<Texture> texture;
        size_t bytes;
    };
    void dropLast();
    size_t capacity_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    int evictedForBytes_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash, KeyEqual> index_;
    int renders_ = 0;
};

}  // namespace platform
