/*
 * Hands out the service put in place by setForTests, or else a default one that does nothing. The
 * mutex guards the shared pointer, not the returned reference, so a replacement must stay set
 * while callers use it.
 */
#include "platform/LocationService.h"

#include <mutex>

namespace platform {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::shared_ptr<LocationService>& replacement() {
    static std::shared_ptr<LocationService> s;
    return s;
}
}  // namespace

void LocationService::start(float, float) {}

LocationService& LocationService::current() {
    static LocationService none;
    std::lock_guard<std::mutex> g(lock());
    if (replacement()) return *replacement();
    return none;
}

void LocationService::setForTests(std::shared_ptr<LocationService> service) {
    std::lock_guard<std::mutex> g(lock());
    replacement() = std::move(service);
}

}  // namespace platform
