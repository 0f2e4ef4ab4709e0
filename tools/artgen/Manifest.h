#pragma once

#include <string>
#include <vector>

#include "effects/SheetIds.h"

// The table of every packed picture and clip the generator makes. Plain data, so that the
// client's tests can read it without drawing anything.
namespace artgen {

// What a picture shows; the painter of each kind is in Painters.cpp.
enum class Look {
    Icon,          // a round badge with a glyph; one glyph: frames are normal, pressed, focus, off
    Glyph,         // the glyph alone, outlined
    Panel,         // a framed panel in the tone
    Banner,        // a ribbon with a glyph
    Spinner,       // dots turning, one step a frame
    Sparkle,       // a burst growing and fading over the frames
    Cooldown,      // a dark sweep, one step a frame
    Shadow,        // a soft ellipse under an object
    Swatch,        // frame i in palette colour i
    RectCorner,    // corners of the plain frame (tone 0: body rows; tone 1: border rows)
    ButtonCorner,  // button corners: three rows of four 5 x 5 corners
    ButtonGloss,   // button gloss: three rows of two 15 x 6 pieces
    PaperPiece,    // piece `index` of the paper frame (tone 1: the blue variant)
    ScrollPiece,   // piece `index` of the rolled paper
    FrameTile,     // tile `index` of the framed backgrounds (36-pixel set)
    SquareTile,    // tile `index` of a square frame of fw-pixel tiles
    RingTile,      // tile `index` of the decorated dialog rings
    PosterPiece,  // a 30-pixel piece of the wanted poster (index: 0 middle, 1 top, 2 bottom, 3 left, 4 right, 5..8 corners)
    Poster,       // the whole wanted poster
    Plate,        // a name plate
    Logo,         // the game's logo (tone 1: English)
    Bar,          // the loading bar: tone 0 empty, tone 1 full
    Backdrop,   // tone 0 sea, tone 1 sky band, tiled across the screen
    Wave,       // sea foam and wake, animated over the frames
    Ship,       // the boat
    Flag,       // the pirate flag waving
    Tombstone,  // the fallen player's marker, animated
    TabSide,    // the side strip of a tab page
    TabCorner,
    BubbleCorner,  // four 3 x 3 corners of the chat bubble
    BubbleTail,
    ArrowRows,  // two arrow rows: focused, plain
    NumberPlate,
    TileSheet,    // a tileset's sheet of 24-pixel tiles in columns of ten (tone: tileset; index 0 land, 1 water)
    FigurePart,   // a character part (index: kind * 10 + pose, tone: class, + 10 for the second look)
    Monster,      // a monster strip of five poses (index picks its body)
    Npc,          // a townsperson, two frames (index picks the robe)
    BoatPart,     // a boat part (index: 0 hull, 1 mainsail, 2 foresail in two frames, 3 front rail)
    Potion,       // a potion bottle in the tone
    EyeRows,      // the blink sheet: 5-pixel columns by eye kind, rows half shut and shut
    InfoPlate,    // the HUD's own-player panel with its beds for bars, level line and experience
    IconColumn,   // the HP and MP icons, heart over drop (tone Gold: the level-100 column)
    Flourish,     // a gold corner curl
    SideStrip,    // the quick menu's seamless background tile
    SkillButton,  // a round HUD skill button in its cell (index: 0 hotkey, 1 main, 2 buff), normal above pressed
    InsetIcon,    // an icon badge drawn `index` pixels inside its cell
    Effect,       // a skill or hit effect strip (index picks the shape)
    MapItem,      // a thing that stands on the map
    Item,         // an item icon in a slot frame
    Pad,          // the touch direction pad: index 0 the pad, index 1 its four lit arrows
    SkyStrip,     // a sky gradient strip (tone: the colour at its foot; index 1 stormy, 2 dark)
    Scenery,  // a seamless scenery band (index: 0 hills, 1 far ridge, 2 shore, 3 palms, 4 ice, 5 dunes, 6 night shore, 7 login shore)
    Decor,  // one scenery object (index: 0 palm, 1 rock, 2 hut, 3 cactus, 4 moon, 5 whale, 6 island, 7 windmill, 8 hearth)
    Ornament,  // a decoration's ornament: frame 0 its empty hook (a faint ring), frame 1 the ornament in place
    Cloud,     // a puffy cloud (tone: its colour)
    Particle,  // weather bits over the frames (index: 0 leaf, 1 snowflake, 2 petal, 3 splash, 4 star)
    Figures,   // little people: columns are kinds, frames their poses
    Bolt,      // a lightning bolt
    Spout,     // a water spout rising from the bottom centre, taller each frame
    Digits,    // damage digits: frames 0..9 the digits, 10 the thousands mark, 11 the minus
    Die,       // a die: frame f shows f + 1 pips
    DiceSide,  // the dice table's sides: over (warm, arrow up), over lit, under (cool, arrow down), under lit
};

enum class Glyph {
    // clang-format off
    None, Plus, Cross, Check, Menu, Home, Arrow, ArrowDown, Star, Coin, Gem, Eye, Lock, Skull, Flag,
    Sword, Shield, Heart, Drop, Exclaim, Question, Dots, Envelope, Bubble, Gift, Key, Hand, Target,
    Clock, Wheel, Person, Anchor, Fire, Bolt, Book, Crown, Cup, Leaf, Swords, Bag, Box,
    // clang-format on
    Shell,
};

// Palette colours by name; every picture is drawn from this one palette (Palette.h).
enum Tone : int {
    Wood,
    PaperTone,
    Sea,
    Sky,
    Gold,
    Red,
    Green,
    Blue,
    Violet,
    Orange,
    Grey,
    White,
    Black,
    Sand,
    Grass,
    Stone,
    Teal,
    Pink,
    ToneCount
};

// Where the files go.
enum class Scope {
    Zoomed,  // res/x1 .. res/x4, each at its zoom level's resolution
    Root,    // res/ once, outside the zoom folders
    Server,  // server/x1 .. server/x4: pictures the game server sends
};

struct Picture {
    std::string path;  // logical path, e.g. "/interface/slot.png"
    int fw = 0;        // logical frame width
    int fh = 0;        // logical frame height
    int frames = 1;    // frames stacked top to bottom
    Look look = Look::Icon;
    std::vector<Glyph> glyphs = {};
    int tone = 0;   // palette colour (see Palette.h) or variant
    int index = 0;  // piece number for sets of tiles
    Scope scope = Scope::Zoomed;
    int columns = 1;  // grid strips: columns of `frames` frames side by side

    int width() const { return fw * columns; }
    int height() const { return fh * frames; }
};

// A strip of `frames` frames of w × h, in a look, tone and piece number.
inline Picture strip(const std::string& path, int w, int h, Look look, int frames, int tone, int index = 0) {
    Picture p;
    p.path = path;
    p.fw = w;
    p.fh = h;
    p.look = look;
    p.frames = frames;
    p.tone = tone;
    p.index = index;
    return p;
}

enum class Clip {
    // clang-format off
    Click, Menu, Punch, PunchFast, Combo, Heavy, Charge, Slash, SlashHeavy, Spin, Finish, Kick, Fire,
    Zap, Whirl, Hit, Bullet, Shot, Wing, Cannon, Burst, Open, Upgrade, Success, Fail, Step, Splash,
    Release, Reel, Death, Thunder, Roar, Glass, Boom, Teleport, Appear, Coin, Wheel, Coins, Vanish,
    // clang-format on
    Chest,
};

struct Sound {
    std::string name;  // packed name under /sound, without extension
    bool music = false;
    Clip clip = Clip::Click;  // effects only
    int piece = 0;            // music only: the seed of its tune
};

// Every picture by subsystem, and every clip. A new family needs a line here only when
// something reads it on its own: the sets below gather every enrolled family.
std::vector<Picture> interfacePictures();       // the shared interface loaders
std::vector<Picture> loginPictures();           // logo, loading screen, backdrops
std::vector<Picture> seaPictures();             // the boat and its sea effects
std::vector<Picture> effectPictures();          // packed effect images by id
std::vector<Picture> backdropPictures();        // map and login backdrops, clouds and weather
std::vector<Picture> serverPictures();          // the test server's set, by global id
std::vector<Picture> passagePictures();         // the scripted sea passages
std::vector<Picture> crewPictures();            // the crew window
std::vector<Picture> rankingPictures();         // the server rankings and bounty screens
std::vector<Picture> eventPictures();           // the gift, wheel-prize and achievement dialogs
std::vector<Picture> wheelPictures();           // the prize wheels' set and buttons
std::vector<Picture> eventServerPictures();     // the test server's pictures of those dialogs
std::vector<Picture> tradePictures();           // the trade window
std::vector<Picture> workshopPictures();        // the enhancement workshops
std::vector<Picture> joinAndJourneyPictures();  // the item join screen and the journey map
std::vector<Picture> splitPictures();           // the split and rebuild workshop
std::vector<Picture> diceAndBadgePictures();    // the journey-badge wheel and the dice table
std::vector<Picture> wheelServerPictures();     // the wheels' ticket, shell and glow (server set)
std::vector<Picture> numberPictures();          // packed digit sheets of the floating numbers
std::vector<Picture> skillPackedPictures();     // packed pictures the skill effects load by path
std::vector<Picture> effectStripPictures();     // effect strips by effect id (server set, 24000 + id)
// A sheet of the server set by effect id (global id 24000 + id), at the frame size the
// client's catalogue gives it (effects/SheetIds.h): `frames` down each of `columns`; shape 0 a
// burst, 1 a ring, 2 a slash.
Picture serverSheet(sheetids::SheetId sheet, int frames, int tone, int shape, int columns = 1);
std::vector<Picture> impactPictures();        // impact sheets by effect id (server set, 24000 + id)
std::vector<Picture> impactPackedPictures();  // packed pictures the impact kinds load by path
std::vector<Picture> classSkillPictures();    // the class skills' sheets by effect image id (server set, 24000 + id)
std::vector<Picture>
bladeAndBoltPictures();  // the swordman's rush and blade, the navigator's flashes (server set, 24000 + id)
std::vector<Picture> sandPowerPictures();  // the sand power's swirl (server set, 24000 + id)
std::vector<Picture>
kickAndPowerPictures();  // the chef's combo kicks and the fire and ice powers (server set, 24000 + id)
std::vector<Picture> bossBrawlPictures();       // the first bosses' attack sheets (server set, 24000 + id)
std::vector<Picture> bossTidePictures();        // the sea bosses' attack sheets (server set, 24000 + id)
std::vector<Picture> strikePictures();          // travelling and repeating strike sheets (server set, 24000 + id)
std::vector<Picture> feedbackImpactPictures();  // the feedback and cloud kinds' sheets (part of impactPictures)
std::vector<Picture> feedbackPackedPictures();  // packed pictures the feedback kinds load by path
std::vector<Picture> markPictures();            // status, event, catching and costume marks (server set, 24000 + id)
std::vector<Picture> markPackedPictures();      // packed pictures those marks load by path
std::vector<Picture> seafarerSkillPictures();   // the navigator's, gunner's and chef's sheets (server set, 24000 + id)
std::vector<Picture>
harbourBossPictures();  // the harbour bosses' guns and cannon, the phalanx's guard (server set, 24000 + id)
std::vector<Picture>
monsterAttackPictures();  // the ordinary monsters' thrown things, slashes and splashes (server set, 24000 + id)
std::vector<Picture> skyBossPictures();    // the sky-island and agent bosses' sheets (server set, 24000 + id)
std::vector<Picture> techniquePictures();  // the martial-art techniques' sheets (server set, 24000 + id)
std::vector<Picture>
arenaBeastPictures();  // the arena gladiators' and special monsters' sheets (server set, 24000 + id)
std::vector<Picture> desertBossPictures();      // the desert bosses' strikes (server set, 24000 + id)
std::vector<Picture> weaponPictures();          // the weapon skills' sheets (server set, 24000 + id)
std::vector<Picture> primevalPictures();        // the primeval giants' pieces (server set, 23000 + piece)
std::vector<Picture> mapEventPictures();        // the leap-and-slam streak (server set, 24000 + id)
std::vector<Picture> mapEventPackedPictures();  // the thunder falls' bolts and the fire explosion, loaded by path
std::vector<Sound> sounds();

// Where a family of pictures goes: the packed set, the server set, or the server set's
// impact sheets (which the server set's plain effect strips make way for).
enum class Set { Packed, Served, Impacts };
using Family = std::vector<Picture> (*)();

// Each family's file enrols it with one line after the family:
//
//     ARTGEN_FAMILY(Packed, tradePictures);
//
// so that a new family is one new file under manifest/. Returns true, to initialise the
// line's flag.
bool enrol(Set set, const char* name, Family family);
// Every picture of the families enrolled in a set, the families in the order of their names.
std::vector<Picture> enrolled(Set set);

// clang-format off
#define ARTGEN_FAMILY(set, family) \
    [[maybe_unused]] static const bool enrolled_##family = ::artgen::enrol(::artgen::Set::set, #family, &family)
// clang-format on

// All of the above pictures but the server set: the packed families.
std::vector<Picture> packedPictures();
// The low-graphics copy of an interface name: "/interface" + name and "/w_interface" + name.
bool hasLowGraphicsCopy(const std::string& name);

}  // namespace artgen
