#include "platform/ThreadName.h"

#include <pthread.h>

namespace platform {

namespace {
thread_local std::string currentName;
}

void ThreadName::setCurrent(const std::string& name) {
    currentName = name;
    // The kernel keeps at most 15 characters; the full name stays ours.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

std::string ThreadName::current() { return currentName; }

}  // namespace platform
