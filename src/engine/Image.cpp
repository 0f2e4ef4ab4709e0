#include "engine/Image.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_set>

#include "base/MainBase.h"
#include "platform/EngineLog.h"
#include "platform/FileSystem.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Texture.h"

std::atomic<int> Image::status{Image::IDLE};

namespace {

// One hand-off request. The requester keeps its own reference, so a late answer can never
// land in the next request's result.
struct Request {
    int kind = Image::IDLE;
    std::string filenametemp;
    sbyteArray datatemp;
    std::shared_ptr<Image> imgTemp;
    bool done = false;
};

struct Slot {
    std::mutex m;
    std::condition_variable served;
    std::shared_ptr<Request> pending;  // set while the status is not idle
};

Slot& slot() {
    static Slot s;
    return s;
}

// Packed files that were missing or did not decode, by file path: paint code asks for the
// same picture every frame.
struct Misses {
    std::mutex m;
    std::unordered_set<std::string> paths;
};

Misses& misses() {
    static Misses s;
    return s;
}

bool onMainThread() { return MainBase::onMainThread(); }

std::shared_ptr<Image> fromTexture(std::shared_ptr<platform::Texture> texture) {
    if (!texture) return nullptr;
    Image::setTextureQuality(texture);
    auto image = std::make_shared<Image>();
    image->w = texture->width();
    image->h = texture->height();
    image->texture = std::move(texture);
    return image;
}

std::shared_ptr<Image> decodeNow(const std::vector<int8_t>& bytes) {
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) {
        platform::EngineLog::error("Image: no renderer to decode a picture with");
        return nullptr;
    }
    return fromTexture(
        platform::Texture::fromPng(*renderer, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::shared_ptr<Image> blankNow() {
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) return nullptr;
    const uint32_t clear = 0;
    auto texture = platform::Texture::fromPixels(*renderer, 1, 1, &clear);
    if (!texture) return nullptr;
    Image::setTextureQuality(texture);
    auto image = std::make_shared<Image>();
    image->texture = std::move(texture);
    return image;
}

// Packed files are PNG files, stored with or without their ".png".
std::shared_ptr<Image> packedNow(const std::string& name) {
    const std::string base = platform::Resources::path(name);
    if (base.empty()) return nullptr;
    Misses& miss = misses();
    {
        std::lock_guard<std::mutex> g(miss.m);
        if (miss.paths.count(base)) return nullptr;
    }
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) return nullptr;  // not the file's fault: try again once there is one
    std::shared_ptr<Image> image;
    const std::string file = platform::Resources::find(name, {"", ".png"});
    if (!file.empty()) {
        auto bytes = platform::FileSystem::readAll(file);
        if (bytes) image = fromTexture(platform::Texture::fromPng(*renderer, bytes->data(), bytes->size()));
    }
    if (!image) {
        std::lock_guard<std::mutex> g(miss.m);
        miss.paths.insert(base);
    }
    return image;
}

std::shared_ptr<Image> perform(const Request& req) {
    switch (req.kind) {
        case Image::WANT_BLANK: return blankNow();
        case Image::WANT_PACKED: return packedNow(req.filenametemp);
        case Image::WANT_BYTES: return req.datatemp ? decodeNow(*req.datatemp) : nullptr;
        default: return nullptr;
    }
}

// Waits for the main thread to make the texture; null when the slot is busy or the main
// thread does not answer in time.
std::shared_ptr<Image> handOff(int kind, std::string name, sbyteArray data) {
    auto req = std::make_shared<Request>();
    req->kind = kind;
    req->filenametemp = std::move(name);
    req->datatemp = std::move(data);

    Slot& s = slot();
    std::unique_lock<std::mutex> lk(s.m);
    if (Image::status.load() != Image::IDLE) return nullptr;
    s.pending = req;
    Image::status.store(kind);
    if (s.served.wait_for(lk, std::chrono::milliseconds(Image::INTERVAL * Image::MAXTIME), [&] { return req->done; })) {
        return req->imgTemp;
    }
    // Not taken yet: free the slot. Once taken, the main thread frees it when it is done.
    if (s.pending == req && Image::status.load() == kind) {
        s.pending.reset();
        Image::status.store(Image::IDLE);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Image> Image::createImage(const std::string& path) {
    std::string name = MainBase::res + cutPng(path);
    if (onMainThread()) return packedNow(name);
    return handOff(WANT_PACKED, std::move(name), nullptr);
}

std::shared_ptr<Image> Image::decode(const sbyteArray& data) {
    if (!data || data->empty()) return nullptr;
    if (onMainThread()) return decodeNow(*data);
    // The caller may reuse its array while it waits.
    return handOff(WANT_BYTES, "", std::make_shared<std::vector<int8_t>>(*data));
}

std::shared_ptr<Image> Image::createEmptyImage() {
    if (onMainThread()) return blankNow();
    return handOff(WANT_BLANK, "", nullptr);
}

std::string Image::cutPng(const std::string& s) {
    static const std::string png = ".png";
    std::string out;
    out.reserve(s.size());
    size_t from = 0;
    for (size_t at = s.find(png); at != std::string::npos; at = s.find(png, from)) {
        out.append(s, from, at - from);
        from = at + png.size();
    }
    out.append(s, from, std::string::npos);
    return out;
}

void Image::setTextureQuality(const std::shared_ptr<platform::Texture>& texture) { (void)texture; }

void Image::update() {
    Slot& s = slot();
    std::shared_ptr<Request> req;
    {
        std::lock_guard<std::mutex> g(s.m);
        const int st = status.load();
        if ((st != WANT_BLANK && st != WANT_PACKED && st != WANT_BYTES) || !s.pending) return;
        req = s.pending;
        status.store(SERVING);
    }
    // Made outside the lock, so other requesters are refused at once instead of waiting.
    std::shared_ptr<Image> result = perform(*req);
    {
        std::lock_guard<std::mutex> g(s.m);
        req->imgTemp = std::move(result);
        req->done = true;
        s.pending.reset();
        status.store(IDLE);
    }
    s.served.notify_all();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startStatus = Image::status.load();

}  // namespace

void Image::resetStatics() { status.store(startStatus); }

CORVESSA_STATIC_RESET(Image);
