#pragma once

#include <vector>

// Strip frame tables shared by monsters and by players in monster form: five rows (stand,
// move, fire, hurt, die), each the strip frame shown in each game frame.
class MonsterWalk {
public:
    using Table = std::vector<std::vector<int>>;
    static const Table mMon012;
    static const Table mMon234;
    static const Table mMon12;
    static const Table mMon2345Long;
    static const Table mMon1234;
    static const Table mMonKungfu;
    static const Table mMonTru;
    static const Table mMonLoSuoi;
};
