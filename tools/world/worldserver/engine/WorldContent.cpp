#include "worldserver/engine/Npcs.h"
#include "worldserver/engine/WorldModel.h"
#include "worldserver/subsystems/Showcase.h"

namespace worldserver {

namespace {

constexpr int kCell = 24;

// Tile values: below kWater walkable, from kWater water, from kStand blocked (the lock
// table the world sends says so for every tileset).
constexpr int kWater = 20;
constexpr int kStand = 30;

// Every ground map keeps its ends walled: the HUD's pad on the left and its skill buttons on
// the right stand fixed on the screen, and the camera, held on the map, brings either end of
// the map to the screen's edge; a player walking to x 120-839 stays right of the pad and left
// of the buttons at every window size.
constexpr int kEndWallColumns = 5;
constexpr int kMapColumns = 40;
// Gates at the walls, a little above the path (the client calls a gate a left one up to x 114
// and a right one from the map's width less 114), and where a character arrives through one:
// out of the gate back's reach (the world's is 48 px), so walking on does not take it straight
// back. Standing on the path by a gate, the player sees the gate's arrow and label clear of the
// pad and the buttons.
constexpr int16_t kGateY = 258;
constexpr int16_t kLeftGateX = 114;
constexpr int16_t kRightGateX = kMapColumns * kCell - kLeftGateX;
constexpr int16_t kArriveY = 12 * kCell;
constexpr int16_t kArriveLeftX = 184;
constexpr int16_t kArriveRightX = kMapColumns * kCell - kArriveLeftX;

// Cell values (the tile drawn is the value minus one): ground, its speckled variant, a
// patch of the second ground, the path along the gates' row, the shore, pebbles.
constexpr int kGround = 1;
constexpr int kGroundSpeckled = 2;
constexpr int kPatch = 3;
constexpr int kPath = 4;
constexpr int kShore = 5;
constexpr int kPebbles = 6;
// Open sea beyond the shallows: blocked, so that the camera never reaches the map's bottom
// edge and its shake in a fight never shows what lies below.
constexpr int kOpenSea = kStand + 1;
// The ground at the foot of the top cliff, in its shadow: blocked, so that a character's body
// (about two cells tall above its feet) stands below the cliff, never drawn on it.
constexpr int kCliffFoot = kStand + 2;
constexpr int kCliffRows = 2, kCliffFootRows = 2;
constexpr int kOpenSeaRows = 4;
constexpr int kLandingColumn = 20;
constexpr int kLandingRow = 12;

uint32_t hashOf(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Cliffs along the top with their shadowed foot and at both ends, the open sea along the bottom
// with shallows and a shore above it, and ground between with patches in blocks of three cells
// and a path along the landing's row from gate to gate.
Bytes cellsOf(int w, int h, int seed) {
    Bytes cells(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t n = hashOf(x, y, seed);
            int v = n % 3 == 0 ? kGroundSpeckled : kGround;
            if (hashOf(x / 3, y / 3, seed + 7) % 5 == 0) v = kPatch;
            if (n % 23 == 0) v = kPebbles;
            if (y == kLandingRow) v = kPath;
            if (y < kCliffRows + kCliffFootRows) v = y < kCliffRows ? kStand : kCliffFoot;
            if (y == h - kOpenSeaRows - 2) v = kShore;
            if (y == h - kOpenSeaRows - 1) v = kWater;
            if (y >= h - kOpenSeaRows) v = kOpenSea;
            // Cliffs close the two ends as well, deep enough that a character never stands
            // under the HUD's pad or its buttons (see kEndWallColumns).
            const bool end = x < kEndWallColumns || x >= w - kEndWallColumns;
            if (end && (v < kStand || v == kCliffFoot)) v = kStand;
            cells[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>(v);
        }
    }
    return cells;
}

MapDef mapOf(int16_t id, const Said& name, int seed) {
    MapDef m;
    m.id = id;
    m.name = name;
    m.width = kMapColumns;
    m.height = 20;
    // Each map its own ground: the harbour's sand, the forest's grass, the cape's grey turf.
    m.tileset = static_cast<int8_t>(id - 1);
    m.cells = cellsOf(m.width, m.height, seed);
    m.idBack = static_cast<int8_t>(id - 1);
    m.hBack = 120;
    m.startX = kLandingColumn * kCell;
    m.startY = kLandingRow * kCell;
    return m;
}

Monster monsterAt(int16_t id, int16_t templateId, int cx, int cy) {
    Monster m;
    m.id = id;
    m.templateId = templateId;
    m.homeX = m.x = static_cast<int16_t>(cx * kCell);
    m.homeY = m.y = static_cast<int16_t>(cy * kCell);
    return m;
}

}  // namespace

// A scripted player that starts at the first point of its walk.
Bot botOn(int16_t id, const std::string& name, int8_t clazz, int16_t level, int16_t head, int16_t hair,
          std::vector<std::pair<int16_t, int16_t>> route, std::vector<Said> lines, int chatIn) {
    Bot b;
    b.id = id;
    b.name = name;
    b.clazz = clazz;
    b.level = level;
    b.head = head;
    b.hair = hair;
    b.route = std::move(route);
    b.x = b.route[0].first;
    b.y = b.route[0].second;
    b.lines = std::move(lines);
    b.chatIn = chatIn;
    return b;
}

WorldContent makeContent() {
    WorldContent c;
    c.monsterTemplates = {
        {1, {"Cua Cát", "Sand Crab"}, 2, 24, 60, 0, 1, 12, 4, 10, {"Bình máu nhỏ", "Small Health Flask"}, 30, 0},
        {2, {"Khỉ Lửa", "Fire Monkey"}, 5, 34, 140, 0, 2, 30, 9, 11, {"Bình năng lượng", "Energy Flask"}, 0, 30},
        {3, {"Rùa Đá", "Stone Turtle"}, 9, 30, 320, 0, 3, 75, 16, 12, {"Vỏ rùa đá", "Stone Turtle Shell"}},
        // The arena queue's scripted opponent, fought as the arena's only dweller.
        {4, {"Gull Varrow", "Gull Varrow"}, 6, 34, 120, 0, 2, 20, 5, 10, {"Bình máu nhỏ", "Small Health Flask"}, 30, 0},
    };

    const Said harbourName{"Bến Sỏi", "Pebble Wharf"};
    const Said forestName{"Rừng Tre Gió", "Windy Bamboo Wood"};
    const Said capeName{"Mũi Đá Xám", "Grey Rock Cape"};
    MapDef harbour = mapOf(1, harbourName, 0);
    harbour.gates = {{forestName, kRightGateX, kGateY, 2, kArriveLeftX, kArriveY}};
    harbour.bots.push_back(
        botOn(901, "Tomas", 2, 7, 0, 45,
              {{8 * kCell, 13 * kCell}, {30 * kCell, 13 * kCell}, {30 * kCell, 15 * kCell}, {8 * kCell, 15 * kCell}},
              {{"Có ai đi săn Khỉ Lửa không?", "Anyone hunting fire monkeys?"},
               {"Bến Sỏi hôm nay đông vui ghê.", "Pebble Wharf is lively today."},
               {"Mình vừa nhặt được bình máu!", "I just found a health flask!"}},
              150));
    harbour.bots.push_back(
        botOn(902, "Bảo Ngư", 3, 3, 0, 49, {{16 * kCell, 11 * kCell}, {22 * kCell, 14 * kCell}},
              {{"Chào mọi người!", "Hello, everyone!"},
               {"Ai biết đường ra Mũi Đá Xám không?", "Does anyone know the way to Grey Rock Cape?"}},
              260));
    // One crab sits two cells right of the landing, so a newcomer meets a fight at once;
    // the others keep to the beach further on.
    harbour.monsters.push_back(monsterAt(101, 1, 22, 12));
    for (int i = 1; i < 3; ++i) harbour.monsters.push_back(monsterAt(static_cast<int16_t>(101 + i), 1, 28 + i * 3, 14));

    MapDef forest = mapOf(2, forestName, 2);
    forest.gates = {{harbourName, kLeftGateX, kGateY, 1, kArriveRightX, kArriveY},
                    {capeName, kRightGateX, kGateY, 3, kArriveLeftX, kArriveY}};
    for (int i = 0; i < 4; ++i)
        forest.monsters.push_back(
            monsterAt(static_cast<int16_t>(201 + i), i < 2 ? 1 : 2, 10 + i * 6, 10 + (i % 2) * 4));
    forest.bots.push_back(botOn(903, "Mira", 4, 12, 0, 53, {{6 * kCell, 9 * kCell}, {34 * kCell, 9 * kCell}},
                                {{"Khỉ Lửa ở đây đánh đau lắm đấy.", "The fire monkeys here hit hard."},
                                 {"Cần người đi cùng tới Mũi Đá Xám!", "Looking for company to Grey Rock Cape!"}},
                                200));

    MapDef cape = mapOf(3, capeName, 4);
    cape.gates = {{forestName, kLeftGateX, kGateY, 2, kArriveRightX, kArriveY}};
    for (int i = 0; i < 3; ++i) cape.monsters.push_back(monsterAt(static_cast<int16_t>(301 + i), 3, 12 + i * 8, 13));

    // The dungeon the herald's lobby opens: stone turtles in a grey cave, a gate back to the
    // cape. No gate leads in; the lobby's start does.
    const Said caveName{"Hang Rùa Đá", "The Stone Turtle Cave"};
    MapDef cave = mapOf(kCave, caveName, 5);
    cave.tileset = cape.tileset;
    cave.idBack = cape.idBack;
    cave.gates = {{capeName, kLeftGateX, kGateY, 3, kArriveLeftX, kArriveY}};
    // Clear of the spot where the group comes in (the landing, column 20).
    for (int i = 0; i < 4; ++i)
        cave.monsters.push_back(monsterAt(static_cast<int16_t>(401 + i), 3, i < 2 ? 9 + i * 5 : 26 + (i - 2) * 6, 13));

    // The arena: no gate leads in or out; the queue's match brings the player and takes him back.
    MapDef arena = mapOf(kArena, Said{"Đấu Trường Sóng Bạc", "The Silver Surf Arena"}, 6);
    arena.tileset = cape.tileset;
    arena.idBack = cape.idBack;
    arena.monsters.push_back(monsterAt(kArenaOpponent, 4, kLandingColumn + 4, kLandingRow));

    c.maps = {harbour, forest, cape, cave, arena};

    // The account every developer knows; quick play makes its own.
    Account mira_account;
    mira_account.user = "mira";
    mira_account.password = "seabird7";
    mira_account.characters = {1};
    c.accounts.push_back(mira_account);
    Character sailor;
    sailor.id = 1;
    sailor.name = "MiraSong";
    sailor.clazz = 1;
    sailor.level = 4;
    sailor.head = 0;
    sailor.hair = 1;
    sailor.gold = 12500;
    sailor.gems = 40;
    sailor.mapId = 1;
    sailor.x = harbour.startX;
    sailor.y = harbour.startY;
    c.characters.push_back(sailor);
    addShowcases(c);
    placeNpcs(c);
    return c;
}

}  // namespace worldserver
