/*
 * Points the resource root at a temporary folder with a link to the real FontSys, and returns to
 * the default root on destruction.
 */
#include "support/ArtlessResources.h"

#include <filesystem>

#include "platform/Resources.h"

namespace testsupport {

ArtlessResources::ArtlessResources() {
    // The root is reset first so that FontSys is looked up in the default folder.
    platform::Resources::setRootForTests("");
    const std::filesystem::path fonts = std::filesystem::path(platform::Resources::root()) / "FontSys";
    std::error_code ec;
    std::filesystem::create_directory_symlink(fonts, std::filesystem::path(dir_.path()) / "FontSys", ec);
    platform::Resources::setRootForTests(dir_.path());
}

ArtlessResources::~ArtlessResources() { platform::Resources::setRootForTests(""); }

}  // namespace testsupport
