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
// recently drawn label goes first when the cache is full.
class TextCache {
public:
    explicit TextCache(size_t capacity) : capacity_(capacity) {}

    // The label's texture, rendered on a miss; null for empty text or a style without face.
    std::shared_ptr<Texture> get(Renderer& renderer, const TextStyle& style, const std::string& text);

    size_t size() const { return entries_.size(); }
    size_t capacity() const { return capacity_; }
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
            h ^= (k.face * 0x9E3779B97F4A7C15ull) + (static_cast<uint64_t>(static_cast<uint32_t>(k.size)) << 32 | k.argb) +
                 (h << 6) + (h >> 2);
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
    };
    size_t capacity_;
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash, KeyEqual> index_;
    int renders_ = 0;
};

}  // namespace platform
