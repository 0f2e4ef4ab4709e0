#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/WalkHold.h"

#include "base/ArrayCast.h"
#include "base/Hook.h"
#include "base/MyHashTable.h"
#include "base/mVector.h"

class DataInputStream;
class MainImage;
class MainItemMap;
class MainObject;
class Point;
class mGraphics;

// The current map: the painted tile grid, the walk grid, the route-search grid, and the map
// tables the server sends once. The map is reloaded in place on every change of map, so its
// state is class-wide; CanvasScreens::loadmap is the one instance the start-up makes.
class LoadMap {
public:
    LoadMap();

    // Size of the current map in tiles.
    static int mapW;
    static int mapH;
    // Tile side in logical pixels.
    static int wTile;
    // Kind of the current map.
    static int8_t specMap;
    static constexpr int8_t MAP_NORMAL = 0;
    static constexpr int8_t MAP_THACH_DAU = 1;
    static constexpr int8_t MAP_PHO_BANG = 2;
    static constexpr int8_t MAP_TRAIN = 3;
    static constexpr int8_t MAP_SEA = 4;
    static constexpr int8_t MAP_RAMPART = 5;
    static constexpr int8_t MAP_PHO_BANG_VUON_DUA = 6;
    static constexpr int8_t MAP_PHO_BANG_PRIMEVAL = 7;
    static constexpr int8_t MAP_GOTO_SKY = 8;
    static constexpr int8_t MAP_SAN_BOSS = 9;
    static constexpr int8_t MAP_TOWER = 10;
    static constexpr int8_t MAP_CHIEM_DAO = 11;
    static constexpr int8_t MAP_GOTO_SHRINE = 12;
    // The map came with tile data from the server (false for a passage built here).
    static bool isOnlineMap;
    // The current map's id, the one before the last change, and its size in pixels.
    static int16_t idMap;
    static int16_t idLastMap;
    static int maxWMap;
    static int maxHMap;
    // Camera limits: map size in pixels less the screen size (may be negative).
    static int limitW;
    static int limitH;
    // Cells of the map, mapW * mapH.
    static int limitMap;
    // Cells that fit on the screen, fixed when the instance is built.
    static int maxX;
    static int maxY;

    // Walk values of a cell.
    static constexpr int T_MAP_NORMAL = 0;
    static constexpr int T_MAP_STAND = 1;
    static constexpr int T_MAP_SLOW = 2;
    static constexpr int T_MAP_NULL = -1;
    // Tile index of every cell, row by row (mapW per row); 0 is no tile.
    static std::vector<int> mapPaint;
    // The walk value of every cell, row by row (mapW per row).
    static std::vector<int8_t> mapType;
    // The route-search grid, mapW columns of mapH cells: cell (cx, cy) at cx * mapH + cy.
    static std::vector<int8_t> mapFind;
    // Tileset of the current map (-1 none yet) and its water and blocking thresholds.
    static int idTile;
    static int fWater;
    static int fStand;
    // The tile sheet and the animated-water sheet of the tileset.
    static std::shared_ptr<MainImage> imgTile;
    static std::shared_ptr<MainImage> imgTileWater;
    // The largest tile blob: three header bytes and 127 x 127 cells.
    static constexpr int MAX_TILE_BLOB = 3 + 127 * 127;

    // Replaces the grids with the map in the tile blob. A blob that is missing, has a
    // negative size or fewer cells than its size names changes nothing and returns false.
    static bool loadmap(const sbyteArray& blob);
    // The visible tiles, in map coordinates (the caller has translated by the camera).
    static void paint(mGraphics& g);
    void update() {}

    // The walk value of the cell under a map pixel; 1 (blocked) outside the map.
    static int getTile(int x, int y);
    // Column + row * mapW of the cell under a map pixel.
    static int getIndex(int x, int y);
    // The walk value blocks: -1 or 1.
    static bool Tile_Stand(int type);

    // Current zone (0-based), players in the map and its capacity, training progress.
    static int8_t Area;
    static int8_t numPlayerMap;
    static int8_t maxnumPlayerMap;
    static int currentXp;
    static int maxXp;
    // Screen-shake ticks left.
    static int timeVibrateScreen;
    // Zone numbers as players see them.
    static int8_t getAreaPaint();
    static int8_t getShowArea(int area);
    // The current map is a village.
    static bool mapLang();

    // Gates of the current map, and the arrow transform by gate direction.
    static mVector<std::shared_ptr<Point>> vecPointChange;
    static const std::array<int, 4> mTranPointChangeMap;

    // Route search from cell (xF, yF) to cell (xTo, yTo); entry 0 is the goal, the last the
    // start, each cell column * 256 + row. Empty when there is nothing to search (a cell
    // outside the map, or start and goal adjacent); maxSize + 1 zeros when there is no route
    // within maxSize cells or 1000 steps.
    static std::vector<int16_t> updateFindRoad(int xF, int yF, int xTo, int yTo, int maxSize, const MainObject* walker);
    static constexpr int MAX_FIND_STEPS = 1000;
    // Blocks in the search grid every cell under a w x h pixel rectangle centred on (x, y).
    static void setBlockPlayer(int x, int y, int w, int h);
    // Blocks in the walk grid the cells under an NPC's w x h footprint centred on (x, y); the
    // hold names them so that freeBlockNPC can give them back.
    static WalkHold setBlockNPC(int x, int y, int w, int h);
    // Gives back the cells of a hold: a cell no other footprint holds takes its own value again.
    static void freeBlockNPC(WalkHold& hold);
    // Counts the walk grids loaded; a hold remembers the one it was taken on.
    static int walkGrid;
    // Per cell: the NPC footprints holding it, and its own walk value beneath them.
    static std::vector<int> npcHolds;
    static std::vector<int8_t> typeUnderNpc;
    // The search-grid cell is reached (2 or more) and has a free neighbour.
    static bool setContinue(int cx, int cy);

    // Map-item templates by id (decimal text); placeholders while asked for.
    static MyHashTable<std::shared_ptr<MainItemMap>> hashMapItem;
    // The placed items of the six paint layers, and those waiting for their template.
    static std::array<mVector<std::shared_ptr<MainItemMap>>, 6> mItemMap;
    static mVector<std::shared_ptr<MainItemMap>> mItemMapNonData;
    // 0 idle, else 1000 + template requests not yet answered.
    static int demSendTem;
    // Template ids asked for but not yet sent; sent a batch per frame.
    static std::vector<int16_t> pendingTemplateRequests;
    static constexpr size_t TEMPLATE_REQUESTS_PER_FRAME = 20;
    // The template of an id, a placeholder (and a request) when the store has none.
    static std::shared_ptr<MainItemMap> get_Item(int id);
    // Sends the next batch of waiting template requests.
    static void sendTemplateRequests();
    // Places the map items of an item blob; false when the blob was faulty.
    static bool load_ItemMap(const sbyteArray& blob);
    // Marks the blocked cells of an item anchored at (cx, cy) in the walk grid.
    static void Block_TileMap_Item(int cx, int cy, const std::vector<std::pair<int, int>>& blocks);
    // Places the waiting items whose templates have arrived.
    static void checkSetItemMap();
    // Sorts every layer by depth.
    static void sortItemLayers();
    // One template reply: short id, then the template record.
    static void load_Table_Map(DataInputStream& dis);
    // A template layer beyond the paint layers blocks without being drawn.
    static int8_t clampLayer(int layer);

    // The name of a map; "" for an id without a map.
    static std::string getNameMap(int16_t mapId);
    static std::vector<std::string> mNameMap;
    static std::vector<std::string> mStrNameMapNPC;
    // Small tables the server sends at login: tileset thresholds, village maps, sea rows.
    static std::vector<int8_t> mLockMap;
    static std::vector<int16_t> mMapLang;
    static std::vector<std::array<int16_t, 6>> mSea;

    // The map-name and map-item tables as received; null until one was read.
    static sbyteArray dataNameMap;
    static sbyteArray dataItemMap;
    // dis null (no stored copy): asks the server for the names. isSave: a server blob, whose
    // version becomes the held one. A blob that cannot be read throws.
    static void LoadNameMap(DataInputStream* dis, bool isSave);
    // The map-item table; with no stored copy nothing is asked (the server sends it).
    static void load_Table_Map(DataInputStream* dis, bool isSave);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    // ---- Passage maps ----
    // The scripted passage maps (kinds 5, 8 and 12, scene/Passages): the map change builds
    // them, the loading screen hands the new map over and the game screen runs their frames.
    struct PassageMaps {
        virtual ~PassageMaps() = default;
        virtual void build(int8_t kind) = 0;
        virtual void handOver(int8_t kind) = 0;
        virtual void update(int8_t kind) = 0;
    };
    static Hook<PassageMaps> passages;

    static void resetStatics();
};
