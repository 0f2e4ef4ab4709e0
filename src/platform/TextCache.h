#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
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
    struct Entry {
        std::string key;
        std::shared_ptr<Texture> texture;
    };
    size_t capacity_;
    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    int renders_ = 0;
};

}  // namespace platform
