#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/mVector.h"
#include "ui/text/T.h"

namespace {

class CResTest : public ::testing::Test {
protected:
    // The tables are empty at the start of every case, as at program start.
    void SetUp() override { CRes::loadSinCos(); }
};

TEST_F(CResTest, TablesHoldTheScaledValues) {
    struct Row {
        size_t i;
        int sin;
        int cos;
        int tan;
    };
    const Row rows[] = {
        {0, 0, 1024, 0},      {1, 18, 1024, 18},     {30, 512, 887, 591},   {45, 724, 724, 1024},
        {60, 887, 512, 1774}, {88, 1023, 36, 29098}, {89, 1024, 18, 58254}, {90, 1024, 0, 1000000000},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CRes::sin[row.i], row.sin) << row.i;
        EXPECT_EQ(CRes::cos[row.i], row.cos) << row.i;
        EXPECT_EQ(CRes::tan[row.i], row.tan) << row.i;
    }
    for (size_t i = 1; i <= 90; i++) {
        EXPECT_GE(CRes::sin[i], CRes::sin[i - 1]) << i;
        EXPECT_GT(CRes::tan[i], CRes::tan[i - 1]) << i;
    }
}

TEST_F(CResTest, AnglesNormaliseWithTheirQuirks) {
    // clang-format off
    const std::pair<int, int> fix[] = {{0, 0},     {359, 359}, {360, 0},  {725, 5},   {720, 0},
                                       {-1, 359},  {-360, 360}, {-720, 360}, {-361, 359},
                                       {INT_MIN, 360 + INT_MIN % 360}, {INT_MAX, INT_MAX % 360}};
    // clang-format on
    for (auto [in, out] : fix) EXPECT_EQ(CRes::fixangle(in), out) << in;

    struct Row {
        int a;
        int sin;
        int cos;
    };
    const Row rows[] = {
        {0, 0, 1024},      {30, 512, 887},  {90, 1024, 0},    {150, 512, -887}, {180, 0, -1024},
        {210, -512, -887}, {270, -1024, 0}, {330, -512, 887}, {-30, -512, 887}, {390, 512, 887},
        {-360, 0, 1024},   {360, 0, 1024},  {-90, -1024, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CRes::getsin(row.a), row.sin) << row.a;
        EXPECT_EQ(CRes::getcos(row.a), row.cos) << row.a;
    }
}

TEST_F(CResTest, AtanAndDirection) {
    EXPECT_EQ(CRes::atan(0), 0);
    EXPECT_EQ(CRes::atan(-5), 0);
    EXPECT_EQ(CRes::atan(10), 1);
    EXPECT_EQ(CRes::atan(1024), 45);
    EXPECT_EQ(CRes::atan(1025), 46);
    EXPECT_EQ(CRes::atan(1000000000), 90);
    EXPECT_EQ(CRes::atan(1000000001), 0);

    struct Row {
        int dx;
        int dy;
        int deg;
    };
    const Row rows[] = {
        {10, 0, 0},      {10, 10, 45},   {0, 5, 90},      {0, 0, 270},      {0, -5, 270},
        {-10, 0, 180},   {-10, 10, 135}, {-10, -10, 225}, {10, -10, 315},   {100, -1, 359},
        {2000, -1, 360}, {1, 1000, 90},  {-2000, 1, 180}, {-2000, -1, 180},
    };
    for (const auto& row : rows) EXPECT_EQ(CRes::angle(row.dx, row.dy), row.deg) << row.dx << "," << row.dy;

    // Slopes beyond 32 bits stay defined and inside the circle.
    const std::pair<int, int> extremes[] = {{1, INT_MAX},       {1, INT_MIN},       {-1, INT_MIN}, {INT_MIN, -1},
                                            {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {-1, 1 << 21}};
    for (auto [dx, dy] : extremes) {
        int deg = CRes::angle(dx, dy);
        EXPECT_GE(deg, 0) << dx << "," << dy;
        EXPECT_LE(deg, 360) << dx << "," << dy;
    }
}

TEST(CResIntTest, SquareRootKeepsItsCoarseValues) {
    const std::pair<int, int> rows[] = {{INT_MIN, 0}, {-5, 0},      {0, 0},          {1, 0},          {2, 1},
                                        {4, 2},       {9, 3},       {10, 2},         {16, 3},         {24, 5},
                                        {100, 10},    {10000, 100}, {1000000, 1000}, {INT_MAX, 46340}};
    for (auto [in, out] : rows) EXPECT_EQ(CRes::sqrt(in), out) << in;
}

TEST(CResIntTest, AbsAndDistance) {
    EXPECT_EQ(CRes::abs(-7), 7);
    EXPECT_EQ(CRes::abs(7), 7);
    EXPECT_EQ(CRes::abs(INT_MIN), INT_MAX);
    EXPECT_EQ(CRes::setDis(1, 2, 4, -2), 7);
    EXPECT_EQ(CRes::setDis(4, -2, 1, 2), 7);
    EXPECT_EQ(CRes::setDis(INT_MIN, INT_MIN, INT_MAX, INT_MAX), INT_MAX);
}

TEST(CResIntTest, BoxOverlap) {
    struct Row {
        int x, y, w, h, a, y2, b, h2;
        bool hit;
    };
    const Row rows[] = {
        {0, 0, 10, 10, 0, 0, 10, 10, true},
        {0, 0, 10, 10, 0, 10, 10, 10, true},  // touching below counts
        {0, 0, 10, 10, 0, 11, 10, 10, false},
        {0, 10, 10, 10, 0, 0, 10, 10, false},  // touching above does not (strict)
        {0, 10, 10, 10, 0, 1, 10, 10, true},
        {0, 0, 10, 10, 10, 0, 5, 5, true},  // touching to the right counts
        {0, 0, 10, 10, 11, 0, 5, 5, false},
        {20, 0, 10, 10, 15, 0, 5, 5, true},  // touching to the left counts
        {20, 0, 10, 10, 14, 0, 5, 5, false},
        {5, 5, 2, 2, 0, 0, 20, 20, true},  // inside
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(CRes::setVaCham(r.x, r.y, r.w, r.h, r.a, r.y2, r.b, r.h2), r.hit)
            << r.x << "," << r.y << " " << r.a << "," << r.y2;
    }

    struct Boat {
        int xset, yset, wset, hset;
    };
    auto p = std::make_shared<Boat>(Boat{0, 0, 10, 10});
    auto q = std::make_shared<Boat>(Boat{0, 10, 10, 10});
    EXPECT_TRUE(CRes::setVaCham(p, q));
    EXPECT_FALSE(CRes::setVaCham(q, p));
    EXPECT_FALSE(CRes::setVaCham(p, std::shared_ptr<Boat>()));
}

struct Obj {
    int ySort;
    char tag;
};

std::string sortedTags(std::vector<Obj> in) {
    mVector<std::shared_ptr<Obj>> v;
    for (const auto& o : in) v.addElement(std::make_shared<Obj>(o));
    CRes::quickSort(v);
    std::string s;
    for (const auto& o : v) s += o->tag;
    return s;
}

TEST(CResSortTest, DepthSortDecidesTheOrderOfEqualDepths) {
    struct Row {
        std::vector<Obj> in;
        std::string out;
    };
    const Row rows[] = {
        {{}, ""},
        {{{5, 'a'}}, "a"},
        {{{3, 'a'}, {3, 'b'}, {3, 'c'}, {3, 'd'}, {3, 'e'}}, "abcde"},  // all equal: unchanged
        {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}, "bdca"},             // not a stable order
        {{{1, 'x'}, {1, 'y'}, {1, 'z'}, {0, 'w'}}, "wyzx"},
        {{{4, 'a'}, {3, 'b'}, {2, 'c'}, {1, 'd'}}, "dcba"},
    };
    for (const auto& row : rows) EXPECT_EQ(sortedTags(row.in), row.out);
}

TEST(CResSortTest, SortsAscendingWhateverTheInput) {
    for (int round = 0; round < 200; round++) {
        mVector<std::shared_ptr<Obj>> v;
        int n = CRes::random(0, 40);
        std::multiset<int> keys;
        for (int i = 0; i < n; i++) {
            int k = CRes::random(-5, 6);
            keys.insert(k);
            v.addElement(std::make_shared<Obj>(Obj{k, 'o'}));
        }
        CRes::quickSort(v);
        ASSERT_EQ(v.size(), n);
        std::multiset<int> after;
        for (int i = 0; i < n; i++) {
            after.insert(v.elementAt(i)->ySort);
            if (i > 0) {
                ASSERT_LE(v.elementAt(i - 1)->ySort, v.elementAt(i)->ySort);
            }
        }
        EXPECT_EQ(after, keys);
    }

    // A long sorted list (the deepest case) is fine too.
    mVector<std::shared_ptr<Obj>> big;
    for (int i = 0; i < 20000; i++) big.addElement(std::make_shared<Obj>(Obj{i, 'o'}));
    CRes::quickSort(big);
    EXPECT_EQ(big.elementAt(19999)->ySort, 19999);
}

TEST(CResSortTest, MissingElementStopsQuietlyAndLosesNothing) {
    for (int at = 0; at < 6; at++) {
        mVector<std::shared_ptr<Obj>> v;
        const int keys[] = {5, 1, 4, 2, 3, 0};
        for (int i = 0; i < 6; i++) v.addElement(i == at ? nullptr : std::make_shared<Obj>(Obj{keys[i], 'o'}));
        CRes::quickSort(v);
        ASSERT_EQ(v.size(), 6);
        int nulls = 0;
        std::multiset<int> seen;
        for (const auto& o : v) {
            if (o) {
                seen.insert(o->ySort);
            } else {
                nulls++;
            }
        }
        EXPECT_EQ(nulls, 1) << at;
        EXPECT_EQ(seen.size(), 5u) << at;
    }
}

TEST(CResSortTest, MemberRowsSortByRank) {
    struct Row {
        int rank;
        int id;
    };
    mVector<std::shared_ptr<Row>> v;
    for (auto [rank, id] : {std::pair{2, 1}, {1, 2}, {2, 3}, {1, 4}})
        v.addElement(std::make_shared<Row>(Row{rank, id}));
    CRes::quickSortMemList(v);
    std::vector<int> ids;
    for (const auto& r : v) ids.push_back(r->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 3, 1}));
}

TEST(CResTextTest, DurationWords) {
    T::day = "day";
    T::hour = "hour";
    T::minute = "minute";
    const std::pair<int, std::string> rows[] = {
        {0, "0 minute"},   {1, "1 minute"}, {60, "60 minute"}, {61, "1 hour"},  {119, "1 hour"},
        {1439, "23 hour"}, {1440, "1 day"}, {2880, "2 day"},   {4319, "2 day"}, {-3, "-3 minute"},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(CRes::getDay(in), out) << in;
}

TEST(CResTextTest, WholeNumbers) {
    const std::pair<std::string, bool> rows[] = {
        // clang-format off
        {"0", true},           {"123", true},          {"-123", true},          {"+5", true},
        {"  42  ", true},      {"\t7\r\n", true},      {"007", true},           {"2147483647", true},
        {"-2147483648", true}, {"00000000000000000001", true},
        {"2147483648", false}, {"-2147483649", false}, {"99999999999999999999", false},
        {"", false},           {"   ", false},         {"-", false},            {"+-1", false},
        {"--1", false},        {"- 1", false},         {"1 2", false},          {"12a", false},
        {"1.0", false},        {"0x10", false},        {"1e3", false},          {std::string("1\0", 2), false},
        // clang-format on
    };
    for (const auto& [in, ok] : rows) EXPECT_EQ(CRes::checkNumber(in), ok) << '"' << in << '"';
}

TEST(CResRecordTest, FailedSaveIsIgnored) {
    // Saving with no array at all fails in the record store; the caller never sees it.
    EXPECT_NO_THROW(CRes::saveRMS("CRES_TEST_NONE", nullptr));
}

// Draws: every value of the range shows up, nothing outside it does.
std::set<int> drawMany(int n, int (*draw)()) {
    std::set<int> seen;
    for (int i = 0; i < n; i++) seen.insert(draw());
    return seen;
}

TEST(CResRandomTest, RangedDrawsCoverTheirRange) {
    EXPECT_EQ(drawMany(2000, [] { return CRes::random(3, 8); }), (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(drawMany(2000, [] { return CRes::random(-2, 1); }), (std::set<int>{-2, -1, 0}));
    EXPECT_EQ(drawMany(2000, [] { return CRes::random(4); }), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(drawMany(2000, [] { return CRes::random(2); }), (std::set<int>{0, 1}));
    EXPECT_EQ(drawMany(2000, [] { return CRes::random_Am(3, 6); }), (std::set<int>{-5, -4, -3, 3, 4, 5}));
    EXPECT_EQ(drawMany(2000, [] { return CRes::random_Am(4, 4); }), (std::set<int>{-4, 4}));
    EXPECT_EQ(drawMany(2000, [] { return CRes::random_Am(4, 1); }), (std::set<int>{-4, 4}));
    EXPECT_EQ(drawMany(2000, [] { return CRes::random_Am_0(2); }), (std::set<int>{-1, 1}));
    EXPECT_EQ(drawMany(4000, [] { return CRes::random_Am_0(5); }), (std::set<int>{-4, -3, -2, -1, 1, 2, 3, 4}));
    EXPECT_EQ(drawMany(2000, [] { return CRes::r.nextInt(3); }), (std::set<int>{0, 1, 2}));

    for (int i = 0; i < 1000; i++) {
        int v = CRes::random(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        int w = CRes::random_Am(INT_MIN, INT_MAX);
        (void)w;  // defined, whatever its sign
    }
}

TEST(CResRandomTest, EmptyRangesGiveTheirFirstValue) {
    EXPECT_EQ(drawMany(500, [] { return CRes::random(5, 5); }), (std::set<int>{5}));
    EXPECT_EQ(drawMany(500, [] { return CRes::random(7, 3); }), (std::set<int>{7}));
    EXPECT_EQ(drawMany(500, [] { return CRes::random(1); }), (std::set<int>{0}));
    EXPECT_EQ(drawMany(500, [] { return CRes::random(0); }), (std::set<int>{0}));
    EXPECT_EQ(drawMany(500, [] { return CRes::random(-9); }), (std::set<int>{0}));
    EXPECT_EQ(drawMany(500, [] { return CRes::r.nextInt(1); }), (std::set<int>{0}));
    // No non-zero value exists below 2: the draw gives 0 instead of retrying for ever.
    for (int a : {1, 0, -1, INT_MIN}) EXPECT_EQ(CRes::random_Am_0(a), 0) << a;
}

}  // namespace
