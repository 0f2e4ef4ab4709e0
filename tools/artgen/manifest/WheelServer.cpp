#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

Picture served(int id, int w, int h, Look look, int tone) {
    Picture p = strip("/" + std::to_string(id) + ".png", w, h, look, 1, tone);
    p.scope = Scope::Server;
    return p;
}

}  // namespace

// What the test server sends for the prize wheels: the lucky wheel's ticket and the shell
// wheel's among the potion icons (2000 + its icon), and among the other images (23000 + id) the shell wheel's shell
// beside its ticket count (800) and the glow round the highlighted cell and the won prize (801).
std::vector<Picture> wheelServerPictures() {
    std::vector<Picture> out;
    Picture ticket = served(2232, 20, 20, Look::Icon, Gold);
    ticket.glyphs = {Glyph::Wheel};
    out.push_back(ticket);
    Picture shellTicket = served(2441, 20, 20, Look::Icon, Pink);
    shellTicket.glyphs = {Glyph::Shell};
    out.push_back(shellTicket);
    Picture shell = served(23800, 30, 28, Look::Glyph, Pink);
    shell.glyphs = {Glyph::Shell};
    out.push_back(shell);
    out.push_back(served(23801, 27, 27, Look::Sparkle, Gold));
    return out;
}
ARTGEN_FAMILY(Served, wheelServerPictures);

}  // namespace artgen
