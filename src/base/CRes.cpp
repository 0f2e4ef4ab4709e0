#include "base/CRes.h"

#include <climits>

#include "base/Rms.h"

std::array<int16_t, 91> CRes::cos{};
std::array<int, 91> CRes::tan{};
MyRandom CRes::r;

namespace {

int saturate(int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int64_t abs64(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

void CRes::loadSinCos() {
    for (int i = 0; i <= 90; i++) {
        cos[static_cast<size_t>(i)] = sin[static_cast<size_t>(90 - i)];
    }
    for (size_t i = 0; i <= 90; i++) {
        tan[i] = cos[i] == 0 ? 1000000000 : sin[i] * 1024 / cos[i];
    }
}

int CRes::random(int a, int b) {
    if (a >= b) return a;
    // A span wider than an int cannot be drawn in one go; such ranges never occur in play.
    return a + r.nextInt(saturate(static_cast<int64_t>(b) - a));
}

int CRes::random(int a) { return a > 1 ? r.nextInt(a) : 0; }

int CRes::random_Am_0(int a) {
    // Below 2 every draw is 0 and the retry would never end.
    if (a < 2) return 0;
    for (;;) {
        int v = r.nextInt(a);
        int result = random(2) == 1 ? v : -v;
        if (result != 0) return result;
    }
}

int CRes::random_Am(int a, int b) {
    int64_t c = a < b ? r.nextInt(saturate(static_cast<int64_t>(b) - a)) : 0;
    int64_t v = a + c;
    return saturate(random(2) == 1 ? v : -v);
}

int CRes::fixangle(int angle) {
    if (angle >= 360) angle %= 360;
    if (angle < 0) angle = angle % 360 + 360;
    return angle;
}

int CRes::getsin(int a) {
    int b = fixangle(a);
    if (b < 90) return sin[static_cast<size_t>(b)];
    if (b < 180) return sin[static_cast<size_t>(180 - b)];
    if (b < 270) return -sin[static_cast<size_t>(b - 180)];
    return -sin[static_cast<size_t>(360 - b)];
}

int CRes::getcos(int a) {
    int b = fixangle(a);
    if (b < 90) return cos[static_cast<size_t>(b)];
    if (b < 180) return -cos[static_cast<size_t>(180 - b)];
    if (b < 270) return -cos[static_cast<size_t>(b - 180)];
    return cos[static_cast<size_t>(360 - b)];
}

int CRes::atan(int t) {
    for (size_t i = 0; i <= 90; i++) {
        if (tan[i] >= t) return static_cast<int>(i);
    }
    return 0;
}

int CRes::angle(int dx, int dy) {
    if (dx == 0) return dy > 0 ? 90 : 270;
    // The slope is taken exactly and saturated, where 32-bit arithmetic would wrap; the
    // two differ only for |dy| of 2^21 and more, far beyond any map.
    int b = atan(saturate(abs64(static_cast<int64_t>(dy) * 1024 / dx)));
    if (dy >= 0) return dx > 0 ? b : 180 - b;
    return dx < 0 ? 180 + b : 360 - b;
}

int CRes::abs(int a) { return saturate(abs64(a)); }

int CRes::sqrt(int a) {
    // The iteration stops one step early, so results are coarse (1 -> 0, 16 -> 3). Distances
    // and ranges elsewhere are tuned to these values; do not make it exact.
    if (a <= 0) return 0;
    int64_t b = (static_cast<int64_t>(a) + 1) / 2;
    for (;;) {
        int64_t r = a / (2 * b) + b / 2;
        if (abs64(b - r) <= 1) return static_cast<int>(r);
        b = r;
    }
}

int CRes::setDis(int x1, int y1, int x2, int y2) {
    return saturate(abs64(static_cast<int64_t>(x1) - x2) + abs64(static_cast<int64_t>(y1) - y2));
}

bool CRes::setVaCham(int x, int y, int w, int h, int a, int y2, int b, int h2) {
    const int64_t X = x, Y = y, A = a, Y2 = y2;
    bool vertical = (Y2 < Y && Y < Y2 + h2) || (Y <= Y2 && Y2 <= Y + h);
    bool horizontal = (A <= X && X <= A + b) || (X <= A && A <= X + w);
    return vertical && horizontal;
}

Hook<CRes::UnitWords> CRes::unitWords{"CRes::unitWords"};

std::string CRes::getDay(int minutes) {
    auto word = [](int unit) { return unitWords.get() ? unitWords->word(unit) : std::string(); };
    if (minutes >= 1440) return std::to_string(minutes / 1440) + " " + word(0);
    if (minutes > 60) return std::to_string(minutes / 60) + " " + word(1);
    return std::to_string(minutes) + " " + word(2);
}

bool CRes::checkNumber(const std::string& s) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    size_t i = 0;
    size_t end = s.size();
    while (i < end && blank(s[i])) i++;
    while (end > i && blank(s[end - 1])) end--;
    bool negative = false;
    if (i < end && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        i++;
    }
    if (i == end) return false;
    const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
    int64_t value = 0;
    for (; i < end; i++) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
        if (value > limit) return false;
    }
    return true;
}

void CRes::saveRMS(const std::string& name, const sbyteArray& data) {
    try {
        Rms::saveRMS(name, data);
    } catch (...) {
        // A record that cannot be written is simply not kept; the caller carries on.
    }
}

void CRes::saveShared(const std::string& name, const sbyteArray& data) {
    try {
        Rms::saveShared(name, data);
    } catch (...) {
        // As saveRMS: the caller carries on without the record.
    }
}

sbyteArray CRes::loadRMS(const std::string& name) { return Rms::loadRMS(name); }

// Static state: every field back to its start value.
#include "base/StaticState.h"

void CRes::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    cos = {};
    tan = {};
    r = MyRandom();
}

CORVESSA_STATIC_RESET(CRes);
