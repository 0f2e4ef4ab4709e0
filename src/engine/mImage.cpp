#include "engine/mImage.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/mGraphics.h"
#include "platform/EngineLog.h"
#include "platform/FileSystem.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Texture.h"

namespace {
int zoom() { return std::max(1, mGraphics::zoomLevel); }
}  // namespace

int mImage::getImageWidth(const std::shared_ptr<Image>& image) { return image ? image->w / zoom() : 0; }

int mImage::getImageHeight(const std::shared_ptr<Image>& image) { return image ? image->h / zoom() : 0; }

void mImage::setWH() {
    if (!image) return;
    w = getImageWidth(image);
    h = getImageHeight(image);
}

std::shared_ptr<mImage> mImage::createImage(const sbyteArray& data, int w, int h) {
    (void)w;
    (void)h;
    auto handle = std::make_shared<mImage>();
    if (!data || data->empty()) return handle;
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) {
        platform::EngineLog::error("mImage: no renderer to decode a picture with");
        return handle;
    }
    auto texture = platform::Texture::fromPng(*renderer, reinterpret_cast<const uint8_t*>(data->data()), data->size());
    if (!texture) return handle;
    auto image = std::make_shared<Image>();
    image->w = texture->width();
    image->h = texture->height();
    image->texture = std::move(texture);
    handle->image = std::move(image);
    return handle;
}

std::shared_ptr<mImage> mImage::createImage(const std::string& url) {
    std::string name = "res/x" + std::to_string(zoom()) + url;
    for (size_t at; (at = name.find(".png")) != std::string::npos;) name.erase(at, 4);
    const std::string path = platform::Resources::find(name, {".png"});
    if (path.empty()) return nullptr;
    auto bytes = platform::FileSystem::readAll(path);
    if (!bytes || bytes->empty()) return nullptr;
    auto data = std::make_shared<std::vector<int8_t>>(bytes->begin(), bytes->end());
    auto handle = createImage(data, 0, 0);
    return handle->image ? handle : nullptr;
}
