#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace testsupport {

// While it lives, the local time zone is one where it is noon now (the hour only), for this
// process and the clients it starts: the login scene is then the day one on every run.
class NoonClock {
public:
    NoonClock() {
        const char* tz = std::getenv("TZ");
        had_ = tz != nullptr;
        if (had_) saved_ = tz;
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        // local = UTC + offset; POSIX writes the offset negated.
        const int offset = 12 - utc.tm_hour;
        setenv("TZ", ("CVT" + std::to_string(-offset)).c_str(), 1);
        tzset();
    }
    ~NoonClock() {
        if (had_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    NoonClock(const NoonClock&) = delete;
    NoonClock& operator=(const NoonClock&) = delete;

private:
    bool had_ = false;
    std::string saved_;
};

}  // namespace testsupport
