#pragma once

namespace platform {

// libcurl's process-wide set-up, done once before the first handle is made.
class CurlGlobal {
public:
    static void ensure();
};

}  // namespace platform
