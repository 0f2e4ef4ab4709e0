#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Who this client is, for binding local secrets to it. The device identifier is not a
// machine-wide id that any local program can read: it is a random secret made on first use
// and kept in the data folder, readable by its owner only.
class DeviceIdentity {
public:
    static constexpr const char* SECRET_FILE_NAME = "device-secret";
    static constexpr size_t SECRET_BYTES = 32;

    // The secret of the data folder as 64 lower-case hex digits. Made (mode 0600) when
    // missing; a file that is not a secret of the right size is replaced by a new one.
    // Throws std::runtime_error when it can neither be read nor made. Callers wipe it.
    static std::string deviceUniqueIdentifier();
    // The application's fixed identifier.
    static std::string applicationIdentifier();
};

}  // namespace platform
