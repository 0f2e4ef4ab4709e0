/*
 * Makes concurrent first callers wait until one of them has run curl_global_init.
 */
#include "platform/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {

void CurlGlobal::ensure() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace platform
