/*
 * Turns a tile blob into a painted grid and a walk grid, then adds scenery, NPC footprints and
 * route search on top. loadmap refills both grids, so load_ItemMap has to follow it: items block
 * cells in the walk grid, and a later loadmap would wipe those marks. An item whose template is
 * unknown gets a placeholder and waits; once load_Table_Map has stored the real template,
 * checkSetItemMap moves the item to its paint layer and blocks its cells. updateFindRoad copies
 * the walls into a scratch grid, so a search leaves the walk grid untouched. This state is
 * class-wide, and resetStatics takes it back to its start values.
 */
#include "scene/LoadMap.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "account/AccountRequests.h"
#include "base/ClientDiagnostics.h"
#include "base/DataInputStream.h"
#include "base/Point.h"
#include "base/mSystem.h"
#include "base/myReader.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMapScreen.h"
#include "ui/CanvasDisplay.h"
#include "ui/MainScreen.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/ItemMap.h"
#include "world/MainItemMap.h"
#include "world/MainObject.h"
#include "world/TableBlob.h"

int LoadMap::mapW = 0;
int LoadMap::mapH = 0;
int LoadMap::wTile = 24;
int8_t LoadMap::specMap = 0;
// Until a change of map says otherwise, the map is the server's.
bool LoadMap::isOnlineMap = true;
int16_t LoadMap::idMap = 0;
int16_t LoadMap::idLastMap = 0;
int LoadMap::maxWMap = 0;
int LoadMap::maxHMap = 0;
int LoadMap::limitW = 0;
int LoadMap::limitH = 0;
int LoadMap::limitMap = 0;
int LoadMap::maxX = 0;
int LoadMap::maxY = 0;
std::vector<int> LoadMap::mapPaint;
std::vector<int8_t> LoadMap::mapType;
int LoadMap::walkGrid = 0;
std::vector<int> LoadMap::npcHolds;
std::vector<int8_t> LoadMap::typeUnderNpc;
std::vector<int8_t> LoadMap::mapFind;
int LoadMap::idTile = -1;
int LoadMap::fWater = 0;
int LoadMap::fStand = 0;
std::shared_ptr<MainImage> LoadMap::imgTile;
std::shared_ptr<MainImage> LoadMap::imgTileWater;
int8_t LoadMap::Area = 0;
int8_t LoadMap::numPlayerMap = 0;
int8_t LoadMap::maxnumPlayerMap = 0;
int LoadMap::currentXp = 0;
int LoadMap::maxXp = 0;
int LoadMap::timeVibrateScreen = 0;
mVector<std::shared_ptr<Point>> LoadMap::vecPointChange;
const std::array<int, 4> LoadMap::mTranPointChangeMap = {5, 4, 1, 0};
MyHashTable<std::shared_ptr<MainItemMap>> LoadMap::hashMapItem;
std::array<mVector<std::shared_ptr<MainItemMap>>, 6> LoadMap::mItemMap;
mVector<std::shared_ptr<MainItemMap>> LoadMap::mItemMapNonData;
int LoadMap::demSendTem = 0;
std::vector<int16_t> LoadMap::pendingTemplateRequests;
// Empty until the name table arrives: a map without a name shows none.
std::vector<std::string> LoadMap::mNameMap;
std::vector<std::string> LoadMap::mStrNameMapNPC;
std::vector<int8_t> LoadMap::mLockMap;
std::vector<int16_t> LoadMap::mMapLang;
std::vector<std::array<int16_t, 6>> LoadMap::mSea;
sbyteArray LoadMap::dataNameMap;
sbyteArray LoadMap::dataItemMap;

Hook<LoadMap::PassageMaps> LoadMap::passages{"LoadMap::passages"};

LoadMap::LoadMap() {
    // The division rounds down, so one cell is added for the part left over: a screen 320 wide
    // with tiles of 24 gives 13 + 1 = 14 columns.
    maxX = MotherCanvas::w / wTile + 1;
    maxY = MotherCanvas::h / wTile + 1;
    for (auto& layer : mItemMap) layer.removeAllElements();
}

namespace {

void logMapFault(const std::string& what) {
    mSystem::outloi(what);
    ClientDiagnostics::Log("map: " + what);
}

}  // namespace

bool LoadMap::loadmap(const sbyteArray& blob) {
    // The three header bytes are read right after this test, so a shorter blob has to be refused
    // first.
    if (!blob || blob->size() < 3) {
        logMapFault("loi load map 2: tile blob missing or shorter than its header");
        return false;
    }
    const auto& b = *blob;
    const int w = b[0];
    const int h = b[1];
    const int tileset = b[2];
    // Sizes of 128 or more arrive negative; a blob shorter than its cells would leave the
    // grids half-filled, so both are refused before anything changes.
    if (w < 0 || h < 0 || b.size() < 3 + static_cast<size_t>(w) * static_cast<size_t>(h)) {
        logMapFault("loi load map 2: tile blob of " + std::to_string(b.size()) + " bytes for " + std::to_string(w) +
                    " x " + std::to_string(h) + " cells");
        return false;
    }
    // A map with the same tileset keeps its sheets and thresholds. mLockMap therefore has to be
    // filled before the first map of a tileset loads, because the thresholds are looked up only
    // when the tileset changes.
    if (tileset != idTile) {
        imgTile = nullptr;
        imgTileWater = nullptr;
        idTile = tileset;
        // The threshold table comes from the server: a tileset it does not cover keeps the
        // thresholds at 0, so every tile above 0 blocks.
        const size_t at = tileset >= 0 ? static_cast<size_t>(tileset) * 2 : SIZE_MAX;
        // Thresholds lie in pairs, water first: tileset 3 uses entries 6 and 7. SIZE_MAX marks a
        // negative tileset and is tested on its own because at + 1 would wrap to 0 and pass the
        // size test.
        if (at != SIZE_MAX && at + 1 < mLockMap.size()) {
            fWater = mLockMap[at];
            fStand = mLockMap[at + 1];
        } else {
            logMapFault("tileset " + std::to_string(tileset) + " has no thresholds (" +
                        std::to_string(mLockMap.size()) + " entries)");
            fWater = 0;
            fStand = 0;
        }
        if (tileset >= 0) imgTile = ObjectData::getImageOther(static_cast<int16_t>(tileset), ObjectData::OTHER_TILE);
        const int8_t sky = (tileset == 11 || tileset == 14) ? 1 : 0;
        // The boat pictures have sky variants, picked by this flag when they load: a change of
        // flag loads them again.
        if (LoadMapScreen::isMapSky != sky) {
            LoadMapScreen::isMapSky = sky;
            LoadImageStatic::loadImageEffBoat();
        }
    }
    mapW = w;
    mapH = h;
    maxWMap = mapW * wTile;
    maxHMap = mapH * wTile;
    // The largest camera offset that still shows map to the edge: 50 columns of 24 are 1200
    // pixels, less a screen of 320 leaves 880.
    limitW = maxWMap - MotherCanvas::w;
    limitH = maxHMap - MotherCanvas::h;
    if (MainScreen::cameraMain) {
        const int px = GameScreenState::player ? GameScreenState::player->x : 0;
        const int py = GameScreenState::player ? GameScreenState::player->y : 0;
        // The camera position is the screen's top left corner, so half a screen is taken off to
        // put the player in the middle. Without a player the map's origin takes that place.
        MainScreen::cameraMain->setAll(limitW, limitH, px - MotherCanvas::w / 2, py - MotherCanvas::h / 2);
    }
    limitMap = mapW * mapH;
    mapPaint.assign(static_cast<size_t>(limitMap), 0);
    mapType.assign(static_cast<size_t>(limitMap), T_MAP_STAND);
    // Holds taken on the map left free nothing on this one.
    ++walkGrid;
    npcHolds.assign(static_cast<size_t>(limitMap), 0);
    typeUnderNpc.assign(static_cast<size_t>(limitMap), T_MAP_NORMAL);
    mapFind.assign(static_cast<size_t>(limitMap), 0);
    for (int i = 0; i < limitMap; ++i) {
        const int v = b[static_cast<size_t>(3 + i)];
        mapPaint[static_cast<size_t>(i)] = v;
        int8_t walk = T_MAP_NORMAL;
        // Blocking is tested before water because a tile at or above fStand normally passes the
        // water test too. With fWater 40 and fStand 60, tiles 1 to 39 are normal, 40 to 59 slow,
        // and 0 or 60 and up block.
        if (v == 0 || v >= fStand)
            walk = T_MAP_STAND;
        else if (v >= fWater)
            walk = T_MAP_SLOW;
        mapType[static_cast<size_t>(i)] = walk;
    }
    return true;
}

void LoadMap::paint(mGraphics& g) {
    const auto cam = MainScreen::cameraMain;
    const int camX = cam ? cam->xCam : 0;
    const int camY = cam ? cam->yCam : 0;
    // The range starts one cell before the camera's cell and ends past the screen, then is cut to
    // the map so that mapPaint is not read outside its rows. With camX 100, tiles of 24 and maxX
    // 14, columns 3 to 18 are drawn, unless the map ends sooner.
    const int c0 = std::max(0, camX / wTile - 1);
    const int r0 = std::max(0, camY / wTile - 1);
    const int c1 = std::min(mapW, c0 + maxX + 2);
    const int r1 = std::min(mapH, r0 + maxY + 2);
    // Asked again on each frame until the picture is there. Low graphics skips the request because
    // it does not animate water, and idTile is -1 until a map has been loaded.
    if ((!imgTileWater || !imgTileWater->img) && !MotherCanvas::lowGraphic && idTile >= 0)
        imgTileWater = ObjectData::getImageOther(static_cast<int16_t>(idTile), ObjectData::OTHER_TILE_WATER);
    // Without a tile sheet a plain colour fills the screen. The rectangle starts at the camera
    // position because drawing is in map coordinates.
    if (!imgTile || !imgTile->img) {
        if (idTile >= 0) imgTile = ObjectData::getImageOther(static_cast<int16_t>(idTile), ObjectData::OTHER_TILE);
        g.setColor(0xEBAD54);
        g.fillRect(camX, camY, MotherCanvas::w, MotherCanvas::h);
        return;
    }
    const int t = MotherCanvas::gameTick;
    // Water moves in a cycle of 28 ticks: 0 to 6 show the second set of frames, 14 to 20 the first
    // set, and the ticks between them fall through to the ordinary tile.
    const bool animated = !MotherCanvas::lowGraphic && t % 14 <= 6;
    const bool phaseA = (t / 14) % 2 == 0;
    const auto drawTile = [&](const std::shared_ptr<MainImage>& sheet, int i, int cx, int cy) {
        if (!sheet || !sheet->img || i < 0) return;
        // Sheets are laid out in columns of ten tiles, counted downwards: index 23 is column 2,
        // row 3, so with tiles of 24 it is cut from (48, 72).
        g.drawRegion(sheet->img, wTile * (i / 10), wTile * (i % 10), wTile, wTile, 0, static_cast<float>(cx * wTile),
                     static_cast<float>(cy * wTile), 0);
    };
    for (int cy = r0; cy < r1; ++cy) {
        for (int cx = c0; cx < c1; ++cx) {
            const int v = mapPaint[static_cast<size_t>(cx + cy * mapW)];
            // Tileset 3 has fixed water tiles, 36 to 38, in place of the threshold range. Their
            // frames are 0 to 2 in one phase and 3 to 5 in the other.
            if (animated && idTile == 3 && v >= 36 && v <= 38) {
                drawTile(imgTileWater, phaseA ? v - 36 + 3 : v - 36, cx, cy);
            } else if (animated && idTile != 3 && v >= fWater && v < fStand) {
                // The water sheet holds one frame per water tile, then the same number again for
                // the other phase. With fWater 40 and fStand 45, tile 41 uses frame 1 or frame 6.
                drawTile(imgTileWater, phaseA ? v - fWater + (fStand - fWater) : v - fWater, cx, cy);
            } else if (v >= 1) {
                // Tile 0 means no tile, so tile 1 is the first picture of the sheet.
                drawTile(imgTile, v - 1, cx, cy);
            }
        }
    }
}

// There is no range check here, unlike getTile, so the pixel must lie on the map. With tiles of 24
// and mapW 100, pixel (50, 30) is column 2, row 1, which gives 102.
int LoadMap::getIndex(int x, int y) { return x / wTile + (y / wTile) * mapW; }

int LoadMap::getTile(int x, int y) {
    // Negative pixels are refused before dividing, because integer division rounds towards zero:
    // -5 / 24 is 0 and would be taken for the first column.
    if (x < 0 || y < 0 || wTile <= 0) return T_MAP_STAND;
    const int col = x / wTile;
    const int row = y / wTile;
    if (col >= mapW || row >= mapH) return T_MAP_STAND;
    const size_t i = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(mapW);
    // Covers a walk grid that holds fewer cells than mapW and mapH promise, such as one not yet
    // filled.
    if (i >= mapType.size()) return T_MAP_STAND;
    return mapType[i];
}

// Slow cells do not count as blocking, so routes may cross them.
bool LoadMap::Tile_Stand(int type) { return type == T_MAP_NULL || type == T_MAP_STAND; }

int8_t LoadMap::getAreaPaint() { return static_cast<int8_t>(Area + 1); }
int8_t LoadMap::getShowArea(int area) { return static_cast<int8_t>(area + 1); }

bool LoadMap::mapLang() { return std::find(mMapLang.begin(), mMapLang.end(), idMap) != mMapLang.end(); }

// ---- Route search ----

namespace {

// Cells run column by column here, while mapType and mapPaint run row by row. On a map 40 wide and
// 30 high, cell (2, 5) is entry 65 here and entry 202 there. Nothing is range-checked, so callers
// test inGrid first.
int8_t& findCell(int cx, int cy) {
    return LoadMap::mapFind[static_cast<size_t>(cx) * static_cast<size_t>(LoadMap::mapH) + static_cast<size_t>(cy)];
}

bool inGrid(int cx, int cy) { return cx >= 0 && cy >= 0 && cx < LoadMap::mapW && cy < LoadMap::mapH; }

int manhattan(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

// Right, left, down, up. The order matters: between equally good neighbours the search and the
// walk back both take the earlier one.
constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, 1, -1};

}  // namespace

// Tells whether a reached cell is still worth expanding. The start, marked 1, is left out because
// the first step of the search has already marked all its free neighbours.
bool LoadMap::setContinue(int cx, int cy) {
    if (!inGrid(cx, cy) || findCell(cx, cy) < 2) return false;
    for (int k = 0; k < 4; ++k) {
        const int nx = cx + kDx[k];
        const int ny = cy + kDy[k];
        if (inGrid(nx, ny) && findCell(nx, ny) == 0) return true;
    }
    return false;
}

void LoadMap::setBlockPlayer(int x, int y, int w, int h) {
    if (w < 0 || h < 0 || mapFind.size() != static_cast<size_t>(mapW) * static_cast<size_t>(mapH)) return;
    // Sample points lie 24 pixels apart, with the far edge added so that a length that is no
    // multiple of 24 is still covered to its end: 60 gives 0, 24, 48 and 60.
    const auto offsets = [](int len) {
        std::vector<int> v;
        for (int a = 0; a < len; a += 24) v.push_back(a);
        v.push_back(len);
        return v;
    };
    for (int a : offsets(w)) {
        for (int b : offsets(h)) {
            const int px = x - w / 2 + a;
            const int py = y - h / 2 + b;
            if (px < 0 || py < 0 || px >= maxWMap || py >= maxHMap) continue;
            // The mark -1 is neither free (0) nor reached (1 or more), so the search goes round
            // the cell. It lasts until updateFindRoad fills the grid anew.
            if (inGrid(px / wTile, py / wTile)) findCell(px / wTile, py / wTile) = -1;
        }
    }
}

WalkHold LoadMap::setBlockNPC(int x, int y, int w, int h) {
    if (npcHolds.size() != mapType.size()) {
        // A grid set without a map load: holds taken before name other cells.
        ++walkGrid;
        npcHolds.assign(mapType.size(), 0);
        typeUnderNpc.assign(mapType.size(), T_MAP_NORMAL);
    }
    WalkHold hold;
    hold.grid = walkGrid;
    // A footprint narrower than 24 pixels blocks nothing. The hold comes back without cells, and
    // freeing it changes nothing.
    if (w < 24) return hold;
    for (int i = 0; i < w / 24; ++i) {
        for (int k = 0; k < h / 24; ++k) {
            // Each 24-pixel square of the footprint is probed near its middle, so a footprint
            // slightly off the tile grid does not spill into the next cell. With x 100 and w 48
            // the probes are at 89 and 113, which are columns 3 and 4 for tiles of 24.
            const int px = x - w / 2 + 13 + 24 * i;
            const int py = y - h / 2 + 13 + 24 * k;
            if (px < 0 || py < 0 || px >= maxWMap || py >= maxHMap) continue;
            const size_t at =
                static_cast<size_t>(px / wTile) + static_cast<size_t>(py / wTile) * static_cast<size_t>(mapW);
            if (at >= mapType.size()) continue;
            // A wide footprint over small tiles names a cell more than once; it holds it once.
            if (std::find(hold.cells.begin(), hold.cells.end(), at) != hold.cells.end()) continue;
            // Only the first hold saves the cell's own value. A second one would find the cell
            // already blocked and save that instead, and the cell would stay shut for good.
            if (npcHolds[at]++ == 0) typeUnderNpc[at] = mapType[at];
            mapType[at] = T_MAP_STAND;
            hold.cells.push_back(at);
        }
    }
    return hold;
}

// A hold from an earlier grid gives nothing back, as its indices name cells of another map. Its
// list is emptied in either case, so freeing the same hold twice is harmless.
void LoadMap::freeBlockNPC(WalkHold& hold) {
    const bool sameGrid = hold.grid == walkGrid && npcHolds.size() == mapType.size();
    for (const size_t at : hold.cells) {
        if (!sameGrid || at >= npcHolds.size() || npcHolds[at] <= 0) continue;
        // With two NPCs on a cell the first to leave lowers the count from 2 to 1 and the cell
        // stays blocked; the second brings it to 0 and restores the saved value.
        if (--npcHolds[at] == 0) mapType[at] = typeUnderNpc[at];
    }
    hold.cells.clear();
}

// A best-first search: each reached cell is marked with its step number, counting the start as 1,
// and the cell with the lowest sum of mark and straight-line steps to the goal is expanded next.
// The route is then read backwards from the goal along falling marks.
std::vector<int16_t> LoadMap::updateFindRoad(int xF, int yF, int xTo, int yTo, int maxSize, const MainObject* walker) {
    // Both ends must be cells of the map; a cell beyond it has nothing to search.
    if (!inGrid(xF, yF) || !inGrid(xTo, yTo)) return {};
    if (MainObject::getDistance(xF * wTile, yF * wTile, xTo * wTile, yTo * wTile) <= wTile) return {};
    const std::vector<int16_t> failure(static_cast<size_t>(std::max(0, maxSize) + 1), 0);
    if (mapType.size() != static_cast<size_t>(mapW) * static_cast<size_t>(mapH)) return failure;
    // Clears the marks of the previous search, so walls and ships have to be entered after this
    // line.
    mapFind.assign(mapType.size(), 0);
    // A walker in a boat action passes through walls; the ships blocked further down still stop
    // it.
    const bool ignoreWalls = walker && walker->typeActionBoat != 0;
    if (!ignoreWalls) {
        for (int cx = 0; cx < mapW; ++cx)
            for (int cy = 0; cy < mapH; ++cy)
                if (Tile_Stand(mapType[static_cast<size_t>(cx + cy * mapW)])) findCell(cx, cy) = -1;
    }
    if (specMap == MAP_SEA) {
        for (int i = 0; i < GameScreenState::vecPlayers.size(); ++i) {
            const auto obj = GameScreenState::vecPlayers.elementAt(i);
            // The walker and the player's own character must not be obstacles, or their own ship
            // would shut them in.
            if (!obj || obj.get() == walker || obj == GameScreenState::player) continue;
            const auto& ship = obj->boatSea;
            if (!ship || ship->ID != obj->ID) continue;
            ship->boatSetTouch();
            // setBlockPlayer expects a centre, while xset and yset are the edges of the ship's
            // rectangle, hence the added halves.
            setBlockPlayer(ship->xset + ship->wset / 2, ship->yset + ship->hset / 2, ship->wset, ship->hset);
        }
    }
    // Marked after walls and ships, so a walker standing in a blocked cell can still set out. A
    // blocked goal gets no such help: it keeps -1, is not reached, and the search fails.
    findCell(xF, yF) = 1;
    int cx = xF, cy = yF;
    int s = 2;
    for (int j = 0;; ++j) {
        if (j == MAX_FIND_STEPS) return failure;
        int bestX = -1, bestY = -1, bestDis = INT_MAX;
        for (int k = 0; k < 4; ++k) {
            const int nx = cx + kDx[k];
            const int ny = cy + kDy[k];
            // A cell keeps the first mark it gets; a later, shorter way to it does not lower the
            // mark.
            if (!inGrid(nx, ny) || findCell(nx, ny) != 0) continue;
            findCell(nx, ny) = static_cast<int8_t>(s);
            const int d = manhattan(nx, ny, xTo, yTo);
            if (bestX < 0 || d < bestDis) {
                bestX = nx;
                bestY = ny;
                bestDis = d;
            }
        }
        // The best new neighbour competes with every older cell that is still open. If it has mark
        // 5 and distance 7, its cost is 12; an open cell with mark 3 and distance 8 costs 11 and
        // takes over, setting s back to 3. On a tie the new neighbour wins.
        long cost = bestX >= 0 ? static_cast<long>(s) + bestDis : LONG_MAX;
        for (int x = 0; x < mapW; ++x) {
            for (int y = 0; y < mapH; ++y) {
                const int v = findCell(x, y);
                if (v < 2) continue;
                const long c = static_cast<long>(manhattan(x, y, xTo, yTo)) + v;
                if (c < cost && setContinue(x, y)) {
                    cost = c;
                    bestX = x;
                    bestY = y;
                    s = v;
                }
            }
        }
        // No new neighbour and no open cell left: the area around the start is closed off.
        if (bestX < 0) return failure;
        if (bestX == xTo && bestY == yTo) break;
        cx = bestX;
        cy = bestY;
        // s was the mark of the chosen cell, so its neighbours get one more. Leaving the loop
        // before this step keeps s equal to the goal's mark.
        ++s;
        // Ends the whole search, not just this branch, even if shorter open cells remain.
        if (s > maxSize) return failure;
    }
    // Marks are stored as int8_t, so a goal with a mark at or past that type's limit is refused
    // rather than traced.
    if (s >= 127) return failure;
    // The goal's mark is also the number of cells on the route: a goal marked 5 gives marks 5, 4,
    // 3, 2 and the start.
    std::vector<int16_t> road(static_cast<size_t>(s), 0);
    int x = xTo, y = yTo;
    size_t at = 0;
    while (true) {
        // Keeps the last entry free for the start, which is written after the loop.
        if (at >= road.size() - 1) return failure;
        // Cell (3, 10) becomes 778. Map sides are at most 127, so the largest value still fits in
        // int16_t.
        road[at++] = static_cast<int16_t>(x * 256 + y);
        const int v = findCell(x, y);
        bool stepped = false;
        for (int k = 0; k < 4 && !stepped; ++k) {
            const int nx = x + kDx[k];
            const int ny = y + kDy[k];
            // Each mark above 1 was set from a neighbour one lower, so any such neighbour leads on
            // to the start.
            if (!inGrid(nx, ny) || findCell(nx, ny) != v - 1) continue;
            x = nx;
            y = ny;
            stepped = true;
        }
        if (!stepped) return failure;
        if (x == xF && y == yF) break;
    }
    road.back() = static_cast<int16_t>(xF * 256 + yF);
    return road;
}

// ---- Map items and templates ----

int8_t LoadMap::clampLayer(int layer) {
    // Layers 0..5 are painted, 6 only blocks, -1 is a template not received yet; anything
    // else from the server would index past the layers, so it only blocks.
    if (layer < -1 || layer > 6) return 6;
    return static_cast<int8_t>(layer);
}

std::shared_ptr<MainItemMap> LoadMap::get_Item(int id) {
    const std::string key = std::to_string(id);
    if (auto t = hashMapItem.get(key)) return t;
    auto placeholder = std::make_shared<MainItemMap>(id);
    // Storing the placeholder at once means further items with this id find it and do not queue a
    // second request.
    hashMapItem.put(key, placeholder);
    pendingTemplateRequests.push_back(static_cast<int16_t>(id));
    // The first unknown template takes the counter from 0 to 1001, the next to 1002.
    if (demSendTem == 0) demSendTem = 1000;
    ++demSendTem;
    return placeholder;
}

// Takes the oldest ids first and removes them from the queue: 45 waiting ids go out as 20, 20 and
// 5 over three calls.
void LoadMap::sendTemplateRequests() {
    // A blob naming thousands of unknown templates would otherwise flood the connection in
    // one frame.
    const size_t n = std::min(pendingTemplateRequests.size(), TEMPLATE_REQUESTS_PER_FRAME);
    for (size_t i = 0; i < n; ++i) AccountRequests::GetTemplate(98, pendingTemplateRequests[i]);
    pendingTemplateRequests.erase(pendingTemplateRequests.begin(),
                                  pendingTemplateRequests.begin() + static_cast<long>(n));
}

// Offsets count from the item's anchor and may be negative: anchor (10, 4) with offset (-1, 0)
// blocks cell (9, 4). Offsets that leave the map are skipped, so an item may overhang its edge.
void LoadMap::Block_TileMap_Item(int cx, int cy, const std::vector<std::pair<int, int>>& blocks) {
    for (const auto& [bx, by] : blocks) {
        const int x = cx + bx;
        const int y = cy + by;
        if (x < 0 || y < 0 || x >= mapW || y >= mapH) continue;
        const size_t at = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(mapW);
        if (at < mapType.size()) mapType[at] = T_MAP_STAND;
        // An NPC leaving later must not open a cell its map item blocks.
        if (at < typeUnderNpc.size() && at < npcHolds.size() && npcHolds[at] > 0) typeUnderNpc[at] = T_MAP_STAND;
    }
}

namespace {

// The lamp post picture; its items carry a light.
constexpr int kLampImage = 312;

// Lean scenery leaves out items that are mere decoration. Items that block cells are kept so that
// the walk grid is the same in both modes, and an item without its template is kept because its
// blocks are not known yet.
bool leanDrops(const MainItemMap& t) {
    return CanvasDisplay::isLowGraOrWP_PvP() && t.isLoadDataOk && t.layer != 2 && t.Block.empty();
}

// A static item of the template at (px, py); the lamp posts carry their light, blinking when
// lamp is a multiple of 4.
std::shared_ptr<ItemMap> placeFrom(const MainItemMap& t, int px, int py, int lamp) {
    auto item = std::make_shared<ItemMap>(t.IDItem, t.IDImage, t.dx, t.dy, t.Block, t.layer);
    item->setInfoItem(px, py);
    if (t.IDImage == kLampImage) item->typeEff = lamp % 4 == 0 ? ItemMap::LIGHT_1 : ItemMap::LIGHT_0;
    return item;
}

}  // namespace

bool LoadMap::load_ItemMap(const sbyteArray& blob) {
    for (auto& layer : mItemMap) layer.removeAllElements();
    mItemMapNonData.removeAllElements();
    // No blob means a map without items: the lists of the previous map are already emptied, and
    // this counts as success.
    if (!blob) return true;
    try {
        myReader r(blob);
        // The 6 is the size of one item record, three shorts.
        const int n = r.checkCount(r.readShort(), 6, "map items");
        for (int i = 0; i < n; ++i) {
            const int id = r.readShort();
            const int cx = r.readShort();
            const int cy = r.readShort();
            const auto t = get_Item(id);
            // Skipped after all three shorts have been read, so the reader stands at the next
            // record.
            if (leanDrops(*t)) continue;
            auto item = placeFrom(*t, cx * wTile, cy * wTile, i);
            // Done before the layer is looked at, so an item of layer 6, which goes to no paint
            // list, still blocks its cells.
            Block_TileMap_Item(cx, cy, t->Block);
            if (t->layer == -1) {
                mItemMapNonData.addElement(item);
                continue;
            }
            if (t->IDImage >= 0) ObjectData::getImageAll(t->IDImage, ObjectData::HashImageItemMap, ObjectData::ITEMMAP);
            if (t->layer >= 0 && t->layer < 6) mItemMap[static_cast<size_t>(t->layer)].addElement(item);
        }
        // The animated decorations go with the objects' layer; lean scenery leaves them out.
        if (!CanvasDisplay::isLowGraOrWP_PvP() && r.available() >= 2) {
            // Each decoration takes at least two bytes, the length bytes of its two texts.
            const int m = r.checkCount(r.readShort(), 2, "map decorations");
            for (int i = 0; i < m; ++i) {
                std::string texts[2];
                for (auto& text : texts) {
                    const int len = r.readUnsignedByte();
                    r.checkCount(len, 1, "decoration text");
                    // The text is copied straight from the reader's buffer, so the read position
                    // has to be moved by hand afterwards. The length is checked first, as the copy
                    // itself does not test for the end.
                    text.assign(reinterpret_cast<const char*>(r.buffer->data()) + r.posRead, static_cast<size_t>(len));
                    r.posRead += len;
                }
                if (auto deco = GameScreen::addEffectAuto(texts[0], texts[1])) mItemMap[3].addElement(deco);
            }
        }
    } catch (const std::exception& e) {
        logMapFault(std::string("loi load map 3: ") + e.what());
        // Items placed before the fault stay on the map, so they are sorted like a complete set.
        sortItemLayers();
        return false;
    }
    sortItemLayers();
    return true;
}

void LoadMap::sortItemLayers() {
    for (auto& layer : mItemMap) {
        std::vector<std::shared_ptr<MainItemMap>> v;
        for (int i = 0; i < layer.size(); ++i) v.push_back(layer.elementAt(i));
        // Orders by rising y. The sort is stable, so items at the same height keep the order in
        // which they were added.
        std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a->y < b->y; });
        layer.removeAllElements();
        for (auto& e : v) layer.addElement(e);
    }
}

void LoadMap::checkSetItemMap() {
    int index = 0;
    // i moves on only past items that still wait, because removing one shifts the next into its
    // place. index counts every item looked at: if the first and third of three are ready, they
    // are placed with lamp values 0 and 2, as if nothing had been removed.
    for (int i = 0; i < mItemMapNonData.size();) {
        // A copy of the shared pointer, which keeps the item alive after it leaves the list.
        const auto waiting = mItemMapNonData.elementAt(i);
        const auto t = hashMapItem.get(std::to_string(waiting->IDItem));
        if (!t || !t->isLoadDataOk) {
            ++i;
            ++index;
            continue;
        }
        mItemMapNonData.removeElementAt(i);
        ++index;
        if (leanDrops(*t)) continue;
        // index - 1 is the item's place in the waiting list.
        auto item = placeFrom(*t, waiting->x, waiting->y, index - 1);
        // Waiting items store pixels, as load_ItemMap multiplied their cell by wTile; dividing
        // gives the anchor cell back.
        Block_TileMap_Item(waiting->x / wTile, waiting->y / wTile, t->Block);
        if (t->IDImage >= 0) ObjectData::getImageAll(t->IDImage, ObjectData::HashImageItemMap, ObjectData::ITEMMAP);
        if (t->layer >= 0 && t->layer < 6) mItemMap[static_cast<size_t>(t->layer)].addElement(item);
    }
}

namespace {

// Reads one template in the fixed order of the record. The template is built after the last field,
// so a record that ends early throws without producing a half-filled one.
std::shared_ptr<MainItemMap> readTemplate(myReader& r, int id) {
    const int image = r.readShort();
    const int layer = LoadMap::clampLayer(r.readByte());
    const int dx = r.readShort();
    const int dy = r.readShort();
    const int nBlock = r.checkCount(r.readByte(), 2, "template blocks");
    std::vector<std::pair<int, int>> blocks;
    for (int k = 0; k < nBlock; ++k) {
        const int bx = r.readByte();
        const int by = r.readByte();
        blocks.emplace_back(bx, by);
    }
    auto t = std::make_shared<MainItemMap>(id, image, dx, dy, std::move(blocks), layer);
    // leanDrops and checkSetItemMap go by this flag, so waiting items are placed once it is set.
    t->isLoadDataOk = true;
    return t;
}

}  // namespace

void LoadMap::load_Table_Map(DataInputStream& dis) {
    try {
        myReader r(dis.r.readRest());
        const int id = r.readShort();
        // Takes the placeholder's place under the same id. Waiting items look the template up by
        // id on each pass, so they find the new one.
        hashMapItem.put(std::to_string(id), readTemplate(r, id));
    } catch (const std::exception&) {
        // A faulty single template leaves its placeholder waiting.
    }
}

std::string LoadMap::getNameMap(int16_t mapId) {
    if (mapId < 0 || static_cast<size_t>(mapId) >= mNameMap.size()) return "";
    return mNameMap[static_cast<size_t>(mapId)];
}

void LoadMap::LoadNameMap(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_NAME_MAP);
        return;
    }
    dataNameMap = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerNameMap, "VerdataNameMap");
    try {
        myReader r(dataNameMap);
        const int n = r.checkCount(r.readShort(), 2, "map names");
        // Names go into a list of their own that replaces the old one at the end. If reading stops
        // at name 50 of 100, the old list remains whole, although dataNameMap already holds the
        // new blob.
        std::vector<std::string> names(static_cast<size_t>(n));
        for (auto& name : names) name = r.readUTF();
        mNameMap = std::move(names);
    } catch (const std::exception&) {
        // Names not read stay as they were.
    }
}

void LoadMap::load_Table_Map(DataInputStream* dis, bool isSave) {
    if (!dis) return;
    dataItemMap = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerItemMap, "VerdataItemMap");
    try {
        myReader r(dataItemMap);
        // The smallest record is 8 bytes: image 2, layer 1, the two offsets 4 and the block count
        // 1.
        const int n = r.checkCount(r.readShort(), 8, "map-item templates");
        // The records carry no id; their position is the id, so the eighth record is template 7.
        // They are stored one by one, so those read before a fault remain.
        for (int i = 0; i < n; ++i) hashMapItem.put(std::to_string(i), readTemplate(r, i));
    } catch (const std::exception& e) {
        logMapFault(std::string("loi load map 1: ") + e.what());
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startWTile = LoadMap::wTile;
// Statics of one source file are initialised from top to bottom, so this copy has to stay below
// the definition of mNameMap.
const std::vector<std::string> startNameMap = LoadMap::mNameMap;

}  // namespace

void LoadMap::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    mapW = {};
    mapH = {};
    wTile = startWTile;
    specMap = {};
    mLockMap = {};
    mMapLang = {};
    mSea = {};
    dataNameMap = {};
    dataItemMap = {};
    isOnlineMap = true;
    idMap = 0;
    idLastMap = 0;
    maxWMap = 0;
    maxHMap = 0;
    // maxX and maxY are set in the constructor alone, so a new LoadMap has to be built after a
    // reset before paint covers the screen.
    limitW = limitH = limitMap = maxX = maxY = 0;
    mapPaint = {};
    mapType = {};
    // The count starts over, so holds taken before a reset must be dropped: a hold of grid 1 would
    // match the next grid that is numbered 1.
    walkGrid = 0;
    npcHolds = {};
    typeUnderNpc = {};
    mapFind = {};
    // Makes the next loadmap treat its tileset as new, so that it fetches the sheet and thresholds
    // cleared here.
    idTile = -1;
    fWater = fStand = 0;
    imgTile = imgTileWater = nullptr;
    Area = numPlayerMap = maxnumPlayerMap = 0;
    currentXp = maxXp = timeVibrateScreen = 0;
    vecPointChange.removeAllElements();
    hashMapItem = {};
    for (auto& layer : mItemMap) layer.removeAllElements();
    mItemMapNonData.removeAllElements();
    demSendTem = 0;
    pendingTemplateRequests = {};
    mNameMap = startNameMap;
    mStrNameMapNPC = {};
}

CORVESSA_STATIC_RESET(LoadMap);
