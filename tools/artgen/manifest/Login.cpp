#include "Manifest.h"

namespace artgen {

std::vector<Picture> loginPictures() {
    std::vector<Picture> out;
    auto add = [&](const std::string& path, int w, int h, Look look, int tone, Scope scope = Scope::Zoomed) {
        Picture p;
        p.path = path;
        p.fw = w;
        p.fh = h;
        p.look = look;
        p.tone = tone;
        p.scope = scope;
        out.push_back(p);
    };
    add("/new/lgv.png", 160, 60, Look::Logo, 0);
    add("/new/lgv_e.png", 160, 60, Look::Logo, 1);
    add("/new/koload.png", 122, 16, Look::Bar, 0);
    add("/new/load.png", 122, 16, Look::Bar, 1);
    add("/new/thuyen.png", 20, 16, Look::Ship, 1);
    // One file for every zoom level: drawn at the pixel size it has, divided by the zoom.
    // The download screen's sea, light at its foot, where the screen writes its black lines.
    add("/up0.png", 128, 48, Look::Backdrop, 0, Scope::Root);
    out.back().index = 1;
    add("/up1.png", 128, 40, Look::Backdrop, 1, Scope::Root);
    return out;
}
ARTGEN_FAMILY(Packed, loginPictures);

std::vector<Picture> seaPictures() {
    std::vector<Picture> out;
    auto add = [&](const std::string& path, int w, int h, Look look, int frames, int tone, int index = 0) {
        out.push_back(strip(path, w, h, look, frames, tone, index));
    };
    add("/bg/pirate.png", 18, 15, Look::Flag, 4, Black);
    add("/bg/ship.png", 60, 40, Look::Ship, 1, 0);
    // The closed island gate, standing in for the two gate pictures of the map.
    add("/bg/gate.png", 48, 64, Look::MapItem, 1, Wood, 2);
    // Sea maps (tone Sea) and sky maps (tone Sky) foam and wake.
    add("/bg/boateff.png", 40, 14, Look::Wave, 1, Sea, 0);
    add("/bg/boateff2.png", 30, 10, Look::Wave, 1, Sea, 1);
    add("/bg/boateff3.png", 20, 8, Look::Wave, 1, Sea, 2);
    add("/bg/boateff4.png", 40, 14, Look::Wave, 1, Sky, 0);
    add("/bg/sea4.png", 24, 24, Look::Wave, 4, Sea, 3);
    add("/bg/sea5.png", 72, 13, Look::Wave, 4, Sea, 4);
    add("/bg/sea6.png", 45, 13, Look::Wave, 4, Sea, 5);
    add("/bg/sea7.png", 24, 24, Look::Wave, 4, Sea, 6);
    add("/bg/sea4fly.png", 24, 24, Look::Wave, 4, Sky, 3);
    add("/bg/sea5fly.png", 72, 13, Look::Wave, 4, Sky, 4);
    add("/bg/sea6fly.png", 45, 13, Look::Wave, 4, Sky, 5);
    return out;
}
ARTGEN_FAMILY(Packed, seaPictures);

std::vector<Picture> effectPictures() {
    std::vector<Picture> out;
    // The event moon strip the interface loader names by id: 3 frames of 20 x 20.
    Picture moon;
    moon.path = "/eff/g253.png";
    moon.fw = moon.fh = 20;
    moon.frames = 3;
    moon.look = Look::Sparkle;
    moon.tone = Gold;
    out.push_back(moon);
    return out;
}
ARTGEN_FAMILY(Packed, effectPictures);

}  // namespace artgen
