#include "worldserver/engine/Looks.h"

#include <algorithm>
#include <iterator>

namespace worldserver::looks {

namespace {

// Part ids by kind: the class looks of the creation screen, the choices of its random looks,
// the plain parts of low-graphics play and the class weapons.
const int16_t kHeads[] = {0, 8};
const int16_t kHairs[] = {1, 24, 28, 32, 36, 41, 45, 49, 53, 57};
const int16_t kHats[] = {2, 25, 29, 33, 37, 42, 46, 50, 58};
const int16_t kBodies[] = {3, 9, 26, 30, 34, 38, 43, 47, 51, 55, 59};
const int16_t kLegs[] = {4, 10, 27, 31, 35, 39, 44, 48, 52, 56, 60};
const int16_t kWeapons[] = {5, 6, 7, 180};

// The shift of each image of a column (head, leg, body, weapon, hat, hair). The client's frame
// table puts every image at its own place in each pose, made for pictures of other sizes than
// ours, which are one pose per part; these shifts are fitted to the table so that in every
// pose the head, body, weapon, hat and hair of a frame land on one figure (within a pixel),
// and the legs, whose stance the table moves apart from the body, as near under it as one
// picture per image allows. The standing frames keep every part where the table puts it but
// the weapon, one pixel further in, so that the hand holds it in every pose.
struct At {
    int dx, dy;
};
const At kHeadShift[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {4, 5}};
const At kLegShift[] = {{0, 0}, {1, 3}, {-12, 2}, {-12, 4}, {-4, 3}, {-10, 1}, {-8, 2}, {-1, 2},
                        {4, 1}, {6, 3}, {10, 7},  {4, 11},  {8, 7},  {4, 17},  {-4, 1}};
const At kBodyShift[] = {{0, 0},   {-3, 3}, {-7, 1}, {3, 6}, {-1, 3}, {5, 1}, {3, 1}, {7, 6}, {-11, 17}, {-11, 19},
                         {-11, 5}, {5, 1},  {1, 0},  {2, 0}, {6, 0},  {4, 5}, {9, 1}, {8, 5}, {3, 0},    {4, 0}};
const At kWeaponShift[] = {{1, 0}, {-2, 5},  {-6, 5},   {-3, 5},    {-3, 5},   {-3, 5},   {6, 10},   {6, 4},
                           {6, 4}, {-1, -6}, {-21, -5}, {-23, -15}, {-10, 17}, {-15, 18}, {-25, 14}, {-24, -20},
                           {2, 0}, {1, 0},   {9, 4},    {3, 9},     {12, 5},   {7, 10},   {10, -7},  {8, 1}};
const At kHatShift[] = {{0, 0}, {4, 5}};
const At kHairShift[] = {{0, 0}, {4, 5}};

// Pictures per part: a part's k-th picture has id 4 * part id + k.
constexpr int kPicturesPerPart = 4;
// Legs: 0 standing, 1 and 2 the two strides of a run.
constexpr int kLegStand = 0;
constexpr int kLegStrideA = 1;
constexpr int kLegStrideB = 2;

bool in(const int16_t* first, const int16_t* last, int16_t id) { return std::find(first, last, id) != last; }

int16_t pictureId(int16_t part, int k) { return static_cast<int16_t>(part * kPicturesPerPart + k); }

// One picture for every image, each with its shift.
std::vector<PartImage> steady(int16_t id, const At* shift, int n) {
    std::vector<PartImage> out;
    for (int i = 0; i < n; ++i) {
        out.push_back({pictureId(id, 0), static_cast<int8_t>(shift[i].dx), static_cast<int8_t>(shift[i].dy)});
    }
    return out;
}

// Legs stand in every pose but the run (images 1 to 6), whose strides alternate.
int legPicture(int image) {
    if (image < 1 || image > 6) return kLegStand;
    return image % 2 == 1 ? kLegStrideA : kLegStrideB;
}

}  // namespace

int imageCount(int8_t type) {
    static const int counts[] = {5, 20, 15, 24, 2, 2};
    return type >= 0 && type < 6 ? counts[type] : -1;
}

int8_t kindOf(int16_t id) {
    if (in(std::begin(kHeads), std::end(kHeads), id)) return HEAD;
    if (in(std::begin(kHairs), std::end(kHairs), id)) return HAIR;
    if (in(std::begin(kHats), std::end(kHats), id)) return HAT;
    if (in(std::begin(kBodies), std::end(kBodies), id)) return BODY;
    if (in(std::begin(kLegs), std::end(kLegs), id)) return LEG;
    if (in(std::begin(kWeapons), std::end(kWeapons), id)) return WEAPON;
    return -1;
}

Part part(int16_t id) {
    Part p;
    const int8_t type = kindOf(id);
    if (type < 0) return p;
    p.id = id;
    p.type = type;
    switch (type) {
        case HEAD: p.images = steady(id, kHeadShift, imageCount(HEAD)); break;
        case BODY: p.images = steady(id, kBodyShift, imageCount(BODY)); break;
        case HAT: p.images = steady(id, kHatShift, imageCount(HAT)); break;
        case HAIR: p.images = steady(id, kHairShift, imageCount(HAIR)); break;
        case LEG:
            p.images = steady(id, kLegShift, imageCount(LEG));
            for (int i = 0; i < imageCount(LEG); ++i)
                p.images[static_cast<size_t>(i)].image = pictureId(id, legPicture(i));
            break;
        default:
            // The weapon stays in the hand of the figure, which the shifts keep together.
            p.images = steady(id, kWeaponShift, imageCount(WEAPON));
            break;
    }
    return p;
}

std::vector<int16_t> partIds() {
    std::vector<int16_t> out;
    out.insert(out.end(), std::begin(kHeads), std::end(kHeads));
    out.insert(out.end(), std::begin(kHairs), std::end(kHairs));
    out.insert(out.end(), std::begin(kHats), std::end(kHats));
    out.insert(out.end(), std::begin(kBodies), std::end(kBodies));
    out.insert(out.end(), std::begin(kLegs), std::end(kLegs));
    out.insert(out.end(), std::begin(kWeapons), std::end(kWeapons));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int16_t> picturesOf(int16_t id) {
    std::vector<int16_t> out;
    for (const PartImage& i : part(id).images) {
        if (std::find(out.begin(), out.end(), i.image) == out.end()) out.push_back(i.image);
    }
    return out;
}

int classOf(int16_t id) {
    if (id == 5) return 2;
    if (id == 6) return 4;
    if (id == 7) return 5;
    if (id == 180) return 3;
    if (id >= 1 && id <= 4) return 1;
    if (id >= 24 && id <= 39) return 2 + (id - 24) / 4;
    if (id >= 41 && id <= 52) return 1 + (id - 41) / 4;
    if (id >= 53 && id <= 56) return 4;
    if (id == 58) return 4;
    if (id == 57 || id == 59 || id == 60) return 5;
    return 0;
}

bool secondLook(int16_t id) { return id >= 41 && id <= 60; }

int poseOf(int16_t picture) { return picture % kPicturesPerPart; }

ClassLook classLook(int8_t clazz) {
    static const ClassLook looks[] = {
        {0, 1, 3, 4, -1}, {0, 24, 26, 27, 5}, {0, 28, 30, 31, 180}, {0, 32, 34, 35, 6}, {0, 36, 38, 39, 7},
    };
    return looks[std::clamp<int>(clazz, 1, 5) - 1];
}

std::vector<int16_t> wornSlots(int8_t clazz) {
    const ClassLook l = classLook(clazz);
    return {l.weapon, -1, -1, l.body, -1, l.leg};
}

}  // namespace worldserver::looks
