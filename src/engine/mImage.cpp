/*
 * Wraps pictures in shared handles and works out their size in logical pixels. Loading by path
 * first tries a stored record, except on JAVA devices, and falls back to the packed file; loading
 * from bytes goes straight to the decoder. A failed path load gives a null handle, a failed byte
 * load a handle with a null image.
 */
#include "engine/mImage.h"

#include <algorithm>

#include "base/ClientDiagnostics.h"
#include "base/DeviceKind.h"
#include "base/Rms.h"
#include "engine/Image.h"
#include "engine/mGraphics.h"
#include "platform/Texture.h"

namespace {
// Never below 1, so the size divisions cannot divide by zero. At zoom 2 a texture 47 pixels wide
// counts as 23.
int zoom() { return std::max(1, mGraphics::zoomLevel); }

std::shared_ptr<mImage> handleOf(std::shared_ptr<Image> image) {
    if (!image) return nullptr;
    auto handle = std::make_shared<mImage>();
    handle->image = std::move(image);
    return handle;
}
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
    handle->image = Image::decode(data);
    return handle;
}

bool mImage::isPng(const sbyteArray& data) {
    return data && platform::Texture::isPngHeader(reinterpret_cast<const uint8_t*>(data->data()), data->size());
}

std::shared_ptr<mImage> mImage::createImage(const std::string& url) {
    if (DeviceKind::DEVICE != DeviceKind::JAVA) {
        std::string record = "Main_Image" + url;
        // "/interface/abc.png" becomes the record "Main_Image_interface_abc.png".
        std::replace(record.begin(), record.end(), '/', '_');
        if (sbyteArray bytes = Rms::loadRMS(record)) {
            auto stored = createImage(bytes, 0, 0);
            // The byte overload returns a handle even on failure, so the image inside it is what
            // tells success.
            if (stored->image) return stored;
            // A damaged download must not hide the packed picture for good.
            ClientDiagnostics::LogDropped("Stored image " + record + " does not decode; record dropped");
            // The delete takes the name with its zoom prefix, "x2Main_Image..." at zoom 2, while
            // the load above takes it bare.
            Rms::DeleteStorage("x" + std::to_string(mGraphics::zoomLevel) + record);
        }
    }
    // This art exists only at zoom level 1 and is drawn scaled at every level.
    const int level = url.find("noeff_mui_ten") != std::string::npos ? 1 : mGraphics::zoomLevel;
    return handleOf(Image::createImage("/x" + std::to_string(level) + url));
}

std::shared_ptr<mImage> mImage::createImageAll(const std::string& url) { return handleOf(Image::createImage(url)); }
