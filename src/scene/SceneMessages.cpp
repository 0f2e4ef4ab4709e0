/*
 * Turns server messages into the state of the current map: its tiles, gates, backdrop, the
 * character's position and values, and several small tables. A map change goes through
 * changeMapWith, which either reads the body at once or parks the message while the ship sails;
 * releaseParked later resumes it. The full reader stores a DataMap record under the map id, and
 * the cached reader rebuilds the map from that record. The shared helpers read from one stream, so
 * they must run in the order the fields were written, and later ones rely on the map id and kind
 * set earlier.
 */
#include "scene/SceneMessages.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/DataInputStream.h"
#include "base/Point.h"
#include "base/myReader.h"
#include "engine/MotherCanvas.h"
#include "net/GlobalService.h"
#include "scene/DataMap.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MsgArea.h"
#include "ui/AvMain.h"
#include "ui/CanvasScreens.h"
#include "ui/InfoShowNotify.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/SaveRms.h"
#include "world/WorldRequests.h"

void SceneMessages::Notify_Server(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const std::string text = dis.readUTF();
    const int8_t color = dis.readByte();
    auto notice = std::make_shared<InfoShowNotify>(text, kind);
    // Kinds 0 and 1 take their font from different colour tables. With another kind the colour
    // byte is still consumed, and the notice keeps the font it was constructed with.
    if (kind == 0) notice->fontpaint = AvMain::setTextColor(color);
    if (kind == 1) notice->fontpaint = AvMain::setTextColorName(color);
    // Older servers send no crew icon.
    if (dis.available() >= 2) notice->iconClan = dis.readShort();
    Interface_Game::addInfoServer(notice);
}

// ---- Map change ----

namespace {

// A blob: an int length, then that many bytes. The length is checked against what the body
// still holds and against the largest blob of its kind before anything is allocated.
sbyteArray readBlob(myReader& r, int maxLen, const char* what) {
    const int len = r.readInt();
    // The negative test has to come before the cast to size_t below, where -1 would become an
    // enormous size. With 10 bytes left, a length of 10 passes and 11 throws.
    if (len < 0 || len > maxLen || len > r.available())
        throw std::length_error(std::string(what) + " of " + std::to_string(len) + " bytes with " +
                                std::to_string(r.available()) + " left (at most " + std::to_string(maxLen) + ")");
    auto blob = newSbyteArray(static_cast<size_t>(len));
    // A zero length is valid and gives an empty blob without touching the stream.
    if (len > 0) r.read(blob);
    return blob;
}

// Odd ids from 157 to 165. Their even neighbours, 158 to 166, have a rule of their own in
// classifyGate. The cached reader asks this too, since it does not classify gates again.
bool hiddenGateMap(int id) { return id == 157 || id == 159 || id == 161 || id == 163 || id == 165; }

// The fields both messages share after the map id, up to the map kind.
void readArrival(myReader& r) {
    // Screen and player may both be missing. The fields are read into locals regardless, so that
    // the stream stands at the right place for whatever the caller reads next.
    const auto screen = CanvasScreens::loadMapScr;
    const int8_t zone = r.readByte();
    if (screen) screen->area = zone;
    // Only noted here. applyViewMode hands it on once the map is in place.
    GameScreen::pendingViewMode = r.readByte();
    const auto p = GameScreenState::player;
    if (p) p->posTransRoad.clear();
    const int x = r.readShort();
    const int y = r.readShort();
    const int maxHp = r.readInt();
    const int hp = r.readInt();
    const int maxMp = r.readInt();
    const int mp = r.readInt();
    if (p) {
        // Position and walking target are set together; otherwise the character would still have a
        // target from the place it left.
        p->x = p->toX = x;
        p->y = p->toY = y;
        p->maxHp = maxHp;
        p->Hp = hp;
        p->maxMp = maxMp;
        p->Mp = mp;
    }
}

// Both tests below look at the kind of the map being left, so they must run before specMap is
// overwritten with the new one.
void readKind(myReader& r) {
    // The next visit to the training map starts its wandering afresh.
    if (LoadMap::specMap == LoadMap::MAP_TRAIN) {
        if (const auto own = std::dynamic_pointer_cast<Player>(GameScreenState::player)) own->isBeginTrain = false;
    }
    // Leaving the sea gives the hotkey bar back its kept layout, which the sea had replaced.
    if (LoadMap::specMap == LoadMap::MAP_SEA) SaveRms::current().loadHotKey(SaveRms::datahotKeySkill);
    LoadMap::specMap = r.readByte();
    // check_IDMap_PVP looks at LoadMap::idMap, which the callers have already set to the new map.
    if (LoadMap::specMap == LoadMap::MAP_THACH_DAU && SceneMessages::check_IDMap_PVP()) GameScreen::tickPvP = 60;
}

// Weather, entry kind and the training map's spots.
void readTail(myReader& r) {
    // Runs after readKind: the training fields are in the body only when the new kind is the
    // training map, and testing a stale kind would misread the rest.
    const int8_t weather = r.readByte();
    const int8_t level = r.readByte();
    GameScreen::setWeather(weather, level);
    LoadMapScreen::typeChangeMap = r.readByte();
    if (LoadMap::specMap == LoadMap::MAP_TRAIN) {
        WorldRequests::Get_Xp_Map_Train(0);
        Player::AutoFireCur = Player::typeAutoFireMain;
        // A spot takes two bytes, one for each coordinate, which is the 2 given to the count
        // check.
        const int n = r.checkCount(r.readByte(), 2, "training spots");
        std::vector<std::vector<int>> spots;
        for (int i = 0; i < n; ++i) {
            const int cx = r.readByte();
            const int cy = r.readByte();
            spots.push_back({cx, cy});
        }
        // The spots are gathered in a local list and moved in whole, so a read that throws midway
        // leaves the former list in place.
        MainObject::mPosMapTrain = std::move(spots);
        Player::strTimeChange = r.readUTF();
    }
}

// The scripted passages of kinds 5, 8 and 12 build themselves through the loader's hook.
void buildPassage() {
    // Relies on specMap as readKind has just set it. Other kinds, and an empty passage slot, leave
    // nothing built.
    const int8_t kind = LoadMap::specMap;
    if (kind != LoadMap::MAP_RAMPART && kind != LoadMap::MAP_GOTO_SKY && kind != LoadMap::MAP_GOTO_SHRINE) return;
    if (auto* passages = LoadMap::passages.get()) passages->build(kind);
}

// The view mode the message carried, through the game screen so that the spectator's soft
// keys and camera follow it.
void applyViewMode() {
    // Without a game screen the mode is stored directly, so it is not lost, but the work of
    // setTypeViewPlayer is skipped.
    if (const auto game = CanvasScreens::gameScr) {
        game->setTypeViewPlayer(GameScreen::pendingViewMode);
    } else {
        GameScreen::typeViewPlayer = GameScreen::pendingViewMode;
    }
}

// Both readers call this before their try block, so the loading screen is already up when a body
// turns out to be unreadable.
void beginArrival(int16_t idMap) {
    if (auto screen = CanvasScreens::loadMapScr) screen->Show();
    GameScreen::RemoveLoadMap();
    (void)idMap;
}

}  // namespace

bool SceneMessages::check_IDMap_PVP() {
    // The answer depends on LoadMap::idMap alone, so it is right only once that holds the map in
    // question.
    static const int ids[] = {58, 59, 109, 119, 120, 121, 123};
    return std::find(std::begin(ids), std::end(ids), LoadMap::idMap) != std::end(ids);
}

// Needs idLastMap to hold the map being left. The first row that matches both ends of the route
// wins, and true tells the caller to park the message instead of reading on.
bool SceneMessages::setMapSea(int16_t idMap) {
    for (const auto& row : LoadMap::mSea) {
        if (row[1] != idMap || row[0] != LoadMap::idLastMap) continue;
        // Column 2 counts from 1 and the action from 0, so a 1 in the table becomes 0. Columns 3
        // and 4 are passed on as they are.
        if (auto p = GameScreenState::player) p->setActionSea(static_cast<int8_t>(row[2] - 1), row[3], row[4]);
        return true;
    }
    return false;
}

// Works in pixels from the loaded map's size and id, so the tiles must be loaded first. False
// means the gate is not to be shown, and the point is then left unchanged.
bool SceneMessages::classifyGate(Point& g) {
    const int id = LoadMap::idMap;
    const int wPx = LoadMap::mapW * LoadMap::wTile;
    const int hPx = LoadMap::mapH * LoadMap::wTile;
    int side = -1;
    if (id == 158 || id == 160 || id == 162 || id == 164 || id == 166) {
        // In these maps a gate above the bottom 115 pixels points up, wherever it lies across the
        // width. A lower one falls through to the general rule.
        if (g.y < hPx - 115) side = 2;
    } else if (hiddenGateMap(id)) {
        return false;
    } else if (((id >= 167 && id <= 176) || id == 190) && g.y < 73) {
        return false;
    }
    // Left and right are tested before bottom, so a gate in a lower corner counts as a side gate.
    // In a map 960 pixels wide, x up to 114 is left and x from 846 is right. What is near no edge
    // points up, except in map 191, where it points down.
    if (side < 0) {
        // clang-format off
        if (g.x <= 114) side = 0;
        else if (g.x > wPx - 115) side = 1;
        else if (g.y > hPx - 115 || id == 191) side = 3;
        else side = 2;
    }
    g.dis = side;
    // vx and vy give the direction the gate faces, and x2 and y2 a second spot offset from it. The
    // upward case takes y2 first and then lifts y by 10, so classifying the same point twice would
    // move it again.
    switch (side) {
        case 0: g.f = 0; g.vx = -1; g.vy = 0; g.x2 = g.x - 8; g.y2 = g.y - 18; break;
        case 1: g.f = 1; g.vx = 1; g.vy = 0; g.x2 = g.x + 8; g.y2 = g.y - 18; break;
        case 2: g.f = 2; g.vx = 0; g.vy = -1; g.x2 = g.x; g.y2 = g.y; g.y -= 10; break;
        default: g.f = 2; g.vx = 0; g.vy = 1; g.x2 = g.x; g.y2 = g.y - 20; break;
            // clang-format on
    }
    return true;
}

// Both change-map messages start alike: the map id, then either the map now or, on a sea
// route, the message parked until the ship arrives.
void SceneMessages::changeMapWith(ReadMessenge& reader, const std::shared_ptr<Message>& msg, bool nonData) {
    ReadMessenge::actionChangeMap = 0;
    // Must be set before setMapSea, which compares it with the start of each route. LoadMap::idMap
    // itself changes only when the body is read.
    LoadMap::idLastMap = LoadMap::idMap;
    const int16_t id = msg->dis->readShort();
    if (setMapSea(id)) {
        // The id has already been taken from the stream, so it is kept beside the message,
        // together with which of the two readers must continue from there.
        reader.msgLuu = msg;
        reader.idMapLuu = id;
        ReadMessenge::isNondata = nonData;
        return;
    }
    if (nonData) {
        readChangeMapNonData(msg, id);
    } else {
        readChangeMapNew(msg, id);
    }
}

void SceneMessages::releaseParked(ReadMessenge& reader) {
    const auto msg = reader.msgLuu;
    // The slot is emptied before the body is read, so a second call finds nothing and returns. The
    // local copy keeps the message alive meanwhile.
    reader.msgLuu = nullptr;
    if (!msg) return;
    if (ReadMessenge::isNondata) {
        readChangeMapNonData(msg, reader.idMapLuu);
    } else {
        readChangeMapNew(msg, reader.idMapLuu);
    }
}

void SceneMessages::ChangeMap(const std::shared_ptr<Message>& msg) {
    ReadMessenge& reader = ReadMessenge::gI();
    changeMapWith(reader, msg, false);
}

void SceneMessages::ChangeMapNonData(const std::shared_ptr<Message>& msg) {
    ReadMessenge& reader = ReadMessenge::gI();
    changeMapWith(reader, msg, true);
}

// Reads arrival, online flag and kind, then the map's data or a scripted passage, then backdrop,
// tail and name. A throw at any point ends in the catch block, which marks the map as faulty.
void SceneMessages::readChangeMapNew(const std::shared_ptr<Message>& msg, int16_t idMap) {
    myReader& r = *msg->dis;
    beginArrival(idMap);
    auto record = std::make_shared<DataMap>();
    try {
        // Set ahead of the helpers, because the duel arena test in readKind and the gate rules
        // depend on the new id.
        LoadMap::idMap = idMap;
        Interface_Game::nameMap.clear();
        readArrival(r);
        const int online = r.readByte();
        readKind(r);
        if (online == 1) {
            LoadMap::isOnlineMap = true;
            record->dataMap = readBlob(r, LoadMap::MAX_TILE_BLOB, "tile blob");
            // A refused blob is turned into an exception so that it takes the same path as a body
            // cut short. Loading also has to precede the gates, which are measured against the
            // map's size.
            if (!LoadMap::loadmap(record->dataMap)) throw std::runtime_error("tile blob refused");
            record->dataItemMap = readBlob(r, MAX_ITEM_BLOB, "item blob");
            if (auto screen = CanvasScreens::loadMapScr) screen->mItemMap = record->dataItemMap;
            LoadMap::vecPointChange.removeAllElements();
            // Six bytes is the least a gate can take: the two-byte length of an empty name and two
            // shorts.
            const int n = r.checkCount(r.readByte(), 6, "gates");
            for (int i = 0; i < n; ++i) {
                auto gate = std::make_shared<Point>();
                gate->name = r.readUTF();
                gate->x = r.readShort();
                gate->y = r.readShort();
                // The record keeps every gate, while the visible list takes only those
                // classifyGate accepts. Both share the same Point, so the arrow set next is in the
                // record as well.
                record->vecPointMap.addElement(gate);
                if (classifyGate(*gate)) LoadMap::vecPointChange.addElement(gate);
            }
        } else {
            LoadMap::isOnlineMap = false;
            buildPassage();
        }
        record->IdBack = LoadMapScreen::IDBack = r.readByte();
        record->hBack = LoadMapScreen::HBack = r.readShort();
        // Set before the tail has been read; if the tail or the name then throws, the catch block
        // takes it back.
        LoadMapScreen::isNextMap = true;
        if (online == 1) applyViewMode();
        readTail(r);
        record->nameMap = Interface_Game::nameMap = r.readUTF();
        // Stored only after the whole body has been read, so a broken message never puts a partial
        // record into the cache.
        DataMap::hashDataMap.put(std::to_string(idMap), record);
        GameScreen::setShipForMap(LoadMap::isOnlineMap && LoadMap::specMap != LoadMap::MAP_RAMPART &&
                                  LoadMap::specMap != LoadMap::MAP_GOTO_SKY);
    } catch (const std::exception& e) {
        ClientDiagnostics::Log("CHANGE_MAP " + std::to_string(idMap) + ": " + e.what() + " (body " +
                               std::to_string(r.buffer ? r.buffer->size() : 0) + " bytes, at " +
                               std::to_string(r.posRead) + ")");
        // A map the client could not read is neither entered nor confirmed: the loading
        // screen asks again and then gives up.
        LoadMapScreen::isMapFault = true;
        LoadMapScreen::isNextMap = false;
    }
}

// Follows the same order as readChangeMapNew, but the body carries no tiles, items, gates,
// backdrop or name; those come from the record.
void SceneMessages::readChangeMapNonData(const std::shared_ptr<Message>& msg, int16_t idMap) {
    myReader& r = *msg->dis;
    beginArrival(idMap);
    const auto record = DataMap::hashDataMap.get(std::to_string(idMap));
    // Without a record the body cannot be used, so the map is requested by id and the rest of the
    // message is dropped. LoadMap::idMap still holds the former map at this point.
    if (!record) {
        WorldRequests::NextMap(idMap);
        return;
    }
    try {
        LoadMap::idMap = idMap;
        Interface_Game::nameMap.clear();
        readArrival(r);
        const int online = r.readByte();
        readKind(r);
        if (online == 1) {
            LoadMap::isOnlineMap = true;
            if (!LoadMap::loadmap(record->dataMap)) throw std::runtime_error("cached tile blob refused");
            if (auto screen = CanvasScreens::loadMapScr) screen->mItemMap = record->dataItemMap;
            LoadMap::vecPointChange.removeAllElements();
            // These are the Point objects stored by readChangeMapNew, with the arrow fields they
            // were given there, so classifyGate must not run on them again.
            if (!hiddenGateMap(idMap))
                for (int i = 0; i < record->vecPointMap.size(); ++i)
                    LoadMap::vecPointChange.addElement(record->vecPointMap.elementAt(i));
        } else {
            LoadMap::isOnlineMap = false;
            buildPassage();
        }
        // Backdrop and name come from the record, since this message goes straight from the map
        // data to the tail.
        LoadMapScreen::IDBack = record->IdBack;
        LoadMapScreen::HBack = record->hBack;
        LoadMapScreen::isNextMap = true;
        if (online == 1) applyViewMode();
        readTail(r);
        Interface_Game::nameMap = record->nameMap;
        GameScreen::setShipForMap(LoadMap::isOnlineMap && LoadMap::specMap != LoadMap::MAP_RAMPART);
    } catch (const std::exception& e) {
        ClientDiagnostics::Log("CHANGE_MAP_NON_DATA " + std::to_string(idMap) + ": " + e.what());
        LoadMapScreen::isMapFault = true;
        LoadMapScreen::isNextMap = false;
    }
}

void SceneMessages::Get_Xp_Map_Train(const std::shared_ptr<Message>& msg) {
    // Both numbers are read before either is stored, so a short body cannot leave a new progress
    // beside an old maximum.
    const int current = msg->dis->readInt();
    const int maximum = msg->dis->readInt();
    LoadMap::currentXp = current;
    LoadMap::maxXp = maximum;
}

void SceneMessages::Ok_Change_Map_Link(const std::shared_ptr<Message>&) {
    // The link is taken only by a character standing still, not while it attacks on its own.
    const auto p = GameScreenState::player;
    // With auto-fire on, no player, or any action but standing, the offer is passed over without a
    // reply.
    if (Player::AutoFireCur > 0 || !p || p->Action != MainObject::AC_STAND) return;
    WorldRequests::OkChangeMapLink();
}

// A zone change keeps the map: the loading screen places the same items again and confirms.
void SceneMessages::ChangeArea(const std::shared_ptr<Message>& msg) {
    myReader& r = *msg->dis;
    try {
        // Zone, view mode, position, four values, backdrop id and height: a cut body must not
        // leave the world half reset.
        constexpr int kBody = 1 + 1 + 2 + 2 + 4 * 4 + 1 + 2;
        // The sum is 25 bytes. A body with 24 left throws here, before the loading screen is shown
        // or any state has changed.
        if (r.available() < kBody)
            throw std::length_error(std::to_string(r.available()) + " bytes, " + std::to_string(kBody) + " needed");
        LoadMapScreen::typeChangeMap = 0;
        if (auto screen = CanvasScreens::loadMapScr) screen->Show();
        // The map stays the same, so last and current id become equal.
        LoadMap::idLastMap = LoadMap::idMap;
        GameScreen::RemoveLoadMap();
        readArrival(r);
        // No kind or tail follows in this message: the backdrop comes straight after the arrival
        // fields, and specMap and the weather keep their values.
        const int8_t back = r.readByte();
        const int16_t hBack = r.readShort();
        LoadMapScreen::IDBack = back;
        LoadMapScreen::HBack = hBack;
        LoadMapScreen::isNextMap = true;
        applyViewMode();
    } catch (const std::exception& e) {
        // Unlike a failed map change, this is only logged; isMapFault is not raised.
        ClientDiagnostics::Log(std::string("CHANGE_AREA: ") + e.what() + " (body " +
                               std::to_string(r.buffer ? r.buffer->size() : 0) + " bytes, at " +
                               std::to_string(r.posRead) + ")");
    }
}

void SceneMessages::AreaStatus(const std::shared_ptr<Message>& msg) {
    myReader& r = *msg->dis;
    try {
        const int n = r.checkCount(r.readByte(), 1, "zones");
        std::vector<int8_t> status;
        // The position in the list is the zone's index. The dialog is made only after the last
        // status has been read, so a cut body opens nothing.
        for (int i = 0; i < n; ++i) status.push_back(r.readByte());
        auto chooser = std::make_shared<MsgArea>();
        chooser->setinfoChangeArea(status, MsgArea::TYPE_AREA);
        CanvasScreens::currentDialog = chooser;
    } catch (const std::exception& e) {
        ClientDiagnostics::Log(std::string("STATUS_AREA dropped: ") + e.what() + " (body " +
                               std::to_string(r.buffer ? r.buffer->size() : 0) + " bytes, at " +
                               std::to_string(r.posRead) + ")");
    }
}

void SceneMessages::updateNumPlayerMap(const std::shared_ptr<Message>& msg) {
    myReader& r = *msg->dis;
    try {
        // Read as a pair before storing, so the count and the capacity change together or not at
        // all.
        const int8_t players = r.readByte();
        const int8_t capacity = r.readByte();
        LoadMap::numPlayerMap = players;
        LoadMap::maxnumPlayerMap = capacity;
    } catch (const std::exception& e) {
        ClientDiagnostics::Log(std::string("NUM_PLAYER_MAP dropped: ") + e.what());
    }
}

// ---------------------------------------------------------------- small data tables

namespace {

// Like the two tables below, this fills a local list and then moves it in, so a failed read leaves
// the former table whole. A count of zero empties it.
void lockMaps(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.checkCount(dis.readByte(), 1, "locked maps");
    std::vector<int8_t> locks(static_cast<size_t>(n));
    for (auto& x : locks) x = dis.readByte();
    LoadMap::mLockMap = std::move(locks);
}

void mapLanguages(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.checkCount(dis.readByte(), 2, "map languages");
    std::vector<int16_t> maps(static_cast<size_t>(n));
    for (auto& x : maps) x = dis.readShort();
    LoadMap::mMapLang = std::move(maps);
}

// A row is six shorts, hence 12 bytes. setMapSea uses column 0 as the map left, column 1 as the
// destination and columns 2 to 4 for the ship's action.
void seaRows(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.checkCount(dis.readByte(), 12, "sea rows");
    std::vector<std::array<int16_t, 6>> rows(static_cast<size_t>(n));
    for (auto& row : rows) {
        for (auto& x : row) x = dis.readShort();
    }
    LoadMap::mSea = std::move(rows);
}

void ageBand(const std::shared_ptr<Message>& msg) {
    // The byte is only a flag: any value but zero gives 12. It is stored before the layout calls
    // below, so that they run with the new band.
    GameScreenState::h12plus = msg->dis->readByte() != 0 ? 12 : 0;
    // The HUD's top row and the arena scoreboard sit under the banner strip.
    if (GameScreenState::interfaceGame) {
        GameScreenState::interfaceGame->setYTouch();
        GameScreenState::interfaceGame->loadPosTower();
    }
}

// Value 0 switches one flag off, while 1 and 2 each switch another on. Other values change
// nothing, and no value reverses these settings.
void nameDisplay(const std::shared_ptr<Message>& msg) {
    const int8_t v = msg->dis->readByte();
    if (v == 0) GameScreen::isShowNameSUPER_BOSS = false;
    if (v == 1) GameScreen::isShowNameXpArena = true;
    if (v == 2) GameScreen::isShowNameWW = true;
}

void islandCapture(const std::shared_ptr<Message>& msg) { GameScreen::isOpenDao = msg->dis->readByte() == 1; }

// One map-item template asked for by the map; the frame update places its items.
void mapItemTemplate(DataInputStream& dis) {
    LoadMap::load_Table_Map(dis);
    ReadMessenge::timeLoadItemMap = 30;
    // Counts down only while above 1000: 1001 becomes 1000, and further templates leave it there.
    if (LoadMap::demSendTem > 1000) --LoadMap::demSendTem;
}

}  // namespace

// Map-item templates arrive by template number and are read from a plain data stream, so the last
// one is registered apart from the kinds that receive a whole message.
void SceneMessages::registerDataKinds(DataKinds& k) {
    using G = GlobalService;
    k.route(G::DATA_LOCK_MAP, "lockMaps", &lockMaps);
    k.route(G::DATA_MAP_LANG, "mapLanguages", &mapLanguages);
    k.route(G::DATA_SEA, "seaRows", &seaRows);
    k.route(G::DATA_END_TT, "ageBand", &ageBand);
    k.route(G::DATA_OFF_NAME, "nameDisplay", &nameDisplay);
    k.route(G::IS_CHIEM_DAO, "islandCapture", &islandCapture);
    k.routeTemplate(98, "load_Table_Map", &mapItemTemplate);
}

// The continuation is installed along with the routes, because a message parked by changeMapWith
// is read only when something calls releaseParked.
void SceneMessages::registerRoutes(GlobalMessageHandler& d) {
    // The own ship has sailed off: the change-map message parked for it is read now.
    Player::continueChangeMap = [] { releaseParked(ReadMessenge::gI()); };
    CORVESSA_ROUTE(d, NOTIFY_SERVER, SceneMessages, Notify_Server);
    CORVESSA_ROUTE(d, CHANGE_MAP, SceneMessages, ChangeMap);
    CORVESSA_ROUTE(d, CHANGE_MAP_NON_DATA, SceneMessages, ChangeMapNonData);
    CORVESSA_ROUTE(d, GET_XP_MAP_TRAIN, SceneMessages, Get_Xp_Map_Train);
    CORVESSA_ROUTE(d, OK_CHANGE_MAP_LINK, SceneMessages, Ok_Change_Map_Link);
    CORVESSA_ROUTE(d, CHANGE_AREA, SceneMessages, ChangeArea);
    CORVESSA_ROUTE(d, STATUS_AREA, SceneMessages, AreaStatus);
    CORVESSA_ROUTE(d, NUM_PLAYER_MAP, SceneMessages, updateNumPlayerMap);
}
