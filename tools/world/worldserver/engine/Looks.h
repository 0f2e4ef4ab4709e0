#pragma once

#include <cstdint>
#include <vector>

// How the world's characters look: the character parts it knows (each a list of pictures of
// the character-part category, one per image the client's frame table asks of that kind) and
// what each class wears. The art generator draws the same pictures under the same ids.
namespace worldserver::looks {

// Part kinds, as the part record names them.
constexpr int8_t HEAD = 0;
constexpr int8_t BODY = 1;
constexpr int8_t LEG = 2;
constexpr int8_t WEAPON = 3;
constexpr int8_t HAT = 4;
constexpr int8_t HAIR = 5;

// Images the client reads of a part of each kind; -1 for a kind it does not know.
int imageCount(int8_t type);

struct PartImage {
    int16_t image;  // picture id within the character-part category
    int8_t dx;
    int8_t dy;
};

struct Part {
    int16_t id = -1;
    int8_t type = -1;
    std::vector<PartImage> images;
};

// The part of this id, or none (type -1) for an id the world does not know.
Part part(int16_t id);
// Every part id the world knows, in order.
std::vector<int16_t> partIds();
// The kind of a part id the world knows; -1 otherwise.
int8_t kindOf(int16_t id);
// The pictures (character-part category ids) a part of this id is drawn from.
std::vector<int16_t> picturesOf(int16_t id);

// For the art: the class a part belongs to (0 for the shared head and the plain parts, else
// 1 to 5), and whether it is the second look of the creation screen's random choices.
int classOf(int16_t id);
bool secondLook(int16_t id);
// The pose a picture of a part shows (legs: 0 standing, 1 and 2 the strides of a run).
int poseOf(int16_t picture);

// What a class wears before any item: the look of the class, clamped to the classes 1 to 5.
struct ClassLook {
    int16_t head, hair, body, leg, weapon;
};
ClassLook classLook(int8_t clazz);

// The equipment slots the look messages carry, in their order: weapon, hat, (day), body,
// (ring), leg; -1 is an empty slot.
std::vector<int16_t> wornSlots(int8_t clazz);

}  // namespace worldserver::looks
