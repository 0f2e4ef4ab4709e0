#include "engine/mImage.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/mGraphics.h"
#include "platform/EngineLog.h"
#include "platform/Renderer.h"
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
