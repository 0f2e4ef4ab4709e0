#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ArrayCast.h"
#include "base/Hook.h"
#include "base/MyRandom.h"
#include "base/mVector.h"

// Integer maths of the game: degree trigonometry scaled by 1024, the shared random source,
// distances, the painting-depth sort and small text helpers. No floating point anywhere, so
// every client computes the same positions.
class CRes {
public:
    // round(sin(i degrees) * 1024) for i = 0..90.
    static constexpr std::array<int16_t, 91> sin = {
        0,   18,  36,   54,   71,   89,   107,  125,  143,  160,  178,  195,  213,  230,  248, 265, 282, 299, 316,
        333, 350, 367,  384,  400,  416,  433,  449,  465,  481,  496,  512,  527,  543,  558, 573, 587, 602, 616,
        630, 644, 658,  672,  685,  698,  711,  724,  737,  749,  761,  773,  784,  796,  807, 818, 828, 839, 849,
        859, 868, 878,  887,  896,  904,  912,  920,  928,  935,  943,  949,  956,  962,  968, 974, 979, 984, 989,
        994, 998, 1002, 1005, 1008, 1011, 1014, 1016, 1018, 1020, 1022, 1023, 1023, 1024, 1024};
    // Filled by loadSinCos; all zero before it.
    static std::array<int16_t, 91> cos;
    static std::array<int, 91> tan;
    static MyRandom r;

    // Builds cos and tan; called once at start-up before any effect runs.
    static void loadSinCos();

    // Uniform in a..b-1; a when b <= a.
    static int random(int a, int b);
    // Uniform in 0..a-1; 0 without a draw when a <= 1.
    static int random(int a);
    // Uniform over -(a-1)..-1 and 1..a-1; 0 when a < 2 (there is no non-zero value to give).
    static int random_Am_0(int a);
    // A value of a..b-1 (a when b <= a) with a random sign.
    static int random_Am(int a, int b);

    // Into 0..360; a negative multiple of 360 gives 360.
    static int fixangle(int angle);
    static int getsin(int a);
    static int getcos(int a);
    // The smallest degree 0..90 whose tan reaches t; 0 when none does.
    static int atan(int t);
    // Direction of (dx, dy) in degrees, 0 = +x, 90 = +y (down).
    static int angle(int dx, int dy);

    // abs(INT_MIN) saturates to INT_MAX.
    static int abs(int a);
    static int sqrt(int a);
    static int setDis(int x1, int y1, int x2, int y2);

    // Ascending painting depth (ySort) of world objects.
    template <class P>
    static void quickSort(mVector<std::shared_ptr<P>>& v) {
        sortByKey(v, [](const P& p) { return p.ySort; });
    }
    // Ascending rank of member-list rows.
    template <class P>
    static void quickSortMemList(mVector<std::shared_ptr<P>>& v) {
        sortByKey(v, [](const P& p) { return p.rank; });
    }

    static bool setVaCham(int x, int y, int w, int h, int a, int y2, int b, int h2);
    // Overlap of the collision boxes of two boats; a missing boat overlaps nothing.
    template <class B1, class B2>
    static bool setVaCham(const std::shared_ptr<B1>& p, const std::shared_ptr<B2>& q) {
        if (!p || !q) return false;
        return setVaCham(p->xset, p->yset, p->wset, p->hset, q->xset, q->yset, q->wset, q->hset);
    }

    // A duration in minutes as a number and a unit word ("2 day", "1 hour", "60 minute").
    static std::string getDay(int minutes);
    // The unit words of getDay in the current language (ui/text), filled at start-up. Empty,
    // the units are left out.
    struct UnitWords {
        virtual ~UnitWords() = default;
        // 0 day, 1 hour, 2 minute.
        virtual std::string word(int unit) = 0;
    };
    static Hook<UnitWords> unitWords;
    // Whether s is a 32-bit signed whole number (white space around it and one sign allowed).
    static bool checkNumber(const std::string& s);

    // Per-zoom-level records; a failed save is ignored.
    static void saveRMS(const std::string& name, const sbyteArray& data);
    // The same for a record kept once for every zoom level (Rms::saveShared).
    static void saveShared(const std::string& name, const sbyteArray& data);
    static sbyteArray loadRMS(const std::string& name);

private:
    // The depth sort's own quicksort: its steps fix the order of equal keys, which is the
    // painting order of objects standing at the same depth. Elements with equal keys are
    // never swapped. A missing element ends the sorting of the range being partitioned.
    // Ranges are kept on an explicit stack in the order recursion would visit them, so a
    // long already-sorted list cannot exhaust the call stack.
    template <class P, class Key>
    static void sortByKey(mVector<std::shared_ptr<P>>& v, Key key) {
        std::vector<std::pair<int, int>> ranges;
        ranges.emplace_back(0, v.size() - 1);
        while (!ranges.empty()) {
            auto [left, right] = ranges.back();
            ranges.pop_back();
            if (right - left <= 0) continue;
            int p = partition(v, left, right, key);
            if (p < 0) continue;
            ranges.emplace_back(p + 1, right);
            ranges.emplace_back(left, p - 1);
        }
    }

    template <class P>
    static const P* at(const mVector<std::shared_ptr<P>>& v, int i) {
        return i >= 0 && i < v.size() ? v.a[static_cast<size_t>(i)].get() : nullptr;
    }

    // The pivot's final index, or -1 when an element is missing.
    template <class P, class Key>
    static int partition(mVector<std::shared_ptr<P>>& v, int left, int right, Key key) {
        const P* pe = at(v, right);
        if (!pe) return -1;
        const auto pivot = key(*pe);
        int l = left;
        int r = right;
        for (;;) {
            for (;;) {
                const P* e = at(v, l);
                if (!e) return -1;
                if (!(key(*e) < pivot)) break;
                ++l;
            }
            while (r > 0) {
                --r;
                const P* e = at(v, r);
                if (!e) return -1;
                if (key(*e) <= pivot) break;
            }
            if (l >= r) break;
            swapIfKeysDiffer(v, l, r, key);
            ++l;
        }
        swapIfKeysDiffer(v, l, right, key);
        return l;
    }

    template <class P, class Key>
    static void swapIfKeysDiffer(mVector<std::shared_ptr<P>>& v, int i, int j, Key key) {
        auto& a = v.a[static_cast<size_t>(i)];
        auto& b = v.a[static_cast<size_t>(j)];
        if (key(*a) != key(*b)) std::swap(a, b);
    }

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
