#include "world/MonsterWalk.h"

#include <cstddef>

namespace {

// Frame f repeated n times.
std::vector<int> rep(int f, int n) { return std::vector<int>(static_cast<size_t>(n), f); }

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

const MonsterWalk::Table MonsterWalk::mMon012{
    {0, 0, 0, 0, 1, 1}, {1, 1, 0, 0, 2, 2}, {3, 3, 3, 3, 2, 2, 2, 2}, rep(4, 10), rep(4, 6)};
const MonsterWalk::Table MonsterWalk::mMon234{
    {0, 0, 0, 0, 0, 1, 1, 1}, {2, 2, 3, 3, 4, 4}, {5, 5, 5, 5, 4, 4, 4, 4}, rep(6, 10), rep(6, 6)};
const MonsterWalk::Table MonsterWalk::mMon12{
    join({rep(0, 7), {1, 1, 1}}), {1, 1, 1, 2, 2, 2}, {3, 3, 3, 3, 2, 2, 2, 2}, rep(4, 10), rep(4, 6)};
const MonsterWalk::Table MonsterWalk::mMon2345Long{join({rep(0, 7), rep(1, 5)}),
                                                   {2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5},
                                                   {6, 6, 6, 6, 5, 5, 5, 5},
                                                   rep(7, 10),
                                                   rep(7, 10)};
const MonsterWalk::Table MonsterWalk::mMon1234{join({rep(0, 7), {1, 1, 1}}),
                                               {2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1},
                                               {5, 5, 5, 5, 4, 4, 4, 4},
                                               rep(6, 10),
                                               rep(6, 10)};
const MonsterWalk::Table MonsterWalk::mMonKungfu{{0, 0, 0, 0, 0, 1, 1, 1},
                                                 {1, 1, 1, 2, 2, 2, 3, 3, 3, 2, 2, 2},
                                                 {4, 4, 5, 5, 5, 6, 6, 7, 7, 7},
                                                 rep(8, 9),
                                                 rep(8, 9)};
const MonsterWalk::Table MonsterWalk::mMonTru{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}};
const MonsterWalk::Table MonsterWalk::mMonLoSuoi(5, {1, 1, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1});
