/*
 * Describes the status marks, sparks, damage digits and badges that the server sends, and
 * separately the one packed digit strip for posters. Each served row goes through strip24, which
 * turns a sheet's id and size into a Picture with server scope. The two lists belong to different
 * sets, Served and Packed, so a new row must join the list that matches where its picture comes
 * from.
 */
#include <string>
#include <utility>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

namespace {

// An effect strip the client names by effect id; the server sends it as global id 24000 + id.
Picture strip24(SheetId sheet, Look look, int tone, int frames, int columns = 1, Glyph glyph = Glyph::None,
                int index = 0) {
    Picture p;
    // The path is the global id alone, so sheet 192 becomes "/24192.png". serverSheet builds its
    // paths by the same sum, which means a sheet described in both places would give two pictures
    // with one path.
    p.path = "/" + std::to_string(24000 + sheet.id) + ".png";
    p.fw = sheet.w;
    p.fh = sheet.h;
    p.look = look;
    p.tone = tone;
    p.frames = frames;
    p.columns = columns;
    p.index = index;
    p.scope = Scope::Server;
    // With Glyph::None the list stays as Picture sets it up, rather than holding a single None
    // entry.
    if (glyph != Glyph::None) p.glyphs = {glyph};
    return p;
}

}  // namespace

std::vector<Picture> effectStripPictures() {
    std::vector<Picture> out;
    // The whale's spout over the bay backdrop.
    out.push_back(strip24(SHEET_WATER_SPOUT, Look::Spout, Sea, 4));
    // Status marks on characters.
    out.push_back(strip24(SHEET_MARK_SHOCK, Look::Bolt, Gold, 6));
    out.push_back(strip24(SHEET_MARK_HEAD_FIRE, Look::Glyph, Orange, 3, 1, Glyph::Fire));
    out.push_back(strip24(SHEET_MARK_BODY_FIRE, Look::Glyph, Red, 3, 1, Glyph::Fire));
    out.push_back(strip24(SHEET_MARK_DAZZLE, Look::Sparkle, White, 4));
    // The trailing 1 is the index, the last parameter, so the default column count and glyph have
    // to be written out to reach it.
    out.push_back(strip24(SHEET_MARK_STUN, Look::Effect, Gold, 4, 1, Glyph::None, 1));
    out.push_back(strip24(SHEET_MARK_ATTACK_DOWN, Look::Glyph, Red, 6, 1, Glyph::ArrowDown));
    out.push_back(strip24(SHEET_MARK_FLAME, Look::Glyph, Orange, 9, 1, Glyph::Fire));
    out.push_back(strip24(SHEET_MARK_DEFENCE_DOWN, Look::Glyph, Blue, 6, 1, Glyph::ArrowDown));
    out.push_back(strip24(SHEET_MARK_BLEED, Look::Glyph, Red, 3, 1, Glyph::Drop));
    out.push_back(strip24(SHEET_MARK_MANA_DRAIN, Look::Effect, Blue, 4, 1, Glyph::None, 1));
    out.push_back(strip24(SHEET_MARK_POISON, Look::Sparkle, Green, 4));
    out.push_back(strip24(SHEET_MARK_ROOT, Look::Effect, Grass, 4, 1, Glyph::None, 2));
    // Big sparks: the marks read the first columns, the coloured hit sparks one per colour.
    out.push_back(strip24(SHEET_SPARK_LARGE, Look::Sparkle, Gold, 4, 9));
    out.push_back(strip24(SHEET_MARK_UNDYING, Look::Glyph, White, 3, 1, Glyph::Person));
    out.push_back(strip24(SHEET_MARK_DAMAGE_DOWN, Look::Glyph, Grey, 4, 1, Glyph::Sword));
    out.push_back(strip24(SHEET_MARK_POWER_DOWN, Look::Glyph, Violet, 3, 1, Glyph::Cross));
    // Damage digits, five to a column, and the badges drawn beside them.
    const std::pair<SheetId, int> digitSheets[] = {{SHEET_DIGITS_GREEN, Green},    {SHEET_DIGITS_EFFECT_BLUE, Blue},
                                                   {SHEET_DIGITS_EFFECT_RED, Red}, {SHEET_DIGITS_VIOLET, Violet},
                                                   {SHEET_DIGITS_RED, Red},        {SHEET_DIGITS_WHITE, White},
                                                   {SHEET_DIGITS_YELLOW, Gold}};
    // Five frames in three columns give fifteen cells a sheet. The sheets in the table differ only
    // in tone, so another colour needs just a new pair.
    for (const auto& [sheet, tone] : digitSheets) out.push_back(strip24(sheet, Look::Digits, tone, 5, 3));
    out.push_back(strip24(SHEET_DIGITS_BIG_RED, Look::Digits, Red, 5, 3));
    out.push_back(strip24(SHEET_DIGITS_SUPER_BIG, Look::Digits, Orange, 5, 3));
    out.push_back(strip24(SHEET_CRITICAL_BADGE, Look::Banner, Red, 3, 1, Glyph::Star));
    out.push_back(strip24(SHEET_MISS_BADGE, Look::Banner, Grey, 1, 1, Glyph::Cross));
    out.push_back(strip24(SHEET_ABSORB_BADGE, Look::Banner, Green, 3, 1, Glyph::Shield));
    return out;
}
ARTGEN_FAMILY(Served, effectStripPictures);

std::vector<Picture> numberPictures() {
    // The wanted posters' amounts.
    Picture wanted = strip("/interface/numwanted.png", 7, 11, Look::Digits, 5, Black);
    // Set by hand because this strip call carries no column count; five frames by three columns
    // again make fifteen cells.
    wanted.columns = 3;
    return {wanted};
}
ARTGEN_FAMILY(Packed, numberPictures);

}  // namespace artgen
