#pragma once

#include <string>

#include "support/TempDir.h"

namespace testsupport {

// While it lives, the packed folder is a temporary one that holds the build's font faces
// and no picture or clip, for tests of how screens paint without their art.
class ArtlessResources {
public:
    ArtlessResources();
    ~ArtlessResources();
    ArtlessResources(const ArtlessResources&) = delete;
    ArtlessResources& operator=(const ArtlessResources&) = delete;

    const std::string& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace testsupport
