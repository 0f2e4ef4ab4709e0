/*
 * Gathers the pictures of hits, blasts, cracks, debris and similar effects that the server sends
 * as sheets. serverSheet turns one table row into a Picture, and the boss and class files use it
 * for their own rows. impactPictures starts with the table here, adds what enrolled returns for
 * the Impacts set and ends with the trigger names. A separate packed list holds the dice game's
 * result marks.
 */
#include <string>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

// Builds a picture from a sheet's id and size plus the four choices a row makes: frames, tone,
// shape and columns. Frames count downwards within one column, so SHEET_CRACK with 3 frames and 6
// columns has 18 cells. Tone and shape are neighbouring ints, so swapping them still compiles but
// changes the drawing.
Picture serverSheet(SheetId sheet, int frames, int tone, int shape, int columns) {
    Picture p;
    p.path = "/" + std::to_string(24000 + sheet.id) + ".png";
    // The sheet's width and height are taken as the size of one frame, with no division by frames
    // or columns. Changing either count therefore alters the size of the whole sheet and leaves
    // the frame as it was.
    p.fw = sheet.w;
    p.fh = sheet.h;
    // Every row starts as an effect; a caller that wants a banner or a glyph changes look on the
    // returned picture, as the trigger names below do.
    p.look = Look::Effect;
    p.tone = tone;
    p.frames = frames;
    p.columns = columns;
    // The shape number travels in index, the general variant field, so a caller that later sets
    // index replaces the shape.
    p.index = shape;
    p.scope = Scope::Server;
    return p;
}

// Joins the rows below with those of the enrolled families. This function must stay out of the
// Impacts set itself: enrolled calls each family in that set, so it would call itself without end.
// Nothing here drops duplicates, so a sheet should be listed in one family only, or two pictures
// will carry the same path.
std::vector<Picture> impactPictures() {
    // Each row reads sheet, frames, tone, shape and, where given, columns. SHEET_WEAPON_CUT, for
    // example, has 3 frames in Grey with shape 2 over 4 columns, which makes 12 cells.
    std::vector<Picture> out = {
        // Blows, bursts and slashes played in place.
        serverSheet(SHEET_FIGHTER_HIT, 3, Orange, 0),
        serverSheet(SHEET_FIGHTER_BURST, 5, Gold, 0),
        serverSheet(SHEET_CHEF_HIT, 4, White, 0),
        serverSheet(SHEET_FLARE_BURST, 2, Orange, 0),
        serverSheet(SHEET_FIRE_BURST, 5, Red, 1, 5),
        serverSheet(SHEET_GUNNER_SPARK, 4, Gold, 0),
        serverSheet(SHEET_GUNNER_BLAST, 5, Orange, 0),
        serverSheet(SHEET_BLAST_RED, 5, Red, 0),
        serverSheet(SHEET_GUNNER_SPARK_TEAL, 4, Teal, 0),
        serverSheet(SHEET_NAVIGATOR_HIT, 3, Blue, 1),
        serverSheet(SHEET_SWORDMAN_SLASH, 3, White, 2),
        serverSheet(SHEET_SWORDMAN_CUT_WHITE, 3, White, 2),
        serverSheet(SHEET_SWORDMAN_CUT_BLUE, 3, Blue, 2),
        serverSheet(SHEET_SWORDMAN_CUT_GOLD, 3, Gold, 2),
        serverSheet(SHEET_SWORDMAN_CUT_RED, 3, Red, 2),
        serverSheet(SHEET_GUNNER_FLASH, 3, Gold, 0),
        serverSheet(SHEET_GUNNER_SEA_FLASH, 3, Sea, 0),
        serverSheet(SHEET_GLACIER_HIT, 2, Sky, 0),
        // Weapon-coloured cuts: three frames a weapon, one column each.
        serverSheet(SHEET_WEAPON_CUT, 3, Grey, 2, 4),
        serverSheet(SHEET_WEAPON_CUT_WIDE, 3, Gold, 2, 4),
        serverSheet(SHEET_ICE_CUT, 3, Sky, 1),
        serverSheet(SHEET_SMOKE_CUT, 5, Grey, 1),
        serverSheet(SHEET_CRITICAL_HIT, 3, Red, 0),
        serverSheet(SHEET_SWORDMAN_SWEEP, 4, White, 2),
        serverSheet(SHEET_SWORDMAN_SWEEP_VIOLET, 4, Violet, 2),
        serverSheet(SHEET_SWORDMAN_SWEEP_TEAL, 4, Teal, 2),
        serverSheet(SHEET_SWORDMAN_SWEEP_PINK, 4, Pink, 2),
        serverSheet(SHEET_SWORDMAN_SWEEP_GOLD, 4, Gold, 2),
        serverSheet(SHEET_SPLASH, 3, Sea, 1),
        serverSheet(SHEET_KICK_HIT, 3, Orange, 0),
        serverSheet(SHEET_SPARK_TRAIL, 5, Grey, 1),
        serverSheet(SHEET_SPARK_TRAIL_PINK, 4, Pink, 1),
        serverSheet(SHEET_NAVIGATOR_HIT_VIOLET, 3, Violet, 0),
        serverSheet(SHEET_FLASH_RING, 4, Violet, 1, 3),
        serverSheet(SHEET_NAVIGATOR_BLAST, 4, Blue, 0),
        serverSheet(SHEET_LINNET_BLAST, 4, White, 1),
        // The class column and its foot.
        serverSheet(SHEET_CLASS_COLUMN, 1, Sky, 2),
        serverSheet(SHEET_CLASS_COLUMN_RED, 1, Red, 2),
        serverSheet(SHEET_CLASS_COLUMN_FOOT, 2, Sky, 1),
        serverSheet(SHEET_SLAM_BURST, 4, Violet, 0),
        serverSheet(SHEET_OPEN_BOX_GLOW, 6, Gold, 1),
        serverSheet(SHEET_PILLAR, 5, Orange, 0),
        serverSheet(SHEET_SLAM_BURST_STONE, 4, Stone, 0),
        serverSheet(SHEET_SPITTER_HIT, 4, Sea, 1),
        // Ground cracks: opening, open and closing frames down each column.
        serverSheet(SHEET_CRACK, 3, Sand, 2, 6),
        serverSheet(SHEET_CRACK_SMALL, 3, Sand, 2, 6),
        serverSheet(SHEET_SWORDMAN_SWEEP_WHITE, 4, White, 2),
        serverSheet(SHEET_STAMP_CRACK, 4, Gold, 1),
        serverSheet(SHEET_ARCANIST_HIT, 4, Violet, 0),
        serverSheet(SHEET_MONSTER_BLOW, 3, Red, 0),
        serverSheet(SHEET_MONSTER_CUT, 3, Grey, 2),
        serverSheet(SHEET_SMOKE_RING, 6, Grey, 1),
        serverSheet(SHEET_TELEPORT_GROUND, 2, Teal, 1),
        serverSheet(SHEET_KNOCKOUT_BURST, 2, White, 0),
        serverSheet(SHEET_SWORDMAN_GROUND_CUT, 3, White, 2),
        // The falling ice block, its frames side by side.
        serverSheet(SHEET_ICE_BLOCK, 1, Sky, 0, 5),
        // Boss and hero strikes.
        serverSheet(SHEET_AGENT_CHALK_HIT, 3, Violet, 1),
        serverSheet(SHEET_GLUTTON_HIT, 5, Grass, 0),
        serverSheet(SHEET_DUST_PUFF, 4, Sand, 1),
        serverSheet(SHEET_CRACK_BIG, 4, Sand, 2, 4),
        serverSheet(SHEET_AGENT_SLATE_HIT, 2, Grey, 2),
        serverSheet(SHEET_SNOW, 2, White, 1),
        serverSheet(SHEET_JESTER_HIT, 3, Pink, 0, 2),
        serverSheet(SHEET_SUPER_ATTACK, 4, Gold, 0, 4),
        serverSheet(SHEET_SHAKING_RING, 3, Teal, 1, 2),
        serverSheet(SHEET_QUAKE, 2, Stone, 2),
        serverSheet(SHEET_QUAKE_ROCK, 2, Stone, 2),
        serverSheet(SHEET_QUAKE_ROCKS, 3, Stone, 0, 3),
        serverSheet(SHEET_DASH_HIT, 2, White, 2),
        serverSheet(SHEET_SPIN_CUT, 3, Sky, 2, 2),
        serverSheet(SHEET_LIGHT_BEAM_WIDE, 1, Gold, 2, 2),
        serverSheet(SHEET_LIGHT_BEAM, 1, Sky, 2, 4),
        serverSheet(SHEET_FLAME_COLUMN, 2, Red, 0, 4),
        serverSheet(SHEET_FULL_SET_GLOW, 3, Orange, 0, 2),
        serverSheet(SHEET_SPARK_BURST, 5, Gold, 0),
        serverSheet(SHEET_FIREWORK_BURST, 3, Pink, 0),
        serverSheet(SHEET_SPARK_BURST_TEAL, 5, Teal, 0),
        serverSheet(SHEET_WHIRLPOOL, 8, Sea, 1),
        serverSheet(SHEET_GONG_BIG, 10, Gold, 1),
        serverSheet(SHEET_GONG, 4, Gold, 1),
        serverSheet(SHEET_STOMP, 4, Sand, 1),
        serverSheet(SHEET_STOMP_WIDE, 6, Sand, 0),
        serverSheet(SHEET_DRAGON_TAP, 2, Green, 0),
        serverSheet(SHEET_CAGE, 3, Violet, 2),
        serverSheet(SHEET_RIFT_HIT, 5, Wood, 1),
        serverSheet(SHEET_WHIRLWIND, 5, Sky, 1),
        serverSheet(SHEET_STORM_PILLAR, 6, Blue, 1),
        // Parts: shards, sparks, splinters, rocks, debris, dust and cracks.
        serverSheet(SHEET_SHARDS, 6, Gold, 2, 5),
        serverSheet(SHEET_SHARDS_BIG, 2, Orange, 2, 5),
        serverSheet(SHEET_SPLINTER, 3, White, 0),
        serverSheet(SHEET_SHARD_TRAIL, 3, Sky, 1, 5),
        serverSheet(SHEET_SHARD_STREAK, 8, Sea, 2),
        serverSheet(SHEET_SPLINTER_SMALL, 4, Grey, 2),
        serverSheet(SHEET_SPARK_GOLD, 4, Gold, 0),
        serverSheet(SHEET_SPARK_ORANGE, 4, Orange, 0),
        serverSheet(SHEET_SPARK_BIG_GOLD, 4, Gold, 0),
        serverSheet(SHEET_SPARK_WHITE, 4, White, 0),
        serverSheet(SHEET_RUBBLE, 4, Sand, 0),
        serverSheet(SHEET_STONE_SHARDS, 4, Stone, 1, 5),
        serverSheet(SHEET_SAND_SWIRL, 5, Sand, 1),
        serverSheet(SHEET_ROCK_CHIPS, 4, Stone, 0),
        serverSheet(SHEET_DROPLETS, 6, Sea, 0),
        serverSheet(SHEET_DEBRIS_WOOD, 4, Wood, 0),
        serverSheet(SHEET_SPLASH_RING, 5, Sea, 1, 2),
        serverSheet(SHEET_DEBRIS_STONE, 4, Stone, 0),
        serverSheet(SHEET_DEBRIS_BIG, 6, Orange, 0),
        serverSheet(SHEET_CRACK_LINE_SAND, 6, Sand, 2),
        serverSheet(SHEET_CRACK_LINE_STONE, 6, Stone, 2),
        serverSheet(SHEET_SAND_WAVE, 1, Sand, 1, 4),
        serverSheet(SHEET_SAND_BURST, 4, Sand, 0),
        serverSheet(SHEET_SAND_PILLAR, 1, Sand, 2, 4),
        serverSheet(SHEET_ROCK_BITS, 4, Stone, 0, 4),
        serverSheet(SHEET_ROCK_DROPS, 4, Sea, 0),
        serverSheet(SHEET_ROCK_SPRAY, 1, Sea, 1),
        // The thunder: its flash, clouds, the strike's light and its bolts side by side.
        serverSheet(SHEET_THUNDER_FLASH, 4, Gold, 0),
        serverSheet(SHEET_THUNDER_CLOUD, 4, Violet, 1),
        serverSheet(SHEET_THUNDER_LIGHT, 4, Blue, 1),
        serverSheet(SHEET_THUNDER_LIGHT_GREY, 4, Grey, 1),
        serverSheet(SHEET_THUNDER_LIGHT_VIOLET, 4, Violet, 1),
        serverSheet(SHEET_THUNDER_BOLT, 1, Sky, 0),
        serverSheet(SHEET_THUNDER_BOLT_GOLD, 1, Gold, 0),
        serverSheet(SHEET_THUNDER_BOLTS, 1, Gold, 2, 2),
        // The drain orbs: hit points red, mana blue.
        serverSheet(SHEET_DRAIN_ORB_HP, 4, Red, 1),
        serverSheet(SHEET_DRAIN_ORB_MANA, 4, Blue, 1),
        // Coloured hit sparks, one column per colour.
        serverSheet(SHEET_SPARK_COLOURED, 4, Gold, 0, 9),
    };
    // The families come back as a temporary vector that lives until the loop ends, so its pictures
    // can be moved out instead of copied. They arrive in order of family name, after the whole
    // table above.
    for (Picture& p : enrolled(Set::Impacts)) out.push_back(std::move(p));
    // The trigger names rising over a character, one per trigger code.
    for (int code = 0; code < 12; ++code) {
        // The tone steps through six consecutive values from Gold and then starts again: code 0
        // gives Gold, code 5 gives Gold + 5, and code 6 is back at Gold. Codes six apart thus
        // share a colour. The sum depends on the numeric order of the tone constants, so
        // reordering those recolours the names.
        Picture p = serverSheet(sheetAfter(SHEET_TRIGGER_NAME, code), 1, Gold + code % 6, 0);
        // Replaces the effect look set by serverSheet; path, frame size and server scope stay as
        // they were.
        p.look = Look::Banner;
        p.glyphs = {Glyph::Star};
        out.push_back(p);
    }
    return out;
}

// These two are packed files named by path, not sheets with a global id, so they are made with
// strip and kept out of impactPictures.
std::vector<Picture> impactPackedPictures() {
    // The dice game's result marks: won, lost.
    Picture won = strip("/interface/pvp3_e.png", 56, 20, Look::Banner, 1, Gold);
    won.glyphs = {Glyph::Cup};
    Picture lost = strip("/interface/pvp4_e.png", 56, 20, Look::Banner, 1, Grey);
    // The two marks share size and look, so the glyph and the tone are what tell a loss from a
    // win.
    lost.glyphs = {Glyph::Cross};
    return {won, lost};
}
ARTGEN_FAMILY(Packed, impactPackedPictures);

}  // namespace artgen
