/*
 * Keeps one list of picture families and, for a requested set, runs the matching ones in name
 * order and joins their pictures.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Manifest.h"

namespace artgen {

namespace {

struct Enrolled {
    Set set;
    std::string name;
    Family family;
};

// A static local is built on first use, so enrolment during static initialisation works whichever
// file starts first.
std::vector<Enrolled>& families() {
    static std::vector<Enrolled> all;
    return all;
}

}  // namespace

bool enrol(Set set, const char* name, Family family) {
    families().push_back({set, name, family});
    return true;
}

// Sorting compares name text, so renaming a family can move its pictures.
std::vector<Picture> enrolled(Set set) {
    std::vector<const Enrolled*> in;
    for (const Enrolled& e : families()) {
        if (e.set == set) in.push_back(&e);
    }
    // The link order of the files is no order to rely on.
    std::sort(in.begin(), in.end(), [](const Enrolled* a, const Enrolled* b) { return a->name < b->name; });
    std::vector<Picture> out;
    for (const Enrolled* e : in) {
        for (Picture& p : e->family()) out.push_back(std::move(p));
    }
    return out;
}

std::vector<Picture> packedPictures() { return enrolled(Set::Packed); }

}  // namespace artgen
