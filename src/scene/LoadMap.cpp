#include "scene/LoadMap.h"

#include "account/TableBlob.h"
#include "base/DataInputStream.h"
#include "net/GlobalService.h"

int LoadMap::mapW = 0;
int LoadMap::mapH = 0;
int LoadMap::wTile = 24;
int8_t LoadMap::specMap = 0;
bool LoadMap::isOnlineMap = false;
int16_t LoadMap::idMap = 0;
int LoadMap::maxWMap = 0;
int LoadMap::maxHMap = 0;
std::vector<int8_t> LoadMap::mTypeTile;

int LoadMap::getIndex(int x, int y) { return x / wTile + (y / wTile) * mapW; }

int LoadMap::getTile(int x, int y) {
    if (x < 0 || y < 0 || wTile <= 0) return T_MAP_STAND;
    const int col = x / wTile;
    const int row = y / wTile;
    if (col >= mapW || row >= mapH) return T_MAP_STAND;
    const size_t i = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(mapW);
    if (i >= mTypeTile.size()) return T_MAP_STAND;
    return mTypeTile[i];
}

bool LoadMap::Tile_Stand(int type) { return type == T_MAP_NULL || type == T_MAP_STAND; }

std::string LoadMap::getNameMap(int16_t mapId) {
    (void)mapId;
    return "";
}

std::vector<int8_t> LoadMap::mLockMap;
std::vector<int16_t> LoadMap::mMapLang;
std::vector<std::array<int16_t, 6>> LoadMap::mSea;
sbyteArray LoadMap::dataNameMap;
sbyteArray LoadMap::dataItemMap;

void LoadMap::LoadNameMap(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_NAME_MAP);
        return;
    }
    dataNameMap = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerNameMap, "VerdataNameMap");
}

void LoadMap::load_Table_Map(DataInputStream* dis, bool isSave) {
    if (!dis) return;
    dataItemMap = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerItemMap, "VerdataItemMap");
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startWTile = LoadMap::wTile;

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
    isOnlineMap = false;
    idMap = 0;
    maxWMap = 0;
    maxHMap = 0;
    mTypeTile = {};
}

CORVESSA_STATIC_RESET(LoadMap);
