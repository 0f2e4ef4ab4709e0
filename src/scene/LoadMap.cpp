#include "scene/LoadMap.h"

#include "account/TableBlob.h"
#include "base/DataInputStream.h"
#include "net/GlobalService.h"

int LoadMap::mapW = 0;
int LoadMap::mapH = 0;
int LoadMap::wTile = 24;
int8_t LoadMap::specMap = 0;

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
}

CORVESSA_STATIC_RESET(LoadMap);
